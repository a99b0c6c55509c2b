import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { DiskProgress, FileProgress, PlanAnswer, SpaceProgress } from '../types';
import * as previewModule from './index';
import { previewState } from './state';

type Preview = typeof previewModule;

/**
 * The preview as a reload leaves it (its number sequence starts again), under the given query
 * string. The module is loaded once: loading it again per test costs seconds on a busy machine.
 */
async function preview(search = ''): Promise<Preview> {
  vi.stubGlobal('location', { search });
  Object.assign(previewState, { id: 0, cancelar: false, menu: false });
  return previewModule;
}

beforeEach(() => vi.useFakeTimers());
afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

async function planOf(p: Preview, caminhos: string[]): Promise<PlanAnswer> {
  const answer = p.previewCommand('planejar', { caminhos });
  await vi.advanceTimersByTimeAsync(300);
  return answer;
}

describe('the sample plans', () => {
  it('plans the sample list to 48 items, 3 folders and one refusal', async () => {
    const p = await preview();
    const { id, plano, em_ssd } = await planOf(p, [...p.SAMPLE_LIST]);
    expect(id).toBe(1);
    expect(em_ssd).toEqual(['C:']);
    expect(plano.itens).toHaveLength(48);
    expect(plano.bytes).toBe(129_061_000);
    expect(plano.limpar_espaco_depois).toBe(true);
    expect(plano.itens.filter((i) => i.incerto).map((i) => i.caminho)).toEqual([
      'C:\\Users\\ana\\Documents\\Bancos e impostos\\documento-07.pdf',
    ]);
    expect(plano.pastas.map((f) => f.slice(f.lastIndexOf('\\')))).toEqual(['\\2024', '\\2025', '\\Bancos e impostos']);
    expect(plano.recusados).toEqual([
      {
        caminho: 'C:\\Users\\ana\\Documents',
        motivo: { tipo: 'protegida', recusa: 'pasta_pessoal', explicacao: expect.stringMatching(/pessoal/), contem: false },
      },
    ]);
    expect(plano.itens.filter((i) => i.fluxos.length > 0).map((i) => i.fluxos)).toEqual([['Zone.Identifier']]);
  });

  it.each([
    ['c:', 'refused raiz'],
    ['D:\\', 'refused raiz'],
    ['E:\\Users\\ana\\DOCUMENTS', 'refused pasta_pessoal'],
    ['E:\\v\\filme.mp4', 'file 1240000000'],
    ['E:\\v\\FILME.MP4', 'file 2480000'],
    ['E:\\v\\fotos.zip', 'file 86400000'],
    ['E:\\v\\notas', 'folder 46'],
  ])('%s: %s', async (path, want) => {
    const { plano, em_ssd } = await planOf(await preview(), [path]);
    const got = plano.recusados[0]?.motivo.tipo === 'protegida'
      ? `refused ${plano.recusados[0].motivo.recusa}`
      : plano.pastas.length > 0
        ? `folder ${plano.itens.length}`
        : `file ${plano.bytes}`;
    expect(got).toBe(want);
    expect(em_ssd).toEqual([]);
  });

  it('reads a bin of 318 photos on C:', async () => {
    const p = await preview();
    const answer = p.previewCommand('lixeira', {});
    await vi.advanceTimersByTimeAsync(300);
    const { plano, em_ssd } = await answer;
    expect(plano.itens).toHaveLength(318);
    expect(plano.itens[0]?.caminho).toBe('C:\\$Recycle.Bin\\S-1-5-21\\$R000000.jpg');
    expect(plano.itens[317]?.caminho).toBe('C:\\$Recycle.Bin\\S-1-5-21\\$R00008T.jpg');
    expect(plano.bytes).toBe(931_020_000);
    expect(em_ssd).toEqual(['C:']);
  });
});

describe('the simulated file erase', () => {
  async function erase(search: string, metodo: 'aleatorio' | 'tres_passagens' = 'aleatorio') {
    const p = await preview(search);
    const plan = await planOf(p, [...p.SAMPLE_LIST]);
    const reports: FileProgress[] = [];
    let settled = false;
    const job = p
      .previewCommand('apagar', { id: plan.id, metodo, conferir: true }, (r) => reports.push(r as FileProgress))
      .finally(() => (settled = true));
    return { p, plan, reports, job, settled: () => settled };
  }

  it('reports every item, then answers with the next number', async () => {
    const { plan, reports, job } = await erase('', 'tres_passagens');
    await vi.runAllTimersAsync();
    const { trabalho, resultado } = await job;
    expect(trabalho).toBe(plan.id + 1);
    expect(reports).toHaveLength(48);
    expect(reports[47]).toMatchObject({ feitos: 3 * 129_061_000, total: 3 * 129_061_000, arquivos_feitos: 48, passagem: 2, passagens: 3 });
    expect(resultado).toMatchObject({ arquivos: 48, bytes: 129_061_000, pastas: 3, fluxos: 1, recusados: 1, falhas: [], cancelado: false });
    expect(resultado.fim - resultado.inicio).toBe(40);
  });

  it('with falha lists the first item as failed and counts one file less', async () => {
    const { plan, job } = await erase('?falha');
    await vi.runAllTimersAsync();
    const { resultado } = await job;
    expect(resultado.arquivos).toBe(47);
    expect(resultado.falhas).toEqual([{ caminho: plan.plano.itens[0]?.caminho, motivo: expect.stringMatching(/aberto/) }]);
  });

  it('with parar=0.5 reports 24 items and then never answers', async () => {
    const { reports, settled } = await erase('?parar=0.5');
    await vi.advanceTimersByTimeAsync(60_000);
    expect(reports).toHaveLength(24);
    expect(settled()).toBe(false);
  });

  it('stops at the next step after cancelar, without the folders', async () => {
    const { p, reports, job } = await erase('');
    await vi.advanceTimersByTimeAsync(100);
    await p.previewCommand('cancelar', {});
    await vi.runAllTimersAsync();
    const { resultado } = await job;
    expect(resultado).toMatchObject({ cancelado: true, pastas: 0, arquivos: reports.length });
    expect(reports.length).toBeGreaterThan(0);
    expect(reports.length).toBeLessThan(48);
  });
});

