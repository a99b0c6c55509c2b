// The Files screen inside the shell: the page runs its in-shell code against a scripted shell
// injected before load, which records every call and answers only when the test says so.
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import type { PlanAnswer } from '../../src/bridge/types';
import { builtPage, emit, listening, log, quiet, sent, sentTimes, settle, type ShellAbout } from './harness';

const page = builtPage();

const inShell = (test: (p: Page) => Promise<void>, about: Partial<ShellAbout> = {}, query = '') =>
  page.run(query, { shell: about }, (opened) => test(opened.page));

const drop = (p: Page, paths: string[]) => emit(p, 'drag-drop', { paths, position: { x: 5, y: 5 } });

/** A plan answer of Linux paths: files with their sizes, and the folders named. */
function planOf(id: number, files: Array<[string, number]>, pastas: string[] = []): PlanAnswer {
  const itens = files.map(([caminho, bytes]) => ({ caminho, bytes, fluxos: [], incerto: false }));
  const escolhidos = [...new Set([...pastas, ...files.map(([c]) => c)])];
  return {
    id,
    plano: {
      escolhidos,
      itens,
      pastas,
      atalhos: [],
      recusados: [],
      bytes: itens.reduce((s, i) => s + i.bytes, 0),
      limpar_espaco_depois: false,
    },
    em_ssd: [],
  };
}

async function confirmErase(p: Page) {
  await p.click('.acoes .btn-perigo');
  await p.click('.modal .consent');
  await p.click('.modal .btn-perigo');
}

const ready = (p: Page) => expect.poll(() => listening(p, 'abrir')).toBe(1);

