# Velmora: Texte der Bildschirme unter Linux (Deutsch).
# Nur die Texte aus apagamento-telas.ftl, die etwas von Windows nennen, mit derselben Kennung und denselben Variablen.

## Seitenmenü
menu-titulo = Kontextmenü des Dateimanagers

## Fehler
err-precisa-admin = Dafür verlangt das System Administratorrechte. Öffnen Sie Velmora als Administrator erneut.
err-abrir = Das System hat das Fortfahren nicht erlaubt ({ $mensagem }).

## Dateien, Ordner und Papierkorb
lix-lead = Den Papierkorb auf dem üblichen Weg zu leeren, gibt nur den Platz frei: Die Dateien bleiben auf dem Datenträger, und jedes Wiederherstellungsprogramm findet sie. Hier wird jede Datei überschrieben, bevor sie geht.
drop-sub = Oder verwenden Sie das Kontextmenü des Dateimanagers. Nichts wird gelöscht, bevor Sie die Liste geprüft und bestätigt haben.
lista-atalhos =
    { $n ->
        [one] { $qtd } Link (nur der Link wird entfernt)
       *[other] { $qtd } Links (nur die Links werden entfernt)
    }
ssd-texto = Eine SSD hält interne Kopien, die kein Programm über das System erreicht. Velmora überschreibt, was das System sieht; damit die SSD den Rest verwirft, verwenden Sie TRIM unter „Freier Speicherplatz“. Zum Verkaufen oder Verschenken folgen Sie der Anleitung unter „Computer verkaufen“.
aviso-compactados = Einige Dateien liegen auf einem Laufwerk, das selbst alte Kopien behält (Copy-on-Write wie bei Btrfs, Snapshots, Overlay-Schichten oder ein Journal, das die Daten enthält): Ihr alter Inhalt kann an anderer Stelle des Datenträgers bleiben. Bereinigen Sie danach den freien Speicherplatz des Laufwerks; was ein Snapshot oder eine untere Schicht noch enthält, verschwindet erst, wenn dieser Snapshot gelöscht wird, oder mit dem Löschen des ganzen Datenträgers.
prom-lista-texto = Sie sehen, was gelöscht wird. System- und Programmordner sowie ganze persönliche Ordner werden abgelehnt.
conf-nota = System- und Programmordner werden nie angetastet
pronto-arq-atalhos =
    { $n ->
        [one] { $qtd } Link entfernt (das Ziel ist geblieben).
       *[other] { $qtd } Links entfernt (das Ziel ist geblieben).
    }

## Freier Speicherplatz
esp-ssd-texto = Das Füllen einer SSD erreicht die Blöcke nicht, die sie selbst schon beiseitegelegt hat, und verbraucht unnötig ihre Lebensdauer. Richtig ist TRIM: Das System meldet der SSD den gesamten freien Speicherplatz, und die SSD verwirft selbst, was dort lag.
esp-trim-ok = Fertig: Das System hat der SSD den gesamten freien Speicherplatz von { $unidade } gemeldet. Sie löscht diese Blöcke in den nächsten Minuten selbstständig.
esp-unidade-windows = Das ist das Systemlaufwerk. Während der Bereinigung ist der Datenträger einige Augenblicke lang voll: Schließen Sie vorher die anderen Programme.

## Ganzer Datenträger
disco-admin = Um einen ganzen Datenträger zu beschreiben, verlangt das System Administratorrechte.
disco-do-windows = Systemdatenträger
preparar-texto = Legt am Ende eine leere exFAT-Partition an (funktioniert unter Linux, auf dem Mac, am Fernseher und auf anderen Computern).
disco-conf-nota = Der Systemdatenträger kann nie ausgewählt werden
disco-pronto-sem-particoes = Der Datenträger hat keine Partitionen mehr: Um ihn wieder zu verwenden, formatieren Sie ihn mit einem Partitionierungsprogramm, etwa Laufwerke oder GParted.
disco-nao-preparou = Der Datenträger konnte nicht wieder einsatzbereit gemacht werden ({ $erro }). Formatieren Sie ihn mit einem Partitionierungsprogramm, etwa Laufwerke oder GParted.

## Computer verkaufen
vender-lead = Der Systemdatenträger lässt sich nicht löschen, solange das System läuft. Der richtige Weg ist dafür, den Computer von einem USB-Stick zu starten. Gehen Sie in dieser Reihenfolge vor:
vender-2-texto = Melden Sie sich bei Google, iCloud, WhatsApp Web, Office und Ihren anderen Konten ab, im Browser und in den Programmen, und deaktivieren Sie Programme, deren Lizenz an den Computer gebunden ist, damit die Lizenz frei wird.
vender-4 = Löschen Sie den Systemdatenträger von einem USB-Stick aus.
vender-4-texto = Starten Sie den Computer von einem USB-Stick mit Linux (der Installations-Stick genügt, im Modus zum Ausprobieren ohne Installation), öffnen Sie Laufwerke, wählen Sie den Datenträger des Computers und verwenden Sie „Laufwerk formatieren“ mit der Option, mit Nullen zu überschreiben. Danach können Sie das System vom selben Stick neu installieren. Das dauert einige Stunden.
vender-5 = Mit verschlüsseltem Datenträger noch besser.
vender-5-texto = Wurde das System mit Datenträgerverschlüsselung (LUKS) installiert, verwirft das Löschen des Datenträgers auch den Schlüssel, und was übrig bleibt, ist nicht mehr lesbar.
vender-6-texto = „Secure Erase“ im BIOS oder der eigene Löschbefehl der SSD, über die Pakete hdparm (SATA) und nvme-cli (NVMe), erreichen auch die Reservebereiche der SSD.
