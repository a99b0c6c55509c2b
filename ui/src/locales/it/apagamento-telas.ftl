# Velmora: testi delle schermate (italiano).
# Le schermate leggono questo file e anche apagamento.ftl, i testi del motore. Le variabili sono tra parentesi graffe: { $nome }.

## Barra del titolo
tb-aviso = Ciò che viene cancellato qui non torna, nemmeno con i programmi di recupero
tb-idioma = Lingua
tb-tema = Tema chiaro/scuro
tb-minimizar = Riduci a icona
tb-maximizar = Ingrandisci
tb-fechar = Chiudi

## Menu laterale
nav-titulo = Cosa cancellare
nav-arquivos = File e cartelle
nav-arquivos-sub = Cancella definitivamente
nav-lixeira = Cestino
nav-lixeira-sub = Svuota definitivamente
nav-espaco = Spazio libero
nav-espaco-sub = Ciò che hai già eliminato
nav-disco = Disco intero
nav-disco-sub = Disco esterno, chiavetta USB, scheda
nav-vender = Vendere il computer
nav-vender-sub = Passo passo
rail-versao = versione { $versao }
menu-titulo = Menu di scelta rapida di Esplora file
menu-sub = Cancella definitivamente con un clic

## Parole comuni
dois-pontos = {": "}
x-de-y = { $x } di { $y }
cancelar = Annulla
fechar = Chiudi
parar = Interrompi
comecando = Avvio in corso…
calculando = calcolo del tempo…
faltam = mancano circa { $tempo }
cerca-de = circa { $tempo }
levou = Tempo impiegato: { $tempo }.
passagem-de = passata { $n } di { $total }
pronto = Fatto
pronto-pendencias = Fatto, con eccezioni
interrompido = Interrotto
parou-antes = Fermato prima della fine
sem-desfazer = Non si può annullare.
sem-nome = Senza nome
unidades = Unità
discos = Dischi
livres = { $tamanho } liberi
memoria-flash = Memoria flash
reabrir-admin = Riapri come amministratore
ver-passo-a-passo = Vedi la guida passo passo
un-itens =
    { $n ->
        [one] { $qtd } elemento
       *[other] { $qtd } elementi
    }

## Come sovrascrivere
como-gravar = Come sovrascrivere
met-aleatorio-nome = 1 passata casuale
met-aleatorio-texto = Scrive dati casuali una volta. Per i dischi di oggi basta questo.
met-zeros-nome = 1 passata di zeri
met-zeros-texto = Scrive zeri una volta. Cancella allo stesso modo e lascia il disco azzerato.
met-tres-nome = 3 passate
met-tres-texto = Zeri, uni e dati casuali, uno dopo l'altro. Richiede il triplo del tempo; serve a chi segue una norma che lo chiede.

## Errori
err-lista-mudou = L'elenco è cambiato da quando è stato mostrato. Controllalo di nuovo prima di cancellare.
err-precisa-admin = Per questo Windows chiede l'autorizzazione di amministratore. Riapri Velmora come amministratore.
err-abrir = Windows non ha consentito di continuare ({ $mensagem }).
err-interno = Interrotto per un errore imprevisto ({ $mensagem }).

## File, cartelle e Cestino
dlg-pasta = Scegli la cartella da cancellare
dlg-arquivos = Scegli i file da cancellare
arq-eyebrow = Cancella definitivamente
arq-titulo = Cancella i file senza possibilità di recupero
arq-lead = Eliminare un file e svuotare il Cestino non lo fa sparire: resta sul disco finché qualcosa non ci viene scritto sopra. Velmora lo sovrascrive, lo verifica, lo rinomina e solo allora lo cancella.
lix-eyebrow = Cestino
lix-titulo = Svuota il Cestino senza lasciare tracce
lix-lead = Svuotare il Cestino di Windows libera solo lo spazio: i file restano sul disco e qualsiasi programma di recupero li trova. Qui ogni file viene sovrascritto prima di uscire.
drop-titulo = Trascina qui i file e le cartelle
drop-sub = Oppure usa il menu di scelta rapida di Esplora file. Niente viene cancellato prima che tu abbia controllato l'elenco e confermato.
drop-arquivos = File
drop-pasta = Cartella
drop-exemplo = Esempio
lendo-lixeira = Lettura del Cestino…
montando-lista = Preparazione dell'elenco…
lista-lixeira-vazia = Il Cestino è vuoto
lista-nada = Niente da cancellare
lista-lixeira-sub = Elementi del tuo Cestino su tutte le unità
lista-atalhos =
    { $n ->
        [one] { $qtd } collegamento (esce solo il collegamento)
       *[other] { $qtd } collegamenti (escono solo i collegamenti)
    }
