# Velmora: textos dos ecrãs (português de Portugal).
# Os ecrãs leem este ficheiro e também apagamento.ftl, os textos do motor. Variáveis entre chavetas: { $nome }.

## Barra superior
tb-aviso = O que é apagado aqui não volta, nem com programas de recuperação
tb-idioma = Idioma
tb-tema = Tema claro/escuro
tb-minimizar = Minimizar
tb-maximizar = Maximizar
tb-fechar = Fechar

## Menu lateral
nav-titulo = O que apagar
nav-arquivos = Ficheiros e pastas
nav-arquivos-sub = Apagar de vez
nav-lixeira = Reciclagem
nav-lixeira-sub = Esvaziar de vez
nav-espaco = Espaço livre
nav-espaco-sub = O que já foi eliminado
nav-disco = Disco inteiro
nav-disco-sub = Disco externo, pen USB, cartão
nav-vender = Vender o computador
nav-vender-sub = Passo a passo
rail-versao = versão { $versao }
menu-titulo = Menu de contexto do Explorador de Ficheiros
menu-sub = Apagar de vez com um clique

## Palavras comuns
dois-pontos = {": "}
x-de-y = { $x } de { $y }
cancelar = Cancelar
fechar = Fechar
parar = Parar
comecando = A começar…
calculando = a calcular o tempo…
faltam = faltam cerca de { $tempo }
cerca-de = cerca de { $tempo }
levou = Demorou { $tempo }.
passagem-de = passagem { $n } de { $total }
pronto = Concluído
pronto-pendencias = Concluído, com pendências
interrompido = Interrompido
parou-antes = Parou antes do fim
sem-desfazer = Não é possível desfazer.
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

## Como escrever por cima
como-gravar = Como escrever por cima
met-aleatorio-nome = 1 passagem aleatória
met-aleatorio-texto = Escreve dados aleatórios uma vez. Para os discos atuais, é suficiente.
met-zeros-nome = 1 passagem com zeros
met-zeros-texto = Escreve zeros uma vez. Apaga da mesma forma e deixa o disco a zeros.
met-tres-nome = 3 passagens
met-tres-texto = Zeros, uns e dados aleatórios, um a seguir ao outro. Demora três vezes mais; serve a quem segue uma norma que o exige.

## Erros
err-lista-mudou = A lista mudou desde que foi mostrada. Verifique-a novamente antes de apagar.
err-precisa-admin = Para isto o Windows pede permissão de administrador. Reabra o Velmora como administrador.
err-abrir = O Windows não permitiu continuar ({ $mensagem }).
err-interno = Parou devido a um erro inesperado ({ $mensagem }).

## Ficheiros, pastas e Reciclagem
dlg-pasta = Escolha a pasta que vai ser apagada
dlg-arquivos = Escolha os ficheiros que vão ser apagados
arq-eyebrow = Apagar de vez
arq-titulo = Apague ficheiros sem hipótese de recuperação
arq-lead = Eliminar um ficheiro e esvaziar a Reciclagem não o faz desaparecer: fica no disco até alguma coisa ser escrita por cima. O Velmora escreve por cima, verifica, muda o nome e só depois apaga.
lix-eyebrow = Reciclagem
lix-titulo = Esvazie a Reciclagem sem deixar rasto
lix-lead = Esvaziar a Reciclagem do Windows apenas liberta o espaço: os ficheiros continuam no disco e qualquer programa de recuperação os encontra. Aqui cada ficheiro é escrito por cima antes de sair.
drop-titulo = Arraste para aqui os ficheiros e as pastas
drop-sub = Ou use o menu de contexto do Explorador de Ficheiros. Nada é apagado antes de verificar a lista e confirmar.
drop-arquivos = Ficheiros
drop-pasta = Pasta
drop-exemplo = Exemplo
lendo-lixeira = A ler a Reciclagem…
montando-lista = A preparar a lista…
lista-lixeira-vazia = A Reciclagem está vazia
lista-nada = Nada para apagar
lista-lixeira-sub = Itens da Reciclagem em todas as unidades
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
lista-confira = Verifique a lista antes de apagar
lista-limpar = Limpar a lista
lista-tirar = Retirar da lista
lista-recusados-dentro =
    { $n ->
        [1] { $qtd } item dentro das pastas não vai ser apagado
       *[other] { $qtd } itens dentro das pastas não vão ser apagados
    }
