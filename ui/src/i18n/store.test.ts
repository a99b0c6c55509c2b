import { afterEach, describe, expect, it, vi } from 'vitest';

// A small catalogue that shows the lookup rules on its own: ja lacks one message, both texts
// define `dup`, one entry does not parse, some messages have a Linux wording, and the texts of
// it are not in yet.
vi.mock('./texts', () => {
  const texts = (telas: string, motor: string, telasLinux = '', motorLinux = '') => ({
    telas,
    motor,
    telasLinux,
    motorLinux,
  });
  const empty = texts('', '');
  const all: Record<string, ReturnType<typeof texts>> = {
    'pt-BR': texts(
      'a = A pt\r\nb = B pt\r\ndup = first\r\n',
      'dup = second\r\nc = C { $n }\r\n',
      'b = B pt Linux\r\n',
      'c = C { $n } Linux\r\n',
    ),
    ja: texts('a = A ja\r\nbroken = { $\r\ndup = ja\r\n', 'dup = again\r\n', 'a = A ja Linux\r\n'),
    'pt-PT': empty,
    en: empty,
    es: empty,
    fr: empty,
    de: empty,
    ar: empty,
  };
  return { loadedTexts: (code: string) => all[code] };
});

const log = vi.spyOn(console, 'error').mockImplementation(() => undefined);
const { uiText, storePlatform } = await import('./store');
const { storeLanguage } = await import('./languages');

afterEach(() => {
  storeLanguage('pt-BR', false);
  storePlatform('windows');
});

describe('message lookup', () => {
  it('falls back per message to pt-BR, then to the id itself', () => {
    storeLanguage('ja', false);
    expect(uiText('a')).toBe('A ja');
    expect(uiText('b')).toBe('B pt');
    expect(uiText('nowhere')).toBe('nowhere');
    expect(uiText('broken')).toBe('broken');
  });

  it('speaks pt-BR in a language whose texts are not in yet', () => {
    storeLanguage('it', false);
    expect(uiText('a')).toBe('A pt');
    expect(uiText('nowhere')).toBe('nowhere');
  });

  it('keeps the first definition and reports the rejected one once per text', () => {
    storeLanguage('pt-BR', false);
    expect(uiText('dup')).toBe('first');
    storeLanguage('ja', false);
    expect(uiText('dup')).toBe('ja');
    // Built once each, in the order first needed; one report per text with a rejection.
    expect(log.mock.calls.map((c) => c[0]).sort()).toEqual(['locales/ja', 'locales/pt-BR']);
  });

  it('formats number arguments in the bundle\'s locale, without isolation marks', () => {
    expect(uiText('c', { n: 1234.5 })).toBe('C 1.234,5');
  });
});

describe('the Linux wording', () => {
  it('replaces the screen and engine messages it has, in the language and in the fallback', () => {
    storePlatform('linux');
    expect(uiText('b')).toBe('B pt Linux');
    expect(uiText('c', { n: 3 })).toBe('C 3 Linux');
    expect(uiText('dup')).toBe('first');
    storeLanguage('ja', false);
    expect(uiText('a')).toBe('A ja Linux');
    expect(uiText('b')).toBe('B pt Linux');
    storePlatform('windows');
    expect(uiText('a')).toBe('A ja');
    expect(uiText('b')).toBe('B pt');
  });
});
