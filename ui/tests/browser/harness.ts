// What the screen tests share: one Chromium, pages opened under the policy with every policy
// violation, page error and console error collected, and a scripted shell for in-shell runs.
import { fileURLToPath } from 'node:url';
import { chromium, type Browser, type BrowserContext, type Page } from 'playwright-core';
import { afterAll, beforeAll, expect } from 'vitest';
import type { About } from '../../src/bridge/types';
import { serve, type Served } from './server';

const CHROMIUM = process.env.VELMORA_CHROMIUM ?? '/usr/bin/chromium';
const DIST = fileURLToPath(new URL('../../dist', import.meta.url));

export function launch(): Promise<Browser> {
  return chromium.launch({
    executablePath: CHROMIUM,
    args: [
      '--headless',
      '--no-sandbox',
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
    ],
  });
}

export interface OpenOptions {
  locale?: string;
  colorScheme?: 'light' | 'dark';
  viewport?: { width: number; height: number };
  /** Install the scripted shell before the page's script runs, with this `sobre` answer. */
  shell?: Partial<ShellAbout>;
  /** Start the preview's clock held: nothing the preview delays happens until the test says. */
  held?: boolean;
}

export interface Opened {
  page: Page;
  context: BrowserContext;
  /** Policy violations, page errors and console errors, in order. */
  problems: () => Promise<string[]>;
}

export async function openPage(browser: Browser, url: string, options: OpenOptions = {}): Promise<Opened> {
  const context = await browser.newContext({
    locale: options.locale ?? 'pt-BR',
    colorScheme: options.colorScheme ?? 'light',
    viewport: options.viewport ?? { width: 1280, height: 800 },
  });
  // Nothing here waits on the wall clock, so only the test's own limit guards against a hang.
  context.setDefaultTimeout(0);
  const seen: string[] = [];
  await context.addInitScript(installTestClock, options.held ?? false);
  await context.addInitScript(() => {
    const w = window as unknown as { __violations: string[] };
    w.__violations = [];
    document.addEventListener('securitypolicyviolation', (e) =>
      w.__violations.push(`${e.violatedDirective} ${e.blockedURI}`),
    );
  });
  if (options.shell) await context.addInitScript(installFakeShell, { ...DEFAULT_ABOUT, ...options.shell });
  const page = await context.newPage();
  page.on('pageerror', (e) => seen.push(`page error: ${e.message}`));
  page.on('console', (m) => m.type() === 'error' && seen.push(`console: ${m.text()}`));
  await page.goto(url);
  await page.waitForSelector('.app .rail .nav-b');
  const problems = async () => [
    ...seen,
    ...(await page.evaluate(() => (window as unknown as { __violations: string[] }).__violations)),
  ];
  return { page, context, problems };
}

/**
 * One Chromium and the built page served under the policy, for the tests of the file that calls
 * this at its top level; both are closed after them.
 */
export function builtPage() {
  let browser: Browser | undefined;
  let served: Served | undefined;
  beforeAll(async () => {
    [browser, served] = await Promise.all([launch(), serve(DIST)]);
  });
  afterAll(async () => {
    await browser?.close();
    await served?.close();
  });
  const url = (query: string) => {
    if (!served) throw new Error('the page is not served: builtPage() belongs at the top level');
    return `${served.url}/index.html${query}`;
  };
  const open = (query: string, options: OpenOptions = {}) => {
    if (!browser) throw new Error('the browser is not up: builtPage() belongs at the top level');
    return openPage(browser, url(query), options);
  };
  return {
    /** The address of index.html with `query`. */
    url,
    /** Opens index.html with `query` on a page of its own. */
    open,
    /** Runs a test on its own page; any policy violation, page error or console error fails it. */
    async run(query: string, options: OpenOptions, test: (opened: Opened) => Promise<void>) {
      const opened = await open(query, options);
      try {
        await test(opened);
        expect(await opened.problems()).toEqual([]);
      } finally {
        await opened.context.close();
      }
    },
  };
}

export const text = (p: Page, sel: string) => p.locator(sel).first().textContent();
export const texts = (p: Page, sel: string) => p.locator(sel).allTextContents();
/** Which buttons of the navigation rail are disabled, in order. */
export const railDisabled = (p: Page) =>
  p.locator('.nav-b').evaluateAll((bs) => bs.map((b) => (b as HTMLButtonElement).disabled));

/** The scripted shell's answer to `sobre`. */
export type ShellAbout = About;

const DEFAULT_ABOUT: ShellAbout = {
  url: 'https://velmora.orvane.com',
  versao: '0.1.1',
  admin: false,
  windows: false,
  menu: false,
  certificados: '/root/.local/share/Orvane/Velmora/certificados',
  abertos: [],
};

