import { afterEach, describe, expect, it } from 'vitest';
import { storeLanguage, uiDuration, uiIsolate, uiNumber } from '../../i18n';
import type { BlockReason, DiskInfo, DiskProgress, DiskResult } from '../../bridge/types';
import {
  blockReasonText,
  busText,
  diskEstimate,
  diskIcon,
  diskPercent,
  diskRemaining,
  diskName,
  diskOutcome,
  diskResultTexts,
  diskSucceeded,
  diskTypeText,
  namedDisk,
  rowChip,
  selectedAfterRead,
} from './diskView';

afterEach(() => storeLanguage('pt-BR', false));

const disk = (numero: number, bloqueio: BlockReason | null, over: Partial<DiskInfo> = {}): DiskInfo => ({
  numero,
  id: `id${numero}`,
  modelo: 'Disco',
  serie: '',
  barramento: 'SATA',
  tipo: 'HD',
  ssd: false,
  bytes: 1000,
  letras: [],
  removivel: false,
  sistema: false,
  bloqueio,
  ...over,
});

describe('the selection after each list answer', () => {
  const list = [disk(4, 'sistema'), disk(5, 'virtual'), disk(2, null), disk(3, null)];
  it.each([
    ['the first erasable disk on entry', list, null, null, 2],
    ['the first disk when every one is blocked', [disk(4, 'sistema'), disk(5, 'paginacao')], null, null, 4],
    ['none from an empty list', [], null, null, null],
    ['the same number while it is listed, blocked or not', list, 5, null, 5],
    ['the rules again when the number is gone', list, 9, null, 2],
    ['the preview\'s number instead of the rules', list, null, 3, 3],
    ['the preview\'s number even when it is not listed', list, null, 7, 7],
    ['the current number before the preview\'s', list, 4, 3, 4],
  ])('%s', (_, disks, current, named, want) => {
    expect(selectedAfterRead(disks, current, named)).toBe(want);
  });

  it('follows the number when another disk took it', () => {
    expect(selectedAfterRead([disk(2, null, { id: 'new' })], 2, null)).toBe(2);
  });

  it.each([
    [null, null],
    ['', 0],
    ['3', 3],
  ])('reads the preview\'s disco %j as %j', (value, want) => {
    expect(namedDisk(value)).toBe(want);
  });

  it('reads a disco that is not a number as one no disk has', () => {
    const named = namedDisk('x');
    expect(selectedAfterRead([disk(0, null)], null, named)).not.toBe(0);
  });
});

describe('how a disk is shown', () => {
  it.each([
    ['Pendrive', 'Pendrive'],
    ['Cartão de memória', 'Cartão de memória'],
    ['Imagem de disco', 'Imagem de disco'],
    ['SSD NVMe', 'SSD NVMe'],
    ['pendrive', 'pendrive'],
    ['constructor', 'constructor'],
  ])('type %j reads %j in pt-BR', (tipo, want) => {
    expect(diskTypeText(tipo)).toBe(want);
  });

  it('translates the back end\'s own names and keeps the rest as they came', () => {
    storeLanguage('en', false);
    expect([diskTypeText('Pendrive'), diskTypeText('Disco'), diskTypeText('HD')]).toEqual(['USB flash drive', 'Disk', 'HD']);
    expect([busText('Cartão'), busText('Arquivo'), busText('NVMe')]).toEqual(['Card', 'File', 'NVMe']);
  });

  it.each([
    [{ barramento: 'USB', ssd: false }, 'usbPlug'],
    [{ tipo: 'Cartão de memória', barramento: 'Cartão' }, 'usbPlug'],
    [{ ssd: true, barramento: 'NVMe' }, 'processorChip'],
    [{ ssd: false }, 'hardDrive'],
  ])('%j has the %s icon', (over, icon) => {
    expect(diskIcon(disk(1, null, over))).toBe(icon);
  });

  it.each([
    [null, 'Pode ser apagado', 'chip warn'],
    ['sistema', 'Disco do Windows', 'chip neutral'],
    ['proprio_programa', 'Não pode ser apagado', 'chip neutral'],
  ] as const)('a disk blocked by %s is chipped %j', (bloqueio, text, cls) => {
    expect(rowChip(bloqueio)).toEqual({ text, cls });
  });

  it('names each block reason with the engine\'s text', () => {
    const ids = (['sistema', 'proprio_programa', 'paginacao', 'virtual'] as const).map(blockReasonText);
    expect(ids.every((t) => !t.startsWith('bloqueio-'))).toBe(true);
    expect(new Set(ids).size).toBe(4);
  });
});

