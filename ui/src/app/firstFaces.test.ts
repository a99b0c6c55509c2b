import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { firstFaces, firstFacesLoaded, LONGEST_WAIT_MS } from './firstFaces';

// A font set whose loads settle when the test says so.
function fontSet() {
  const pending: { font: string; text: string; resolve: () => void; reject: (e: unknown) => void }[] = [];
  const set = {
    load: vi.fn((font: string, text = ' ') =>
      new Promise<FontFace[]>((resolve, reject) => pending.push({ font, text, resolve: () => resolve([]), reject })),
    ),
  };
  return { set, pending };
}

async function settled(p: Promise<void>): Promise<boolean> {
  let done = false;
  void p.then(() => (done = true));
  await vi.advanceTimersByTimeAsync(0);
  return done;
}

describe('the faces waited for before the first frame', () => {
  beforeEach(() => void vi.useFakeTimers());
  afterEach(() => void vi.useRealTimers());

  it('are the Latin faces the styles use, and the Arabic ones too in Arabic', () => {
    const latin = firstFaces('en').map(([font]) => font);
    expect(latin).toEqual(expect.arrayContaining(['400 1em Inter', '700 1em Inter', '300 1em Montserrat', '500 1em Montserrat']));
    expect(firstFaces('ja')).toEqual(firstFaces('en'));
    const arabic = firstFaces('ar');
    expect(arabic.filter(([font]) => font.includes('IBM Plex Sans Arabic')).map(([, text]) => text)).toEqual(['ا', 'ا', 'ا', 'ا']);
    expect(arabic).toEqual(expect.arrayContaining(firstFaces('en')));
  });

  it('settle once every face is in, failed ones included, and not before', async () => {
    const { set, pending } = fontSet();
    const ready = firstFacesLoaded('en', set);
    expect(pending).toHaveLength(firstFaces('en').length);
    pending.slice(1).forEach((p) => p.resolve());
    expect(await settled(ready)).toBe(false);
    pending[0]?.reject(new Error('network'));
    expect(await settled(ready)).toBe(true);
  });

  it('never hold the first frame past the longest wait, nor fail it', async () => {
    const { set } = fontSet();
    const hung = firstFacesLoaded('ar', set);
    await vi.advanceTimersByTimeAsync(LONGEST_WAIT_MS - 1);
    expect(await settled(hung)).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    expect(await settled(hung)).toBe(true);

    const throwing = { load: () => { throw new SyntaxError('bad font'); } };
    expect(await settled(firstFacesLoaded('en', throwing))).toBe(true);
    expect(await settled(firstFacesLoaded('en', undefined))).toBe(true);
  });
});
