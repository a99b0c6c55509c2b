// What the free-space screen works out from the back end's records, apart from drawing them.
import { uiCount, uiDuration, uiIsolate, uiSize, uiText } from '../../i18n';
import type { EraseMethod, FreeSpaceResult, SpaceProgress, VolumeInfo } from '../../bridge/types';
import type { IconName, Outcome } from '../../shared';

/**
 * The drive chosen on opening: the one the preview names (none when it is not listed), else
 * the first that is not known to be an SSD, else the first.
 */
export function defaultLetter(drives: readonly VolumeInfo[], named: string | null): string | null {
  if (named !== null) return drives.some((d) => d.letra === named) ? named : null;
  return (drives.find((d) => d.ssd !== true) ?? drives[0])?.letra ?? null;
}

/**
 * A drive as the file manager names it: its label; the system drive as such; else its size and
 * file system. Never "no name".
 */
export function driveName(d: VolumeInfo): string {
  if (d.rotulo !== '') return d.rotulo;
  if (d.sistema) return uiText('unidade-do-sistema');
  return `${uiSize(d.total)} ${d.sistema_de_arquivos}`;
}

/** The usage bar's width in percent: a full drive fills it, an empty one still shows a sliver. */
export function usedPercent({ total, livre }: VolumeInfo): number {
  return Math.max(2, 100 - (livre / Math.max(1, total)) * 100);
}

export function driveIcon({ removivel, ssd }: VolumeInfo): IconName {
  if (removivel) return 'usbPlug';
  return ssd === true ? 'processorChip' : 'hardDrive';
}

export function kindChip({ ssd, removivel }: VolumeInfo): { text: string; cls: string } {
  if (ssd === null) return { text: '?', cls: 'chip neutral' };
  if (!ssd) return { text: 'HD', cls: 'chip neutral' };
  return { text: removivel ? uiText('memoria-flash') : 'SSD', cls: 'chip brand' };
}

/** Seconds at an assumed 120 MB/s, once per pass of the method. */
export function estimateSeconds(livre: number, metodo: EraseMethod): number {
  return (livre / 120_000_000) * (metodo === 'tres_passagens' ? 3 : 1);
}

/** Below 100 while the wipe runs: only the answer ends it. */
export function wipePercent(p: SpaceProgress | null): number {
  if (!p || p.livre === 0) return 0;
  return Math.min(99, ((p.passagem + p.gravados / p.livre) / p.passagens) * 100);
}

/**
 * Stopped by the user; else failed when the back end gave a reason; else with issues when the
 * fill folder stayed or the file system kept bytes out of reach.
 */
export function wipeOutcome(r: FreeSpaceResult): Outcome {
  if (r.cancelado) return 'interrompido';
  if (r.falha !== null && r.falha !== '') return 'falhou';
  return r.limpou && r.fora_do_alcance === 0 ? 'pronto' : 'pendencias';
}

const WIPE_TITLES: Record<Outcome, string> = {
  pronto: 'esp-pronto-titulo',
  pendencias: 'esp-titulo-pendencias',
  interrompido: 'esp-titulo-interrompido',
  falhou: 'esp-titulo-falhou',
};
const WIPE_EYEBROWS: Record<Outcome, string> = {
  pronto: 'pronto',
  pendencias: 'pronto-pendencias',
  interrompido: 'interrompido',
  falhou: 'parou-antes',
};

/** The result's eyebrow, title and lead sentences, in the current language. */
export function wipeTexts(r: FreeSpaceResult): { eyebrow: string; titulo: string; lead: string } {
  const outcome = wipeOutcome(r);
  const tamanho = uiSize(r.coberto);
  const lead = [
    r.pequenos > 0
      ? uiText('esp-pronto-texto', { tamanho, pequenos: uiCount('un-arquivos-pequenos', r.pequenos) })
      : uiText('esp-pronto-texto-sem-pequenos', { tamanho }),
    r.fora_do_alcance > 0 ? uiText('esp-fora-do-alcance', { tamanho: uiSize(r.fora_do_alcance) }) : null,
    leftoversText(r),
    uiText('esp-intocados'),
    uiText('levou', { tempo: uiDuration(r.segundos) }),
  ];
  return {
    eyebrow: uiText(WIPE_EYEBROWS[outcome]),
    titulo: uiText(WIPE_TITLES[outcome], { unidade: uiIsolate(r.unidade) }),
    lead: lead.filter((s) => s !== null).join(' '),
  };
}

/**
 * The sentence about the temporary fill folder. A wipe that could not even create the folder
 * (no pass begun) left nothing behind, so it tells the user to delete nothing.
 */
export function leftoversText(r: FreeSpaceResult): string | null {
  if (r.limpou) return uiText('esp-temporarios-ok');
  return r.passagens === 0 ? null : uiText('esp-temporarios-nao');
}

/**
 * A drive name cut in its middle to fit `width` as `measure` reckons it: its start and the end
 * that tells mount points apart stay, the end keeping the larger half. Names that fit stay whole.
 */
export function middleCut(text: string, width: number, measure: (s: string) => number): string {
  if (measure(text) <= width) return text;
  const chars = [...text];
  const cut = (kept: number) => {
    const head = Math.floor(kept / 2);
    return `${chars.slice(0, head).join('')}…${chars.slice(chars.length - (kept - head)).join('')}`;
  };
  let [fits, fails] = [0, chars.length];
  while (fails - fits > 1) {
    const mid = (fits + fails) >> 1;
    if (measure(cut(mid)) <= width) fits = mid;
    else fails = mid;
  }
  return cut(fits);
}
