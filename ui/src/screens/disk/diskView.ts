// What the whole-disk screen works out from the back end's records, apart from drawing them.
import { uiDuration, uiNumber, uiSize, uiText } from '../../i18n';
import type { BlockReason, DiskInfo, DiskProgress, DiskResult, EraseMethod, VerifyMode } from '../../bridge/types';
import type { IconName, Outcome } from '../../shared';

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

/** The disk's name in every text: its model, or one fallback when it has none. */
export function diskName(d: DiskInfo): string {
  return d.modelo === '' ? uiText('disco-sem-nome') : d.modelo;
}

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
  return diskOutcome(r) === 'pronto';
}

const passesOf = (m: EraseMethod) => (m === 'tres_passagens' ? 3 : 1);

/** Passes that wrote the whole disk; refused areas are told apart by their own box. */
const fullPasses = (r: DiskResult) => r.passagens.filter((x) => x.bytes === r.tamanho).length;

/**
 * Stopped by the user; else failed when a pass of the method did not cover the disk; else with
 * issues when a write was refused, the read-back differed or failed, or nothing was read back.
 */
export function diskOutcome(r: DiskResult): Outcome {
  if (r.cancelado) return 'interrompido';
  if (fullPasses(r) < passesOf(r.metodo)) return 'falhou';
  const clean =
    r.passagens.every((x) => x.erros === 0) && r.divergencias === 0 && r.erros_de_leitura === 0 && r.conferidos > 0;
  return clean ? 'pronto' : 'pendencias';
}

const DISK_TITLES: Record<Outcome, string> = {
  pronto: 'disco-pronto-titulo',
  pendencias: 'disco-titulo-pendencias',
  interrompido: 'disco-titulo-interrompido',
  falhou: 'disco-titulo-falhou',
};
const DISK_EYEBROWS: Record<Outcome, string> = {
  pronto: 'pronto',
  pendencias: 'pronto-pendencias',
  interrompido: 'disco-interrompido',
  falhou: 'parou-antes',
};

/** What was written: every pass of the method, some of them, or part of the disk. */
function writtenText(r: DiskResult): string {
  const tamanho = uiSize(r.tamanho);
  const n = passesOf(r.metodo);
  const full = fullPasses(r);
  if (full >= n) return uiText('disco-pronto-gravados', { tamanho, n });
  if (full > 0) return uiText('disco-gravados-em-parte', { tamanho, feitas: full, n });
  const most = Math.max(0, ...r.passagens.map((x) => x.bytes));
  return uiText('disco-gravados-parte', { x: uiSize(most), y: tamanho });
}

/** What the read-back found; nothing read back is never told as a match. */
function verifiedText(r: DiskResult): string {
  const tamanho = uiSize(r.conferidos);
  if (r.conferidos === 0) return uiText('disco-nao-conferido');
  if (r.divergencias !== 0) return uiText('disco-pronto-divergiu', { tamanho, qtd: uiNumber(r.divergencias) });
  if (r.erros_de_leitura !== 0)
    return uiText('disco-conferencia-erros', { tamanho, n: r.erros_de_leitura, qtd: uiNumber(r.erros_de_leitura) });
  return uiText('disco-pronto-bateu', { tamanho });
}

/** The result's eyebrow, title and lead, in the current language. */
export function diskResultTexts(
  disk: DiskInfo,
  answer: { resultado: DiskResult; preparado: boolean },
): { eyebrow: string; titulo: string; lead: string } {
  const r = answer.resultado;
  const outcome = diskOutcome(r);
  const lead = [
    writtenText(r),
    verifiedText(r),
    uiText('levou', { tempo: uiDuration(r.segundos) }),
    uiText(answer.preparado ? 'disco-pronto-preparado' : 'disco-pronto-sem-particoes'),
  ];
  return {
    eyebrow: uiText(DISK_EYEBROWS[outcome]),
    titulo: uiText(DISK_TITLES[outcome], { modelo: diskName(disk) }),
    lead: lead.join(' '),
  };
}