lista-recusados =
    { $n ->
        [one] { $qtd } elemento rifiutato
       *[other] { $qtd } elementi rifiutati
    }
lista-confira = Controlla l'elenco prima di cancellare
lista-limpar = Svuota l'elenco
lista-tirar = Togli dall'elenco
lista-recusados-dentro =
    { $n ->
        [one] { $qtd } elemento all'interno delle cartelle non verrà cancellato
       *[other] { $qtd } elementi all'interno delle cartelle non verranno cancellati
    }
ssd-titulo =
    { $n ->
        [one] { $unidades } si trova su un SSD.
       *[other] { $unidades } si trovano su un SSD.
    }
ssd-texto = L'SSD conserva copie interne che nessun programma raggiunge tramite Windows. Velmora sovrascrive ciò che Windows vede e Windows avvisa l'SSD (TRIM) di scartare il resto. Per venderlo o regalarlo, cancella il disco intero oppure usa "Reimposta il PC".
aviso-compactados = Alcuni file sono compressi o crittografati da Windows: la scrittura può finire in un altro punto del disco. Dopo, pulisci lo spazio libero dell'unità per sicurezza.
conferir-titulo = Verifica dopo la scrittura.
conferir-texto = Rilegge ogni file e lo cancella solo se ciò che è sul disco è ciò che è stato scritto. Richiede un po' più di tempo.
prom-lista = Prima di tutto, l'elenco
prom-lista-texto = Vedi cosa verrà cancellato. Le cartelle di Windows, dei programmi e le cartelle personali intere vengono rifiutate.
prom-conferido = Verificato
prom-conferido-texto = Dopo la scrittura, il programma rilegge. Se qualcosa non corrisponde, il file non viene cancellato e lo vieni a sapere.
prom-certificado = Certificato
prom-certificado-texto = Registra cosa è stato cancellato, come e quando. Da conservare o da consegnare a chi lo ha chiesto.
conf-lixeira-titulo = Svuotare il Cestino definitivamente ({ $itens })?
conf-arquivos-titulo = Cancellare definitivamente { $arquivos } ({ $tamanho })?
conf-arquivos-texto = Ogni file verrà sovrascritto ({ $metodo }) e cancellato. Dopo, né Quillon né altri programmi di recupero potranno riportarlo indietro.
conf-arquivos-texto-conferido = Ogni file verrà sovrascritto ({ $metodo }), verificato e cancellato. Dopo, né Quillon né altri programmi di recupero potranno riportarlo indietro.
conf-digite = Per confermare, digita APAGAR
conf-entendi = Ho capito che non si può annullare.
conf-copiei = Ho copiato ciò che volevo conservare.
conf-nota = Le cartelle di Windows e dei programmi non vengono mai toccate
conf-amostras = A campione
conf-amostras-texto = Rilegge l'inizio, la fine e { $pontos } punti sparsi. Qualche minuto.
conf-completa = L'intero disco
conf-completa-texto = Rilegge tutto. Raddoppia il tempo; serve a chi ha bisogno del certificato più solido.

## Cancellazione e risultato
apagando-titulo = Cancellazione definitiva in corso…
apagando-lixeira = Svuotamento definitivo del Cestino in corso…
apagando-lead = Nel frattempo puoi continuare a usare il computer. Se devi interrompere, ciò che è già stato cancellato resta cancellato e il resto resta com'era.
st-arquivos = File
st-gravado = Sovrascritto
st-tempo = Tempo
st-conferencia = Verifica
st-ligada = Attiva
st-desligada = Disattiva
st-disco = Disco
st-passagem = Passata
st-erros = Aree con errori
pronto-arq-titulo =
    { $n ->
        [one] { $qtd } file cancellato definitivamente
       *[other] { $qtd } file cancellati definitivamente
    }
pronto-arq-gravados = { $tamanho } sovrascritti, con i nomi cambiati prima di uscire.
pronto-arq-gravados-conferidos = { $tamanho } sovrascritti e verificati, con i nomi cambiati prima di uscire.
pronto-arq-pastas =
    { $n ->
        [one] Anche { $qtd } cartella è stata rimossa.
       *[other] Anche { $qtd } cartelle sono state rimosse.
    }
