// The free-space and whole-disk screens in the developer preview, served under the policy, in
// pt-BR and in Arabic. Expected texts come from the page's own text functions in the language
// under test, so each check reads the same in both.
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import type { LanguageCode } from '../../src/i18n';
import { builtPage, clockOf, quiet, railDisabled, text, texts, type OpenOptions } from './harness';
import { wordsOf } from './words';

const page = builtPage();
const checked = (p: Page, sel: string) => p.locator(`${sel}[aria-checked="true"]`).count();

describe.concurrent.each<LanguageCode>(['pt-BR', 'ar'])('in %s', (language) => {
  const { uiText, uiCount, uiSize, uiDuration, uiIsolate } = wordsOf(language);
  const cardName = (letra: string, rotulo: string) => `${uiIsolate(letra)} ${rotulo}`;

  /** Runs a test on its own page; any policy violation, page error or console error fails it. */
  const onPage = (query: string, test: (p: Page) => Promise<void>, options: OpenOptions = {}) =>
    page.run(query, { locale: language, ...options }, (opened) => test(opened.page));

  describe('the free-space screen', () => {
    it('?tela=espaco shows the four drives, chooses D:, estimates by method, and retrims only as administrator', () =>
      onPage(
        '?tela=espaco',
        async (p) => {
          const clock = clockOf(p);
          await clock.advance(200); // the drive list
          await p.waitForSelector('.disk');
          expect(await texts(p, '.disk-name')).toEqual([
            cardName('C:', 'Windows'),
            cardName('D:', 'Dados'),
            cardName('E:', 'BACKUP'),
            cardName('F:', 'PENDRIVE'),
          ]);
          expect(await texts(p, '.disk-tags')).toEqual(['WindowsSSD', 'HD', 'HD', uiText('memoria-flash')]);
          expect(await p.locator('.disk[aria-checked="true"] .disk-name').textContent()).toBe(cardName('D:', 'Dados'));
          const bar = await p.locator('.disk >> nth=2').locator('.cap i').evaluate((i) => (i as HTMLElement).style.width);
          expect(parseFloat(bar)).toBeCloseTo(100 - (1_380_000_000_000 / 2_000_396_000_000) * 100, 3);
          const start = p.locator('#comecar-espaco');
          // The drive goes in a left-to-right part of its own, whole.
          expect(await start.textContent()).toBe(uiText('esp-btn-limpar', { unidade: 'D:' }));
          expect(await start.locator('bdi[dir="ltr"]').textContent()).toBe('D:');
          const line = (seconds: number) =>
            `${uiText('livres', { tamanho: uiSize(412_800_000_000) })} · ${uiText('esp-estimativa', { tempo: uiDuration(seconds) })}`;
          expect(await text(p, '.acoes .muted')).toBe(line(3_440));
          await p.click('.opt >> nth=2');
          expect(await text(p, '.acoes .muted')).toBe(line(10_320));

          // An SSD takes the retrim road, which keeps the method chosen above for its fill link.
          await p.click('.disk >> nth=0');
          expect(await p.locator('#comecar-espaco, .screen .options').count()).toBe(0);
          expect(await text(p, '.screen .card.bloco b')).toBe(uiText('esp-ssd-titulo', { unidade: uiIsolate('C:') }));
          expect(await texts(p, '.screen .card.bloco .acoes button')).toEqual([
            uiText('esp-trim'),
            uiText('reabrir-admin'),
            uiText('esp-encher-mesmo-assim'),
          ]);
          await p.click('.screen .card.bloco .btn-primary');
          expect(await p.locator('.screen .card.bloco .btn-primary').isDisabled()).toBe(true);
          await clock.advance(900); // the retrim's answer
          await p.waitForSelector('.erro-box');
          expect(await text(p, '.erro-box')).toBe(uiText('err-precisa-admin'));
          expect(await p.locator('.screen .card.bloco .btn-primary').isEnabled()).toBe(true);
          expect(await p.locator('.summary-box').count()).toBe(0);

          await p.click('.disk >> nth=3');
          expect(await text(p, '.screen .card.bloco b')).toBe(uiText('esp-flash-titulo', { unidade: uiIsolate('F:') }));
          expect(await text(p, '.screen .card.bloco p')).toBe(`${uiText('esp-ssd-texto')} ${uiText('esp-flash-texto')}`);
          expect(await text(p, '.erro-box')).toBe(uiText('err-precisa-admin')); // only a new start clears it
          await p.click('.screen .card.bloco .link');
          expect(await text(p, '.modal h2')).toBe(uiText('esp-conf-titulo', { unidade: uiIsolate('F:') }));
          expect(await text(p, '.modal .guarantee')).toBe(uiText('esp-conf-nota'));
          await p.click('.modal .dialogo-x');
          expect(await p.locator('.modal').count()).toBe(0);
        },
        { held: true },
      ));

    it('&admin&unidade=C: retrims C:, and choosing the card again hides the summary', () =>
      onPage('?tela=espaco&admin&unidade=C:', async (p) => {
        await p.waitForSelector('.screen .card.bloco');
        expect(await checked(p, '.disk')).toBe(1);
        expect(await p.locator('.disk[aria-checked="true"] .disk-name').textContent()).toBe(cardName('C:', 'Windows'));
        expect(await p.locator('.screen .card.bloco .btn-outline').count()).toBe(0); // already elevated
        await p.click('.screen .card.bloco .btn-primary');
        await p.waitForSelector('.summary-box');
        expect(await text(p, '.summary-box')).toBe(uiText('esp-trim-ok', { unidade: uiIsolate('C:') }));
        await p.click('.disk >> nth=0');
        expect(await p.locator('.summary-box').count()).toBe(0);
      }));

    it('&unidade names no listed drive: nothing is chosen and no road shows', () =>
      onPage('?tela=espaco&unidade=Z:&apagar', async (p) => {
        await p.waitForSelector('.disk');
        await clockOf(p).idle(); // the automatic start's pause is over
        await quiet(p);
        expect(await checked(p, '.disk')).toBe(0);
        expect(await p.locator('.screen .card.bloco, #comecar-espaco, .modal').count()).toBe(0);
      }));

    it('&apagar opens the confirmation for D:, wipes it with the rail held, and Stop interrupts it', () =>
      onPage(
        '?tela=espaco&apagar',
        async (p) => {
          const clock = clockOf(p);
          await clock.advance(250); // the drive list, then the automatic start's pause
          await p.waitForSelector('.modal');
          expect(await text(p, '.modal h2')).toBe(uiText('esp-conf-titulo', { unidade: uiIsolate('D:') }));
          const confirm = p.locator('.modal .btn-perigo');
          expect(await confirm.isDisabled()).toBe(true);
          await p.click('.modal .consent');
          await confirm.click();
          await p.waitForSelector('.teste-topo');
          expect(await text(p, '.screen .eyebrow')).toBe(uiText('esp-de', { unidade: uiIsolate('D:') }));
          expect(await railDisabled(p)).toEqual([true, true, false, true, true]);
          // The first step is reported before its wait, which the held clock keeps from ending.
          await p.waitForFunction(() => document.querySelector('.teste-estado .muted')?.textContent !== '');
          expect(await text(p, '.teste-estado .muted')).toBe(uiIsolate('162\u00a0MB/s'));
          await p.click('.teste-topo .fim');
          await clock.release();
          await p.waitForSelector('.pronto-cab');
          expect(await railDisabled(p)).toEqual([false, false, false, false, false]);
          expect(await text(p, '.pronto-cab .eyebrow')).toBe(uiText('interrompido'));
          // Stopped after the first step: headed as stopped, with the bytes of that step.
          expect(await text(p, '.pronto-cab .h1')).toBe(uiText('esp-titulo-interrompido', { unidade: uiIsolate('D:') }));
          expect(await text(p, '.pronto-cab .lead')).toBe(
            [
              uiText('esp-pronto-texto', { tamanho: uiSize(412_800_000_000 / 60), pequenos: uiCount('un-arquivos-pequenos', 4000) }),
              uiText('esp-temporarios-ok'),
              uiText('esp-intocados'),
              uiText('levou', { tempo: uiDuration(2_580) }),
            ].join(' '),
          );
          expect(await p.locator('.pronto-ic.aviso').count()).toBe(1);
          await p.click('.pronto-cab ~ .acoes .btn-primary');
          await p.waitForSelector('.certifica');
          await p.click('.certifica .btn-ghost');
          await p.click('.pronto-cab ~ .acoes .btn-outline');
          expect(await p.locator('.disk[aria-checked="true"] .disk-name').textContent()).toBe(cardName('D:', 'Dados'));
        },
        { held: true },
      ));

    it('a wipe left to run ends in success', () =>
      onPage('?tela=espaco&apagar&unidade=E:', async (p) => {
        await p.click('.modal .consent');
        await p.click('.modal .btn-perigo');
        await p.waitForSelector('.pronto-cab');
        expect(await text(p, '.pronto-cab .eyebrow')).toBe(uiText('pronto'));
        expect(await text(p, '.pronto-cab .h1')).toBe(uiText('esp-pronto-titulo', { unidade: uiIsolate('E:') }));
        expect(await text(p, '.pronto-cab .lead')).toContain(
          uiText('esp-pronto-texto', { tamanho: uiSize(1_380_000_000_000 - 2_400_000), pequenos: uiCount('un-arquivos-pequenos', 4000) }),
        );
        expect(await p.locator('.pronto-ic.aviso').count()).toBe(0);
      }));
  });

  describe('the whole-disk screen', () => {
    const SEAGATE = 'Seagate Expansion HDD';

    it('?tela=disco lists the disks, chooses the first erasable one, shows why others are blocked, and leads to the guide', () =>
      onPage('?tela=disco', async (p) => {
        await p.waitForSelector('.drow');
        expect(await texts(p, '.drow .fname')).toEqual([SEAGATE, 'SanDisk Ultra USB 3.0', 'WDC WD10EZEX-08WN4A0', 'Samsung SSD 980 1TB']);
        expect(await texts(p, '.drow .chip')).toEqual([
          uiText('disco-pode'),
          uiText('disco-pode'),
          uiText('disco-nao-pode'),
          uiText('disco-do-windows'),
        ]);
        expect(await text(p, '.drow .fsub')).toBe(`HD · ${uiSize(2_000_398_934_016)} · ${uiIsolate('E:')}`);
        expect(await text(p, '.drow[aria-selected="true"] .fname')).toBe(SEAGATE);
        expect(await text(p, '.dpanel .disco-cab p')).toBe(
          `HD · USB · ${uiSize(2_000_398_934_016)} · ${uiText('disco-serie', { serie: 'NAA4XK2M' })} · ${uiText('disco-unidades', { unidades: uiIsolate('E:') })}`,
        );
        expect(await text(p, '.dpanel .acoes .muted')).toBe(uiText('cerca-de', { tempo: uiDuration(14_289) }));
        await p.click('.dpanel .options:not(.tres) .opt >> nth=1');
        await p.click('.dpanel .options.tres .opt >> nth=2');
        expect(await text(p, '.dpanel .acoes .muted')).toBe(uiText('cerca-de', { tempo: uiDuration(85_731) }));

        // Not elevated: the advice shows, and the start button explains instead of asking.
        expect(await text(p, '.advice .link')).toBe(uiText('reabrir-admin'));
        await p.click('#comecar-disco');
        expect(await p.locator('.modal').count()).toBe(0);
        expect(await text(p, '.dpanel .erro-box')).toBe(uiText('err-precisa-admin'));

        await p.click('.drow >> nth=2');
        expect(await text(p, '.dpanel .summary-box')).toBe(uiText('bloqueio-paginacao'));
        expect(await p.locator('.dpanel .options, .dpanel .consent, #comecar-disco, .dpanel .link').count()).toBe(0);
        expect(await text(p, '.dpanel .erro-box')).toBe(uiText('err-precisa-admin')); // stays until an erase starts
        await p.click('.drow >> nth=3');
        await p.click('.dpanel .summary-box .link');
        expect(await text(p, '.nav-b.on b')).toBe(uiText('nav-vender'));
        await p.click('.passos-ol .link >> nth=1');
        await p.waitForSelector('.drow[aria-selected="true"]');
        expect(await text(p, '.drow[aria-selected="true"] .fname')).toBe(SEAGATE);
        // The screen starts afresh: the choices are back to their defaults.
        expect(await text(p, '.dpanel .acoes .muted')).toBe(uiText('cerca-de', { tempo: uiDuration(14_289) }));
      }));

    it('&admin&apagar&disco=3 asks for the typed word, takes it with blanks around, and erases with both phases', () =>
      onPage(
        '?tela=disco&admin&apagar&disco=3',
        async (p) => {
          const clock = clockOf(p);
          await clock.advance(350); // the disk list, then the automatic start's pause
          await p.waitForSelector('.modal');
          expect(await text(p, '.modal h2')).toBe(
            uiText('disco-conf-titulo', { modelo: 'SanDisk Ultra USB 3.0', tamanho: uiSize(64_023_257_088) }),
          );
          expect(await text(p, '.modal .muted')).toBe(uiText('disco-conf-texto-unidades', { unidades: uiIsolate('F:') }));
          const confirm = p.locator('.modal .btn-perigo');
          await p.keyboard.type('APAGA');
          expect(await confirm.isDisabled()).toBe(true);
          await p.fill('#digite', '  apagar  ');
          expect(await confirm.isEnabled()).toBe(true);
          await p.press('#digite', 'Enter');
          await p.waitForSelector('.teste-topo');
          expect(await text(p, '.screen .h1')).toBe(uiText('disco-apagando', { modelo: 'SanDisk Ultra USB 3.0' }));
          expect(await railDisabled(p)).toEqual([true, true, true, false, true]);
          await clock.advance(50 * 45); // the one pass written; the read-back has begun
          await p.waitForFunction((want) => document.querySelector('.screen .eyebrow')?.textContent === want, uiText('disco-conferindo'));
          expect(await text(p, '.bigpct')).toBe(`${Math.floor(((1 + 0.15 * 0.1) / 1.15) * 100)}%`);
          await clock.release();
          await p.waitForSelector('.pronto-cab');
          expect(await text(p, '.pronto-cab .eyebrow')).toBe(uiText('pronto'));
          expect(await text(p, '.pronto-cab .lead')).toBe(
            [
              uiText('disco-pronto-gravados', { tamanho: uiSize(64_023_257_088), n: 1 }),
              uiText('disco-pronto-bateu', { tamanho: uiSize(1_002_000_000) }),
              uiText('levou', { tempo: uiDuration(13_300) }),
              uiText('disco-pronto-preparado'),
            ].join(' '),
          );
          await p.click('.pronto-cab ~ .acoes .btn-outline');
          await p.waitForSelector('.drow');
          expect(await text(p, '.drow[aria-selected="true"] .fname')).toBe('SanDisk Ultra USB 3.0');
        },
        { held: true },
      ));

    it('&confirmar&disco=0 opens the typed confirmation for the chosen disk, whatever its state and the rights', () =>
      onPage('?tela=disco&confirmar&disco=0', async (p) => {
        await p.waitForSelector('.modal');
        expect(await text(p, '.modal h2')).toBe(
          uiText('disco-conf-titulo', { modelo: 'Samsung SSD 980 1TB', tamanho: uiSize(1_000_204_886_016) }),
        );
        expect(await text(p, '.modal .guarantee')).toBe(uiText('disco-conf-nota'));
        expect(await p.evaluate(() => document.activeElement?.id)).toBe('digite');
        await p.click('.modal .btn-ghost');
        expect(await p.locator('.modal').count()).toBe(0);
        expect(await text(p, '.dpanel .summary-box')).toBe(`${uiText('bloqueio-sistema')} ${uiText('ver-passo-a-passo')}`);
      }));

    it('&admin&disco=0&apagar chooses the Windows disk and presses nothing; Stop interrupts an erase without preparing', () =>
      onPage('?tela=disco&admin&disco=0&apagar', async (p) => {
        await p.waitForSelector('.dpanel .summary-box');
        await clockOf(p).idle(); // the automatic start's pause is over
        await quiet(p);
        expect(await text(p, '.drow[aria-selected="true"] .fname')).toBe('Samsung SSD 980 1TB');
        expect(await p.locator('.modal, #comecar-disco, .advice').count()).toBe(0);

        await p.click('.drow >> nth=0');
        await p.click('.dpanel .consent'); // do not prepare
        await p.click('#comecar-disco');
        await p.fill('#digite', 'APAGAR');
        const clock = clockOf(p);
        await clock.hold(); // the erase waits at its first step until Stop has been pressed
        await p.click('.modal .btn-perigo');
        await p.waitForSelector('.teste-topo');
        await p.click('.teste-topo .fim');
        await clock.release();
        await p.waitForSelector('.pronto-cab');
        expect(await text(p, '.pronto-cab .eyebrow')).toBe(uiText('disco-interrompido'));
        // Stopped in its first step: neither "fully erased" nor a read-back that matched.
        expect(await text(p, '.pronto-cab .h1')).toBe(uiText('disco-titulo-interrompido', { modelo: 'Seagate Expansion HDD' }));
        expect(await text(p, '.pronto-cab .lead')).toBe(
          [
            uiText('disco-gravados-parte', { x: uiSize(2_000_398_934_016 / 50), y: uiSize(2_000_398_934_016) }),
            uiText('disco-nao-conferido'),
            uiText('levou', { tempo: uiDuration(13_300) }),
            uiText('disco-pronto-sem-particoes'),
          ].join(' '),
        );
      }));
  });
});
