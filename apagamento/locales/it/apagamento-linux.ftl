# Velmora: frasi del motore su Linux (italiano).
# Solo le frasi di apagamento.ftl che nominano qualcosa di Windows, con lo stesso identificatore e le stesse variabili.

## Quantità e unità
un-atalhos =
    { $n ->
        [one] { $qtd } link
       *[other] { $qtd } link
    }

## Ciò che non viene mai cancellato
recusa-sistema = È una cartella di sistema. Cancellarla danneggerebbe Linux.
recusa-programas = È una cartella di programmi installati. Per rimuovere un programma, disinstallalo dal gestore del software o dal gestore dei pacchetti.
recusa-contem = Questa cartella contiene una cartella di sistema, una cartella di programmi o un'intera cartella personale. Scegli le cartelle al suo interno.
bloqueio-sistema = Il sistema in uso si trova su questo disco. Per cancellare l'intero computer prima di venderlo o regalarlo, avvialo da una chiavetta USB con Linux e cancella il disco da lì (vedi la guida passo passo nell'app).
bloqueio-paginacao = Linux usa questo disco come area di swap. Disattiva lo swap su questo disco (swapoff) e riprova.
bloqueio-virtual = È un disco virtuale (loop, zram o simile), non un disco vero. Se viene da un file immagine, scollegalo e cancella il file con Velmora.

## Errori e operazioni non riuscite
erro-permissao-windows = il sistema non ha concesso l'autorizzazione (potrebbe essere un file di sistema o di un altro utente)
erro-unidade-em-uso = un'unità di questo disco è in uso e non è stato possibile bloccarla: { $erro }
erro-tamanho-do-disco = il sistema non ha indicato le dimensioni del disco
erro-nao-otimizou = il sistema non ha ottimizzato l'unità
erro-preparar-lista-mudou = l'elenco dei dischi è cambiato; prepara il disco con un programma di partizionamento, come Dischi o GParted
erro-diskpart = sfdisk o mkfs.exfat non ha preparato il disco
erro-admin-recusado = Il sistema non ha aperto il programma come amministratore (l'autorizzazione è stata negata).
erro-mudou = non è più ciò che mostrava l'elenco (è stato spostato, sostituito o scambiato con un link); non è stato toccato
cert-atalhos = Link rimossi (la destinazione non è stata toccata)

## Certificato
cert-depois-sem-particoes = il disco è rimasto senza partizioni e senza tabella delle partizioni
cert-rodape-codigo = Codice di verifica: { $codigo } (SHA-256 dei dati riportati sotto). Per controllarlo, calcola lo SHA-256 del contenuto dell'elemento velmora-dados di questo file (per esempio con sha256sum): le sue prime 20 cifre sono il codice.
