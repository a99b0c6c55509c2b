// The erase methods in display order; `chave` forms the ids of their texts.
import { uiText } from '../i18n';
import type { EraseMethod } from '../bridge/types';

export interface MethodRow {
  metodo: EraseMethod;
  chave: string;
}

export const METHOD_TABLE: readonly MethodRow[] = [
  { metodo: 'aleatorio', chave: 'aleatorio' },
  { metodo: 'zeros', chave: 'zeros' },
  { metodo: 'tres_passagens', chave: 'tres' },
];

function chaveOf(metodo: string): string {
  return METHOD_TABLE.find((m) => m.metodo === metodo)?.chave ?? 'aleatorio';
}

/** The method's name; anything outside the table reads as the first method. */
export function methodName(metodo: string): string {
  return uiText(`met-${chaveOf(metodo)}-nome`);
}

export function methodDescription(metodo: string): string {
  return uiText(`met-${chaveOf(metodo)}-texto`);
}
