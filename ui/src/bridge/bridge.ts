// The page's only road to the back end and the shell. Each wrapper has two branches: inside the
// shell it calls the back end; outside it the developer preview answers and no shell call is made.
import { uiText } from '../i18n';
import type { LanguageCode } from '../i18n/languages';
import type { Platform } from '../i18n';
import { inShell, shellBridge } from './global';
import {
  previewCommand,
  previewPickPaths,
  previewPlatform,
  previewScreenOptions,
  previewStartScreen,
  SAMPLE_LIST,
  type PreviewStart,
  type ScreenOptions,
} from './preview';
import { wait } from './preview/state';
import type {
  About,
  AnswerOf,
  CertificateIssued,
  ArgsOf,
  CommandName,
  DiskAnswer,
  DiskInfo,
  DiskProgress,
  EraseMethod,
  Events,
  FileProgress,
  FilesAnswer,
  FreeSpaceAnswer,
  PlanAnswer,
  SpaceProgress,
  VerifyMode,
  VolumeInfo,
} from './types';

export { inShell, type ScreenOptions };

const NO_OPTIONS: ScreenOptions = { unidade: null, disco: null, confirmar: false, apagar: false };

/** The start screen: the preview's `tela`; inside the shell always the Files screen. */
export function startScreen(): PreviewStart {
  return inShell ? 'arquivos' : previewStartScreen();
}

/**
 * The wording to draw the first frame with, before `sobre` answers: inside the shell the system
 * the web view runs on; the preview simulates the Windows program unless asked for Linux.
 */
export function startPlatform(): Platform {
  if (!inShell) return previewPlatform();
  return /Windows/.test(globalThis.navigator?.userAgent ?? '') ? 'windows' : 'linux';
}

/** The preview's options for a screen being created; inside the shell none ever act. */
export function screenOptions(): ScreenOptions {
  return inShell ? NO_OPTIONS : previewScreenOptions();
}

/**
 * The preview's own pause before a screen acts on its address options (pressing a start
 * button), on the preview's clock, so a test can drive it. Inside the shell no option acts.
 */
export function previewPause(ms: number): Promise<void> {
  return wait(ms);
}

/** The preview's sample paths for its sample button; inside the shell there is none. */
export function samplePaths(): string[] | null {
  return inShell ? null : [...SAMPLE_LIST];
}

/** One command, typed by its name. Rejections pass through untouched. */
export function invoke<K extends CommandName>(name: K, args: ArgsOf<K>): Promise<AnswerOf<K>> {
  if (!inShell) return previewCommand(name, args);
  return shellBridge().invoke(name, args as Record<string, unknown>) as Promise<AnswerOf<K>>;
}

/**
 * A job command followed through its progress event: subscribe, wait for the shell to confirm,
 * send, and remove the subscription once the command has settled either way, so no progress
 * of the job is missed and no subscription outlives it.
 */
async function runJob<K extends CommandName, E extends keyof Events>(
  event: E,
  name: K,
  args: ArgsOf<K>,
  onProgress: (payload: Events[E]) => void,
): Promise<AnswerOf<K>> {
  if (!inShell) return previewCommand(name, args, onProgress as (p: unknown) => void);
  const { listen } = await import('./shell/event');
  const unlisten = await listen<Events[E]>(event, onProgress);
  try {
    return await invoke(name, args);
  } finally {
    // The job's own answer or rejection is what the screen must see: a failed removal of
    // the subscription must not replace the result of an erase that has already run.
    await unlisten().catch(() => undefined);
  }
}

export async function setLanguage(codigo: LanguageCode): Promise<void> {
  await invoke('definir_idioma', { codigo });
}

export function about(): Promise<About> {
  return invoke('sobre', {});
}

export function plan(caminhos: string[]): Promise<PlanAnswer> {
  return invoke('planejar', { caminhos });
}

export function recycleBin(): Promise<PlanAnswer> {
  return invoke('lixeira', {});
}

export function eraseFiles(
  planAnswer: PlanAnswer,
  metodo: EraseMethod,
  conferir: boolean,
  onProgress: (p: FileProgress) => void,
): Promise<FilesAnswer> {
  return runJob('andamento', 'apagar', { id: planAnswer.id, metodo, conferir }, onProgress);
}

export async function cancel(): Promise<void> {
  await invoke('cancelar', {});
}

export function drives(): Promise<VolumeInfo[]> {
  return invoke('ver_unidades', {});
}

export function wipeFreeSpace(
  letra: string,
  metodo: EraseMethod,
  onProgress: (p: SpaceProgress) => void,
): Promise<FreeSpaceAnswer> {
  return runJob('andamento_espaco', 'limpar_espaco', { letra, metodo }, onProgress);
}

