// A screen whose code is fetched apart from the first screen's: the start draws without it, and
// it is fetched right after (preloadScreens), so a later visit finds it already there.
import type { ComponentType, JSX } from 'preact';
import { useEffect, useState } from 'preact/hooks';

export interface LazyScreen<P> {
  (props: P): JSX.Element | null;
  /** Fetches the code once; every later call gets the same promise. */
  preload: () => Promise<ComponentType<P>>;
}

export function lazyScreen<P>(load: () => Promise<ComponentType<P>>, placeholder: () => JSX.Element | null): LazyScreen<P> {
  let loaded: ComponentType<P> | null = null;
  let pending: Promise<ComponentType<P>> | null = null;
  const preload = () => {
    pending ??= load().then(
      (component) => (loaded = component),
      (failure: unknown) => {
        // A failed fetch may be tried again on the next visit.
        pending = null;
        throw failure;
      },
    );
    return pending;
  };
  function Lazy(props: P) {
    const [component, setComponent] = useState<ComponentType<P> | null>(() => loaded);
    useEffect(() => {
      if (component) return;
      let live = true;
      preload()
        .then((c) => live && setComponent(() => c))
        .catch((failure: unknown) => console.error('a screen failed to load', failure));
      return () => {
        live = false;
      };
    }, [component]);
    const Component = component;
    return Component ? <Component {...(props as P & JSX.IntrinsicAttributes)} /> : placeholder();
  }
  return Object.assign(Lazy, { preload });
}
