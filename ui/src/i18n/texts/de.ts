// The de texts: a chunk of their own, fetched when the page first needs the language.
import telas from '../../locales/de/apagamento-telas.ftl?raw';
import motor from '@motor-locales/de/apagamento.ftl?raw';
import telasLinux from '../../locales/de/apagamento-telas-linux.ftl?raw';
import motorLinux from '@motor-locales/de/apagamento-linux.ftl?raw';

export default { telas, motor, telasLinux, motorLinux };
