// What the Files screen reads out of a plan and a progress report: pure, so tables can test it.
import { uiCount, uiText } from '../../i18n';
import type { ErasePlan, FileProgress, RefusalReason, RefusedItem } from '../../bridge/types';
import { pathSeparator } from '../../shared';

/** Lists that grow with the data are capped on screen; their headings count in full. */
export const REFUSED_SHOWN = 50;
export const FAILURES_SHOWN = 30;

/** The paths of `more` not yet in `list`, each once, appended in order. */
export function addedTo(list: readonly string[], more: readonly string[]): string[] {
  const seen = new Set(list);
  const out = [...list];
  for (const p of more) {
    if (!seen.has(p)) {
      seen.add(p);
      out.push(p);
    }
  }
  return out;
}

/** Nothing to erase: refusals alone do not count. */
export function planIsEmpty(plano: ErasePlan | null | undefined): boolean {
  return !plano || (plano.itens.length === 0 && plano.pastas.length === 0 && plano.atalhos.length === 0);
}

/** The page's own words for a refusal, in the current language (the back end's are not shown). */
export function refusalText(motivo: RefusalReason): string {
  switch (motivo.tipo) {
    case 'protegida':
      return motivo.contem ? uiText('recusa-contem') : uiText(`recusa-${motivo.recusa.replace('_', '-')}`);
    case 'varios_nomes':
      return uiText('motivo-varios-nomes', { n: motivo.nomes });
    case 'sem_acesso':
      return motivo.mensagem;
    case 'nao_existe':
      return uiText('motivo-nao-existe');
  }
}

export interface PathRow {
  refusal: RefusedItem | null;
  folder: boolean;
  /** Items at the path or under it. */
  count: number;
  bytes: number;
}

/** One chosen path as its row shows it. */
export function pathRow(path: string, plano: ErasePlan): PathRow {
  const refusal = plano.recusados.find((r) => r.caminho === path) ?? null;
  const under = path + pathSeparator();
  let count = 0;
  let bytes = 0;
  for (const item of plano.itens) {
    if (item.caminho === path || item.caminho.startsWith(under)) {
      count += 1;
      bytes += item.bytes;
    }
  }
  const folder = plano.pastas.includes(path) || (refusal === null && count > 1);
  return { refusal, folder, count, bytes };
}

/** Refusals found inside the chosen folders; for the bin (no chosen list) all of them. */
export function refusedInside(plano: ErasePlan, chosen: readonly string[] | null): RefusedItem[] {
  if (chosen === null) return plano.recusados;
  const listed = new Set(chosen);
  return plano.recusados.filter((r) => !listed.has(r.caminho));
}

/** The line under the plan card's heading, for files. */
export function countsLine(plano: ErasePlan): string {
  const parts = [
    [plano.pastas.length, 'un-pastas'],
    [plano.atalhos.length, 'lista-atalhos'],
    [plano.recusados.length, 'lista-recusados'],
  ] as const;
  const shown = parts.filter(([n]) => n > 0).map(([n, id]) => uiCount(id, n));
  return shown.length > 0 ? shown.join(' · ') : uiText('lista-confira');
}

export interface ProgressFigures {
  /** Unrounded, 0 to 100. */
  percent: number;
  /** Seconds left, or null while it cannot be told. */
  remaining: number | null;
}

export function progressFigures(p: FileProgress | null): ProgressFigures {
  if (!p) return { percent: 0, remaining: null };
  const percent = p.total === 0 ? 0 : Math.min(100, (p.feitos / p.total) * 100);
  const remaining = p.feitos > 0 && p.total > p.feitos ? (p.segundos / p.feitos) * (p.total - p.feitos) : null;
  return { percent, remaining };
}
