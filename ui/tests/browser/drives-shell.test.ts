// The free-space and whole-disk screens inside the shell, on Linux: the page runs its in-shell
// code against a scripted shell that records every call and answers only when the test says so,
// so answers can come late, out of order, or after the list has changed.
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import type { DiskInfo, FreeSpaceResult, VolumeInfo } from '../../src/bridge/types';
import { builtPage, emit, listening, log, quiet, sent, sentTimes, settle, text, texts, type ShellAbout } from './harness';
import { wordsOf } from './words';

const { uiText, uiSize, uiDuration } = wordsOf('pt-BR', 'linux');
const page = builtPage();

const inShell = (
  screen: 'espaco' | 'disco',
  test: (p: Page) => Promise<void>,
  about: Partial<ShellAbout> = {},
  viewport = { width: 1280, height: 800 },
) =>
  page.run('', { shell: about, viewport }, async ({ page: p }) => {
    await p.click(`.nav-b >> nth=${screen === 'espaco' ? 2 : 3}`);
    await test(p);
  });

const LONG_MOUNT = '/media/ana/PENDRIVE-DA-ANA-COM-AS-FOTOS-DE-2024';
// A long label, and a long mount point with no place to break.
const ARCHIVE_LABEL = 'Arquivo morto da contabilidade de 2019 a 2024';
const ARCHIVE_MOUNT = '/media/ana/ARQUIVO_MORTO_DA_CONTABILIDADE_DE_2019_A_2024';

function volume(letra: string, ssd: boolean | null, over: Partial<VolumeInfo> = {}): VolumeInfo {
  return {
    letra,
    rotulo: '',
    sistema_de_arquivos: 'ext4',
    total: 100_000_000_000,
    livre: 40_000_000_000,
    removivel: false,
    sistema: false,
    disco: 0,
    ssd,
    ...over,
  };
}

const DRIVES: VolumeInfo[] = [
  volume('/', true, { sistema: true, rotulo: 'raiz' }),
  volume(LONG_MOUNT, true, { removivel: true, rotulo: 'FOTOS', sistema_de_arquivos: 'exfat' }),
  volume('/srv', false, { rotulo: 'dados' }),
];

