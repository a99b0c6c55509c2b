# Velmora : textes des écrans sous Linux (français).
# Seulement les textes d’apagamento-telas.ftl qui nomment quelque chose de Windows, avec le même identifiant et les mêmes variables.

## Menu latéral
menu-titulo = Menu contextuel du gestionnaire de fichiers

## Erreurs
err-precisa-admin = Pour cela, le système demande l’autorisation d’un administrateur. Rouvrez Velmora en tant qu’administrateur.
err-abrir = Le système n’a pas autorisé l’opération ({ $mensagem }).

## Fichiers, dossiers et Corbeille
lix-lead = Vider la Corbeille de la façon habituelle ne fait que libérer l’espace : les fichiers restent sur le disque et n’importe quel logiciel de récupération les retrouve. Ici, chaque fichier est écrasé avant de partir.
drop-sub = Ou utilisez le menu contextuel du gestionnaire de fichiers. Rien n’est effacé avant que vous ayez vérifié la liste et confirmé.
lista-atalhos =
    { $n ->
        [1] { $qtd } lien (seul le lien part)
       *[other] { $qtd } liens (seuls les liens partent)
    }
ssd-texto = Un SSD garde des copies internes qu’aucun programme n’atteint par le système. Velmora écrase ce que le système voit ; pour que le SSD écarte le reste, utilisez le TRIM dans « Espace libre ». Pour le vendre ou le donner, suivez le guide de « Vendre l’ordinateur ».
aviso-compactados = Certains fichiers sont sur un lecteur qui garde lui-même d’anciennes copies (copie à l’écriture comme Btrfs, instantanés, couches overlay ou un journal qui garde les données) : leur ancien contenu peut rester ailleurs sur le disque. Ensuite, nettoyez l’espace libre du lecteur ; ce qu’un instantané ou une couche inférieure garde encore ne part que lorsque cet instantané est supprimé, ou en effaçant le disque entier.
prom-lista-texto = Vous voyez ce qui va partir. Les dossiers du système, des programmes et les dossiers personnels entiers sont refusés.
conf-nota = Les dossiers du système et des programmes ne sont jamais touchés
pronto-arq-atalhos =
    { $n ->
        [1] { $qtd } lien supprimé (la cible est restée).
       *[other] { $qtd } liens supprimés (la cible est restée).
    }

## Espace libre
esp-ssd-texto = Remplir un SSD n’atteint pas les blocs qu’il a déjà mis de côté et use sa durée de vie pour rien. La bonne méthode est le TRIM : le système signale au SSD tout l’espace libre, et le SSD écarte lui-même ce qui s’y trouvait.
esp-trim-ok = Terminé : le système a signalé au SSD tout l’espace libre de { $unidade }. Il efface ces blocs de lui-même dans les prochaines minutes.
esp-unidade-windows = C’est le lecteur du système. Pendant le nettoyage, le disque est plein quelques instants : fermez d’abord les autres programmes.

## Disque entier
disco-admin = Pour écrire sur un disque entier, le système exige l’autorisation d’un administrateur.
disco-do-windows = Disque du système
preparar-texto = À la fin, crée une partition exFAT vide (elle fonctionne sous Linux, sur Mac, sur les téléviseurs et sur d’autres ordinateurs).
disco-conf-nota = Le disque du système ne peut jamais être choisi
disco-pronto-sem-particoes = Le disque n’a plus de partition : pour le réutiliser, formatez-le avec un logiciel de partitionnement, comme Disques ou GParted.
disco-nao-preparou = Impossible de rendre le disque prêt à l’emploi ({ $erro }). Formatez-le avec un logiciel de partitionnement, comme Disques ou GParted.

## Vendre l’ordinateur
vender-lead = Le disque du système ne peut pas être effacé pendant que le système fonctionne. Pour ce disque, la bonne méthode est de démarrer l’ordinateur depuis une clé USB. Suivez cet ordre :
vender-2-texto = Déconnectez-vous de Google, d’iCloud, de WhatsApp Web, d’Office et de vos autres comptes, dans le navigateur et dans les programmes, et désactivez les programmes dont la licence est liée à l’ordinateur, pour libérer la licence.
vender-4 = Effacez le disque du système depuis une clé USB.
vender-4-texto = Démarrez l’ordinateur depuis une clé USB avec Linux (celle d’installation convient, en mode d’essai sans installation), ouvrez Disques, choisissez le disque de l’ordinateur et utilisez « Formater le disque » avec l’option d’écraser avec des zéros. Ensuite, si vous le souhaitez, réinstallez le système depuis la même clé. Cela prend quelques heures.
vender-5 = Avec un disque chiffré, c’est encore mieux.
vender-5-texto = Si le système a été installé avec un disque chiffré (LUKS), effacer le disque écarte aussi la clé, et ce qui reste sur le disque devient illisible.
vender-6-texto = Le « Secure Erase » du BIOS ou l’effacement propre au SSD, avec les paquets hdparm (SATA) et nvme-cli (NVMe), atteignent aussi les zones de réserve du SSD.
