# Velmora: frases do motor no Linux (português europeu).
# Só as frases de apagamento.ftl que falam de algo do Windows, com o mesmo identificador e as mesmas variáveis.

## Quantidades e unidades
un-atalhos =
    { $n ->
        [1] { $qtd } ligação
       *[other] { $qtd } ligações
    }

## O que nunca é apagado
recusa-sistema = É uma pasta do sistema. Apagá-la danificaria o Linux.
recusa-programas = É uma pasta de programas instalados. Para remover um programa, desinstale-o na loja de aplicações ou no gestor de pacotes.
recusa-contem = Dentro desta pasta há uma pasta do sistema, uma pasta de programas ou uma pasta pessoal inteira. Escolha as pastas que estão lá dentro.
bloqueio-sistema = O sistema em execução está neste disco. Para apagar o computador inteiro antes de o vender ou doar, inicie-o a partir de uma pen USB com Linux e apague o disco a partir dela (veja o passo a passo na aplicação).
bloqueio-paginacao = O Linux usa este disco como área de troca (swap). Desative a troca neste disco (swapoff) e tente novamente.
bloqueio-virtual = É um disco virtual (loop, zram ou semelhante), não um disco real. Se vem de um ficheiro de imagem, desligue-o e apague o ficheiro com o Velmora.

## Erros e falhas
erro-permissao-windows = o sistema não deu permissão (pode ser um ficheiro do sistema ou de outro utilizador)
erro-unidade-em-uso = uma unidade deste disco está em uso e não foi possível bloqueá-la: { $erro }
erro-tamanho-do-disco = o sistema não indicou o tamanho do disco
erro-nao-otimizou = o sistema não otimizou a unidade
erro-preparar-lista-mudou = a lista de discos mudou; prepare o disco com um programa de partições, como o Discos ou o GParted
erro-diskpart = o sfdisk ou o mkfs.exfat não preparou o disco
erro-admin-recusado = O sistema não abriu o programa como administrador (a permissão foi recusada).
erro-mudou = já não é o que a lista mostrou (foi movido, substituído ou trocado por uma ligação); ficou intacto

## Certificado
cert-feito-lixeira = Lixo esvaziado de vez
cert-atalhos = Ligações removidas (o destino ficou intacto)
cert-depois-sem-particoes = o disco ficou sem partições e sem tabela de partições
cert-rodape-codigo = Código de verificação: { $codigo } (SHA-256 dos dados abaixo). Para o verificar, calcule o SHA-256 do conteúdo do elemento velmora-dados deste ficheiro (por exemplo, com sha256sum): os 20 primeiros dígitos são o código.
