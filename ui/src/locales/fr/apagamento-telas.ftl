# Velmora : textes des écrans (français).
# Les écrans lisent ce fichier et aussi apagamento.ftl, les textes du moteur. Les variables s’écrivent entre accolades : { $nom }.

## Barre de titre
tb-aviso = Ce qui est effacé ici ne revient pas, même avec un logiciel de récupération
tb-idioma = Langue
tb-tema = Thème clair/sombre
tb-minimizar = Réduire
tb-maximizar = Agrandir
tb-fechar = Fermer

## Menu latéral
nav-titulo = Que faut-il effacer ?
nav-arquivos = Fichiers et dossiers
nav-arquivos-sub = Effacer définitivement
nav-lixeira = Corbeille
nav-lixeira-sub = Vider définitivement
nav-espaco = Espace libre
nav-espaco-sub = Ce qui a déjà été supprimé
nav-disco = Disque entier
nav-disco-sub = Disque externe, clé USB, carte
nav-vender = Vendre l’ordinateur
nav-vender-sub = Pas à pas
rail-versao = version { $versao }
menu-titulo = Menu contextuel de l’Explorateur de fichiers
menu-sub = Effacer définitivement en un clic

## Mots courants
dois-pontos = {" : "}
x-de-y = { $x } sur { $y }
cancelar = Annuler
fechar = Fermer
parar = Arrêter
comecando = Démarrage…
calculando = calcul du temps…
faltam = encore environ { $tempo }
cerca-de = environ { $tempo }
levou = Durée : { $tempo }.
passagem-de = passe { $n } sur { $total }
pronto = Terminé
pronto-pendencias = Terminé, avec réserves
interrompido = Interrompu
parou-antes = Arrêté avant la fin
sem-desfazer = C’est irréversible.
sem-nome = Sans nom
unidades = Lecteurs
discos = Disques
livres = { $tamanho } libres
memoria-flash = Mémoire flash
reabrir-admin = Rouvrir en tant qu’administrateur
ver-passo-a-passo = Voir le pas à pas
un-itens =
    { $n ->
        [1] { $qtd } élément
       *[other] { $qtd } éléments
    }

## Méthode d’écrasement
como-gravar = Méthode d’écrasement
met-aleatorio-nome = 1 passe aléatoire
met-aleatorio-texto = Écrit des données aléatoires une fois. Pour les disques actuels, cela suffit.
met-zeros-nome = 1 passe de zéros
met-zeros-texto = Écrit des zéros une fois. Efface tout aussi bien et laisse le disque à zéro.
met-tres-nome = 3 passes
met-tres-texto = Des zéros, des uns puis des données aléatoires. Trois fois plus long ; pour ceux qui suivent une norme qui l’exige.

## Erreurs
err-lista-mudou = La liste a changé depuis son affichage. Vérifiez-la à nouveau avant d’effacer.
err-precisa-admin = Pour cela, Windows demande l’autorisation d’un administrateur. Rouvrez Velmora en tant qu’administrateur.
err-abrir = Windows n’a pas autorisé l’opération ({ $mensagem }).
err-interno = Arrêt dû à une erreur inattendue ({ $mensagem }).

## Fichiers, dossiers et Corbeille
dlg-pasta = Choisissez le dossier à effacer
dlg-arquivos = Choisissez les fichiers à effacer
arq-eyebrow = Effacer définitivement
arq-titulo = Effacez des fichiers sans aucune chance de récupération
arq-lead = Supprimer un fichier et vider la Corbeille ne le fait pas disparaître : il reste sur le disque jusqu’à ce que quelque chose soit écrit par-dessus. Velmora l’écrase, le vérifie, le renomme et seulement ensuite l’efface.
lix-eyebrow = Corbeille
lix-titulo = Videz la Corbeille sans laisser de trace
lix-lead = Vider la Corbeille de Windows ne fait que libérer l’espace : les fichiers restent sur le disque et n’importe quel logiciel de récupération les retrouve. Ici, chaque fichier est écrasé avant de partir.
drop-titulo = Faites glisser ici les fichiers et les dossiers
drop-sub = Ou utilisez le menu contextuel de l’Explorateur de fichiers. Rien n’est effacé avant que vous ayez vérifié la liste et confirmé.
drop-arquivos = Fichiers
drop-pasta = Dossier
drop-exemplo = Exemple
lendo-lixeira = Lecture de la Corbeille…
montando-lista = Préparation de la liste…
lista-lixeira-vazia = La Corbeille est vide
lista-nada = Rien à effacer
lista-lixeira-sub = Éléments de votre Corbeille sur tous les lecteurs
lista-atalhos =
    { $n ->
        [1] { $qtd } raccourci (seul le raccourci part)
       *[other] { $qtd } raccourcis (seuls les raccourcis partent)
    }
