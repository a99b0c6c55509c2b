# Velmora: Texte der Bildschirme (Deutsch).
# Die Bildschirme lesen diese Datei und auch apagamento.ftl, die Texte der Lösch-Engine. Variablen stehen in geschweiften Klammern: { $name }.

## Titelleiste
tb-aviso = Was hier gelöscht wird, kommt nicht zurück, auch nicht mit Wiederherstellungsprogrammen
tb-idioma = Sprache
tb-tema = Helles/dunkles Design
tb-minimizar = Minimieren
tb-maximizar = Maximieren
tb-fechar = Schließen

## Seitenmenü
nav-titulo = Was löschen
nav-arquivos = Dateien und Ordner
nav-arquivos-sub = Endgültig löschen
nav-lixeira = Papierkorb
nav-lixeira-sub = Endgültig leeren
nav-espaco = Freier Speicherplatz
nav-espaco-sub = Bereits Gelöschtes
nav-disco = Ganzer Datenträger
nav-disco-sub = Externe Festplatte, USB-Stick, Karte
nav-vender = Computer verkaufen
nav-vender-sub = Schritt für Schritt
rail-versao = Version { $versao }
menu-titulo = Kontextmenü des Explorers
menu-sub = Mit einem Klick endgültig löschen

## Allgemeine Wörter
dois-pontos = {": "}
x-de-y = { $x } von { $y }
cancelar = Abbrechen
fechar = Schließen
parar = Stoppen
comecando = Wird gestartet…
calculando = Zeit wird berechnet…
faltam = noch etwa { $tempo }
cerca-de = etwa { $tempo }
levou = Dauer: { $tempo }.
passagem-de = Durchgang { $n } von { $total }
pronto = Fertig
pronto-pendencias = Fertig, mit offenen Punkten
interrompido = Abgebrochen
parou-antes = Vor dem Ende angehalten
sem-desfazer = Das lässt sich nicht rückgängig machen.
sem-nome = Ohne Namen
unidades = Laufwerke
discos = Datenträger
livres = { $tamanho } frei
memoria-flash = Flash-Speicher
reabrir-admin = Als Administrator erneut öffnen
ver-passo-a-passo = Anleitung ansehen
un-itens =
    { $n ->
        [one] { $qtd } Element
       *[other] { $qtd } Elemente
    }

## Überschreibmethode
como-gravar = Überschreibmethode
met-aleatorio-nome = 1 Durchgang mit Zufallsdaten
met-aleatorio-texto = Schreibt einmal Zufallsdaten. Für heutige Datenträger reicht das.
met-zeros-nome = 1 Durchgang mit Nullen
met-zeros-texto = Schreibt einmal Nullen. Löscht genauso gründlich und hinterlässt einen genullten Datenträger.
met-tres-nome = 3 Durchgänge
met-tres-texto = Nullen, Einsen und Zufallsdaten nacheinander. Dauert dreimal so lange; für alle, die eine Norm einhalten müssen, die das verlangt.

## Fehler
err-lista-mudou = Die Liste hat sich geändert, seit sie angezeigt wurde. Prüfen Sie sie vor dem Löschen noch einmal.
err-precisa-admin = Dafür verlangt Windows Administratorrechte. Öffnen Sie Velmora als Administrator erneut.
err-abrir = Windows hat das Fortfahren nicht erlaubt ({ $mensagem }).
err-interno = Wegen eines unerwarteten Fehlers angehalten ({ $mensagem }).

