# Velmora: textos de las pantallas en Linux (español).
# Solo los textos de apagamento-telas.ftl que nombran algo de Windows, con el mismo identificador y las mismas variables.

## Menú lateral
nav-lixeira = Papelera
menu-titulo = Menú contextual del gestor de archivos

## Errores
err-precisa-admin = Para esto el sistema pide permiso de administrador. Vuelve a abrir Velmora como administrador.
err-abrir = El sistema no permitió continuar ({ $mensagem }).

## Archivos, carpetas y papelera
lix-eyebrow = Papelera
lix-lead = Vaciar la papelera de la forma habitual solo libera el espacio: los archivos siguen en el disco y cualquier programa de recuperación los encuentra. Aquí cada archivo se sobrescribe antes de salir.
drop-sub = O usa el menú contextual del gestor de archivos. No se borra nada antes de que revises la lista y confirmes.
lista-atalhos =
    { $n ->
        [one] { $qtd } enlace (solo sale el enlace)
       *[other] { $qtd } enlaces (solo salen los enlaces)
    }
ssd-texto = El SSD guarda copias internas que ningún programa alcanza a través del sistema. Velmora sobrescribe lo que el sistema ve; para que el SSD descarte el resto, usa TRIM en "Espacio libre". Para venderlo o donarlo, sigue la guía de "Vender el equipo".
aviso-compactados = Hay archivos en una unidad que guarda copias antiguas por su cuenta (copia en escritura como en Btrfs, instantáneas, capas de overlay o un diario que guarda los datos): su contenido antiguo puede quedar en otro lugar del disco. Después, limpia el espacio libre de la unidad; lo que una instantánea o una capa inferior todavía guarda solo se va cuando se elimina esa instantánea, o borrando el disco completo.
prom-lista-texto = Ves lo que va a salir. Las carpetas del sistema, de los programas y las carpetas personales enteras se rechazan.
conf-nota = Las carpetas del sistema y de los programas nunca se tocan
pronto-arq-atalhos =
    { $n ->
        [one] { $qtd } enlace quitado (el destino se quedó).
       *[other] { $qtd } enlaces quitados (el destino se quedó).
    }

## Espacio libre
esp-ssd-texto = Llenar un SSD no alcanza los bloques que él mismo ya apartó y gasta su vida útil para nada. Lo correcto es TRIM: el sistema avisa al SSD de todo el espacio libre y el propio SSD descarta lo que había.
esp-trim-ok = Listo: el sistema avisó al SSD de todo el espacio libre de { $unidade }. El SSD borra esos bloques por su cuenta en los próximos minutos.
esp-unidade-windows = Es la unidad del sistema. Durante la limpieza el disco se llena durante unos instantes: cierra antes los otros programas.

## Disco completo
disco-admin = Para escribir en un disco completo, el sistema exige permiso de administrador.
disco-do-windows = Disco del sistema
preparar-texto = Al final, crea una partición exFAT vacía (funciona en Linux, en Mac, en la tele y en otros equipos).
disco-conf-nota = El disco del sistema nunca se puede elegir
disco-pronto-sem-particoes = El disco quedó sin particiones: para volver a usarlo, dale formato con un programa de particiones, como Discos o GParted.
disco-nao-preparou = No se pudo dejar el disco listo para volver a usarlo ({ $erro }). Dale formato con un programa de particiones, como Discos o GParted.

## Vender el equipo
vender-lead = El disco del sistema no se puede borrar con el sistema en marcha. Para ese disco, el camino correcto es iniciar el equipo desde una memoria USB. Sigue este orden:
vender-2-texto = Cierra sesión en Google, iCloud, WhatsApp Web, Office y tus otras cuentas, en el navegador y en los programas, y desactiva los programas cuya licencia está ligada al equipo, para liberar la licencia.
vender-4 = Borra el disco del sistema desde una memoria USB.
vender-4-texto = Inicia el equipo desde una memoria USB con Linux (sirve la de instalación, en el modo de probar sin instalar), abre Discos, elige el disco del equipo y usa "Formatear disco" con la opción de sobrescribir con ceros. Después, si quieres, vuelve a instalar el sistema desde la misma memoria. Tarda unas horas.
vender-5 = Con el disco cifrado, mejor todavía.
vender-5-texto = Si el sistema se instaló con el disco cifrado (LUKS), borrar el disco también descarta la clave, y lo que quede en el disco no se puede leer.
vender-6-texto = El "Secure Erase" de la BIOS o el borrado del propio SSD, con los paquetes hdparm (SATA) y nvme-cli (NVMe), alcanzan también las áreas de reserva del SSD.
