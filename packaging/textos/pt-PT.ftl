# What the desktop, the software centre and the administrator prompt show of Velmora.
nome-generico = Apagamento seguro de dados
comentario = Apague ficheiros, espaço livre e discos inteiros de forma a que não possam ser recuperados
descricao = O Velmora apaga ficheiros e pastas escolhidos, o Lixo, o espaço livre de uma unidade e um disco inteiro, escrevendo por cima dos dados antes de os eliminar. Cada trabalho concluído gera um certificado de apagamento selado.
polkit-descricao = Abrir o Velmora como administrador
polkit-mensagem = O Velmora precisa da palavra-passe de administrador para apagar discos inteiros e ficheiros que só o administrador pode alterar.
