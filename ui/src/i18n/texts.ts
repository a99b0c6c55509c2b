// The message texts: per language the screen text, then the engine's own text, which the build
// takes byte for byte from the engine's folder; and of each, the Linux wording of the messages
// that name something of Windows.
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

import telasLinuxPtBR from '../locales/pt-BR/apagamento-telas-linux.ftl?raw';
import telasLinuxPtPT from '../locales/pt-PT/apagamento-telas-linux.ftl?raw';
import telasLinuxEn from '../locales/en/apagamento-telas-linux.ftl?raw';
import telasLinuxEs from '../locales/es/apagamento-telas-linux.ftl?raw';
import telasLinuxFr from '../locales/fr/apagamento-telas-linux.ftl?raw';
import telasLinuxDe from '../locales/de/apagamento-telas-linux.ftl?raw';
import telasLinuxIt from '../locales/it/apagamento-telas-linux.ftl?raw';
import telasLinuxJa from '../locales/ja/apagamento-telas-linux.ftl?raw';
import telasLinuxAr from '../locales/ar/apagamento-telas-linux.ftl?raw';

import motorLinuxPtBR from '@motor-locales/pt-BR/apagamento-linux.ftl?raw';
import motorLinuxPtPT from '@motor-locales/pt-PT/apagamento-linux.ftl?raw';
import motorLinuxEn from '@motor-locales/en/apagamento-linux.ftl?raw';
import motorLinuxEs from '@motor-locales/es/apagamento-linux.ftl?raw';
import motorLinuxFr from '@motor-locales/fr/apagamento-linux.ftl?raw';
import motorLinuxDe from '@motor-locales/de/apagamento-linux.ftl?raw';
import motorLinuxIt from '@motor-locales/it/apagamento-linux.ftl?raw';
import motorLinuxJa from '@motor-locales/ja/apagamento-linux.ftl?raw';
import motorLinuxAr from '@motor-locales/ar/apagamento-linux.ftl?raw';

export interface LanguageTexts {
  telas: string;
  motor: string;
  /** The Linux wording of some screen messages, same ids and variables. */
  telasLinux: string;
  /** The Linux wording of some engine messages, same ids and variables. */
  motorLinux: string;
}

export const TEXTS: Record<LanguageCode, LanguageTexts> = {
  'pt-BR': { telas: telasPtBR, motor: motorPtBR, telasLinux: telasLinuxPtBR, motorLinux: motorLinuxPtBR },
  'pt-PT': { telas: telasPtPT, motor: motorPtPT, telasLinux: telasLinuxPtPT, motorLinux: motorLinuxPtPT },
  en: { telas: telasEn, motor: motorEn, telasLinux: telasLinuxEn, motorLinux: motorLinuxEn },
  es: { telas: telasEs, motor: motorEs, telasLinux: telasLinuxEs, motorLinux: motorLinuxEs },
  fr: { telas: telasFr, motor: motorFr, telasLinux: telasLinuxFr, motorLinux: motorLinuxFr },
  de: { telas: telasDe, motor: motorDe, telasLinux: telasLinuxDe, motorLinux: motorLinuxDe },
  it: { telas: telasIt, motor: motorIt, telasLinux: telasLinuxIt, motorLinux: motorLinuxIt },
  ja: { telas: telasJa, motor: motorJa, telasLinux: telasLinuxJa, motorLinux: motorLinuxJa },
  ar: { telas: telasAr, motor: motorAr, telasLinux: telasLinuxAr, motorLinux: motorLinuxAr },
};
