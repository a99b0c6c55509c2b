// What the screen tests share: one Chromium, pages opened under the policy with every policy
// violation, page error and console error collected, and a scripted shell for in-shell runs.
import { chromium, type Browser, type BrowserContext, type Page } from 'playwright-core';

const CHROMIUM = process.env.VELMORA_CHROMIUM ?? '/usr/bin/chromium';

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
  const seen: string[] = [];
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

export interface ShellAbout {
  url: string;
  versao: string;
  admin: boolean;
  windows: boolean;
  menu: boolean;
  certificados: string;
  abertos: string[];
}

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
