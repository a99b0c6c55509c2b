// The dialog layout shared by the confirmation and the certificate panel.
import type { ComponentChildren } from 'preact';
import { useId, useRef } from 'preact/hooks';
import { uiText } from '../i18n';
import { Icon, type IconName } from './Icon';
import { useDialogKeys } from './keyboard';

export interface ModalCardProps {
  /** The card's own class: `confirma` or `certifica`. */
  kind: string;
  titulo: string;
  texto: string;
  icon: IconName;
  perigo?: boolean;
  /** Closing through the backdrop, the cross and Escape; absent while closing is not allowed. */
  onFechar?: () => void;
  corpo: ComponentChildren;
  /** The item at the foot's start, and the action buttons at its end. */
  rodape: ComponentChildren;
  acoes: ComponentChildren;
}

export function ModalCard(props: ModalCardProps) {
  const { kind, titulo, texto, icon, perigo, onFechar } = props;
  // A backdrop click is one whose press and release both fall on the backdrop itself: a press
  // that begins in the card (selecting a typed name, say) and ends outside it closes nothing,
  // though the browser reports it as a click on the backdrop.
  const pressed = useRef({ down: false, up: false });
  const onBackdrop = (e: MouseEvent) => e.target === e.currentTarget;
  const layer = useRef<HTMLDivElement>(null);
  const body = useRef<HTMLDivElement>(null);
  useDialogKeys(layer, body, onFechar);
  const describedBy = useId();
  return (
    <div
      ref={layer}
      class="modal on"
      role="dialog"
      aria-modal="true"
      aria-label={titulo}
      aria-describedby={describedBy}
      onMouseDown={(e) => (pressed.current = { down: onBackdrop(e), up: false })}
      onMouseUp={(e) => (pressed.current.up = onBackdrop(e))}
      onClick={(e) => {
        const { down, up } = pressed.current;
        pressed.current = { down: false, up: false };
        if (down && up && onBackdrop(e)) onFechar?.();
      }}
    >
      <div class={`card dialogo ${kind}`}>
        <div class="dialogo-h">
          <div class={perigo ? 'conf-ic perigo' : 'conf-ic'}>
            <Icon icon={icon} size={20} />
          </div>
          <div class="dialogo-tt">
            <h2 class="h3" style={{ margin: 0 }}>
              {titulo}
            </h2>
            <p id={describedBy} class="muted small" style={{ marginTop: '4px' }}>
              {texto}
            </p>
          </div>
          <button
            type="button"
            class="dialogo-x"
            aria-label={uiText('fechar')}
            disabled={!onFechar}
            onClick={() => onFechar?.()}
          >
            <Icon icon="cross" size={16} />
          </button>
        </div>
        <div class="dialogo-corpo" ref={body}>
          {props.corpo}
        </div>
        <div class="dialogo-f">
          {props.rodape}
          <div class="end">{props.acoes}</div>
        </div>
      </div>
    </div>
  );
}
