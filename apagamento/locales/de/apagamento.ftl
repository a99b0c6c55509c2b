# Velmora: Texte der Engine und der Befehlszeile (Deutsch).
# Die Bildschirme lesen außerdem apagamento-telas.ftl. Variablen stehen in geschweiften Klammern: { $nome }.

## Mengen und Einheiten
un-bytes =
    { $n ->
        [one] { $qtd } Byte
       *[other] { $qtd } Bytes
    }
un-arquivos =
    { $n ->
        [one] { $qtd } Datei
       *[other] { $qtd } Dateien
    }
un-arquivos-apagados =
    { $n ->
        [one] { $qtd } gelöschte Datei
       *[other] { $qtd } gelöschte Dateien
    }
un-arquivos-pequenos =
    { $n ->
        [one] { $qtd } kleine Datei
       *[other] { $qtd } kleine Dateien
    }
un-pastas =
    { $n ->
        [one] { $qtd } Ordner
       *[other] { $qtd } Ordner
    }
un-atalhos =
    { $n ->
        [one] { $qtd } Verknüpfung
       *[other] { $qtd } Verknüpfungen
    }
dur-h = { $h } Std. { $min } Min.
dur-min = { $min } Min.
dur-s = { $s } Sek.

## Datenträgertypen und Busse (HD, SSD, SSD NVMe, SATA, USB und NVMe bleiben unverändert)
tipo-pendrive = USB-Stick
tipo-cartao = Speicherkarte
tipo-disco = Datenträger
tipo-imagem = Datenträgerabbild
barramento-cartao = Karte
barramento-outro = Andere
barramento-arquivo = Datei

## Überschreibmethoden
metodo-aleatorio = 1 Durchgang mit Zufallsdaten
metodo-zeros = 1 Durchgang mit Nullen
metodo-tres = 3 Durchgänge (Nullen, Einsen und Zufallsdaten)
padrao-zeros = Nullen (00)
padrao-uns = Einsen (FF)
padrao-aleatorio = Zufallsdaten

## Was nie gelöscht wird
recusa-raiz = Das ist das Stammverzeichnis eines Laufwerks. Um einen ganzen Datenträger zu löschen, verwenden Sie „Ganzer Datenträger“; für bereits Gelöschtes „Freier Speicherplatz“.
recusa-sistema = Das ist ein Windows-Ordner. Das Löschen würde das System beschädigen.
recusa-programas = Das ist ein Ordner installierter Programme. Um ein Programm zu entfernen, deinstallieren Sie es über Windows.
recusa-pasta-pessoal = Das ist ein ganzer persönlicher Ordner. Wählen Sie die Dateien und Ordner darin aus.
recusa-proprio-programa = Das ist ein Ordner von Velmora selbst.
recusa-contem = In diesem Ordner liegt ein Windows-Ordner, ein Ordner installierter Programme oder ein ganzer persönlicher Ordner. Wählen Sie die Ordner darin aus.
motivo-varios-nomes = die Datei hat { $n } Namen (Hardlink): Das Überschreiben würde auch den Inhalt unter den anderen Namen löschen
motivo-nao-existe = existiert nicht mehr
bloqueio-sistema = Auf diesem Datenträger befindet sich Windows. Um den ganzen Computer vor dem Verkaufen oder Verschenken zu löschen, verwenden Sie „Diesen PC zurücksetzen“ in Windows mit der Option zum Bereinigen des Laufwerks (Schritt-für-Schritt-Anleitung in der App).
bloqueio-proprio-programa = Velmora wird von diesem Datenträger ausgeführt. Öffnen Sie das Programm von einem anderen Datenträger aus.
bloqueio-paginacao = Windows verwendet diesen Datenträger für den virtuellen Arbeitsspeicher. Verlegen Sie den virtuellen Arbeitsspeicher in den Windows-Einstellungen auf einen anderen Datenträger und starten Sie den Computer neu.
bloqueio-virtual = Das ist ein virtueller Datenträger (VHD-Datei). Um ihn zu löschen, trennen Sie ihn und löschen Sie die Datei anschließend mit Velmora endgültig.

