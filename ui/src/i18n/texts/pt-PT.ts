// The pt-PT texts: a chunk of their own, fetched when the page first needs the language.
import telas from '../../locales/pt-PT/apagamento-telas.ftl?raw';
import motor from '@motor-locales/pt-PT/apagamento.ftl?raw';
import telasLinux from '../../locales/pt-PT/apagamento-telas-linux.ftl?raw';
import motorLinux from '@motor-locales/pt-PT/apagamento-linux.ftl?raw';

export default { telas, motor, telasLinux, motorLinux };
