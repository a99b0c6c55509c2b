# Velmora: frases do motor e da linha de comandos (português europeu).
# Os ecrãs leem também apagamento-telas.ftl. Variáveis entre chavetas: { $nome }.

## Quantidades e unidades
un-bytes =
    { $n ->
        [1] { $qtd } byte
       *[other] { $qtd } bytes
    }
un-arquivos =
    { $n ->
        [1] { $qtd } ficheiro
       *[other] { $qtd } ficheiros
    }
un-arquivos-apagados =
    { $n ->
        [1] { $qtd } ficheiro apagado
       *[other] { $qtd } ficheiros apagados
    }
un-arquivos-pequenos =
    { $n ->
        [1] { $qtd } ficheiro pequeno
       *[other] { $qtd } ficheiros pequenos
    }
un-pastas =
    { $n ->
        [1] { $qtd } pasta
       *[other] { $qtd } pastas
    }
un-atalhos =
    { $n ->
        [1] { $qtd } atalho
       *[other] { $qtd } atalhos
    }
dur-h = { $h } h { $min } min
dur-min = { $min } min
dur-s = { $s } s

## Tipos de disco e barramentos (HD, SSD, SSD NVMe, SATA, USB e NVMe ficam como estão)
tipo-pendrive = Pen USB
tipo-cartao = Cartão de memória
tipo-disco = Disco
tipo-imagem = Imagem de disco
barramento-cartao = Cartão
barramento-outro = Outro
barramento-arquivo = Ficheiro

## Métodos de escrita
metodo-aleatorio = 1 passagem com dados aleatórios
metodo-zeros = 1 passagem com zeros
metodo-tres = 3 passagens (zeros, uns e aleatório)
padrao-zeros = zeros (00)
padrao-uns = uns (FF)
padrao-aleatorio = aleatório

## O que nunca é apagado
recusa-raiz = É a raiz de uma unidade. Para apagar um disco inteiro, use "Disco inteiro"; para o que já foi eliminado, "Espaço livre".
recusa-sistema = É uma pasta do Windows. Apagá-la danificaria o sistema.
recusa-programas = É uma pasta de programas instalados. Para remover um programa, desinstale-o através do Windows.
recusa-pasta-pessoal = É uma pasta pessoal inteira. Escolha os ficheiros e as pastas que estão dentro dela.
recusa-proprio-programa = É uma pasta do próprio Velmora.
recusa-contem = Dentro desta pasta há uma pasta do Windows, uma pasta de programas ou uma pasta pessoal inteira. Escolha as pastas que estão lá dentro.
motivo-varios-nomes = o ficheiro tem { $n } nomes (ligação física): escrever por cima apagaria também o conteúdo dos outros nomes
motivo-nao-existe = já não existe
bloqueio-sistema = O Windows está neste disco. Para apagar o computador inteiro antes de o vender ou doar, use "Repor este PC" do Windows com a opção de limpar a unidade (veja o passo a passo na aplicação).
bloqueio-proprio-programa = O Velmora está em execução a partir deste disco. Abra o programa a partir de outro disco.
bloqueio-paginacao = O Windows usa este disco para a memória virtual. Mude a memória virtual para outro disco nas Definições do Windows e reinicie o computador.
bloqueio-virtual = É um disco virtual (ficheiro VHD). Para o apagar, desanexe-o e apague o ficheiro com o Velmora.

