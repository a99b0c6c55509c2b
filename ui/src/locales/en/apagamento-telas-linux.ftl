# Velmora: screen texts on Linux (English).
# Only the texts of apagamento-telas.ftl that name something of Windows, with the same identifier and the same variables.

## Side menu
nav-lixeira = Trash
menu-titulo = File manager right-click menu

## Errors
err-precisa-admin = The system asks for administrator permission for this. Reopen Velmora as administrator.
err-abrir = The system didn't allow it to continue ({ $mensagem }).

## Files, folders and Trash
arq-lead = Deleting a file and emptying the Trash doesn't make it disappear: it stays on the disk until something is written over it. Velmora overwrites it, verifies, renames it and only then erases it.
lix-eyebrow = Trash
lix-titulo = Empty the Trash without leaving a trace
lix-lead = Emptying the Trash the usual way only frees the space: the files stay on the disk and any recovery program finds them. Here each file is overwritten before it goes.
drop-sub = Or use the file manager's right-click menu. Nothing is erased before you check the list and confirm.
lendo-lixeira = Reading the Trash…
lista-lixeira-vazia = The Trash is empty
lista-lixeira-sub = Items in your Trash on every drive
lista-atalhos =
    { $n ->
        [one] { $qtd } link (only the link goes)
       *[other] { $qtd } links (only the links go)
    }
ssd-texto = An SSD keeps internal copies that no program can reach through the system. Velmora overwrites what the system sees; to make the SSD discard the rest, use TRIM in "Free space". To sell it or give it away, follow the steps in "Sell your computer".
aviso-compactados = Some files are on a drive that keeps old copies on its own (copy-on-write as in Btrfs, snapshots, overlay layers, or a journal that holds file data): their old contents may stay elsewhere on the disk. Afterwards, wipe the drive's free space; what a snapshot or a lower layer still holds goes only when that snapshot is deleted, or with a whole-disk erase.
prom-lista-texto = You see what will go. System and program folders, and whole personal folders, are refused.
conf-lixeira-titulo = Empty the Trash for good ({ $itens })?
conf-nota = System and program folders are never touched

## Erasing and done
apagando-lixeira = Emptying the Trash for good…
pronto-arq-atalhos =
    { $n ->
        [one] { $qtd } link removed (the target stayed).
       *[other] { $qtd } links removed (the target stayed).
    }
btn-lixeira-de-novo = See the Trash again
depois-texto = Files that went to the Trash and were emptied in the past are still in the disk's free space. Wiping the free space overwrites all of that without touching your files.

## Free space
esp-ssd-texto = Filling an SSD doesn't reach the blocks it has already set aside, and wears it out for nothing. The right way is TRIM: the system tells the SSD about all the free space, and the SSD itself discards what was there.
esp-trim-ok = Done: the system told the SSD about all the free space on { $unidade }. It erases those blocks on its own in the next few minutes.
esp-unidade-windows = This is the system drive. During the wipe the disk is full for a few moments: close the other programs first.

## Whole disk
disco-admin = To write to a whole disk, the system requires administrator permission.
disco-do-windows = System disk
preparar-texto = At the end, creates an empty exFAT partition (works on Linux, Mac, TVs and other computers).
disco-conf-nota = The system disk can never be chosen
disco-pronto-sem-particoes = The disk has no partitions now: to use it again, format it with a partitioning program such as Disks or GParted.
disco-nao-preparou = The disk couldn't be made ready to use again ({ $erro }). Format it with a partitioning program such as Disks or GParted.

## Selling the computer
vender-lead = The system disk can't be erased while the system is running. For that disk, the right way is to start the computer from a USB flash drive. Follow this order:
vender-2-texto = Sign out of Google, iCloud, WhatsApp Web, Office, and your other accounts, in the browser and in programs, and deactivate programs whose license is tied to the computer, to free the license.
vender-4 = Erase the system disk from a USB flash drive.
vender-4-texto = Start the computer from a USB flash drive with Linux (the installation one will do, in its try-without-installing mode), open Disks, choose the computer's disk, and use "Format Disk" with the option to overwrite with zeroes. Then, if you like, install the system again from the same drive. It takes a few hours.
vender-5 = With an encrypted disk, even better.
vender-5-texto = If the system was installed with disk encryption (LUKS), erasing the disk also discards the key, and whatever is left on the disk can't be read.
vender-6-texto = The BIOS "Secure Erase" or the SSD's own erase command, through the hdparm (SATA) and nvme-cli (NVMe) packages, also reach the SSD's spare areas.
