# Velmora: screen texts (English).
# The screens read this file and also apagamento.ftl, the engine's texts. Variables are written between braces: { $name }.

## Title bar
tb-aviso = What is erased here doesn't come back, not even with recovery programs
tb-idioma = Language
tb-tema = Light/dark theme
tb-minimizar = Minimize
tb-maximizar = Maximize
tb-fechar = Close

## Side menu
nav-titulo = What to erase
nav-arquivos = Files and folders
nav-arquivos-sub = Erase for good
nav-lixeira = Recycle Bin
nav-lixeira-sub = Empty for good
nav-espaco = Free space
nav-espaco-sub = What you already deleted
nav-disco = Whole disk
nav-disco-sub = External drive, USB flash drive, card
nav-vender = Sell your computer
nav-vender-sub = Step by step
rail-versao = version { $versao }
menu-titulo = File Explorer right-click menu
menu-sub = Erase for good in one click

## Common words
dois-pontos = {": "}
x-de-y = { $x } of { $y }
cancelar = Cancel
fechar = Close
parar = Stop
comecando = Starting…
calculando = estimating the time…
faltam = about { $tempo } left
cerca-de = about { $tempo }
levou = Took { $tempo }.
passagem-de = pass { $n } of { $total }
pronto = Done
pronto-pendencias = Done, with issues
interrompido = Interrupted
parou-antes = Stopped before the end
sem-desfazer = This can't be undone.
sem-nome = No name
unidades = Drives
discos = Disks
livres = { $tamanho } free
memoria-flash = Flash memory
reabrir-admin = Reopen as administrator
ver-passo-a-passo = See the steps
un-itens =
    { $n ->
        [one] { $qtd } item
       *[other] { $qtd } items
    }

## How to overwrite
como-gravar = How to overwrite
met-aleatorio-nome = 1 random pass
met-aleatorio-texto = Writes random data once. For today's disks, that's enough.
met-zeros-nome = 1 pass of zeros
met-zeros-texto = Writes zeros once. Erases just as well and leaves the disk zeroed.
met-tres-nome = 3 passes
met-tres-texto = Zeros, ones and random data, one after the other. Takes three times as long; for those who follow a standard that asks for it.

## Errors
err-lista-mudou = The list changed since it was shown. Check it again before erasing.
err-precisa-admin = Windows asks for administrator permission for this. Reopen Velmora as administrator.
err-abrir = Windows didn't allow it to continue ({ $mensagem }).
err-interno = Stopped because of an unexpected error ({ $mensagem }).

## Files, folders and Recycle Bin
dlg-pasta = Choose the folder to erase
dlg-arquivos = Choose the files to erase
arq-eyebrow = Erase for good
arq-titulo = Erase files with no chance of recovery
arq-lead = Deleting a file and emptying the Recycle Bin doesn't make it disappear: it stays on the disk until something is written over it. Velmora overwrites it, verifies, renames it and only then erases it.
lix-eyebrow = Recycle Bin
lix-titulo = Empty the Recycle Bin without leaving a trace
lix-lead = Emptying the Windows Recycle Bin only frees the space: the files stay on the disk and any recovery program finds them. Here each file is overwritten before it goes.
drop-titulo = Drag files and folders here
drop-sub = Or use the File Explorer right-click menu. Nothing is erased before you check the list and confirm.
drop-arquivos = Files
drop-pasta = Folder
drop-exemplo = Sample
lendo-lixeira = Reading the Recycle Bin…
montando-lista = Building the list…
lista-lixeira-vazia = The Recycle Bin is empty
lista-nada = Nothing to erase
lista-lixeira-sub = Items in your Recycle Bin on every drive
lista-atalhos =
    { $n ->
        [one] { $qtd } shortcut (only the shortcut goes)
       *[other] { $qtd } shortcuts (only the shortcuts go)
    }
lista-recusados =
    { $n ->
        [one] { $qtd } item refused
       *[other] { $qtd } items refused
    }
lista-confira = Check the list before erasing
lista-limpar = Clear list
lista-tirar = Remove from the list
lista-recusados-dentro =
    { $n ->
        [one] { $qtd } item inside the folders won't be erased
       *[other] { $qtd } items inside the folders won't be erased
    }
ssd-titulo =
    { $n ->
        [one] { $unidades } is on an SSD.
       *[other] { $unidades } are on an SSD.
    }
