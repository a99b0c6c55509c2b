# Velmora : phrases du moteur sous Linux (français).
# Seulement les phrases d’apagamento.ftl qui nomment quelque chose de Windows, avec le même identifiant et les mêmes variables.

## Quantités et unités
un-atalhos =
    { $n ->
        [1] { $qtd } lien
       *[other] { $qtd } liens
    }

## Ce qui n’est jamais effacé
recusa-sistema = C’est un dossier système. L’effacer endommagerait Linux.
recusa-programas = C’est un dossier de programmes installés. Pour retirer un programme, désinstallez-le depuis la logithèque ou le gestionnaire de paquets.
recusa-contem = Ce dossier contient un dossier système, un dossier de programmes ou un dossier personnel entier. Choisissez plutôt les dossiers qui s’y trouvent.
bloqueio-sistema = Le système en cours d’exécution se trouve sur ce disque. Pour effacer tout l’ordinateur avant de le vendre ou de le donner, démarrez-le depuis une clé USB avec Linux et effacez le disque depuis celle-ci (voir le guide pas à pas dans l’application).
bloqueio-paginacao = Linux utilise ce disque comme espace d’échange (swap). Désactivez l’échange sur ce disque (swapoff), puis réessayez.
bloqueio-virtual = C’est un disque virtuel (loop, zram ou semblable), pas un vrai disque. S’il provient d’un fichier image, détachez-le, puis effacez le fichier avec Velmora.

## Erreurs et échecs
erro-permissao-windows = le système n’a pas donné l’autorisation (il peut s’agir d’un fichier système ou du fichier d’un autre utilisateur)
erro-unidade-em-uso = un lecteur de ce disque est en cours d’utilisation et n’a pas pu être verrouillé : { $erro }
erro-tamanho-do-disco = le système n’a pas indiqué la taille du disque
erro-nao-otimizou = le système n’a pas optimisé le lecteur
erro-preparar-lista-mudou = la liste des disques a changé ; préparez le disque avec un logiciel de partitionnement, comme Disques ou GParted
erro-diskpart = sfdisk ou mkfs.exfat n’a pas préparé le disque
erro-admin-recusado = Le système n’a pas ouvert le programme en tant qu’administrateur (l’autorisation a été refusée).
erro-mudou = ce n’est plus ce que la liste montrait (déplacé, remplacé ou échangé contre un lien) ; rien n’a été touché
cert-atalhos = Liens supprimés (la cible est restée intacte)

## Certificat
cert-depois-sem-particoes = le disque est désormais sans partition ni table de partitions
cert-rodape-codigo = Code de vérification : { $codigo } (SHA-256 des données ci-dessous). Pour le vérifier, calculez le SHA-256 du contenu de l’élément velmora-dados de ce fichier (par exemple avec sha256sum) : ses 20 premiers chiffres sont le code.