describe('the estimate', () => {
  it.each([
    ['a hard disk, one pass, samples', { bytes: 2_000_398_934_016, ssd: false }, 'aleatorio', 'amostras', 14_289, '3\u00a0h 58\u00a0min'],
    ['a stick, three passes, read back whole', { bytes: 64_023_257_088, ssd: true }, 'tres_passagens', 'completa', 9_604, '2\u00a0h 40\u00a0min'],
  ] as const)('%s', (_, over, metodo, conferencia, seconds, shown) => {
    const estimate = diskEstimate(disk(1, null, over), metodo, conferencia);
    expect(Math.abs(estimate - seconds)).toBeLessThan(1);
    expect(uiDuration(estimate)).toBe(shown);
  });

  it('groups the sample count in each language', () => {
    expect(uiNumber(1000)).toBe('1.000');
    storeLanguage('en', false);
    expect(uiNumber(1000)).toBe('1,000');
  });
});

describe('the running erase', () => {
  const p = (fase: 'gravando' | 'conferindo', passagem: number, passagens: number, feitos: number, total: number, velocidade = 150) =>
    ({ fase, passagem, passagens, feitos, total, erros: 0, segundos: 0, velocidade }) satisfies DiskProgress;
  it.each([
    ['before the first report', null, 0],
    ['one pass, halfway', p('gravando', 0, 1, 50, 100), 43],
    ['one pass, at its end', p('gravando', 0, 1, 100, 100), 86],
    ['one pass, reading back halfway', p('conferindo', 0, 1, 50, 100), 93],
    ['one pass, at the end of the read-back', p('conferindo', 0, 1, 100, 100), 99],
    ['three passes, the second halfway', p('gravando', 1, 3, 50, 100), 47],
    ['three passes, the end of the third', p('gravando', 2, 3, 100, 100), 95],
    ['a total of zero', p('gravando', 0, 1, 0, 0), 0],
  ])('%s shows %d %%', (_, progress, want) => {
    expect(Math.floor(diskPercent(progress))).toBe(want);
  });

  it.each([
    ['three passes at 150 MB/s', p('gravando', 1, 3, 400e9, 1e12), 10_667, '2\u00a0h 57\u00a0min'],
    ['the read-back', p('conferindo', 2, 3, 1, 10), null, null],
    ['a speed of 0', p('gravando', 1, 3, 400e9, 1e12, 0), null, null],
    ['no report yet', null, null, null],
  ])('time left with %s', (_, progress, seconds, shown) => {
    const left = diskRemaining(progress);
    expect(left === null ? null : Math.round(left)).toBe(seconds);
    if (left !== null) expect(uiDuration(left)).toBe(shown);
  });

  it('isolates the speed in Arabic only', () => {
    expect(uiIsolate(`${uiNumber(Math.round(151.5))} MB/s`)).toBe('152 MB/s');
    storeLanguage('ar', false);
    expect(uiIsolate(`${uiNumber(Math.round(151.5))} MB/s`)).toBe('\u2066152 MB/s\u2069');
  });
});

