// What the whole-disk screen works out from the back end's records, apart from drawing them.
import { uiText } from '../../i18n';
import type { BlockReason, DiskInfo, DiskProgress, DiskResult, EraseMethod, VerifyMode } from '../../bridge/types';
import type { IconName } from '../../shared';

// The back end names types and buses in Portuguese; these are shown in the page's language.
const TYPE_TEXTS = new Map([
  ['Pendrive', 'tipo-pendrive'],
  ['Cartão de memória', 'tipo-cartao'],
  ['Disco', 'tipo-disco'],
  ['Imagem de disco', 'tipo-imagem'],
]);
const BUS_TEXTS = new Map([
  ['Cartão', 'barramento-cartao'],
  ['Outro', 'barramento-outro'],
  ['Arquivo', 'barramento-arquivo'],
]);
const FLASH_TYPES = new Set(['Pendrive', 'Cartão de memória']);

export function diskTypeText(tipo: string): string {
  const id = TYPE_TEXTS.get(tipo);
  return id ? uiText(id) : tipo;
}

export function busText(barramento: string): string {
  const id = BUS_TEXTS.get(barramento);
  return id ? uiText(id) : barramento;
}

export const isFlash = (d: DiskInfo) => FLASH_TYPES.has(d.tipo);

export function diskIcon(d: DiskInfo): IconName {
  if (d.barramento === 'USB' || isFlash(d)) return 'usbPlug';
  return d.ssd ? 'processorChip' : 'hardDrive';
}

export function blockReasonText(reason: BlockReason): string {
  return uiText(`bloqueio-${reason.replace('_', '-')}`);
}

export function rowChip(bloqueio: BlockReason | null): { text: string; cls: string } {
  if (bloqueio === null) return { text: uiText('disco-pode'), cls: 'chip warn' };
  return { text: uiText(bloqueio === 'sistema' ? 'disco-do-windows' : 'disco-nao-pode'), cls: 'chip neutral' };
}

/**
 * The disk to select after a list answer: the same number while it is listed (the selection
 * follows the number, not the identity); else the number the preview names, listed or not;
 * else the first disk that may be erased, else the first disk, else none.
 */
export function selectedAfterRead(
  list: readonly DiskInfo[],
  current: number | null,
  named: number | null,
): number | null {
  if (current !== null && list.some((d) => d.numero === current)) return current;
  if (named !== null) return named;
  return (list.find((d) => d.bloqueio === null) ?? list[0])?.numero ?? null;
}

/** The preview's `disco` value as a number; an empty value reads as 0, a non-number matches none. */
export function namedDisk(value: string | null): number | null {
  return value === null ? null : Number(value);
}

/** Seconds at 40 MB/s for an SSD and 140 MB/s otherwise; a full read-back doubles it. */
export function diskEstimate(d: DiskInfo, metodo: EraseMethod, conferencia: VerifyMode): number {
  const speed = d.ssd ? 40 : 140;
  const passes = metodo === 'tres_passagens' ? 3 : 1;
  return (d.bytes / (speed * 1_000_000)) * passes * (conferencia === 'completa' ? 2 : 1);
}

/** The read-back counts as 0.15 of a pass after all passes; only the answer reaches 100. */
export function diskPercent(p: DiskProgress | null): number {
  if (!p) return 0;
  const part = p.feitos / Math.max(1, p.total);
  const f = p.fase === 'gravando' ? p.passagem + part : p.passagens + 0.15 * part;
  return Math.min(99, (f / (p.passagens + 0.15)) * 100);
}

/** Seconds left to write, while writing at a known speed; the read-back is not counted. */
export function diskRemaining(p: DiskProgress | null): number | null {
  if (!p || p.fase !== 'gravando' || p.velocidade <= 0) return null;
  return ((p.passagens - p.passagem) * p.total - p.feitos) / (p.velocidade * 1_000_000);
}

export function diskSucceeded(r: DiskResult): boolean {
  return (
    !r.cancelado &&
    r.passagens.every((x) => x.erros === 0 && x.bytes === r.tamanho) &&
    r.divergencias === 0 &&
    r.erros_de_leitura === 0 &&
    r.conferidos > 0
  );
}
