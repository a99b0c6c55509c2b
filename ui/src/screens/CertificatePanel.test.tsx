// @vitest-environment jsdom
import { render } from 'preact';
import { act } from 'preact/test-utils';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { CertificatePanel } from './CertificatePanel';

const backend = vi.hoisted(() => ({
  certificate: vi.fn<(t: number, e: string, te: string, c: string) => Promise<string>>(),
  openCertificates: vi.fn(() => Promise.resolve()),
}));
vi.mock('../bridge/bridge', async (actual) => ({
  commandErrorText: (await actual<typeof import('../bridge/bridge')>()).commandErrorText,
  ...backend,
}));

let root: HTMLElement;
beforeEach(() => {
  root = document.createElement('div');
  document.body.append(root);
});
afterEach(() => {
  render(null, root);
  root.remove();
  vi.clearAllMocks();
});

const $ = <T extends Element = HTMLElement>(sel: string) => root.querySelector(sel) as T;
/** Press and release on `from` and `to`; the click goes where the browser sends it, to their nearest common ancestor. */
const drag = (from: Element, to: Element) =>
  act(() => {
    let common: Element | null = from;
    while (common && !common.contains(to)) common = common.parentElement;
    from.dispatchEvent(new MouseEvent('mousedown', { bubbles: true }));
    to.dispatchEvent(new MouseEvent('mouseup', { bubbles: true }));
    common?.dispatchEvent(new MouseEvent('click', { bubbles: true }));
  });
const click = (el: Element) => drag(el, el);
const type = (sel: string, text: string) =>
  act(() => {
    const input = $<HTMLInputElement>(sel);
    input.value = text;
    input.dispatchEvent(new Event('input', { bubbles: true }));
  });

function deferred() {
  let resolve!: (v: string) => void;
  let reject!: (e: unknown) => void;
  const promise = new Promise<string>((ok, fail) => ((resolve = ok), (reject = fail)));
  return { promise, resolve, reject };
}

describe('CertificatePanel', () => {
  it('sends the names as typed, blocks closing while it works, and keeps a success beside a later failure', async () => {
    const onFechar = vi.fn();
    await act(() => render(<CertificatePanel trabalho={5} onFechar={onFechar} />, root));
    type('#emp', 'Conserta Já');
    type('#tec', '  ');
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
  });

  it('says why the certificates folder could not be shown', async () => {
    backend.openCertificates.mockRejectedValueOnce('xdg-open não encontrou um programa');
    await act(() => render(<CertificatePanel trabalho={5} onFechar={() => undefined} />, root));
    click($('.dialogo-f .link'));
    await act(async () => undefined);
    expect($('.erro-box').textContent).toBe('xdg-open não encontrou um programa');
  });
});
