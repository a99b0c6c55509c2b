// The built page in headless Chromium, served under the content security policy: any policy
// violation, page error or console error fails the test that caused it.
import { mkdtemp, rm, stat } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import type { Browser, BrowserContext, Page } from 'playwright-core';
import { build } from 'vite';
import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import { launch } from './harness';
import { serve, type Served } from './server';

const ui = fileURLToPath(new URL('../..', import.meta.url));

let browser: Browser;
let page: Served;
let fixture: Served;
let fixtureDir: string;
let context: BrowserContext | undefined;
let problems: string[] = [];

beforeAll(async () => {
  await stat(join(ui, 'dist/index.html')); // the page build runs first
  fixtureDir = await mkdtemp(join(tmpdir(), 'velmora-ui-'));
  await build({
    configFile: join(ui, 'vite.config.ts'),
    root: ui,
    logLevel: 'error',
    build: { outDir: fixtureDir, emptyOutDir: true, rollupOptions: { input: join(ui, 'tests/browser/fixture/busy.html') } },
  });
  [page, fixture] = await Promise.all([serve(join(ui, 'dist')), serve(fixtureDir)]);
  browser = await launch();
});

afterAll(async () => {
  await browser?.close();
  await Promise.all([page?.close(), fixture?.close()]);
  if (fixtureDir) await rm(fixtureDir, { recursive: true, force: true });
});

afterEach(async () => {
  await context?.close();
  context = undefined;
  expect(problems).toEqual([]);
});

const WATCH_POLICY = `
  window.__violations = [];
  document.addEventListener('securitypolicyviolation', (e) =>
    window.__violations.push(e.violatedDirective + ' ' + e.blockedURI));
`;

// The shell's bridge as the shell injects it, scripted: answers `sobre`, records every call.
const FAKE_SHELL = `
  window.__shellLog = [];
  let nextId = 1;
  window.__VELMORA_BRIDGE__ = Object.freeze({
    invoke(command, args) {
      window.__shellLog.push(command + ' ' + JSON.stringify(args));
      if (command === 'sobre') return Promise.resolve({ url: 'https://orvane.com', versao: '0.1.1', admin: false,
        windows: false, menu: false, certificados: '/root/.local/share/velmora/certificados', abertos: [] });
      if (command === 'definir_idioma') return Promise.resolve(args.codigo);
      return Promise.resolve(null);
    },
    listen() { return Promise.resolve(nextId++); },
    unlisten() { return Promise.resolve(); },
  });
`;

async function open(
  served: Served,
  options: { locale?: string; colorScheme?: 'light' | 'dark'; shell?: boolean } = {},
): Promise<Page> {
  problems = [];
  context = await browser.newContext({
    locale: options.locale ?? 'pt-BR',
    colorScheme: options.colorScheme ?? 'light',
    viewport: { width: 1280, height: 800 },
  });
  context.setDefaultTimeout(0); // only the test's own limit, against a hang
  await context.addInitScript(WATCH_POLICY + (options.shell ? FAKE_SHELL : ''));
  const p = await context.newPage();
  p.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  p.on('console', (m) => m.type() === 'error' && problems.push(`console: ${m.text()}`));
  await p.goto(`${served.url}/${served === fixture ? 'tests/browser/fixture/busy.html' : 'index.html'}`);
  await p.waitForSelector('.app .rail .nav-b');
  return p;
}

async function violations(p: Page): Promise<string[]> {
  return p.evaluate(() => (window as unknown as { __violations: string[] }).__violations);
}

const root = (p: Page) =>
  p.evaluate(() => ({
    lang: document.documentElement.lang,
    dir: document.documentElement.dir,
    classes: document.documentElement.className,
  }));

