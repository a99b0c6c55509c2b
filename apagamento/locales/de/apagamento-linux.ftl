# Velmora: Texte der Engine unter Linux (Deutsch).
# Nur die Texte aus apagamento.ftl, die etwas von Windows nennen, mit derselben Kennung und denselben Variablen.

## Mengen und Einheiten
un-atalhos =
    { $n ->
        [one] { $qtd } Link
       *[other] { $qtd } Links
    }

## Was nie gelöscht wird
recusa-sistema = Das ist ein Systemordner. Das Löschen würde Linux beschädigen.
recusa-programas = Das ist ein Ordner installierter Programme. Um ein Programm zu entfernen, deinstallieren Sie es über die Softwareverwaltung oder die Paketverwaltung.
recusa-contem = In diesem Ordner liegt ein Systemordner, ein Ordner installierter Programme oder ein ganzer persönlicher Ordner. Wählen Sie die Ordner darin aus.
bloqueio-sistema = Auf diesem Datenträger befindet sich das laufende System. Um den ganzen Computer vor dem Verkaufen oder Verschenken zu löschen, starten Sie ihn von einem USB-Stick mit Linux und löschen Sie den Datenträger von dort aus (Schritt-für-Schritt-Anleitung in der App).
bloqueio-paginacao = Linux verwendet diesen Datenträger als Auslagerungsspeicher (Swap). Schalten Sie die Auslagerung auf diesem Datenträger ab (swapoff) und versuchen Sie es erneut.
bloqueio-virtual = Das ist ein virtueller Datenträger (Loop, zram oder Ähnliches), kein echter Datenträger. Stammt er aus einer Abbilddatei, trennen Sie ihn und löschen Sie die Datei anschließend mit Velmora endgültig.

## Fehler und Fehlschläge
erro-permissao-windows = das System hat keine Berechtigung erteilt (es kann sich um eine Systemdatei oder die Datei eines anderen Benutzers handeln)
erro-unidade-em-uso = ein Laufwerk dieses Datenträgers wird verwendet und konnte nicht gesperrt werden: { $erro }
erro-tamanho-do-disco = das System hat die Größe des Datenträgers nicht gemeldet
erro-nao-otimizou = das System hat das Laufwerk nicht optimiert
erro-preparar-lista-mudou = die Liste der Datenträger hat sich geändert; bereiten Sie den Datenträger mit einem Partitionierungsprogramm vor, etwa Laufwerke oder GParted
erro-diskpart = sfdisk oder mkfs.exfat hat den Datenträger nicht vorbereitet
erro-admin-recusado = Das System hat das Programm nicht als Administrator geöffnet (die Berechtigung wurde verweigert).
erro-mudou = das ist nicht mehr, was die Liste gezeigt hat (verschoben, ersetzt oder gegen einen Link getauscht); es wurde nicht angetastet
cert-atalhos = Entfernte Links (das Ziel blieb unberührt)

## Zertifikat
cert-depois-sem-particoes = der Datenträger hat keine Partitionen und keine Partitionstabelle mehr
cert-rodape-codigo = Prüfcode: { $codigo } (SHA-256 der unten stehenden Daten). Zum Prüfen berechnen Sie den SHA-256 des Inhalts des Elements velmora-dados dieser Datei (zum Beispiel mit sha256sum): Seine ersten 20 Ziffern sind der Code.
