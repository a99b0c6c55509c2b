# Velmora: frases del motor y de la línea de comandos (español neutro).
# Las pantallas también leen apagamento-telas.ftl. Las variables se escriben entre llaves: { $nome }.

## Cantidades y unidades
un-bytes =
    { $n ->
        [one] { $qtd } byte
       *[other] { $qtd } bytes
    }
un-arquivos =
    { $n ->
        [one] { $qtd } archivo
       *[other] { $qtd } archivos
    }
un-arquivos-apagados =
    { $n ->
        [one] { $qtd } archivo borrado
       *[other] { $qtd } archivos borrados
    }
un-arquivos-pequenos =
    { $n ->
        [one] { $qtd } archivo pequeño
       *[other] { $qtd } archivos pequeños
    }
un-pastas =
    { $n ->
        [one] { $qtd } carpeta
       *[other] { $qtd } carpetas
    }
un-atalhos =
    { $n ->
        [one] { $qtd } acceso directo
       *[other] { $qtd } accesos directos
    }
dur-h = { $h } h { $min } min
dur-min = { $min } min
dur-s = { $s } s

## Tipos de disco y buses (HD, SSD, SSD NVMe, SATA, USB y NVMe se quedan como están)
tipo-pendrive = Memoria USB
tipo-cartao = Tarjeta de memoria
tipo-disco = Disco
tipo-imagem = Imagen de disco
barramento-cartao = Tarjeta
barramento-outro = Otro
barramento-arquivo = Archivo

## Métodos de sobrescritura
metodo-aleatorio = 1 pasada con datos aleatorios
metodo-zeros = 1 pasada de ceros
metodo-tres = 3 pasadas (ceros, unos y aleatorio)
padrao-zeros = ceros (00)
padrao-uns = unos (FF)
padrao-aleatorio = aleatorio

## Lo que nunca se borra
recusa-raiz = Es la raíz de una unidad. Para borrar un disco completo, usa "Disco completo"; para lo que ya se eliminó, "Espacio libre".
recusa-sistema = Es una carpeta de Windows. Borrarla dañaría el sistema.
recusa-programas = Es una carpeta de programas instalados. Para quitar un programa, desinstálalo desde Windows.
recusa-pasta-pessoal = Es una carpeta personal completa. Elige los archivos y las carpetas que contiene.
recusa-proprio-programa = Es una carpeta del propio Velmora.
recusa-contem = Dentro de esta carpeta hay una carpeta de Windows, una de programas o una carpeta personal completa. Elige las carpetas que contiene.
motivo-varios-nomes = el archivo tiene { $n } nombres (vínculo físico): sobrescribirlo borraría también el contenido de los demás nombres
motivo-nao-existe = ya no existe
bloqueio-sistema = Windows está en este disco. Para borrar todo el equipo antes de venderlo o donarlo, usa "Restablecer este equipo" de Windows con la opción de limpiar la unidad (consulta la guía paso a paso en la aplicación).
bloqueio-proprio-programa = Velmora se está ejecutando desde este disco. Abre el programa desde otro disco.
bloqueio-paginacao = Windows usa este disco para la memoria virtual. Mueve la memoria virtual a otro disco en la Configuración de Windows y reinicia el equipo.
bloqueio-virtual = Es un disco virtual (archivo VHD). Para borrarlo, desconéctalo y borra el archivo con Velmora.

