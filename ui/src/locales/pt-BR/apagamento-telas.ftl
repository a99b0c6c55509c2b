# Velmora: frases das telas (português do Brasil, o idioma de referência).
# As telas leem este arquivo e também apagamento.ftl, as frases do motor. Variáveis entre chaves: { $nome }.

## Barra de cima
tb-aviso = O que é apagado aqui não volta, nem com programas de recuperação
tb-idioma = Idioma
tb-tema = Tema claro/escuro
tb-minimizar = Minimizar
tb-maximizar = Maximizar
tb-fechar = Fechar

## Menu lateral
nav-titulo = O que apagar
nav-arquivos = Arquivos e pastas
nav-arquivos-sub = Apagar de vez
nav-lixeira = Lixeira
nav-lixeira-sub = Esvaziar de vez
nav-espaco = Espaço livre
nav-espaco-sub = O que já foi apagado
nav-disco = Disco inteiro
nav-disco-sub = HD externo, pendrive, cartão
nav-vender = Vender o computador
nav-vender-sub = Passo a passo
rail-versao = versão { $versao }
menu-titulo = Botão direito do Explorer
menu-sub = Apagar de vez com um clique

## Palavras comuns
dois-pontos = {": "}
x-de-y = { $x } de { $y }
cancelar = Cancelar
fechar = Fechar
parar = Parar
comecando = Começando…
calculando = calculando o tempo…
faltam = faltam cerca de { $tempo }
cerca-de = cerca de { $tempo }
levou = Levou { $tempo }.
passagem-de = passagem { $n } de { $total }
pronto = Pronto
pronto-pendencias = Pronto, com pendências
interrompido = Interrompido
parou-antes = Parou antes do fim
sem-desfazer = Não dá para desfazer.
sem-nome = Sem nome
unidades = Unidades
discos = Discos
livres = { $tamanho } livres
memoria-flash = Memória flash
reabrir-admin = Reabrir como administrador
ver-passo-a-passo = Ver o passo a passo
un-itens =
    { $n ->
        [1] { $qtd } item
       *[other] { $qtd } itens
    }

## Como gravar por cima
como-gravar = Como gravar por cima
met-aleatorio-nome = 1 passagem aleatória
met-aleatorio-texto = Grava dados aleatórios uma vez. Para os discos de hoje, isso basta.
met-zeros-nome = 1 passagem com zeros
met-zeros-texto = Grava zeros uma vez. Apaga do mesmo jeito e deixa o disco zerado.
met-tres-nome = 3 passagens
met-tres-texto = Zeros, uns e dados aleatórios, um depois do outro. Leva três vezes mais; serve para quem segue uma norma que pede isso.

## Erros
err-lista-mudou = A lista mudou desde que foi mostrada. Confira de novo antes de apagar.
err-precisa-admin = Para isso o Windows pede permissão de administrador. Reabra o Velmora como administrador.
err-abrir = O Windows não deixou continuar ({ $mensagem }).
err-interno = Parou por um erro inesperado ({ $mensagem }).

## Arquivos, pastas e lixeira
dlg-pasta = Escolha a pasta que vai ser apagada
dlg-arquivos = Escolha os arquivos que vão ser apagados
arq-eyebrow = Apagar de vez
arq-titulo = Apague arquivos sem chance de recuperação
arq-lead = Apagar e esvaziar a lixeira não some com o arquivo: ele fica no disco até algo ser gravado por cima. O Velmora grava por cima, confere, troca o nome e só então apaga.
lix-eyebrow = Lixeira
lix-titulo = Esvazie a lixeira sem deixar rastro
lix-lead = Esvaziar a lixeira do Windows só libera o espaço: os arquivos continuam no disco e qualquer programa de recuperação acha. Aqui cada arquivo é gravado por cima antes de sair.
drop-titulo = Arraste para cá os arquivos e as pastas
drop-sub = Ou use o botão direito do Explorer. Nada é apagado antes de você conferir a lista e confirmar.
drop-arquivos = Arquivos
drop-pasta = Pasta
drop-exemplo = Exemplo
lendo-lixeira = Lendo a lixeira…
montando-lista = Montando a lista…
lista-lixeira-vazia = A lixeira está vazia
lista-nada = Nada para apagar
lista-lixeira-sub = Itens da sua lixeira em todas as unidades
lista-atalhos =
    { $n ->
        [1] { $qtd } atalho (só o atalho sai)
       *[other] { $qtd } atalhos (só os atalhos saem)
    }
