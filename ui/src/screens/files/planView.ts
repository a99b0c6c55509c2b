// What the Files screen reads out of a plan and a progress report: pure, so tables can test it.
import { uiCount, uiDuration, uiSize, uiText } from '../../i18n';
import type { ErasePlan, FileProgress, FilesResult, RefusalReason, RefusedItem } from '../../bridge/types';
import { pathSeparator, type Outcome } from '../../shared';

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
  /** Of those, items whose old data the drive may keep elsewhere. */
  incertos: number;
}

/** One chosen path as its row shows it. */
export function pathRow(path: string, plano: ErasePlan): PathRow {
  const refusal = plano.recusados.find((r) => r.caminho === path) ?? null;
  const under = path + pathSeparator();
  let count = 0;
  let bytes = 0;
  let incertos = 0;
  for (const item of plano.itens) {
    if (item.caminho === path || item.caminho.startsWith(under)) {
      count += 1;
      bytes += item.bytes;
      if (item.incerto) incertos += 1;
    }
  }
  const folder = plano.pastas.includes(path) || (refusal === null && count > 1);
  return { refusal, folder, count, bytes, incertos };
}

/** The advice about copies the overwrite may not reach: the back end's flag, or any uncertain item. */
export function mayKeepCopies(plano: ErasePlan): boolean {
  return plano.limpar_espaco_depois || plano.itens.some((i) => i.incerto);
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

/**
 * Stopped by the user; else failed when nothing went; else with issues when an item failed or
 * an erased file may have old copies the overwrite could not reach.
 */
export function filesOutcome(r: FilesResult): Outcome {
  if (r.cancelado) return 'interrompido';
  const failed = r.falhas.length > 0 || r.divergencias > 0;
  if (failed && r.arquivos + r.pastas + r.atalhos === 0) return 'falhou';
  return failed || r.incertos > 0 ? 'pendencias' : 'pronto';
}

const FILES_EYEBROWS: Record<Outcome, string> = {
  pronto: 'pronto',
  pendencias: 'pronto-pendencias',
  interrompido: 'interrompido',
  falhou: 'pronto-pendencias',
};

/** "Erased for good" only for files nothing may have kept a copy of. */
function filesTitle(r: FilesResult, outcome: Outcome): string {
  if (outcome === 'interrompido') return uiCount('arq-titulo-interrompido', r.arquivos);
  if (outcome === 'falhou') return uiText('arq-titulo-falhou');
  if (r.incertos > 0) return uiCount('arq-titulo-incertos', r.arquivos);
  return uiCount(outcome === 'pronto' ? 'pronto-arq-titulo' : 'arq-titulo-pendencias', r.arquivos);
}

/** The result's eyebrow, title and lead, in the current language. */
export function filesResultTexts(r: FilesResult): { eyebrow: string; titulo: string; lead: string } {
  const outcome = filesOutcome(r);
  const lead: string[] = [];
  if (r.arquivos > 0)
    lead.push(uiText(r.conferido ? 'pronto-arq-gravados-conferidos' : 'pronto-arq-gravados', { tamanho: uiSize(r.bytes) }));
  if (r.incertos > 0) lead.push(uiCount('arq-incertos', r.incertos));
  if (r.pastas > 0) lead.push(uiCount('pronto-arq-pastas', r.pastas));
  if (r.atalhos > 0) lead.push(uiCount('pronto-arq-atalhos', r.atalhos));
  if (outcome === 'interrompido') lead.push(uiText('arq-resto-intocado'));
  lead.push(uiText('levou', { tempo: uiDuration(r.segundos) }));
  return { eyebrow: uiText(FILES_EYEBROWS[outcome]), titulo: filesTitle(r, outcome), lead: lead.join(' ') };
}
