// The nine interface languages, the choice of one and where that choice is kept.

export type LanguageCode = 'pt-BR' | 'pt-PT' | 'en' | 'es' | 'fr' | 'de' | 'it' | 'ja' | 'ar';

export interface Language {
  code: LanguageCode;
  /** The language's own name, as the language select lists it. */
  name: string;
  /** BCP 47 tag for numbers and plural rules; Arabic keeps Latin digits. */
  numberLocale: string;
}

/** In the order the language select lists them. */
export const LANGUAGES: readonly Language[] = [
  { code: 'pt-BR', name: 'Português (Brasil)', numberLocale: 'pt-BR' },
  { code: 'pt-PT', name: 'Português (Portugal)', numberLocale: 'pt-PT' },
  { code: 'en', name: 'English', numberLocale: 'en-US' },
  { code: 'es', name: 'Español', numberLocale: 'es' },
  { code: 'fr', name: 'Français', numberLocale: 'fr' },
  { code: 'de', name: 'Deutsch', numberLocale: 'de' },
  { code: 'it', name: 'Italiano', numberLocale: 'it' },
  { code: 'ja', name: '日本語', numberLocale: 'ja' },
  { code: 'ar', name: 'العربية', numberLocale: 'ar-u-nu-latn' },
];

export const DEFAULT_LANGUAGE: LanguageCode = 'pt-BR';
const STORAGE_KEY = 'idioma';

const PORTUGAL_REGIONS = new Set(['pt', 'ao', 'mz', 'cv', 'gw', 'st', 'tl']);
const PLAIN_CODES = new Set(['en', 'es', 'fr', 'de', 'it', 'ja', 'ar']);

export function languageOf(code: LanguageCode): Language {
  return LANGUAGES.find((l) => l.code === code) ?? (LANGUAGES[0] as Language);
}

/** Any language tag to one of the nine codes; unknown languages read English. */
export function normalizeLanguage(tag: string): LanguageCode {
  const [primary = '', region = ''] = tag.trim().replace('_', '-').toLowerCase().split('-');
  if (primary === 'pt') return PORTUGAL_REGIONS.has(region) ? 'pt-PT' : 'pt-BR';
  if (PLAIN_CODES.has(primary)) return primary as LanguageCode;
  return primary === '' ? DEFAULT_LANGUAGE : 'en';
}

let current: LanguageCode = DEFAULT_LANGUAGE;

export function currentLanguage(): LanguageCode {
  return current;
}

function readStored(): string | null {
  try {
    return globalThis.localStorage?.getItem(STORAGE_KEY) ?? null;
  } catch {
    return null; // storage switched off or refused: fall back to the web view's language
  }
}

/** The stored choice, else the web view's preferred language. */
export function loadLanguage(): LanguageCode {
  const stored = readStored();
  if (stored) return normalizeLanguage(stored);
  return normalizeLanguage(globalThis.navigator?.language ?? '');
}

/** Makes `code` current and marks the document; `persist` only for the user's own pick. */
export function storeLanguage(code: LanguageCode, persist: boolean): void {
  current = code;
  const root = globalThis.document?.documentElement;
  if (root) {
    root.lang = code;
    root.dir = code === 'ar' ? 'rtl' : 'ltr';
  }
  if (!persist) return;
  try {
    globalThis.localStorage?.setItem(STORAGE_KEY, code);
  } catch {
    // A refused write only means the choice lasts until the page is reloaded.
  }
}