export interface ShellCall {
  command: string;
  args: Record<string, unknown>;
}

/**
 * Runs in the page before its script: the shell's bridge object, scripted. `sobre` and
 * `definir_idioma` answer at once; every other command waits until the test settles it.
 */
function installFakeShell(about: ShellAbout): void {
  type Pending = ShellCall & { resolve: (v: unknown) => void; reject: (e: unknown) => void };
  const calls: Pending[] = [];
  const log: string[] = [];
  const handlers = new Map<number, { event: string; handler: (p: unknown) => void }>();
  let nextId = 1;
  const shell = {
    log,
    calls: (command: string) => calls.filter((c) => c.command === command).map((c) => c.args),
    settle(command: string, nth: number, outcome: { ok: unknown } | { err: unknown }) {
      const call = calls.filter((c) => c.command === command)[nth];
      if (!call) throw new Error(`${command} #${nth} was not sent`);
      if ('ok' in outcome) call.resolve(outcome.ok);
      else call.reject(outcome.err);
    },
    emit(event: string, payload: unknown) {
      for (const h of [...handlers.values()]) if (h.event === event) h.handler(payload);
    },
    listening: (event: string) => [...handlers.values()].filter((h) => h.event === event).length,
  };
  (window as unknown as { __shell: typeof shell }).__shell = shell;
  (window as unknown as { __VELMORA_BRIDGE__: unknown }).__VELMORA_BRIDGE__ = Object.freeze({
    invoke(command: string, args: Record<string, unknown>) {
      log.push(`${command} ${JSON.stringify(args)}`);
      if (command === 'sobre') return Promise.resolve(about);
      if (command === 'definir_idioma') return Promise.resolve(args.codigo);
      return new Promise((resolve, reject) => calls.push({ command, args, resolve, reject }));
    },
    listen(event: string, handler: (p: unknown) => void) {
      const id = nextId++;
      handlers.set(id, { event, handler });
      log.push(`listen ${event}`);
      return Promise.resolve(id);
    },
    unlisten(id: number) {
      log.push(`unlisten ${handlers.get(id)?.event}`);
      handlers.delete(id);
      return Promise.resolve();
    },
  });
}

/** The scripted shell, as the test reaches it. */
export interface FakeShell {
  log: string[];
  calls: (command: string) => Array<Record<string, unknown>>;
  settle: (command: string, nth: number, outcome: { ok: unknown } | { err: unknown }) => void;
  emit: (event: string, payload: unknown) => void;
  listening: (event: string) => number;
}

/**
 * Runs in the page before its script: the clock the preview waits on, driven by the test.
 * Waits end in the order of their due times, one per task, as fast as the page goes, so a
 * simulation plays the same steps on a busy machine as on an idle one. `hold` stops time where
 * it is; `advance(ms)` lets the waits due within ms end and resolves once none is left;
 * `release` lets time run on. `pending` counts the waits not ended.
 */
function installTestClock(held: boolean): void {
  type Timer = { due: number; order: number; end: () => void };
  const timers: Timer[] = [];
  const advanced: Array<() => void> = [];
  let now = 0;
  let order = 0;
  let limit = held ? 0 : Infinity;
  let queued = false;
  const step = () => {
    queued = false;
    timers.sort((a, b) => a.due - b.due || a.order - b.order);
    const next = timers[0];
    if (!next || next.due > limit) {
      for (const done of advanced.splice(0)) done();
      return;
    }
    timers.shift();
    now = next.due;
    next.end();
    run();
  };
  // A task of its own per wait: what the last wait's end set off gets to queue its next wait.
  const run = () => {
    if (queued) return;
    queued = true;
    setTimeout(step, 0);
  };
  const clock = {
    wait: (ms: number) =>
      new Promise<void>((end) => {
        timers.push({ due: now + ms, order: order++, end });
        run();
      }),
    hold: () => {
      limit = now;
    },
    release: () => {
      limit = Infinity;
      run();
    },
    advance: (ms: number) =>
      new Promise<void>((done) => {
        limit = now + ms;
        advanced.push(done);
        run();
      }),
    pending: () => timers.length,
  };
  (window as unknown as { __VELMORA_PREVIEW_CLOCK__: typeof clock }).__VELMORA_PREVIEW_CLOCK__ = clock;
}

type Clocked = { __VELMORA_PREVIEW_CLOCK__: { hold(): void; release(): void; advance(ms: number): Promise<void>; pending(): number } };