## Errores y fallos
erro-aberto = el archivo está abierto en otro programa; cierra ese programa y vuelve a intentarlo
erro-permissao-windows = Windows no dio permiso (puede ser un archivo del sistema o de otro usuario)
erro-nao-existe = el archivo ya no existe
erro-sem-permissao = sin permiso para escribir en este archivo
erro-disco-cheio = el disco está lleno
erro-pasta-temporaria = no se pudo crear la carpeta temporal: { $erro }
erro-nao-aceitou = el disco no aceptó la escritura
erro-fim-do-disco = fin del disco
erro-unidade-em-uso = una unidad de este disco está en uso y no se pudo bloquear ({ $erro })
erro-disco-em-uso-por = el disco está en uso por { $nomes } (un volumen cifrado, LVM o RAID): ciérralo y vuelve a intentarlo; no se desmontó nada
erro-disco-desligado = el disco ya no está conectado
erro-lista-de-discos-mudou = la lista de discos cambió (se conectó o desconectó algún disco); revisa la lista y vuelve a elegir
erro-tamanho-do-disco = Windows no informó el tamaño del disco
erro-unidade-desligada = la unidad ya no está conectada
erro-unidade-invalida = unidad no válida
erro-nao-otimizou = Windows no optimizó la unidad
erro-preparar-lista-mudou = la lista de discos cambió; prepara el disco desde Administración de discos de Windows
erro-diskpart = diskpart no preparó el disco
erro-trabalho-sumiu = Ese borrado ya no está en la memoria del programa.
erro-admin-recusado = Windows no abrió el programa como administrador (se denegó el permiso).
erro-endereco = dirección no permitida
erro-mudou = ya no es lo que mostró la lista (se movió, se reemplazó o se cambió por un acceso directo); no se tocó
erro-ponto-de-montagem = se montó otra unidad aquí después de hacer la lista; no se tocó nada en ella
falha-interrompido = interrumpido a medio camino: parte del contenido ya se sobrescribió, pero el archivo no se borró
falha-divergiu = la verificación encontró { $qtd } bytes distintos de lo escrito; el archivo no se borró (puede que el disco esté dañado)

erro-montado-aqui = hay otra unidad montada aquí; la unidad y todo lo que contiene quedan fuera
erro-outro-devolvido = otro elemento ocupó el lugar de este archivo durante el borrado; recuperó su nombre y no se tocó
erro-outro-sem-nome = otro elemento ocupó el lugar de este archivo durante el borrado; no se pudo devolverle su nombre y ahora se llama { $nome } en la misma carpeta

## Menú contextual del Explorador de archivos
menu-contexto = Borrar definitivamente con Velmora

