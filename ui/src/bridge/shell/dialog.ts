// The shell's open dialog for files or a folder (loaded on first use).
import { shellBridge } from '../global';

export interface OpenOptions {
  multiple: boolean;
  directory: boolean;
  title: string;
}

/** Nothing when cancelled, one path, or several paths. */
export function open(options: OpenOptions): Promise<string | string[] | null> {
  return shellBridge().invoke('dialog|open', { options }) as Promise<string | string[] | null>;
}