## Dateien, Ordner und Papierkorb
dlg-pasta = Wählen Sie den Ordner, der gelöscht werden soll
dlg-arquivos = Wählen Sie die Dateien, die gelöscht werden sollen
arq-eyebrow = Endgültig löschen
arq-titulo = Löschen Sie Dateien ohne Chance auf Wiederherstellung
arq-lead = Löschen und den Papierkorb leeren lässt eine Datei nicht verschwinden: Sie bleibt auf dem Datenträger, bis etwas darübergeschrieben wird. Velmora überschreibt sie, prüft, benennt sie um und löscht sie erst dann.
lix-eyebrow = Papierkorb
lix-titulo = Leeren Sie den Papierkorb ohne Spuren
lix-lead = Den Papierkorb von Windows zu leeren, gibt nur den Platz frei: Die Dateien bleiben auf dem Datenträger, und jedes Wiederherstellungsprogramm findet sie. Hier wird jede Datei überschrieben, bevor sie geht.
drop-titulo = Ziehen Sie Dateien und Ordner hierher
drop-sub = Oder verwenden Sie das Kontextmenü des Explorers. Nichts wird gelöscht, bevor Sie die Liste geprüft und bestätigt haben.
drop-arquivos = Dateien
drop-pasta = Ordner
drop-exemplo = Beispiel
lendo-lixeira = Papierkorb wird gelesen…
montando-lista = Liste wird erstellt…
lista-lixeira-vazia = Der Papierkorb ist leer
lista-nada = Nichts zu löschen
lista-lixeira-sub = Elemente Ihres Papierkorbs auf allen Laufwerken
lista-atalhos =
    { $n ->
        [one] { $qtd } Verknüpfung (nur die Verknüpfung wird entfernt)
       *[other] { $qtd } Verknüpfungen (nur die Verknüpfungen werden entfernt)
    }
lista-recusados =
    { $n ->
        [one] { $qtd } Element abgelehnt
       *[other] { $qtd } Elemente abgelehnt
    }
lista-confira = Prüfen Sie die Liste vor dem Löschen
lista-limpar = Liste leeren
lista-tirar = Aus der Liste entfernen
lista-recusados-dentro =
    { $n ->
        [one] { $qtd } Element in den Ordnern wird nicht gelöscht
       *[other] { $qtd } Elemente in den Ordnern werden nicht gelöscht
    }
ssd-titulo =
    { $n ->
        [one] { $unidades } liegt auf einer SSD.
       *[other] { $unidades } liegen auf einer SSD.
    }
ssd-texto = Eine SSD hält interne Kopien, die kein Programm über Windows erreicht. Velmora überschreibt, was Windows sieht, und Windows weist die SSD (TRIM) an, den Rest zu verwerfen. Zum Verkaufen oder Verschenken löschen Sie den ganzen Datenträger oder verwenden „Diesen PC zurücksetzen“.
aviso-compactados = Einige Dateien sind von Windows komprimiert oder verschlüsselt: Die Daten können an einer anderen Stelle des Datenträgers landen. Bereinigen Sie danach zur Sicherheit den freien Speicherplatz des Laufwerks.
conferir-titulo = Nach dem Schreiben prüfen.
conferir-texto = Liest jede Datei zurück und löscht sie nur, wenn auf dem Datenträger steht, was geschrieben wurde. Dauert etwas länger.
prom-lista = Zuerst die Liste
prom-lista-texto = Sie sehen, was gelöscht wird. Windows- und Programmordner sowie ganze persönliche Ordner werden abgelehnt.
prom-conferido = Geprüft
prom-conferido-texto = Nach dem Schreiben liest das Programm zurück. Stimmt etwas nicht überein, wird die Datei nicht gelöscht, und Sie erfahren es.
prom-certificado = Zertifikat
prom-certificado-texto = Hält fest, was gelöscht wurde, wie und wann. Zum Aufbewahren oder zur Übergabe an den, der es verlangt.
conf-lixeira-titulo = Papierkorb endgültig leeren ({ $itens })?
conf-arquivos-titulo = { $arquivos } ({ $tamanho }) endgültig löschen?
conf-arquivos-texto = Jede Datei wird überschrieben ({ $metodo }) und gelöscht. Danach kann weder Quillon noch ein anderes Wiederherstellungsprogramm sie zurückholen.
conf-arquivos-texto-conferido = Jede Datei wird überschrieben ({ $metodo }), geprüft und gelöscht. Danach kann weder Quillon noch ein anderes Wiederherstellungsprogramm sie zurückholen.
conf-digite = Geben Sie zur Bestätigung APAGAR ein
conf-entendi = Ich habe verstanden, dass sich das nicht rückgängig machen lässt.
conf-copiei = Ich habe kopiert, was ich behalten wollte.
conf-nota = Windows- und Programmordner werden nie angetastet
conf-amostras = Stichproben
conf-amostras-texto = Liest den Anfang, das Ende und { $pontos } verteilte Stellen zurück. Einige Minuten.
conf-completa = Gesamter Datenträger
conf-completa-texto = Liest alles zurück. Doppelte Dauer; für alle, die das stärkste Zertifikat brauchen.

