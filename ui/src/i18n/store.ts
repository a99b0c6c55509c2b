// The message store: one Fluent bundle per language, built on first use, screen text first.
import { FluentBundle, FluentResource } from '@fluent/bundle';
import { currentLanguage, DEFAULT_LANGUAGE, languageOf, type LanguageCode } from './languages';
import { TEXTS } from './texts';
import { uiNumber } from './format';

/** Named arguments: texts go in unchanged, numbers are formatted for the bundle's locale. */
export type TextArgs = Record<string, string | number>;

const bundles = new Map<LanguageCode, FluentBundle>();

function addText(bundle: FluentBundle, code: LanguageCode, source: string): void {
  // An entry that does not parse is left out by the parser itself; a duplicate id keeps
  // its first definition and is reported here, once per text.
  const rejected = bundle.addResource(new FluentResource(source));
  if (rejected.length > 0) console.error(`locales/${code}`, rejected);
}

function bundleFor(code: LanguageCode): FluentBundle {
  let bundle = bundles.get(code);
  if (!bundle) {
    // The texts carry their own isolation marks where they need them (Arabic).
    bundle = new FluentBundle(languageOf(code).numberLocale, { useIsolating: false });
    addText(bundle, code, TEXTS[code].telas);
    addText(bundle, code, TEXTS[code].motor);
    bundles.set(code, bundle);
  }
  return bundle;
}

/** The message in the current language, else in pt-BR, else the id itself. */
export function uiText(id: string, args?: TextArgs): string {
  for (const code of [currentLanguage(), DEFAULT_LANGUAGE]) {
    const bundle = bundleFor(code);
    const value = bundle.getMessage(id)?.value;
    if (value) return bundle.formatPattern(value, args ?? null);
  }
  return id;
}

/** A counted message: `n` picks the variant, `qtd` is what the reader sees. */
export function uiCount(id: string, count: number): string {
  return uiText(id, { n: count, qtd: uiNumber(count) });
}
