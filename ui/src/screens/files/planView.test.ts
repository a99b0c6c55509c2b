import { afterEach, describe, expect, it } from 'vitest';
import { storeLanguage } from '../../i18n';
import type { ErasePlan, FileProgress, FilesResult, RefusalReason } from '../../bridge/types';
import { setPathStyle } from '../../shared';
import {
  addedTo,
  countsLine,
  filesOutcome,
  filesResultTexts,
  mayKeepCopies,
  pathRow,
  planIsEmpty,
  progressFigures,
  refusalText,
  refusedInside,
} from './planView';

afterEach(() => {
  setPathStyle(true);
  storeLanguage('pt-BR', false);
});

const plan = (over: Partial<ErasePlan>): ErasePlan => ({
  escolhidos: [],
  itens: [],
  pastas: [],
  atalhos: [],
  recusados: [],
  bytes: 0,
  limpar_espaco_depois: false,
  ...over,
});
const item = (caminho: string, bytes = 100) => ({ caminho, bytes, fluxos: [], incerto: false });
const personal: RefusalReason = { tipo: 'protegida', recusa: 'pasta_pessoal', explicacao: 'x', contem: false };

describe('a chosen path\'s row', () => {
  const windows = plan({
    itens: [item('C:\\a\\one.txt', 10), item('C:\\a\\sub\\two.txt', 20), item('C:\\ab\\three.txt', 40), item('C:\\single\\x.txt', 5)],
    pastas: ['C:\\empty', 'C:\\a\\sub', 'C:\\a'],
    recusados: [{ caminho: 'C:\\Users\\ana\\Documents', motivo: personal }],
  });
  it.each([
    ['a folder counts what lies under it, not a sibling with the same start', 'C:\\a', [false, true, 2, 30]],
    ['an empty folder among the plan\'s folders', 'C:\\empty', [false, true, 0, 0]],
    ['a folder with one file that is not among the folders reads as a file', 'C:\\single', [false, false, 1, 5]],
    ['a file', 'C:\\ab\\three.txt', [false, false, 1, 40]],
    ['a refused path', 'C:\\Users\\ana\\Documents', [true, false, 0, 0]],
  ])('%s', (_name, path, [refused, folder, count, bytes]) => {
    const row = pathRow(path, windows);
    expect([row.refusal !== null, row.folder, row.count, row.bytes]).toEqual([refused, folder, count, bytes]);
  });

  it('on Linux only "/" separates, so a backslash in a name starts no folder', () => {
    setPathStyle(false);
    const linux = plan({ itens: [item('/home/ana/docs/a', 1), item('/home/ana/docs/b', 2), item('/home/ana/docs\\c', 4)] });
    expect(pathRow('/home/ana/docs', linux)).toMatchObject({ folder: true, count: 2, bytes: 3 });
  });

  it('counts the items whose old data the drive may keep, and advises on them even without the back end\'s flag', () => {
    setPathStyle(false);
    const cow = plan({ itens: [item('/home/ana/docs/a'), { ...item('/home/ana/docs/b'), incerto: true }, { ...item('/home/ana/c'), incerto: true }] });
    expect(pathRow('/home/ana/docs', cow).incertos).toBe(1);
    expect(pathRow('/home/ana/c', cow).incertos).toBe(1);
    expect(pathRow('/home/ana/docs/a', cow).incertos).toBe(0);
    expect(mayKeepCopies(cow)).toBe(true);
    expect(mayKeepCopies(plan({ itens: [item('/a')] }))).toBe(false);
    expect(mayKeepCopies(plan({ itens: [item('/a')], limpar_espaco_depois: true }))).toBe(true);
  });
});