## Löschen und fertig
apagando-titulo = Wird endgültig gelöscht…
apagando-lixeira = Papierkorb wird endgültig geleert…
apagando-lead = Sie können den Computer währenddessen weiter benutzen. Wenn Sie anhalten müssen, bleibt bereits Gelöschtes gelöscht und der Rest bleibt, wie er war.
st-arquivos = Dateien
st-gravado = Überschrieben
st-tempo = Zeit
st-conferencia = Prüfung
st-ligada = Ein
st-desligada = Aus
st-disco = Datenträger
st-passagem = Durchgang
st-erros = Bereiche mit Fehlern
pronto-arq-titulo =
    { $n ->
        [one] { $qtd } Datei endgültig gelöscht
       *[other] { $qtd } Dateien endgültig gelöscht
    }
pronto-arq-gravados = { $tamanho } überschrieben, die Namen vor dem Löschen geändert.
pronto-arq-gravados-conferidos = { $tamanho } überschrieben und geprüft, die Namen vor dem Löschen geändert.
pronto-arq-pastas =
    { $n ->
        [one] { $qtd } Ordner wurde ebenfalls entfernt.
       *[other] { $qtd } Ordner wurden ebenfalls entfernt.
    }
pronto-arq-atalhos =
    { $n ->
        [one] { $qtd } Verknüpfung entfernt (das Ziel ist geblieben).
       *[other] { $qtd } Verknüpfungen entfernt (das Ziel ist geblieben).
    }
pronto-falhas =
    { $n ->
        [one] { $qtd } Element wurde nicht gelöscht
       *[other] { $qtd } Elemente wurden nicht gelöscht
    }
btn-apagar = Endgültig löschen
btn-esvaziar = Endgültig leeren
btn-certificado = Löschzertifikat
btn-certificado-curto = Zertifikat
btn-lixeira-de-novo = Papierkorb erneut anzeigen
btn-apagar-mais = Weitere Dateien löschen
btn-limpar-espaco = Freien Speicherplatz bereinigen
btn-voltar-unidades = Zurück zu den Laufwerken
btn-voltar-discos = Zurück zu den Datenträgern
depois-titulo = Und was Sie schon früher gelöscht hatten?
depois-texto = Dateien, die im Papierkorb lagen und früher geleert wurden, stehen noch im freien Speicherplatz des Datenträgers. Das Bereinigen des freien Speicherplatzes überschreibt all das, ohne Ihre Dateien anzutasten.

