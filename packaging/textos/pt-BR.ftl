# What the desktop, the software centre and the administrator prompt show of Velmora.
nome-generico = Apagamento seguro de dados
comentario = Apague arquivos, espaço livre e discos inteiros de modo que não possam ser recuperados
descricao = O Velmora apaga arquivos e pastas escolhidos, a lixeira, o espaço livre de uma unidade e um disco inteiro, gravando por cima dos dados antes de removê-los. Cada trabalho concluído gera um certificado de apagamento selado.
polkit-descricao = Abrir o Velmora como administrador
polkit-mensagem = O Velmora precisa da senha de administrador para apagar discos inteiros e arquivos que só o administrador pode alterar.
