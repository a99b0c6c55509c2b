import { afterEach, describe, expect, it } from 'vitest';
import { storeLanguage, uiDuration, uiSize, uiText } from '../../i18n';
import type { FreeSpaceResult, SpaceProgress, VolumeInfo } from '../../bridge/types';
import {
  defaultLetter,
  driveIcon,
  estimateSeconds,
  kindChip,
  middleCut,
  usedPercent,
  wipeOutcome,
  wipePercent,
  wipeTexts,
} from './freeSpaceView';

afterEach(() => storeLanguage('pt-BR', false));

const drive = (letra: string, ssd: boolean | null, over: Partial<VolumeInfo> = {}): VolumeInfo => ({
  letra,
  rotulo: '',
  sistema_de_arquivos: 'ext4',
  total: 100,
  livre: 50,
  removivel: false,
  sistema: false,
  disco: null,
  ssd,
  ...over,
});

describe('the drive chosen on opening', () => {
  const list = [drive('C:', true), drive('D:', null), drive('E:', false)];
  it.each([
    ['the first that is not known to be an SSD', list, null, 'D:'],
    ['the first when all are SSDs', [drive('/', true), drive('/media/a', true)], null, '/'],
    ['none from an empty list', [], null, null],
    ['the preview\'s named drive', list, 'E:', 'E:'],
    ['none when the named drive is not listed exactly', list, 'e:', null],
    ['none for an empty name', list, '', null],
  ])('%s', (_, drives, named, want) => {
    expect(defaultLetter(drives, named)).toBe(want);
  });
});

describe('a drive card', () => {
  it.each([
    [2_000_000_000_000, 1_380_000_000_000, 31],
    [0, 0, 100],
    [500, 500, 2],
    [1000, 995, 2],
  ])('a drive of %d bytes with %d free fills %d %% of its bar', (total, livre, want) => {
    expect(usedPercent(drive('D:', false, { total, livre }))).toBeCloseTo(want, 6);
  });

  it.each([
    [null, false, 'hardDrive', '?', 'chip neutral'],
    [null, true, 'usbPlug', '?', 'chip neutral'],
    [true, false, 'processorChip', 'SSD', 'chip brand'],
    [true, true, 'usbPlug', 'Memória flash', 'chip brand'],
    [false, false, 'hardDrive', 'HD', 'chip neutral'],
  ] as const)('ssd %s, removable %s: icon %s, chip %s', (ssd, removivel, icon, text, cls) => {
    const d = drive('D:', ssd, { removivel });
    expect(driveIcon(d)).toBe(icon);
    expect(kindChip(d)).toEqual({ text, cls });
  });

  // Ten units a character, so a width of 100 holds ten characters.
  const tens = (text: string) => [...text].length * 10;
  it.each([
    ['C:', 100, 'C:'],
    ['/media/ana/PEN', 140, '/media/ana/PEN'],
    ['/media/ana/PENDRIVE-2024', 140, '/media…VE-2024'],
    ['/media/ana/PENDRIVE-2024', 145, '/media…VE-2024'],
    ['/mnt/ação/éééééé', 100, '/mnt…ééééé'],
    ['/media/ana/PEN', 10, '…'],
  ])('%j in a width of %d reads %j', (letra, width, shown) => {
    expect(middleCut(letra, width, tens)).toBe(shown);
    expect(tens(middleCut(letra, width, tens))).toBeLessThanOrEqual(Math.max(width, 10));
  });
});

describe('the estimate and the running percent', () => {
  it('assumes 120 MB/s once per pass', () => {
    expect(estimateSeconds(1_380_000_000_000, 'aleatorio')).toBe(11_500);
    expect(estimateSeconds(1_380_000_000_000, 'zeros')).toBe(11_500);
    expect(estimateSeconds(1_380_000_000_000, 'tres_passagens')).toBe(34_500);
    expect(uiDuration(estimateSeconds(1_380_000_000_000, 'aleatorio'))).toBe('3\u00a0h 11\u00a0min');
  });

  const progress = (passagem: number, passagens: number, gravados: number, livre: number): SpaceProgress => ({
    passagem, passagens, gravados, livre, segundos: 0, velocidade: 0, pequenos: 0,
  });
  it.each([
    ['before any report', null, 0],
    ['on a drive with nothing free', progress(0, 1, 0, 0), 0],
    ['half of the second of three passes', progress(1, 3, 500, 1000), 50],
    ['the end of a single pass', progress(0, 1, 1000, 1000), 99],
  ])('%s: %d', (_, p, want) => {
    expect(wipePercent(p)).toBeCloseTo(want, 6);
  });
});