## Freier Speicherplatz
esp-eyebrow = Freier Speicherplatz
esp-titulo = Lassen Sie bereits Gelöschtes verschwinden
esp-lead = Alles, was Sie auf normalem Weg gelöscht haben, steht noch im freien Speicherplatz des Datenträgers und wartet darauf, überschrieben zu werden. Hier überschreibt das Programm den gesamten freien Speicherplatz auf einmal, ohne eine Ihrer Dateien anzutasten.
esp-pronto-titulo = Freier Speicherplatz von { $unidade } bereinigt
esp-pronto-texto = { $tamanho } über bereits Gelöschtes geschrieben, dazu { $pequenos } für die Reste der Dateitabelle.
esp-temporarios-ok = Die temporären Dateien sind schon entfernt.
esp-temporarios-nao = Prüfen Sie den Ordner Velmora-limpeza im Stammverzeichnis des Laufwerks und löschen Sie ihn.
esp-intocados = Ihre Dateien wurden nicht angetastet.
esp-de = Freier Speicherplatz von { $unidade }
esp-gravando = Freier Speicherplatz wird überschrieben…
esp-gravando-lead = Der Datenträger wirkt einige Augenblicke lang voll: Das Programm füllt gerade den freien Speicherplatz. Am Ende wird alles wieder freigegeben. Speichern Sie währenddessen keine großen Dateien auf diesem Laufwerk.
esp-ssd-titulo = { $unidade } ist eine SSD: Hier ist der Weg ein anderer
esp-flash-titulo = { $unidade } ist Flash-Speicher (USB-Stick oder Karte): Hier ist der Weg ein anderer
esp-ssd-texto = Das Füllen einer SSD erreicht die Blöcke nicht, die sie selbst schon beiseitegelegt hat, und verbraucht unnötig ihre Lebensdauer. Richtig ist TRIM: Windows meldet der SSD den gesamten freien Speicherplatz, und die SSD verwirft selbst, was dort lag.
esp-flash-texto = USB-Sticks und Karten unterstützen TRIM oft nicht; löschen Sie bei ihnen lieber den ganzen Datenträger.
esp-trim = Die SSD den freien Speicherplatz verwerfen lassen
esp-encher-mesmo-assim = Freien Speicherplatz trotzdem füllen
esp-trim-ok = Fertig: Windows hat der SSD den gesamten freien Speicherplatz von { $unidade } gemeldet. Sie löscht diese Blöcke in den nächsten Minuten selbstständig.
esp-unidade-windows = Das ist das Windows-Laufwerk. Während der Bereinigung ist der Datenträger einige Augenblicke lang voll: Schließen Sie vorher die anderen Programme.
esp-btn-limpar = Freien Speicherplatz von { $unidade } bereinigen
esp-estimativa = etwa { $tempo } auf einer üblichen Festplatte
esp-conf-titulo = Freien Speicherplatz von { $unidade } bereinigen?
esp-conf-texto = Das Programm füllt den freien Speicherplatz, bis der Datenträger voll ist, und gibt danach alles wieder frei. Keine vorhandene Datei wird angetastet, aber was in diesem Bereich gelöscht war, lässt sich danach nicht mehr wiederherstellen.
esp-conf-nota = Keine vorhandene Datei wird angetastet

## Ganzer Datenträger
disco-eyebrow = Ganzer Datenträger
disco-titulo = Löschen Sie einen ganzen Datenträger, bevor Sie ihn verkaufen, verschenken oder entsorgen
disco-lead = Externe Festplatte, USB-Stick, Speicherkarte oder ein zweiter Datenträger im Computer. Alles wird entfernt, einschließlich der Partitionen: vom ersten bis zum letzten Sektor.
disco-ler-de-novo = Datenträger neu einlesen
disco-admin = Um einen ganzen Datenträger zu beschreiben, verlangt Windows Administratorrechte.
disco-sem-nome = Datenträger ohne Namen
disco-do-windows = Windows-Datenträger
disco-nao-pode = Nicht löschbar
disco-pode = Löschbar
disco-serie = Seriennummer { $serie }
disco-unidades = Laufwerke { $unidades }
disco-sem-unidades = keine Laufwerke
disco-tudo-em = Alles auf { $unidades } geht endgültig verloren. Kopieren Sie vorher, was Sie behalten möchten.
disco-reserva-flash = USB-Sticks und Karten haben Reservebereiche, die nur der Hersteller erreicht. Das Überschreiben deckt alles ab, was der Computer sieht, und das ist, was jedes Wiederherstellungsprogramm lesen kann.
disco-reserva-ssd = SSDs haben Reservebereiche, die nur der Hersteller erreicht. Das Überschreiben deckt alles ab, was der Computer sieht, und das ist, was jedes Wiederherstellungsprogramm lesen kann.
preparar-titulo = Wieder einsatzbereit machen.
preparar-texto = Legt am Ende eine leere exFAT-Partition an (funktioniert unter Windows, auf dem Mac und am Fernseher).
disco-btn-apagar = Ganzen Datenträger löschen
disco-escolha = Wählen Sie einen Datenträger aus der Liste.
disco-conf-titulo = { $modelo } vollständig löschen ({ $tamanho })?
disco-conf-texto = Alles auf diesem Datenträger wird überschrieben, einschließlich der Partitionen. Das lässt sich nicht rückgängig machen.
disco-conf-texto-unidades = Alles auf diesem Datenträger ({ $unidades }) wird überschrieben, einschließlich der Partitionen. Das lässt sich nicht rückgängig machen.
disco-conf-botao = Datenträger löschen
disco-conf-nota = Der Windows-Datenträger kann nie ausgewählt werden
disco-interrompido = Abgebrochen: Der Datenträger ist nur teilweise gelöscht
disco-pronto-titulo = { $modelo } vollständig gelöscht
disco-pronto-gravados =
    { $n ->
        [one] { $tamanho } einmal überschrieben, einschließlich der Partitionen.
       *[other] { $tamanho } in { $n } Durchgängen überschrieben, einschließlich der Partitionen.
    }
