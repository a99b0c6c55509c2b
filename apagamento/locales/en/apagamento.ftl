# Velmora: engine and command-line phrases (US English).
# The screens also read apagamento-telas.ftl. Variables are written between braces: { $nome }.

## Quantities and units
un-bytes =
    { $n ->
        [one] { $qtd } byte
       *[other] { $qtd } bytes
    }
un-arquivos =
    { $n ->
        [one] { $qtd } file
       *[other] { $qtd } files
    }
un-arquivos-apagados =
    { $n ->
        [one] { $qtd } file erased
       *[other] { $qtd } files erased
    }
un-arquivos-pequenos =
    { $n ->
        [one] { $qtd } small file
       *[other] { $qtd } small files
    }
un-pastas =
    { $n ->
        [one] { $qtd } folder
       *[other] { $qtd } folders
    }
un-atalhos =
    { $n ->
        [one] { $qtd } shortcut
       *[other] { $qtd } shortcuts
    }
dur-h = { $h } h { $min } min
dur-min = { $min } min
dur-s = { $s } s

## Disk types and buses (HD, SSD, SSD NVMe, SATA, USB, and NVMe stay as they are)
tipo-pendrive = USB flash drive
tipo-cartao = Memory card
tipo-disco = Disk
tipo-imagem = Disk image
barramento-cartao = Card
barramento-outro = Other
barramento-arquivo = File

## Overwrite methods
metodo-aleatorio = 1 pass of random data
metodo-zeros = 1 pass of zeros
metodo-tres = 3 passes (zeros, ones, and random)
padrao-zeros = zeros (00)
padrao-uns = ones (FF)
padrao-aleatorio = random

## What is never erased
recusa-raiz = This is the root of a drive. To erase a whole disk, use "Whole disk"; for what was already deleted, "Free space".
recusa-sistema = This is a Windows folder. Erasing it would break the system.
recusa-programas = This is a folder of installed programs. To remove a program, uninstall it in Windows.
recusa-pasta-pessoal = This is a whole personal folder. Choose the files and folders inside it.
recusa-proprio-programa = This folder belongs to Velmora itself.
recusa-contem = This folder contains a Windows folder, a folder of programs, or a whole personal folder. Choose the folders inside it.
motivo-varios-nomes = the file has { $n } names (hard link): overwriting it would erase the content under the other names too
motivo-nao-existe = no longer exists
bloqueio-sistema = Windows is on this disk. To erase the whole computer before you sell it or give it away, use "Reset this PC" in Windows with the option to clean the drive (see the step-by-step guide in the app).
bloqueio-proprio-programa = Velmora is running from this disk. Open the program from another disk.
bloqueio-paginacao = Windows uses this disk for virtual memory. Move virtual memory to another disk in Windows Settings and restart.
bloqueio-virtual = This is a virtual disk (VHD file). To erase it, detach it and erase the file with Velmora.

## Errors and failures
erro-aberto = the file is open in another program; close that program and try again
erro-permissao-windows = Windows didn't give permission (it may be a system file or another user's file)
erro-nao-existe = the file no longer exists
erro-sem-permissao = no permission to write to this file
erro-disco-cheio = the disk is full
erro-pasta-temporaria = couldn't create the temporary folder: { $erro }
erro-nao-aceitou = the disk didn't accept the write
erro-fim-do-disco = end of disk
erro-unidade-em-uso = a drive on this disk is in use and couldn't be locked ({ $erro })
erro-disco-em-uso-por = the disk is in use by { $nomes } (an encrypted volume, LVM or RAID): close it and try again; nothing was unmounted
erro-disco-desligado = the disk is no longer connected
erro-lista-de-discos-mudou = the list of disks changed (a disk was connected or disconnected); check the list and choose again
erro-tamanho-do-disco = Windows didn't report the size of the disk
erro-unidade-desligada = the drive is no longer connected
erro-unidade-invalida = invalid drive
erro-nao-otimizou = Windows didn't optimize the drive
erro-preparar-lista-mudou = the list of disks changed; prepare the disk in Windows Disk Management
erro-diskpart = diskpart didn't prepare the disk
erro-trabalho-sumiu = This erasure is no longer in the program's memory.
erro-admin-recusado = Windows didn't open the program as administrator (permission was denied).
erro-endereco = address not allowed
erro-mudou = this is no longer what the list showed (it was moved, replaced, or swapped for a shortcut); it was left untouched
erro-ponto-de-montagem = another drive was mounted here after the list was made; nothing on it was touched
falha-interrompido = interrupted partway: part of the content was already overwritten, but the file wasn't erased
falha-divergiu = verification found { $qtd } bytes that differ from what was written; the file wasn't erased (the disk may be faulty)

erro-montado-aqui = another drive is mounted here; it and everything on it are left out
erro-outro-devolvido = something else took this file's place during the erase; it got its own name back and was left untouched
erro-outro-sem-nome = something else took this file's place during the erase; it couldn't get its own name back and is now named { $nome } in the same folder

## File Explorer right-click menu
menu-contexto = Erase for good with Velmora