lista-recusados =
    { $n ->
        [1] { $qtd } élément refusé
       *[other] { $qtd } éléments refusés
    }
lista-confira = Vérifiez la liste avant d’effacer
lista-limpar = Vider la liste
lista-tirar = Retirer de la liste
lista-recusados-dentro =
    { $n ->
        [1] { $qtd } élément à l’intérieur des dossiers ne sera pas effacé
       *[other] { $qtd } éléments à l’intérieur des dossiers ne seront pas effacés
    }
ssd-titulo =
    { $n ->
        [1] { $unidades } se trouve sur un SSD.
       *[other] { $unidades } se trouvent sur un SSD.
    }
ssd-texto = Un SSD garde des copies internes qu’aucun programme n’atteint par Windows. Velmora écrase ce que Windows voit, et Windows demande au SSD (TRIM) d’écarter le reste. Pour le vendre ou le donner, effacez le disque entier ou utilisez « Réinitialiser ce PC ».
aviso-compactados = Certains fichiers sont compressés ou chiffrés par Windows : l’écriture peut tomber ailleurs sur le disque. Ensuite, nettoyez l’espace libre du lecteur par sécurité.
conferir-titulo = Vérifier après l’écriture.
conferir-texto = Relit chaque fichier et ne l’efface que si ce qui est sur le disque correspond à ce qui a été écrit. Un peu plus long.
prom-lista = D’abord la liste
prom-lista-texto = Vous voyez ce qui va partir. Les dossiers de Windows, des programmes et les dossiers personnels entiers sont refusés.
prom-conferido = Vérifié
prom-conferido-texto = Après l’écriture, le programme relit. Si quelque chose ne correspond pas, le fichier n’est pas effacé et vous en êtes informé.
prom-certificado = Certificat
prom-certificado-texto = Indique ce qui a été effacé, comment et quand. À garder ou à remettre à qui l’a demandé.
conf-lixeira-titulo = Vider la Corbeille définitivement ({ $itens }) ?
conf-arquivos-titulo = Effacer définitivement { $arquivos } ({ $tamanho }) ?
conf-arquivos-texto = Chaque fichier sera écrasé ({ $metodo }) puis effacé. Ensuite, ni Quillon ni aucun autre logiciel de récupération ne pourra le restaurer.
conf-arquivos-texto-conferido = Chaque fichier sera écrasé ({ $metodo }), vérifié puis effacé. Ensuite, ni Quillon ni aucun autre logiciel de récupération ne pourra le restaurer.
conf-digite = Pour confirmer, tapez APAGAR
conf-entendi = Je comprends que c’est irréversible.
conf-copiei = J’ai copié ce que je voulais garder.
conf-nota = Les dossiers de Windows et des programmes ne sont jamais touchés
conf-amostras = Par échantillons
conf-amostras-texto = Relit le début, la fin et { $pontos } points répartis. Quelques minutes.
conf-completa = Le disque entier
conf-completa-texto = Relit tout. Double la durée ; pour ceux qui ont besoin du certificat le plus solide.

## Effacement et résultat
apagando-titulo = Effacement définitif…
apagando-lixeira = Vidage définitif de la Corbeille…
apagando-lead = Vous pouvez continuer à utiliser l’ordinateur pendant ce temps. Si vous devez arrêter, ce qui a déjà été effacé reste effacé et le reste demeure tel quel.
st-arquivos = Fichiers
st-gravado = Écrasé
st-tempo = Durée
st-conferencia = Vérification
st-ligada = Activée
st-desligada = Désactivée
st-disco = Disque
st-passagem = Passe
st-erros = Zones en erreur
pronto-arq-titulo =
    { $n ->
        [1] { $qtd } fichier effacé définitivement
       *[other] { $qtd } fichiers effacés définitivement
    }
pronto-arq-gravados = { $tamanho } écrasés, avec les noms changés avant de partir.
pronto-arq-gravados-conferidos = { $tamanho } écrasés et vérifiés, avec les noms changés avant de partir.
pronto-arq-pastas =
    { $n ->
        [1] { $qtd } dossier est parti aussi.
       *[other] { $qtd } dossiers sont partis aussi.
    }
