// The es texts: a chunk of their own, fetched when the page first needs the language.
import telas from '../../locales/es/apagamento-telas.ftl?raw';
import motor from '@motor-locales/es/apagamento.ftl?raw';
import telasLinux from '../../locales/es/apagamento-telas-linux.ftl?raw';
import motorLinux from '@motor-locales/es/apagamento-linux.ftl?raw';

export default { telas, motor, telasLinux, motorLinux };
