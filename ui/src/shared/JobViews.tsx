// The pieces every running and finished job shows alike: the percent with its status and Stop
// above the bar, the result's head with its outcome icon, and the result's two buttons.
import type { ComponentChildren } from 'preact';
import { useEffect } from 'preact/hooks';
import { uiText } from '../i18n';
import { announce } from './announce';
import { Icon, type IconName } from './Icon';
import { focusNextHeading, useFocusOnMount } from './keyboard';

export interface RunningTopProps {
  /** Unrounded; the big figure drops the fraction, the bar takes it whole. */
  percent: number;
  /** The bold status line. */
  estado: ComponentChildren;
  /** The muted line under it. */
  detalhe: ComponentChildren;
  /** What the bar is read out as: the job's name and, with the percent, where it stands. */
  nome: string;
  valor: string;
  onParar: () => void;
}

export function RunningTop({ percent, estado, detalhe, nome, valor, onParar }: RunningTopProps) {
  const whole = Math.floor(percent);
  return (
    <>
      <div class="teste-topo">
        <div class="bigpct num" aria-hidden="true">
          {whole}
          <small>%</small>
        </div>
        <div class="teste-estado">
          <b class="atual">{estado}</b>
          <span class="small muted">{detalhe}</span>
        </div>
        {/* Stays enabled: each press asks again, and nothing waits for the answer. */}
        <button type="button" class="btn btn-outline fim" onClick={onParar}>
          <Icon icon="square" size={16} />
          {uiText('parar')}
        </button>
      </div>
      <div
        class="bar"
        style={{ marginTop: '12px' }}
        role="progressbar"
        aria-label={nome}
        aria-valuemin={0}
        aria-valuemax={100}
        aria-valuenow={whole}
        aria-valuetext={`${whole}% · ${valor}`}
      >
        <i style={{ width: `${percent}%` }} />
      </div>
    </>
  );
}

export interface ResultHeadProps {
  success: boolean;
  eyebrow: string;
  titulo: string;
  lead: string;
  /** What follows the lead inside the head (a failure's own text). */
  children?: ComponentChildren;
}

/** A result replaces the running view: its title takes the focus and its outcome is read out. */
export function ResultHead({ success, eyebrow, titulo, lead, children }: ResultHeadProps) {
  const heading = useFocusOnMount<HTMLHeadingElement>();
  useEffect(() => announce(`${eyebrow}${uiText('dois-pontos')}${titulo}`), []);
  return (
    <div class="pronto-cab">
      <div class={success ? 'pronto-ic' : 'pronto-ic aviso'}>
        <Icon icon={success ? 'circleTick' : 'circleExclamation'} size={26} />
      </div>
      <div>
        <p class="eyebrow">{eyebrow}</p>
        <h1 class="h1" ref={heading} tabIndex={-1}>
          {titulo}
        </h1>
        <p class="lead resumo">{lead}</p>
        {children}
      </div>
    </div>
  );
}

export interface ResultActionsProps {
  /** The certificate button's own wording. */
  certificado: string;
  onCertificado: () => void;
  /** The way on from the result: its icon, wording and action. */
  icon: IconName;
  label: string;
  onClick: () => void;
  /** Turns the icon for right-to-left reading (an arrow back). */
  flip?: boolean;
}

export function ResultActions({ certificado, onCertificado, icon, label, onClick, flip }: ResultActionsProps) {
  return (
    <div class="acoes" style={{ marginTop: '20px' }}>
      <button type="button" class="btn btn-primary" onClick={onCertificado}>
        <Icon icon="documentLines" size={16} />
        {certificado}
      </button>
      <button
        type="button"
        class="btn btn-outline"
        onClick={() => {
          focusNextHeading();
          onClick();
        }}
      >
        <Icon icon={icon} size={16} class={flip ? 'flip' : undefined} />
        {label}
      </button>
    </div>
  );
}
