# Velmora: testi delle schermate su Linux (italiano).
# Solo i testi di apagamento-telas.ftl che nominano qualcosa di Windows, con lo stesso identificatore e le stesse variabili.

## Menu laterale
menu-titulo = Menu contestuale del file manager

## Errori
err-precisa-admin = Per questo il sistema chiede l'autorizzazione di amministratore. Riapri Velmora come amministratore.
err-abrir = Il sistema non ha consentito di continuare ({ $mensagem }).

## File, cartelle e Cestino
lix-lead = Svuotare il Cestino nel modo solito libera solo lo spazio: i file restano sul disco e qualsiasi programma di recupero li trova. Qui ogni file viene sovrascritto prima di uscire.
drop-sub = Oppure usa il menu contestuale del file manager. Niente viene cancellato prima che tu abbia controllato l'elenco e confermato.
lista-atalhos =
    { $n ->
        [one] { $qtd } link (esce solo il link)
       *[other] { $qtd } link (escono solo i link)
    }
ssd-texto = L'SSD conserva copie interne che nessun programma raggiunge tramite il sistema. Velmora sovrascrive ciò che il sistema vede; perché l'SSD scarti il resto, usa il TRIM in "Spazio libero". Per venderlo o regalarlo, segui la guida di "Vendere il computer".
aviso-compactados = Alcuni file sono su un'unità che conserva da sé vecchie copie (copy-on-write come in Btrfs, snapshot, livelli overlay o un journal che conserva i dati): il loro vecchio contenuto può restare altrove sul disco. Dopo, pulisci lo spazio libero dell'unità; ciò che uno snapshot o un livello inferiore conserva ancora sparisce solo quando quello snapshot viene eliminato, o cancellando l'intero disco.
prom-lista-texto = Vedi cosa verrà cancellato. Le cartelle di sistema, dei programmi e le cartelle personali intere vengono rifiutate.
conf-nota = Le cartelle di sistema e dei programmi non vengono mai toccate
pronto-arq-atalhos =
    { $n ->
        [one] { $qtd } link rimosso (la destinazione è rimasta).
       *[other] { $qtd } link rimossi (la destinazione è rimasta).
    }

## Spazio libero
esp-ssd-texto = Riempire un SSD non raggiunge i blocchi che ha già messo da parte e ne consuma la durata inutilmente. La cosa giusta è il TRIM: il sistema comunica all'SSD tutto lo spazio libero e l'SSD stesso scarta ciò che c'era.
esp-trim-ok = Fatto: il sistema ha comunicato all'SSD tutto lo spazio libero di { $unidade }. L'SSD cancella quei blocchi da solo nei prossimi minuti.
esp-unidade-windows = È l'unità di sistema. Durante la pulizia il disco resta pieno per qualche istante: chiudi prima gli altri programmi.

## Disco intero
disco-admin = Per scrivere su un disco intero, il sistema richiede l'autorizzazione di amministratore.
disco-do-windows = Disco di sistema
preparar-texto = Alla fine crea una partizione exFAT vuota (funziona su Linux, su Mac, sulla TV e su altri computer).
disco-conf-nota = Il disco di sistema non può mai essere scelto
disco-pronto-sem-particoes = Il disco è rimasto senza partizioni: per riutilizzarlo, formattalo con un programma di partizionamento, come Dischi o GParted.
disco-nao-preparou = Non è stato possibile rendere di nuovo utilizzabile il disco ({ $erro }). Formattalo con un programma di partizionamento, come Dischi o GParted.

## Vendere il computer
vender-lead = Il disco di sistema non si può cancellare mentre il sistema è in esecuzione. Per quel disco, la strada giusta è avviare il computer da una chiavetta USB. Segui quest'ordine:
vender-2-texto = Esci da Google, iCloud, WhatsApp Web, Office e dagli altri account, nel browser e nei programmi, e disattiva i programmi con una licenza legata al computer, per liberare la licenza.
vender-4 = Cancella il disco di sistema da una chiavetta USB.
vender-4-texto = Avvia il computer da una chiavetta USB con Linux (va bene quella di installazione, in modalità di prova senza installare), apri Dischi, scegli il disco del computer e usa "Formatta disco" con l'opzione di sovrascrivere con zeri. Poi, se vuoi, reinstalla il sistema dalla stessa chiavetta. Richiede qualche ora.
vender-5 = Con il disco crittografato, ancora meglio.
vender-5-texto = Se il sistema è stato installato con il disco crittografato (LUKS), cancellare il disco scarta anche la chiave, e ciò che resta sul disco diventa illeggibile.
vender-6-texto = Il "Secure Erase" del BIOS o la cancellazione propria dell'SSD, con i pacchetti hdparm (SATA) e nvme-cli (NVMe), raggiungono anche le aree di riserva dell'SSD.
