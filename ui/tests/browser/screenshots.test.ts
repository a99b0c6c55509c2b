// Every state of the Files and Recycle Bin screen, the certificate panel and the selling guide
// at the smallest window, 1024 × 560, in the nine languages: nothing of it may be cut off where
// no scrollbar reaches it, and what carries a result shows. Pictures for a person to look at,
// light and dark, at that size and the default one, in pt-BR and Arabic (the others at the
// smallest size, light), go to ui/test-results/telas (ignored by git) or to VELMORA_SCREENSHOTS.
import { mkdir } from 'node:fs/promises';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import type { Page } from 'playwright-core';
import { beforeAll, describe, expect, it } from 'vitest';
import type { FilesAnswer, PlanAnswer } from '../../src/bridge/types';
import { LANGUAGES } from '../../src/i18n/languages';
import { builtPage, cutContent, quiet, settle, type FakeShell, type ShellAbout } from './harness';

const ui = fileURLToPath(new URL('../..', import.meta.url));
const OUT = process.env.VELMORA_SCREENSHOTS ?? join(ui, 'test-results/telas');
const SMALLEST = { width: 1024, height: 560 };
const SIZES = [{ width: 1280, height: 800 }, SMALLEST];
/** The languages photographed in both themes and sizes. */
const PICTURED = ['pt-BR', 'ar'];

interface State {
  name: string;
  /** The address to load, or null to go on from the state before. */
  query: string | null;
  /** Load the page inside the scripted shell, with this start-up answer. */
  shell?: Partial<ShellAbout>;
  /** Brings the page into the state. */
  reach: (p: Page) => Promise<unknown>;
  /** What must be in view in the state, without scrolling: what carries its result. */
  shows?: string[];
  /** Anything else wrong with the state, in words. */
  check?: (p: Page) => Promise<string[]>;
}

type Shell = { __shell: FakeShell };
const sentTimes = (p: Page, command: string, count: number) =>
  p.waitForFunction(([c, n]) => (window as unknown as Shell).__shell.calls(c).length >= n, [command, count] as const);

const LINUX_PLAN: PlanAnswer = {
  id: 1,
  plano: {
    escolhidos: ['/home/ana/Documentos/extrato-cartao-2026-09.pdf'],
    itens: [{ caminho: '/home/ana/Documentos/extrato-cartao-2026-09.pdf', bytes: 2_480_000, fluxos: [], incerto: false }],
    pastas: [],
    atalhos: [],
    recusados: [],
    bytes: 2_480_000,
    limpar_espaco_depois: false,
  },
  em_ssd: [],
};
const LINUX_RESULT: FilesAnswer = {
  trabalho: 2,
  resultado: {
    metodo: 'aleatorio', conferido: true, escolhidos: LINUX_PLAN.plano.escolhidos, arquivos: 1, bytes: 2_480_000,
    pastas: 0, atalhos: 0, fluxos: 0, divergencias: 0, falhas: [], recusados: 0, cancelado: false,
    inicio: 1_790_000_000, fim: 1_790_000_004, segundos: 4, incertos: 0,
  },
};

