// The fr texts: a chunk of their own, fetched when the page first needs the language.
import telas from '../../locales/fr/apagamento-telas.ftl?raw';
import motor from '@motor-locales/fr/apagamento.ftl?raw';
import telasLinux from '../../locales/fr/apagamento-telas-linux.ftl?raw';
import motorLinux from '@motor-locales/fr/apagamento-linux.ftl?raw';

export default { telas, motor, telasLinux, motorLinux };
