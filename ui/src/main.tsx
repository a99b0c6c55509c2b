import { render } from 'preact';
import { App } from './app/App';
import { DEFAULT_SCREENS, type ScreenComponents } from './app/screens';
import { startScreen } from './bridge/bridge';
import { installDragRegions } from './bridge/dragRegion';
import { CertificatePanel } from './screens/CertificatePanel';
import { FilesScreen } from './screens/files/FilesScreen';
import { SellGuide } from './screens/SellGuide';
import './styles/fonts.css';
import './styles/tokens.css';
import './styles/frame.css';
import './styles/components.css';

// The free-space and whole-disk screens come later; their stage stays empty until then.
const telas: ScreenComponents = { ...DEFAULT_SCREENS, FilesScreen, SellGuide, CertificatePanel };

installDragRegions(document);
render(<App telas={telas} inicio={startScreen()} />, document.getElementById('root') as HTMLElement);
