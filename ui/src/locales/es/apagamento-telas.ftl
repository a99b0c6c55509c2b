# Velmora: textos de las pantallas (español).
# Las pantallas leen este archivo y también apagamento.ftl, los textos del motor. Las variables van entre llaves: { $nombre }.

## Barra superior
tb-aviso = Lo que se borra aquí no vuelve, ni siquiera con programas de recuperación
tb-idioma = Idioma
tb-tema = Tema claro/oscuro
tb-minimizar = Minimizar
tb-maximizar = Maximizar
tb-fechar = Cerrar

## Menú lateral
nav-titulo = Qué borrar
nav-arquivos = Archivos y carpetas
nav-arquivos-sub = Borrar definitivamente
nav-lixeira = Papelera de reciclaje
nav-lixeira-sub = Vaciar definitivamente
nav-espaco = Espacio libre
nav-espaco-sub = Lo que ya eliminaste
nav-disco = Disco completo
nav-disco-sub = Disco externo, memoria USB, tarjeta
nav-vender = Vender el equipo
nav-vender-sub = Paso a paso
rail-versao = versión { $versao }
menu-titulo = Menú contextual del Explorador de archivos
menu-sub = Borrar definitivamente con un clic

## Palabras comunes
dois-pontos = {": "}
x-de-y = { $x } de { $y }
cancelar = Cancelar
fechar = Cerrar
parar = Detener
comecando = Comenzando…
calculando = calculando el tiempo…
faltam = quedan unos { $tempo }
cerca-de = unos { $tempo }
levou = Tardó { $tempo }.
passagem-de = pasada { $n } de { $total }
pronto = Listo
pronto-pendencias = Listo, con pendientes
interrompido = Interrumpido
parou-antes = Se detuvo antes del final
sem-desfazer = No se puede deshacer.
sem-nome = Sin nombre
unidades = Unidades
discos = Discos
livres = { $tamanho } libres
memoria-flash = Memoria flash
reabrir-admin = Volver a abrir como administrador
ver-passo-a-passo = Ver el paso a paso
un-itens =
    { $n ->
        [one] { $qtd } elemento
       *[other] { $qtd } elementos
    }

## Cómo sobrescribir
como-gravar = Cómo sobrescribir
met-aleatorio-nome = 1 pasada aleatoria
met-aleatorio-texto = Escribe datos aleatorios una vez. Para los discos de hoy, basta con eso.
met-zeros-nome = 1 pasada de ceros
met-zeros-texto = Escribe ceros una vez. Borra igual de bien y deja el disco a cero.
met-tres-nome = 3 pasadas
met-tres-texto = Ceros, unos y datos aleatorios, uno tras otro. Tarda tres veces más; sirve si sigues una norma que lo pide.

## Errores
err-lista-mudou = La lista cambió desde que se mostró. Revísala de nuevo antes de borrar.
err-precisa-admin = Para esto Windows pide permiso de administrador. Vuelve a abrir Velmora como administrador.
err-abrir = Windows no permitió continuar ({ $mensagem }).
err-interno = Se detuvo por un error inesperado ({ $mensagem }).

## Archivos, carpetas y papelera
dlg-pasta = Elige la carpeta que se va a borrar
dlg-arquivos = Elige los archivos que se van a borrar
arq-eyebrow = Borrar definitivamente
arq-titulo = Borra archivos sin posibilidad de recuperación
arq-lead = Eliminar un archivo y vaciar la papelera no lo hace desaparecer: sigue en el disco hasta que algo se escribe encima. Velmora lo sobrescribe, lo verifica, le cambia el nombre y solo entonces lo borra.
lix-eyebrow = Papelera de reciclaje
lix-titulo = Vacía la papelera sin dejar rastro
lix-lead = Vaciar la Papelera de reciclaje de Windows solo libera el espacio: los archivos siguen en el disco y cualquier programa de recuperación los encuentra. Aquí cada archivo se sobrescribe antes de salir.
drop-titulo = Arrastra aquí los archivos y las carpetas
drop-sub = O usa el menú contextual del Explorador de archivos. No se borra nada antes de que revises la lista y confirmes.
drop-arquivos = Archivos
drop-pasta = Carpeta
drop-exemplo = Ejemplo
lendo-lixeira = Leyendo la papelera…
montando-lista = Preparando la lista…
lista-lixeira-vazia = La papelera está vacía
lista-nada = Nada que borrar
lista-lixeira-sub = Elementos de tu papelera en todas las unidades
lista-atalhos =
    { $n ->
        [one] { $qtd } acceso directo (solo sale el acceso directo)
       *[other] { $qtd } accesos directos (solo salen los accesos directos)
    }
