// The one object through which the page reaches the application shell. The shell injects it
// at document start, before any page script runs, so `inShell` is right from the first line.
//
//   window.__VELMORA_BRIDGE__ = {
//     invoke(command, args)  -> Promise<answer>   back-end commands by their own name; the
//                                                 shell's own operations as "area|operation"
//     listen(event, handler) -> Promise<id>       settles once the shell has confirmed the
//                                                 subscription; handler gets each payload
//     unlisten(id)           -> Promise<void>
//   }
//
// Shell operations the page uses: "window|minimize", "window|toggle_maximize", "window|close",
// "window|start_dragging", "window|internal_toggle_maximize" (double click on a drag region),
// "dialog|open" {options: {multiple, directory, title}} -> null | path | path[].
// Shell events: "drag-enter", "drag-over", "drag-drop", "drag-leave" with {paths, position},
// for this page's own web view only.

export interface ShellBridge {
  invoke(command: string, args: Record<string, unknown>): Promise<unknown>;
  listen(event: string, handler: (payload: unknown) => void): Promise<number>;
  unlisten(id: number): Promise<void>;
}

declare global {
  interface Window {
    __VELMORA_BRIDGE__?: ShellBridge;
  }
}

const found: ShellBridge | undefined =
  typeof window === 'undefined' ? undefined : window.__VELMORA_BRIDGE__;

/** Decided once, when the page's script loads. */
export const inShell: boolean = found !== undefined;

/** The shell's bridge; only called on the in-shell branch, where it exists. */
export function shellBridge(): ShellBridge {
  if (!found) throw new Error('the application shell is not present');
  return found;
}