pronto-arq-atalhos =
    { $n ->
        [one] { $qtd } collegamento rimosso (la destinazione è rimasta).
       *[other] { $qtd } collegamenti rimossi (la destinazione è rimasta).
    }
pronto-falhas =
    { $n ->
        [one] { $qtd } elemento non è stato cancellato
       *[other] { $qtd } elementi non sono stati cancellati
    }
btn-apagar = Cancella definitivamente
btn-esvaziar = Svuota definitivamente
btn-certificado = Certificato di cancellazione
btn-certificado-curto = Certificato
btn-lixeira-de-novo = Rivedi il Cestino
btn-apagar-mais = Cancella altri file
btn-limpar-espaco = Pulisci lo spazio libero
btn-voltar-unidades = Torna alle unità
btn-voltar-discos = Torna ai dischi
depois-titulo = E ciò che avevi già eliminato prima?
depois-texto = I file passati per il Cestino e svuotati in passato sono ancora nello spazio libero del disco. Pulire lo spazio libero sovrascrive tutto questo senza toccare i tuoi file.

## Spazio libero
esp-eyebrow = Spazio libero
esp-titulo = Fai sparire ciò che hai già eliminato
esp-lead = Tutto ciò che hai eliminato nel modo normale è ancora nello spazio libero del disco, in attesa di essere sovrascritto. Qui il programma sovrascrive tutto lo spazio libero in una volta, senza toccare nessuno dei tuoi file.
esp-pronto-titulo = Spazio libero di { $unidade } pulito
esp-pronto-texto = { $tamanho } scritti sopra ciò che era stato eliminato, più { $pequenos } per i residui della tabella dei file.
esp-temporarios-ok = I file temporanei sono già stati rimossi.
esp-temporarios-nao = Controlla la cartella Velmora-limpeza nella radice dell'unità ed eliminala.
esp-intocados = I tuoi file non sono stati toccati.
esp-de = Spazio libero di { $unidade }
esp-gravando = Sovrascrittura dello spazio libero…
esp-gravando-lead = Per qualche istante il disco sembrerà pieno: è il programma che riempie lo spazio libero. Alla fine tutto viene liberato di nuovo. Nel frattempo evita di salvare file grandi su questa unità.
esp-ssd-titulo = { $unidade } è un SSD: qui la strada è un'altra
esp-flash-titulo = { $unidade } è memoria flash (chiavetta USB o scheda): qui la strada è un'altra
esp-ssd-texto = Riempire un SSD non raggiunge i blocchi che ha già messo da parte e ne consuma la durata inutilmente. La cosa giusta è il TRIM: Windows comunica all'SSD tutto lo spazio libero e l'SSD stesso scarta ciò che c'era.
esp-flash-texto = Chiavette USB e schede spesso non accettano il TRIM; per loro è meglio cancellare il disco intero.
esp-trim = Chiedi all'SSD di scartare lo spazio libero
esp-encher-mesmo-assim = Riempi comunque lo spazio libero
esp-trim-ok = Fatto: Windows ha comunicato all'SSD tutto lo spazio libero di { $unidade }. L'SSD cancella quei blocchi da solo nei prossimi minuti.
esp-unidade-windows = È l'unità di Windows. Durante la pulizia il disco resta pieno per qualche istante: chiudi prima gli altri programmi.
esp-btn-limpar = Pulisci lo spazio libero di { $unidade }
esp-estimativa = circa { $tempo } su un normale disco rigido
esp-conf-titulo = Pulire lo spazio libero di { $unidade }?
esp-conf-texto = Il programma riempie lo spazio libero finché il disco è pieno e poi libera tutto. Nessun file esistente viene toccato, ma ciò che era stato eliminato in quello spazio non potrà più essere recuperato.
esp-conf-nota = Nessun file esistente viene toccato

