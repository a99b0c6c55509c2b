// The preview's files, Recycle Bin and file-erase simulations, answered in the back end's shapes.
import { uiText } from '../../i18n';
import type {
  EraseMethod,
  ErasePlan,
  FileFailure,
  FileProgress,
  FilesAnswer,
  PlanAnswer,
  PlanItem,
  RefusedItem,
} from '../types';
import { nextNumber, present, previewState, stopPoint, wait } from './state';

/** A sample user profile folder. */
export const SAMPLE_PROFILE = 'C:\\Users\\ana';

/** What `lista`, the sample button and a drop of samples hand over, in this order. */
export const SAMPLE_LIST: readonly string[] = [
  `${SAMPLE_PROFILE}\\Documents\\Bancos e impostos`,
  `${SAMPLE_PROFILE}\\Downloads\\extrato-cartao-2026-09.pdf`,
  `${SAMPLE_PROFILE}\\Desktop\\RG e CPF digitalizados.zip`,
  `${SAMPLE_PROFILE}\\Documents`,
];

export const SAMPLE_CERTIFICATES = `${SAMPLE_PROFILE}\\AppData\\Roaming\\Orvane\\Velmora\\certificados`;

/** The file picker gives one sample file, the folder picker one sample folder. */
export function samplePick(folder: boolean): string[] {
  return [SAMPLE_LIST[folder ? 0 : 1] as string];
}

const DRIVE_ROOT = /^[a-z]:\\?$/i;
const PERSONAL_FOLDER = /\\documents$/i;
const FILE_NAME = /\.[a-z0-9]{2,4}$/i;

function refused(caminho: string, recusa: 'raiz' | 'pasta_pessoal'): RefusedItem {
  const explicacao = uiText(recusa === 'raiz' ? 'recusa-raiz' : 'recusa-pasta-pessoal');
  return { caminho, motivo: { tipo: 'protegida', recusa, explicacao, contem: false } };
}

function sampleFile(caminho: string): PlanItem {
  // The size and stream tests read the ending as written, unlike the file test above.
  const bytes = caminho.endsWith('.mp4') ? 1_240_000_000 : caminho.endsWith('.zip') ? 86_400_000 : 2_480_000;
  return { caminho, bytes, fluxos: caminho.endsWith('.pdf') ? ['Zone.Identifier'] : [], incerto: false };
}

function sampleFolder(path: string): { itens: PlanItem[]; pastas: string[] } {
  const itens = Array.from({ length: 46 }, (_, i) => {
    const n = i + 1;
    return {
      caminho: `${path}\\documento-${String(n).padStart(2, '0')}.pdf`,
      bytes: 380_000 + n * 21_000,
      fluxos: [],
      incerto: n === 7,
    };
  });
  return { itens, pastas: [`${path}\\2024`, `${path}\\2025`, path] };
}

function answer(plano: ErasePlan): PlanAnswer {
  const em_ssd = plano.itens.some((i) => i.caminho.startsWith('C:')) ? ['C:'] : [];
  const planAnswer = { id: nextNumber(), plano, em_ssd };
  issued.set(planAnswer.id, planAnswer);
  return planAnswer;
}

/** Plans handed out, so the simulated erase can play the plan its number names. */
const issued = new Map<number, PlanAnswer>();

/** The plan rules of the preview: roots and personal folders refused, names with an ending are files. */
export function samplePlan(caminhos: string[]): PlanAnswer {
  const plano: ErasePlan = {
    escolhidos: [...caminhos],
    itens: [],
    pastas: [],
    atalhos: [],
    recusados: [],
    bytes: 0,
    limpar_espaco_depois: false,
  };
  for (const path of caminhos) {
    if (DRIVE_ROOT.test(path)) plano.recusados.push(refused(path, 'raiz'));
    else if (PERSONAL_FOLDER.test(path)) plano.recusados.push(refused(path, 'pasta_pessoal'));
    else if (FILE_NAME.test(path)) plano.itens.push(sampleFile(path));
    else {
      const folder = sampleFolder(path);
      plano.itens.push(...folder.itens);
      plano.pastas.push(...folder.pastas);
    }
  }
  plano.bytes = plano.itens.reduce((sum, i) => sum + i.bytes, 0);
  plano.limpar_espaco_depois = plano.itens.some((i) => i.incerto);
  return answer(plano);
}

/** A bin of 318 photos on C:, $R000000.jpg to $R00008T.jpg. */
export function sampleBin(): PlanAnswer {
  const itens = Array.from({ length: 318 }, (_, i) => ({
    caminho: `C:\\$Recycle.Bin\\S-1-5-21\\$R${i.toString(36).toUpperCase().padStart(6, '0')}.jpg`,
    bytes: 1_900_000 + (i % 17) * 130_000,
    fluxos: [],
    incerto: false,
  }));
  return answer({
    escolhidos: [],
    itens,
    pastas: [],
    atalhos: [],
    recusados: [],
    bytes: itens.reduce((sum, i) => sum + i.bytes, 0),
    limpar_espaco_depois: false,
  });
}

const EMPTY_PLAN: ErasePlan = {
  escolhidos: [],
  itens: [],
  pastas: [],
  atalhos: [],
  recusados: [],
  bytes: 0,
  limpar_espaco_depois: false,
};

/**
 * The file erase played as a timed sequence of reports, one per item. The plan number is not
 * checked: the preview never answers `lista_mudou`.
 */
export async function simulateFileErase(
  id: number,
  metodo: EraseMethod,
  conferir: boolean,
  onProgress: (p: FileProgress) => void,
): Promise<FilesAnswer> {
  const plano = issued.get(id)?.plano ?? EMPTY_PLAN;
  previewState.cancelar = false;
  const passagens = metodo === 'tres_passagens' ? 3 : 1;
  const total = plano.bytes * passagens;
  const count = plano.itens.length;
  let done = 0;
  let bytesDone = 0;
  let incertos = 0;
  for (const item of plano.itens) {
    if (previewState.cancelar) break;
    if (item.incerto) incertos += 1;
    await stopPoint(done / count);
    bytesDone += item.bytes;
    onProgress({
      feitos: bytesDone * passagens,
      total,
      arquivos_feitos: done + 1,
      arquivos: count,
      atual: item.caminho,
      passagem: passagens - 1,
      passagens,
      segundos: (done + 1) * 0.4,
    });
    done += 1;
    await wait(Math.max(8, 1600 / count));
  }
  const falhas: FileFailure[] = present('falha')
    ? [{ caminho: plano.itens[0]?.caminho ?? '', motivo: uiText('erro-aberto') }]
    : [];
  const cancelado = previewState.cancelar;
  const fim = Math.floor(Date.now() / 1000);
  return {
    trabalho: nextNumber(),
    resultado: {
      metodo,
      conferido: conferir,
      escolhidos: plano.escolhidos,
      // A failure in a plan with nothing done (or an empty plan) must not count below none.
      arquivos: Math.max(0, done - falhas.length),
      bytes: bytesDone,
      pastas: cancelado ? 0 : plano.pastas.length,
      atalhos: 0,
      fluxos: plano.itens.reduce((sum, i) => sum + i.fluxos.length, 0),
      divergencias: 0,
      falhas,
      recusados: plano.recusados.length,
      cancelado,
      inicio: fim - 40,
      fim,
      segundos: 40,
      incertos,
    },
  };
}
