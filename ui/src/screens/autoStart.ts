// The developer preview's automatic start, shared by the free-space and whole-disk screens.
import { previewPause } from '../bridge/bridge';

/**
 * Presses a screen's start button 50 ms after its list arrived, as a person would, when the
 * screen is still there and shows the button. The pause runs on the preview's clock.
 */
export function pressStartLater(id: string, alive: { current: boolean }): void {
  void previewPause(50).then(() => {
    if (alive.current) document.getElementById(id)?.click();
  });
}
