# Velmora : phrases du moteur et de la ligne de commande (français).
# Les écrans lisent aussi apagamento-telas.ftl. Variables entre accolades : { $nome }.

## Quantités et unités
un-bytes =
    { $n ->
        [1] { $qtd } octet
       *[other] { $qtd } octets
    }
un-arquivos =
    { $n ->
        [1] { $qtd } fichier
       *[other] { $qtd } fichiers
    }
un-arquivos-apagados =
    { $n ->
        [1] { $qtd } fichier effacé
       *[other] { $qtd } fichiers effacés
    }
un-arquivos-pequenos =
    { $n ->
        [1] { $qtd } petit fichier
       *[other] { $qtd } petits fichiers
    }
un-pastas =
    { $n ->
        [1] { $qtd } dossier
       *[other] { $qtd } dossiers
    }
un-atalhos =
    { $n ->
        [1] { $qtd } raccourci
       *[other] { $qtd } raccourcis
    }
dur-h = { $h } h { $min } min
dur-min = { $min } min
dur-s = { $s } s

## Types de disque et bus (HD, SSD, SSD NVMe, SATA, USB et NVMe restent tels quels)
tipo-pendrive = Clé USB
tipo-cartao = Carte mémoire
tipo-disco = Disque
tipo-imagem = Image disque
barramento-cartao = Carte
barramento-outro = Autre
barramento-arquivo = Fichier

## Méthodes d’écrasement
metodo-aleatorio = 1 passe de données aléatoires
metodo-zeros = 1 passe de zéros
metodo-tres = 3 passes (zéros, uns et aléatoire)
padrao-zeros = zéros (00)
padrao-uns = uns (FF)
padrao-aleatorio = aléatoire

## Ce qui n’est jamais effacé
recusa-raiz = C’est la racine d’un lecteur. Pour effacer un disque entier, utilisez « Disque entier » ; pour ce qui a déjà été supprimé, « Espace libre ».
recusa-sistema = C’est un dossier Windows. L’effacer endommagerait le système.
recusa-programas = C’est un dossier de programmes installés. Pour retirer un programme, désinstallez-le depuis Windows.
recusa-pasta-pessoal = C’est un dossier personnel entier. Choisissez les fichiers et les dossiers qu’il contient.
recusa-proprio-programa = C’est un dossier de Velmora lui-même.
recusa-contem = Ce dossier contient un dossier Windows, un dossier de programmes ou un dossier personnel entier. Choisissez plutôt les dossiers qui s’y trouvent.
motivo-varios-nomes = le fichier porte { $n } noms (lien physique) : l’écraser effacerait aussi le contenu accessible sous les autres noms
motivo-nao-existe = n’existe plus
bloqueio-sistema = Windows se trouve sur ce disque. Pour effacer tout l’ordinateur avant de le vendre ou de le donner, utilisez « Réinitialiser ce PC » de Windows avec l’option de nettoyage du lecteur (voir le guide pas à pas dans l’application).
bloqueio-proprio-programa = Velmora s’exécute à partir de ce disque. Ouvrez le programme à partir d’un autre disque.
bloqueio-paginacao = Windows utilise ce disque pour la mémoire virtuelle. Déplacez la mémoire virtuelle vers un autre disque dans les Paramètres de Windows, puis redémarrez.
bloqueio-virtual = C’est un disque virtuel (fichier VHD). Pour l’effacer, détachez-le, puis effacez le fichier avec Velmora.