pronto-arq-atalhos =
    { $n ->
        [1] { $qtd } raccourci supprimé (la cible est restée).
       *[other] { $qtd } raccourcis supprimés (la cible est restée).
    }
pronto-falhas =
    { $n ->
        [1] { $qtd } élément n’a pas été effacé
       *[other] { $qtd } éléments n’ont pas été effacés
    }
btn-apagar = Effacer définitivement
btn-esvaziar = Vider définitivement
btn-certificado = Certificat d’effacement
btn-certificado-curto = Certificat
btn-lixeira-de-novo = Revoir la Corbeille
btn-apagar-mais = Effacer d’autres fichiers
btn-limpar-espaco = Nettoyer l’espace libre
btn-voltar-unidades = Retour aux lecteurs
btn-voltar-discos = Retour aux disques
depois-titulo = Et ce que vous aviez déjà supprimé avant ?
depois-texto = Les fichiers passés par la Corbeille et vidés autrefois sont toujours dans l’espace libre du disque. Nettoyer l’espace libre écrase tout cela sans toucher à vos fichiers.

## Espace libre
esp-eyebrow = Espace libre
esp-titulo = Faites disparaître ce qui a déjà été supprimé
esp-lead = Tout ce que vous avez supprimé normalement est encore dans l’espace libre du disque, en attendant d’être écrasé. Ici, le programme écrase tout l’espace libre d’un coup, sans toucher à aucun de vos fichiers.
esp-pronto-titulo = Espace libre de { $unidade } nettoyé
esp-pronto-texto = { $tamanho } écrits par-dessus ce qui avait été supprimé, plus { $pequenos } pour les restes de la table des fichiers.
esp-temporarios-ok = Les fichiers temporaires sont déjà partis.
esp-temporarios-nao = Vérifiez le dossier Velmora-limpeza à la racine du lecteur et supprimez-le.
esp-intocados = Vos fichiers n’ont pas été touchés.
esp-de = Espace libre de { $unidade }
esp-gravando = Écrasement de l’espace libre…
esp-gravando-lead = Le disque semblera plein quelques instants : c’est le programme qui remplit l’espace libre. À la fin, tout est libéré à nouveau. Évitez d’enregistrer de gros fichiers sur ce lecteur pendant ce temps.
esp-ssd-titulo = { $unidade } est un SSD : ici, la méthode est différente
esp-flash-titulo = { $unidade } est une mémoire flash (clé USB ou carte) : ici, la méthode est différente
esp-ssd-texto = Remplir un SSD n’atteint pas les blocs qu’il a déjà mis de côté et use sa durée de vie pour rien. La bonne méthode est le TRIM : Windows signale au SSD tout l’espace libre, et le SSD écarte lui-même ce qui s’y trouvait.
esp-flash-texto = Les clés USB et les cartes n’acceptent souvent pas le TRIM ; pour elles, effacez plutôt le disque entier.
esp-trim = Demander au SSD d’écarter l’espace libre
esp-encher-mesmo-assim = Remplir l’espace libre quand même
esp-trim-ok = Terminé : Windows a signalé au SSD tout l’espace libre de { $unidade }. Il efface ces blocs de lui-même dans les prochaines minutes.
esp-unidade-windows = C’est le lecteur de Windows. Pendant le nettoyage, le disque est plein quelques instants : fermez d’abord les autres programmes.
esp-btn-limpar = Nettoyer l’espace libre de { $unidade }
esp-estimativa = environ { $tempo } sur un disque dur classique
esp-conf-titulo = Nettoyer l’espace libre de { $unidade } ?
esp-conf-texto = Le programme remplit l’espace libre jusqu’à ce que le disque soit plein, puis libère tout. Aucun fichier existant n’est touché, mais ce qui avait été supprimé dans cet espace ne pourra plus être récupéré.
esp-conf-nota = Aucun fichier existant n’est touché