lista-recusados =
    { $n ->
        [one] { $qtd } elemento rechazado
       *[other] { $qtd } elementos rechazados
    }
lista-confira = Revisa la lista antes de borrar
lista-limpar = Vaciar la lista
lista-tirar = Quitar de la lista
lista-recusados-dentro =
    { $n ->
        [one] { $qtd } elemento dentro de las carpetas no se borrará
       *[other] { $qtd } elementos dentro de las carpetas no se borrarán
    }
ssd-titulo =
    { $n ->
        [one] { $unidades } está en un SSD.
       *[other] { $unidades } están en un SSD.
    }
ssd-texto = El SSD guarda copias internas que ningún programa alcanza a través de Windows. Velmora sobrescribe lo que Windows ve y Windows avisa al SSD (TRIM) para que descarte el resto. Para venderlo o donarlo, borra el disco completo o usa "Restablecer este equipo".
aviso-compactados = Hay archivos comprimidos o cifrados por Windows: la escritura puede caer en otro lugar del disco. Después, limpia el espacio libre de la unidad para asegurarte.
conferir-titulo = Verificar después de escribir.
conferir-texto = Vuelve a leer cada archivo y solo lo borra si lo que hay en el disco es lo que se escribió. Tarda un poco más.
prom-lista = Primero, la lista
prom-lista-texto = Ves lo que va a salir. Las carpetas de Windows, de los programas y las carpetas personales enteras se rechazan.
prom-conferido = Verificado
prom-conferido-texto = Después de escribir, el programa vuelve a leer. Si algo no coincide, el archivo no se borra y te enteras.
prom-certificado = Certificado
prom-certificado-texto = Registra qué se borró, cómo y cuándo. Para guardarlo o entregarlo a quien lo pidió.
conf-lixeira-titulo = ¿Vaciar la papelera definitivamente ({ $itens })?
conf-arquivos-titulo = ¿Borrar definitivamente { $arquivos } ({ $tamanho })?
conf-arquivos-texto = Cada archivo se sobrescribirá ({ $metodo }) y se borrará. Después, ni Quillon ni ningún otro programa de recuperación podrá recuperarlo.
conf-arquivos-texto-conferido = Cada archivo se sobrescribirá ({ $metodo }), se verificará y se borrará. Después, ni Quillon ni ningún otro programa de recuperación podrá recuperarlo.
conf-digite = Para confirmar, escribe APAGAR
conf-entendi = Entiendo que no se puede deshacer.
conf-copiei = Copié lo que quería conservar.
conf-nota = Las carpetas de Windows y de los programas nunca se tocan
conf-amostras = Por muestras
conf-amostras-texto = Vuelve a leer el principio, el final y { $pontos } puntos repartidos. Unos minutos.
conf-completa = El disco completo
conf-completa-texto = Vuelve a leerlo todo. Duplica el tiempo; sirve a quien necesita el certificado más sólido.

## Borrando y listo
apagando-titulo = Borrando definitivamente…
apagando-lixeira = Vaciando la papelera definitivamente…
apagando-lead = Puedes seguir usando el equipo mientras tanto. Si necesitas detenerlo, lo que ya se borró queda borrado y el resto queda como estaba.
st-arquivos = Archivos
st-gravado = Sobrescrito
st-tempo = Tiempo
st-conferencia = Verificación
st-ligada = Activada
st-desligada = Desactivada
st-disco = Disco
st-passagem = Pasada
st-erros = Zonas con errores
pronto-arq-titulo =
    { $n ->
        [one] { $qtd } archivo borrado definitivamente
       *[other] { $qtd } archivos borrados definitivamente
    }
pronto-arq-gravados = { $tamanho } sobrescritos, con los nombres cambiados antes de salir.
pronto-arq-gravados-conferidos = { $tamanho } sobrescritos y verificados, con los nombres cambiados antes de salir.
pronto-arq-pastas =
    { $n ->
        [one] { $qtd } carpeta salió también.
       *[other] { $qtd } carpetas salieron también.
    }