lista-recusados =
    { $n ->
        [1] { $qtd } item recusado
       *[other] { $qtd } itens recusados
    }
lista-confira = Confira a lista antes de apagar
lista-limpar = Limpar a lista
lista-tirar = Tirar da lista
lista-recusados-dentro =
    { $n ->
        [1] { $qtd } item de dentro das pastas não vai ser apagado
       *[other] { $qtd } itens de dentro das pastas não vão ser apagados
    }
ssd-titulo =
    { $n ->
        [1] { $unidades } fica num SSD.
       *[other] { $unidades } ficam num SSD.
    }
ssd-texto = O SSD guarda cópias internas que nenhum programa alcança pelo Windows. O Velmora grava por cima do que o Windows enxerga e o Windows avisa o SSD (TRIM) para descartar o resto. Para vender ou doar, apague o disco inteiro ou use o "Restaurar o PC".
aviso-compactados = Há arquivos compactados ou cifrados pelo Windows: a gravação pode cair em outro lugar do disco. Depois, limpe o espaço livre da unidade para garantir.
conferir-titulo = Conferir depois de gravar.
conferir-texto = Lê cada arquivo de volta e só apaga se o que está no disco for o que foi gravado. Leva um pouco mais.
prom-lista = Lista antes de tudo
prom-lista-texto = Você vê o que vai sair. Pastas do Windows, dos programas e pastas pessoais inteiras são recusadas.
prom-conferido = Conferido
prom-conferido-texto = Depois de gravar, o programa lê de volta. Se algo não bater, o arquivo não é apagado e você fica sabendo.
prom-certificado = Certificado
prom-certificado-texto = Registra o que foi apagado, como e quando. Para guardar ou para entregar a quem pediu.
conf-lixeira-titulo = Esvaziar a lixeira de vez ({ $itens })?
conf-arquivos-titulo = Apagar de vez { $arquivos } ({ $tamanho })?
conf-arquivos-texto = Cada arquivo vai ser gravado por cima ({ $metodo }) e apagado. Depois disso, nem o Quillon nem outro programa de recuperação traz de volta.
conf-arquivos-texto-conferido = Cada arquivo vai ser gravado por cima ({ $metodo }), conferido e apagado. Depois disso, nem o Quillon nem outro programa de recuperação traz de volta.
conf-digite = Para confirmar, digite APAGAR
conf-entendi = Entendi que não dá para desfazer.
conf-copiei = Copiei o que eu queria guardar.
conf-nota = Pastas do Windows e dos programas nunca são tocadas
conf-amostras = Por amostras
conf-amostras-texto = Lê de volta o começo, o fim e { $pontos } pontos espalhados. Alguns minutos.
conf-completa = O disco inteiro
conf-completa-texto = Lê tudo de volta. Dobra o tempo; serve para quem precisa do certificado mais forte.

## Apagando e pronto
apagando-titulo = Apagando de vez…
apagando-lixeira = Esvaziando a lixeira de vez…
apagando-lead = Pode usar o computador enquanto isso. Se precisar parar, o que já foi apagado fica apagado e o resto fica como estava.
st-arquivos = Arquivos
st-gravado = Gravado por cima
st-tempo = Tempo
st-conferencia = Conferência
st-ligada = ligada
st-desligada = desligada
st-disco = Disco
st-passagem = Passagem
st-erros = Trechos com erro
pronto-arq-titulo =
    { $n ->
        [1] { $qtd } arquivo apagado de vez
       *[other] { $qtd } arquivos apagados de vez
    }
pronto-arq-gravados = { $tamanho } gravados por cima, com os nomes trocados antes de sair.
pronto-arq-gravados-conferidos = { $tamanho } gravados por cima e conferidos, com os nomes trocados antes de sair.
pronto-arq-pastas =
    { $n ->
        [1] { $qtd } pasta saiu também.
       *[other] { $qtd } pastas saíram também.
    }
