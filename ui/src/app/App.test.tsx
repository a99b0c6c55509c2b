// @vitest-environment jsdom
import { render } from 'preact';
import { act } from 'preact/test-utils';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { About } from '../bridge/types';
import { App } from './App';
import { DEFAULT_SCREENS, type FilesScreenProps } from './screens';

const backend = vi.hoisted(() => ({
  about: vi.fn<() => Promise<About>>(),
  contextMenu: vi.fn<(on: boolean) => Promise<boolean>>(),
  setLanguage: vi.fn(() => Promise.resolve()),
}));
vi.mock('../bridge/bridge', () => ({
  ...backend,
  windowControl: vi.fn(),
  startPlatform: () => 'windows',
  commandErrorText: (failure: unknown) => String(failure),
}));

// Language chunks come when a test says so; unlisted languages are in at once.
const chunks = vi.hoisted(() => ({ held: new Map<string, () => void>() }));
vi.mock('../i18n', async (original) => {
  const i18n = await original<typeof import('../i18n')>();
  return {
    ...i18n,
    loadTexts: (code: Parameters<typeof i18n.loadTexts>[0]) =>
      new Promise((resolve) => {
        const arrive = () => resolve(i18n.loadTexts(code));
        if (chunks.held.has(code)) chunks.held.set(code, arrive);
        else arrive();
      }),
  };
});

const ABOUT: About = {
  url: 'https://orvane.com',
  versao: '0.1.1',
  admin: false,
  windows: true,
  menu: false,
  certificados: '/c',
  abertos: [],
};

let root: HTMLElement;
let dark = false;
beforeEach(() => {
  root = document.createElement('div');
  document.body.append(root);
  localStorage.clear();
  dark = false;
  vi.stubGlobal('matchMedia', () => ({ matches: dark }));
  backend.about.mockResolvedValue(ABOUT);
});
afterEach(() => {
  chunks.held.clear();
  render(null, root);
  root.remove();
  document.documentElement.className = '';
  vi.unstubAllGlobals();
});

const flush = () => act(() => new Promise<void>((r) => setTimeout(r, 0)));
const $ = <T extends Element = HTMLElement>(sel: string) => root.querySelector(sel) as T;
const click = (el: Element) => act(() => void el.dispatchEvent(new MouseEvent('click', { bubbles: true })));

async function start(telas = DEFAULT_SCREENS) {
  await act(() => render(<App telas={telas} />, root));
  await flush();
}

describe('App start-up', () => {
  it.each([
    ['pt_pt', 'pt-PT'],
    ['xx', 'en'],
    ['ar', 'ar'],
  ])('a stored %j starts the page in %s and tells the back end', async (stored, code) => {
    localStorage.setItem('idioma', stored);
    await start();
    expect(document.documentElement.lang).toBe(code);
    expect(document.documentElement.dir).toBe(code === 'ar' ? 'rtl' : 'ltr');
    expect($<HTMLSelectElement>('.tb-lang select').value).toBe(code);
    expect(backend.setLanguage).toHaveBeenLastCalledWith(code);
    expect(localStorage.getItem('idioma')).toBe(stored); // the start writes nothing
  });

  it('ends in the language picked last, whichever texts come in first', async () => {
    localStorage.setItem('idioma', 'pt-BR');
    await start();
    const select = $<HTMLSelectElement>('.tb-lang select');
    const pick = (code: string) =>
      act(() => {
        select.value = code;
        select.dispatchEvent(new Event('change', { bubbles: true }));
      });
    chunks.held.set('de', () => undefined);
    await pick('de');
    await pick('ar');
    await flush();
    expect(document.documentElement.lang).toBe('ar');
    await act(() => chunks.held.get('de')?.());
    await flush();
    expect(document.documentElement.lang).toBe('ar');
    expect(localStorage.getItem('idioma')).toBe('ar');
  });

  it('treats an unknown stored theme as none, then stores the first choice against the system', async () => {
    localStorage.setItem('tema', 'azul');
    dark = true;
    await start();
    expect(document.documentElement.className).toBe('dark');
    click($('.tb-btn'));
    expect(document.documentElement.className).toBe('light');
    expect(localStorage.getItem('tema')).toBe('claro');
  });

  it('hands the start-up paths to the Files screen once, even after leaving and coming back', async () => {
    backend.about.mockResolvedValue({ ...ABOUT, abertos: ['/a', '/b', '/c'] });
    const seen: string[][] = [];
    function Files({ recebidos, onRecebidos }: FilesScreenProps) {
      if (recebidos.length > 0) {
        seen.push(recebidos);
        queueMicrotask(onRecebidos);
      }
      return <div class="screen active" />;
    }
    await start({ ...DEFAULT_SCREENS, FilesScreen: Files });
    await flush();
    click(root.querySelectorAll('.nav-b')[2] as Element);
    click(root.querySelectorAll('.nav-b')[0] as Element);
    await flush();
    expect(seen).toEqual([['/a', '/b', '/c']]);
  });
});

describe('the right-click switch', () => {
  it('shows what the back end reports, not what was asked', async () => {
    backend.contextMenu.mockResolvedValue(false);
    await start();
    const toggle = $<HTMLButtonElement>('.toggle');
    expect(toggle.disabled).toBe(false);
    click(toggle);
    expect(toggle.disabled).toBe(true); // while its own call runs
    await flush();
    expect(backend.contextMenu).toHaveBeenCalledWith(true);
    expect(toggle.getAttribute('aria-checked')).toBe('false');
    expect(toggle.disabled).toBe(false);
  });

  it('says why when the back end refuses, and keeps its position', async () => {
    backend.contextMenu.mockRejectedValue('não deu para gravar a entrada');
    await start();
    click($('.toggle'));
    await flush();
    expect($('.menu-recusa').textContent).toBe('não deu para gravar a entrada');
    expect($('.toggle').getAttribute('aria-checked')).toBe('false');
  });

  it('is worded for the system that answers', async () => {
    localStorage.setItem('idioma', 'pt-BR');
    await start();
    expect($('.menu-t b').textContent).toBe('Botão direito do Explorer');
    render(null, root);
    backend.about.mockResolvedValue({ ...ABOUT, windows: false });
    await start();
    expect($('.menu-t b').textContent).toBe('Botão direito do gerenciador de arquivos');
  });

  it.each([
    ['no answer', true, () => Promise.reject('gone')],
    ['windows false', false, () => Promise.resolve({ ...ABOUT, windows: false })],
  ])('with %s: disabled %s', async (name, disabled, answer) => {
    backend.about.mockImplementation(answer as () => Promise<About>);
    await start();
    expect($<HTMLButtonElement>('.toggle').disabled).toBe(disabled);
    expect($('.rail-foot > p').textContent).toMatch(name === 'no answer' ? /^$/ : /0\.1\.1/);
  });
});