const STATES: State[] = [
  // The reassurance cards are hidden in short windows.
  {
    name: 'arquivos-vazio',
    query: '',
    reach: (p) => p.waitForSelector('.promises', { state: 'attached' }),
    // The right-click card's words run across the card, not one word a line.
    check: (p) =>
      p.evaluate(() => {
        const card = document.querySelector('.menu-card')?.getBoundingClientRect();
        const words = document.querySelector('.menu-t')?.getBoundingClientRect();
        if (!card || !words) return ['no right-click card'];
        return words.width < card.width * 0.7 ? [`the right-click card's text is ${Math.round(words.width)} px of ${Math.round(card.width)}`] : [];
      }),
  },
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
  {
    name: 'arquivos-pronto',
    query: '?lista&apagar&falha',
    reach: (p) => p.waitForSelector('.pronto-cab'),
    shows: ['.pronto-cab .eyebrow', '.pronto-cab .h1', '.pronto-cab .resumo', '.falhas'],
  },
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
  {
    name: 'arquivos-um',
    query: '',
    shell: { abertos: [LINUX_PLAN.plano.escolhidos[0] as string] },
    reach: async (p) => {
      await sentTimes(p, 'planejar', 1);
      await settle(p, 'planejar', 0, { ok: LINUX_PLAN });
      await p.waitForSelector('.lista-res');
    },
    // 132 px is where a long list stops giving way, not the height of a short one.
    check: (p) =>
      p.evaluate(() => {
        const height = (sel: string) => document.querySelector(sel)?.getBoundingClientRect().height ?? 0;
        const [list, row] = [height('.lista-res .flist'), height('.lista-res .frow')];
        return list > row + 9 ? [`a one-row list is ${Math.round(list)} px high, its row ${Math.round(row)} px`] : [];
      }),
  },
  {
    name: 'certificado-erro',
    query: null,
    reach: async (p) => {
      await p.click('.acoes .btn-perigo');
      await p.click('.modal .consent');
      await p.click('.modal .btn-perigo');
      await sentTimes(p, 'apagar', 1);
      await settle(p, 'apagar', 0, { ok: LINUX_RESULT });
      await p.click('.pronto-cab ~ .acoes .btn-primary');
      for (const [field, name] of [['#emp', 'Conserta Já Informática Ltda.'], ['#tec', 'Rafael Nogueira'], ['#cli', 'Beatriz Albuquerque']]) {
        await p.fill(field as string, name as string);
      }
      await p.click('.certifica .btn-primary');
      await settle(p, 'certificado', 0, { ok: { caminho: '/home/ana/.local/share/Orvane/Velmora/certificados/c.html', aberto: true } });
      await p.waitForSelector('.certifica .summary-box');
      await p.click('.certifica .btn-primary');
      await settle(p, 'certificado', 1, { err: 'No space left on device (os error 28)' });
      await p.waitForSelector('.certifica .erro-box');
      await quiet(p);
    },
    shows: ['.certifica .summary-box', '.certifica .erro-box', '.certifica h2', '.certifica .btn-primary'],
  },
  { name: 'lixeira', query: '?tela=lixeira', reach: (p) => p.waitForSelector('.lista-res') },
  { name: 'vender', query: '?tela=vender', reach: (p) => p.waitForSelector('.passos-ol') },
];

/** The bar's percent reached in the running view, in any language. */
const atPercent = (p: Page, percent: number) =>
  p.waitForFunction((want) => document.querySelector('.bigpct')?.firstChild?.textContent === want, String(percent));

const tick = (p: Page) => p.click('.modal .consent');
const typeWord = (p: Page) => p.fill('#digite', 'APAGAR');

const DRIVE_STATES: State[] = [
  { name: 'espaco-unidades', query: '?tela=espaco', reach: (p) => p.waitForSelector('.disk[aria-checked="true"]') },
  {
    name: 'espaco-ssd',
    query: '?tela=espaco&admin&unidade=C:',
    reach: async (p) => {
      await p.click('.screen .card.bloco .btn-primary');
      await p.waitForSelector('.summary-box');
    },
  },
  {
    name: 'espaco-flash',
    query: '?tela=espaco&unidade=F:',
    reach: async (p) => {
      await p.click('.screen .card.bloco .btn-primary');
      await p.waitForSelector('.erro-box');
    },
  },
  { name: 'espaco-confirmar', query: '?tela=espaco&apagar', reach: (p) => p.waitForSelector('.modal').then(() => tick(p)) },
  {
    name: 'espaco-limpando',
    query: '?tela=espaco&apagar&parar=0.5',
    reach: async (p) => {
      await tick(p);
      await p.click('.modal .btn-perigo');
      await atPercent(p, 48);
    },
    // What not to do while the drive is full shows in every window.
    shows: ['.screen .eyebrow', '.screen .lead', '.teste-topo .fim'],
  },
  {
    name: 'espaco-pronto',
    query: '?tela=espaco&apagar',
    reach: async (p) => {
      await tick(p);
      await p.click('.modal .btn-perigo');
      await p.waitForSelector('.pronto-cab');
    },
    shows: ['.pronto-cab .eyebrow', '.pronto-cab .h1', '.pronto-cab .resumo'],
  },
  // Linux: mount points, a wipe refused for want of administrator rights, and one that could
  // not reach what the file system keeps.
  { name: 'espaco-linux', query: '?linux&tela=espaco', reach: (p) => p.waitForSelector('.disk[aria-checked="true"]') },
  {
    name: 'espaco-linux-admin',
    query: '?linux&tela=espaco&apagar',
    reach: async (p) => {
      await tick(p);
      await p.click('.modal .btn-perigo');
      await p.waitForSelector('.erro-box');
    },
    shows: ['.erro-box', '.erro-box .link'],
  },
  {
    name: 'espaco-linux-fora',
    query: `?linux&admin&tela=espaco&apagar&unidade=${encodeURIComponent('/media/ana/Fotos da viagem a Lisboa e ao Porto em 2024')}`,
    reach: async (p) => {
      await tick(p);
      await p.click('.modal .btn-perigo');
      await p.waitForSelector('.pronto-cab');
    },
    shows: ['.pronto-cab .eyebrow', '.pronto-cab .h1', '.pronto-cab .resumo'],
  },
  { name: 'disco-lista', query: '?tela=disco', reach: (p) => p.waitForSelector('.drow[aria-selected="true"]') },
  { name: 'disco-bloqueado', query: '?tela=disco&admin&disco=0', reach: (p) => p.waitForSelector('.dpanel .summary-box') },
  { name: 'disco-confirmar', query: '?tela=disco&admin&apagar', reach: (p) => p.waitForSelector('.modal').then(() => typeWord(p)) },
  {
    name: 'disco-apagando',
    query: '?tela=disco&admin&apagar&parar=0.5',
    reach: async (p) => {
      await typeWord(p);
      await p.click('.modal .btn-perigo');
      await atPercent(p, 50);
    },
    // Not to switch the computer off shows in every window.
    shows: ['.screen .eyebrow', '.screen .h1', '.screen .lead', '.teste-topo .fim'],
  },
  {
    name: 'disco-pronto',
    query: '?tela=disco&admin&apagar',
    reach: async (p) => {
      await typeWord(p);
      await p.click('.modal .btn-perigo');
      await p.waitForSelector('.pronto-cab');
    },
    shows: ['.pronto-cab .eyebrow', '.pronto-cab .h1', '.pronto-cab .resumo'],
  },
  // A stick without a model name, on Linux.
  {
    name: 'disco-linux-sem-nome',
    query: '?linux&tela=disco&admin&disco=3&confirmar',
    reach: (p) => p.waitForSelector('.modal').then(() => typeWord(p)),
    shows: ['.modal h2'],
  },
];

