# Velmora: frases das telas no Linux (português do Brasil, o idioma de referência).
# Só as frases de apagamento-telas.ftl que falam de algo do Windows, com o mesmo identificador e as mesmas variáveis.

## Menu lateral
menu-titulo = Botão direito do gerenciador de arquivos

## Erros
err-precisa-admin = Para isso o sistema pede permissão de administrador. Reabra o Velmora como administrador.
err-abrir = O sistema não deixou continuar ({ $mensagem }).

## Arquivos, pastas e lixeira
lix-lead = Esvaziar a lixeira do jeito normal só libera o espaço: os arquivos continuam no disco e qualquer programa de recuperação acha. Aqui cada arquivo é gravado por cima antes de sair.
drop-sub = Ou use o botão direito do gerenciador de arquivos. Nada é apagado antes de você conferir a lista e confirmar.
lista-atalhos =
    { $n ->
        [1] { $qtd } link (só o link sai)
       *[other] { $qtd } links (só os links saem)
    }
ssd-texto = O SSD guarda cópias internas que nenhum programa alcança pelo sistema. O Velmora grava por cima do que o sistema enxerga; para o SSD descartar o resto, use o TRIM em "Espaço livre". Para vender ou doar, siga o passo a passo de "Vender o computador".
aviso-compactados = Alguns arquivos estão numa unidade que guarda cópias antigas por conta própria (cópia na gravação, como no Btrfs, snapshots, camadas de overlay ou um diário que guarda os dados): o conteúdo antigo deles pode ficar em outro lugar do disco. Depois, limpe o espaço livre da unidade; o que um snapshot ou uma camada de baixo ainda guarda só sai quando esse snapshot é apagado, ou apagando o disco inteiro.
prom-lista-texto = Você vê o que vai sair. Pastas do sistema, dos programas e pastas pessoais inteiras são recusadas.
conf-nota = Pastas do sistema e dos programas nunca são tocadas
pronto-arq-atalhos =
    { $n ->
        [1] { $qtd } link removido (o destino ficou).
       *[other] { $qtd } links removidos (o destino ficou).
    }

## Espaço livre
esp-ssd-texto = Encher um SSD não alcança os blocos que ele mesmo já guardou de lado e gasta a vida útil dele à toa. O certo é o TRIM: o sistema avisa o SSD de todo o espaço livre e ele mesmo descarta o que estava ali.
esp-trim-ok = Pronto: o sistema avisou o SSD de todo o espaço livre de { $unidade }. Ele apaga esses blocos por conta própria nos próximos minutos.
esp-unidade-windows = É a unidade do sistema. Durante a limpeza o disco fica cheio por alguns instantes: feche os outros programas antes.

## Disco inteiro
disco-admin = Para gravar num disco inteiro, o sistema exige permissão de administrador.
disco-do-windows = Disco do sistema
preparar-texto = No fim, cria uma partição exFAT vazia (funciona no Linux, no Mac, na TV e em outros computadores).
disco-conf-nota = O disco do sistema nunca pode ser escolhido
disco-pronto-sem-particoes = O disco ficou sem partições: para usar de novo, formate com um programa de partições, como o Discos ou o GParted.
disco-nao-preparou = Não deu para preparar o disco para usar de novo ({ $erro }). Formate com um programa de partições, como o Discos ou o GParted.

## Vender o computador
vender-lead = O disco do sistema não pode ser apagado com o sistema rodando. Para ele, o caminho certo é iniciar o computador por um pendrive. Siga nesta ordem:
vender-2-texto = Saia do Google, do iCloud, do WhatsApp Web, do Office e das outras contas, no navegador e nos programas, e desative os programas com licença presa ao computador, para liberar a licença.
vender-4 = Apague o disco do sistema a partir de um pendrive.
vender-4-texto = Inicie o computador por um pendrive com Linux (o de instalação serve, no modo de testar sem instalar), abra o Discos, escolha o disco do computador e use "Formatar disco" com a opção de gravar zeros por cima. Depois, se quiser, instale o sistema de novo pelo mesmo pendrive. Leva algumas horas.
vender-5 = Com o disco criptografado, melhor ainda.
vender-5-texto = Se o sistema foi instalado com o disco criptografado (LUKS), apagar o disco descarta também a chave, e o que sobrar no disco fica ilegível.
vender-6-texto = O "Secure Erase" da BIOS ou o apagamento do próprio SSD, pelos pacotes hdparm (SATA) e nvme-cli (NVMe), alcançam também as áreas de reserva do SSD.