ssd-titulo =
    { $n ->
        [1] { $unidades } fica num SSD.
       *[other] { $unidades } ficam num SSD.
    }
ssd-texto = O SSD guarda cópias internas que nenhum programa alcança através do Windows. O Velmora escreve por cima do que o Windows vê e o Windows avisa o SSD (TRIM) para descartar o resto. Para vender ou doar, apague o disco inteiro ou use o "Repor este PC".
aviso-compactados = Há ficheiros comprimidos ou encriptados pelo Windows: a escrita pode ir parar a outro lugar do disco. Depois, limpe o espaço livre da unidade para garantir.
conferir-titulo = Verificar depois de escrever.
conferir-texto = Relê cada ficheiro e só o apaga se o que está no disco for o que foi escrito. Demora um pouco mais.
prom-lista = Lista antes de tudo
prom-lista-texto = Vê o que vai sair. Pastas do Windows, dos programas e pastas pessoais inteiras são recusadas.
prom-conferido = Verificado
prom-conferido-texto = Depois de escrever, o programa relê. Se algo não coincidir, o ficheiro não é apagado e fica a saber.
prom-certificado = Certificado
prom-certificado-texto = Regista o que foi apagado, como e quando. Para guardar ou entregar a quem o pediu.
conf-lixeira-titulo = Esvaziar a Reciclagem de vez ({ $itens })?
conf-arquivos-titulo = Apagar de vez { $arquivos } ({ $tamanho })?
conf-arquivos-texto = Cada ficheiro vai ser escrito por cima ({ $metodo }) e apagado. Depois disso, nem o Quillon nem outro programa de recuperação o consegue trazer de volta.
conf-arquivos-texto-conferido = Cada ficheiro vai ser escrito por cima ({ $metodo }), verificado e apagado. Depois disso, nem o Quillon nem outro programa de recuperação o consegue trazer de volta.
conf-digite = Para confirmar, escreva APAGAR
conf-entendi = Compreendo que não é possível desfazer.
conf-copiei = Copiei o que queria guardar.
conf-nota = As pastas do Windows e dos programas nunca são tocadas
conf-amostras = Por amostragem
conf-amostras-texto = Relê o início, o fim e { $pontos } pontos espalhados. Alguns minutos.
conf-completa = O disco inteiro
conf-completa-texto = Relê tudo. Duplica o tempo; serve a quem precisa do certificado mais forte.

## A apagar e concluído
apagando-titulo = A apagar de vez…
apagando-lixeira = A esvaziar a Reciclagem de vez…
apagando-lead = Pode continuar a usar o computador entretanto. Se precisar de parar, o que já foi apagado fica apagado e o resto fica como estava.
st-arquivos = Ficheiros
st-gravado = Escrito por cima
st-tempo = Tempo
st-conferencia = Verificação
st-ligada = Ativada
st-desligada = Desativada
st-disco = Disco
st-passagem = Passagem
st-erros = Zonas com erro
pronto-arq-titulo =
    { $n ->
        [1] { $qtd } ficheiro apagado de vez
       *[other] { $qtd } ficheiros apagados de vez
    }
