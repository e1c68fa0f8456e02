<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CDetectingiTunesView</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Dectecting iTunes,please kindly wait...</source>
        <translation>Detectando iTunes, espere por favor...</translation>
    </message>
    <message>
        <source>Detecting iTunes, please kindly wait...</source>
        <translation>Detectando iTunes, espere por favor...</translation>
    </message>
</context>
<context>
    <name>CFinishedDetectingView</name>
    <message>
        <source>Repair</source>
        <translation>Reparar</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>iTunes is not the official version!</source>
        <translation>¡iTunes no es la versión oficial!</translation>
    </message>
    <message>
        <source>iTunes version may influence the program running result. It's recommended to fix this problem.</source>
        <translation>La versión de iTunes puede influir en el resultado del programa. Se recomienda corregir este problema.</translation>
    </message>
    <message>
        <source>Note: After the repair, your iTunes will be updated to the latest version of Apple.</source>
        <translation>Nota: tras la reparación, su iTunes se actualizará a la versión más reciente de Apple.</translation>
    </message>
    <message>
        <source>Something Wrong with Your iTunes</source>
        <translation>Algo falla en su iTunes</translation>
    </message>
    <message>
        <source>There is a conflict between the two iTunes (from Microsoft store &amp; Apple) on your computer. Please repair it first so the program can work properly.</source>
        <translation>Hay un conflicto entre los dos iTunes (de Microsoft Store y de Apple) de su ordenador. Repárelo primero para que el programa funcione correctamente.</translation>
    </message>
    <message>
        <source>Note: After the repair, only the latest version of iTunes from Apple will be kept on your computer.</source>
        <translation>Nota: tras la reparación, solo se conservará en su ordenador la versión más reciente de iTunes de Apple.</translation>
    </message>
    <message>
        <source>Your iTunes is Damaged!</source>
        <translation>¡Su iTunes está dañado!</translation>
    </message>
    <message>
        <source>The program will not work properly if your iTunes is damaged. Please fix it first.</source>
        <translation>El programa no funcionará correctamente si su iTunes está dañado. Repárelo primero.</translation>
    </message>
</context>
<context>
    <name>CFinishedView</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>iTunes Repaired Successfully!</source>
        <translation>¡iTunes reparado correctamente!</translation>
    </message>
    <message>
        <source>iTunes has been repaired sucessfully.</source>
        <translation>iTunes se ha reparado correctamente.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>iTunes Updated Successfully!</source>
        <translation>¡iTunes actualizado correctamente!</translation>
    </message>
    <message>
        <source>The program will restart in order to apply the changes.</source>
        <translation>El programa se reiniciará para aplicar los cambios.</translation>
    </message>
    <message>
        <source>Failed to Repair!</source>
        <translation>¡Error al reparar!</translation>
    </message>
    <message>
        <source>Failed to Update!</source>
        <translation>¡Error al actualizar!</translation>
    </message>
    <message>
        <source>Failed to repair iTunes due to insufficient disk space. Please make sure one of your disk has at least %1 M space available .</source>
        <translation>No se pudo reparar iTunes por falta de espacio en disco. Asegúrese de que uno de sus discos tenga al menos %1 MB libres.</translation>
    </message>
    <message>
        <source>Failed to update iTunes due to insufficient disk space. Please make sure one of your disk has at least %1 M space available .</source>
        <translation>No se pudo actualizar iTunes por falta de espacio en disco. Asegúrese de que uno de sus discos tenga al menos %1 MB libres.</translation>
    </message>
    <message>
        <source>Failed to repair iTunes due to network error. Please make sure you have a stable network connection and try again.</source>
        <translation>No se pudo reparar iTunes por un error de red. Asegúrese de tener una conexión estable e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Failed to update iTunes due to network error. Please make sure you have a stable network connection and try again.</source>
        <translation>No se pudo actualizar iTunes por un error de red. Asegúrese de tener una conexión estable e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Failed to repair iTunes because some iTunes services are occupied. Please restart your PC and try again.</source>
        <translation>No se pudo reparar iTunes porque algunos servicios de iTunes están ocupados. Reinicie su PC e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Failed to update iTunes because some iTunes services are occupied. Please restart your PC and try again.</source>
        <translation>No se pudo actualizar iTunes porque algunos servicios de iTunes están ocupados. Reinicie su PC e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Failed to repair iTunes due to an unknown error. Please try it again.</source>
        <translation>No se pudo reparar iTunes por un error desconocido. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Failed to update iTunes due to an unknown error. Please try it again.</source>
        <translation>No se pudo actualizar iTunes por un error desconocido. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Detection Completed!</source>
        <translation>¡Detección completada!</translation>
    </message>
    <message>
        <source>Your iTunes doesn't need to be repaired!</source>
        <translation>¡Su iTunes no necesita reparación!</translation>
    </message>
</context>
<context>
    <name>CFixAppleServiceView</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>There may be a problem with your itunes,please fix it first.</source>
        <translation>Puede haber un problema con su iTunes, repárelo primero.</translation>
    </message>
    <message>
        <source>Note: if your iTunes is damaged,the program will not work properly.</source>
        <translation>Nota: si su iTunes está dañado, el programa no funcionará correctamente.</translation>
    </message>
    <message>
        <source>Fix iTunes</source>
        <translation>Reparar iTunes</translation>
    </message>
    <message>
        <source>No Thanks</source>
        <translation>No, gracias</translation>
    </message>
    <message>
        <source>Loading related services, please wait... </source>
        <translation>Cargando los servicios relacionados, espere por favor... </translation>
    </message>
    <message>
        <source>Note: If your iTunes is damaged, the program will not work properly. </source>
        <translation>Nota: si su iTunes está dañado, el programa no funcionará correctamente. </translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>No, gracias</translation>
    </message>
    <message>
        <source>There may be a problem with your iTunes, please fix it first. </source>
        <translation>Puede haber un problema con su iTunes, repárelo primero. </translation>
    </message>
</context>
<context>
    <name>CFixGraphicsItem</name>
    <message>
        <source>Components</source>
        <translation>Componentes</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>No encontrado</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Dañado</translation>
    </message>
</context>
<context>
    <name>CFixStyleProgressBar</name>
    <message>
        <source>ZVScanProgressBar</source>
        <translation>ZVScanProgressBar</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>CHarpwellProgressView</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Repairing iTunes...</source>
        <translation>Reparando iTunes...</translation>
    </message>
    <message>
        <source>Downloading the repairing driver,please keep your
network stable.</source>
        <translation>Descargando el controlador de reparación, mantenga su
red estable.</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Downloading the repairing driver, please keep your network stable.</source>
        <translation>Descargando el controlador de reparación, mantenga su red estable.</translation>
    </message>
    <message>
        <source>Updating iTunes...</source>
        <translation>Actualizando iTunes...</translation>
    </message>
    <message>
        <source>Downloading iTunes, please keep your network stable.</source>
        <translation>Descargando iTunes, mantenga su red estable.</translation>
    </message>
    <message>
        <source>Installing the repairing driver, please wait patiently.</source>
        <translation>Instalando el controlador de reparación, espere con paciencia.</translation>
    </message>
    <message>
        <source>Installing iTunes, please wait patiently.</source>
        <translation>Instalando iTunes, espere con paciencia.</translation>
    </message>
</context>
</TS>
