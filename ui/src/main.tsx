import { render } from 'preact';
import { App } from './app/App';
import { firstFacesLoaded } from './app/firstFaces';
import { lazyScreen } from './app/lazyScreen';
import type { ScreenComponents } from './app/screens';
import { startScreen } from './bridge/bridge';
import { installDragRegions } from './bridge/dragRegion';
import { loadLanguage, loadTexts } from './i18n';
import { FilesScreen } from './screens/files/FilesScreen';
import './styles/fonts.css';
import './styles/tokens.css';
import './styles/frame.css';
import './styles/components.css';

// The Files screen is the first one drawn; the others and the certificate panel come in chunks
// of their own, fetched once the first screen is on view.
const emptyStage = () => <div class="screen active" />;
const noPanel = () => null;
const FreeSpaceScreen = lazyScreen(() => import('./screens/freespace/FreeSpaceScreen').then((m) => m.FreeSpaceScreen), emptyStage);
const WholeDiskScreen = lazyScreen(() => import('./screens/disk/WholeDiskScreen').then((m) => m.WholeDiskScreen), emptyStage);
const SellGuide = lazyScreen(() => import('./screens/SellGuide').then((m) => m.SellGuide), emptyStage);
const CertificatePanel = lazyScreen(() => import('./screens/CertificatePanel').then((m) => m.CertificatePanel), noPanel);

const telas: ScreenComponents = { FilesScreen, FreeSpaceScreen, WholeDiskScreen, SellGuide, CertificatePanel };

installDragRegions(document);
// The first frame is drawn in its language, with its faces in (a wait of a few milliseconds, at
// most a bounded one for the faces: laid out with the system's stand-ins instead, it costs many
// times that). Texts that cannot be fetched leave the page in pt-BR, which it carries.
const language = loadLanguage();
void Promise.all([firstFacesLoaded(language), loadTexts(language).catch(() => undefined)]).then(() => {
  render(<App telas={telas} inicio={startScreen()} />, document.getElementById('root') as HTMLElement);

  // After the first frame: fetch the rest, so a later screen change waits for nothing.
  requestAnimationFrame(() =>
    setTimeout(() => {
      for (const screen of [FreeSpaceScreen, WholeDiskScreen, SellGuide, CertificatePanel])
        screen.preload().catch(() => undefined);
    }),
  );
});
