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

/** Ordinary timers, so tests can fast-forward them. */
export const wait = (ms: number) => new Promise<void>((resolve) => setTimeout(resolve, ms));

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
