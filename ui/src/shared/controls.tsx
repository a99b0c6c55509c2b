// Small controls the screens share.
import type { ComponentChildren } from 'preact';
import { useLayoutEffect, useRef } from 'preact/hooks';
import { uiText } from '../i18n';
import type { EraseMethod } from '../bridge/types';
import { Icon } from './Icon';
import { rovingKeys, rovingTabIndex } from './keyboard';
import { METHOD_TABLE, methodDescription, methodName } from './methods';

/** A path or file name that reads left to right inside any text. */
export function PathText({ text }: { text: string }) {
  return <bdi dir="ltr">{text}</bdi>;
}

const SLOT = '\uE000';

/**
 * A message with a path in it: the path goes in a left-to-right part of its own, whole, that
 * keeps its case where the line's style changes it (an eyebrow), since "/media/ana/Fotos" is not
 * "/MEDIA/ANA/FOTOS".
 */
export function TextWithPath({ id, arg, path }: { id: string; arg: string; path: string }) {
  const [before = '', after = ''] = uiText(id, { [arg]: SLOT }).split(SLOT);
  // One element, so a flex line (the eyebrow) keeps it as one run of text.
  return (
    <span>
      {before}
      <bdi class="caixa" dir="ltr">
        {path}
      </bdi>
      {after}
    </span>
  );
}

export interface ConsentCheckProps {
  on: boolean;
  onMudar: (on: boolean) => void;
  children: ComponentChildren;
}

/** A tick box with its label; the caller holds the state. */
export function ConsentCheck({ on, onMudar, children }: ConsentCheckProps) {
  const onKeyDown = (e: KeyboardEvent) => {
    if (e.key !== ' ' && e.key !== 'Enter') return;
    e.preventDefault(); // Space would scroll the page
    onMudar(!on);
  };
  return (
    <div
      class="consent"
      role="checkbox"
      aria-checked={on ? 'true' : 'false'}
      tabIndex={0}
      onClick={() => onMudar(!on)}
      onKeyDown={onKeyDown}
    >
      <span class={on ? 'cbox on' : 'cbox'}>
        <Icon icon="tick" size={16} />
      </span>
      <p>{children}</p>
    </div>
  );
}

export interface MethodChooserProps {
  valor: string;
  onMudar: (metodo: EraseMethod) => void;
}

const METHODS = METHOD_TABLE.map(({ metodo }) => metodo);

/** The three erase methods as a radio group of tiles; holds no state of its own. */
export function MethodChooser({ valor, onMudar }: MethodChooserProps) {
  return (
    <div
      class="options tres"
      role="radiogroup"
      aria-label={uiText('como-gravar')}
      onKeyDown={rovingKeys(METHODS, valor as EraseMethod, onMudar)}
    >
      {METHODS.map((metodo) => (
        <button
          key={metodo}
          type="button"
          class="opt"
          role="radio"
          aria-checked={metodo === valor ? 'true' : 'false'}
          tabIndex={rovingTabIndex(METHODS, valor as EraseMethod, metodo)}
          onClick={() => onMudar(metodo)}
        >
          <span class="radio">
            <Icon icon="tick" size={12} />
          </span>
          <span class="opt-t">
            <b>{methodName(metodo)}</b>
            <span>{methodDescription(metodo)}</span>
          </span>
        </button>
      ))}
    </div>
  );
}

/** A failure shown where it happened, scrolled into sight: it may appear below a short window's edge. */
/** `children` follow the text inside the box (a way out of the error), revealed with it. */
export function ErrorBox({ text, children }: { text: string; children?: ComponentChildren }) {
  const box = useRevealed(text);
  return (
    <div class="erro-box" role="alert" ref={box}>
      <Icon icon="warningTriangle" size={16} />
      <span>
        {text}
        {children !== undefined && children !== false && <> {children}</>}
      </span>
    </div>
  );
}

/**
 * A ref for an element that answers what the user just did (an error, a summary): each time
 * `shown` changes it is scrolled into sight within its scrolling area, if it is not there already.
 * Before the first paint, so it is never drawn, or looked for, below a short window's edge.
 */
export function useRevealed<T extends HTMLElement = HTMLDivElement>(shown: unknown) {
  const ref = useRef<T>(null);
  useLayoutEffect(() => {
    ref.current?.scrollIntoView?.({ block: 'nearest' });
  }, [shown]);
  return ref;
}
