// @vitest-environment jsdom
import { act } from 'preact/test-utils';
import { describe, expect, it, vi } from 'vitest';
import { $, click, root, show, type, useRoot } from '../testing/dom';
import { CertificatePanel } from './CertificatePanel';

const backend = vi.hoisted(() => ({
  certificate: vi.fn<(t: number, e: string, te: string, c: string) => Promise<string>>(),
  openCertificates: vi.fn(() => Promise.resolve()),
}));
vi.mock('../bridge/bridge', async (actual) => (await import('../testing/dom')).scriptedBridge(actual, backend));

useRoot(() => vi.clearAllMocks());

function deferred() {
  let resolve!: (v: string) => void;
  let reject!: (e: unknown) => void;
  const promise = new Promise<string>((ok, fail) => ((resolve = ok), (reject = fail)));
  return { promise, resolve, reject };
}

describe('CertificatePanel', () => {
  it('sends the names as typed, blocks closing while it works, and keeps a success beside a later failure', async () => {
    const onFechar = vi.fn();
    await show(<CertificatePanel trabalho={5} onFechar={onFechar} />);
    type($('#emp'), 'Conserta Já');
    type($('#tec'), '  ');
    const first = deferred();
    backend.certificate.mockReturnValueOnce(first.promise);
    const generate = () => $<HTMLButtonElement>('.dialogo-f .btn-primary');
    click(generate());
    expect(backend.certificate).toHaveBeenCalledWith(5, 'Conserta Já', '  ', '');

    // While it works: every way of closing is shut, the folder link is not.
    expect(generate().disabled).toBe(true);
    expect($<HTMLButtonElement>('.dialogo-x').disabled).toBe(true);
    expect($<HTMLButtonElement>('.dialogo-f .btn-ghost').disabled).toBe(true);
    click($('.modal'));
    act(() => void $('#emp').dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true })));
    click($('.dialogo-f .link'));
    expect(onFechar).not.toHaveBeenCalled();
    expect(backend.openCertificates).toHaveBeenCalledTimes(1);

    await act(async () => first.resolve('/c/certificado-1.html'));
    expect(root.querySelector('.summary-box')).not.toBeNull();
    expect(generate().textContent).toBe('Gerar de novo');

    const second = deferred();
    backend.certificate.mockReturnValueOnce(second.promise);
    click(generate());
    await act(async () => second.reject('o disco está cheio'));
    expect(root.querySelector('.summary-box')).not.toBeNull();
    expect($('.erro-box').textContent).toBe('o disco está cheio');
    expect(generate().textContent).toBe('Gerar de novo');
    expect($<HTMLInputElement>('#emp').value).toBe('Conserta Já');

    click($('.modal'));
    expect(onFechar).toHaveBeenCalledTimes(1);
    act(() => void $('#emp').dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true })));
    expect(onFechar).toHaveBeenCalledTimes(2);
  });

  it('says why the certificates folder could not be shown', async () => {
    backend.openCertificates.mockRejectedValueOnce('xdg-open não encontrou um programa');
    await show(<CertificatePanel trabalho={5} onFechar={() => undefined} />);
    click($('.dialogo-f .link'));
    await act(async () => undefined);
    expect($('.erro-box').textContent).toBe('xdg-open não encontrou um programa');
  });
});
