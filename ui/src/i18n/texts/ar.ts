// The ar texts: a chunk of their own, fetched when the page first needs the language.
import telas from '../../locales/ar/apagamento-telas.ftl?raw';
import motor from '@motor-locales/ar/apagamento.ftl?raw';
import telasLinux from '../../locales/ar/apagamento-telas-linux.ftl?raw';
import motorLinux from '@motor-locales/ar/apagamento-linux.ftl?raw';

export default { telas, motor, telasLinux, motorLinux };
