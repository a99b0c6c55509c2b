// The shell's drag-region marking: a primary-button press directly on a marked element moves
// the window, a double click there toggles maximise. Children (logo, chip, select, buttons)
// keep their own behaviour because only the marked element itself counts.
import { inShell, shellBridge } from './global';

export const DRAG_REGION = 'data-drag-region';

export function installDragRegions(doc: Document): void {
  if (!inShell) return;
  doc.addEventListener('mousedown', (e) => {
    const target = e.target;
    if (e.button !== 0 || !(target instanceof Element) || !target.hasAttribute(DRAG_REGION)) return;
    const operation = e.detail === 2 ? 'window|internal_toggle_maximize' : 'window|start_dragging';
    shellBridge()
      .invoke(operation, {})
      .catch(() => {
        // A refused move leaves the window where it is; there is nothing to tell the user.
      });
  });
}
