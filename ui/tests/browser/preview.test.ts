// The Files and Recycle Bin screen, the certificate panel and the selling guide in the developer
// preview, served under the policy, in pt-BR and in Arabic. Expected texts come from the page's
// own text functions in the language under test, so each check reads the same in both.
import type { BrowserContext, Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import type { LanguageCode } from '../../src/i18n';
import { builtPage, clockOf, quiet, railDisabled, text, texts, type OpenOptions } from './harness';
import { wordsOf } from './words';

const page = builtPage();
/** Clicks, and gives the planning line's text as soon as it shows: it may be gone by the next look. */
const planningAfterClick = (p: Page, sel: string) =>
  p.evaluate(
    (sel) =>
      new Promise<string | null>((resolve) => {
        const seen = new MutationObserver(() => {
          const line = document.querySelector('.vazio.lendo');
          if (!line) return;
          seen.disconnect();
          resolve(line.textContent);
        });
        seen.observe(document.body, { childList: true, subtree: true });
        (document.querySelector(sel) as HTMLElement).click();
      }),
    sel,
  );

describe.concurrent.each<LanguageCode>(['pt-BR', 'ar'])('in %s', (language) => {
  const { uiText, uiCount, uiSize } = wordsOf(language);

  /** Runs a test on its own page; any policy violation, page error or console error fails it. */
  const onPage = (query: string, test: (p: Page, context: BrowserContext) => Promise<void>, options: OpenOptions = {}) =>
    page.run(query, { locale: language, ...options }, async ({ page: p, context }) => {
      expect(await p.evaluate(() => document.documentElement.dir)).toBe(language === 'ar' ? 'rtl' : 'ltr');
      await test(p, context);
    });

  it('?lista plans the four sample paths with their totals, refusal and advice, and plans again on each change', () =>
    onPage('?lista', async (p) => {
      await p.waitForSelector('.lista-res');
      expect(await text(p, '.lr-h .h3')).toBe(`${uiCount('un-arquivos', 48)} · ${uiSize(129_061_000)}`);
      if (language === 'pt-BR') expect(await text(p, '.lr-h .h3')).toBe('48 arquivos · 129\u00a0MB');
      expect(await text(p, '.lr-h .fsub')).toBe(`${uiCount('un-pastas', 3)} · ${uiCount('lista-recusados', 1)}`);
      expect(await texts(p, '.frow .fname')).toEqual([
        'Bancos e impostos',
        'extrato-cartao-2026-09.pdf',
        'RG e CPF digitalizados.zip',
        'Documents',
      ]);
      expect(await p.locator('.frow .fname bdi[dir="ltr"]').count()).toBe(4);
      expect(await text(p, '.frow .fsub')).toBe(
        `${uiCount('un-arquivos', 46)} · ${uiSize(40_181_000)} · C:\\Users\\ana\\Documents`,
      );
      expect(await p.locator('.frow').nth(3).getAttribute('class')).toBe('frow recusado');
      expect(await text(p, '.frow .fsub.warn')).toBe(uiText('recusa-pasta-pessoal'));
      // The folder holding the sample's uncertain file says so on its row.
      expect(await texts(p, '.frow .fsub.incerto')).toEqual([uiCount('lista-incertos', 1)]);
      expect(await p.locator('.det-recusa').count()).toBe(0); // the refused path was chosen itself
      expect(await p.locator('.advice').count()).toBe(2);
      expect(await p.locator('.opt[aria-checked="true"] b').textContent()).toBe(uiText('met-aleatorio-nome'));
      expect(await p.locator('.consent').getAttribute('aria-checked')).toBe('true');
      // Start and end sides mirror: the remove button sits at the row's end.
      const [name, cross] = await Promise.all(['.frow .fname', '.frow .xbtn'].map((s) => p.locator(s).first().boundingBox()));
      expect((cross?.x ?? 0) > (name?.x ?? 0)).toBe(language !== 'ar');

      expect(await planningAfterClick(p, '.frow .xbtn')).toBe(uiText('montando-lista'));
      await p.waitForSelector('.lista-res');
      expect(await text(p, '.lr-h .h3')).toBe(`${uiCount('un-arquivos', 2)} · ${uiSize(88_880_000)}`);
      await p.click('.lr-h .btn-ghost');
      await p.waitForSelector('.promises');
      expect(await p.locator('.lista-res').count()).toBe(0);
      await p.click('.btn-demo'); // the sample button adds the list again, as a drop would
      await p.waitForSelector('.lista-res');
      expect(await p.locator('.frow').count()).toBe(4);
    }));

  it('&confirmar opens the confirmation on the plan; it needs the tick and the backdrop closes it', () =>
    onPage('?lista&confirmar', async (p) => {
      await p.waitForSelector('.modal');
      const title = uiText('conf-arquivos-titulo', { arquivos: uiCount('un-arquivos', 48), tamanho: uiSize(129_061_000) });
      expect(await text(p, '.modal h2')).toBe(title);
      expect(await p.locator('.modal').getAttribute('aria-label')).toBe(title);
      const confirm = p.locator('.modal .btn-perigo');
      expect(await confirm.isDisabled()).toBe(true);
      await p.click('.modal .consent');
      expect(await confirm.isEnabled()).toBe(true);
      await p.mouse.click(300 + (language === 'ar' ? 0 : 600), 790); // the dimmed stage, beside the card
      expect(await p.locator('.modal').count()).toBe(0);
      await p.click('.acoes .btn-perigo');
      expect(await p.locator('.modal .consent').getAttribute('aria-checked')).toBe('false');
    }));

  it('&apagar&falha erases at once with the rail held, then reports one failure and offers the free space', () =>
    onPage(
      '?lista&apagar&falha',
      async (p) => {
        const clock = clockOf(p);
        await clock.advance(300); // the plan; the erase then waits at its first step
        await p.waitForSelector('.teste-topo');
        expect(await text(p, '.screen .h1')).toBe(uiText('apagando-titulo'));
        expect(await railDisabled(p)).toEqual([false, true, true, true, true]);
        await clock.release();
        await p.waitForSelector('.pronto-cab');
        expect(await railDisabled(p)).toEqual([false, false, false, false, false]);
        expect(await text(p, '.pronto-cab .eyebrow')).toBe(uiText('pronto-pendencias'));
        // One of the sample files is uncertain: the title does not say "for good", the lead counts it.
        expect(await text(p, '.pronto-cab .h1')).toBe(uiCount('arq-titulo-incertos', 47));
        expect(await text(p, '.pronto-cab .lead')).toContain(uiCount('arq-incertos', 1));
        expect(await p.locator('.pronto-ic.aviso').count()).toBe(1);
        expect(await text(p, '.falhas > b')).toBe(uiCount('pronto-falhas', 1));
        expect(await text(p, '.falhas li')).toBe(`documento-01.pdf${uiText('dois-pontos')}${uiText('erro-aberto')}`);
        expect(await p.locator('.depois').count()).toBe(1);
        await p.click('.acoes .btn-outline');
        await p.waitForSelector('.promises');
      },
      { held: true },
    ));

  it('&parar holds the running view at 24 of 48 for good; Stop before the end interrupts the erase', () =>
    onPage(
      '?lista&apagar&parar=0.5',
      async (p) => {
        const clock = clockOf(p);
        const figure = () => text(p, '.stat .sv');
        const half = uiText('x-de-y', { x: '24', y: '48' });
        // A minute of the simulation's time: far past its end, had it not stopped.
        await clock.advance(60_000);
        await p.waitForFunction((want) => document.querySelector('.stat .sv')?.textContent === want, half);
        await p.click('.teste-topo .fim');
        await clock.advance(60_000);
        expect(await figure()).toBe(half);
        expect(await p.locator('.pronto-cab').count()).toBe(0);

        await p.goto(page.url('?lista&apagar'));
        await clockOf(p).advance(300); // the plan; the erase then waits at its first step
        await p.waitForSelector('.teste-topo .fim');
        await p.click('.teste-topo .fim');
        await clockOf(p).release();
        await p.waitForSelector('.pronto-cab');
        expect(await text(p, '.pronto-cab .eyebrow')).toBe(uiText('interrompido'));
        expect(await p.locator('.pronto-ic.aviso').count()).toBe(1);
        await p.click('.depois .btn-outline');
        expect(await text(p, '.nav-b.on b')).toBe(uiText('nav-espaco'));
      },
      { held: true },
    ));

  it('?tela=lixeira reads the bin, starts emptying it, and issues the stopped job\'s certificate', () =>
    onPage('?tela=lixeira', async (p) => {
      expect(await text(p, '.nav-b.on b')).toBe(uiText('nav-lixeira'));
      await p.waitForSelector('.lista-res');
      expect(await text(p, '.lr-h .h3')).toBe(`${uiCount('un-arquivos', 318)} · ${uiSize(931_020_000)}`);
      expect(await text(p, '.lr-h .fsub')).toBe(uiText('lista-lixeira-sub'));
      expect(await p.locator('.drop, .flist, .promises, .lr-h .btn-ghost').count()).toBe(0);
      await p.click('.acoes .btn-perigo');
      expect(await text(p, '.modal h2')).toBe(uiText('conf-lixeira-titulo', { itens: uiCount('un-itens', 318) }));
      await p.click('.modal .consent');
      const clock = clockOf(p);
      await clock.hold(); // the erase waits at its first step until Stop has been pressed
      await p.click('.modal .btn-perigo');
      await p.waitForSelector('.teste-topo');
      expect(await text(p, '.screen .h1')).toBe(uiText('apagando-lixeira'));
      await p.click('.teste-topo .fim');
      await clock.release();
      await p.waitForSelector('.pronto-cab');
      expect(await text(p, '.pronto-cab .eyebrow')).toBe(uiText('interrompido'));
      expect(await p.locator('.depois').count()).toBe(1); // the bin offers it whatever the outcome

      // The certificate panel covers the whole window and cannot be closed while it works.
      await p.click('.pronto-cab ~ .acoes .btn-primary');
      expect(await p.locator('.app > .modal').boundingBox()).toMatchObject({ x: 0, y: 0 });
      await p.fill('#emp', 'Conserta Já Informática');
      // Selecting the typed name with the mouse and letting go over the backdrop closes nothing.
      const field = await p.locator('#emp').boundingBox();
      await p.mouse.move((field?.x ?? 0) + 8, (field?.y ?? 0) + 20);
      await p.mouse.down();
      await p.mouse.move(10, 10, { steps: 4 });
      await p.mouse.up();
      await quiet(p);
      expect(await p.locator('.certifica').count()).toBe(1);
      expect(await p.inputValue('#emp')).toBe('Conserta Já Informática');
      await clock.hold(); // the certificate is being made until the clock runs on
      await p.click('.certifica .btn-primary');
      expect(await p.locator('.certifica .btn-primary').isDisabled()).toBe(true);
      await p.mouse.click(10, 10);
      expect(await p.locator('.certifica').count()).toBe(1);
      await clock.release();
      await p.waitForSelector('.certifica .summary-box');
      expect(await text(p, '.certifica .btn-primary')).toBe(uiText('cert-painel-de-novo'));
      await p.click('.certifica .btn-ghost');
      expect(await p.locator('.certifica').count()).toBe(0);

      // Read the bin again.
      expect(await planningAfterClick(p, '.pronto-cab ~ .acoes .btn-outline')).toBe(uiText('lendo-lixeira'));
      await p.waitForSelector('.lista-res');
    }));

  it('the selling guide shows six steps; its links open Sollet, the whole-disk screen and the recovery settings', () =>
    onPage('?tela=vender', async (p, context) => {
      await context.route('https://sollet.orvane.com/**', (r) => r.fulfill({ contentType: 'text/html', body: '<p>Sollet</p>' }));
      expect(await p.locator('.passos-ol.vender > li').count()).toBe(6);
      expect(await texts(p, '.passos-ol .link')).toEqual(['Sollet', uiText('nav-disco'), uiText('vender-4-botao')]);
      expect(await text(p, '.summary-box')).toBe(uiText('vender-celular'));
      const [tab] = await Promise.all([context.waitForEvent('page'), p.click('.passos-ol .link >> nth=0')]);
      await tab?.waitForLoadState();
      expect(tab?.url()).toBe('https://sollet.orvane.com/');
      await tab?.close();
      await p.click('.passos-ol .link >> nth=2');
      await p.click('.passos-ol .link >> nth=1');
      expect(await text(p, '.nav-b.on b')).toBe(uiText('nav-disco'));
    }));
});
