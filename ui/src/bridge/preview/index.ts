// The developer preview's side of the bridge: answers every command when the page runs without
// the shell, after fixed delays, in exactly the back end's shapes, so screens cannot tell.
import { PRODUCT_ADDRESS } from '../../settings';
import type { AnswerOf, ArgsOf, CommandName, DiskProgress, FileProgress, SpaceProgress } from '../types';
import { sampleDisks, sampleDrives, simulateDiskErase, simulateFreeSpaceWipe, simulateRetrim } from './drives';
import { SAMPLE_CERTIFICATES, SAMPLE_LIST, samplePick, sampleBin, samplePlan, simulateFileErase } from './files';
import { present, previewState, value, wait } from './state';

export { SAMPLE_LIST } from './files';

/** The screens the preview may start on; anything else starts on the Files screen. */
const START_SCREENS = ['lixeira', 'espaco', 'disco', 'vender'] as const;
export type PreviewStart = 'arquivos' | (typeof START_SCREENS)[number];

export function previewStartScreen(): PreviewStart {
  const tela = value('tela');
  return (START_SCREENS as readonly string[]).includes(tela ?? '') ? (tela as PreviewStart) : 'arquivos';
}

/** The system the preview plays: Windows, or Linux with `?linux`. */
export function previewPlatform(): 'windows' | 'linux' {
  return present('linux') ? 'linux' : 'windows';
}

/** Options a screen reads when it is created, so they act again each time it is shown. */
export interface ScreenOptions {
  unidade: string | null;
  disco: string | null;
  confirmar: boolean;
  apagar: boolean;
}

export function previewScreenOptions(): ScreenOptions {
  return {
    unidade: value('unidade'),
    disco: value('disco'),
    confirmar: present('confirmar'),
    apagar: present('apagar'),
  };
}

function openWebAddress(url: string): void {
  if (url.startsWith('http')) globalThis.open?.(url, '_blank', 'noopener');
}

export async function previewCommand<K extends CommandName>(
  name: K,
  args: ArgsOf<K>,
  onProgress?: (payload: unknown) => void,
): Promise<AnswerOf<K>> {
  const a = args as Record<string, unknown>;
  const report = onProgress ?? (() => undefined);
  switch (name) {
    case 'sobre':
      return {
        url: PRODUCT_ADDRESS,
        versao: '0.1.1',
        admin: present('admin'),
        windows: previewPlatform() === 'windows',
        menu: previewState.menu,
        certificados: SAMPLE_CERTIFICATES,
        abertos: present('lista') ? [...SAMPLE_LIST] : [],
      } as AnswerOf<K>;
    case 'menu_contexto':
      await wait(200);
      previewState.menu = a.ligar as boolean;
      return previewState.menu as AnswerOf<K>;
    case 'planejar':
      await wait(300);
      return samplePlan(a.caminhos as string[]) as AnswerOf<K>;
    case 'lixeira':
      await wait(300);
      return sampleBin() as AnswerOf<K>;
    case 'apagar': {
      const { id, metodo, conferir } = args as ArgsOf<'apagar'>;
      return (await simulateFileErase(id, metodo, conferir, report as (p: FileProgress) => void)) as AnswerOf<K>;
    }
    case 'ver_unidades':
      return (await sampleDrives()) as AnswerOf<K>;
    case 'limpar_espaco': {
      const { letra, metodo } = args as ArgsOf<'limpar_espaco'>;
      return (await simulateFreeSpaceWipe(letra, metodo, report as (p: SpaceProgress) => void)) as AnswerOf<K>;
    }
    case 'otimizar_ssd':
      return (await simulateRetrim()) as AnswerOf<K>;
    case 'ver_discos':
      return (await sampleDisks()) as AnswerOf<K>;
    case 'apagar_disco': {
      const { numero, id, metodo, conferencia, prepararDepois } = args as ArgsOf<'apagar_disco'>;
      const onDisk = report as (p: DiskProgress) => void;
      return (await simulateDiskErase(numero, id, metodo, conferencia, prepararDepois, onDisk)) as AnswerOf<K>;
    }
    case 'certificado':
      await wait(400);
      // With `?naoabre` the desktop cannot open it, as where no browser is set up.
      return {
        caminho: `${SAMPLE_CERTIFICATES}\\certificado-${a.trabalho as number}.html`,
        aberto: !present('naoabre'),
      } as AnswerOf<K>;
    case 'cancelar':
      previewState.cancelar = true;
      return null as AnswerOf<K>;
    case 'abrir_link':
      openWebAddress(a.url as string);
      return null as AnswerOf<K>;
    case 'definir_idioma':
    case 'abrir_certificados':
    case 'abrir_recuperacao':
    case 'reabrir_como_admin':
      return null as AnswerOf<K>;
    default:
      // Only a command added to the contract and not yet to the preview lands here.
      throw `${name}: not available in the preview`;
  }
}

export async function previewPickPaths(folder: boolean): Promise<string[]> {
  return samplePick(folder);
}