## Fehler und Fehlschläge
erro-aberto = die Datei ist in einem anderen Programm geöffnet; schließen Sie das Programm und versuchen Sie es erneut
erro-permissao-windows = Windows hat keine Berechtigung erteilt (es kann sich um eine Systemdatei oder die Datei eines anderen Benutzers handeln)
erro-nao-existe = die Datei existiert nicht mehr
erro-sem-permissao = keine Berechtigung zum Schreiben in diese Datei
erro-disco-cheio = der Datenträger ist voll
erro-pasta-temporaria = der temporäre Ordner konnte nicht erstellt werden: { $erro }
erro-nao-aceitou = der Datenträger hat den Schreibvorgang abgelehnt
erro-fim-do-disco = Ende des Datenträgers
erro-unidade-em-uso = ein Laufwerk dieses Datenträgers wird verwendet und konnte nicht gesperrt werden ({ $erro })
erro-disco-em-uso-por = der Datenträger wird von { $nomes } verwendet (ein verschlüsseltes Volume, LVM oder RAID): schließen Sie es und versuchen Sie es erneut; nichts wurde ausgehängt
erro-disco-desligado = der Datenträger ist nicht mehr angeschlossen
erro-lista-de-discos-mudou = die Liste der Datenträger hat sich geändert (ein Datenträger wurde angeschlossen oder getrennt); prüfen Sie die Liste und wählen Sie erneut aus
erro-tamanho-do-disco = Windows hat die Größe des Datenträgers nicht gemeldet
erro-unidade-desligada = das Laufwerk ist nicht mehr angeschlossen
erro-unidade-invalida = ungültiges Laufwerk
erro-nao-otimizou = Windows hat das Laufwerk nicht optimiert
erro-preparar-lista-mudou = die Liste der Datenträger hat sich geändert; bereiten Sie den Datenträger in der Datenträgerverwaltung von Windows vor
erro-diskpart = diskpart hat den Datenträger nicht vorbereitet
erro-trabalho-sumiu = Dieser Löschvorgang ist nicht mehr im Speicher des Programms.
erro-admin-recusado = Windows hat das Programm nicht als Administrator geöffnet (die Berechtigung wurde verweigert).
erro-endereco = nicht zulässige Adresse
erro-mudou = das ist nicht mehr, was die Liste gezeigt hat (verschoben, ersetzt oder gegen eine Verknüpfung getauscht); es wurde nicht angetastet
erro-ponto-de-montagem = hier wurde nach dem Erstellen der Liste ein anderes Laufwerk eingehängt; darauf wurde nichts angetastet
falha-interrompido = mittendrin abgebrochen: Ein Teil des Inhalts wurde bereits überschrieben, aber die Datei wurde nicht gelöscht
falha-divergiu = die Prüfung hat { $qtd } Bytes gefunden, die vom Geschriebenen abweichen; die Datei wurde nicht gelöscht (der Datenträger ist möglicherweise defekt)

erro-montado-aqui = hier ist ein anderes Laufwerk eingehängt; es bleibt mit allem, was darauf ist, außen vor
erro-outro-devolvido = während des Löschens hat etwas anderes den Platz dieser Datei eingenommen; es hat seinen Namen zurückbekommen und wurde nicht angetastet
erro-outro-sem-nome = während des Löschens hat etwas anderes den Platz dieser Datei eingenommen; es konnte seinen Namen nicht zurückbekommen und heißt jetzt { $nome } im selben Ordner

## Kontextmenü des Explorers
menu-contexto = Mit Velmora endgültig löschen