describe('the Files screen inside the shell', () => {
  it('plans dropped and second-start paths with the whole list, and a drop closes an open confirmation', () =>
    inShell(async (p) => {
      await ready(p);
      await emit(p, 'drag-enter', { paths: [], position: { x: 1, y: 1 } });
      expect(await p.locator('.drop.over').count()).toBe(1);
      await emit(p, 'drag-leave', { paths: [], position: { x: 1, y: 1 } });
      expect(await p.locator('.drop.over').count()).toBe(0);

      await drop(p, ['/home/ana/docs', '/home/ana/a.pdf']);
      expect(await sentTimes(p, 'planejar', 1)).toEqual([{ caminhos: ['/home/ana/docs', '/home/ana/a.pdf'] }]);
      await settle(p, 'planejar', 0, {
        ok: planOf(4, [['/home/ana/docs/x', 1000], ['/home/ana/docs/y', 2000], ['/home/ana/docsx', 7], ['/home/ana/a.pdf', 500]]),
      });
      await p.waitForSelector('.lista-res');
      // Folder rows count what lies under the folder with the platform's separator ("/" here).
      expect(await p.locator('.frow .fsub').first().textContent()).toBe('2 arquivos · 3\u00a0KB · /home/ana');

      await emit(p, 'abrir', ['/home/ana/a.pdf', '/srv/b']);
      const second = await sentTimes(p, 'planejar', 2);
      expect(second[1]).toEqual({ caminhos: ['/home/ana/docs', '/home/ana/a.pdf', '/srv/b'] });
      await settle(p, 'planejar', 1, { ok: planOf(5, [['/home/ana/a.pdf', 500], ['/srv/b', 9]]) });
      await p.click('.acoes .btn-perigo');
      await p.click('.modal .consent');
      await drop(p, ['/srv/c']);
      await expect.poll(() => p.locator('.modal').count()).toBe(0);

      const third = await sentTimes(p, 'planejar', 3);
      expect(third[2]?.caminhos).toHaveLength(4);
      await settle(p, 'planejar', 2, { ok: planOf(6, [['/srv/c', 1]]) });
      await confirmErase(p);
      expect(await sentTimes(p, 'apagar', 1)).toEqual([{ id: 6, metodo: 'aleatorio', conferir: true }]);
    }));

  it('shows only the latest plan request\'s outcome, and stays planning until it settles', () =>
    inShell(async (p) => {
      await ready(p);
      await drop(p, ['/a']);
      await drop(p, ['/b']);
      await sentTimes(p, 'planejar', 2);
      await settle(p, 'planejar', 0, { ok: planOf(1, [['/a', 10]]) });
      await quiet(p);
      expect(await p.locator('.vazio.lendo').count()).toBe(1);
      expect(await p.locator('.lista-res').count()).toBe(0);
      await settle(p, 'planejar', 1, { ok: planOf(2, [['/a', 10], ['/b', 20]]) });
      await p.waitForSelector('.lista-res');
      expect(await p.locator('.lr-h .h3').textContent()).toBe('2 arquivos · 30\u00a0bytes');

      // A newer answer first, then an older failure and an older success: both are ignored.
      await drop(p, ['/c']);
      await drop(p, ['/d']);
      await sentTimes(p, 'planejar', 4);
      await settle(p, 'planejar', 3, { ok: planOf(4, [['/d', 40]]) });
      await p.waitForSelector('.lista-res');
      await settle(p, 'planejar', 2, { err: 'o plano falhou' });
      await settle(p, 'planejar', 0, { ok: planOf(1, [['/a', 10]]) });
      await quiet(p);
      expect(await p.locator('.erro-box').count()).toBe(0);
      expect(await p.locator('.lr-h .h3').textContent()).toBe('1 arquivo · 40\u00a0bytes');
      await confirmErase(p);
      expect(await sentTimes(p, 'apagar', 1)).toEqual([{ id: 4, metodo: 'aleatorio', conferir: true }]);
    }));

  it('follows the erase\'s progress, and after lista_mudou shows why, keeps the plan and removes the subscription', () =>
    inShell(async (p) => {
      await ready(p);
      await drop(p, ['/a.txt']);
      await sentTimes(p, 'planejar', 1);
      await settle(p, 'planejar', 0, { ok: planOf(9, [['/a.txt', 2_000_000]]) });
      await p.click('.opt >> nth=1'); // zeros
      await p.click('.lista-res ~ .consent'); // no read-back
      await confirmErase(p);
      await sentTimes(p, 'apagar', 1);
      const order = (await log(p)).filter((l) => /andamento|^apagar/.test(l));
      expect(order).toEqual(['listen andamento', 'apagar {"id":9,"metodo":"zeros","conferir":false}']);
      await emit(p, 'andamento', {
        feitos: 500_000, total: 2_000_000, arquivos_feitos: 0, arquivos: 1, atual: '/a.txt', passagem: 0, passagens: 1, segundos: 2,
      });
      await expect.poll(() => p.locator('.bigpct').textContent()).toBe('25%');
      expect(await p.locator('.teste-estado').textContent()).toBe('a.txtfaltam cerca de 6\u00a0s');
      expect(await p.locator('.nav-b').evaluateAll((bs) => bs.map((b) => (b as HTMLButtonElement).disabled))).toEqual([
        false, true, true, true, true,
      ]);

      await settle(p, 'apagar', 0, { err: { erro: 'lista_mudou' } });
      await p.waitForSelector('.erro-box');
      expect(await p.locator('.erro-box').textContent()).toBe(
        'A lista mudou desde que foi mostrada. Confira de novo antes de apagar.',
      );
      expect(await p.locator('.frow .fname').allTextContents()).toEqual(['a.txt']);
      expect(await listening(p, 'andamento')).toBe(0);
      expect((await log(p)).at(-1)).toBe('unlisten andamento');
      expect(await p.locator('.nav-b:disabled').count()).toBe(0);
    }));

  it('ignores the preview\'s address options and takes the start-up paths once', () =>
    inShell(
      async (p) => {
        expect(await p.locator('.nav-b.on b').textContent()).toBe('Arquivos e pastas');
        expect(await sentTimes(p, 'planejar', 1)).toEqual([{ caminhos: ['/x/y.txt'] }]);
        await settle(p, 'planejar', 0, { ok: planOf(3, [['/x/y.txt', 10]]) });
        await p.waitForSelector('.lista-res');
        await quiet(p);
        expect(await p.locator('.btn-demo, .modal').count()).toBe(0);
        expect(await sent(p, 'apagar')).toEqual([]);
        await p.click('.nav-b >> nth=1');
        await p.click('.nav-b >> nth=0');
        await quiet(p);
        expect(await sent(p, 'planejar')).toHaveLength(1);
      },
      { abertos: ['/x/y.txt'] },
      '?tela=lixeira&lista&confirmar&apagar&falha',
    ));
});