ssd-texto = An SSD keeps internal copies that no program can reach through Windows. Velmora overwrites what Windows sees, and Windows tells the SSD (TRIM) to discard the rest. To sell it or give it away, erase the whole disk or use "Reset this PC".
aviso-compactados = Some files are compressed or encrypted by Windows: the writing may land somewhere else on the disk. Afterwards, wipe the drive's free space to be sure.
conferir-titulo = Verify after writing.
conferir-texto = Reads each file back and only erases it if what is on the disk is what was written. Takes a little longer.
prom-lista = A list before anything
prom-lista-texto = You see what will go. Windows and program folders, and whole personal folders, are refused.
prom-conferido = Verified
prom-conferido-texto = After writing, the program reads it back. If something doesn't match, the file isn't erased and you'll know.
prom-certificado = Certificate
prom-certificado-texto = Records what was erased, how and when. To keep, or to hand to whoever asked for it.
conf-lixeira-titulo = Empty the Recycle Bin for good ({ $itens })?
conf-arquivos-titulo = Erase { $arquivos } ({ $tamanho }) for good?
conf-arquivos-texto = Each file will be overwritten ({ $metodo }) and erased. After that, neither Quillon nor any other recovery program can bring it back.
conf-arquivos-texto-conferido = Each file will be overwritten ({ $metodo }), verified and erased. After that, neither Quillon nor any other recovery program can bring it back.
conf-digite = To confirm, type APAGAR
conf-entendi = I understand this can't be undone.
conf-copiei = I've copied what I wanted to keep.
conf-nota = Windows and program folders are never touched
conf-amostras = By sampling
conf-amostras-texto = Reads back the beginning, the end and { $pontos } points in between. A few minutes.
conf-completa = The whole disk
conf-completa-texto = Reads everything back. Doubles the time; for those who need the strongest certificate.

## Erasing and done
apagando-titulo = Erasing for good…
apagando-lixeira = Emptying the Recycle Bin for good…
apagando-lead = You can keep using the computer meanwhile. If you need to stop, what was already erased stays erased and the rest stays as it was.
st-arquivos = Files
st-gravado = Overwritten
st-tempo = Time
st-conferencia = Verification
st-ligada = On
st-desligada = Off
st-disco = Disk
st-passagem = Pass
st-erros = Areas with errors
pronto-arq-titulo =
    { $n ->
        [one] { $qtd } file erased for good
       *[other] { $qtd } files erased for good
    }
pronto-arq-gravados = { $tamanho } overwritten, with the names changed before they went.
pronto-arq-gravados-conferidos = { $tamanho } overwritten and verified, with the names changed before they went.
pronto-arq-pastas =
    { $n ->
        [one] { $qtd } folder went too.
       *[other] { $qtd } folders went too.
    }
pronto-arq-atalhos =
    { $n ->
        [one] { $qtd } shortcut removed (the target stayed).
       *[other] { $qtd } shortcuts removed (the target stayed).
    }
pronto-falhas =
    { $n ->
        [one] { $qtd } item wasn't erased
       *[other] { $qtd } items weren't erased
    }
btn-apagar = Erase for good
btn-esvaziar = Empty for good
btn-certificado = Erasure certificate
btn-certificado-curto = Certificate
btn-lixeira-de-novo = See the Recycle Bin again
btn-apagar-mais = Erase more files
btn-limpar-espaco = Wipe free space
btn-voltar-unidades = Back to the drives
btn-voltar-discos = Back to the disks
depois-titulo = And what you had already deleted before?
depois-texto = Files that went to the Recycle Bin and were emptied in the past are still in the disk's free space. Wiping the free space overwrites all of that without touching your files.

