// One polite live region for the whole page: what a job came to is read out once it is known,
// whatever view takes the place of the one that ran it.
import { useEffect, useState } from 'preact/hooks';

let speak: ((text: string) => void) | null = null;

/** Has `text` read out by screen readers, after what they are reading now. */
export function announce(text: string): void {
  speak?.(text);
}

/** The region; the page's root draws it once, before anything is announced. */
export function Announcer() {
  const [said, setSaid] = useState({ text: '', n: 0 });
  useEffect(() => {
    // A new node each time: the same outcome twice in a row is read twice.
    speak = (text) => setSaid((s) => ({ text, n: s.n + 1 }));
    return () => {
      speak = null;
    };
  }, []);
  return (
    <div class="sr-only" role="status" aria-live="polite">
      {said.text !== '' && <p key={said.n}>{said.text}</p>}
    </div>
  );
}