describe('the result', () => {
  const result = (over: Partial<FreeSpaceResult>): FreeSpaceResult => ({
    unidade: 'D:', metodo: 'aleatorio', livre: 10, coberto: 412_800_000_000, pequenos: 4000, passagens: 1,
    cancelado: false, falha: null, limpou: true, inicio: 0, fim: 0, segundos: 2580, fora_do_alcance: 0, ...over,
  });
  const written = '413\u00a0GB gravados por cima do que estava apagado, mais 4.000 arquivos pequenos para as sobras da tabela de arquivos.';
  const gone = 'Os arquivos temporários já saíram.';
  const left = 'Confira a pasta Velmora-limpeza na raiz da unidade e apague-a.';
  const tail = 'Seus arquivos não foram tocados. Levou 43\u00a0min.';
  it.each([
    ['a clean wipe', {}, 'pronto', 'Pronto', 'Espaço livre de D: limpo', `${written} ${gone} ${tail}`],
    ['an empty failure text', { falha: '' }, 'pronto', 'Pronto', 'Espaço livre de D: limpo', `${written} ${gone} ${tail}`],
    ['a cancelled wipe', { cancelado: true, coberto: 1_000_000 }, 'interrompido', 'Interrompido',
      'Limpeza do espaço livre de D: parou no meio',
      `1\u00a0MB gravados por cima do que estava apagado, mais 4.000 arquivos pequenos para as sobras da tabela de arquivos. ${gone} ${tail}`],
    ['a failure that left the fill folder', { limpou: false, falha: 'o disco falhou' }, 'falhou', 'Parou antes do fim',
      'Limpeza do espaço livre de D: não chegou ao fim', `${written} ${left} ${tail}`],
    // Nothing was created, so there is nothing to delete.
    ['a fill folder that could not be created', { limpou: false, passagens: 0, coberto: 0, pequenos: 0, falha: 'sem pasta' },
      'falhou', 'Parou antes do fim', 'Limpeza do espaço livre de D: não chegou ao fim',
      `0\u00a0bytes gravados por cima do que estava apagado. ${tail}`],
    ['a fill folder left without a failure', { limpou: false }, 'pendencias', 'Pronto, com pendências',
      'Limpeza do espaço livre de D: terminou com pendências', `${written} ${left} ${tail}`],
    ['bytes the file system kept out of reach', { fora_do_alcance: 3_400_000 }, 'pendencias', 'Pronto, com pendências',
      'Limpeza do espaço livre de D: terminou com pendências',
      `${written} 3,4\u00a0MB que o sistema de arquivos guarda para si não puderam ser gravados por cima; apagar o disco inteiro alcança esse espaço. ${gone} ${tail}`],
    ['no small file written', { pequenos: 0 }, 'pronto', 'Pronto', 'Espaço livre de D: limpo',
      `413\u00a0GB gravados por cima do que estava apagado. ${gone} ${tail}`],
  ] as const)('%s: %s', (_, over, outcome, eyebrow, titulo, lead) => {
    expect(wipeOutcome(result(over))).toBe(outcome);
    expect(wipeTexts(result(over))).toEqual({ eyebrow, titulo, lead });
  });

  it('says in every language what the file system kept, and leaves out no small files', () => {
    for (const code of ['en', 'ar'] as const) {
      storeLanguage(code, false);
      const { lead } = wipeTexts(result({ fora_do_alcance: 3_400_000, pequenos: 0 }));
      expect(lead).toContain(uiText('esp-fora-do-alcance', { tamanho: uiSize(3_400_000) }));
      expect(lead.startsWith(uiText('esp-pronto-texto-sem-pequenos', { tamanho: uiSize(412_800_000_000) }))).toBe(true);
    }
    storeLanguage('en', false);
    expect(wipeTexts(result({ fora_do_alcance: 3_400_000 })).lead).toContain(
      '3.4\u00a0MB that the file system keeps for itself could not be overwritten; a whole-disk erase reaches them.',
    );
  });
});