## Erreurs et échecs
erro-aberto = le fichier est ouvert dans un autre programme ; fermez ce programme et réessayez
erro-permissao-windows = Windows n’a pas donné l’autorisation (il peut s’agir d’un fichier système ou du fichier d’un autre utilisateur)
erro-nao-existe = le fichier n’existe plus
erro-sem-permissao = aucune autorisation d’écriture sur ce fichier
erro-disco-cheio = le disque est plein
erro-pasta-temporaria = impossible de créer le dossier temporaire : { $erro }
erro-nao-aceitou = le disque a refusé l’écriture
erro-fim-do-disco = fin du disque
erro-unidade-em-uso = un lecteur de ce disque est en cours d’utilisation et n’a pas pu être verrouillé ({ $erro })
erro-disco-em-uso-por = le disque est utilisé par { $nomes } (un volume chiffré, LVM ou RAID) : fermez-le et réessayez ; rien n’a été démonté
erro-disco-desligado = le disque n’est plus connecté
erro-lista-de-discos-mudou = la liste des disques a changé (un disque a été connecté ou déconnecté) ; vérifiez la liste et choisissez à nouveau
erro-tamanho-do-disco = Windows n’a pas indiqué la taille du disque
erro-unidade-desligada = le lecteur n’est plus connecté
erro-unidade-invalida = lecteur non valide
erro-nao-otimizou = Windows n’a pas optimisé le lecteur
erro-preparar-lista-mudou = la liste des disques a changé ; préparez le disque dans la Gestion des disques de Windows
erro-diskpart = diskpart n’a pas préparé le disque
erro-trabalho-sumiu = Cet effacement n’est plus dans la mémoire du programme.
erro-admin-recusado = Windows n’a pas ouvert le programme en tant qu’administrateur (l’autorisation a été refusée).
erro-endereco = adresse non autorisée
erro-mudou = ce n’est plus ce que la liste montrait (déplacé, remplacé ou échangé contre un raccourci) ; rien n’a été touché
erro-ponto-de-montagem = un autre lecteur a été monté ici après la création de la liste ; rien sur celui-ci n’a été touché
falha-interrompido = interrompu en cours de route : une partie du contenu a déjà été écrasée, mais le fichier n’a pas été effacé
falha-divergiu = la vérification a trouvé { $qtd } octets différents de ce qui a été écrit ; le fichier n’a pas été effacé (le disque est peut-être défectueux)

erro-montado-aqui = un autre lecteur est monté ici ; il est laissé de côté avec tout ce qu’il contient
erro-outro-devolvido = un autre élément a pris la place de ce fichier pendant l’effacement ; il a retrouvé son nom et rien n’y a été touché
erro-outro-sem-nome = un autre élément a pris la place de ce fichier pendant l’effacement ; son nom n’a pas pu lui être rendu et il s’appelle maintenant { $nome } dans le même dossier

## Clic droit dans l’Explorateur de fichiers
menu-contexto = Effacer définitivement avec Velmora