## Zertifikat
cert-titulo-pagina = Löschzertifikat { $codigo }
cert-titulo = Zertifikat über die Datenlöschung
cert-emitido = Ausgestellt am { $data }
cert-codigo = Code { $codigo }
cert-computador = Computer { $nome }
cert-empresa = Unternehmen
cert-tecnico = Verantwortlicher Techniker
cert-cliente = Kunde
cert-concluido = Abgeschlossen
cert-pendencias = Abgeschlossen mit offenen Punkten
cert-feito-arquivos = Dateien und Ordner endgültig gelöscht
cert-feito-lixeira = Papierkorb endgültig geleert
cert-feito-espaco = Freier Speicherplatz bereinigt
cert-feito-disco = Datenträger vollständig gelöscht
cert-o-que-foi-feito = Was getan wurde
cert-inicio = Beginn
cert-fim = Ende
cert-fim-valor = { $data } ({ $duracao })
cert-metodo = Methode
cert-conferencia = Prüfung
cert-conferencia-arquivos = der letzte Durchgang wurde Datei für Datei zurückgelesen und verglichen
cert-conferencia-nao = nicht angefordert
cert-arquivos-apagados = Gelöschte Dateien
cert-qtd-tamanho = { $qtd } ({ $tamanho })
cert-fluxos = Überschriebene alternative Datenströme (NTFS)
cert-pastas = Gelöschte Ordner
cert-atalhos = Entfernte Verknüpfungen (das Ziel blieb unberührt)
cert-recusados = Zum Schutz abgelehnte Elemente
cert-como = Vorgehen
cert-como-arquivos = der Inhalt jeder Datei wurde überschrieben, die Größe auf null gesetzt, der Name durch einen zufälligen ersetzt und erst dann die Datei gelöscht
cert-escolhido = Was ausgewählt wurde
cert-e-mais = und { $qtd } weitere
cert-nao-apagado = Was nicht gelöscht wurde
cert-interrompido-arquivos = Die Löschung wurde vor dem Ende abgebrochen. Was noch nicht an der Reihe war, blieb unverändert.
cert-unidade = Laufwerk
cert-passagens-feitas = Ausgeführte Durchgänge
cert-livre-comeco = Freier Speicherplatz zu Beginn
cert-coberto = Überschriebener Speicherplatz
cert-pequenos = Kleine Dateien (Reste der Dateitabelle)
cert-temporarios = Temporäre Dateien am Ende gelöscht
cert-sim = ja
cert-temporarios-nao = nein: Löschen Sie den Ordner Velmora-limpeza im Stammverzeichnis des Laufwerks
cert-como-espaco = der freie Speicherplatz wurde mit dem Muster gefüllt, bis der Datenträger voll war, und danach wieder freigegeben; vorhandene Dateien blieben unberührt
cert-parou-antes = Angehalten, bevor der Datenträger voll war: { $erro }.
cert-interrompido-espaco = Die Bereinigung wurde vor dem Ende abgebrochen.
cert-fora-do-alcance = { $tamanho }, die das Dateisystem für sich behält, konnten nicht überschrieben werden; das Löschen des ganzen Datenträgers erreicht sie.
cert-disco = Datenträger
cert-serie = Seriennummer
cert-tipo = Typ
cert-capacidade = Kapazität
cert-capacidade-valor = { $tamanho } ({ $bytes } Bytes)
cert-conferencia-completa = der gesamte Datenträger wurde zurückgelesen ({ $tamanho })
cert-conferencia-amostras = Anfang, Ende und { $pontos } verteilte Stellen zurückgelesen ({ $tamanho })
cert-divergencias = Abweichende Bytes
cert-erros-gravacao = Bereiche, die sich nicht beschreiben ließen
cert-erros-leitura = Bereiche, die sich bei der Prüfung nicht lesen ließen
cert-depois = Danach
cert-depois-preparado = der Datenträger wurde wieder einsatzbereit gemacht (eine leere exFAT-Partition)
cert-depois-sem-particoes = der Datenträger hat keine Partitionen mehr (er erscheint in Windows als „Nicht initialisiert“)
cert-depois-so-tabela = auf den Datenträger wurde eine Partitionstabelle geschrieben, aber das Dateisystem wurde nicht angelegt
cert-como-disco = das Muster wurde auf den gesamten Bereich geschrieben, den der Computer sieht, vom ersten bis zum letzten Sektor, einschließlich der Partitionstabelle
cert-passagens = Durchgänge
cert-col-padrao = Muster
cert-col-gravado = Geschrieben
cert-col-tempo = Dauer
cert-col-recusados = Abgelehnte Bereiche
cert-posicoes = Positionen (in Bytes) mit Problemen: { $posicoes }. Der Datenträger hat defekte Sektoren: Was darin gespeichert war, wurde möglicherweise nicht gelöscht. Vernichten Sie den Datenträger vor der Entsorgung physisch.
cert-interrompido-disco = Die Löschung wurde vor dem Ende abgebrochen: Der Datenträger ist nur teilweise gelöscht.
cert-nota-ssd = Bei SSDs und USB-Sticks erreicht das Schreiben den gesamten Bereich, den der Computer sieht. Die internen Reservebereiche des Flash-Speichers erreicht nur der Löschbefehl des Herstellers selbst („Secure Erase“ oder „Sanitize“, die Stufe „Purge“ der Normen NIST SP 800-88 und IEEE 2883).
cert-rodape = Dieses Zertifikat beschreibt, was Velmora auf diesem Computer getan hat, und das Ergebnis der Prüfung. Es ist weder ein Gutachten noch eine digitale Signatur. Die Überschreibmethode entspricht der Stufe „Clear“ der Normen NIST SP 800-88 und IEEE 2883. Kopien derselben Daten an anderen Orten (Cloud, Backups, andere Computer, Mobiltelefone, E-Mail-Anhänge) werden nicht erfasst.
cert-rodape-codigo = Prüfcode: { $codigo } (SHA-256 der unten stehenden Daten). Prüfen Sie ihn mit velmora conferir und der Datei dieses Zertifikats.

## Fehler des Systems und der Werkzeuge
erro-com-detalhe = { $erro }: { $detalhe }
erro-somente-leitura = das Laufwerk ist schreibgeschützt; es konnte nichts darauf geschrieben werden
erro-entrada-saida = der Datenträger konnte nicht lesen oder schreiben; er ist möglicherweise defekt oder nicht mehr verbunden
erro-nao-suportado = das Dateisystem oder das Gerät unterstützt diesen Vorgang nicht
erro-argumento-invalido = das System hat die Anfrage als ungültig abgelehnt
erro-sem-dispositivo = das Gerät ist nicht mehr verbunden
erro-cota = das Speicherkontingent dieses Benutzers ist aufgebraucht
erro-sistema = das System hat einen Fehler gemeldet
erro-tabela-particoes = die neue Partitionstabelle konnte nicht geschrieben werden
erro-reler-particoes = das System hat die neue Partitionstabelle nicht gelesen
erro-formatar = die neue Partition konnte nicht formatiert werden

## Unsichere Dateien
cert-feito-incertos = Dateien überschrieben und entfernt; das Laufwerk kann von einigen noch alte Kopien enthalten
cert-incertos = Dateien, von denen das Laufwerk alte Kopien enthalten kann