describe('the result', () => {
  const result = (over: Partial<FilesResult>): FilesResult => ({
    metodo: 'aleatorio', conferido: true, escolhidos: [], arquivos: 3, bytes: 2_480_000, pastas: 0, atalhos: 0, fluxos: 0,
    divergencias: 0, falhas: [], recusados: 0, cancelado: false, inicio: 0, fim: 0, segundos: 4, incertos: 0, ...over,
  });
  const failure = [{ caminho: '/a', motivo: 'x' }];
  const written = '2,5\u00a0MB gravados por cima e conferidos, com os nomes trocados antes de sair.';
  it.each([
    ['a clean erase', {}, 'pronto', 'Pronto', '3 arquivos apagados de vez', `${written} Levou 4\u00a0s.`],
    ['one file without read-back, with a folder and a shortcut', { arquivos: 1, conferido: false, pastas: 2, atalhos: 1 }, 'pronto', 'Pronto',
      '1 arquivo apagado de vez',
      '2,5\u00a0MB gravados por cima, com os nomes trocados antes de sair. 2 pastas saíram também. 1 atalho removido (o destino ficou). Levou 4\u00a0s.'],
    ['a failure beside erased files', { falhas: failure }, 'pendencias', 'Pronto, com pendências', 'Só 3 arquivos apagados de vez',
      `${written} Levou 4\u00a0s.`],
    ['a read-back that differed', { divergencias: 1 }, 'pendencias', 'Pronto, com pendências', 'Só 3 arquivos apagados de vez',
      `${written} Levou 4\u00a0s.`],
    ['files the drive may keep copies of', { incertos: 2 }, 'pendencias', 'Pronto, com pendências', '3 arquivos gravados por cima e removidos',
      `${written} 2 deles podem ainda ter cópias antigas em outro lugar da unidade, que a gravação não alcança. Levou 4\u00a0s.`],
    ['a stop part-way', { cancelado: true, arquivos: 2 }, 'interrompido', 'Interrompido', 'Parou no meio, depois de 2 arquivos',
      `${written} O resto ficou como estava. Levou 4\u00a0s.`],
    ['nothing erased', { arquivos: 0, bytes: 0, falhas: failure }, 'falhou', 'Pronto, com pendências', 'Nada foi apagado', 'Levou 4\u00a0s.'],
  ] as const)('%s: %s', (_, over, outcome, eyebrow, titulo, lead) => {
    expect(filesOutcome(result(over))).toBe(outcome);
    expect(filesResultTexts(result(over))).toEqual({ eyebrow, titulo, lead });
  });
});

describe('refusals', () => {
  it.each<[RefusalReason, string]>([
    [{ tipo: 'protegida', recusa: 'raiz', explicacao: 'back end words', contem: false }, 'recusa-raiz'],
    [{ tipo: 'protegida', recusa: 'proprio_programa', explicacao: '', contem: false }, 'recusa-proprio-programa'],
    [{ tipo: 'protegida', recusa: 'sistema', explicacao: '', contem: true }, 'recusa-contem'],
    [{ tipo: 'varios_nomes', nomes: 3 }, 'motivo-varios-nomes'],
    [{ tipo: 'nao_existe' }, 'motivo-nao-existe'],
  ])('%j reads the page\'s own %s', async (motivo, id) => {
    const { uiText } = await import('../../i18n');
    const text = refusalText(motivo);
    expect(text).toBe(uiText(id, { n: 3 }));
    expect(text).not.toBe(id); // the engine text is found
  });

  it('shows a missing access as the back end worded it', () => {
    expect(refusalText({ tipo: 'sem_acesso', mensagem: 'Permission denied (os error 13)' })).toBe(
      'Permission denied (os error 13)',
    );
  });

  it('lists inside refusals apart from chosen ones; the bin lists them all', () => {
    const p = plan({ recusados: [{ caminho: '/a', motivo: personal }, { caminho: '/a/b', motivo: personal }] });
    expect(refusedInside(p, ['/a']).map((r) => r.caminho)).toEqual(['/a/b']);
    expect(refusedInside(p, null)).toHaveLength(2);
  });
});

describe('the plan card\'s counts', () => {
  it.each([
    [plan({}), 'Confira a lista antes de apagar', true],
    [plan({ pastas: ['a'], recusados: [{ caminho: 'x', motivo: personal }] }), '1 pasta · 1 item recusado', false],
    [plan({ atalhos: ['a', 'b'] }), '2 atalhos (só os atalhos saem)', false],
    [plan({ recusados: [{ caminho: 'x', motivo: personal }] }), '1 item recusado', true],
  ])('%#: %s', (p, line, empty) => {
    expect(countsLine(p)).toBe(line);
    expect(planIsEmpty(p)).toBe(empty);
  });
});

describe('progress figures', () => {
  const report = (feitos: number, total: number, segundos = 10): FileProgress => ({
    feitos,
    total,
    arquivos_feitos: 1,
    arquivos: 2,
    atual: 'a',
    passagem: 0,
    passagens: 1,
    segundos,
  });
  it.each([
    ['before the first report', null, { percent: 0, remaining: null }],
    ['a quarter done', report(25, 100), { percent: 25, remaining: 30 }],
    ['nothing written yet', report(0, 100), { percent: 0, remaining: null }],
    ['all written', report(100, 100), { percent: 100, remaining: null }],
    ['more than the total', report(150, 100), { percent: 100, remaining: null }],
    ['a total of 0', report(0, 0), { percent: 0, remaining: null }],
  ])('%s', (_name, p, want) => {
    expect(progressFigures(p)).toEqual(want);
  });
});

describe('adding paths', () => {
  it('keeps the order, adds each path once, and tells letter case apart', () => {
    expect(addedTo(['/a'], ['/b', '/a', '/B', '/b'])).toEqual(['/a', '/b', '/B']);
  });
});
