// The message store: one Fluent bundle per language and platform, built on first use, screen
// text first; on Linux the Linux wording then replaces the messages that name Windows.
import { FluentBundle, FluentResource } from '@fluent/bundle';
import { currentLanguage, DEFAULT_LANGUAGE, languageOf, type LanguageCode } from './languages';
import { loadedTexts } from './texts';
import { uiNumber } from './format';

/** Named arguments: texts go in unchanged, numbers are formatted for the bundle's locale. */
export type TextArgs = Record<string, string | number>;

/** The system whose words the page uses: `sobre`'s `windows` flag. */
export type Platform = 'windows' | 'linux';

let platform: Platform = 'windows';

export function currentPlatform(): Platform {
  return platform;
}

/** Switches the wording; the next render shows it. */
export function storePlatform(next: Platform): void {
  platform = next;
}

const bundles = new Map<string, FluentBundle>();

function addText(bundle: FluentBundle, code: LanguageCode, source: string, allowOverrides = false): void {
  // An entry that does not parse is left out by the parser itself; a duplicate id keeps
  // its first definition and is reported here, once per text.
  const rejected = bundle.addResource(new FluentResource(source), { allowOverrides });
  if (rejected.length > 0) console.error(`locales/${code}`, rejected);
}

// Undefined while the language's texts are not in.
function bundleFor(code: LanguageCode): FluentBundle | undefined {
  const key = `${code} ${platform}`;
  let bundle = bundles.get(key);
  if (!bundle) {
    const texts = loadedTexts(code);
    if (!texts) return undefined;
    // The texts carry their own isolation marks where they need them (Arabic).
    bundle = new FluentBundle(languageOf(code).numberLocale, { useIsolating: false });
    addText(bundle, code, texts.telas);
    addText(bundle, code, texts.motor);
    if (platform === 'linux') {
      addText(bundle, code, texts.telasLinux, true);
      addText(bundle, code, texts.motorLinux, true);
    }
    bundles.set(key, bundle);
  }
  return bundle;
}

/** The message in the current language, else in pt-BR, else the id itself. */
export function uiText(id: string, args?: TextArgs): string {
  for (const code of [currentLanguage(), DEFAULT_LANGUAGE]) {
    const bundle = bundleFor(code);
    const value = bundle?.getMessage(id)?.value;
    if (bundle && value) return bundle.formatPattern(value, args ?? null);
  }
  return id;
}

/** A counted message: `n` picks the variant, `qtd` is what the reader sees. */
export function uiCount(id: string, count: number): string {
  return uiText(id, { n: count, qtd: uiNumber(count) });
}
