# Velmora: frases do motor no Linux (português do Brasil, o idioma de referência).
# Só as frases de apagamento.ftl que falam de algo do Windows, com o mesmo identificador e as mesmas variáveis.

## Quantidades e unidades
un-atalhos =
    { $n ->
        [1] { $qtd } link
       *[other] { $qtd } links
    }

## O que nunca é apagado
recusa-sistema = É uma pasta do sistema. Apagá-la estragaria o Linux.
recusa-programas = É uma pasta de programas instalados. Para tirar um programa, desinstale pela central de programas ou pelo gerenciador de pacotes.
recusa-contem = Dentro desta pasta há uma pasta do sistema, de programas ou uma pasta pessoal inteira. Escolha as pastas de dentro.
bloqueio-sistema = O sistema que está rodando agora fica neste disco. Para apagar o computador inteiro antes de vender ou doar, inicie-o por um pendrive com Linux e apague o disco a partir dele (veja o passo a passo no app).
bloqueio-paginacao = O Linux usa este disco como área de troca (swap). Desligue a troca neste disco (swapoff) e tente de novo.
bloqueio-virtual = É um disco virtual (loop, zram ou parecido), não um disco de verdade. Se ele vem de um arquivo de imagem, desligue-o e apague o arquivo com o Velmora.

## Erros e falhas
erro-permissao-windows = o sistema não deu permissão (pode ser um arquivo do sistema ou de outro usuário)
erro-unidade-em-uso = uma unidade deste disco está em uso e não pôde ser travada: { $erro }
erro-tamanho-do-disco = o sistema não informou o tamanho do disco
erro-nao-otimizou = o sistema não otimizou a unidade
erro-preparar-lista-mudou = a lista de discos mudou; prepare o disco com um programa de partições, como o Discos ou o GParted
erro-diskpart = o sfdisk ou o mkfs.exfat não preparou o disco
erro-admin-recusado = O sistema não abriu como administrador (a permissão foi recusada).
erro-mudou = não é mais o que a lista mostrou (foi movido, substituído ou trocado por um link); ficou intacto
cert-atalhos = Links removidos (o destino não foi tocado)

## Certificado
cert-depois-sem-particoes = o disco ficou sem partições e sem tabela de partições
cert-rodape-codigo = Código de conferência: { $codigo } (SHA-256 dos dados abaixo). Para conferir, calcule o SHA-256 do conteúdo do elemento velmora-dados deste arquivo (por exemplo, com sha256sum): os 20 primeiros dígitos são o código.
