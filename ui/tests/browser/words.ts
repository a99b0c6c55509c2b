// The page's own text functions, each call made in one language, so tests that run side by
// side in several languages word their expectations without disturbing one another. The platform
// is that of the page under test: the preview speaks as on Windows, a Linux shell as on Linux.
import * as i18n from '../../src/i18n';
import type { LanguageCode, Platform, TextArgs } from '../../src/i18n';

// Every language's texts are in before a test words anything.
await Promise.all(i18n.LANGUAGES.map((l) => i18n.loadTexts(l.code)));

export function wordsOf(language: LanguageCode, platform: Platform = 'windows') {
  const inLanguage =
    <A extends unknown[], R>(f: (...a: A) => R) =>
    (...a: A) => {
      i18n.storeLanguage(language, false);
      i18n.storePlatform(platform);
      return f(...a);
    };
  return {
    uiText: inLanguage((id: string, args?: TextArgs) => i18n.uiText(id, args)),
    uiCount: inLanguage(i18n.uiCount),
    uiSize: inLanguage(i18n.uiSize),
    uiDuration: inLanguage(i18n.uiDuration),
    uiIsolate: inLanguage(i18n.uiIsolate),
    uiNumber: inLanguage(i18n.uiNumber),
  };
}