## Certificate
cert-titulo-pagina = Erasure certificate { $codigo }
cert-titulo = Data erasure certificate
cert-emitido = Issued on { $data }
cert-codigo = code { $codigo }
cert-computador = computer { $nome }
cert-empresa = Company
cert-tecnico = Technician in charge
cert-cliente = Customer
cert-concluido = Completed
cert-pendencias = Completed with issues
cert-feito-arquivos = Files and folders erased for good
cert-feito-lixeira = Recycle Bin emptied for good
cert-feito-espaco = Free space wiped
cert-feito-disco = Whole disk erased
cert-o-que-foi-feito = What was done
cert-inicio = Start
cert-fim = End
cert-fim-valor = { $data } ({ $duracao })
cert-metodo = Method
cert-conferencia = Verification
cert-conferencia-arquivos = the last pass was read back and compared, file by file
cert-conferencia-nao = not requested
cert-arquivos-apagados = Files erased
cert-qtd-tamanho = { $qtd } ({ $tamanho })
cert-fluxos = Alternate data streams (NTFS) overwritten
cert-pastas = Folders erased
cert-atalhos = Shortcuts removed (the target was not touched)
cert-recusados = Items refused as protected
cert-como = How
cert-como-arquivos = the content of each file was overwritten, its size set to zero, and its name changed to a random one; only then was the file removed
cert-escolhido = What was chosen
cert-e-mais = and { $qtd } more
cert-nao-apagado = What was not erased
cert-interrompido-arquivos = The erasure was interrupted before it finished. Anything it had not reached yet was left as it was.
cert-unidade = Drive
cert-passagens-feitas = Passes completed
cert-livre-comeco = Free space at the start
cert-coberto = Space overwritten
cert-pequenos = Small files (file table leftovers)
cert-temporarios = Temporary files removed at the end
cert-sim = yes
cert-temporarios-nao = no: delete the Velmora-limpeza folder at the root of the drive
cert-como-espaco = the free space was filled with the pattern until the disk was full, then released; no existing file was touched
cert-parou-antes = Stopped before filling the disk: { $erro }.
cert-interrompido-espaco = The wipe was interrupted before it finished.
cert-fora-do-alcance = { $tamanho } that the file system keeps for itself could not be overwritten; a whole-disk erase reaches them.
cert-disco = Disk
cert-serie = Serial number
cert-tipo = Type
cert-capacidade = Capacity
cert-capacidade-valor = { $tamanho } ({ $bytes } bytes)
cert-conferencia-completa = the whole disk was read back ({ $tamanho })
cert-conferencia-amostras = the start, the end, and { $pontos } points spread across the disk were read back ({ $tamanho })
cert-divergencias = Bytes that did not match
cert-erros-gravacao = Areas that refused writes
cert-erros-leitura = Areas that could not be read during verification
cert-depois = Afterward
cert-depois-preparado = the disk was made ready to use again (one empty exFAT partition)
cert-depois-sem-particoes = the disk was left with no partitions (it shows as "Not Initialized" in Windows)
cert-depois-so-tabela = a partition table was written to the disk, but the file system was not made
cert-como-disco = the pattern was written over the whole area the computer can see, from the first sector to the last, partition table included
cert-passagens = Passes
cert-col-padrao = Pattern
cert-col-gravado = Written
cert-col-tempo = Time
cert-col-recusados = Refused areas
cert-posicoes = Positions (in bytes) with problems: { $posicoes }. The disk has bad sectors: what was on them may not have been erased. Before disposing of the disk, destroy it physically.
cert-interrompido-disco = The erasure was interrupted before it finished: the disk is only partly erased.
cert-nota-ssd = On SSDs and USB flash drives, overwriting reaches the whole area the computer can see. The internal spare areas of the flash memory can only be reached by the manufacturer's own erase command ("Secure Erase" or "Sanitize", the "Purge" level of the NIST SP 800-88 and IEEE 2883 standards).
cert-rodape = This certificate describes what Velmora did on this computer and the result of the verification. It is not a forensic report or a digital signature. The overwrite method corresponds to the "Clear" level of the NIST SP 800-88 and IEEE 2883 standards. Copies of the same data kept elsewhere (cloud storage, backups, other computers, phones, email attachments) are not affected.
cert-rodape-codigo = Verification code: { $codigo } (SHA-256 of the data below). Check it with velmora conferir and this certificate's file.

## System and tool errors
erro-com-detalhe = { $erro }: { $detalhe }
erro-somente-leitura = the drive is read-only; nothing could be written to it
erro-entrada-saida = the disk couldn't read or write; it may be faulty or disconnected
erro-nao-suportado = the file system or the device doesn't support this operation
erro-argumento-invalido = the system refused the request as invalid
erro-sem-dispositivo = the device is no longer connected
erro-cota = this user's disk quota is used up
erro-sistema = the system reported an error
erro-tabela-particoes = couldn't write the new partition table
erro-reler-particoes = the system didn't read the new partition table
erro-formatar = couldn't format the new partition

## Uncertain files
cert-feito-incertos = Files overwritten and removed; the drive may keep old copies of some of them
cert-incertos = Files the drive may keep old copies of
