// Pictures of every state of the Files and Recycle Bin screen, the certificate panel and the
// selling guide, light and dark, pt-BR and Arabic, at the default and the smallest window size,
// for a person to look at. They are written to ui/test-results/telas (ignored by git) or to
// VELMORA_SCREENSHOTS; the test fails only when a state cannot be reached or the page complains.
import { mkdir } from 'node:fs/promises';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import type { Browser, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { launch, openPage } from './harness';
import { serve, type Served } from './server';

const ui = fileURLToPath(new URL('../..', import.meta.url));
const OUT = process.env.VELMORA_SCREENSHOTS ?? join(ui, 'test-results/telas');
const SIZES = [
  { width: 1280, height: 800 },
  { width: 1024, height: 560 },
];

interface State {
  name: string;
  /** The address to load, or null to go on from the state before. */
  query: string | null;
  /** Brings the page into the state. */
  reach: (p: Page) => Promise<unknown>;
}

const STATES: State[] = [
  { name: 'arquivos-vazio', query: '', reach: (p) => p.waitForSelector('.promises') },
  { name: 'arquivos-plano', query: '?lista', reach: (p) => p.waitForSelector('.lista-res') },
  {
    name: 'arquivos-confirmar',
    query: null,
    reach: async (p) => {
      await p.click('.acoes .btn-perigo');
      await p.click('.modal .consent');
      await p.waitForSelector('.modal .btn-perigo:not([disabled])');
    },
  },
  {
    name: 'arquivos-apagando',
    query: '?lista&apagar&parar=0.5',
    // 24 of the 48 sample items, in any language's wording.
    reach: (p) => p.waitForFunction(() => /(^|\D)24\D/.test(document.querySelector('.stat .sv')?.textContent ?? '')),
  },
  { name: 'arquivos-pronto', query: '?lista&apagar&falha', reach: (p) => p.waitForSelector('.pronto-cab') },
  {
    name: 'certificado',
    query: null,
    reach: async (p) => {
      await p.click('.pronto-cab ~ .acoes .btn-primary');
      await p.fill('#emp', 'Conserta Já Informática');
      await p.click('.certifica .btn-primary');
      await p.waitForSelector('.certifica .summary-box');
    },
  },
  { name: 'lixeira', query: '?tela=lixeira', reach: (p) => p.waitForSelector('.lista-res') },
  { name: 'vender', query: '?tela=vender', reach: (p) => p.waitForSelector('.passos-ol') },
];

let browser: Browser;
let served: Served;

beforeAll(async () => {
  [browser, served] = await Promise.all([launch(), serve(join(ui, 'dist'))]);
  await mkdir(OUT, { recursive: true });
});

afterAll(async () => {
  await browser?.close();
  await served?.close();
});

/** The page's own theme toggle; pressed in the page, since the certificate panel covers it. */
async function toggleTheme(p: Page) {
  await p.evaluate(() => (document.querySelector('.tb-btn') as HTMLButtonElement).click());
}

/** One page walks through states that follow from each other, photographing each. */
async function picture(language: string, states: State[]): Promise<string[]> {
  const opened = await openPage(browser, `${served.url}/index.html${states[0]?.query ?? ''}`, { locale: language });
  const p = opened.page;
  const shoot = async (state: string, scheme: string) => {
    for (const size of SIZES) {
      await p.setViewportSize(size);
      // Entrances and colour changes finish at once; the endless sheen and spinner stop.
      await p.screenshot({
        path: join(OUT, `${state}-${language}-${scheme}-${size.width}x${size.height}.png`),
        animations: 'disabled',
      });
    }
  };
  for (const state of states) {
    await state.reach(p);
    await shoot(state.name, 'light');
    await toggleTheme(p);
    await shoot(state.name, 'dark');
    await toggleTheme(p);
  }
  const problems = await opened.problems();
  await opened.context.close();
  return problems;
}

/** The states in runs that start from an address of their own. */
function runs(): State[][] {
  const out: State[][] = [];
  for (const state of STATES) {
    if (state.query !== null || out.length === 0) out.push([state]);
    else out[out.length - 1]?.push(state);
  }
  return out;
}

describe.concurrent.each(['pt-BR', 'ar'])('in %s', (language) => {
  it.each(runs().map((states) => [states.map((s) => s.name).join(', '), states] as const))(
    '%s show in both themes without a complaint from the page',
    async (_, states) => {
      expect(await picture(language, states)).toEqual([]);
    },
  );
});