pronto-arq-gravados = { $tamanho } escritos por cima, com os nomes mudados antes de sair.
pronto-arq-gravados-conferidos = { $tamanho } escritos por cima e verificados, com os nomes mudados antes de sair.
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
btn-certificado = Certificado de apagamento
btn-certificado-curto = Certificado
btn-lixeira-de-novo = Ver a Reciclagem novamente
btn-apagar-mais = Apagar mais ficheiros
btn-limpar-espaco = Limpar o espaço livre
btn-voltar-unidades = Voltar às unidades
btn-voltar-discos = Voltar aos discos
depois-titulo = E o que já tinha eliminado antes?
depois-texto = Os ficheiros que passaram pela Reciclagem e foram esvaziados no passado continuam no espaço livre do disco. Limpar o espaço livre escreve por cima de tudo isso, sem tocar nos seus ficheiros.

## Espaço livre
esp-eyebrow = Espaço livre
esp-titulo = Faça desaparecer o que já foi eliminado
esp-lead = Tudo o que eliminou da forma habitual continua no espaço livre do disco, à espera de ser escrito por cima. Aqui o programa escreve por cima de todo o espaço livre de uma vez, sem tocar em nenhum dos seus ficheiros.
esp-pronto-titulo = Espaço livre de { $unidade } limpo
esp-pronto-texto = { $tamanho } escritos por cima do que estava eliminado, mais { $pequenos } para os restos da tabela de ficheiros.
esp-temporarios-ok = Os ficheiros temporários já saíram.
esp-temporarios-nao = Verifique a pasta Velmora-limpeza na raiz da unidade e elimine-a.
esp-intocados = Os seus ficheiros não foram tocados.
esp-de = Espaço livre de { $unidade }
esp-gravando = A escrever por cima do espaço livre…
esp-gravando-lead = O disco vai parecer cheio durante alguns instantes: é o programa a encher o espaço livre. No fim, tudo é libertado novamente. Evite guardar ficheiros grandes nesta unidade entretanto.
esp-ssd-titulo = { $unidade } é um SSD: aqui o caminho é outro
esp-flash-titulo = { $unidade } é memória flash (pen USB ou cartão): aqui o caminho é outro
esp-ssd-texto = Encher um SSD não alcança os blocos que ele próprio já pôs de parte e gasta a sua vida útil sem necessidade. O correto é o TRIM: o Windows avisa o SSD de todo o espaço livre e é o próprio SSD que descarta o que lá estava.
esp-flash-texto = As pens USB e os cartões muitas vezes não aceitam TRIM; para eles, é preferível apagar o disco inteiro.
esp-trim = Pedir ao SSD que descarte o espaço livre
esp-encher-mesmo-assim = Encher o espaço livre mesmo assim
esp-trim-ok = Concluído: o Windows avisou o SSD de todo o espaço livre de { $unidade }. O SSD apaga esses blocos por sua conta nos próximos minutos.
esp-unidade-windows = É a unidade do Windows. Durante a limpeza o disco fica cheio durante alguns instantes: feche primeiro os outros programas.
esp-btn-limpar = Limpar o espaço livre de { $unidade }
esp-estimativa = cerca de { $tempo } num disco rígido comum
esp-conf-titulo = Limpar o espaço livre de { $unidade }?
esp-conf-texto = O programa enche o espaço livre até o disco ficar cheio e depois liberta tudo. Nenhum ficheiro existente é tocado, mas o que estava eliminado nesse espaço deixa de poder ser recuperado.
esp-conf-nota = Nenhum ficheiro existente é tocado

