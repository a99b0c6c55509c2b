// Numbers, sizes and durations in the current language's conventions.
import { currentLanguage, languageOf } from './languages';
import { uiCount, uiText } from './store';

const LRI = '\u2066';
const FSI = '\u2068';
const PDI = '\u2069';

/** A number never ends a line away from its unit ("Took 3 / h 12 min", "(2 / TB)"). */
function joinUnits(text: string): string {
  return text.replace(/([\d\u2069]) /g, '$1\u00a0');
}

function numberLocale(): string {
  return languageOf(currentLanguage()).numberLocale;
}

/** Grouped, at most three fraction digits, Latin digits in every language. */
export function uiNumber(x: number): string {
  return new Intl.NumberFormat(numberLocale()).format(x);
}

/** Keeps a left-to-right value (size, duration, drive letter) in one piece inside Arabic text. */
export function uiIsolate(text: string): string {
  return currentLanguage() === 'ar' ? LRI + text + PDI : text;
}

const UNITS = ['bytes', 'KB', 'MB', 'GB', 'TB'] as const;

/** Decimal units; the unit is chosen before rounding, so 999 960 bytes reads 1.000 KB. */
export function uiSize(bytes: number): string {
  let v = bytes;
  let u = 0;
  while (v >= 1000 && u < UNITS.length - 1) {
    v /= 1000;
    u += 1;
  }
  if (u === 0) return joinUnits(uiCount('un-bytes', bytes));
  const whole = Math.round(v);
  const number =
    v >= 100 || Math.abs(v - whole) < 0.05
      ? uiNumber(whole)
      : new Intl.NumberFormat(numberLocale(), {
          minimumFractionDigits: 1,
          maximumFractionDigits: 1,
          useGrouping: false,
        }).format(v);
  return uiIsolate(`${number}\u00a0${UNITS[u]}`);
}

/** Whole seconds, halves up; hours show their minutes, minutes drop their seconds. */
export function uiDuration(seconds: number): string {
  const t = Math.max(0, Math.floor(seconds + 0.5));
  let text: string;
  if (t >= 3600) {
    const min = String(Math.floor((t % 3600) / 60)).padStart(2, '0');
    text = uiText('dur-h', { h: Math.floor(t / 3600), min });
  } else if (t >= 60) {
    text = uiText('dur-min', { min: Math.floor(t / 60) });
  } else {
    text = uiText('dur-s', { s: t });
  }
  // Arabic durations are Arabic words: isolated by their first strong letter, not left to right.
  const joined = joinUnits(text);
  return currentLanguage() === 'ar' ? FSI + joined + PDI : joined;
}
