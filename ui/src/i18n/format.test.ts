import { afterEach, describe, expect, it, vi } from 'vitest';
import {
  loadLanguage,
  normalizeLanguage,
  storeLanguage,
  uiCount,
  uiDuration,
  uiIsolate,
  uiNumber,
  uiSize,
  uiText,
  type LanguageCode,
} from '.';

const LRI = '\u2066';
const FSI = '\u2068';
const PDI = '\u2069';

function inLanguage<T>(code: LanguageCode, f: () => T): T {
  storeLanguage(code, false);
  try {
    return f();
  } finally {
    storeLanguage('pt-BR', false);
  }
}

describe('uiSize picks the unit before rounding and writes the number in the language', () => {
  it.each([
    [0, 'pt-BR', '0\u00a0bytes'],
    [0, 'en', '0\u00a0bytes'],
    [1, 'pt-BR', '1\u00a0byte'],
    [1, 'en', '1\u00a0byte'],
    [999, 'pt-BR', '999\u00a0bytes'],
    [1000, 'pt-BR', '1\u00a0KB'],
    [1040, 'pt-BR', '1\u00a0KB'],
    [1500, 'pt-BR', '1,5\u00a0KB'],
    [1500, 'en', '1.5\u00a0KB'],
    [99_960, 'pt-BR', '100\u00a0KB'],
    [999_960, 'pt-BR', '1.000\u00a0KB'],
    [999_960, 'en', '1,000\u00a0KB'],
    [123_456_789, 'pt-BR', '123\u00a0MB'],
    [2_000_398_934_016, 'pt-BR', '2\u00a0TB'],
    [1.5e18, 'pt-BR', '1.500.000\u00a0TB'],
    [1_234_000_000_000_000, 'es', '1234\u00a0TB'],
    [1_234_000_000_000_000, 'fr', '1\u202f234\u00a0TB'],
  ] as const)('%d bytes in %s is %s', (bytes, code, text) => {
    expect(inLanguage(code, () => uiSize(bytes))).toBe(text);
  });

  it('isolates sizes from 1000 bytes on in Arabic, with Latin digits', () => {
    expect(inLanguage('ar', () => uiSize(1500))).toBe(`${LRI}1.5\u00a0KB${PDI}`);
    expect(inLanguage('ar', () => uiSize(999))).not.toContain(LRI);
    expect(inLanguage('ar', () => uiSize(999))).toMatch(/999/);
  });
});

describe('uiDuration rounds halves up and drops seconds past a minute', () => {
  it.each([
    [-5, '0\u00a0s'],
    [59.4, '59\u00a0s'],
    [59.5, '1\u00a0min'],
    [119, '1\u00a0min'],
    [3599, '59\u00a0min'],
    [3600, '1\u00a0h 00\u00a0min'],
    [3725, '1\u00a0h 02\u00a0min'],
    [90_000, '25\u00a0h 00\u00a0min'],
  ])('%d seconds is %s', (seconds, text) => {
    expect(uiDuration(seconds)).toBe(text);
  });

  it('uses the language\'s own units and, in Arabic, both layers of isolation', () => {
    expect(inLanguage('de', () => uiDuration(3725))).toBe('1\u00a0Std. 02\u00a0Min.');
    // Arabic unit words: the whole isolated by its first strong letter, right to left.
    expect(inLanguage('ar', () => uiDuration(3725))).toBe(`${FSI}${FSI}1${PDI}\u00a0ساعة و${FSI}02${PDI}\u00a0دقيقة${PDI}`);
    expect(inLanguage('ar', () => uiDuration(42))).toBe(`${FSI}${FSI}42${PDI}\u00a0ثانية${PDI}`);
  });
});

describe('uiNumber groups by the number locale', () => {
  it.each([
    ['pt-BR', 1000, '1.000'],
    ['en', 1000, '1,000'],
    ['es', 1000, '1000'],
    ['pt-PT', 1000, '1000'],
    ['es', 10000, '10.000'],
    ['fr', 1234, '1\u202f234'],
    ['ar', 1234567, '1,234,567'],
    ['en', 2.34567, '2.346'],
  ] as const)('%s writes %d as %s', (code, n, text) => {
    expect(inLanguage(code, () => uiNumber(n))).toBe(text);
  });

  it('isolates only in Arabic', () => {
    expect(uiIsolate('C:')).toBe('C:');
    expect(inLanguage('ar', () => uiIsolate('C:'))).toBe(`${LRI}C:${PDI}`);
  });
});