## Certificat
cert-titulo-pagina = Certificat d’effacement { $codigo }
cert-titulo = Certificat d’effacement des données
cert-emitido = Émis le { $data }
cert-codigo = code { $codigo }
cert-computador = ordinateur { $nome }
cert-empresa = Entreprise
cert-tecnico = Technicien responsable
cert-cliente = Client
cert-concluido = Terminé
cert-pendencias = Terminé avec réserves
cert-feito-arquivos = Fichiers et dossiers effacés définitivement
cert-feito-lixeira = Corbeille vidée définitivement
cert-feito-espaco = Espace libre nettoyé
cert-feito-disco = Disque entièrement effacé
cert-o-que-foi-feito = Ce qui a été fait
cert-inicio = Début
cert-fim = Fin
cert-fim-valor = { $data } ({ $duracao })
cert-metodo = Méthode
cert-conferencia = Vérification
cert-conferencia-arquivos = la dernière passe a été relue et comparée, fichier par fichier
cert-conferencia-nao = non demandée
cert-arquivos-apagados = Fichiers effacés
cert-qtd-tamanho = { $qtd } ({ $tamanho })
cert-fluxos = Flux de données alternatifs (NTFS) écrasés
cert-pastas = Dossiers effacés
cert-atalhos = Raccourcis supprimés (la cible est restée intacte)
cert-recusados = Éléments refusés par mesure de protection
cert-como = Procédé
cert-como-arquivos = le contenu de chaque fichier a été écrasé, sa taille ramenée à zéro, son nom remplacé par un nom aléatoire, et ce n’est qu’ensuite que le fichier a été effacé
cert-escolhido = Ce qui a été choisi
cert-e-mais = et { $qtd } de plus
cert-nao-apagado = Ce qui n’a pas été effacé
cert-interrompido-arquivos = L’effacement a été interrompu avant la fin. Ce qui n’avait pas encore été traité est resté tel quel.
cert-unidade = Lecteur
cert-passagens-feitas = Passes effectuées
cert-livre-comeco = Espace libre au départ
cert-coberto = Espace écrasé
cert-pequenos = Petits fichiers (restes de la table des fichiers)
cert-temporarios = Fichiers temporaires effacés à la fin
cert-sim = oui
cert-temporarios-nao = non : supprimez le dossier Velmora-limpeza à la racine du lecteur
cert-como-espaco = l’espace libre a été rempli avec le motif jusqu’à ce que le disque soit plein, puis libéré ; aucun fichier existant n’a été touché
cert-parou-antes = Arrêté avant d’avoir rempli le disque : { $erro }.
cert-interrompido-espaco = Le nettoyage a été interrompu avant la fin.
cert-fora-do-alcance = { $tamanho } que le système de fichiers garde pour lui n’ont pas pu être écrasés ; un effacement du disque entier les atteint.
cert-disco = Disque
cert-serie = Numéro de série
cert-tipo = Type
cert-capacidade = Capacité
cert-capacidade-valor = { $tamanho } ({ $bytes } octets)
cert-conferencia-completa = le disque entier a été relu ({ $tamanho })
cert-conferencia-amostras = le début, la fin et { $pontos } points répartis sur le disque ont été relus ({ $tamanho })
cert-divergencias = Octets qui ne correspondaient pas
cert-erros-gravacao = Zones qui ont refusé l’écriture
cert-erros-leitura = Zones illisibles lors de la vérification
cert-depois = Après
cert-depois-preparado = le disque a été rendu prêt à l’emploi (une partition exFAT vide)
cert-depois-sem-particoes = le disque est désormais sans partition (il apparaît comme « Non initialisé » dans Windows)
cert-depois-so-tabela = une table de partitions a été écrite sur le disque, mais le système de fichiers n’a pas été créé
cert-como-disco = le motif a été écrit sur toute la zone visible par l’ordinateur, du premier au dernier secteur, table de partitions comprise
cert-passagens = Passes
cert-col-padrao = Motif
cert-col-gravado = Écrit
cert-col-tempo = Durée
cert-col-recusados = Zones refusées
cert-posicoes = Positions (en octets) posant problème : { $posicoes }. Le disque a des secteurs défectueux : ce qu’ils contenaient n’a peut-être pas été effacé. Pour une mise au rebut, détruisez le disque physiquement.
cert-interrompido-disco = L’effacement a été interrompu avant la fin : le disque n’est effacé qu’en partie.
cert-nota-ssd = Sur les SSD et les clés USB, l’écriture atteint toute la zone visible par l’ordinateur. Les zones de réserve internes de la mémoire flash ne sont atteintes que par la commande d’effacement du fabricant lui-même (« Secure Erase » ou « Sanitize », le niveau « Purge » des normes NIST SP 800-88 et IEEE 2883).
cert-rodape = Ce certificat décrit ce que Velmora a fait sur cet ordinateur et le résultat de la vérification. Il ne constitue ni un rapport d’expertise ni une signature numérique. La méthode d’écrasement correspond au niveau « Clear » des normes NIST SP 800-88 et IEEE 2883. Les copies des mêmes données conservées ailleurs (cloud, sauvegardes, autres ordinateurs, téléphones, pièces jointes d’e-mails) ne sont pas atteintes.
cert-rodape-codigo = Code de vérification : { $codigo } (SHA-256 des données ci-dessous). Vérifiez-le avec velmora conferir et le fichier de ce certificat.

## Erreurs du système et des outils
erro-com-detalhe = { $erro } : { $detalhe }
erro-somente-leitura = le lecteur est en lecture seule ; rien n’a pu y être écrit
erro-entrada-saida = le disque n’a pas pu lire ni écrire ; il est peut-être défectueux ou déconnecté
erro-nao-suportado = le système de fichiers ou le périphérique ne prend pas en charge cette opération
erro-argumento-invalido = le système a refusé la demande comme non valide
erro-sem-dispositivo = le périphérique n’est plus connecté
erro-cota = le quota de disque de cet utilisateur est épuisé
erro-sistema = le système a signalé une erreur
erro-tabela-particoes = impossible d’écrire la nouvelle table de partitions
erro-reler-particoes = le système n’a pas lu la nouvelle table de partitions
erro-formatar = impossible de formater la nouvelle partition

## Fichiers incertains
cert-feito-incertos = Fichiers écrasés et supprimés ; le lecteur peut garder d’anciennes copies de certains d’entre eux
cert-incertos = Fichiers dont le lecteur peut garder d’anciennes copies
