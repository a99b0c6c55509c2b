// The side rail: the five screens, the right-click card and the version line.
import { useState } from 'preact/hooks';
import { uiText } from '../i18n';
import { commandErrorText, contextMenu } from '../bridge/bridge';
import type { About } from '../bridge/types';
import { Icon } from '../shared';
import { SCREENS, type ScreenId } from './screens';

export interface NavRailProps {
  screen: ScreenId;
  busy: boolean;
  onIr: (screen: ScreenId) => void;
  about: About | null;
  onMenu: (installed: boolean) => void;
}

export function NavRail({ screen, busy, onIr, about, onMenu }: NavRailProps) {
  const versao = about?.versao;
  return (
    <aside class="rail">
      <div class="rail-label">{uiText('nav-titulo')}</div>
      <nav class="nav">
        {SCREENS.map(({ id, icon }) => (
          <button
            key={id}
            type="button"
            class={id === screen ? 'nav-b on' : 'nav-b'}
            disabled={busy && id !== screen}
            onClick={() => id !== screen && onIr(id)}
          >
            <span class="nav-ic">
              <Icon icon={icon} size={16} />
            </span>
            <span>
              <b>{uiText(`nav-${id}`)}</b>
              <small>{uiText(`nav-${id}-sub`)}</small>
            </span>
          </button>
        ))}
      </nav>
      <div class="rail-foot">
        <ContextMenuCard about={about} onMenu={onMenu} />
        <p class="small muted">{versao ? uiText('rail-versao', { versao }) : ''}</p>
      </div>
    </aside>
  );
}

interface ContextMenuCardProps {
  about: About | null;
  onMenu: (installed: boolean) => void;
}

/** Switches the file manager's right-click entries; shows what the back end reports. */
export function ContextMenuCard({ about, onMenu }: ContextMenuCardProps) {
  const [running, setRunning] = useState(false);
  const [refusal, setRefusal] = useState<string | null>(null);
  const on = about?.menu ?? false;
  // The back end writes the entries on every system it runs on: the switch waits only for its answer.
  const usable = about !== null;
  const toggle = async () => {
    setRunning(true);
    setRefusal(null);
    try {
      onMenu(await contextMenu(!on));
    } catch (failure) {
      // A refused switch keeps its position and says why.
      setRefusal(commandErrorText(failure));
    } finally {
      setRunning(false);
    }
  };
  return (
    <div class="card bloco menu-card">
      <div class="aviso-linha">
        <div class="conf-ic">
          <Icon icon="mouseClick" size={17} />
        </div>
        <div class="menu-t">
          <b>{uiText('menu-titulo')}</b>
          <p class="small muted">{uiText('menu-sub')}</p>
        </div>
        <button
          type="button"
          class={on ? 'toggle on' : 'toggle'}
          role="switch"
          aria-checked={on ? 'true' : 'false'}
          aria-label={uiText('menu-titulo')}
          disabled={running || !usable}
          onClick={toggle}
        >
          <i />
        </button>
      </div>
      {refusal !== null && (
        <p class="small menu-recusa" role="alert">
          {refusal}
        </p>
      )}
    </div>
  );
}
