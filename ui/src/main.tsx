import { render } from 'preact';
import { App } from './app/App';
import { installDragRegions } from './bridge/dragRegion';
import './styles/fonts.css';
import './styles/tokens.css';
import './styles/frame.css';
import './styles/components.css';

installDragRegions(document);
render(<App />, document.getElementById('root') as HTMLElement);
