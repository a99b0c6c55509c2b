# What the desktop, the software centre and the administrator prompt show of Velmora.
nome-generico = Secure data eraser
comentario = Erase files, free space and whole disks so they cannot be brought back
descricao = Velmora erases chosen files and folders, the trash, the free space of a drive and a whole disk, overwriting the data before it is removed. Every finished job comes with a sealed erase certificate.
polkit-descricao = Open Velmora as administrator
polkit-mensagem = Velmora needs the administrator password to erase whole disks and files that only the administrator may change.
