# Velmora: frasi del motore e della riga di comando (italiano).
# Le schermate leggono anche apagamento-telas.ftl. Le variabili sono scritte tra parentesi graffe: { $nome }.

## Quantità e unità
un-bytes =
    { $n ->
        [one] { $qtd } byte
       *[other] { $qtd } byte
    }
un-arquivos =
    { $n ->
        [one] { $qtd } file
       *[other] { $qtd } file
    }
un-arquivos-apagados =
    { $n ->
        [one] { $qtd } file cancellato
       *[other] { $qtd } file cancellati
    }
un-arquivos-pequenos =
    { $n ->
        [one] { $qtd } file piccolo
       *[other] { $qtd } file piccoli
    }
un-pastas =
    { $n ->
        [one] { $qtd } cartella
       *[other] { $qtd } cartelle
    }
un-atalhos =
    { $n ->
        [one] { $qtd } collegamento
       *[other] { $qtd } collegamenti
    }
dur-h = { $h } h { $min } min
dur-min = { $min } min
dur-s = { $s } s

## Tipi di disco e bus (HD, SSD, SSD NVMe, SATA, USB e NVMe restano invariati)
tipo-pendrive = Chiavetta USB
tipo-cartao = Scheda di memoria
tipo-disco = Disco
tipo-imagem = Immagine disco
barramento-cartao = Scheda
barramento-outro = Altro
barramento-arquivo = File

## Metodi di sovrascrittura
metodo-aleatorio = 1 passata con dati casuali
metodo-zeros = 1 passata di zeri
metodo-tres = 3 passate (zeri, uni e casuale)
padrao-zeros = zeri (00)
padrao-uns = uni (FF)
padrao-aleatorio = casuale

## Ciò che non viene mai cancellato
recusa-raiz = È la radice di un'unità. Per cancellare un disco intero, usa "Disco intero"; per ciò che è già stato eliminato, "Spazio libero".
recusa-sistema = È una cartella di Windows. Cancellarla danneggerebbe il sistema.
recusa-programas = È una cartella di programmi installati. Per rimuovere un programma, disinstallalo da Windows.
recusa-pasta-pessoal = È un'intera cartella personale. Scegli i file e le cartelle che contiene.
recusa-proprio-programa = È una cartella di Velmora stesso.
recusa-contem = Questa cartella contiene una cartella di Windows, una cartella di programmi o un'intera cartella personale. Scegli le cartelle al suo interno.
motivo-varios-nomes = il file ha { $n } nomi (hard link): sovrascriverlo cancellerebbe anche il contenuto degli altri nomi
motivo-nao-existe = non esiste più
bloqueio-sistema = Windows si trova su questo disco. Per cancellare l'intero computer prima di venderlo o regalarlo, usa "Reimposta il PC" di Windows con l'opzione di pulizia dell'unità (vedi la guida passo passo nell'app).
bloqueio-proprio-programa = Velmora è in esecuzione da questo disco. Apri il programma da un altro disco.
bloqueio-paginacao = Windows usa questo disco per la memoria virtuale. Sposta la memoria virtuale su un altro disco nelle Impostazioni di Windows e riavvia il computer.
bloqueio-virtual = È un disco virtuale (file VHD). Per cancellarlo, scollegalo e cancella il file con Velmora.