describe('the result', () => {
  const pass = (bytes: number, erros = 0, padrao: 'zeros' | 'uns' | 'aleatorio' = 'aleatorio') => ({ padrao, bytes, segundos: 1, erros });
  const G = 64_023_257_088;
  const clean: DiskResult = {
    metodo: 'aleatorio', conferencia: 'amostras', tamanho: G, passagens: [pass(G)],
    conferidos: 1_002_000_000, divergencias: 0, erros_de_leitura: 0, posicoes_com_erro: [], cancelado: false, inicio: 0, fim: 0, segundos: 14_289,
  };
  const three = { metodo: 'tres_passagens', passagens: [pass(G, 0, 'zeros'), pass(G, 0, 'uns'), pass(G)] } as const;
  const once = '64\u00a0GB gravados por cima uma vez, com as partições junto.';
  const matched = 'A conferência leu 1\u00a0GB de volta e bateu.';
  const tail = 'Levou 3\u00a0h 58\u00a0min. O disco já está pronto para usar de novo, com uma partição exFAT vazia.';
  const titles = {
    pronto: 'SanDisk Ultra apagado por inteiro',
    pendencias: 'Apagamento de SanDisk Ultra terminou com pendências',
    interrompido: 'Apagamento de SanDisk Ultra parou no meio',
    falhou: 'SanDisk Ultra não foi apagado por inteiro',
  };
  const eyebrows = {
    pronto: 'Pronto',
    pendencias: 'Pronto, com pendências',
    interrompido: 'Interrompido: o disco está apagado só em parte',
    falhou: 'Parou antes do fim',
  };
  it.each([
    ['a clean erase', {}, 'pronto', `${once} ${matched}`],
    ['three clean passes', three, 'pronto', `64\u00a0GB gravados por cima em 3 passagens, com as partições junto. ${matched}`],
    ['a clean but cancelled erase', { cancelado: true }, 'interrompido', `${once} ${matched}`],
    ['a stop in the first pass', { cancelado: true, passagens: [pass(2_000_000_000)], conferidos: 0 }, 'interrompido',
      'Só 2\u00a0GB de 64\u00a0GB foram gravados por cima. Nada foi lido de volta para conferir.'],
    ['a stop in the third of three passes', { ...three, cancelado: true, passagens: [pass(G, 0, 'zeros'), pass(G, 0, 'uns'), pass(5)], conferidos: 0 },
      'interrompido', '64\u00a0GB gravados por cima em 2 de 3 passagens. Nada foi lido de volta para conferir.'],
    ['a pass short of the size', { passagens: [pass(32_000_000_000)] }, 'falhou', `Só 32\u00a0GB de 64\u00a0GB foram gravados por cima. ${matched}`],
    ['a pass one byte short', { passagens: [pass(G - 1)] }, 'falhou', `Só 64\u00a0GB de 64\u00a0GB foram gravados por cima. ${matched}`],
    ['one pass of three recorded', { metodo: 'tres_passagens', passagens: [pass(G, 0, 'zeros')] }, 'falhou',
      `64\u00a0GB gravados por cima em 1 de 3 passagens. ${matched}`],
    ['a pass with refused writes', { passagens: [pass(G, 2)] }, 'pendencias', `${once} ${matched}`],
    ['differences read back', { divergencias: 12 }, 'pendencias', `${once} A conferência leu 1\u00a0GB de volta e achou 12 bytes diferentes.`],
    ['failed reads', { erros_de_leitura: 3 }, 'pendencias', `${once} A conferência leu 1\u00a0GB de volta, mas 3 trechos não puderam ser lidos.`],
    ['one failed read', { erros_de_leitura: 1 }, 'pendencias', `${once} A conferência leu 1\u00a0GB de volta, mas 1 trecho não pôde ser lido.`],
    ['nothing read back', { conferidos: 0 }, 'pendencias', `${once} Nada foi lido de volta para conferir.`],
  ] as const)('%s: %s', (_, over, outcome, lead) => {
    const r = { ...clean, ...over } as DiskResult;
    expect(diskOutcome(r)).toBe(outcome);
    expect(diskSucceeded(r)).toBe(outcome === 'pronto');
    expect(diskResultTexts(disk(3, null, { modelo: 'SanDisk Ultra' }), { resultado: r, preparado: true })).toEqual({
      eyebrow: eyebrows[outcome],
      titulo: titles[outcome],
      lead: `${lead} ${tail}`,
    });
  });

  it('names a disk without a model by one fallback, in the title and everywhere else', () => {
    const unnamed = disk(3, null, { modelo: '' });
    expect(diskName(unnamed)).toBe('Disco sem nome');
    expect(diskResultTexts(unnamed, { resultado: { ...clean, cancelado: true }, preparado: false }).titulo).toBe(
      'Apagamento de Disco sem nome parou no meio',
    );
    storeLanguage('en', false);
    expect(diskResultTexts(unnamed, { resultado: clean, preparado: false })).toMatchObject({
      titulo: 'Unnamed disk fully erased',
      lead: expect.stringContaining('The disk has no partitions now'),
    });
  });
});