## Disque entier
disco-eyebrow = Disque entier
disco-titulo = Effacez un disque entier avant de le vendre, le donner ou le mettre au rebut
disco-lead = Disque dur externe, clé USB, carte mémoire ou second disque de l’ordinateur. Tout part, partitions comprises : du premier au dernier secteur.
disco-ler-de-novo = Relire les disques
disco-admin = Pour écrire sur un disque entier, Windows exige l’autorisation d’un administrateur.
disco-sem-nome = Disque sans nom
disco-do-windows = Disque de Windows
disco-nao-pode = Effacement impossible
disco-pode = Peut être effacé
disco-serie = série { $serie }
disco-unidades = lecteurs { $unidades }
disco-sem-unidades = aucun lecteur
disco-tudo-em = Tout ce qui se trouve sur { $unidades } disparaîtra définitivement. Copiez d’abord ce que vous voulez garder.
disco-reserva-flash = Les clés USB et les cartes gardent des zones de réserve que seul le fabricant atteint. L’écriture couvre tout ce que l’ordinateur voit, c’est-à-dire ce que n’importe quel logiciel de récupération peut lire.
disco-reserva-ssd = Les SSD gardent des zones de réserve que seul le fabricant atteint. L’écriture couvre tout ce que l’ordinateur voit, c’est-à-dire ce que n’importe quel logiciel de récupération peut lire.
preparar-titulo = Le rendre prêt à l’emploi.
preparar-texto = À la fin, crée une partition exFAT vide (elle fonctionne sous Windows, sur Mac et sur les téléviseurs).
disco-btn-apagar = Effacer le disque entier
disco-escolha = Choisissez un disque dans la liste.
disco-conf-titulo = Effacer entièrement { $modelo } ({ $tamanho }) ?
disco-conf-texto = Tout ce disque sera écrasé, partitions comprises. C’est irréversible.
disco-conf-texto-unidades = Tout ce disque ({ $unidades }) sera écrasé, partitions comprises. C’est irréversible.
disco-conf-botao = Effacer le disque
disco-conf-nota = Le disque de Windows ne peut jamais être choisi
disco-interrompido = Interrompu : le disque n’est effacé qu’en partie
disco-pronto-titulo = { $modelo } entièrement effacé
disco-pronto-gravados =
    { $n ->
        [1] { $tamanho } écrasés une fois, partitions comprises.
       *[other] { $tamanho } écrasés en { $n } passes, partitions comprises.
    }
disco-pronto-bateu = La vérification a relu { $tamanho } et tout correspond.
disco-pronto-divergiu = La vérification a relu { $tamanho } et trouvé { $qtd } octets différents.
disco-pronto-preparado = Le disque est prêt à l’emploi, avec une partition exFAT vide.
disco-pronto-sem-particoes = Le disque n’a plus de partition : pour le réutiliser, formatez-le dans la Gestion des disques de Windows.
disco-conferindo = Vérification
disco-gravando = Écriture
disco-apagando = Effacement de { $modelo }…
disco-apagando-lead = N’éteignez pas l’ordinateur et ne débranchez pas le disque. S’il s’arrête en cours de route, le disque n’est effacé qu’en partie et n’a plus de partition.
disco-travando = Verrouillage des lecteurs du disque…
disco-setores-ruins = Le disque a des zones qui ont refusé l’écriture. Ce qu’elles contenaient n’a peut-être pas été effacé. Avant de le mettre au rebut, détruisez le disque physiquement.
disco-nao-preparou = Impossible de rendre le disque prêt à l’emploi ({ $erro }). Formatez-le dans la Gestion des disques de Windows.

## Vendre l’ordinateur
vender-eyebrow = Pas à pas
vender-titulo = Vendre, donner ou rendre l’ordinateur sans y laisser vos données
vender-lead = Le disque de Windows ne peut pas être effacé pendant que Windows fonctionne. Pour ce disque, Windows a lui-même la bonne méthode. Suivez cet ordre :
vender-1 = Copiez ce que vous voulez garder.
vender-1-texto = Photos, documents, mots de passe enregistrés dans le navigateur et historique des conversations.
vender-2 = Déconnectez-vous de vos comptes et retirez-en l’ordinateur.
vender-2-texto = Dans votre compte Microsoft, retirez cet ordinateur sur account.microsoft.com/devices. Déconnectez-vous aussi de Google, d’iCloud, de WhatsApp Web et d’Office, et désactivez les programmes dont la licence est liée à l’ordinateur, pour libérer la licence.
vender-3 = Effacez les autres disques.
vender-3-texto = Un second disque ou un disque dur externe qui part avec l’ordinateur s’efface entièrement ici même.
vender-4 = Réinitialisez Windows en nettoyant le lecteur.
vender-4-texto = Dans Paramètres > Système > Récupération, choisissez « Réinitialiser ce PC », puis « Supprimer tout », et activez l’option de nettoyage du lecteur. Windows écrase son propre disque et se réinstalle. Cela prend quelques heures.
vender-4-botao = Ouvrir la Récupération de Windows
vender-5 = Avec BitLocker activé, c’est encore mieux.
vender-5-texto = Avec BitLocker ou le chiffrement de l’appareil activé, la réinitialisation écarte aussi la clé, et ce qui reste sur le disque devient illisible.
vender-6 = Un SSD qui passe à une autre personne de l’entreprise ?
vender-6-texto = Les outils des fabricants (Samsung Magician, WD Dashboard, Crucial Storage Executive) ou le « Secure Erase » du BIOS atteignent aussi les zones de réserve du SSD.
vender-celular = Vous cédez aussi votre téléphone ? Copiez ce que vous voulez garder, déconnectez-vous de vos comptes et faites une réinitialisation d’usine sur le téléphone lui-même.

