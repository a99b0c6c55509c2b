// The texts of the nine languages: the page's own (screens) and the engine's, each with its Linux
// wording. pt-BR, the fallback of every lookup, comes with the page; every other language is a
// chunk of its own, fetched when the page first needs it, so the first screen waits only for the
// language it is drawn in.
import type { LanguageCode } from './languages';

import telasPtBR from '../locales/pt-BR/apagamento-telas.ftl?raw';
import motorPtBR from '@motor-locales/pt-BR/apagamento.ftl?raw';
import telasLinuxPtBR from '../locales/pt-BR/apagamento-telas-linux.ftl?raw';
import motorLinuxPtBR from '@motor-locales/pt-BR/apagamento-linux.ftl?raw';

export interface LanguageTexts {
  telas: string;
  motor: string;
  /** The Linux wording of some screen messages, same ids and variables. */
  telasLinux: string;
  /** The Linux wording of some engine messages, same ids and variables. */
  motorLinux: string;
}

type Chunk = () => Promise<{ default: LanguageTexts }>;

const CHUNKS: Record<Exclude<LanguageCode, 'pt-BR'>, Chunk> = {
  'pt-PT': () => import('./texts/pt-PT'),
  en: () => import('./texts/en'),
  es: () => import('./texts/es'),
  fr: () => import('./texts/fr'),
  de: () => import('./texts/de'),
  it: () => import('./texts/it'),
  ja: () => import('./texts/ja'),
  ar: () => import('./texts/ar'),
};

const loaded = new Map<LanguageCode, LanguageTexts>([
  ['pt-BR', { telas: telasPtBR, motor: motorPtBR, telasLinux: telasLinuxPtBR, motorLinux: motorLinuxPtBR }],
]);

/** The texts of `code` if they are in, else undefined. */
export function loadedTexts(code: LanguageCode): LanguageTexts | undefined {
  return loaded.get(code);
}

/** The texts of `code`, fetched on first use. Rejects when the chunk cannot be fetched. */
export async function loadTexts(code: LanguageCode): Promise<LanguageTexts> {
  const have = loaded.get(code);
  if (have) return have;
  const texts = (await CHUNKS[code as Exclude<LanguageCode, 'pt-BR'>]()).default;
  loaded.set(code, texts);
  return texts;
}