## Erros e falhas
erro-aberto = o ficheiro está aberto noutro programa; feche esse programa e tente novamente
erro-permissao-windows = o Windows não deu permissão (pode ser um ficheiro do sistema ou de outro utilizador)
erro-nao-existe = o ficheiro já não existe
erro-sem-permissao = sem permissão para escrever neste ficheiro
erro-disco-cheio = o disco está cheio
erro-pasta-temporaria = não foi possível criar a pasta temporária: { $erro }
erro-nao-aceitou = o disco não aceitou a escrita
erro-fim-do-disco = fim do disco
erro-unidade-em-uso = uma unidade deste disco está em uso e não foi possível bloqueá-la ({ $erro })
erro-disco-em-uso-por = o disco está em uso por { $nomes } (um volume encriptado, LVM ou RAID): feche-o e tente novamente; nada foi desmontado
erro-disco-desligado = o disco já não está ligado
erro-lista-de-discos-mudou = a lista de discos mudou (foi ligado ou desligado algum disco); verifique a lista e escolha novamente
erro-tamanho-do-disco = o Windows não indicou o tamanho do disco
erro-unidade-desligada = a unidade já não está ligada
erro-unidade-invalida = unidade inválida
erro-nao-otimizou = o Windows não otimizou a unidade
erro-preparar-lista-mudou = a lista de discos mudou; prepare o disco através da Gestão de Discos do Windows
erro-diskpart = o diskpart não preparou o disco
erro-trabalho-sumiu = Este apagamento já não está na memória do programa.
erro-admin-recusado = O Windows não abriu o programa como administrador (a permissão foi recusada).
erro-endereco = endereço não permitido
erro-mudou = já não é o que a lista mostrou (foi movido, substituído ou trocado por um atalho); ficou intacto
erro-ponto-de-montagem = outra unidade foi montada aqui depois de a lista ter sido feita; nada nela foi tocado
falha-interrompido = interrompido a meio: parte do conteúdo já foi escrita por cima, mas o ficheiro não foi apagado
falha-divergiu = a verificação encontrou { $qtd } bytes diferentes do que foi escrito; o ficheiro não foi apagado (o disco pode ter um defeito)

erro-montado-aqui = está montada aqui outra unidade; ela e tudo o que contém ficam de fora
erro-outro-devolvido = outro item ocupou o lugar deste ficheiro durante o apagamento; recuperou o próprio nome e ficou intacto
erro-outro-sem-nome = outro item ocupou o lugar deste ficheiro durante o apagamento; não foi possível devolver-lhe o nome e chama-se agora { $nome } na mesma pasta

## Menu de contexto do Explorador de Ficheiros
menu-contexto = Apagar de vez com o Velmora