const page = builtPage();

beforeAll(async () => {
  await mkdir(OUT, { recursive: true });
});

/** The page's own theme toggle; pressed in the page, since the certificate panel covers it. */
async function toggleTheme(p: Page) {
  await p.evaluate(() => (document.querySelector('.tb-btn') as HTMLButtonElement).click());
}

/** What of `selectors` is not in view: absent, hidden, or outside the window or its scroll area's view. */
function hidden(p: Page, selectors: string[]): Promise<string[]> {
  return p.evaluate(
    (selectors) =>
      selectors.filter((sel) => {
        const el = document.querySelector(sel);
        if (!el) return true;
        const r = el.getBoundingClientRect();
        let view = { top: 0, bottom: innerHeight };
        for (let a = el.parentElement; a; a = a.parentElement) {
          if (/auto|scroll/.test(getComputedStyle(a).overflowY)) {
            view = a.getBoundingClientRect();
            break;
          }
        }
        return r.height === 0 || r.top < Math.max(view.top, 0) - 1 || r.bottom > Math.min(view.bottom, innerHeight) + 1;
      }),
    selectors,
  );
}

/**
 * One page walks through states that follow from each other: at the smallest size each is
 * checked whole, and photographed. Gives what was wrong, with the page's complaints.
 */
async function walk(language: string, states: State[]): Promise<string[]> {
  const first = states[0];
  const opened = await page.open(first?.query ?? '', {
    locale: language,
    viewport: SMALLEST,
    shell: first?.shell,
  });
  const p = opened.page;
  const pictured = PICTURED.includes(language);
  const wrong: string[] = [];
  const shoot = async (state: string, scheme: string) => {
    for (const size of pictured ? SIZES : [SMALLEST]) {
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
    await p.setViewportSize(SMALLEST);
    wrong.push(...(await cutContent(p)).map((cut) => `${state.name}: cut ${cut}`));
    wrong.push(...(await hidden(p, state.shows ?? [])).map((sel) => `${state.name}: not in view ${sel}`));
    wrong.push(...(await (state.check?.(p) ?? [])).map((what) => `${state.name}: ${what}`));
    await shoot(state.name, 'light');
    if (pictured) {
      await toggleTheme(p);
      await shoot(state.name, 'dark');
      await toggleTheme(p);
    }
  }
  wrong.push(...(await opened.problems()));
  await opened.context.close();
  return wrong;
}

/** The states in runs that start from an address of their own. */
function runs(states: State[]): State[][] {
  const out: State[][] = [];
  for (const state of states) {
    if (state.query !== null || out.length === 0) out.push([state]);
    else out[out.length - 1]?.push(state);
  }
  return out;
}

describe.concurrent.each(LANGUAGES.map((l) => l.code))('in %s', (language) => {
  it.each([...runs(STATES), ...runs(DRIVE_STATES)].map((states) => [states.map((s) => s.name).join(', '), states] as const))(
    '%s show whole at 1024 × 560 without a complaint from the page',
    async (_, states) => {
      expect((await walk(language, states)).join('\n')).toBe('');
    },
  );
});
