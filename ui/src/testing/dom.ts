// What the component tests (jsdom) share: a fresh root for each test, the moves a user makes on
// it, and a bridge whose commands the test scripts.
import { render, type ComponentChild } from 'preact';
import { act } from 'preact/test-utils';
import { afterEach, beforeEach } from 'vitest';

/** The element the test renders into; a new one for each test. */
export let root: HTMLElement;

/** Call at the top of a test file: each test gets its root, unmounted and removed after it, then `after` runs. */
export function useRoot(after?: () => void): void {
  beforeEach(() => {
    root = document.createElement('div');
    document.body.append(root);
  });
  afterEach(() => {
    render(null, root);
    root.remove();
    after?.();
  });
}

export const show = (ui: ComponentChild) => act(() => render(ui, root));
export const $ = <T extends Element = HTMLElement>(sel: string) => root.querySelector(sel) as T;

/** Press and release on `from` and `to`; the click goes where the browser sends it, to their nearest common ancestor. */
export const drag = (from: Element, to: Element) =>
  act(() => {
    let common: Element | null = from;
    while (common && !common.contains(to)) common = common.parentElement;
    from.dispatchEvent(new MouseEvent('mousedown', { bubbles: true }));
    to.dispatchEvent(new MouseEvent('mouseup', { bubbles: true }));
    common?.dispatchEvent(new MouseEvent('click', { bubbles: true }));
  });
export const click = (el: Element) => drag(el, el);

export const type = (el: HTMLInputElement, text: string) =>
  act(() => {
    el.value = text;
    el.dispatchEvent(new Event('input', { bubbles: true }));
  });

type Bridge = typeof import('../bridge/bridge');

/**
 * The bridge module as a component test sees it: the commands in `backend` (mocks) and the real
 * wording of a failure; any other command is missing, so a call the test did not expect fails.
 * For `vi.mock('../bridge/bridge', async (actual) => (await import('../testing/dom')).scriptedBridge(actual, backend))`.
 */
export async function scriptedBridge<T extends object>(actual: () => Promise<Bridge>, backend: T) {
  return { commandErrorText: (await actual()).commandErrorText, ...backend };
}