describe('the free-space screen inside the shell', () => {
  it('marks a retrim done only for the drive it was asked for, whatever order the answers come in', () =>
    inShell(
      'espaco',
      async (p) => {
        await sentTimes(p, 'ver_unidades', 1);
        await settle(p, 'ver_unidades', 0, { ok: DRIVES });
        await p.waitForSelector('.disk[aria-checked="true"]');
        expect(await text(p, '.disk[aria-checked="true"] .disk-name')).toBe('dados');
        expect(await text(p, '.disk[aria-checked="true"] .disk-sub.ponto')).toBe('/srv');

        await p.click('.disk >> nth=0');
        expect(await p.locator('.disk-tags >> nth=0').textContent()).toBe('LinuxSSD');
        await p.click('.screen .card.bloco .btn-primary');
        await p.click('.disk >> nth=1');
        expect(await p.locator('.screen .card.bloco .btn-primary').isEnabled()).toBe(true);
        await p.click('.screen .card.bloco .btn-primary');
        expect(await sentTimes(p, 'otimizar_ssd', 2)).toEqual([{ letra: '/' }, { letra: LONG_MOUNT }]);

        // The answer for "/" arrives while the stick is on screen and its own retrim runs.
        await settle(p, 'otimizar_ssd', 0, { ok: null });
        await quiet(p);
        expect(await p.locator('.summary-box').count()).toBe(0);
        expect(await p.locator('.screen .card.bloco .btn-primary').isDisabled()).toBe(true);
        await settle(p, 'otimizar_ssd', 1, { ok: null });
        await p.waitForSelector('.summary-box');
        expect(await text(p, '.summary-box')).toBe(uiText('esp-trim-ok', { unidade: LONG_MOUNT }));

        // A late failure for another drive tells what happened, and stops no other spinner.
        await p.click('.disk >> nth=0');
        await p.click('.screen .card.bloco .btn-primary');
        await p.click('.disk >> nth=1');
        await settle(p, 'otimizar_ssd', 2, { err: { erro: 'abrir', mensagem: 'fstrim: /: a operação não é suportada' } });
        await p.waitForSelector('.erro-box');
        expect(await text(p, '.erro-box')).toBe(uiText('err-abrir', { mensagem: 'fstrim: /: a operação não é suportada' }));
        expect(await p.locator('.screen .card.bloco .btn-primary').isEnabled()).toBe(true);
      },
      { admin: true },
    ));

  it.each([
    { width: 1024, height: 560 },
    { width: 1280, height: 800 },
  ])('names each drive as the file manager does and shows its name and mount point whole, at %o', (viewport) =>
    inShell(
      'espaco',
      async (p) => {
        await sentTimes(p, 'ver_unidades', 1);
        const unlabelled = volume('/home', false, { total: 1_000_202_000_000 });
        const system = volume('/', false, { sistema: true });
        const archive = volume(ARCHIVE_MOUNT, false, { rotulo: ARCHIVE_LABEL, sistema_de_arquivos: 'xfs' });
        await settle(p, 'ver_unidades', 0, { ok: [...DRIVES, unlabelled, system, archive] });
        await p.waitForSelector('.disk');
        expect(await texts(p, '.disk-name')).toEqual([
          'raiz', 'FOTOS', 'dados', `${uiSize(1_000_202_000_000)} ext4`, uiText('unidade-do-sistema'), ARCHIVE_LABEL,
        ]);
        expect(await texts(p, '.disk-sub.ponto')).toEqual(['/', LONG_MOUNT, '/srv', '/home', '/', ARCHIVE_MOUNT]);
        // Long names and mount points wrap whole inside their card, each line clear of the next,
        // and so are whole in the card's accessible name.
        for (const nth of [1, 5]) {
          const card = p.locator(`.disk >> nth=${nth}`);
          const wrong = await card.evaluate((c) => {
            const box = c.getBoundingClientRect();
            const lines = [...c.querySelectorAll<HTMLElement>('.disk-name, .disk-name > bdi, .disk-sub')];
            return lines.flatMap((line, i) => {
              const r = line.getBoundingClientRect();
              const next = lines.slice(i + 1).find((l) => !line.contains(l))?.getBoundingClientRect();
              const out: string[] = [];
              if (r.left < box.left || r.right > box.right) out.push('outside its card');
              if (line.scrollWidth > line.clientWidth) out.push('cut');
              if (next && next.top < r.bottom - 0.5) out.push('runs into the next line');
              return out.map((what) => `${line.className || line.tagName} ${what}`);
            });
          });
          expect(wrong, `card ${nth}`).toEqual([]);
        }
        expect(await p.locator('.disk >> nth=5').textContent()).toContain(ARCHIVE_LABEL);
        expect(await p.locator('.disk >> nth=1').textContent()).toContain(LONG_MOUNT);

        // The start button names the chosen drive by its whole mount point, wrapped inside the screen.
        await p.click('.disk >> nth=5');
        const button = p.locator('#comecar-espaco');
        expect(await button.textContent()).toBe(uiText('esp-btn-limpar', { unidade: ARCHIVE_MOUNT }));
        const fits = await button.evaluate((b) => {
          const [r, line] = [b.getBoundingClientRect(), (b.parentElement as HTMLElement).getBoundingClientRect()];
          return r.left >= line.left - 0.5 && r.right <= line.right + 0.5 && b.scrollWidth <= b.clientWidth;
        });
        expect(fits).toBe(true);
      },
      {},
      viewport,
    ));

  it('gives each drive the advice and the estimate it calls for', () =>
    inShell('espaco', async (p) => {
      await sentTimes(p, 'ver_unidades', 1);
      const cases = [
        { drive: volume('/', false, { sistema: true }), advice: [uiText('esp-unidade-windows')], estimate: true },
        { drive: volume('/srv', false, { rotulo: 'dados' }), advice: [], estimate: true },
        // Nothing free: no time to fill it.
        { drive: volume('/cheio', false, { rotulo: 'cheio', livre: 0 }), advice: [], estimate: false },
      ];
      await settle(p, 'ver_unidades', 0, { ok: cases.map((c) => c.drive) });
      for (const [nth, { drive, advice, estimate }] of cases.entries()) {
        await p.click(`.disk >> nth=${nth}`);
        expect(await texts(p, '.screen .advice'), drive.letra).toEqual(advice);
        const free = uiText('livres', { tamanho: uiSize(drive.livre) });
        const time = uiText('esp-estimativa', { tempo: uiDuration(drive.livre / 120e6) });
        expect(await text(p, '.acoes .muted'), drive.letra).toBe(estimate ? `${free} · ${time}` : free);
      }
    }));

  it('follows the wipe\'s progress, and a fill folder that was never made is not given to the user to delete', () =>
    inShell('espaco', async (p) => {
      await sentTimes(p, 'ver_unidades', 1);
      await settle(p, 'ver_unidades', 0, { ok: DRIVES });
      await p.click('.opt >> nth=2'); // three passes
      await p.click('#comecar-espaco');
      await p.click('.modal .consent');
      await p.click('.modal .btn-perigo');
      expect(await sentTimes(p, 'limpar_espaco', 1)).toEqual([{ letra: '/srv', metodo: 'tres_passagens' }]);
      expect((await log(p)).filter((l) => /andamento_espaco|^limpar_espaco/.test(l))).toEqual([
        'listen andamento_espaco',
        'limpar_espaco {"letra":"/srv","metodo":"tres_passagens"}',
      ]);
      await emit(p, 'andamento_espaco', {
        passagem: 1, passagens: 3, gravados: 10_000_000_000, livre: 40_000_000_000, segundos: 3, velocidade: 162.5, pequenos: 0,
      });
      await expect.poll(() => text(p, '.bigpct')).toBe('41%');
      expect(await text(p, '.screen .lead')).toBe(uiText('esp-gravando-lead'));
      expect(await text(p, '.teste-estado')).toBe(
        `${uiText('x-de-y', { x: uiSize(1e10), y: uiSize(4e10) })}${uiText('passagem-de', { n: 2, total: 3 })} · 163\u00a0MB/s`,
      );

      const failed: FreeSpaceResult = {
        unidade: '/srv', metodo: 'tres_passagens', livre: 40_000_000_000, coberto: 0, pequenos: 0, passagens: 0,
        cancelado: false, falha: 'não deu para criar a pasta temporária (permissão negada)', limpou: false,
        inicio: 100, fim: 100, segundos: 0, fora_do_alcance: 0,
      };
      await settle(p, 'limpar_espaco', 0, { ok: { trabalho: 4, resultado: failed } });
      await p.waitForSelector('.pronto-cab');
      expect(await text(p, '.pronto-cab .eyebrow')).toBe(uiText('parou-antes'));
      expect(await text(p, '.pronto-cab .h1')).toBe(uiText('esp-titulo-falhou', { unidade: '/srv' }));
      expect(await text(p, '.pronto-cab .erro-box')).toBe(failed.falha);
      // No small file written: no "plus 0 small files".
      expect(await text(p, '.pronto-cab .lead')).toBe(
        [
          uiText('esp-pronto-texto-sem-pequenos', { tamanho: uiSize(0) }),
          uiText('esp-intocados'),
          uiText('levou', { tempo: uiDuration(0) }),
        ].join(' '),
      );
      expect(await listening(p, 'andamento_espaco')).toBe(0);
      expect(await p.locator('.nav-b:disabled').count()).toBe(0);

      // A rejected wipe goes back to the drives and says why; the drives are not read again.
      await p.click('.pronto-cab ~ .acoes .btn-outline');
      await p.click('#comecar-espaco');
      await p.click('.modal .consent');
      await p.click('.modal .btn-perigo');
      await sentTimes(p, 'limpar_espaco', 2);
      await settle(p, 'limpar_espaco', 1, { err: { erro: 'abrir', mensagem: 'a unidade não está mais conectada' } });
      await p.waitForSelector('.erro-box');
      expect(await text(p, '.erro-box')).toBe(uiText('err-abrir', { mensagem: 'a unidade não está mais conectada' }));
      expect(await sent(p, 'ver_unidades')).toHaveLength(1);
      expect(await p.locator('.nav-b:disabled').count()).toBe(0);
      const relaunch = p.locator('.screen button', { hasText: uiText('reabrir-admin') });
      expect(await relaunch.count()).toBe(0);

      // A drive that keeps blocks for root is wiped only as administrator: the refusal offers
      // the relaunch, and the next wipe that starts takes the error and the offer away.
      const wipeAgain = async (times: number) => {
        await p.click('#comecar-espaco');
        await p.click('.modal .consent');
        await p.click('.modal .btn-perigo');
        await sentTimes(p, 'limpar_espaco', times);
      };
      await wipeAgain(3);
      await settle(p, 'limpar_espaco', 2, { err: { erro: 'precisa_admin' } });
      await p.waitForSelector('.erro-box .link');
      expect(await text(p, '.erro-box')).toBe(`${uiText('err-precisa-admin')} ${uiText('reabrir-admin')}`);
      await relaunch.click();
      expect(await sent(p, 'reabrir_como_admin')).toHaveLength(1);
      await wipeAgain(4);
      await settle(p, 'limpar_espaco', 3, { ok: { trabalho: 5, resultado: { ...failed, falha: null, limpou: true, passagens: 1 } } });
      await p.click('.pronto-cab ~ .acoes .btn-outline');
      expect(await p.locator('.erro-box').count()).toBe(0);
      expect(await relaunch.count()).toBe(0);
    }));
});