describe('the built page', () => {
  it('starts in the web view\'s language with the title bar, the five screens and no policy violation', async () => {
    const p = await open(page);
    expect(await root(p)).toEqual({ lang: 'pt-BR', dir: 'ltr', classes: 'light' });
    expect(await p.locator('.nav-b b').allTextContents()).toEqual([
      'Arquivos e pastas',
      'Lixeira',
      'Espaço livre',
      'Disco inteiro',
      'Vender o computador',
    ]);
    expect(await p.locator('.src-chip > span').getAttribute('title')).toBe(
      'O que é apagado aqui não volta, nem com programas de recuperação',
    );
    await p.locator('.nav-b').nth(3).click();
    expect(await p.locator('.nav-b.on b').textContent()).toBe('Disco inteiro');
    expect(await p.evaluate(() => document.fonts.check('14px Inter'))).toBe(true);
    expect(await violations(p)).toEqual([]);
  });

  it('switches to Arabic right to left, keeps the choice over a reload, and comes back', async () => {
    const p = await open(page, { locale: 'de-DE' });
    expect(await root(p)).toMatchObject({ lang: 'de', dir: 'ltr' });
    await p.selectOption('.tb-lang select', 'ar');
    // The page changes over once the language's texts are fetched.
    await expect.poll(() => root(p)).toMatchObject({ lang: 'ar', dir: 'rtl' });
    expect(await p.locator('.rail-label').textContent()).toMatch(/[\u0600-\u06ff]/);
    const railLeft = await p.locator('.rail').evaluate((el) => el.getBoundingClientRect().left);
    expect(railLeft).toBeGreaterThan(600);
    await p.reload();
    await p.waitForSelector('.app');
    expect(await root(p)).toMatchObject({ lang: 'ar', dir: 'rtl' });
    await p.selectOption('.tb-lang select', 'pt-BR');
    await expect.poll(() => root(p)).toMatchObject({ lang: 'pt-BR', dir: 'ltr' });
    expect(await p.evaluate(() => localStorage.getItem('idioma'))).toBe('pt-BR');
    expect(await violations(p)).toEqual([]);
  });

  it('follows the system scheme until the toggle is pressed, then stores the choice', async () => {
    const p = await open(page, { colorScheme: 'dark' });
    expect((await root(p)).classes).toBe('dark');
    expect(await p.evaluate(() => localStorage.getItem('tema'))).toBeNull();
    const background = () => p.evaluate(() => getComputedStyle(document.body).backgroundColor);
    expect(await background()).toBe('rgb(10, 10, 15)');
    await p.click('.tb-btn');
    expect((await root(p)).classes).toBe('light');
    expect(await background()).toBe('rgb(248, 248, 250)');
    expect(await p.evaluate(() => localStorage.getItem('tema'))).toBe('claro');
    expect(await violations(p)).toEqual([]);
  });

  it('disables the other screens in the rail while a job runs, and nothing else', async () => {
    const p = await open(fixture);
    const disabled = () => p.locator('.nav-b').evaluateAll((bs) => bs.map((b) => (b as HTMLButtonElement).disabled));
    await p.click('#ocupar');
    expect(await disabled()).toEqual([false, true, true, true, true]);
    expect(await p.locator('.tb-lang select').isEnabled()).toBe(true);
    expect(await p.locator('.tb-btn').isEnabled()).toBe(true);
    expect(await p.locator('.winctl button.close').isEnabled()).toBe(true);
    await p.selectOption('.tb-lang select', 'en');
    expect(await disabled()).toEqual([false, true, true, true, true]);
    await p.click('#liberar');
    expect(await disabled()).toEqual([false, false, false, false, false]);
    expect(await violations(p)).toEqual([]);
  });

  it('draws Japanese with a Japanese font, not empty boxes', async () => {
    const p = await open(page, { locale: 'ja' });
    expect(await root(p)).toMatchObject({ lang: 'ja' });
    // Without a font for them, two different kanji draw the same empty box.
    const same = await p.evaluate(() => {
      const font = getComputedStyle(document.body).fontFamily;
      const draw = (text: string) => {
        const canvas = document.createElement('canvas');
        canvas.width = canvas.height = 48;
        const g = canvas.getContext('2d') as CanvasRenderingContext2D;
        g.font = `32px ${font}`;
        g.fillText(text, 4, 36);
        return canvas.toDataURL();
      };
      return draw('消') === draw('去') || draw('消') === draw('');
    });
    expect(same).toBe(false);
  });

  it('inside the shell on Linux: words of Linux from the first frame, and no recovery link', async () => {
    const p = await open(page, { shell: true });
    const firstTitle = await p.locator('.menu-t b').textContent();
    expect(firstTitle).toBe('Botão direito do gerenciador de arquivos');
    await p.waitForSelector('.rail-foot > p:not(:empty)'); // `sobre` has answered
    expect(await p.locator('.stage').textContent()).toContain('Ou use o botão direito do gerenciador de arquivos.');
    await p.locator('.nav-b').nth(4).click();
    await p.waitForSelector('.passos-ol'); // the guide's code may still be on its way
    expect(await p.locator('.passos-ol .link').allTextContents()).toEqual(['Sollet', 'Disco inteiro']);
    expect(await p.locator('.stage').textContent()).not.toMatch(/Windows/);
    expect(await violations(p)).toEqual([]);
  });

  it('inside the shell: tells the back end the language, shows the version, drives the window', async () => {
    const p = await open(page, { shell: true });
    const log = () => p.evaluate(() => (window as unknown as { __shellLog: string[] }).__shellLog);
    await p.waitForSelector('.rail-foot > p:not(:empty)');
    expect(await p.locator('.rail-foot > p').textContent()).toBe('versão 0.1.1');
    expect(await p.locator('.toggle').isDisabled()).toBe(false); // the file managers' entries exist here too
    await p.selectOption('.tb-lang select', 'en');
    await p.click('.winctl button:first-child');
    const actions = await p.locator('.tb-actions').boundingBox();
    await p.mouse.move((actions?.x ?? 0) - 20, 20); // the bare title bar, left of its controls
    await p.mouse.down();
    await p.mouse.up();
    await p.click('.lockup .logo');
    await p.waitForFunction(() => (window as unknown as { __shellLog: string[] }).__shellLog.length >= 5);
    expect(await log()).toEqual([
      'definir_idioma {"codigo":"pt-BR"}',
      'sobre {}',
      'definir_idioma {"codigo":"en"}',
      'window|minimize {}',
      'window|start_dragging {}',
    ]);
    expect(await violations(p)).toEqual([]);
  });
});