## Certificado
cert-titulo-pagina = Certificado de apagamento { $codigo }
cert-titulo = Certificado de apagamento de dados
cert-emitido = Emitido em { $data }
cert-codigo = código { $codigo }
cert-computador = computador { $nome }
cert-empresa = Empresa
cert-tecnico = Técnico responsável
cert-cliente = Cliente
cert-concluido = Concluído
cert-pendencias = Concluído com pendências
cert-feito-arquivos = Ficheiros e pastas apagados de vez
cert-feito-lixeira = Reciclagem esvaziada de vez
cert-feito-espaco = Espaço livre limpo
cert-feito-disco = Disco apagado por inteiro
cert-o-que-foi-feito = O que foi feito
cert-inicio = Início
cert-fim = Fim
cert-fim-valor = { $data } ({ $duracao })
cert-metodo = Método
cert-conferencia = Verificação
cert-conferencia-arquivos = a última passagem foi relida e comparada, ficheiro a ficheiro
cert-conferencia-nao = não pedida
cert-arquivos-apagados = Ficheiros apagados
cert-qtd-tamanho = { $qtd } ({ $tamanho })
cert-fluxos = Fluxos de dados alternativos (NTFS) escritos por cima
cert-pastas = Pastas apagadas
cert-atalhos = Atalhos removidos (o destino ficou intacto)
cert-recusados = Itens recusados por proteção
cert-como = Como
cert-como-arquivos = o conteúdo de cada ficheiro foi escrito por cima, o tamanho foi reduzido a zero, o nome foi mudado para um nome aleatório e só depois o ficheiro foi apagado
cert-escolhido = O que foi escolhido
cert-e-mais = e mais { $qtd }
cert-nao-apagado = O que não foi apagado
cert-interrompido-arquivos = O apagamento foi interrompido antes do fim. O que não chegou a ser tratado ficou como estava.
cert-unidade = Unidade
cert-passagens-feitas = Passagens efetuadas
cert-livre-comeco = Espaço livre no início
cert-coberto = Espaço escrito por cima
cert-pequenos = Ficheiros pequenos (restos da tabela de ficheiros)
cert-temporarios = Ficheiros temporários apagados no fim
cert-sim = sim
cert-temporarios-nao = não: apague a pasta Velmora-limpeza na raiz da unidade
cert-como-espaco = o espaço livre foi preenchido com o padrão até o disco ficar cheio e depois libertado; nenhum ficheiro existente foi afetado
cert-parou-antes = Parou antes de encher o disco: { $erro }.
cert-interrompido-espaco = A limpeza foi interrompida antes do fim.
cert-fora-do-alcance = { $tamanho } que o sistema de ficheiros guarda para si não puderam ser sobrescritos; uma eliminação do disco inteiro alcança esses blocos.
cert-disco = Disco
cert-serie = Número de série
cert-tipo = Tipo
cert-capacidade = Capacidade
cert-capacidade-valor = { $tamanho } ({ $bytes } bytes)
cert-conferencia-completa = o disco inteiro foi relido ({ $tamanho })
cert-conferencia-amostras = início, fim e { $pontos } pontos dispersos relidos ({ $tamanho })
cert-divergencias = Bytes que não coincidiram
cert-erros-gravacao = Zonas que não aceitaram escrita
cert-erros-leitura = Zonas que não foi possível ler na verificação
cert-depois = Depois
cert-depois-preparado = o disco foi preparado para voltar a ser usado (uma partição exFAT vazia)
cert-depois-sem-particoes = o disco ficou sem partições (aparece como "Não inicializado" no Windows)
cert-depois-so-tabela = o disco recebeu uma tabela de partições, mas o sistema de ficheiros não foi criado
cert-como-disco = o padrão foi escrito em toda a área a que o computador tem acesso, do primeiro ao último setor, incluindo a tabela de partições
cert-passagens = Passagens
cert-col-padrao = Padrão
cert-col-gravado = Escrito
cert-col-tempo = Tempo
cert-col-recusados = Zonas recusadas
cert-posicoes = Posições (em bytes) com problemas: { $posicoes }. O disco tem setores danificados: o que lá estava pode não ter sido apagado. Para descartar o disco, destrua-o fisicamente.
cert-interrompido-disco = O apagamento foi interrompido antes do fim: o disco só está apagado em parte.
cert-nota-ssd = Nos SSD e nas pens USB, a escrita alcança toda a área a que o computador tem acesso. As áreas de reserva internas da memória flash só são alcançadas pelo comando de apagamento do próprio fabricante ("Secure Erase" ou "Sanitize", o nível "Purgar" (Purge) das normas NIST SP 800-88 e IEEE 2883).
cert-rodape = Este certificado descreve o que o Velmora fez neste computador e o resultado da verificação. Não é um relatório pericial nem uma assinatura digital. O método de escrita por cima corresponde ao nível "Limpar" (Clear) das normas NIST SP 800-88 e IEEE 2883. As cópias dos mesmos dados noutros locais (nuvem, cópias de segurança, outros computadores, telemóveis, anexos de e-mail) não são abrangidas.
cert-rodape-codigo = Código de verificação: { $codigo } (SHA-256 dos dados abaixo). Verifique-o com velmora conferir e o ficheiro deste certificado.

## Erros do sistema e das ferramentas
erro-com-detalhe = { $erro }: { $detalhe }
erro-somente-leitura = a unidade só permite leitura; não foi possível escrever nada nela
erro-entrada-saida = o disco não conseguiu ler nem escrever; pode estar avariado ou ter sido desligado
erro-nao-suportado = o sistema de ficheiros ou o dispositivo não aceita esta operação
erro-argumento-invalido = o sistema recusou o pedido por ser inválido
erro-sem-dispositivo = o dispositivo já não está ligado
erro-cota = a quota de espaço deste utilizador no disco esgotou-se
erro-sistema = o sistema indicou um erro
erro-tabela-particoes = não foi possível escrever a nova tabela de partições
erro-reler-particoes = o sistema não leu a nova tabela de partições
erro-formatar = não foi possível formatar a nova partição

## Ficheiros incertos
cert-feito-incertos = Ficheiros escritos por cima e removidos; a unidade pode guardar cópias antigas de alguns deles
cert-incertos = Ficheiros de que a unidade pode guardar cópias antigas
