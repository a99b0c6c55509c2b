// The developer preview's own state and timing, for the life of the page (a reload resets it).

export const previewState = {
  /** Last number handed out: plans and finished jobs share one sequence, from 1. */
  id: 0,
  /** The simulated cancel flag: `cancelar` sets it, each simulated job clears it at its start. */
  cancelar: false,
  /** The simulated Explorer entries. */
  menu: false,
};

export function nextNumber(): number {
  previewState.id += 1;
  return previewState.id;
}

/**
 * The clock every delay of the preview goes through: answers, simulation steps and the screens'
 * own start-up options all wait with `wait(ms)` and never call a timer themselves.
 *
 * People get ordinary timers, so each delay is exactly the one given. A test that must not
 * depend on the machine's speed puts its own clock on `window.__VELMORA_PREVIEW_CLOCK__`
 * before the page's script runs and decides when each wait ends (the browser tests' clock runs
 * the waits in order as fast as the page goes, and can hold them). Unit tests may instead use
 * fake timers, which drive the ordinary clock. The shell never sets it, and in the shell no
 * simulation runs.
 */
export interface PreviewClock {
  wait(ms: number): Promise<void>;
}

declare global {
  interface Window {
    __VELMORA_PREVIEW_CLOCK__?: PreviewClock;
  }
}

const ordinaryClock: PreviewClock = {
  wait: (ms) => new Promise<void>((resolve) => setTimeout(resolve, ms)),
};

export function wait(ms: number): Promise<void> {
  const clock = typeof window === 'undefined' ? undefined : window.__VELMORA_PREVIEW_CLOCK__;
  return (clock ?? ordinaryClock).wait(ms);
}

function query(): URLSearchParams {
  return new URLSearchParams(globalThis.location?.search ?? '');
}

/** A query parameter that acts by being there, whatever its value. */
export function present(name: string): boolean {
  return query().has(name);
}

export function value(name: string): string | null {
  return query().get(name);
}

/**
 * A simulated job's stop point: once its progress fraction reaches `parar`, it waits for ever,
 * so a screen can be looked at in its running view. Absent, 0 or not a number: never.
 */
export async function stopPoint(fraction: number): Promise<void> {
  const at = Number(value('parar') ?? '');
  if (!Number.isFinite(at) || at === 0 || fraction < at) return;
  await new Promise<never>(() => undefined);
}
