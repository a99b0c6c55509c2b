import { render } from 'preact';
import { App } from './app/App';
import type { ScreenComponents } from './app/screens';
import { startScreen } from './bridge/bridge';
import { installDragRegions } from './bridge/dragRegion';
import { CertificatePanel } from './screens/CertificatePanel';
import { WholeDiskScreen } from './screens/disk/WholeDiskScreen';
import { FilesScreen } from './screens/files/FilesScreen';
import { FreeSpaceScreen } from './screens/freespace/FreeSpaceScreen';
import { SellGuide } from './screens/SellGuide';
import './styles/fonts.css';
import './styles/tokens.css';
import './styles/frame.css';
import './styles/components.css';

const telas: ScreenComponents = { FilesScreen, FreeSpaceScreen, WholeDiskScreen, SellGuide, CertificatePanel };

installDragRegions(document);
render(<App telas={telas} inicio={startScreen()} />, document.getElementById('root') as HTMLElement);
