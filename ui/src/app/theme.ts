// Light or dark: the user's preference once the toggle was pressed, the system's scheme until then.
export type ThemePreference = 'claro' | 'escuro';

const STORAGE_KEY = 'tema';

export function loadThemePreference(): ThemePreference | null {
  try {
    const stored = globalThis.localStorage?.getItem(STORAGE_KEY);
    return stored === 'claro' || stored === 'escuro' ? stored : null;
  } catch {
    return null;
  }
}

export function systemIsDark(): boolean {
  return globalThis.matchMedia?.('(prefers-color-scheme: dark)').matches ?? false;
}

export function effectiveDark(preference: ThemePreference | null): boolean {
  return preference === 'escuro' || (preference === null && systemIsDark());
}

/** Puts exactly one of `dark` and `light` on the root; stores a preference the user made. */
export function applyTheme(dark: boolean, preference: ThemePreference | null): void {
  const root = document.documentElement;
  root.classList.toggle('dark', dark);
  root.classList.toggle('light', !dark);
  if (preference === null) return;
  try {
    globalThis.localStorage?.setItem(STORAGE_KEY, preference);
  } catch {
    // Not stored: the choice holds until the page is reloaded.
  }
}