describe('counted messages choose the variant by the language\'s keys', () => {
  it.each([
    ['pt-BR', 0, '0 arquivos apagados de vez'],
    ['pt-BR', 1, '1 arquivo apagado de vez'],
    ['en', 0, '0 files erased for good'],
    ['en', 1, '1 file erased for good'],
  ] as const)('pronto-arq-titulo in %s with %d', (code, n, text) => {
    expect(inLanguage(code, () => uiCount('pronto-arq-titulo', n))).toBe(text);
  });

  it('formats the shown count with grouping', () => {
    expect(uiCount('un-itens', 1234)).toBe('1.234 itens');
    expect(inLanguage('en', () => uiCount('un-itens', 1234))).toBe('1,234 items');
  });

  it('reads the same for 0, 1 and 2 in Japanese apart from the number', () => {
    const forms = [0, 1, 2].map((n) => inLanguage('ja', () => uiCount('pronto-arq-titulo', n)).replace(String(n), '#'));
    expect(new Set(forms).size).toBe(1);
  });

  it('spells out 1 and 2 in Arabic, uses few for 3 to 10 and the default from 11', () => {
    const ar = (n: number) => inLanguage('ar', () => uiCount('pronto-arq-titulo', n));
    expect(ar(1)).not.toMatch(/\d/);
    expect(ar(2)).not.toMatch(/\d/);
    expect(ar(1)).not.toBe(ar(2));
    expect(ar(3).replace('3', '#')).toBe(ar(10).replace('10', '#'));
    expect(ar(11).replace('11', '#')).not.toBe(ar(3).replace('3', '#'));
    expect(ar(0).replace('0', '#')).toBe(ar(11).replace('11', '#'));
  });
});

describe('normalizeLanguage', () => {
  it.each([
    ['pt_AO', 'pt-PT'],
    ['PT-br', 'pt-BR'],
    ['pt', 'pt-BR'],
    ['pt-TL', 'pt-PT'],
    ['  fr-CA  ', 'fr'],
    ['en-GB', 'en'],
    ['ar-EG', 'ar'],
    ['zh-Hans-CN', 'en'],
    ['', 'pt-BR'],
    ['pt-BR', 'pt-BR'],
    ['pt-PT', 'pt-PT'],
    ['pt_pt', 'pt-PT'],
    ['xx', 'en'],
  ])('%j gives %s', (tag, code) => {
    expect(normalizeLanguage(tag)).toBe(code);
  });
});

describe('language load and store', () => {
  const storage = new Map<string, string>();
  const fakeStorage = {
    getItem: (k: string) => storage.get(k) ?? null,
    setItem: (k: string, v: string) => void storage.set(k, v),
  };
  afterEach(() => {
    vi.unstubAllGlobals();
    storage.clear();
    storeLanguage('pt-BR', false);
  });

  it('prefers the stored choice over the web view\'s language', () => {
    vi.stubGlobal('navigator', { language: 'de-DE' });
    vi.stubGlobal('localStorage', fakeStorage);
    expect(loadLanguage()).toBe('de');
    storage.set('idioma', 'pt_pt');
    expect(loadLanguage()).toBe('pt-PT');
  });

  it('falls back to the web view\'s language when storage refuses to be read', () => {
    vi.stubGlobal('navigator', { language: 'ja-JP' });
    vi.stubGlobal('localStorage', {
      getItem: () => {
        throw new Error('denied');
      },
    });
    expect(loadLanguage()).toBe('ja');
  });

  it('writes the choice only when asked to, and survives a refused write', () => {
    vi.stubGlobal('localStorage', fakeStorage);
    storeLanguage('ar', false);
    expect(storage.has('idioma')).toBe(false);
    storeLanguage('ar', true);
    expect(storage.get('idioma')).toBe('ar');
    vi.stubGlobal('localStorage', {
      setItem: () => {
        throw new Error('full');
      },
    });
    expect(() => storeLanguage('fr', true)).not.toThrow();
    expect(uiText('cancelar')).toBe('Annuler');
  });
});