## Certificado
cert-titulo-pagina = Certificado de borrado { $codigo }
cert-titulo = Certificado de borrado de datos
cert-emitido = Emitido el { $data }
cert-codigo = código { $codigo }
cert-computador = equipo { $nome }
cert-empresa = Empresa
cert-tecnico = Técnico responsable
cert-cliente = Cliente
cert-concluido = Completado
cert-pendencias = Completado con pendientes
cert-feito-arquivos = Archivos y carpetas borrados definitivamente
cert-feito-lixeira = Papelera de reciclaje vaciada definitivamente
cert-feito-espaco = Espacio libre limpiado
cert-feito-disco = Disco borrado por completo
cert-o-que-foi-feito = Lo que se hizo
cert-inicio = Inicio
cert-fim = Fin
cert-fim-valor = { $data } ({ $duracao })
cert-metodo = Método
cert-conferencia = Verificación
cert-conferencia-arquivos = la última pasada se volvió a leer y se comparó, archivo por archivo
cert-conferencia-nao = no solicitada
cert-arquivos-apagados = Archivos borrados
cert-qtd-tamanho = { $qtd } ({ $tamanho })
cert-fluxos = Flujos de datos alternativos (NTFS) sobrescritos
cert-pastas = Carpetas borradas
cert-atalhos = Accesos directos eliminados (no se tocó el destino)
cert-recusados = Elementos rechazados por protección
cert-como = Cómo
cert-como-arquivos = el contenido de cada archivo se sobrescribió, su tamaño se dejó en cero, su nombre se cambió por uno aleatorio y solo entonces se borró el archivo
cert-escolhido = Lo que se eligió
cert-e-mais = y { $qtd } más
cert-nao-apagado = Lo que no se borró
cert-interrompido-arquivos = El borrado se interrumpió antes del final. Lo que no llegó a procesarse quedó como estaba.
cert-unidade = Unidad
cert-passagens-feitas = Pasadas realizadas
cert-livre-comeco = Espacio libre al inicio
cert-coberto = Espacio sobrescrito
cert-pequenos = Archivos pequeños (restos de la tabla de archivos)
cert-temporarios = Archivos temporales borrados al final
cert-sim = sí
cert-temporarios-nao = no: elimina la carpeta Velmora-limpeza de la raíz de la unidad
cert-como-espaco = el espacio libre se llenó con el patrón hasta que el disco quedó lleno y luego se liberó; no se tocó ningún archivo existente
cert-parou-antes = Se detuvo antes de llenar el disco: { $erro }.
cert-interrompido-espaco = La limpieza se interrumpió antes del final.
cert-fora-do-alcance = No se pudieron sobrescribir { $tamanho } que el sistema de archivos reserva para sí; un borrado del disco completo los alcanza.
cert-disco = Disco
cert-serie = Número de serie
cert-tipo = Tipo
cert-capacidade = Capacidad
cert-capacidade-valor = { $tamanho } ({ $bytes } bytes)
cert-conferencia-completa = se volvió a leer el disco completo ({ $tamanho })
cert-conferencia-amostras = se volvieron a leer el inicio, el final y { $pontos } puntos repartidos por el disco ({ $tamanho })
cert-divergencias = Bytes que no coincidieron
cert-erros-gravacao = Zonas que no aceptaron la escritura
cert-erros-leitura = Zonas que no se pudieron leer en la verificación
cert-depois = Después
cert-depois-preparado = el disco quedó listo para volver a usarlo (una partición exFAT vacía)
cert-depois-sem-particoes = el disco quedó sin particiones (aparece como "No inicializado" en Windows)
cert-depois-so-tabela = se escribió una tabla de particiones en el disco, pero no se creó el sistema de archivos
cert-como-disco = el patrón se escribió en toda el área que ve el equipo, del primer sector al último, con la tabla de particiones incluida
cert-passagens = Pasadas
cert-col-padrao = Patrón
cert-col-gravado = Escrito
cert-col-tempo = Tiempo
cert-col-recusados = Zonas rechazadas
cert-posicoes = Posiciones (en bytes) con problemas: { $posicoes }. El disco tiene sectores defectuosos: lo que había en ellos puede no haberse borrado. Si vas a desechar el disco, destrúyelo físicamente.
cert-interrompido-disco = El borrado se interrumpió antes del final: el disco solo está borrado en parte.
cert-nota-ssd = En los SSD y las memorias USB, la escritura alcanza toda el área que ve el equipo. Las áreas de reserva internas de la memoria flash solo se alcanzan con el comando de borrado del propio fabricante ("Secure Erase" o "Sanitize", el nivel "Purge" de las normas NIST SP 800-88 e IEEE 2883).
cert-rodape = Este certificado describe lo que Velmora hizo en este equipo y el resultado de la verificación. No es un informe pericial ni una firma digital. El método de sobrescritura corresponde al nivel "Clear" de las normas NIST SP 800-88 e IEEE 2883. Las copias de los mismos datos guardadas en otros lugares (la nube, copias de seguridad, otros equipos, teléfonos, archivos adjuntos de correo electrónico) no se ven afectadas.
cert-rodape-codigo = Código de verificación: { $codigo } (SHA-256 de los datos que siguen). Compruébalo con velmora conferir y el archivo de este certificado.

## Errores del sistema y de las herramientas
erro-com-detalhe = { $erro }: { $detalhe }
erro-somente-leitura = la unidad es de solo lectura; no se pudo escribir nada en ella
erro-entrada-saida = el disco no pudo leer ni escribir; puede estar dañado o desconectado
erro-nao-suportado = el sistema de archivos o el dispositivo no admite esta operación
erro-argumento-invalido = el sistema rechazó la solicitud por no ser válida
erro-sem-dispositivo = el dispositivo ya no está conectado
erro-cota = se agotó la cuota de disco de este usuario
erro-sistema = el sistema informó de un error
erro-tabela-particoes = no se pudo escribir la nueva tabla de particiones
erro-reler-particoes = el sistema no leyó la nueva tabla de particiones
erro-formatar = no se pudo formatear la nueva partición

## Archivos inciertos
cert-feito-incertos = Archivos sobrescritos y eliminados; la unidad puede guardar copias antiguas de algunos de ellos
cert-incertos = Archivos de los que la unidad puede guardar copias antiguas
