// The window's own title bar: lockup, warning chip, language, theme and the window buttons.
import { LANGUAGES, uiText, type LanguageCode } from '../i18n';
import { windowControl, type WindowAction } from '../bridge/bridge';
import { DRAG_REGION } from '../bridge/dragRegion';
import { Icon } from '../shared';
import logoUrl from '../assets/logo.png';

const drag = { [DRAG_REGION]: '' };

export interface TitleBarProps {
  language: LanguageCode;
  onLanguage: (code: LanguageCode) => void;
  dark: boolean;
  onToggleTheme: () => void;
}

export function TitleBar({ language, onLanguage, dark, onToggleTheme }: TitleBarProps) {
  const warning = uiText('tb-aviso');
  return (
    <header class="titlebar" {...drag}>
      <div class="lockup" {...drag}>
        <img class="logo" src={logoUrl} alt="" />
        <span class="wordmark">
          Vel<b>mora</b>
        </span>
      </div>
      <span class="tb-sep" />
      <span class="src-chip on perigo">
        <Icon icon="shieldExclamation" size={13} />
        <span title={warning}>{warning}</span>
      </span>
      <div class="tb-actions" {...drag}>
        <label class="tb-lang" title={uiText('tb-idioma')}>
          <Icon icon="languages" size={15} />
          <select
            aria-label={uiText('tb-idioma')}
            value={language}
            onChange={(e) => onLanguage((e.currentTarget as HTMLSelectElement).value as LanguageCode)}
          >
            {LANGUAGES.map((l) => (
              <option key={l.code} value={l.code} lang={l.code}>
                {l.name}
              </option>
            ))}
          </select>
        </label>
        <button
          type="button"
          class="tb-btn"
          title={uiText('tb-tema')}
          aria-label={uiText('tb-tema')}
          onClick={onToggleTheme}
        >
          <Icon icon={dark ? 'sun' : 'moon'} size={15} />
        </button>
      </div>
      <WindowControls />
    </header>
  );
}

const WINDOW_BUTTONS: ReadonlyArray<{ action: WindowAction; label: string; glyph: preact.JSX.Element }> = [
  { action: 'minimizar', label: 'tb-minimizar', glyph: <path d="M0 5h10" /> },
  { action: 'maximizar', label: 'tb-maximizar', glyph: <rect x=".5" y=".5" width="9" height="9" /> },
  { action: 'fechar', label: 'tb-fechar', glyph: <path d="M0 0l10 10M10 0L0 10" /> },
];

function WindowControls() {
  return (
    <div class="winctl">
      {WINDOW_BUTTONS.map(({ action, label, glyph }) => (
        <button
          key={action}
          type="button"
          class={action === 'fechar' ? 'close' : undefined}
          aria-label={uiText(label)}
          onClick={() => void windowControl(action)}
        >
          <svg viewBox="0 0 10 10" width="10" height="10" fill="none" stroke="currentColor" stroke-width="1">
            {glyph}
          </svg>
        </button>
      ))}
    </div>
  );
}