pronto-arq-atalhos =
    { $n ->
        [1] { $qtd } atalho removido (o destino ficou).
       *[other] { $qtd } atalhos removidos (o destino ficou).
    }
pronto-falhas =
    { $n ->
        [1] { $qtd } item não foi apagado
       *[other] { $qtd } itens não foram apagados
    }
btn-apagar = Apagar de vez
btn-esvaziar = Esvaziar de vez
btn-certificado = Certificado do apagamento
btn-certificado-curto = Certificado
btn-lixeira-de-novo = Ver a lixeira de novo
btn-apagar-mais = Apagar mais arquivos
btn-limpar-espaco = Limpar o espaço livre
btn-voltar-unidades = Voltar às unidades
btn-voltar-discos = Voltar aos discos
depois-titulo = E o que você já tinha apagado antes?
depois-texto = Arquivos que foram para a lixeira e foram esvaziados no passado continuam no espaço livre do disco. Limpar o espaço livre grava por cima de tudo isso, sem tocar nos seus arquivos.

## Espaço livre
esp-eyebrow = Espaço livre
esp-titulo = Some com o que já foi apagado
esp-lead = Tudo o que você apagou do jeito normal ainda está no espaço livre do disco, esperando ser gravado por cima. Aqui o programa grava por cima de todo o espaço livre de uma vez, sem tocar em nenhum arquivo seu.
esp-pronto-titulo = Espaço livre de { $unidade } limpo
esp-pronto-texto = { $tamanho } gravados por cima do que estava apagado, mais { $pequenos } para as sobras da tabela de arquivos.
esp-temporarios-ok = Os arquivos temporários já saíram.
esp-temporarios-nao = Confira a pasta Velmora-limpeza na raiz da unidade e apague-a.
esp-intocados = Seus arquivos não foram tocados.
esp-de = Espaço livre de { $unidade }
esp-gravando = Gravando por cima do espaço livre…
esp-gravando-lead = O disco vai parecer cheio por alguns instantes: é o programa enchendo o espaço livre. No fim, tudo é liberado de novo. Evite salvar arquivos grandes nesta unidade enquanto isso.
esp-ssd-titulo = { $unidade } é um SSD: aqui o caminho é outro
esp-flash-titulo = { $unidade } é memória flash (pendrive ou cartão): aqui o caminho é outro
esp-ssd-texto = Encher um SSD não alcança os blocos que ele mesmo já guardou de lado e gasta a vida útil dele à toa. O certo é o TRIM: o Windows avisa o SSD de todo o espaço livre e ele mesmo descarta o que estava ali.
esp-flash-texto = Pendrives e cartões muitas vezes não aceitam TRIM; para eles, prefira apagar o disco inteiro.
esp-trim = Mandar o SSD descartar o espaço livre
esp-encher-mesmo-assim = Encher o espaço livre mesmo assim
esp-trim-ok = Pronto: o Windows avisou o SSD de todo o espaço livre de { $unidade }. Ele apaga esses blocos por conta própria nos próximos minutos.
esp-unidade-windows = É a unidade do Windows. Durante a limpeza o disco fica cheio por alguns instantes: feche os outros programas antes.
esp-btn-limpar = Limpar o espaço livre de { $unidade }
esp-estimativa = cerca de { $tempo } num HD comum
esp-conf-titulo = Limpar o espaço livre de { $unidade }?
esp-conf-texto = O programa enche o espaço livre até o disco ficar cheio e depois libera tudo. Nenhum arquivo existente é tocado, mas o que estava apagado nesse espaço não poderá mais ser recuperado.
esp-conf-nota = Nenhum arquivo existente é tocado