## Certificat
cert-painel-titulo = Certificat d’effacement
cert-painel-sub = Indique ce qui a été effacé, avec quelle méthode, quand, le résultat de la vérification et un code de vérification. Il s’ouvre dans le navigateur pour être imprimé ou enregistré en PDF, à garder ou à remettre au client.
cert-empresa-ex = Ex. : Atelier Info Express
cert-tecnico-ex = Ex. : Julien Moreau
cert-cliente-ex = Ex. : Claire Dubois, disque dur externe Seagate
cert-painel-pronto = Le certificat a été enregistré et ouvert dans le navigateur. Pour obtenir un PDF, imprimez-le et choisissez d’enregistrer en PDF.
cert-painel-pasta = Dossier des certificats
cert-painel-de-novo = Générer à nouveau
cert-painel-gerar = Générer le certificat

## Comment cela s’est terminé
arq-titulo-pendencias =
    { $n ->
        [1] Seulement { $qtd } fichier effacé définitivement
       *[other] Seulement { $qtd } fichiers effacés définitivement
    }
arq-titulo-incertos =
    { $n ->
        [1] { $qtd } fichier écrasé et supprimé
       *[other] { $qtd } fichiers écrasés et supprimés
    }
arq-titulo-interrompido =
    { $n ->
        [1] Arrêté en cours de route, après { $qtd } fichier
       *[other] Arrêté en cours de route, après { $qtd } fichiers
    }
arq-titulo-falhou = Rien n’a été effacé
arq-resto-intocado = Le reste est resté tel quel.
arq-incertos =
    { $n ->
        [1] { $qtd } d’entre eux peut encore avoir une ancienne copie ailleurs sur le lecteur, que l’écrasement n’atteint pas.
       *[other] { $qtd } d’entre eux peuvent encore avoir d’anciennes copies ailleurs sur le lecteur, que l’écrasement n’atteint pas.
    }
lista-incertos =
    { $n ->
        [1] { $qtd } fichier peut laisser une ancienne copie
       *[other] { $qtd } fichiers peuvent laisser d’anciennes copies
    }
esp-titulo-pendencias = Le nettoyage de l’espace libre de { $unidade } s’est terminé avec réserves
esp-titulo-interrompido = Le nettoyage de l’espace libre de { $unidade } s’est arrêté en cours de route
esp-titulo-falhou = Le nettoyage de l’espace libre de { $unidade } n’est pas allé jusqu’au bout
esp-pronto-texto-sem-pequenos = { $tamanho } écrits par-dessus ce qui avait été supprimé.
esp-fora-do-alcance = { $tamanho } que le système de fichiers garde pour lui n’ont pas pu être écrasés ; l’effacement du disque entier les atteint.
disco-titulo-pendencias = L’effacement de { $modelo } s’est terminé avec réserves
disco-titulo-interrompido = L’effacement de { $modelo } s’est arrêté en cours de route
disco-titulo-falhou = { $modelo } n’a pas été entièrement effacé
disco-gravados-em-parte = { $tamanho } écrasés en { $feitas } passes sur { $n }.
disco-gravados-parte = Seulement { $x } sur { $y } ont été écrasés.
disco-nao-conferido = Rien n’a été relu pour vérifier.
disco-conferencia-erros =
    { $n ->
        [1] La vérification a relu { $tamanho }, mais { $qtd } zone n’a pas pu être lue.
       *[other] La vérification a relu { $tamanho }, mais { $qtd } zones n’ont pas pu être lues.
    }
cert-painel-nao-abriu = Le certificat a été enregistré, mais il n’a pas pu être ouvert dans le navigateur. Il se trouve dans ce fichier :
unidade-do-sistema = Lecteur système
