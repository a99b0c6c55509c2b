# What the desktop, the software centre and the administrator prompt show of Velmora.
nome-generico = Sicheres Löschen von Daten
comentario = Dateien, freien Speicherplatz und ganze Datenträger so löschen, dass sie sich nicht wiederherstellen lassen
descricao = Velmora löscht ausgewählte Dateien und Ordner, den Papierkorb, den freien Speicherplatz eines Laufwerks und einen ganzen Datenträger endgültig, indem es die Daten vor dem Entfernen überschreibt. Zu jedem abgeschlossenen Auftrag gibt es ein versiegeltes Löschzertifikat.
polkit-descricao = Velmora als Administrator öffnen
polkit-mensagem = Velmora benötigt das Administratorpasswort, um ganze Datenträger und Dateien endgültig zu löschen, die nur der Administrator ändern darf.
