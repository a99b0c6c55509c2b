# What the desktop, the software centre and the administrator prompt show of Velmora.
nome-generico = Cancellazione sicura dei dati
comentario = Cancella file, spazio libero e dischi interi in modo che non si possano recuperare
descricao = Velmora cancella definitivamente i file e le cartelle scelti, il cestino, lo spazio libero di un'unità e un disco intero, sovrascrivendo i dati prima di eliminarli. Ogni lavoro concluso ha il suo certificato di cancellazione sigillato.
polkit-descricao = Apri Velmora come amministratore
polkit-mensagem = Velmora ha bisogno della password di amministratore per cancellare dischi interi e file che solo l'amministratore può modificare.