pronto-arq-atalhos =
    { $n ->
        [one] { $qtd } acceso directo quitado (el destino se quedó).
       *[other] { $qtd } accesos directos quitados (el destino se quedó).
    }
pronto-falhas =
    { $n ->
        [one] { $qtd } elemento no se borró
       *[other] { $qtd } elementos no se borraron
    }
btn-apagar = Borrar definitivamente
btn-esvaziar = Vaciar definitivamente
btn-certificado = Certificado de borrado
btn-certificado-curto = Certificado
btn-lixeira-de-novo = Ver la papelera de nuevo
btn-apagar-mais = Borrar más archivos
btn-limpar-espaco = Limpiar el espacio libre
btn-voltar-unidades = Volver a las unidades
btn-voltar-discos = Volver a los discos
depois-titulo = ¿Y lo que ya habías eliminado antes?
depois-texto = Los archivos que pasaron por la papelera y se vaciaron en el pasado siguen en el espacio libre del disco. Limpiar el espacio libre sobrescribe todo eso sin tocar tus archivos.

## Espacio libre
esp-eyebrow = Espacio libre
esp-titulo = Haz desaparecer lo que ya eliminaste
esp-lead = Todo lo que eliminaste de la forma normal sigue en el espacio libre del disco, esperando a que se escriba encima. Aquí el programa sobrescribe todo el espacio libre de una vez, sin tocar ninguno de tus archivos.
esp-pronto-titulo = Espacio libre de { $unidade } limpio
esp-pronto-texto = { $tamanho } escritos encima de lo que estaba eliminado, más { $pequenos } para los restos de la tabla de archivos.
esp-temporarios-ok = Los archivos temporales ya salieron.
esp-temporarios-nao = Revisa la carpeta Velmora-limpeza en la raíz de la unidad y elimínala.
esp-intocados = Tus archivos no se tocaron.
esp-de = Espacio libre de { $unidade }
esp-gravando = Sobrescribiendo el espacio libre…
esp-gravando-lead = El disco parecerá lleno durante unos instantes: es el programa llenando el espacio libre. Al final, todo se libera de nuevo. Evita guardar archivos grandes en esta unidad mientras tanto.
esp-ssd-titulo = { $unidade } es un SSD: aquí el camino es otro
esp-flash-titulo = { $unidade } es memoria flash (memoria USB o tarjeta): aquí el camino es otro
esp-ssd-texto = Llenar un SSD no alcanza los bloques que él mismo ya apartó y gasta su vida útil para nada. Lo correcto es TRIM: Windows avisa al SSD de todo el espacio libre y el propio SSD descarta lo que había.
esp-flash-texto = Las memorias USB y las tarjetas muchas veces no aceptan TRIM; para ellas, mejor borra el disco completo.
esp-trim = Pedir al SSD que descarte el espacio libre
esp-encher-mesmo-assim = Llenar el espacio libre de todos modos
esp-trim-ok = Listo: Windows avisó al SSD de todo el espacio libre de { $unidade }. El SSD borra esos bloques por su cuenta en los próximos minutos.
esp-unidade-windows = Es la unidad de Windows. Durante la limpieza el disco se llena durante unos instantes: cierra antes los otros programas.
esp-btn-limpar = Limpiar el espacio libre de { $unidade }
esp-estimativa = unos { $tempo } en un disco duro común
esp-conf-titulo = ¿Limpiar el espacio libre de { $unidade }?
esp-conf-texto = El programa llena el espacio libre hasta que el disco está lleno y después lo libera todo. No se toca ningún archivo existente, pero lo que estaba eliminado en ese espacio ya no se podrá recuperar.
esp-conf-nota = No se toca ningún archivo existente

