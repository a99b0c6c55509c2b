# What the desktop, the software centre and the administrator prompt show of Velmora.
nome-generico = Effacement sécurisé de données
comentario = Effacez des fichiers, l’espace libre et des disques entiers pour qu’ils ne puissent pas être récupérés
descricao = Velmora efface définitivement les fichiers et dossiers choisis, la corbeille, l’espace libre d’un lecteur et un disque entier, en écrasant les données avant de les supprimer. Chaque tâche terminée donne un certificat d’effacement scellé.
polkit-descricao = Ouvrir Velmora en tant qu’administrateur
polkit-mensagem = Velmora a besoin du mot de passe administrateur pour effacer des disques entiers et des fichiers que seul l’administrateur peut modifier.
