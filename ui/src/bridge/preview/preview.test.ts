import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { FileProgress, PlanAnswer } from '../types';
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
    expect(await path).toBe('C:\\Users\\ana\\AppData\\Roaming\\Orvane\\Velmora\\certificados\\certificado-7.html');
  });
});
