// The ja texts: a chunk of their own, fetched when the page first needs the language.
import telas from '../../locales/ja/apagamento-telas.ftl?raw';
import motor from '@motor-locales/ja/apagamento.ftl?raw';
import telasLinux from '../../locales/ja/apagamento-telas-linux.ftl?raw';
import motorLinux from '@motor-locales/ja/apagamento-linux.ftl?raw';

export default { telas, motor, telasLinux, motorLinux };
