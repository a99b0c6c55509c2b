// Operations on the page's own window (loaded on first use).
import { shellBridge } from '../global';

export async function minimize(): Promise<void> {
  await shellBridge().invoke('window|minimize', {});
}

export async function toggleMaximize(): Promise<void> {
  await shellBridge().invoke('window|toggle_maximize', {});
}

export async function close(): Promise<void> {
  await shellBridge().invoke('window|close', {});
}