## Disco inteiro
disco-eyebrow = Disco inteiro
disco-titulo = Apague um disco inteiro antes de o vender, doar ou descartar
disco-lead = Disco externo, pen USB, cartão de memória ou um segundo disco do computador. Sai tudo, incluindo as partições: do primeiro ao último setor.
disco-ler-de-novo = Ler os discos novamente
disco-admin = Para escrever num disco inteiro, o Windows exige permissão de administrador.
disco-sem-nome = Disco sem nome
disco-do-windows = Disco do Windows
disco-nao-pode = Não pode ser apagado
disco-pode = Pode ser apagado
disco-serie = série { $serie }
disco-unidades = unidades { $unidades }
disco-sem-unidades = sem unidades
disco-tudo-em = Tudo o que está em { $unidades } vai desaparecer de vez. Copie antes o que quer guardar.
disco-reserva-flash = As pens USB e os cartões guardam áreas de reserva que só o fabricante alcança. A escrita cobre tudo o que o computador vê, que é o que qualquer programa de recuperação consegue ler.
disco-reserva-ssd = Os SSD guardam áreas de reserva que só o fabricante alcança. A escrita cobre tudo o que o computador vê, que é o que qualquer programa de recuperação consegue ler.
preparar-titulo = Deixar pronto para voltar a usar.
preparar-texto = No fim, cria uma partição exFAT vazia (funciona no Windows, no Mac e na televisão).
disco-btn-apagar = Apagar o disco inteiro
disco-escolha = Escolha um disco da lista.
disco-conf-titulo = Apagar { $modelo } inteiro ({ $tamanho })?
disco-conf-texto = Tudo neste disco vai ser escrito por cima, incluindo as partições. Não é possível voltar atrás.
disco-conf-texto-unidades = Tudo neste disco ({ $unidades }) vai ser escrito por cima, incluindo as partições. Não é possível voltar atrás.
disco-conf-botao = Apagar o disco
disco-conf-nota = O disco do Windows nunca pode ser escolhido
disco-interrompido = Interrompido: o disco está apagado apenas em parte
disco-pronto-titulo = { $modelo } apagado por inteiro
disco-pronto-gravados =
    { $n ->
        [1] { $tamanho } escritos por cima uma vez, incluindo as partições.
       *[other] { $tamanho } escritos por cima em { $n } passagens, incluindo as partições.
    }
disco-pronto-bateu = A verificação releu { $tamanho } e coincidiu.
disco-pronto-divergiu = A verificação releu { $tamanho } e encontrou { $qtd } bytes diferentes.
disco-pronto-preparado = O disco já está pronto para voltar a usar, com uma partição exFAT vazia.
disco-pronto-sem-particoes = O disco ficou sem partições: para voltar a usá-lo, formate-o na Gestão de Discos do Windows.
disco-conferindo = A verificar
disco-gravando = A escrever
disco-apagando = A apagar { $modelo }…
disco-apagando-lead = Não desligue o computador nem desligue o disco. Se parar a meio, o disco fica apagado apenas em parte e sem partições.
disco-travando = A bloquear as unidades do disco…
disco-setores-ruins = O disco tem zonas que não aceitaram escrita. O que lá estava pode não ter sido apagado. Para o descartar, destrua o disco fisicamente.
disco-nao-preparou = Não foi possível deixar o disco pronto para voltar a usar ({ $erro }). Formate-o na Gestão de Discos do Windows.

## Vender o computador
vender-eyebrow = Passo a passo
vender-titulo = Vender, doar ou devolver o computador sem levar os seus dados
vender-lead = O disco do Windows não pode ser apagado com o Windows em execução. Para esse disco, o próprio Windows tem o caminho certo. Siga esta ordem:
vender-1 = Copie o que quer guardar.
vender-1-texto = Fotografias, documentos, as palavras-passe guardadas no navegador e o histórico das conversas.
vender-2 = Termine sessão nas contas e retire o computador delas.
vender-2-texto = Na conta Microsoft, remova este computador em account.microsoft.com/devices. Termine também sessão no Google, no iCloud, no WhatsApp Web e no Office, e desative os programas com licença associada ao computador, para libertar a licença.
vender-3 = Apague os outros discos.
vender-3-texto = Um segundo disco ou um disco externo que vai junto é apagado por inteiro aqui mesmo.
vender-4 = Reponha o Windows limpando a unidade.
vender-4-texto = Em Definições > Sistema > Recuperação, escolha "Repor este PC", depois "Remover tudo", e ative a opção de limpar a unidade. O Windows escreve por cima do próprio disco e volta a instalar-se. Demora algumas horas.
vender-4-botao = Abrir a Recuperação do Windows
vender-5 = Com o BitLocker ativado, melhor ainda.
vender-5-texto = Com o BitLocker ou a encriptação de dispositivo ativados, a reposição também descarta a chave, e o que restar no disco fica ilegível.
vender-6 = Um SSD que vai para outra pessoa da empresa?
vender-6-texto = As ferramentas dos fabricantes (Samsung Magician, WD Dashboard, Crucial Storage Executive) ou o "Secure Erase" da BIOS alcançam também as áreas de reserva do SSD.
vender-celular = Também vai passar o telemóvel a outra pessoa? Copie o que quer guardar, termine sessão nas contas e reponha as definições de fábrica no próprio telemóvel.