## Disco inteiro
disco-eyebrow = Disco inteiro
disco-titulo = Apague um disco inteiro antes de vender, doar ou descartar
disco-lead = HD externo, pendrive, cartão de memória ou um segundo disco do computador. Tudo sai, com as partições: do primeiro ao último setor.
disco-ler-de-novo = Ler os discos de novo
disco-admin = Para gravar num disco inteiro, o Windows exige permissão de administrador.
disco-sem-nome = Disco sem nome
disco-do-windows = Disco do Windows
disco-nao-pode = Não pode ser apagado
disco-pode = Pode ser apagado
disco-serie = série { $serie }
disco-unidades = unidades { $unidades }
disco-sem-unidades = sem unidades
disco-tudo-em = Tudo em { $unidades } vai sumir de vez. Copie antes o que quer guardar.
disco-reserva-flash = Pendrives e cartões guardam áreas de reserva que só o fabricante alcança. A gravação cobre tudo o que o computador enxerga, que é o que qualquer programa de recuperação consegue ler.
disco-reserva-ssd = SSDs guardam áreas de reserva que só o fabricante alcança. A gravação cobre tudo o que o computador enxerga, que é o que qualquer programa de recuperação consegue ler.
preparar-titulo = Deixar pronto para usar de novo.
preparar-texto = No fim, cria uma partição exFAT vazia (funciona no Windows, no Mac e na TV).
disco-btn-apagar = Apagar o disco inteiro
disco-escolha = Escolha um disco na lista.
disco-conf-titulo = Apagar { $modelo } inteiro ({ $tamanho })?
disco-conf-texto = Tudo neste disco vai ser gravado por cima, com as partições. Não tem volta.
disco-conf-texto-unidades = Tudo neste disco ({ $unidades }) vai ser gravado por cima, com as partições. Não tem volta.
disco-conf-botao = Apagar o disco
disco-conf-nota = O disco do Windows nunca pode ser escolhido
disco-interrompido = Interrompido: o disco está apagado só em parte
disco-pronto-titulo = { $modelo } apagado por inteiro
disco-pronto-gravados =
    { $n ->
        [1] { $tamanho } gravados por cima uma vez, com as partições junto.
       *[other] { $tamanho } gravados por cima em { $n } passagens, com as partições junto.
    }
disco-pronto-bateu = A conferência leu { $tamanho } de volta e bateu.
disco-pronto-divergiu = A conferência leu { $tamanho } de volta e achou { $qtd } bytes diferentes.
disco-pronto-preparado = O disco já está pronto para usar de novo, com uma partição exFAT vazia.
disco-pronto-sem-particoes = O disco ficou sem partições: para usar de novo, formate pelo Gerenciamento de Disco do Windows.
disco-conferindo = Conferindo
disco-gravando = Gravando
disco-apagando = Apagando { $modelo }…
disco-apagando-lead = Não desligue o computador nem desconecte o disco. Se parar no meio, o disco fica apagado só em parte e sem partições.
disco-travando = Travando as unidades do disco…
disco-setores-ruins = O disco tem trechos que não aceitaram gravação. O que estava neles pode não ter sido apagado. Para descarte, destrua o disco fisicamente.
disco-nao-preparou = Não deu para preparar o disco para usar de novo ({ $erro }). Formate pelo Gerenciamento de Disco do Windows.

## Vender o computador
vender-eyebrow = Passo a passo
vender-titulo = Vender, doar ou devolver o computador sem levar seus dados junto
vender-lead = O disco do Windows não pode ser apagado com o Windows rodando. Para ele, o próprio Windows tem o caminho certo. Siga nesta ordem:
vender-1 = Copie o que você quer guardar.
vender-1-texto = Fotos, documentos, as senhas salvas no navegador e o histórico das conversas.
vender-2 = Saia das contas e tire o computador delas.
vender-2-texto = Na conta Microsoft, remova este computador em account.microsoft.com/devices. Saia também do Google, do iCloud, do WhatsApp Web e do Office, e desative os programas com licença presa ao computador, para liberar a licença.
vender-3 = Apague os outros discos.
vender-3-texto = Um segundo disco ou um HD externo que vai junto é apagado inteiro aqui mesmo.
vender-4 = Restaure o Windows limpando a unidade.
vender-4-texto = Em Configurações > Sistema > Recuperação, escolha "Restaurar o PC", depois "Remover tudo", e ligue a opção de limpar a unidade. O Windows grava por cima do próprio disco e se instala de novo. Leva algumas horas.
vender-4-botao = Abrir a Recuperação do Windows
vender-5 = Com BitLocker ligado, melhor ainda.
vender-5-texto = Com o BitLocker ou a criptografia do dispositivo ligados, a restauração também descarta a chave, e o que sobrar no disco fica ilegível.
vender-6 = SSD que vai para outra pessoa da empresa?
vender-6-texto = As ferramentas dos fabricantes (Samsung Magician, WD Dashboard, Crucial Storage Executive) ou o "Secure Erase" da BIOS alcançam também as áreas de reserva do SSD.
vender-celular = Vai passar o celular adiante também? Copie o que quer guardar, saia das contas e faça a restauração de fábrica no próprio celular.

