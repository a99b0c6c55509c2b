// File drops onto the page's own web view (loaded on first use).
import { listen, type Unlisten } from './event';

export interface DropPayload {
  paths: string[];
  position: { x: number; y: number };
}

export type DropEvent =
  | { type: 'enter' }
  | { type: 'over' }
  | { type: 'drop'; paths: string[] }
  | { type: 'leave' };

/** Subscribes to the four drop events in turn; the remover ends all four. */
export async function onDragDropEvent(handler: (event: DropEvent) => void): Promise<Unlisten> {
  const removers = [
    await listen<DropPayload>('drag-enter', () => handler({ type: 'enter' })),
    await listen<DropPayload>('drag-over', () => handler({ type: 'over' })),
    await listen<DropPayload>('drag-drop', (p) => handler({ type: 'drop', paths: p.paths })),
    await listen<DropPayload>('drag-leave', () => handler({ type: 'leave' })),
  ];
  return async () => {
    await Promise.all(removers.map((remove) => remove()));
  };
}
