// The frame every screen draws in: the stage-filling section, its scroll area and the column.
import type { ComponentChildren } from 'preact';
import { useFocusOnMount } from './keyboard';

export interface ScreenFrameProps {
  children: ComponentChildren;
  /** Layers over the whole screen (a confirmation), outside the scroll area. */
  camada?: ComponentChildren;
  /** The column spans the stage (two panes side by side). */
  wide?: boolean;
}

export function ScreenFrame({ children, camada, wide = false }: ScreenFrameProps) {
  return (
    <section class="screen active">
      <div class="scroll">
        <div class={wide ? 'wrap wide' : 'wrap'}>{children}</div>
      </div>
      {camada}
    </section>
  );
}

export interface ScreenHeadProps {
  eyebrow: ComponentChildren;
  titulo: string;
  lead?: string;
  /** A view that takes the place of another (a running job): the title takes the focus. */
  foco?: boolean;
  /** The lead warns of something (a running job's): it shows in the shortest windows too. */
  aviso?: boolean;
}

/** Eyebrow, level-1 title and lead paragraph. */
export function ScreenHead({ eyebrow, titulo, lead, foco = false, aviso = false }: ScreenHeadProps) {
  const heading = useFocusOnMount<HTMLHeadingElement>(foco);
  return (
    <>
      <p class="eyebrow">{eyebrow}</p>
      <h1 class="h1" ref={heading} tabIndex={-1}>
        {titulo}
      </h1>
      {lead !== undefined && <p class={aviso ? 'lead fica' : 'lead'}>{lead}</p>}
    </>
  );
}