describe('the simulated free-space wipe and retrim', () => {
  async function wipe(search: string, letra: string, metodo: 'aleatorio' | 'tres_passagens') {
    const p = await preview(search);
    const reports: SpaceProgress[] = [];
    let settled = false;
    const job = p
      .previewCommand('limpar_espaco', { letra, metodo }, (r) => reports.push(r as SpaceProgress))
      .finally(() => (settled = true));
    return { p, reports, job, settled: () => settled };
  }

  it('lists the four sample drives after 200 ms', async () => {
    const p = await preview();
    let drives: Array<{ letra: string; ssd: boolean | null }> | null = null;
    void p.previewCommand('ver_unidades', {}).then((d) => (drives = d));
    await vi.advanceTimersByTimeAsync(199);
    expect(drives).toBeNull();
    await vi.advanceTimersByTimeAsync(1);
    expect(drives!.map((d) => `${d.letra}${d.ssd ? ' ssd' : ''}`)).toEqual(['C: ssd', 'D:', 'E:', 'F: ssd']);
  });

  it('plays sixty steps a pass, 40 ms apart, then answers with what a clean wipe reports', async () => {
    const { reports, job, settled } = await wipe('', 'E:', 'tres_passagens');
    await vi.advanceTimersByTimeAsync(40 * 60);
    expect(reports).toHaveLength(61); // the first step of pass 2 is reported before its wait
    expect(reports[59]).toEqual({
      passagem: 0, passagens: 3, gravados: 1_380_000_000_000, livre: 1_380_000_000_000, segundos: 4_200, velocidade: 162, pequenos: 0,
    });
    await vi.advanceTimersByTimeAsync(40 * 120);
    expect(settled()).toBe(true);
    const { trabalho, resultado } = await job;
    expect(trabalho).toBe(1);
    expect(reports).toHaveLength(180);
    expect(resultado).toMatchObject({
      unidade: 'E:', metodo: 'tres_passagens', livre: 1_380_000_000_000, coberto: 1_379_997_600_000, pequenos: 4_000,
      passagens: 3, cancelado: false, falha: null, limpou: true, segundos: 2_580,
    });
    expect(resultado.fim - resultado.inicio).toBe(2_580);
  });

  it('with parar=0.5 holds at half of the passes for good; cancelar ends it at the next step', async () => {
    const held = await wipe('?parar=0.5', 'D:', 'aleatorio');
    await vi.advanceTimersByTimeAsync(60_000);
    expect(held.reports).toHaveLength(29);
    expect(held.settled()).toBe(false);

    const stopped = await wipe('', 'D:', 'aleatorio');
    await vi.advanceTimersByTimeAsync(400);
    await stopped.p.previewCommand('cancelar', {});
    await vi.advanceTimersByTimeAsync(40);
    expect((await stopped.job).resultado.cancelado).toBe(true);
    expect(stopped.reports.length).toBeLessThan(60);
  });

  it.each([
    ['?admin', 'answers null'],
    ['', 'rejects precisa_admin'],
  ])('retrim with %j after 900 ms %s', async (search, want) => {
    const p = await preview(search);
    let outcome = 'pending';
    void p.previewCommand('otimizar_ssd', { letra: 'C:' }).then(
      (v) => (outcome = `answers ${JSON.stringify(v)}`),
      (e: { erro: string }) => (outcome = `rejects ${e.erro}`),
    );
    await vi.advanceTimersByTimeAsync(899);
    expect(outcome).toBe('pending');
    await vi.advanceTimersByTimeAsync(1);
    expect(outcome).toBe(want);
  });
});

