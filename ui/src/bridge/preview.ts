// The developer preview's side of the bridge: answers when the page runs without the shell.
// The full simulations of the job screens live with those screens; what stands here is what
// the page shell itself needs to run in an ordinary browser.
import type { AnswerOf, ArgsOf, CommandName } from './types';

const state = { menu: false };

const wait = (ms: number) => new Promise<void>((resolve) => setTimeout(resolve, ms));

export async function previewCommand<K extends CommandName>(
  name: K,
  args: ArgsOf<K>,
  _onProgress?: (payload: unknown) => void,
): Promise<AnswerOf<K>> {
  switch (name) {
    case 'sobre':
      return {
        url: 'https://orvane.com/velmora',
        versao: '0.1.1',
        admin: false,
        windows: true,
        menu: state.menu,
        certificados: 'C:\\Users\\ana\\AppData\\Roaming\\Orvane\\Velmora\\certificados',
        abertos: [],
      } as AnswerOf<K>;
    case 'menu_contexto':
      await wait(200);
      state.menu = (args as ArgsOf<'menu_contexto'>).ligar;
      return state.menu as AnswerOf<K>;
    case 'definir_idioma':
      return (args as ArgsOf<'definir_idioma'>).codigo as AnswerOf<K>;
    case 'cancelar':
    case 'abrir_certificados':
    case 'abrir_recuperacao':
    case 'reabrir_como_admin':
    case 'abrir_link':
      return null as AnswerOf<K>;
    default:
      throw `${name}: not available in the preview`;
  }
}

export async function previewPickPaths(_folder: boolean): Promise<string[]> {
  return [];
}