## Disco completo
disco-eyebrow = Disco completo
disco-titulo = Borra un disco completo antes de venderlo, donarlo o desecharlo
disco-lead = Disco duro externo, memoria USB, tarjeta de memoria o un segundo disco del equipo. Sale todo, con las particiones: del primer sector al último.
disco-ler-de-novo = Volver a leer los discos
disco-admin = Para escribir en un disco completo, Windows exige permiso de administrador.
disco-sem-nome = Disco sin nombre
disco-do-windows = Disco de Windows
disco-nao-pode = No se puede borrar
disco-pode = Se puede borrar
disco-serie = serie { $serie }
disco-unidades = unidades { $unidades }
disco-sem-unidades = sin unidades
disco-tudo-em = Todo lo que hay en { $unidades } desaparecerá para siempre. Copia antes lo que quieras conservar.
disco-reserva-flash = Las memorias USB y las tarjetas guardan áreas de reserva que solo el fabricante alcanza. La escritura cubre todo lo que el equipo ve, que es lo que cualquier programa de recuperación puede leer.
disco-reserva-ssd = Los SSD guardan áreas de reserva que solo el fabricante alcanza. La escritura cubre todo lo que el equipo ve, que es lo que cualquier programa de recuperación puede leer.
preparar-titulo = Dejarlo listo para volver a usarlo.
preparar-texto = Al final, crea una partición exFAT vacía (funciona en Windows, en Mac y en la tele).
disco-btn-apagar = Borrar el disco completo
disco-escolha = Elige un disco de la lista.
disco-conf-titulo = ¿Borrar { $modelo } completo ({ $tamanho })?
disco-conf-texto = Todo lo que hay en este disco se sobrescribirá, con las particiones. No tiene vuelta atrás.
disco-conf-texto-unidades = Todo lo que hay en este disco ({ $unidades }) se sobrescribirá, con las particiones. No tiene vuelta atrás.
disco-conf-botao = Borrar el disco
disco-conf-nota = El disco de Windows nunca se puede elegir
disco-interrompido = Interrumpido: el disco solo está borrado en parte
disco-pronto-titulo = { $modelo } borrado por completo
disco-pronto-gravados =
    { $n ->
        [one] { $tamanho } sobrescritos una vez, con las particiones incluidas.
       *[other] { $tamanho } sobrescritos en { $n } pasadas, con las particiones incluidas.
    }
disco-pronto-bateu = La verificación volvió a leer { $tamanho } y todo coincidió.
disco-pronto-divergiu = La verificación volvió a leer { $tamanho } y encontró { $qtd } bytes distintos.
disco-pronto-preparado = El disco ya está listo para volver a usarlo, con una partición exFAT vacía.
disco-pronto-sem-particoes = El disco quedó sin particiones: para volver a usarlo, dale formato en Administración de discos de Windows.
disco-conferindo = Verificando
disco-gravando = Escribiendo
disco-apagando = Borrando { $modelo }…
disco-apagando-lead = No apagues el equipo ni desconectes el disco. Si se detiene a mitad, el disco queda borrado solo en parte y sin particiones.
disco-travando = Bloqueando las unidades del disco…
disco-setores-ruins = El disco tiene zonas que no aceptaron la escritura. Lo que había en ellas puede no haberse borrado. Si lo vas a desechar, destruye el disco físicamente.
disco-nao-preparou = No se pudo dejar el disco listo para volver a usarlo ({ $erro }). Dale formato en Administración de discos de Windows.

## Vender el equipo
vender-eyebrow = Paso a paso
vender-titulo = Vende, dona o devuelve el equipo sin llevarte tus datos con él
vender-lead = El disco de Windows no se puede borrar con Windows en marcha. Para ese disco, el propio Windows tiene el camino correcto. Sigue este orden:
vender-1 = Copia lo que quieras conservar.
vender-1-texto = Fotos, documentos, las contraseñas guardadas en el navegador y el historial de las conversaciones.
vender-2 = Cierra sesión en tus cuentas y quita el equipo de ellas.
vender-2-texto = En tu cuenta Microsoft, quita este equipo en account.microsoft.com/devices. Cierra sesión también en Google, iCloud, WhatsApp Web y Office, y desactiva los programas cuya licencia está ligada al equipo, para liberar la licencia.
vender-3 = Borra los otros discos.
vender-3-texto = Un segundo disco o un disco duro externo que va con el equipo se borra completo aquí mismo.
vender-4 = Restablece Windows limpiando la unidad.
vender-4-texto = En Configuración > Sistema > Recuperación, elige "Restablecer este equipo", luego "Quitar todo", y activa la opción de limpiar la unidad. Windows sobrescribe su propio disco y se vuelve a instalar. Tarda unas horas.
vender-4-botao = Abrir Recuperación de Windows
vender-5 = Con BitLocker activado, mejor todavía.
vender-5-texto = Con BitLocker o el cifrado de dispositivo activados, el restablecimiento también descarta la clave, y lo que quede en el disco no se puede leer.
vender-6 = ¿Un SSD que pasa a otra persona de la empresa?
vender-6-texto = Las herramientas de los fabricantes (Samsung Magician, WD Dashboard, Crucial Storage Executive) o el "Secure Erase" de la BIOS alcanzan también las áreas de reserva del SSD.
vender-celular = ¿También vas a dar tu teléfono? Copia lo que quieras conservar, cierra sesión en tus cuentas y restablece los valores de fábrica en el propio teléfono.

