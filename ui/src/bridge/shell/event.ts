// Subscriptions to back-end and shell events (loaded on first use).
import { shellBridge } from '../global';

export type Unlisten = () => Promise<void>;

/** Settles once the shell has confirmed the subscription. */
export async function listen<T>(event: string, handler: (payload: T) => void): Promise<Unlisten> {
  const bridge = shellBridge();
  const id = await bridge.listen(event, (payload) => handler(payload as T));
  return () => bridge.unlisten(id);
}
