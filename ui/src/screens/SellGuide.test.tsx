// @vitest-environment jsdom
import { act } from 'preact/test-utils';
import { describe, expect, it, vi } from 'vitest';
import { storePlatform } from '../i18n';
import { click, root, show, useRoot } from '../testing/dom';
import { SellGuide } from './SellGuide';

const backend = vi.hoisted(() => ({
  openLink: vi.fn(() => Promise.resolve()),
  openRecovery: vi.fn(() => Promise.resolve()),
}));
vi.mock('../bridge/bridge', async (actual) => (await import('../testing/dom')).scriptedBridge(actual, backend));

useRoot(() => {
  storePlatform('windows');
  vi.clearAllMocks();
});

const links = () => [...root.querySelectorAll('.passos-ol .link')].map((l) => l.textContent);
const guide = () => <SellGuide onIr={() => undefined} />;

describe('SellGuide', () => {
  it('leads to Windows recovery on Windows, and on Linux shows its own step 4 with no link', async () => {
    await show(guide());
    expect(links()).toEqual(['Sollet', 'Disco inteiro', 'Abrir a Recuperação do Windows']);
    click(root.querySelectorAll('.passos-ol .link')[2] as Element);
    expect(backend.openRecovery).toHaveBeenCalledTimes(1);

    storePlatform('linux');
    await show(guide());
    expect(links()).toEqual(['Sollet', 'Disco inteiro']);
    expect(root.querySelectorAll('.passos-ol li')[3]?.textContent).toMatch(/^Apague o disco do sistema a partir de um pendrive\. Inicie/);
    expect(root.textContent).not.toMatch(/Windows/);
  });

  it('shows a refused launch, and clears it on the next press', async () => {
    backend.openLink.mockRejectedValueOnce({ erro: 'abrir', mensagem: 'xdg-open falhou' });
    await show(guide());
    click(root.querySelector('.passos-ol .link') as Element);
    await act(async () => undefined);
    expect(root.querySelector('.erro-box')?.textContent).toBe('O Windows não deixou continuar (xdg-open falhou).');
    click(root.querySelector('.passos-ol .link') as Element);
    await act(async () => undefined);
    expect(root.querySelector('.erro-box')).toBeNull();
    expect(backend.openLink).toHaveBeenCalledTimes(2);
  });
});