disco-pronto-bateu = Die Prüfung hat { $tamanho } zurückgelesen, alles stimmte überein.
disco-pronto-divergiu = Die Prüfung hat { $tamanho } zurückgelesen und { $qtd } abweichende Bytes gefunden.
disco-pronto-preparado = Der Datenträger ist wieder einsatzbereit, mit einer leeren exFAT-Partition.
disco-pronto-sem-particoes = Der Datenträger hat keine Partitionen mehr: Um ihn wieder zu verwenden, formatieren Sie ihn in der Datenträgerverwaltung von Windows.
disco-conferindo = Prüfung
disco-gravando = Schreiben
disco-apagando = { $modelo } wird gelöscht…
disco-apagando-lead = Schalten Sie den Computer nicht aus und trennen Sie den Datenträger nicht. Wird der Vorgang mittendrin angehalten, ist der Datenträger nur teilweise gelöscht und ohne Partitionen.
disco-travando = Laufwerke des Datenträgers werden gesperrt…
disco-setores-ruins = Der Datenträger hat Bereiche, die sich nicht beschreiben ließen. Was dort stand, ist möglicherweise nicht gelöscht. Zur Entsorgung zerstören Sie den Datenträger physisch.
disco-nao-preparou = Der Datenträger konnte nicht wieder einsatzbereit gemacht werden ({ $erro }). Formatieren Sie ihn in der Datenträgerverwaltung von Windows.

## Computer verkaufen
vender-eyebrow = Schritt für Schritt
vender-titulo = Computer verkaufen, verschenken oder zurückgeben, ohne Ihre Daten mitzugeben
vender-lead = Der Windows-Datenträger lässt sich nicht löschen, solange Windows läuft. Dafür hat Windows selbst den richtigen Weg. Gehen Sie in dieser Reihenfolge vor:
vender-1 = Kopieren Sie, was Sie behalten möchten.
vender-1-texto = Fotos, Dokumente, die im Browser gespeicherten Passwörter und den Verlauf Ihrer Chats.
vender-2 = Melden Sie sich von Ihren Konten ab und entfernen Sie den Computer daraus.
vender-2-texto = Entfernen Sie diesen Computer in Ihrem Microsoft-Konto unter account.microsoft.com/devices. Melden Sie sich außerdem bei Google, iCloud, WhatsApp Web und Office ab, und deaktivieren Sie Programme, deren Lizenz an den Computer gebunden ist, damit die Lizenz frei wird.
vender-3 = Löschen Sie die anderen Datenträger.
vender-3-texto = Ein zweiter Datenträger oder eine externe Festplatte, die mitgegeben wird, wird hier vollständig gelöscht.
vender-4 = Setzen Sie Windows zurück und bereinigen Sie dabei das Laufwerk.
vender-4-texto = Wählen Sie unter Einstellungen > System > Wiederherstellung „Diesen PC zurücksetzen“, dann „Alles entfernen“, und schalten Sie die Option zum Bereinigen des Laufwerks ein. Windows überschreibt seinen eigenen Datenträger und installiert sich neu. Das dauert einige Stunden.
vender-4-botao = Windows-Wiederherstellung öffnen
vender-5 = Mit eingeschaltetem BitLocker noch besser.
vender-5-texto = Ist BitLocker oder die Geräteverschlüsselung eingeschaltet, verwirft das Zurücksetzen auch den Schlüssel, und was auf dem Datenträger übrig bleibt, ist nicht mehr lesbar.
vender-6 = Eine SSD geht an jemand anderen in der Firma?
vender-6-texto = Die Werkzeuge der Hersteller (Samsung Magician, WD Dashboard, Crucial Storage Executive) oder „Secure Erase“ im BIOS erreichen auch die Reservebereiche der SSD.
vender-celular = Geben Sie auch Ihr Telefon weiter? Kopieren Sie, was Sie behalten möchten, melden Sie sich von Ihren Konten ab und setzen Sie das Telefon selbst auf Werkseinstellungen zurück.