## Certificado
cert-painel-titulo = Certificado de apagamento
cert-painel-sub = Mostra o que foi apagado, com que método, quando, o resultado da verificação e um código de verificação. Abre no navegador, para imprimir ou guardar em PDF, e serve para guardar ou entregar ao cliente.
cert-empresa-ex = Ex.: Informática Repara Já
cert-tecnico-ex = Ex.: Miguel Fernandes
cert-cliente-ex = Ex.: Joana Costa, disco externo Seagate
cert-painel-pronto = O certificado foi guardado e aberto no navegador. Para o ter em PDF, mande imprimir e escolha guardar como PDF.
cert-painel-pasta = Pasta dos certificados
cert-painel-de-novo = Gerar novamente
cert-painel-gerar = Gerar certificado

## Como terminou
arq-titulo-pendencias =
    { $n ->
        [1] Só { $qtd } ficheiro apagado de vez
       *[other] Só { $qtd } ficheiros apagados de vez
    }
arq-titulo-incertos =
    { $n ->
        [1] { $qtd } ficheiro escrito por cima e removido
       *[other] { $qtd } ficheiros escritos por cima e removidos
    }
arq-titulo-interrompido =
    { $n ->
        [1] Parou a meio, depois de { $qtd } ficheiro
       *[other] Parou a meio, depois de { $qtd } ficheiros
    }
arq-titulo-falhou = Nada foi apagado
arq-resto-intocado = O resto ficou como estava.
arq-incertos =
    { $n ->
        [1] { $qtd } deles pode ainda ter uma cópia antiga noutro sítio da unidade, que a escrita não alcança.
       *[other] { $qtd } deles podem ainda ter cópias antigas noutro sítio da unidade, que a escrita não alcança.
    }
lista-incertos =
    { $n ->
        [1] { $qtd } ficheiro pode deixar cópia antiga
       *[other] { $qtd } ficheiros podem deixar cópias antigas
    }
esp-titulo-pendencias = A limpeza do espaço livre de { $unidade } terminou com pendências
esp-titulo-interrompido = A limpeza do espaço livre de { $unidade } parou a meio
esp-titulo-falhou = A limpeza do espaço livre de { $unidade } não chegou ao fim
esp-pronto-texto-sem-pequenos = { $tamanho } escritos por cima do que estava eliminado.
esp-fora-do-alcance = { $tamanho } que o sistema de ficheiros guarda para si não puderam ser escritos por cima; apagar o disco inteiro alcança esse espaço.
disco-titulo-pendencias = O apagamento de { $modelo } terminou com pendências
disco-titulo-interrompido = O apagamento de { $modelo } parou a meio
disco-titulo-falhou = { $modelo } não foi apagado por inteiro
disco-gravados-em-parte = { $tamanho } escritos por cima em { $feitas } de { $n } passagens.
disco-gravados-parte = Só { $x } de { $y } foram escritos por cima.
disco-nao-conferido = Nada foi relido para verificar.
disco-conferencia-erros =
    { $n ->
        [1] A verificação releu { $tamanho }, mas { $qtd } zona não pôde ser lida.
       *[other] A verificação releu { $tamanho }, mas { $qtd } zonas não puderam ser lidas.
    }
cert-painel-nao-abriu = O certificado foi guardado, mas não foi possível abri-lo no navegador. Está neste ficheiro:
unidade-do-sistema = Unidade do sistema
