# Velmora: engine phrases on Linux (US English).
# Only the phrases of apagamento.ftl that name something of Windows, with the same identifier and the same variables.

## Quantities and units
un-atalhos =
    { $n ->
        [one] { $qtd } link
       *[other] { $qtd } links
    }

## What is never erased
recusa-sistema = This is a system folder. Erasing it would break Linux.
recusa-programas = This is a folder of installed programs. To remove a program, uninstall it with the software center or the package manager.
recusa-contem = This folder contains a system folder, a folder of programs, or a whole personal folder. Choose the folders inside it.
bloqueio-sistema = The running system is on this disk. To erase the whole computer before you sell it or give it away, start it from a USB flash drive with Linux and erase the disk from there (see the step-by-step guide in the app).
bloqueio-paginacao = Linux uses this disk as swap. Turn off swap on this disk (swapoff) and try again.
bloqueio-virtual = This is a virtual disk (loop, zram, or similar), not a real disk. If it comes from an image file, detach it and erase the file with Velmora.

## Errors and failures
erro-permissao-windows = the system didn't give permission (it may be a system file or another user's file)
erro-unidade-em-uso = a drive on this disk is in use and couldn't be locked: { $erro }
erro-tamanho-do-disco = the system didn't report the size of the disk
erro-nao-otimizou = the system didn't optimize the drive
erro-preparar-lista-mudou = the list of disks changed; prepare the disk with a partitioning program such as Disks or GParted
erro-diskpart = sfdisk or mkfs.exfat didn't prepare the disk
erro-admin-recusado = The system didn't open the program as administrator (permission was denied).
erro-mudou = this is no longer what the list showed (it was moved, replaced, or swapped for a link); it was left untouched

## Certificate
cert-feito-lixeira = Trash emptied for good
cert-atalhos = Links removed (the target was not touched)
cert-depois-sem-particoes = the disk was left with no partitions and no partition table
cert-rodape-codigo = Verification code: { $codigo } (SHA-256 of the data below). To check it, compute the SHA-256 of the content of this file's velmora-dados element (for example with sha256sum): its first 20 digits are the code.