## Zertifikat
cert-painel-titulo = Zertifikat über die Datenlöschung
cert-painel-sub = Zeigt, was gelöscht wurde, mit welcher Methode, wann, das Ergebnis der Prüfung und einen Prüfcode. Es öffnet sich im Browser zum Drucken oder Speichern als PDF und dient zum Aufbewahren oder zur Übergabe an den Kunden.
cert-empresa-ex = z. B. PC-Service Schneider
cert-tecnico-ex = z. B. Thomas Becker
cert-cliente-ex = z. B. Anna Müller, externe Festplatte von Seagate
cert-painel-pronto = Das Zertifikat wurde gespeichert und im Browser geöffnet. Für ein PDF drucken Sie es und wählen Sie „Als PDF speichern“.
cert-painel-pasta = Zertifikatsordner
cert-painel-de-novo = Erneut erstellen
cert-painel-gerar = Zertifikat erstellen

## Wie es ausging
arq-titulo-pendencias =
    { $n ->
        [one] Nur { $qtd } Datei endgültig gelöscht
       *[other] Nur { $qtd } Dateien endgültig gelöscht
    }
arq-titulo-incertos =
    { $n ->
        [one] { $qtd } Datei überschrieben und entfernt
       *[other] { $qtd } Dateien überschrieben und entfernt
    }
arq-titulo-interrompido =
    { $n ->
        [one] Mittendrin angehalten, nach { $qtd } Datei
       *[other] Mittendrin angehalten, nach { $qtd } Dateien
    }
arq-titulo-falhou = Nichts wurde gelöscht
arq-resto-intocado = Der Rest blieb, wie er war.
arq-incertos =
    { $n ->
        [one] Von { $qtd } davon kann noch eine alte Kopie an anderer Stelle des Laufwerks liegen, die das Überschreiben nicht erreicht.
       *[other] Von { $qtd } davon können noch alte Kopien an anderer Stelle des Laufwerks liegen, die das Überschreiben nicht erreicht.
    }
lista-incertos =
    { $n ->
        [one] { $qtd } Datei kann eine alte Kopie hinterlassen
       *[other] { $qtd } Dateien können alte Kopien hinterlassen
    }
esp-titulo-pendencias = Bereinigung des freien Speicherplatzes von { $unidade } mit offenen Punkten beendet
esp-titulo-interrompido = Bereinigung des freien Speicherplatzes von { $unidade } mittendrin angehalten
esp-titulo-falhou = Bereinigung des freien Speicherplatzes von { $unidade } nicht zu Ende geführt
esp-pronto-texto-sem-pequenos = { $tamanho } über bereits Gelöschtes geschrieben.
esp-fora-do-alcance = { $tamanho }, die das Dateisystem für sich behält, konnten nicht überschrieben werden; das Löschen des ganzen Datenträgers erreicht sie.
disco-titulo-pendencias = Löschung von { $modelo } mit offenen Punkten beendet
disco-titulo-interrompido = Löschung von { $modelo } mittendrin angehalten
disco-titulo-falhou = { $modelo } wurde nicht vollständig gelöscht
disco-gravados-em-parte = { $tamanho } in { $feitas } von { $n } Durchgängen überschrieben.
disco-gravados-parte = Nur { $x } von { $y } wurden überschrieben.
disco-nao-conferido = Zur Prüfung wurde nichts zurückgelesen.
disco-conferencia-erros =
    { $n ->
        [one] Die Prüfung hat { $tamanho } zurückgelesen, aber { $qtd } Bereich ließ sich nicht lesen.
       *[other] Die Prüfung hat { $tamanho } zurückgelesen, aber { $qtd } Bereiche ließen sich nicht lesen.
    }
cert-painel-nao-abriu = Das Zertifikat wurde gespeichert, ließ sich aber nicht im Browser öffnen. Es liegt in dieser Datei:
unidade-do-sistema = Systemlaufwerk