## Free space
esp-eyebrow = Free space
esp-titulo = Make what you already deleted disappear
esp-lead = Everything you deleted the normal way is still in the disk's free space, waiting to be overwritten. Here the program overwrites all the free space at once, without touching any of your files.
esp-pronto-titulo = Free space on { $unidade } wiped
esp-pronto-texto = { $tamanho } written over what had been deleted, plus { $pequenos } for the file table leftovers.
esp-temporarios-ok = The temporary files are already gone.
esp-temporarios-nao = Check the Velmora-limpeza folder at the root of the drive and delete it.
esp-intocados = Your files weren't touched.
esp-de = Free space on { $unidade }
esp-gravando = Overwriting the free space…
esp-gravando-lead = The disk will look full for a few moments: that's the program filling the free space. At the end, everything is freed again. Avoid saving large files on this drive meanwhile.
esp-ssd-titulo = { $unidade } is an SSD: here the way is different
esp-flash-titulo = { $unidade } is flash memory (USB flash drive or card): here the way is different
esp-ssd-texto = Filling an SSD doesn't reach the blocks it has already set aside, and wears it out for nothing. The right way is TRIM: Windows tells the SSD about all the free space, and the SSD itself discards what was there.
esp-flash-texto = USB flash drives and cards often don't accept TRIM; for them, erase the whole disk instead.
esp-trim = Tell the SSD to discard the free space
esp-encher-mesmo-assim = Fill the free space anyway
esp-trim-ok = Done: Windows told the SSD about all the free space on { $unidade }. It erases those blocks on its own in the next few minutes.
esp-unidade-windows = This is the Windows drive. During the wipe the disk is full for a few moments: close the other programs first.
esp-btn-limpar = Wipe free space on { $unidade }
esp-estimativa = about { $tempo } on a typical hard drive
esp-conf-titulo = Wipe free space on { $unidade }?
esp-conf-texto = The program fills the free space until the disk is full and then frees it all. No existing file is touched, but what had been deleted in that space can no longer be recovered.
esp-conf-nota = No existing file is touched

## Whole disk
disco-eyebrow = Whole disk
disco-titulo = Erase a whole disk before you sell, give away, or dispose of it
disco-lead = External hard drive, USB flash drive, memory card or a second disk in the computer. Everything goes, partitions included: from the first sector to the last.
disco-ler-de-novo = Read the disks again
disco-admin = To write to a whole disk, Windows requires administrator permission.
disco-sem-nome = Unnamed disk
disco-do-windows = Windows disk
disco-nao-pode = Can't be erased
disco-pode = Can be erased
disco-serie = serial { $serie }
disco-unidades = drives { $unidades }
disco-sem-unidades = no drives
disco-tudo-em = Everything on { $unidades } will be gone for good. Copy anything you want to keep first.
disco-reserva-flash = USB flash drives and cards keep spare areas that only the manufacturer can reach. The writing covers everything the computer sees, which is what any recovery program can read.
disco-reserva-ssd = SSDs keep spare areas that only the manufacturer can reach. The writing covers everything the computer sees, which is what any recovery program can read.
preparar-titulo = Make it ready to use again.
preparar-texto = At the end, creates an empty exFAT partition (works on Windows, Mac and TVs).
disco-btn-apagar = Erase the whole disk
disco-escolha = Choose a disk from the list.
disco-conf-titulo = Erase all of { $modelo } ({ $tamanho })?
disco-conf-texto = Everything on this disk will be overwritten, partitions included. There's no going back.
disco-conf-texto-unidades = Everything on this disk ({ $unidades }) will be overwritten, partitions included. There's no going back.
disco-conf-botao = Erase the disk
disco-conf-nota = The Windows disk can never be chosen
disco-interrompido = Interrupted: the disk is only partly erased
disco-pronto-titulo = { $modelo } fully erased
disco-pronto-gravados =
    { $n ->
        [one] { $tamanho } overwritten once, partitions included.
       *[other] { $tamanho } overwritten in { $n } passes, partitions included.
    }
disco-pronto-bateu = Verification read { $tamanho } back and it matched.
disco-pronto-divergiu = Verification read { $tamanho } back and found { $qtd } bytes that differ.
disco-pronto-preparado = The disk is ready to use again, with an empty exFAT partition.
disco-pronto-sem-particoes = The disk has no partitions now: to use it again, format it in Windows Disk Management.
disco-conferindo = Verifying
disco-gravando = Writing
disco-apagando = Erasing { $modelo }…
disco-apagando-lead = Don't turn off the computer or disconnect the disk. If it stops halfway, the disk is only partly erased and has no partitions.
disco-travando = Locking the disk's drives…
disco-setores-ruins = The disk has areas that refused writes. What was in them may not have been erased. Before disposing of it, destroy the disk physically.
disco-nao-preparou = The disk couldn't be made ready to use again ({ $erro }). Format it in Windows Disk Management.

