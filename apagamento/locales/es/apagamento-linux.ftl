# Velmora: frases del motor en Linux (español neutro).
# Solo las frases de apagamento.ftl que nombran algo de Windows, con el mismo identificador y las mismas variables.

## Cantidades y unidades
un-atalhos =
    { $n ->
        [one] { $qtd } enlace
       *[other] { $qtd } enlaces
    }

## Lo que nunca se borra
recusa-sistema = Es una carpeta del sistema. Borrarla dañaría Linux.
recusa-programas = Es una carpeta de programas instalados. Para quitar un programa, desinstálalo desde el centro de software o el gestor de paquetes.
recusa-contem = Dentro de esta carpeta hay una carpeta del sistema, una de programas o una carpeta personal completa. Elige las carpetas que contiene.
bloqueio-sistema = El sistema en uso está en este disco. Para borrar todo el equipo antes de venderlo o donarlo, inícialo desde una memoria USB con Linux y borra el disco desde ahí (consulta la guía paso a paso en la aplicación).
bloqueio-paginacao = Linux usa este disco como área de intercambio (swap). Desactiva el intercambio en este disco (swapoff) e inténtalo de nuevo.
bloqueio-virtual = Es un disco virtual (loop, zram o similar), no un disco real. Si viene de un archivo de imagen, desconéctalo y borra el archivo con Velmora.

## Errores y fallos
erro-permissao-windows = el sistema no dio permiso (puede ser un archivo del sistema o de otro usuario)
erro-unidade-em-uso = una unidad de este disco está en uso y no se pudo bloquear: { $erro }
erro-tamanho-do-disco = el sistema no informó el tamaño del disco
erro-nao-otimizou = el sistema no optimizó la unidad
erro-preparar-lista-mudou = la lista de discos cambió; prepara el disco con un programa de particiones, como Discos o GParted
erro-diskpart = sfdisk o mkfs.exfat no preparó el disco
erro-admin-recusado = El sistema no abrió el programa como administrador (se denegó el permiso).
erro-mudou = ya no es lo que mostró la lista (se movió, se reemplazó o se cambió por un enlace); no se tocó

## Certificado
cert-feito-lixeira = Papelera vaciada definitivamente
cert-atalhos = Enlaces eliminados (no se tocó el destino)
cert-depois-sem-particoes = el disco quedó sin particiones y sin tabla de particiones
cert-rodape-codigo = Código de verificación: { $codigo } (SHA-256 de los datos que siguen). Para comprobarlo, calcula el SHA-256 del contenido del elemento velmora-dados de este archivo (por ejemplo, con sha256sum): sus primeros 20 dígitos son el código.
