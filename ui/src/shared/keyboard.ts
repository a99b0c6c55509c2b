// Keyboard and focus for dialogs, radio groups and views that replace each other.
import { useLayoutEffect, useRef } from 'preact/hooks';

type ElementRef = { readonly current: HTMLElement | null };

const FOCUSABLE =
  'a[href], button:not([disabled]), input:not([disabled]), select:not([disabled]), textarea:not([disabled]), [tabindex]:not([tabindex="-1"])';

function focusables(root: Element): HTMLElement[] {
  return [...root.querySelectorAll<HTMLElement>(FOCUSABLE)];
}

/** The dialogs open now, the last one on top: only the top one answers the keyboard. */
const openDialogs: HTMLElement[] = [];

/**
 * A dialog's keyboard: focus goes into its `first` area when it opens and stays inside it
 * (Tab and Shift+Tab go round; what lies beside it is inert), Escape calls `close` and nothing
 * else, and focus goes back to what opened it when it closes. Without `close` (closing is not
 * allowed for now) Escape does nothing.
 */
export function useDialogKeys(layer: ElementRef, first: ElementRef, close: (() => void) | undefined) {
  const closing = useRef(close);
  closing.current = close;
  // At once with the dialog's first drawing: keys pressed right after the one that opened it
  // already reach it.
  useLayoutEffect(() => {
    const dialog = layer.current;
    if (!dialog) return;
    const opener = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    openDialogs.push(dialog);
    const made: Element[] = [];
    for (const sibling of dialog.parentElement?.children ?? []) {
      // A live region beside it keeps speaking.
      if (sibling === dialog || sibling.hasAttribute('inert') || sibling.hasAttribute('aria-live')) continue;
      sibling.setAttribute('inert', '');
      made.push(sibling);
    }
    const start = (first.current && focusables(first.current)[0]) ?? focusables(dialog)[0];
    start?.focus();

    // Taken before the focused element sees the key: Escape reaches nothing inside the dialog.
    const onKey = (e: KeyboardEvent) => {
      if (openDialogs[openDialogs.length - 1] !== dialog || e.isComposing) return;
      if (e.key === 'Escape') {
        e.preventDefault();
        e.stopPropagation();
        closing.current?.();
        return;
      }
      if (e.key !== 'Tab') return;
      const items = focusables(dialog);
      const active = document.activeElement;
      const ends = [items[0], items[items.length - 1]] as const;
      const target = !dialog.contains(active)
        ? ends[e.shiftKey ? 1 : 0]
        : active === ends[e.shiftKey ? 0 : 1]
          ? ends[e.shiftKey ? 1 : 0]
          : null;
      if (target === null) return;
      e.preventDefault();
      target?.focus();
    };
    document.addEventListener('keydown', onKey, true);
    return () => {
      document.removeEventListener('keydown', onKey, true);
      openDialogs.splice(openDialogs.indexOf(dialog), 1);
      for (const sibling of made) sibling.removeAttribute('inert');
      // Only when the focus is still the dialog's: a click elsewhere took it on purpose.
      const now = document.activeElement;
      const lost = now === null || now === document.body || dialog.contains(now);
      if (lost && opener && opener !== document.body && opener.isConnected) opener.focus();
    };
  }, []);
}

let headingAsked = false;

/** The next view's heading takes the focus when it appears: the button that led there is gone. */
export function focusNextHeading(): void {
  headingAsked = true;
}

/** A ref callback for a view's heading (with tabindex -1), for the step before to give it the focus. */
export function headingRef(el: HTMLElement | null): void {
  if (!el || !headingAsked) return;
  headingAsked = false;
  el.focus({ preventScroll: true });
}

/** A ref for a view's heading, which takes the focus when the view appears if `on` or if asked for. */
export function useFocusOnMount<T extends HTMLElement>(on = true) {
  const ref = useRef<T>(null);
  useLayoutEffect(() => {
    if (on) ref.current?.focus({ preventScroll: true });
    headingRef(ref.current);
  }, []);
  return ref;
}

/**
 * Arrow keys in a radio group or a list of options: they move the focus to the next or previous
 * item, round at the ends (Home and End to the first and last), and choose it. Left and right
 * follow the reading direction.
 */
export function rovingKeys<T>(values: readonly T[], current: T | null | undefined, choose: (value: T) => void) {
  return (e: KeyboardEvent) => {
    if (e.altKey || e.ctrlKey || e.metaKey || values.length === 0) return;
    const group = e.currentTarget as HTMLElement;
    const rtl = group.closest('[dir]')?.getAttribute('dir') === 'rtl';
    const items = [...group.querySelectorAll<HTMLElement>('[role="radio"], [role="option"]')];
    const focused = items.indexOf(document.activeElement as HTMLElement);
    const at = focused >= 0 ? focused : values.indexOf(current as T);
    let next: number;
    switch (e.key) {
      case 'ArrowDown':
        next = at + 1;
        break;
      case 'ArrowUp':
        next = at - 1;
        break;
      case 'ArrowRight':
        next = rtl ? at - 1 : at + 1;
        break;
      case 'ArrowLeft':
        next = rtl ? at + 1 : at - 1;
        break;
      case 'Home':
        next = 0;
        break;
      case 'End':
        next = values.length - 1;
        break;
      default:
        return;
    }
    e.preventDefault(); // the arrows would scroll the page
    if (at < 0) next = e.key === 'End' ? values.length - 1 : 0;
    next = (next + values.length) % values.length;
    choose(values[next] as T);
    items[next]?.focus();
  };
}

/** The one item of a roving group that Tab reaches: the chosen one, or the first when none is. */
export function rovingTabIndex<T>(values: readonly T[], current: T | null | undefined, value: T): 0 | -1 {
  const tabbed = values.includes(current as T) ? current : values[0];
  return value === tabbed ? 0 : -1;
}