## Certificado
cert-painel-titulo = Certificado do apagamento
cert-painel-sub = Mostra o que foi apagado, com qual método, quando, o resultado da conferência e um código de conferência. Abre no navegador, para imprimir ou salvar em PDF, e serve para guardar ou entregar ao cliente.
cert-empresa-ex = Ex.: Conserta Já Informática
cert-tecnico-ex = Ex.: Marcos Oliveira
cert-cliente-ex = Ex.: Ana Souza, HD externo Seagate
cert-painel-pronto = O certificado foi salvo e aberto no navegador. Para ter em PDF, mande imprimir e escolha salvar como PDF.
cert-painel-pasta = Pasta dos certificados
cert-painel-de-novo = Gerar de novo
cert-painel-gerar = Gerar certificado

## Como terminou
arq-titulo-pendencias =
    { $n ->
        [1] Só { $qtd } arquivo apagado de vez
       *[other] Só { $qtd } arquivos apagados de vez
    }
arq-titulo-incertos =
    { $n ->
        [1] { $qtd } arquivo gravado por cima e removido
       *[other] { $qtd } arquivos gravados por cima e removidos
    }
arq-titulo-interrompido =
    { $n ->
        [1] Parou no meio, depois de { $qtd } arquivo
       *[other] Parou no meio, depois de { $qtd } arquivos
    }
arq-titulo-falhou = Nada foi apagado
arq-resto-intocado = O resto ficou como estava.
arq-incertos =
    { $n ->
        [1] { $qtd } deles pode ainda ter uma cópia antiga em outro lugar da unidade, que a gravação não alcança.
       *[other] { $qtd } deles podem ainda ter cópias antigas em outro lugar da unidade, que a gravação não alcança.
    }
lista-incertos =
    { $n ->
        [1] { $qtd } arquivo pode deixar cópia antiga
       *[other] { $qtd } arquivos podem deixar cópias antigas
    }
esp-titulo-pendencias = Limpeza do espaço livre de { $unidade } terminou com pendências
esp-titulo-interrompido = Limpeza do espaço livre de { $unidade } parou no meio
esp-titulo-falhou = Limpeza do espaço livre de { $unidade } não chegou ao fim
esp-pronto-texto-sem-pequenos = { $tamanho } gravados por cima do que estava apagado.
esp-fora-do-alcance = { $tamanho } que o sistema de arquivos guarda para si não puderam ser gravados por cima; apagar o disco inteiro alcança esse espaço.
disco-titulo-pendencias = Apagamento de { $modelo } terminou com pendências
disco-titulo-interrompido = Apagamento de { $modelo } parou no meio
disco-titulo-falhou = { $modelo } não foi apagado por inteiro
disco-gravados-em-parte = { $tamanho } gravados por cima em { $feitas } de { $n } passagens.
disco-gravados-parte = Só { $x } de { $y } foram gravados por cima.
disco-nao-conferido = Nada foi lido de volta para conferir.
disco-conferencia-erros =
    { $n ->
        [1] A conferência leu { $tamanho } de volta, mas { $qtd } trecho não pôde ser lido.
       *[other] A conferência leu { $tamanho } de volta, mas { $qtd } trechos não puderam ser lidos.
    }
cert-painel-nao-abriu = O certificado foi salvo, mas não deu para abri-lo no navegador. Ele está neste arquivo:
unidade-do-sistema = Unidade do sistema