export async function retrim(letra: string): Promise<null> {
  return invoke('otimizar_ssd', { letra });
}

export function disks(): Promise<DiskInfo[]> {
  return invoke('ver_discos', {});
}

export function eraseDisk(
  disk: DiskInfo,
  metodo: EraseMethod,
  conferencia: VerifyMode,
  prepararDepois: boolean,
  onProgress: (p: DiskProgress) => void,
): Promise<DiskAnswer> {
  const args = { numero: disk.numero, id: disk.id, metodo, conferencia, prepararDepois };
  return runJob('andamento_disco', 'apagar_disco', args, onProgress);
}

/** Minutes east of UTC at this moment, daylight saving included (UTC−3 gives −180). */
export function timeZoneMinutes(now: Date = new Date()): number {
  return -now.getTimezoneOffset() || 0;
}

export function certificate(
  trabalho: number,
  empresa: string,
  tecnico: string,
  cliente: string,
): Promise<CertificateIssued> {
  const orNull = (text: string) => (text === '' ? null : text);
  return invoke('certificado', {
    trabalho,
    empresa: orNull(empresa),
    tecnico: orNull(tecnico),
    cliente: orNull(cliente),
    fusoMinutos: timeZoneMinutes(),
  });
}

export async function openCertificates(): Promise<void> {
  await invoke('abrir_certificados', {});
}

export function contextMenu(ligar: boolean): Promise<boolean> {
  return invoke('menu_contexto', { ligar });
}

export async function relaunchAsAdmin(): Promise<void> {
  await invoke('reabrir_como_admin', {});
}

export async function openRecovery(): Promise<void> {
  await invoke('abrir_recuperacao', {});
}

export async function openLink(url: string): Promise<void> {
  await invoke('abrir_link', { url });
}

/** The shell's open dialog: several files, or one folder. Cancelled gives an empty list. */
export async function pickPaths(folder: boolean): Promise<string[]> {
  if (!inShell) return previewPickPaths(folder);
  const { open } = await import('./shell/dialog');
  const chosen = await open({
    multiple: !folder,
    directory: folder,
    title: uiText(folder ? 'dlg-pasta' : 'dlg-arquivos'),
  });
  if (chosen === null || chosen === undefined) return [];
  return Array.isArray(chosen) ? chosen : [chosen];
}

/**
 * Dropped paths and a second start's paths, while the caller wants them. The remover may be
 * called at once, even before the subscriptions stand: they are then removed as they arrive,
 * so a screen that goes away early leaves nothing listening.
 */
export function watchIncomingPaths(
  onPaths: (paths: string[]) => void,
  onHover: (over: boolean) => void,
): () => void {
  if (!inShell) return () => undefined;
  let removed = false;
  const removers: Array<() => Promise<void>> = [];
  const keep = (remove: () => Promise<void>) => {
    if (removed) void remove();
    else removers.push(remove);
  };
  void (async () => {
    const [{ onDragDropEvent }, { listen }] = await Promise.all([
      import('./shell/webview'),
      import('./shell/event'),
    ]);
    keep(
      await onDragDropEvent((e) => {
        if (removed) return;
        if (e.type === 'enter' || e.type === 'over') onHover(true);
        else if (e.type === 'leave') onHover(false);
        else {
          onHover(false);
          onPaths(e.paths);
        }
      }),
    );
    keep(await listen<string[]>('abrir', (paths) => !removed && onPaths(paths)));
  })();
  return () => {
    removed = true;
    for (const remove of removers.splice(0)) void remove();
  };
}

export type WindowAction = 'minimizar' | 'maximizar' | 'fechar';

export async function windowControl(action: WindowAction): Promise<void> {
  if (!inShell) return;
  const win = await import('./shell/window');
  if (action === 'minimizar') await win.minimize();
  else if (action === 'maximizar') await win.toggleMaximize();
  else await win.close();
}

/** The sentence shown for a failed command, in the current language. */
export function commandErrorText(failure: unknown): string {
  if (typeof failure === 'object' && failure !== null && 'erro' in failure) {
    const { erro, mensagem } = failure as { erro: unknown; mensagem?: unknown };
    switch (erro) {
      case 'lista_mudou':
        return uiText('err-lista-mudou');
      case 'precisa_admin':
        return uiText('err-precisa-admin');
      case 'abrir':
        return uiText('err-abrir', { mensagem: String(mensagem ?? '') });
      case 'interno':
        return uiText('err-interno', { mensagem: String(mensagem ?? '') });
    }
    // Another tag is no sentence of ours: show what arrived, readable.
    return JSON.stringify(failure);
  }
  if (failure instanceof Error) return failure.message;
  return String(failure);
}