## Certificado
cert-painel-titulo = Certificado de borrado
cert-painel-sub = Muestra qué se borró, con qué método, cuándo, el resultado de la verificación y un código de verificación. Se abre en el navegador para imprimirlo o guardarlo en PDF, y sirve para guardarlo o entregarlo al cliente.
cert-empresa-ex = Ej.: Informática Repara Ya
cert-tecnico-ex = Ej.: Carlos Martínez
cert-cliente-ex = Ej.: Lucía García, disco duro externo Seagate
cert-painel-pronto = El certificado se guardó y se abrió en el navegador. Para tenerlo en PDF, imprímelo y elige guardar como PDF.
cert-painel-pasta = Carpeta de certificados
cert-painel-de-novo = Generar de nuevo
cert-painel-gerar = Generar certificado

## Cómo terminó
arq-titulo-pendencias =
    { $n ->
        [one] Solo { $qtd } archivo borrado definitivamente
       *[other] Solo { $qtd } archivos borrados definitivamente
    }
arq-titulo-incertos =
    { $n ->
        [one] { $qtd } archivo sobrescrito y eliminado
       *[other] { $qtd } archivos sobrescritos y eliminados
    }
arq-titulo-interrompido =
    { $n ->
        [one] Se detuvo a medias, después de { $qtd } archivo
       *[other] Se detuvo a medias, después de { $qtd } archivos
    }
arq-titulo-falhou = No se borró nada
arq-resto-intocado = El resto quedó como estaba.
arq-incertos =
    { $n ->
        [one] { $qtd } de ellos todavía puede tener una copia antigua en otro lugar de la unidad, que la escritura no alcanza.
       *[other] { $qtd } de ellos todavía pueden tener copias antiguas en otro lugar de la unidad, que la escritura no alcanza.
    }
lista-incertos =
    { $n ->
        [one] { $qtd } archivo puede dejar una copia antigua
       *[other] { $qtd } archivos pueden dejar copias antiguas
    }
esp-titulo-pendencias = La limpieza del espacio libre de { $unidade } terminó con pendientes
esp-titulo-interrompido = La limpieza del espacio libre de { $unidade } se detuvo a medias
esp-titulo-falhou = La limpieza del espacio libre de { $unidade } no llegó al final
esp-pronto-texto-sem-pequenos = { $tamanho } escritos encima de lo que estaba eliminado.
esp-fora-do-alcance = No se pudieron sobrescribir { $tamanho } que el sistema de archivos reserva para sí; borrar el disco completo sí los alcanza.
disco-titulo-pendencias = El borrado de { $modelo } terminó con pendientes
disco-titulo-interrompido = El borrado de { $modelo } se detuvo a medias
disco-titulo-falhou = { $modelo } no se borró por completo
disco-gravados-em-parte = { $tamanho } sobrescritos en { $feitas } de { $n } pasadas.
disco-gravados-parte = Solo se sobrescribieron { $x } de { $y }.
disco-nao-conferido = No se volvió a leer nada para verificar.
disco-conferencia-erros =
    { $n ->
        [one] La verificación volvió a leer { $tamanho }, pero { $qtd } zona no se pudo leer.
       *[other] La verificación volvió a leer { $tamanho }, pero { $qtd } zonas no se pudieron leer.
    }
cert-painel-nao-abriu = El certificado se guardó, pero no se pudo abrir en el navegador. Está en este archivo:
unidade-do-sistema = Unidad del sistema