## Disco intero
disco-eyebrow = Disco intero
disco-titulo = Cancella un disco intero prima di venderlo, regalarlo o smaltirlo
disco-lead = Disco rigido esterno, chiavetta USB, scheda di memoria o un secondo disco del computer. Esce tutto, partizioni comprese: dal primo all'ultimo settore.
disco-ler-de-novo = Rileggi i dischi
disco-admin = Per scrivere su un disco intero, Windows richiede l'autorizzazione di amministratore.
disco-sem-nome = Disco senza nome
disco-do-windows = Disco di Windows
disco-nao-pode = Non cancellabile
disco-pode = Cancellabile
disco-serie = numero di serie { $serie }
disco-unidades = unità { $unidades }
disco-sem-unidades = nessuna unità
disco-tudo-em = Tutto il contenuto di { $unidades } sparirà per sempre. Prima copia ciò che vuoi conservare.
disco-reserva-flash = Chiavette USB e schede conservano aree di riserva che solo il produttore raggiunge. La scrittura copre tutto ciò che il computer vede, cioè ciò che qualsiasi programma di recupero riesce a leggere.
disco-reserva-ssd = Gli SSD conservano aree di riserva che solo il produttore raggiunge. La scrittura copre tutto ciò che il computer vede, cioè ciò che qualsiasi programma di recupero riesce a leggere.
preparar-titulo = Rendilo di nuovo utilizzabile.
preparar-texto = Alla fine crea una partizione exFAT vuota (funziona su Windows, su Mac e sulla TV).
disco-btn-apagar = Cancella il disco intero
disco-escolha = Scegli un disco dall'elenco.
disco-conf-titulo = Cancellare { $modelo } per intero ({ $tamanho })?
disco-conf-texto = Tutto su questo disco verrà sovrascritto, partizioni comprese. Non si torna indietro.
disco-conf-texto-unidades = Tutto su questo disco ({ $unidades }) verrà sovrascritto, partizioni comprese. Non si torna indietro.
disco-conf-botao = Cancella il disco
disco-conf-nota = Il disco di Windows non può mai essere scelto
disco-interrompido = Interrotto: il disco è cancellato solo in parte
disco-pronto-titulo = { $modelo } cancellato per intero
disco-pronto-gravados =
    { $n ->
        [one] { $tamanho } sovrascritti una volta, partizioni comprese.
       *[other] { $tamanho } sovrascritti in { $n } passate, partizioni comprese.
    }
disco-pronto-bateu = La verifica ha riletto { $tamanho } e tutto corrisponde.
disco-pronto-divergiu = La verifica ha riletto { $tamanho } e ha trovato { $qtd } byte diversi.
disco-pronto-preparado = Il disco è di nuovo utilizzabile, con una partizione exFAT vuota.
disco-pronto-sem-particoes = Il disco è rimasto senza partizioni: per riutilizzarlo, formattalo da Gestione disco di Windows.
disco-conferindo = Verifica
disco-gravando = Scrittura
disco-apagando = Cancellazione di { $modelo }…
disco-apagando-lead = Non spegnere il computer e non scollegare il disco. Se si ferma a metà, il disco resta cancellato solo in parte e senza partizioni.
disco-travando = Blocco delle unità del disco…
disco-setores-ruins = Il disco ha aree che non hanno accettato la scrittura. Ciò che contenevano potrebbe non essere stato cancellato. Per lo smaltimento, distruggi fisicamente il disco.
disco-nao-preparou = Non è stato possibile rendere di nuovo utilizzabile il disco ({ $erro }). Formattalo da Gestione disco di Windows.

## Vendere il computer
vender-eyebrow = Passo passo
vender-titulo = Vendi, regala o restituisci il computer senza lasciarci i tuoi dati
vender-lead = Il disco di Windows non si può cancellare mentre Windows è in esecuzione. Per quel disco, Windows stesso ha la strada giusta. Segui quest'ordine:
vender-1 = Copia ciò che vuoi conservare.
vender-1-texto = Foto, documenti, le password salvate nel browser e la cronologia delle chat.
vender-2 = Esci dagli account e rimuovi il computer da questi.
vender-2-texto = Nell'account Microsoft, rimuovi questo computer da account.microsoft.com/devices. Esci anche da Google, iCloud, WhatsApp Web e Office, e disattiva i programmi con una licenza legata al computer, per liberare la licenza.
vender-3 = Cancella gli altri dischi.
vender-3-texto = Un secondo disco o un disco rigido esterno che va insieme al computer si cancella per intero qui.
vender-4 = Reimposta Windows pulendo l'unità.
vender-4-texto = In Impostazioni > Sistema > Ripristino, scegli "Reimposta il PC", poi "Rimuovi tutto", e attiva l'opzione di pulizia dell'unità. Windows sovrascrive il proprio disco e si reinstalla. Richiede qualche ora.
vender-4-botao = Apri Ripristino di Windows
vender-5 = Con BitLocker attivo, ancora meglio.
vender-5-texto = Con BitLocker o la crittografia del dispositivo attivi, la reimpostazione scarta anche la chiave, e ciò che resta sul disco diventa illeggibile.
vender-6 = Un SSD che passa a un'altra persona dell'azienda?
vender-6-texto = Gli strumenti dei produttori (Samsung Magician, WD Dashboard, Crucial Storage Executive) o il "Secure Erase" del BIOS raggiungono anche le aree di riserva dell'SSD.
vender-celular = Dai via anche il telefono? Copia ciò che vuoi conservare, esci dagli account ed esegui il ripristino dei dati di fabbrica sul telefono stesso.

