# Velmora: frases do motor e da linha de comando (português do Brasil, o idioma de referência).
# As telas leem também apagamento-telas.ftl. Variáveis entre chaves: { $nome }.

## Quantidades e unidades
un-bytes =
    { $n ->
        [1] { $qtd } byte
       *[other] { $qtd } bytes
    }
un-arquivos =
    { $n ->
        [1] { $qtd } arquivo
       *[other] { $qtd } arquivos
    }
un-arquivos-apagados =
    { $n ->
        [1] { $qtd } arquivo apagado
       *[other] { $qtd } arquivos apagados
    }
un-arquivos-pequenos =
    { $n ->
        [1] { $qtd } arquivo pequeno
       *[other] { $qtd } arquivos pequenos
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
tipo-pendrive = Pendrive
tipo-cartao = Cartão de memória
tipo-disco = Disco
tipo-imagem = Imagem de disco
barramento-cartao = Cartão
barramento-outro = Outro
barramento-arquivo = Arquivo

## Métodos de gravação
metodo-aleatorio = 1 passagem com dados aleatórios
metodo-zeros = 1 passagem com zeros
metodo-tres = 3 passagens (zeros, uns e aleatório)
padrao-zeros = zeros (00)
padrao-uns = uns (FF)
padrao-aleatorio = aleatório

## O que nunca é apagado
recusa-raiz = É a raiz de uma unidade. Para apagar um disco inteiro, use "Disco inteiro"; para o que já foi apagado, "Espaço livre".
recusa-sistema = É uma pasta do Windows. Apagar estragaria o sistema.
recusa-programas = É uma pasta de programas instalados. Para tirar um programa, desinstale pelo Windows.
recusa-pasta-pessoal = É uma pasta pessoal inteira. Escolha os arquivos e as pastas que estão dentro dela.
recusa-proprio-programa = É uma pasta do próprio Velmora.
recusa-contem = Dentro desta pasta há uma pasta do Windows, de programas ou uma pasta pessoal inteira. Escolha as pastas de dentro.
motivo-varios-nomes = o arquivo tem { $n } nomes (link físico): gravar por cima apagaria o conteúdo dos outros nomes também
motivo-nao-existe = não existe mais
bloqueio-sistema = O Windows está neste disco. Para apagar o computador inteiro antes de vender ou doar, use "Restaurar o PC" do Windows com a opção de limpar a unidade (veja o passo a passo no app).
bloqueio-proprio-programa = O Velmora está rodando deste disco. Abra o programa a partir de outro disco.
bloqueio-paginacao = O Windows usa este disco para a memória virtual. Mude a memória virtual para outro disco nas configurações do Windows e reinicie.
bloqueio-virtual = É um disco virtual (arquivo VHD). Para apagar, desmonte e apague o arquivo com o Velmora.

## Erros e falhas
erro-aberto = o arquivo está aberto em outro programa; feche o programa e tente de novo
erro-permissao-windows = o Windows não deu permissão (pode ser um arquivo do sistema ou de outro usuário)
erro-nao-existe = o arquivo não existe mais
erro-sem-permissao = sem permissão para gravar neste arquivo
erro-disco-cheio = o disco está cheio
erro-pasta-temporaria = não deu para criar a pasta temporária: { $erro }
erro-nao-aceitou = o disco não aceitou a gravação
erro-fim-do-disco = fim do disco
erro-unidade-em-uso = uma unidade deste disco está em uso e não pôde ser travada ({ $erro })
erro-disco-em-uso-por = o disco está em uso por { $nomes } (um volume criptografado, LVM ou RAID): feche-o e tente de novo; nada foi desmontado
erro-disco-desligado = o disco não está mais ligado
erro-lista-de-discos-mudou = a lista de discos mudou (algum disco foi ligado ou desligado); confira a lista e escolha de novo
erro-tamanho-do-disco = o Windows não informou o tamanho do disco
erro-unidade-desligada = a unidade não está mais ligada
erro-unidade-invalida = unidade inválida
erro-nao-otimizou = o Windows não otimizou a unidade
erro-preparar-lista-mudou = a lista de discos mudou; prepare o disco pelo Gerenciamento de Disco do Windows
erro-diskpart = o diskpart não preparou o disco
erro-trabalho-sumiu = Esse apagamento não está mais na memória do programa.
erro-admin-recusado = O Windows não abriu como administrador (a permissão foi recusada).
erro-endereco = endereço não permitido
erro-mudou = não é mais o que a lista mostrou (foi movido, substituído ou trocado por um atalho); ficou intacto
erro-ponto-de-montagem = outra unidade foi montada aqui depois que a lista foi feita; nada nela foi tocado
falha-interrompido = interrompido no meio: parte do conteúdo já foi gravada por cima, mas o arquivo não foi apagado
falha-divergiu = a conferência achou { $qtd } bytes diferentes do gravado; o arquivo não foi apagado (o disco pode estar com defeito)

erro-montado-aqui = outra unidade está montada aqui; ela e tudo o que há nela ficam de fora
erro-outro-devolvido = outro item tomou o lugar deste arquivo durante o apagamento; ele recebeu de volta o próprio nome e ficou intacto
erro-outro-sem-nome = outro item tomou o lugar deste arquivo durante o apagamento; não deu para devolver o nome dele, que agora é { $nome } na mesma pasta

## Botão direito do Explorer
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
cert-feito-arquivos = Arquivos e pastas apagados de vez
cert-feito-lixeira = Lixeira esvaziada de vez
cert-feito-espaco = Espaço livre limpo
cert-feito-disco = Disco apagado por inteiro
cert-o-que-foi-feito = O que foi feito
cert-inicio = Início
cert-fim = Fim
cert-fim-valor = { $data } ({ $duracao })
cert-metodo = Método
cert-conferencia = Conferência
cert-conferencia-arquivos = a última passagem foi lida de volta e comparada, arquivo por arquivo
cert-conferencia-nao = não pedida
cert-arquivos-apagados = Arquivos apagados
cert-qtd-tamanho = { $qtd } ({ $tamanho })
cert-fluxos = Fluxos alternativos (NTFS) gravados por cima
cert-pastas = Pastas apagadas
cert-atalhos = Atalhos removidos (o destino não foi tocado)
cert-recusados = Itens recusados por proteção
cert-como = Como
cert-como-arquivos = o conteúdo de cada arquivo foi gravado por cima, o tamanho zerado, o nome trocado por um aleatório e só então o arquivo foi apagado
cert-escolhido = O que foi escolhido
cert-e-mais = e mais { $qtd }
cert-nao-apagado = O que não foi apagado
cert-interrompido-arquivos = O apagamento foi interrompido antes do fim. O que não chegou a vez ficou como estava.
cert-unidade = Unidade
cert-passagens-feitas = Passagens feitas
cert-livre-comeco = Espaço livre no começo
cert-coberto = Espaço gravado por cima
cert-pequenos = Arquivos pequenos (sobras da tabela de arquivos)
cert-temporarios = Arquivos temporários apagados no fim
cert-sim = sim
cert-temporarios-nao = não: apague a pasta Velmora-limpeza na raiz da unidade
cert-como-espaco = o espaço livre foi preenchido com o padrão até o disco ficar cheio e depois liberado; nenhum arquivo existente foi tocado
cert-parou-antes = Parou antes de encher o disco: { $erro }.
cert-interrompido-espaco = A limpeza foi interrompida antes do fim.
cert-fora-do-alcance = { $tamanho } que o sistema de arquivos guarda para si não puderam ser sobrescritos; um apagamento do disco inteiro alcança esses blocos.
cert-disco = Disco
cert-serie = Número de série
cert-tipo = Tipo
cert-capacidade = Capacidade
cert-capacidade-valor = { $tamanho } ({ $bytes } bytes)
cert-conferencia-completa = o disco inteiro foi lido de volta ({ $tamanho })
cert-conferencia-amostras = começo, fim e { $pontos } pontos espalhados lidos de volta ({ $tamanho })
cert-divergencias = Bytes que não conferiram
cert-erros-gravacao = Trechos que recusaram gravação
cert-erros-leitura = Trechos que não leram na conferência
cert-depois = Depois
cert-depois-preparado = o disco foi preparado para usar de novo (uma partição exFAT vazia)
cert-depois-sem-particoes = o disco ficou sem partições (aparece como "não inicializado" no Windows)
cert-depois-so-tabela = o disco recebeu uma tabela de partições, mas o sistema de arquivos não foi criado
cert-como-disco = o padrão foi gravado em toda a área que o computador enxerga, do primeiro ao último setor, com a tabela de partições junto
cert-passagens = Passagens
cert-col-padrao = Padrão
cert-col-gravado = Gravado
cert-col-tempo = Tempo
cert-col-recusados = Trechos recusados
cert-posicoes = Posições (em bytes) com problema: { $posicoes }. O disco tem setores com defeito: o que estava neles pode não ter sido apagado. Para descarte, destrua o disco fisicamente.
cert-interrompido-disco = O apagamento foi interrompido antes do fim: o disco está apagado só em parte.
cert-nota-ssd = Em SSDs e pendrives, a gravação alcança toda a área que o computador enxerga. As áreas de reserva internas da memória flash só são alcançadas pelo comando de apagamento do próprio fabricante ("Secure Erase" ou "Sanitize", o nível "Purgar" das normas NIST SP 800-88 e IEEE 2883).
cert-rodape = Este certificado descreve o que o Velmora fez neste computador e o resultado da conferência. Ele não é laudo pericial nem assinatura digital. O método de gravação por cima corresponde ao nível "Limpar" (Clear) das normas NIST SP 800-88 e IEEE 2883. Cópias dos mesmos dados em outros lugares (nuvem, backups, outros computadores, celulares, anexos de e-mail) não são alcançadas.
cert-rodape-codigo = Código de conferência: { $codigo } (SHA-256 dos dados abaixo). Confira com velmora conferir e o arquivo deste certificado.

## Erros do sistema e das ferramentas
erro-com-detalhe = { $erro }: { $detalhe }
erro-somente-leitura = a unidade só permite leitura; nada pôde ser gravado nela
erro-entrada-saida = o disco não conseguiu ler ou gravar; ele pode estar com defeito ou ter sido desconectado
erro-nao-suportado = o sistema de arquivos ou o dispositivo não aceita esta operação
erro-argumento-invalido = o sistema recusou o pedido como inválido
erro-sem-dispositivo = o dispositivo não está mais conectado
erro-cota = acabou a cota de espaço deste usuário no disco
erro-sistema = o sistema informou um erro
erro-tabela-particoes = não deu para gravar a nova tabela de partições
erro-reler-particoes = o sistema não leu a nova tabela de partições
erro-formatar = não deu para formatar a nova partição

## Arquivos incertos
cert-feito-incertos = Arquivos gravados por cima e removidos; a unidade pode guardar cópias antigas de alguns deles
cert-incertos = Arquivos de que a unidade pode guardar cópias antigas
