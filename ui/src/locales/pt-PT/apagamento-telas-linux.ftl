# Velmora: textos dos ecrãs no Linux (português de Portugal).
# Só os textos de apagamento-telas.ftl que falam de algo do Windows, com o mesmo identificador e as mesmas variáveis.

## Menu lateral
nav-lixeira = Lixo
menu-titulo = Menu de contexto do gestor de ficheiros

## Erros
err-precisa-admin = Para isto o sistema pede permissão de administrador. Reabra o Velmora como administrador.
err-abrir = O sistema não permitiu continuar ({ $mensagem }).

## Ficheiros, pastas e Lixo
arq-lead = Eliminar um ficheiro e esvaziar o Lixo não o faz desaparecer: fica no disco até alguma coisa ser escrita por cima. O Velmora escreve por cima, verifica, muda o nome e só depois apaga.
lix-eyebrow = Lixo
lix-titulo = Esvazie o Lixo sem deixar rasto
lix-lead = Esvaziar o Lixo da forma habitual apenas liberta o espaço: os ficheiros continuam no disco e qualquer programa de recuperação os encontra. Aqui cada ficheiro é escrito por cima antes de sair.
drop-sub = Ou use o menu de contexto do gestor de ficheiros. Nada é apagado antes de verificar a lista e confirmar.
lendo-lixeira = A ler o Lixo…
lista-lixeira-vazia = O Lixo está vazio
lista-lixeira-sub = Itens do Lixo em todas as unidades
lista-atalhos =
    { $n ->
        [1] { $qtd } ligação (só a ligação sai)
       *[other] { $qtd } ligações (só as ligações saem)
    }
ssd-texto = O SSD guarda cópias internas que nenhum programa alcança através do sistema. O Velmora escreve por cima do que o sistema vê; para o SSD descartar o resto, use o TRIM em "Espaço livre". Para vender ou doar, siga o passo a passo de "Vender o computador".
aviso-compactados = Alguns ficheiros estão numa unidade que guarda cópias antigas por conta própria (cópia na escrita, como no Btrfs, snapshots, camadas de overlay ou um diário que guarda os dados): o conteúdo antigo deles pode ficar noutro sítio do disco. Depois, limpe o espaço livre da unidade; o que um snapshot ou uma camada de baixo ainda guarda só sai quando esse snapshot é apagado, ou apagando o disco inteiro.
prom-lista-texto = Vê o que vai sair. Pastas do sistema, dos programas e pastas pessoais inteiras são recusadas.
conf-lixeira-titulo = Esvaziar o Lixo de vez ({ $itens })?
conf-nota = As pastas do sistema e dos programas nunca são tocadas

## A apagar e concluído
apagando-lixeira = A esvaziar o Lixo de vez…
pronto-arq-atalhos =
    { $n ->
        [1] { $qtd } ligação removida (o destino ficou).
       *[other] { $qtd } ligações removidas (o destino ficou).
    }
btn-lixeira-de-novo = Ver o Lixo novamente
depois-texto = Os ficheiros que passaram pelo Lixo e foram esvaziados no passado continuam no espaço livre do disco. Limpar o espaço livre escreve por cima de tudo isso, sem tocar nos seus ficheiros.

## Espaço livre
esp-ssd-texto = Encher um SSD não alcança os blocos que ele próprio já pôs de parte e gasta a sua vida útil sem necessidade. O correto é o TRIM: o sistema avisa o SSD de todo o espaço livre e é o próprio SSD que descarta o que lá estava.
esp-trim-ok = Concluído: o sistema avisou o SSD de todo o espaço livre de { $unidade }. O SSD apaga esses blocos por sua conta nos próximos minutos.
esp-unidade-windows = É a unidade do sistema. Durante a limpeza o disco fica cheio durante alguns instantes: feche primeiro os outros programas.

## Disco inteiro
disco-admin = Para escrever num disco inteiro, o sistema exige permissão de administrador.
disco-do-windows = Disco do sistema
preparar-texto = No fim, cria uma partição exFAT vazia (funciona no Linux, no Mac, na televisão e noutros computadores).
disco-conf-nota = O disco do sistema nunca pode ser escolhido
disco-pronto-sem-particoes = O disco ficou sem partições: para voltar a usá-lo, formate-o com um programa de partições, como o Discos ou o GParted.
disco-nao-preparou = Não foi possível deixar o disco pronto para voltar a usar ({ $erro }). Formate-o com um programa de partições, como o Discos ou o GParted.

## Vender o computador
vender-lead = O disco do sistema não pode ser apagado com o sistema em execução. Para esse disco, o caminho certo é iniciar o computador a partir de uma pen USB. Siga esta ordem:
vender-2-texto = Termine sessão no Google, no iCloud, no WhatsApp Web, no Office e nas outras contas, no navegador e nos programas, e desative os programas com licença associada ao computador, para libertar a licença.
vender-4 = Apague o disco do sistema a partir de uma pen USB.
vender-4-texto = Inicie o computador a partir de uma pen USB com Linux (a de instalação serve, no modo de experimentar sem instalar), abra o Discos, escolha o disco do computador e use "Formatar disco" com a opção de escrever zeros por cima. Depois, se quiser, volte a instalar o sistema a partir da mesma pen. Demora algumas horas.
vender-5 = Com o disco encriptado, melhor ainda.
vender-5-texto = Se o sistema foi instalado com o disco encriptado (LUKS), apagar o disco também descarta a chave, e o que restar no disco fica ilegível.
vender-6-texto = O "Secure Erase" da BIOS ou o apagamento do próprio SSD, através dos pacotes hdparm (SATA) e nvme-cli (NVMe), alcançam também as áreas de reserva do SSD.
