// The page's root: language, theme, the start-up answer, the current screen and the busy flag.
import { useEffect, useRef, useState } from 'preact/hooks';
import { loadLanguage, loadTexts, storeLanguage, storePlatform, type LanguageCode } from '../i18n';
import { about as askAbout, setLanguage, startPlatform } from '../bridge/bridge';
import type { About } from '../bridge/types';
import { Announcer, setPathStyle } from '../shared';
import { NavRail } from './NavRail';
import { DEFAULT_SCREENS, type ScreenComponents, type ScreenId } from './screens';
import { applyTheme, effectiveDark, loadThemePreference, type ThemePreference } from './theme';
import { TitleBar } from './TitleBar';

export interface AppProps {
  /** The components of the five screens and the certificate panel. */
  telas?: ScreenComponents;
  /** The first screen; the developer preview may start elsewhere. */
  inicio?: ScreenId;
}

const NOTHING_RECEIVED: string[] = [];

function startLanguage(): LanguageCode {
  // Before anything is drawn, so the first render already has the right lang, dir and wording.
  const code = loadLanguage();
  storeLanguage(code, false);
  storePlatform(startPlatform());
  return code;
}

export function App({ telas = DEFAULT_SCREENS, inicio = 'arquivos' }: AppProps) {
  const [language, setLanguageState] = useState(startLanguage);
  const [preference, setPreference] = useState<ThemePreference | null>(loadThemePreference);
  const [about, setAbout] = useState<About | null>(null);
  const [screen, setScreen] = useState<ScreenId>(inicio);
  const [busy, setBusy] = useState(false);
  const [certificateJob, setCertificateJob] = useState<number | null>(null);
  const [received, setReceived] = useState<string[]>([]);
  const dark = effectiveDark(preference);

  // The back end words its own texts (errors, reasons, the certificate) in the page's language.
  useEffect(() => {
    setLanguage(language).catch(() => undefined);
  }, [language]);

  useEffect(() => {
    askAbout()
      .then((answer) => {
        setPathStyle(answer.windows);
        storePlatform(answer.windows ? 'windows' : 'linux');
        setAbout(answer);
        if (answer.abertos.length > 0) setReceived(answer.abertos);
      })
      .catch(() => {
        // The page runs without it: no version line, no switch, not elevated.
      });
  }, []);

  useEffect(() => applyTheme(dark, preference), [dark, preference]);

  // The page changes language once the texts are in, to the last one picked; should they not
  // come, it stays as it is.
  const picked = useRef<LanguageCode | null>(null);
  const chooseLanguage = (code: LanguageCode) => {
    picked.current = code;
    loadTexts(code)
      .then(() => {
        if (picked.current !== code) return; // a later pick came in first
        storeLanguage(code, true);
        setLanguageState(code);
      })
      .catch(() => undefined);
  };
  const toggleTheme = () => setPreference(dark ? 'claro' : 'escuro');
  const onMenu = (installed: boolean) => setAbout((a) => (a ? { ...a, menu: installed } : a));
  const jobCallbacks = { onOcupado: setBusy, onCertificado: setCertificateJob };
  const admin = about?.admin ?? false;

  const stage = () => {
    const { FilesScreen, FreeSpaceScreen, WholeDiskScreen, SellGuide } = telas;
    switch (screen) {
      case 'arquivos':
        return (
          <FilesScreen
            key="arquivos"
            origem="arquivos"
            recebidos={received}
            onRecebidos={() => setReceived([])}
            onIr={setScreen}
            {...jobCallbacks}
          />
        );
      case 'lixeira':
        return (
          <FilesScreen
            key="lixeira"
            origem="lixeira"
            recebidos={NOTHING_RECEIVED}
            onRecebidos={() => undefined}
            onIr={setScreen}
            {...jobCallbacks}
          />
        );
      case 'espaco':
        return <FreeSpaceScreen admin={admin} {...jobCallbacks} />;
      case 'disco':
        return <WholeDiskScreen admin={admin} onIr={setScreen} {...jobCallbacks} />;
      case 'vender':
        return <SellGuide onIr={setScreen} />;
    }
  };
  const { CertificatePanel } = telas;

  return (
    <div class="app">
      <TitleBar language={language} onLanguage={chooseLanguage} dark={dark} onToggleTheme={toggleTheme} />
      <div class="body">
        <NavRail screen={screen} busy={busy} onIr={setScreen} about={about} onMenu={onMenu} />
        <main class="stage">{stage()}</main>
      </div>
      {certificateJob !== null && (
        <CertificatePanel trabalho={certificateJob} onFechar={() => setCertificateJob(null)} />
      )}
      <Announcer />
    </div>
  );
}
