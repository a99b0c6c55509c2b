// The web faces the first screen draws with, loaded before it is drawn. Until a face has come,
// the web view lays its text out with a stand-in looked up among the system's fonts, once for
// every size and weight on the screen, and that costs more than loading the faces themselves;
// with them in, the first layout uses them at once and is not redone when they arrive.
import type { LanguageCode } from '../i18n/languages';

/** A face as `FontFaceSet.load` takes it: a CSS font and a sample of the text it must cover. */
export type FaceRequest = readonly [font: string, text: string];

// A space picks each family's Latin subset alone.
const LATIN: FaceRequest[] = [
  ['400 1em Inter', ' '],
  ['500 1em Inter', ' '],
  ['600 1em Inter', ' '],
  ['700 1em Inter', ' '],
  ['300 1em Montserrat', ' '],
  ['500 1em Montserrat', ' '],
];
const ARABIC: FaceRequest[] = ['400', '500', '600', '700'].map((w) => [`${w} 1em "IBM Plex Sans Arabic"`, 'ا'] as const);

/**
 * The longest the first frame waits for them: a face that does not come by then is drawn from
 * the system's fonts until it does.
 */
export const LONGEST_WAIT_MS = 300;

/** The faces the first screen in `code` draws with. */
export function firstFaces(code: LanguageCode): FaceRequest[] {
  return code === 'ar' ? [...ARABIC, ...LATIN] : LATIN;
}

/**
 * Settles once the faces for `code` are in, or failed, or LONGEST_WAIT_MS has passed; never
 * rejects. Where the page has no font set, at once.
 */
export function firstFacesLoaded(
  code: LanguageCode,
  fonts: Pick<FontFaceSet, 'load'> | undefined = globalThis.document?.fonts,
): Promise<void> {
  if (!fonts) return Promise.resolve();
  let timer: ReturnType<typeof setTimeout> | undefined;
  const late = new Promise<void>((resolve) => {
    timer = setTimeout(resolve, LONGEST_WAIT_MS);
  });
  const loads = Promise.all(
    firstFaces(code).map(([font, text]) => {
      try {
        return fonts.load(font, text).catch(() => undefined);
      } catch {
        return undefined; // a font text the set refuses: that face is simply not waited for
      }
    }),
  ).then(() => undefined);
  return Promise.race([loads, late]).finally(() => clearTimeout(timer));
}