## Errori e operazioni non riuscite
erro-aberto = il file è aperto in un altro programma; chiudi quel programma e riprova
erro-permissao-windows = Windows non ha concesso l'autorizzazione (potrebbe essere un file di sistema o di un altro utente)
erro-nao-existe = il file non esiste più
erro-sem-permissao = nessuna autorizzazione a scrivere in questo file
erro-disco-cheio = il disco è pieno
erro-pasta-temporaria = impossibile creare la cartella temporanea: { $erro }
erro-nao-aceitou = il disco non ha accettato la scrittura
erro-fim-do-disco = fine del disco
erro-unidade-em-uso = un'unità di questo disco è in uso e non è stato possibile bloccarla ({ $erro })
erro-disco-em-uso-por = il disco è in uso da parte di { $nomes } (un volume crittografato, LVM o RAID): chiudilo e riprova; non è stato smontato nulla
erro-disco-desligado = il disco non è più collegato
erro-lista-de-discos-mudou = l'elenco dei dischi è cambiato (è stato collegato o scollegato un disco); controlla l'elenco e scegli di nuovo
erro-tamanho-do-disco = Windows non ha indicato le dimensioni del disco
erro-unidade-desligada = l'unità non è più collegata
erro-unidade-invalida = unità non valida
erro-nao-otimizou = Windows non ha ottimizzato l'unità
erro-preparar-lista-mudou = l'elenco dei dischi è cambiato; prepara il disco da Gestione disco di Windows
erro-diskpart = diskpart non ha preparato il disco
erro-trabalho-sumiu = Questa cancellazione non è più nella memoria del programma.
erro-admin-recusado = Windows non ha aperto il programma come amministratore (l'autorizzazione è stata negata).
erro-endereco = indirizzo non consentito
erro-mudou = non è più ciò che mostrava l'elenco (è stato spostato, sostituito o scambiato con un collegamento); non è stato toccato
erro-ponto-de-montagem = qui è stata montata un'altra unità dopo la creazione dell'elenco; non è stato toccato nulla su di essa
falha-interrompido = interrotto a metà: parte del contenuto è già stata sovrascritta, ma il file non è stato cancellato
falha-divergiu = la verifica ha trovato { $qtd } byte diversi da quelli scritti; il file non è stato cancellato (il disco potrebbe essere difettoso)

erro-montado-aqui = qui è montata un'altra unità; l'unità e tutto ciò che contiene restano esclusi
erro-outro-devolvido = un altro elemento ha preso il posto di questo file durante la cancellazione; ha riavuto il suo nome e non è stato toccato
erro-outro-sem-nome = un altro elemento ha preso il posto di questo file durante la cancellazione; non è stato possibile ridargli il suo nome e ora si chiama { $nome } nella stessa cartella

## Menu di scelta rapida di Esplora file
menu-contexto = Cancella definitivamente con Velmora

## Certificato
cert-titulo-pagina = Certificato di cancellazione { $codigo }
cert-titulo = Certificato di cancellazione dei dati
cert-emitido = Emesso il { $data }
cert-codigo = codice { $codigo }
cert-computador = computer { $nome }
cert-empresa = Azienda
cert-tecnico = Tecnico responsabile
cert-cliente = Cliente
cert-concluido = Completato
cert-pendencias = Completato con eccezioni
cert-feito-arquivos = File e cartelle cancellati definitivamente
cert-feito-lixeira = Cestino svuotato definitivamente
cert-feito-espaco = Spazio libero pulito
cert-feito-disco = Disco intero cancellato
cert-o-que-foi-feito = Cosa è stato fatto
cert-inicio = Inizio
cert-fim = Fine
cert-fim-valor = { $data } ({ $duracao })
cert-metodo = Metodo
cert-conferencia = Verifica
cert-conferencia-arquivos = l'ultima passata è stata riletta e confrontata, file per file
cert-conferencia-nao = non richiesta
cert-arquivos-apagados = File cancellati
cert-qtd-tamanho = { $qtd } ({ $tamanho })
cert-fluxos = Flussi di dati alternativi (NTFS) sovrascritti
cert-pastas = Cartelle cancellate
cert-atalhos = Collegamenti rimossi (la destinazione non è stata toccata)
cert-recusados = Elementi rifiutati per protezione
cert-como = Come
cert-como-arquivos = il contenuto di ogni file è stato sovrascritto, la dimensione azzerata, il file rinominato con un nome casuale e solo allora cancellato
cert-escolhido = Cosa è stato scelto
cert-e-mais = e altri { $qtd }
cert-nao-apagado = Cosa non è stato cancellato
cert-interrompido-arquivos = La cancellazione è stata interrotta prima della fine. Ciò che non era ancora stato elaborato è rimasto com'era.
cert-unidade = Unità
cert-passagens-feitas = Passate eseguite
cert-livre-comeco = Spazio libero all'inizio
cert-coberto = Spazio sovrascritto
cert-pequenos = File piccoli (residui della tabella dei file)
cert-temporarios = File temporanei cancellati alla fine
cert-sim = sì
cert-temporarios-nao = no: cancella la cartella Velmora-limpeza nella radice dell'unità
cert-como-espaco = lo spazio libero è stato occupato con lo schema di scrittura fino a riempire il disco, poi è stato liberato; nessun file esistente è stato toccato
cert-parou-antes = La pulizia si è fermata prima di riempire il disco: { $erro }.
cert-interrompido-espaco = La pulizia è stata interrotta prima della fine.
cert-fora-do-alcance = Non è stato possibile sovrascrivere { $tamanho } che il file system tiene per sé; la cancellazione dell'intero disco li raggiunge.
cert-disco = Disco
cert-serie = Numero di serie
cert-tipo = Tipo
cert-capacidade = Capacità
cert-capacidade-valor = { $tamanho } ({ $bytes } byte)
cert-conferencia-completa = l'intero disco è stato riletto ({ $tamanho })
cert-conferencia-amostras = inizio, fine e { $pontos } punti sparsi riletti ({ $tamanho })
cert-divergencias = Byte non corrispondenti
cert-erros-gravacao = Aree che non hanno accettato la scrittura
cert-erros-leitura = Aree non leggibili durante la verifica
cert-depois = Dopo
cert-depois-preparado = il disco è stato preparato per essere riutilizzato (una partizione exFAT vuota)
cert-depois-sem-particoes = il disco è rimasto senza partizioni (in Windows appare come "Non inizializzato")
cert-depois-so-tabela = sul disco è stata scritta una tabella delle partizioni, ma il file system non è stato creato
cert-como-disco = lo schema di scrittura è stato applicato a tutta l'area visibile al computer, dal primo all'ultimo settore, tabella delle partizioni compresa
cert-passagens = Passate
cert-col-padrao = Schema
cert-col-gravado = Scritto
cert-col-tempo = Tempo
cert-col-recusados = Aree rifiutate
cert-posicoes = Posizioni (in byte) con problemi: { $posicoes }. Il disco ha settori danneggiati: ciò che contenevano potrebbe non essere stato cancellato. Per lo smaltimento, distruggi fisicamente il disco.
cert-interrompido-disco = La cancellazione è stata interrotta prima della fine: il disco è cancellato solo in parte.
cert-nota-ssd = Su SSD e chiavette USB, la scrittura raggiunge tutta l'area visibile al computer. Le aree di riserva interne della memoria flash sono raggiunte solo dal comando di cancellazione del produttore stesso ("Secure Erase" o "Sanitize", il livello "Purge" delle norme NIST SP 800-88 e IEEE 2883).
cert-rodape = Questo certificato descrive ciò che Velmora ha fatto su questo computer e il risultato della verifica. Non è una perizia né una firma digitale. Il metodo di sovrascrittura corrisponde al livello "Clear" delle norme NIST SP 800-88 e IEEE 2883. Le copie degli stessi dati in altri luoghi (cloud, backup, altri computer, cellulari, allegati e-mail) restano escluse.
cert-rodape-codigo = Codice di verifica: { $codigo } (SHA-256 dei dati riportati sotto). Controllalo con velmora conferir e con il file di questo certificato.

## Errori del sistema e degli strumenti
erro-com-detalhe = { $erro }: { $detalhe }
erro-somente-leitura = l'unità è di sola lettura; non è stato possibile scriverci nulla
erro-entrada-saida = il disco non è riuscito a leggere o scrivere; potrebbe essere guasto o scollegato
erro-nao-suportado = il file system o il dispositivo non supporta questa operazione
erro-argumento-invalido = il sistema ha rifiutato la richiesta perché non valida
erro-sem-dispositivo = il dispositivo non è più collegato
erro-cota = la quota disco di questo utente è esaurita
erro-sistema = il sistema ha segnalato un errore
erro-tabela-particoes = impossibile scrivere la nuova tabella delle partizioni
erro-reler-particoes = il sistema non ha letto la nuova tabella delle partizioni
erro-formatar = impossibile formattare la nuova partizione

## File incerti
cert-feito-incertos = File sovrascritti e rimossi; l’unità può conservare vecchie copie di alcuni di essi
cert-incertos = File di cui l’unità può conservare vecchie copie
