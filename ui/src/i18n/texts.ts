// The eighteen message texts: per language the screen text, then the engine's own text,
// which the build takes byte for byte from the engine's folder.
import type { LanguageCode } from './languages';

import telasPtBR from '../locales/pt-BR/apagamento-telas.ftl?raw';
import telasPtPT from '../locales/pt-PT/apagamento-telas.ftl?raw';
import telasEn from '../locales/en/apagamento-telas.ftl?raw';
import telasEs from '../locales/es/apagamento-telas.ftl?raw';
import telasFr from '../locales/fr/apagamento-telas.ftl?raw';
import telasDe from '../locales/de/apagamento-telas.ftl?raw';
import telasIt from '../locales/it/apagamento-telas.ftl?raw';
import telasJa from '../locales/ja/apagamento-telas.ftl?raw';
import telasAr from '../locales/ar/apagamento-telas.ftl?raw';

import motorPtBR from '@motor-locales/pt-BR/apagamento.ftl?raw';
import motorPtPT from '@motor-locales/pt-PT/apagamento.ftl?raw';
import motorEn from '@motor-locales/en/apagamento.ftl?raw';
import motorEs from '@motor-locales/es/apagamento.ftl?raw';
import motorFr from '@motor-locales/fr/apagamento.ftl?raw';
import motorDe from '@motor-locales/de/apagamento.ftl?raw';
import motorIt from '@motor-locales/it/apagamento.ftl?raw';
import motorJa from '@motor-locales/ja/apagamento.ftl?raw';
import motorAr from '@motor-locales/ar/apagamento.ftl?raw';

export interface LanguageTexts {
  telas: string;
  motor: string;
}

export const TEXTS: Record<LanguageCode, LanguageTexts> = {
  'pt-BR': { telas: telasPtBR, motor: motorPtBR },
  'pt-PT': { telas: telasPtPT, motor: motorPtPT },
  en: { telas: telasEn, motor: motorEn },
  es: { telas: telasEs, motor: motorEs },
  fr: { telas: telasFr, motor: motorFr },
  de: { telas: telasDe, motor: motorDe },
  it: { telas: telasIt, motor: motorIt },
  ja: { telas: telasJa, motor: motorJa },
  ar: { telas: telasAr, motor: motorAr },
};