describe('the simulated whole-disk erase', () => {
  const SEAGATE = { numero: 2, id: 'c3' };
  const STICK = { numero: 3, id: 'd4' };
  async function eraseDisk(
    search: string,
    disk: { numero: number; id: string },
    metodo: 'aleatorio' | 'tres_passagens',
    conferencia: 'amostras' | 'completa' = 'amostras',
  ) {
    const p = await preview(search);
    const reports: DiskProgress[] = [];
    let settled = false;
    const job = p
      .previewCommand('apagar_disco', { ...disk, metodo, conferencia, prepararDepois: false }, (r) =>
        reports.push(r as DiskProgress),
      )
      .finally(() => (settled = true));
    return { p, reports, job, settled: () => settled };
  }

  it('lists the sample disks, erasable first, after 300 ms', async () => {
    const p = await preview();
    const disks = p.previewCommand('ver_discos', {});
    await vi.advanceTimersByTimeAsync(300);
    expect((await disks).map((d) => `${d.numero} ${d.bloqueio ?? '-'}`)).toEqual(['2 -', '3 -', '1 paginacao', '0 sistema']);
  });

  it('writes fifty steps a pass, reads back ten, and answers one pass record per pass', async () => {
    const { reports, job } = await eraseDisk('?admin', SEAGATE, 'tres_passagens', 'completa');
    await vi.advanceTimersByTimeAsync(3 * 50 * 45 + 10 * 40);
    const { trabalho, resultado, preparado, erro_ao_preparar } = await job;
    const bytes = 2_000_398_934_016;
    expect(trabalho).toBe(1);
    expect(reports.map((r) => r.fase).join().match(/gravando/g)).toHaveLength(150);
    expect(reports[149]).toEqual({
      fase: 'gravando', passagem: 2, passagens: 3, feitos: bytes, total: bytes, erros: 0, segundos: 39_000, velocidade: 151,
    });
    expect(reports.at(-1)).toEqual({
      fase: 'conferindo', passagem: 2, passagens: 3, feitos: 1e9, total: 1e9, erros: 0, segundos: 39_030, velocidade: 140,
    });
    expect([preparado, erro_ao_preparar]).toEqual([false, null]);
    expect(resultado.passagens.map((x) => x.padrao)).toEqual(['zeros', 'uns', 'aleatorio']);
    expect(resultado).toMatchObject({ tamanho: bytes, conferidos: bytes, segundos: 39_900, cancelado: false, posicoes_com_erro: [] });
  });

  it('samples 1,002,000,000 bytes, writes an SSD at 38 MB/s and holds at parar for good', async () => {
    const sampled = await eraseDisk('?admin', STICK, 'aleatorio');
    await vi.advanceTimersByTimeAsync(50 * 45 + 10 * 40);
    expect(sampled.reports[0]?.velocidade).toBe(38);
    expect((await sampled.job).resultado).toMatchObject({ conferidos: 1_002_000_000, passagens: [{ padrao: 'aleatorio' }] });

    const held = await eraseDisk('?admin&parar=0.5', STICK, 'aleatorio');
    await vi.advanceTimersByTimeAsync(60_000);
    expect(held.reports).toHaveLength(29); // 29 / 60 is below one half, 30 / 60 is not
    expect(held.settled()).toBe(false);
  });

  it.each([
    ['', SEAGATE, 'precisa_admin'],
    ['?admin', { numero: 2, id: 'd4' }, 'lista_mudou'],
  ])('with %j, disk %j is refused at once with %s', async (search, disk, erro) => {
    const { job, reports } = await eraseDisk(search, disk, 'aleatorio');
    await expect(job).rejects.toEqual({ erro });
    expect(reports).toEqual([]);
  });
});

describe('the address options', () => {
  it.each([
    ['?tela=vender', 'vender'],
    ['?tela=lixeira&lista', 'lixeira'],
    ['?tela=configuracoes', 'arquivos'],
    ['', 'arquivos'],
  ])('%j starts on %s', async (search, screen) => {
    expect((await preview(search)).previewStartScreen()).toBe(screen);
  });

  it('gives a screen its options, and the start-up answer the sample list and rights', async () => {
    const p = await preview('?confirmar&apagar=&unidade=D:&lista&admin');
    expect(p.previewScreenOptions()).toEqual({ unidade: 'D:', disco: null, confirmar: true, apagar: true });
    const about = await p.previewCommand('sobre', {});
    expect(about).toMatchObject({ admin: true, windows: true, abertos: p.SAMPLE_LIST });
    const plain = await (await preview('')).previewCommand('sobre', {});
    expect(plain).toMatchObject({ admin: false, abertos: [] });
  });

  it('the certificate names the job; plans and jobs share one sequence', async () => {
    const p = await preview();
    const first = await planOf(p, ['C:\\a.pdf']);
    const second = await planOf(p, ['C:\\a.pdf']);
    const path = p.previewCommand('certificado', { trabalho: 7, empresa: null, tecnico: null, cliente: null, fusoMinutos: 0 });
    await vi.advanceTimersByTimeAsync(400);
    expect([first.id, second.id]).toEqual([1, 2]);
    expect(await path).toEqual({ caminho: 'C:\\Users\\ana\\AppData\\Roaming\\Orvane\\Velmora\\certificados\\certificado-7.html', aberto: true });
  });
});