function disk(numero: number, id: string, modelo: string, over: Partial<DiskInfo> = {}): DiskInfo {
  return {
    numero,
    id,
    modelo,
    serie: '',
    barramento: 'USB',
    tipo: 'Disco',
    ssd: false,
    bytes: 500_107_862_016,
    letras: [],
    removivel: true,
    sistema: false,
    bloqueio: null,
    ...over,
  };
}

const STICK = disk(1, 'aa11', 'Kingston DataTraveler', { tipo: 'Pendrive', ssd: true, bytes: 32_000_000_000, letras: [LONG_MOUNT] });
const EXTERNAL = disk(2, 'bb22', 'WD Elements');
const SYSTEM = disk(0, 'cc33', 'Samsung SSD 870', { barramento: 'SATA', ssd: true, sistema: true, bloqueio: 'sistema', letras: ['/', '/home'] });

describe('the whole-disk screen inside the shell', () => {
  async function openConfirmation(p: Page) {
    await p.click('#comecar-disco');
    await p.waitForSelector('.modal');
  }

  it('closes the typed confirmation when a late list gives the disk\'s number to another disk, and sends what was consented to', () =>
    inShell(
      'disco',
      async (p) => {
        await sentTimes(p, 'ver_discos', 1);
        await settle(p, 'ver_discos', 0, { ok: [STICK, EXTERNAL, SYSTEM] });
        await p.waitForSelector('#comecar-disco');
        expect(await text(p, '.drow[aria-selected="true"] .fname')).toBe(STICK.modelo);

        // A read asked for before the dialog opened answers while it is open.
        await p.click('.cab .btn-outline');
        await openConfirmation(p);
        await p.fill('#digite', 'APAGAR');
        const replugged = { ...EXTERNAL, numero: 1, id: 'dd44' };
        await settle(p, 'ver_discos', 1, { ok: [replugged, SYSTEM] });
        await expect.poll(() => p.locator('.modal').count()).toBe(0);
        expect(await text(p, '.drow[aria-selected="true"] .fname')).toBe(EXTERNAL.modelo);
        expect(await sent(p, 'apagar_disco')).toEqual([]);

        // A read that keeps the same disk under the same number leaves the consent standing.
        await p.click('.cab .btn-outline');
        await openConfirmation(p);
        await settle(p, 'ver_discos', 2, { ok: [{ ...replugged, letras: ['/mnt/x'] }, SYSTEM] });
        await quiet(p);
        expect(await p.locator('.modal').count()).toBe(1);
        await p.fill('#digite', ' apagar ');
        await p.press('#digite', 'Enter');
        expect(await sentTimes(p, 'apagar_disco', 1)).toEqual([
          { numero: 1, id: 'dd44', metodo: 'aleatorio', conferencia: 'amostras', prepararDepois: true },
        ]);
      },
      { admin: true },
    ));

  it('closes the confirmation when the disk leaves the list, and keeps the erase views on the disk being erased', () =>
    inShell(
      'disco',
      async (p) => {
        await sentTimes(p, 'ver_discos', 1);
        await settle(p, 'ver_discos', 0, { ok: [STICK, EXTERNAL, SYSTEM] });
        await p.click('.drow >> nth=1');
        await p.click('.cab .btn-outline');
        await p.click('.cab .btn-outline');
        await openConfirmation(p);
        await settle(p, 'ver_discos', 1, { ok: [STICK, SYSTEM] });
        await expect.poll(() => p.locator('.modal').count()).toBe(0);
        expect(await text(p, '.drow[aria-selected="true"] .fname')).toBe(STICK.modelo);

        await p.click('.dpanel .options.tres .opt >> nth=2');
        await p.click('.dpanel .options:not(.tres) .opt >> nth=1');
        await p.click('.dpanel .consent');
        await openConfirmation(p);
        await p.fill('#digite', 'APAGAR');
        await p.click('.modal .btn-perigo');
        expect(await sentTimes(p, 'apagar_disco', 1)).toEqual([
          { numero: 1, id: 'aa11', metodo: 'tres_passagens', conferencia: 'completa', prepararDepois: false },
        ]);
        expect(await text(p, '.teste-estado b')).toBe(uiText('disco-travando'));
        expect(await p.locator('.stat .sv').allTextContents()).toEqual([uiSize(32e9), '–', uiDuration(0), '0']);

        // The older read answers during the erase without the stick: the erase still shows it.
        await settle(p, 'ver_discos', 2, { ok: [EXTERNAL, SYSTEM] });
        await emit(p, 'andamento_disco', {
          fase: 'gravando', passagem: 1, passagens: 3, feitos: 16e9, total: 32e9, erros: 2, segundos: 500, velocidade: 151.5,
        });
        await expect.poll(() => text(p, '.bigpct')).toBe('47%');
        expect(await text(p, '.screen .h1')).toBe(uiText('disco-apagando', { modelo: STICK.modelo }));
        expect(await text(p, '.screen .lead')).toBe(uiText('disco-apagando-lead'));
        expect(await text(p, '.screen .eyebrow')).toBe(`${uiText('disco-gravando')} · ${uiText('passagem-de', { n: 2, total: 3 })}`);
        expect(await text(p, '.teste-estado .muted')).toBe(`152\u00a0MB/s · ${uiText('faltam', { tempo: uiDuration((3 - 1) * 32e9 / 151.5e6 - 16e9 / 151.5e6) })}`);
        expect(await p.locator('.stat .sv.danger').textContent()).toBe('2');
        await emit(p, 'andamento_disco', {
          fase: 'conferindo', passagem: 2, passagens: 3, feitos: 16e9, total: 32e9, erros: 2, segundos: 900, velocidade: 140,
        });
        await expect.poll(() => text(p, '.screen .eyebrow')).toBe(uiText('disco-conferindo'));
        expect(await text(p, '.teste-estado .muted')).toBe('140\u00a0MB/s');

        await settle(p, 'apagar_disco', 0, {
          ok: {
            trabalho: 9,
            preparado: false,
            erro_ao_preparar: null,
            resultado: {
              metodo: 'tres_passagens', conferencia: 'completa', tamanho: 32e9,
              passagens: ['zeros', 'uns', 'aleatorio'].map((padrao) => ({ padrao, bytes: 32e9, segundos: 300, erros: padrao === 'uns' ? 2 : 0 })),
              conferidos: 32e9, divergencias: 0, erros_de_leitura: 0, posicoes_com_erro: [4096, 8192],
              cancelado: false, inicio: 0, fim: 900, segundos: 900,
            },
          },
        });
        await p.waitForSelector('.pronto-cab');
        expect(await text(p, '.pronto-cab .eyebrow')).toBe(uiText('pronto-pendencias'));
        expect(await text(p, '.pronto-cab .h1')).toBe(uiText('disco-titulo-pendencias', { modelo: STICK.modelo }));
        expect(await text(p, '.wrap > .erro-box')).toBe(uiText('disco-setores-ruins'));
        expect(await listening(p, 'andamento_disco')).toBe(0);
        await p.click('.pronto-cab ~ .acoes .btn-outline');
        await sentTimes(p, 'ver_discos', 4);
      },
      { admin: true },
    ));

  it('warns of the drives a disk holds and of the reserve areas of its kind', () =>
    inShell('disco', async (p) => {
      await sentTimes(p, 'ver_discos', 1);
      const internal = disk(3, 'ee55', 'Crucial MX500', { barramento: 'SATA', ssd: true, removivel: false });
      const cases = [
        { disk: STICK, advice: [uiText('disco-tudo-em', { unidades: LONG_MOUNT }), uiText('disco-reserva-flash')] },
        { disk: { ...EXTERNAL, numero: 4, id: 'ff66', letras: ['/mnt/a', '/mnt/b'] }, advice: [uiText('disco-tudo-em', { unidades: '/mnt/a, /mnt/b' })] },
        { disk: internal, advice: [uiText('disco-reserva-ssd')] },
        { disk: EXTERNAL, advice: [] },
      ];
      await settle(p, 'ver_discos', 0, { ok: cases.map((c) => c.disk) });
      for (const [nth, { disk: d, advice }] of cases.entries()) {
        await p.click(`.drow >> nth=${nth}`);
        expect(await texts(p, '.dpanel .advice'), d.modelo).toEqual(advice);
      }
    }, { admin: true }));

  it('shows a failed preparation\'s reason, and after lista_mudou keeps the list and says why', () =>
    inShell(
      'disco',
      async (p) => {
        await sentTimes(p, 'ver_discos', 1);
        await settle(p, 'ver_discos', 0, { ok: [EXTERNAL, SYSTEM] });
        await openConfirmation(p);
        await p.fill('#digite', 'APAGAR');
        await p.click('.modal .btn-perigo');
        await sentTimes(p, 'apagar_disco', 1);
        await settle(p, 'apagar_disco', 0, { err: { erro: 'lista_mudou' } });
        await p.waitForSelector('.dpanel .erro-box');
        expect(await text(p, '.dpanel .erro-box')).toBe(uiText('err-lista-mudou'));
        expect(await p.locator('.drow').count()).toBe(2);
        expect(await sent(p, 'ver_discos')).toHaveLength(1);
        expect(await p.locator('.nav-b:disabled').count()).toBe(0);

        await openConfirmation(p);
        await p.fill('#digite', 'APAGAR');
        await p.click('.modal .btn-perigo');
        await sentTimes(p, 'apagar_disco', 2);
        expect(await p.locator('.erro-box').count()).toBe(0); // cleared when the erase starts
        await settle(p, 'apagar_disco', 1, {
          ok: {
            trabalho: 3,
            preparado: false,
            erro_ao_preparar: 'sfdisk: falhou ao escrever a tabela',
            resultado: {
              metodo: 'aleatorio', conferencia: 'amostras', tamanho: EXTERNAL.bytes,
              passagens: [{ padrao: 'aleatorio', bytes: EXTERNAL.bytes, segundos: 9, erros: 0 }],
              conferidos: 0, divergencias: 0, erros_de_leitura: 0, posicoes_com_erro: [],
              cancelado: false, inicio: 0, fim: 9, segundos: 9,
            },
          },
        });
        await p.waitForSelector('.pronto-cab');
        expect(await text(p, '.pronto-cab .eyebrow')).toBe(uiText('pronto-pendencias')); // nothing was read back
        expect(await text(p, '.pronto-cab .h1')).toBe(uiText('disco-titulo-pendencias', { modelo: EXTERNAL.modelo }));
        expect(await text(p, '.pronto-cab .lead')).toContain(uiText('disco-nao-conferido'));
        expect(await p.locator('.pronto-ic.aviso').count()).toBe(1);
        expect(await text(p, '.wrap > .advice')).toBe(uiText('disco-nao-preparou', { erro: 'sfdisk: falhou ao escrever a tabela' }));
        // Back at the disks, the refusal before this erase is not shown again.
        await p.click('.pronto-cab ~ .acoes .btn-outline');
        await sentTimes(p, 'ver_discos', 2);
        await settle(p, 'ver_discos', 1, { ok: [EXTERNAL, SYSTEM] });
        await p.waitForSelector('#comecar-disco');
        expect(await p.locator('.erro-box').count()).toBe(0);
      },
      { admin: true },
    ));

  it('not elevated: offers the relaunch and sends no erase; a failed read shows its text where the panel stands', () =>
    inShell('disco', async (p) => {
      await sentTimes(p, 'ver_discos', 1);
      await settle(p, 'ver_discos', 0, { err: 'a listagem parou' });
      await p.waitForSelector('.dpanel.vazio .erro-box');
      expect(await text(p, '.dpanel.vazio .erro-box')).toBe('a listagem parou');
      expect(await p.locator('.dlist .lendo').count()).toBe(1);
      await p.click('.cab .btn-outline');
      await settle(p, 'ver_discos', 1, { ok: [EXTERNAL] });
      await p.click('#comecar-disco');
      expect(await p.locator('.modal').count()).toBe(0);
      expect(await text(p, '.dpanel .erro-box')).toBe(uiText('err-precisa-admin'));
      await p.click('.advice .link');
      expect(await sentTimes(p, 'reabrir_como_admin', 1)).toEqual([{}]);
      expect(await sent(p, 'apagar_disco')).toEqual([]);
    }));
});
