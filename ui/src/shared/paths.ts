// Showing paths: the last name, the folder before it, and lists of drive letters.
import { uiIsolate } from '../i18n';

// The platform's own path rules, from `sobre`'s `windows` flag. On Windows both "\" and "/"
// separate names; on Linux only "/" does, and a backslash is an ordinary character of a name.
let windowsPaths = true;

export function setPathStyle(windows: boolean): void {
  windowsPaths = windows;
}

/** The operating system the program runs on, as `sobre` said; a name, the same in every language. */
export function systemName(): string {
  return windowsPaths ? 'Windows' : 'Linux';
}

export function pathSeparator(): string {
  return windowsPaths ? '\\' : '/';
}

function pieces(path: string): string[] {
  return path.split(windowsPaths ? /[\\/]/ : /\//);
}

/** The last name of a path ("C:\" gives "C:"); the path itself when it has no name. */
export function baseName(path: string): string {
  const names = pieces(path).filter((p) => p !== '');
  return names[names.length - 1] ?? path;
}

/** Everything before the last name, joined with the platform's separator. */
export function parentPath(path: string): string {
  const parts = pieces(path);
  parts.pop();
  // A Linux file right under the root lives in "/", not in a folder without a name.
  if (!windowsPaths && parts.length === 1 && parts[0] === '' && path.startsWith('/')) return '/';
  return parts.join(pathSeparator());
}

/** Texts joined (one blank by default) and kept left to right inside Arabic sentences. */
export function uiList(texts: readonly string[], separator = ' '): string {
  return uiIsolate(texts.join(separator));
}