/** The preview's clock, as the test drives it. */
export function clockOf(page: Page) {
  return {
    hold: () => page.evaluate(() => (window as unknown as Clocked).__VELMORA_PREVIEW_CLOCK__.hold()),
    release: () => page.evaluate(() => (window as unknown as Clocked).__VELMORA_PREVIEW_CLOCK__.release()),
    advance: (ms: number) => page.evaluate((ms) => (window as unknown as Clocked).__VELMORA_PREVIEW_CLOCK__.advance(ms), ms),
    /** Resolves once no wait of the preview is left: a simulation that waits for ever has got there. */
    idle: () => page.waitForFunction(() => (window as unknown as Clocked).__VELMORA_PREVIEW_CLOCK__.pending() === 0),
  };
}

/**
 * Resolves once the page has handled what was already set off: renders (microtasks), effects
 * (after a frame) and the renders and effects those cause. Used where a test checks that
 * something did not happen, instead of sleeping for a while.
 */
export function quiet(page: Page): Promise<void> {
  return page.evaluate(
    () =>
      new Promise<void>((done) =>
        requestAnimationFrame(() => setTimeout(() => requestAnimationFrame(() => setTimeout(done, 0)), 0)),
      ),
  );
}

/**
 * What of the page cannot be seen at its window size, one line per element: an element is cut
 * when part of it lies outside the window or outside an ancestor that clips it without a
 * scrollbar to reach the rest. A scroll area with a visible scrollbar reaches all of its
 * content in the direction it scrolls; text that an element cuts itself with an ellipsis, on
 * purpose, is not looked into. Entrance animations are finished first.
 */
export function cutContent(page: Page): Promise<string[]> {
  return page.evaluate(() => {
    for (const a of document.getAnimations()) {
      if (Number.isFinite(a.effect?.getComputedTiming().endTime)) a.finish();
    }
    const name = (el: Element) => {
      const classes = typeof el.className === 'string' ? el.className.trim().split(/\s+/).filter(Boolean) : [];
      return [el.tagName.toLowerCase(), ...classes].join('.');
    };
    const view = { top: 0, left: 0, bottom: innerHeight, right: innerWidth };
    const out: string[] = [];
    for (const el of document.querySelectorAll('body *')) {
      if (el.closest('svg') !== el && el.closest('svg')) continue;
      if (el.closest('.sr-only')) continue; // read out, never shown
      const r = el.getBoundingClientRect();
      if (r.width === 0 || r.height === 0 || getComputedStyle(el).visibility === 'hidden') continue;
      let box = view;
      let ellipsis = false;
      let scrollsY = false;
      for (let a = el.parentElement; a && a !== document.body; a = a.parentElement) {
        const s = getComputedStyle(a);
        if (s.overflowX === 'visible' && s.overflowY === 'visible') continue;
        if (s.textOverflow === 'ellipsis') ellipsis = true;
        const scrollbar = s.scrollbarWidth !== 'none';
        scrollsY = scrollbar && /auto|scroll/.test(s.overflowY);
        box = a.getBoundingClientRect();
        break;
      }
      if (ellipsis) continue;
      const outside =
        r.left < box.left - 1 || r.right > box.right + 1 || (!scrollsY && (r.top < box.top - 1 || r.bottom > box.bottom + 1));
      const path: string[] = [];
      for (let a: Element | null = el; a && a !== document.body && path.length < 3; a = a.parentElement) path.unshift(name(a));
      if (outside) out.push(`${path.join(' > ')} ${Math.round(r.top)}–${Math.round(r.bottom)}`);
    }
    return out;
  });
}

type Shell = { __shell: FakeShell };

/** The arguments of every `command` the page has sent to the scripted shell, in order. */
export const sent = (p: Page, command: string) =>
  p.evaluate((c) => (window as unknown as Shell).__shell.calls(c), command);
export const log = (p: Page) => p.evaluate(() => (window as unknown as Shell).__shell.log);
export const settle = (p: Page, command: string, nth: number, outcome: { ok: unknown } | { err: unknown }) =>
  p.evaluate(([c, n, o]) => (window as unknown as Shell).__shell.settle(c, n, o), [command, nth, outcome] as const);
export const emit = (p: Page, event: string, payload: unknown) =>
  p.evaluate(([e, x]) => (window as unknown as Shell).__shell.emit(e, x), [event, payload] as const);
export const listening = (p: Page, event: string) =>
  p.evaluate((e) => (window as unknown as Shell).__shell.listening(e), event);

/** Waits until the page has sent `command` `count` times, and gives the arguments. */
export async function sentTimes(p: Page, command: string, count: number) {
  await expect.poll(async () => (await sent(p, command)).length).toBe(count);
  return sent(p, command);
}
