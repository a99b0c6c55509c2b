// The en texts: a chunk of their own, fetched when the page first needs the language.
import telas from '../../locales/en/apagamento-telas.ftl?raw';
import motor from '@motor-locales/en/apagamento.ftl?raw';
import telasLinux from '../../locales/en/apagamento-telas-linux.ftl?raw';
import motorLinux from '@motor-locales/en/apagamento-linux.ftl?raw';

export default { telas, motor, telasLinux, motorLinux };
