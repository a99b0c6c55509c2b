# What the desktop, the software centre and the administrator prompt show of Velmora.
nome-generico = Borrado seguro de datos
comentario = Borra archivos, espacio libre y discos enteros para que no se puedan recuperar
descricao = Velmora borra definitivamente los archivos y carpetas que elijas, la papelera, el espacio libre de una unidad y un disco entero, sobrescribiendo los datos antes de eliminarlos. Cada trabajo terminado genera un certificado de borrado sellado.
polkit-descricao = Abrir Velmora como administrador
polkit-mensagem = Velmora necesita la contraseña de administrador para borrar discos enteros y archivos que solo el administrador puede modificar.