## Selling the computer
vender-eyebrow = Step by step
vender-titulo = Sell, give away, or return your computer without your data going with it
vender-lead = The Windows disk can't be erased while Windows is running. For that disk, Windows has the right way itself. Follow this order:
vender-1 = Copy what you want to keep.
vender-1-texto = Photos, documents, the passwords saved in your browser and your chat history.
vender-2 = Sign out of your accounts and remove the computer from them.
vender-2-texto = In your Microsoft account, remove this computer at account.microsoft.com/devices. Also sign out of Google, iCloud, WhatsApp Web and Office, and deactivate programs whose license is tied to the computer, to free the license.
vender-3 = Erase the other disks.
vender-3-texto = A second disk or an external hard drive that goes along is erased whole right here.
vender-4 = Reset Windows and clean the drive.
vender-4-texto = In Settings > System > Recovery, choose "Reset this PC", then "Remove everything", and turn on the option to clean the drive. Windows overwrites its own disk and installs itself again. It takes a few hours.
vender-4-botao = Open Windows Recovery
vender-5 = With BitLocker on, even better.
vender-5-texto = With BitLocker or device encryption on, the reset also discards the key, and whatever is left on the disk can't be read.
vender-6 = An SSD going to someone else in the company?
vender-6-texto = The manufacturers' tools (Samsung Magician, WD Dashboard, Crucial Storage Executive) or the BIOS "Secure Erase" also reach the SSD's spare areas.
vender-celular = Passing on your phone too? Copy what you want to keep, sign out of your accounts and do a factory reset on the phone itself.

## Certificate
cert-painel-titulo = Erasure certificate
cert-painel-sub = Shows what was erased, with which method, when, the verification result and a verification code. It opens in your browser to print or save as PDF, and it's for keeping or handing to the customer.
cert-empresa-ex = e.g. FixFast Computers
cert-tecnico-ex = e.g. Mark Oliver
cert-cliente-ex = e.g. Anna Smith, Seagate external hard drive
cert-painel-pronto = The certificate was saved and opened in your browser. For a PDF, print it and choose to save as PDF.
cert-painel-pasta = Certificates folder
cert-painel-de-novo = Create again
cert-painel-gerar = Create certificate

## How it ended
arq-titulo-pendencias =
    { $n ->
        [one] Only { $qtd } file erased for good
       *[other] Only { $qtd } files erased for good
    }
arq-titulo-incertos =
    { $n ->
        [one] { $qtd } file overwritten and removed
       *[other] { $qtd } files overwritten and removed
    }
arq-titulo-interrompido =
    { $n ->
        [one] Stopped part-way, after { $qtd } file
       *[other] Stopped part-way, after { $qtd } files
    }
arq-titulo-falhou = Nothing was erased
arq-resto-intocado = The rest stayed as it was.
arq-incertos =
    { $n ->
        [one] { $qtd } of them may still have an old copy elsewhere on the drive, which the overwrite doesn't reach.
       *[other] { $qtd } of them may still have old copies elsewhere on the drive, which the overwrite doesn't reach.
    }
lista-incertos =
    { $n ->
        [one] { $qtd } file may leave an old copy
       *[other] { $qtd } files may leave old copies
    }
esp-titulo-pendencias = Wipe of the free space on { $unidade } finished with issues
esp-titulo-interrompido = Wipe of the free space on { $unidade } stopped part-way
esp-titulo-falhou = Wipe of the free space on { $unidade } didn't finish
esp-pronto-texto-sem-pequenos = { $tamanho } written over what had been deleted.
esp-fora-do-alcance = { $tamanho } that the file system keeps for itself could not be overwritten; a whole-disk erase reaches them.
disco-titulo-pendencias = Erasing { $modelo } finished with issues
disco-titulo-interrompido = Erasing { $modelo } stopped part-way
disco-titulo-falhou = { $modelo } wasn't fully erased
disco-gravados-em-parte = { $tamanho } overwritten in { $feitas } of { $n } passes.
disco-gravados-parte = Only { $x } of { $y } were overwritten.
disco-nao-conferido = Nothing was read back to verify.
disco-conferencia-erros =
    { $n ->
        [one] Verification read { $tamanho } back, but { $qtd } area couldn't be read.
       *[other] Verification read { $tamanho } back, but { $qtd } areas couldn't be read.
    }
cert-painel-nao-abriu = The certificate was saved, but it couldn't be opened in the browser. It's in this file:
unidade-do-sistema = System drive