## Certificato
cert-painel-titulo = Certificato di cancellazione
cert-painel-sub = Mostra cosa è stato cancellato, con quale metodo, quando, l'esito della verifica e un codice di verifica. Si apre nel browser per stamparlo o salvarlo in PDF, e serve da conservare o da consegnare al cliente.
cert-empresa-ex = Es.: Riparazioni PC Rossi
cert-tecnico-ex = Es.: Marco Bianchi
cert-cliente-ex = Es.: Giulia Ferrari, disco rigido esterno Seagate
cert-painel-pronto = Il certificato è stato salvato e aperto nel browser. Per averlo in PDF, stampalo e scegli di salvare come PDF.
cert-painel-pasta = Cartella dei certificati
cert-painel-de-novo = Genera di nuovo
cert-painel-gerar = Genera certificato

## Com’è finita
arq-titulo-pendencias =
    { $n ->
        [one] Solo { $qtd } file cancellato definitivamente
       *[other] Solo { $qtd } file cancellati definitivamente
    }
arq-titulo-incertos =
    { $n ->
        [one] { $qtd } file sovrascritto e rimosso
       *[other] { $qtd } file sovrascritti e rimossi
    }
arq-titulo-interrompido =
    { $n ->
        [one] Fermato a metà, dopo { $qtd } file
       *[other] Fermato a metà, dopo { $qtd } file
    }
arq-titulo-falhou = Non è stato cancellato nulla
arq-resto-intocado = Il resto è rimasto com’era.
arq-incertos =
    { $n ->
        [one] { $qtd } di questi può avere ancora una vecchia copia altrove sull’unità, che la sovrascrittura non raggiunge.
       *[other] { $qtd } di questi possono avere ancora vecchie copie altrove sull’unità, che la sovrascrittura non raggiunge.
    }
lista-incertos =
    { $n ->
        [one] { $qtd } file può lasciare una vecchia copia
       *[other] { $qtd } file possono lasciare vecchie copie
    }
esp-titulo-pendencias = La pulizia dello spazio libero di { $unidade } è finita con eccezioni
esp-titulo-interrompido = La pulizia dello spazio libero di { $unidade } si è fermata a metà
esp-titulo-falhou = La pulizia dello spazio libero di { $unidade } non è arrivata alla fine
esp-pronto-texto-sem-pequenos = { $tamanho } scritti sopra ciò che era stato eliminato.
esp-fora-do-alcance = Non è stato possibile sovrascrivere { $tamanho } che il file system tiene per sé; la cancellazione dell’intero disco li raggiunge.
disco-titulo-pendencias = La cancellazione di { $modelo } è finita con eccezioni
disco-titulo-interrompido = La cancellazione di { $modelo } si è fermata a metà
disco-titulo-falhou = { $modelo } non è stato cancellato per intero
disco-gravados-em-parte = { $tamanho } sovrascritti in { $feitas } passate su { $n }.
disco-gravados-parte = Sono stati sovrascritti solo { $x } su { $y }.
disco-nao-conferido = Non è stato riletto nulla per la verifica.
disco-conferencia-erros =
    { $n ->
        [one] La verifica ha riletto { $tamanho }, ma { $qtd } area non si è potuta leggere.
       *[other] La verifica ha riletto { $tamanho }, ma { $qtd } aree non si sono potute leggere.
    }
cert-painel-nao-abriu = Il certificato è stato salvato, ma non è stato possibile aprirlo nel browser. Si trova in questo file:
unidade-do-sistema = Unità di sistema
