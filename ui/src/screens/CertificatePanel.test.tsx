// @vitest-environment jsdom
import { act } from 'preact/test-utils';
import { describe, expect, it, vi } from 'vitest';
import { $, click, root, show, type, useRoot } from '../testing/dom';
import { CertificatePanel } from './CertificatePanel';
import type { CertificateIssued } from '../bridge/types';

const backend = vi.hoisted(() => ({
  certificate: vi.fn<(t: number, e: string, te: string, c: string) => Promise<CertificateIssued>>(),
  openCertificates: vi.fn(() => Promise.resolve()),
}));
vi.mock('../bridge/bridge', async (actual) => (await import('../testing/dom')).scriptedBridge(actual, backend));

useRoot(() => vi.clearAllMocks());

function deferred() {
  let resolve!: (v: CertificateIssued) => void;
  let reject!: (e: unknown) => void;
  const promise = new Promise<CertificateIssued>((ok, fail) => ((resolve = ok), (reject = fail)));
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

    await act(async () => first.resolve({ caminho: '/c/certificado-1.html', aberto: true }));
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

  it('says it opened the certificate only when it did, and otherwise shows where the file is', async () => {
    await show(<CertificatePanel trabalho={5} onFechar={() => undefined} />);
    backend.certificate.mockResolvedValueOnce({ caminho: '/home/ana/certificados/c-1.html', aberto: false });
    click($('.dialogo-f .btn-primary'));
    await act(async () => undefined);
    expect($('.summary-box').textContent).toBe(
      'O certificado foi salvo, mas não deu para abri-lo no navegador. Ele está neste arquivo: /home/ana/certificados/c-1.html',
    );
    expect($('.summary-box bdi').getAttribute('dir')).toBe('ltr');
    backend.certificate.mockResolvedValueOnce({ caminho: '/home/ana/certificados/c-2.html', aberto: true });
    click($('.dialogo-f .btn-primary'));
    await act(async () => undefined);
    expect($('.summary-box').textContent).toBe(
      'O certificado foi salvo e aberto no navegador. Para ter em PDF, mande imprimir e escolha salvar como PDF.',
    );
  });

  it('says why the certificates folder could not be shown', async () => {
    backend.openCertificates.mockRejectedValueOnce('xdg-open não encontrou um programa');
    await show(<CertificatePanel trabalho={5} onFechar={() => undefined} />);
    click($('.dialogo-f .link'));
    await act(async () => undefined);
    expect($('.erro-box').textContent).toBe('xdg-open não encontrou um programa');
  });
});
