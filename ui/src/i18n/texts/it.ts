// The it texts: a chunk of their own, fetched when the page first needs the language.
import telas from '../../locales/it/apagamento-telas.ftl?raw';
import motor from '@motor-locales/it/apagamento.ftl?raw';
import telasLinux from '../../locales/it/apagamento-telas-linux.ftl?raw';
import motorLinux from '@motor-locales/it/apagamento-linux.ftl?raw';

export default { telas, motor, telasLinux, motorLinux };
