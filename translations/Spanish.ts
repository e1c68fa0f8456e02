<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>CDFURecoveryGuideMgrView</name>
    <message>
        <source>CDFURecoveryGuideMgrView</source>
        <translation>CDFURecoveryGuideMgrView</translation>
    </message>
</context>
<context>
    <name>CDevConnectView</name>
    <message>
        <source>CDevConnectView</source>
        <translation>CDevConnectView</translation>
    </message>
    <message>
        <source>Please connect the device to the computer</source>
        <translation>Conecte el dispositivo al ordenador</translation>
    </message>
    <message>
        <source>Tip: Please make sure that the USB cable has the function of data transmission and can be used normally</source>
        <translation>Consejo: asegúrese de que el cable USB admite transferencia de datos y funciona correctamente</translation>
    </message>
    <message>
        <source>Device connected but not recognized?</source>
        <translation>¿Dispositivo conectado pero no reconocido?</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>no conectado</translation>
    </message>
    <message>
        <source>Getting...</source>
        <translation>Obteniendo...</translation>
    </message>
</context>
<context>
    <name>CDownloadFirmwareGifView</name>
    <message>
        <source>CDownloadFirmwareGifView</source>
        <translation>CDownloadFirmwareGifView</translation>
    </message>
</context>
<context>
    <name>CEnterOrExitRecoveryView</name>
    <message>
        <source>CEnterOrExitRecoveryView</source>
        <translation>CEnterOrExitRecoveryView</translation>
    </message>
    <message>
        <source>Entering recovery mode, please wait</source>
        <translation>Entrando en modo de recuperación, espere por favor</translation>
    </message>
    <message>
        <source>Exit recovery mode, please wait</source>
        <translation>Saliendo del modo de recuperación, espere por favor</translation>
    </message>
</context>
<context>
    <name>CEnterRecoveryResultView</name>
    <message>
        <source>CEnterRecoveryResultView</source>
        <translation>CEnterRecoveryResultView</translation>
    </message>
    <message>
        <source>Enter recovery mode successfully</source>
        <translation>Se entró en modo de recuperación correctamente</translation>
    </message>
    <message>
        <source>Failed to enter recovery mode</source>
        <translation>No se pudo entrar en modo de recuperación</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CExitRecoveryResultView</name>
    <message>
        <source>CExitRecoveryResultView</source>
        <translation>CExitRecoveryResultView</translation>
    </message>
    <message>
        <source>Successfully exit recovery mode</source>
        <translation>Se salió del modo de recuperación correctamente</translation>
    </message>
    <message>
        <source>Failed to exit recovery mode</source>
        <translation>No se pudo salir del modo de recuperación</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CFImageToggleMgrView</name>
    <message>
        <source>CFImageToggleMgrView</source>
        <translation>CFImageToggleMgrView</translation>
    </message>
</context>
<context>
    <name>CFirmwareDownloadFailView</name>
    <message>
        <source>CFirmwareDownloadFailView</source>
        <translation>CFirmwareDownloadFailView</translation>
    </message>
    <message>
        <source>Firmware download failed. Go back to check your network connection and try again.</source>
        <translation>Error al descargar el firmware. Vuelva atrás, compruebe su conexión de red e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>browser download</source>
        <translation>descarga con el navegador</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>CFirmwareDownloadView</name>
    <message>
        <source>The firmware cannot be saved in the folder you&apos;ve chosen. Please check that the folder still exists and can be written, or change the download path and try again.</source>
        <translation>No se puede guardar el firmware en la carpeta elegida. Compruebe que la carpeta todavía existe y se puede escribir en ella, o cambie la ruta de descarga y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The download cannot be noted: neither %1 nor %2 can be written, and the program notes every firmware download there so that an unfinished one can be cleaned up later. Please make one of them writable and try again.</source>
        <translation>No se puede anotar la descarga: no se puede escribir ni en %1 ni en %2, y el programa anota allí cada descarga de firmware para poder limpiar más tarde una que quede sin terminar. Haga que uno de ellos admita escritura y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>CFirmwareDownloadView</source>
        <translation>CFirmwareDownloadView</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Insufficient storage space. Please clear the disk you've chosen to download the firmware or change the download path and try again.</source>
        <translation>Espacio de almacenamiento insuficiente. Libere espacio en el disco elegido para el firmware o cambie la ruta de descarga e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Are you sure you want to stop downloading the firmware package?</source>
        <translation>¿Seguro que desea detener la descarga del firmware?</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Start Standard Repair</source>
        <translation>Iniciar reparación estándar</translation>
    </message>
    <message>
        <source>Start Advanced Repair</source>
        <translation>Iniciar reparación avanzada</translation>
    </message>
    <message>
        <source>Start Hard Reset</source>
        <translation>Iniciar restablecimiento completo</translation>
    </message>
    <message>
        <source>Start Upgrate iOS</source>
        <translation>Iniciar actualización de iOS</translation>
    </message>
    <message>
        <source>Start Downgrade iOS</source>
        <translation>Iniciar degradación de iOS</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Stopping downloading firmware...</source>
        <translation>Deteniendo la descarga del firmware...</translation>
    </message>
    <message>
        <source>Downloading firmware, please wait...</source>
        <translation>Descargando el firmware, espere por favor...</translation>
    </message>
</context>
<context>
    <name>CFirmwareMgrView</name>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>CFirmwareMgrView</source>
        <translation>CFirmwareMgrView</translation>
    </message>
    <message>
        <source>It may take a long time to download the firmware package, please be patient</source>
        <translation>La descarga del firmware puede tardar bastante, tenga paciencia</translation>
    </message>
    <message>
        <source>Before starting the repair, you need to download or import the firmware</source>
        <translation>Antes de iniciar la reparación, debe descargar o importar el firmware</translation>
    </message>
    <message>
        <source>Before starting the reset, you need to download or import the firmware</source>
        <translation>Antes de iniciar el restablecimiento, debe descargar o importar el firmware</translation>
    </message>
    <message>
        <source>Before starting the Upgrate, you need to download or import the firmware</source>
        <translation>Antes de iniciar la actualización, debe descargar o importar el firmware</translation>
    </message>
    <message>
        <source>Your current device cannot be upgraded, it is already the highest version officially supported by Apple</source>
        <translation>Su dispositivo no se puede actualizar: ya tiene la versión más alta que Apple admite oficialmente</translation>
    </message>
    <message>
        <source>Before starting the Downgrade, you need to download or import the firmware</source>
        <translation>Antes de iniciar la degradación, debe descargar o importar el firmware</translation>
    </message>
    <message>
        <source>Your current device cannot be downgraded, it is already the minimum version officially supported by Apple</source>
        <translation>Su dispositivo no se puede degradar: ya tiene la versión más baja que Apple admite oficialmente</translation>
    </message>
    <message>
        <source>Getting...</source>
        <translation>Obteniendo...</translation>
    </message>
    <message>
        <source>Device model:</source>
        <translation>Modelo del dispositivo:</translation>
    </message>
    <message>
        <source>Native system:</source>
        <translation>Sistema actual:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Versión del firmware:</translation>
    </message>
    <message>
        <source>Download path:</source>
        <translation>Ruta de descarga:</translation>
    </message>
    <message>
        <source>Tip: Downgrade iOS will erase all your device data and settings</source>
        <translation>Consejo: degradar iOS borrará todos los datos y ajustes del dispositivo</translation>
    </message>
    <message>
        <source>Please note that beta system users do not currently support data retention during the downgrade process. We recommend selecting Delete Data and Downgrade.</source>
        <translation>Los usuarios de sistemas beta aún no pueden conservar los datos al degradar. Recomendamos elegir Borrar datos y degradar.</translation>
    </message>
    <message>
        <source>Can't get the firmware?</source>
        <translation>¿No consigue el firmware?</translation>
    </message>
    <message>
        <source>download via browser</source>
        <translation>descargar con el navegador</translation>
    </message>
    <message>
        <source>Firmware has been downloaded to your computer?</source>
        <translation>¿Ya descargó el firmware en su ordenador?</translation>
    </message>
    <message>
        <source>Select it</source>
        <translation>Selecciónelo</translation>
    </message>
    <message>
        <source>manually to start the fix now</source>
        <translation>manualmente para iniciar la reparación</translation>
    </message>
    <message>
        <source>Select the firmware package to fix your iOS system</source>
        <translation>Seleccione el paquete de firmware para reparar su sistema iOS</translation>
    </message>
    <message>
        <source>zip Files (*.zip *.ipsw *.bmp)</source>
        <translation>Archivos zip (*.zip *.ipsw *.bmp)</translation>
    </message>
    <message>
        <source>Select a folder to save the firmware file</source>
        <translation>Seleccione una carpeta para guardar el firmware</translation>
    </message>
    <message>
        <source>This device is too new for the installed restore tools. It cannot be restored on this computer.</source>
        <translation>Este dispositivo es demasiado nuevo para las herramientas de restauración instaladas. No se puede restaurar en este ordenador.</translation>
    </message>
    <message>
        <source>The installed restore tools cannot restore this iOS version. Choose an earlier version or install a newer idevicerestore.</source>
        <translation>Las herramientas de restauración instaladas no pueden restaurar esta versión de iOS. Elija una versión anterior o instale un idevicerestore más reciente.</translation>
    </message>
    <message>
        <source>No firmware catalogue is set, so no firmware can be listed. Set one in RestovaneConfig.ini or select a firmware package manually.</source>
        <translation>No hay ningún catálogo de firmware configurado, así que no se puede mostrar ningún firmware. Configure uno en RestovaneConfig.ini o seleccione un paquete de firmware manualmente.</translation>
    </message>
    <message>
        <source>The firmware catalogue could not be reached. Check the internet connection and try again, or select a firmware package manually.</source>
        <translation>No se pudo acceder al catálogo de firmware. Compruebe la conexión a Internet e inténtelo de nuevo, o seleccione un paquete de firmware manualmente.</translation>
    </message>
    <message>
        <source>The firmware catalogue answered, but its answer could not be used. Select a firmware package manually.</source>
        <translation>El catálogo de firmware respondió, pero su respuesta no se pudo usar. Seleccione un paquete de firmware manualmente.</translation>
    </message>
    <message>
        <source>The firmware catalogue lists no signed firmware for this device model, and only signed firmware can be restored.</source>
        <translation>El catálogo de firmware no incluye ningún firmware firmado para este modelo de dispositivo, y solo se puede restaurar firmware firmado.</translation>
    </message>
    <message>
        <source>The installed restore tools cannot restore the newest iOS version, which this mode always uses. Select an earlier firmware package manually, choose an earlier version in the repair's Advanced Mode, or install a newer idevicerestore.</source>
        <translation>Las herramientas de restauración instaladas no pueden restaurar la versión más reciente de iOS, que este modo siempre utiliza. Seleccione manualmente un paquete de firmware anterior, elija una versión anterior en el Modo avanzado de la reparación o instale un idevicerestore más reciente.</translation>
    </message>
    <message>
        <source>The installed restore tools cannot restore this iOS version. Select a firmware package of an earlier version manually, or install a newer idevicerestore.</source>
        <translation>Las herramientas de restauración instaladas no pueden restaurar esta versión de iOS. Seleccione manualmente un paquete de firmware de una versión anterior o instale un idevicerestore más reciente.</translation>
    </message>
</context>
<context>
    <name>CFirmwareModuleMgrView</name>
    <message>
        <source>CFirmwareModuleMgrView</source>
        <translation>CFirmwareModuleMgrView</translation>
    </message>
</context>
<context>
    <name>CFirmwareStatusImageView</name>
    <message>
        <source>CFirmwareStatusImageView</source>
        <translation>CFirmwareStatusImageView</translation>
    </message>
    <message>
        <source>Fetching firmware, please wait...</source>
        <translation>Obteniendo el firmware, espere por favor...</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>La versión de firmware</translation>
    </message>
    <message>
        <source>is available for download</source>
        <translation>está disponible para descargar</translation>
    </message>
    <message>
        <source>is ready</source>
        <translation>está lista</translation>
    </message>
    <message>
        <source>No matching firmware package yet</source>
        <translation>Aún no hay firmware compatible</translation>
    </message>
    <message>
        <source>Your device does not have a matching firmware package</source>
        <translation>Su dispositivo no tiene un firmware compatible</translation>
    </message>
</context>
<context>
    <name>CFixFailView</name>
    <message>
        <source>CFixFailView</source>
        <translation>CFixFailView</translation>
    </message>
    <message>
        <source>Fix Again</source>
        <translation>Reparar de nuevo</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>Volver al inicio</translation>
    </message>
    <message>
        <source>1. Reconnect your device and</source>
        <translation>1. Vuelva a conectar el dispositivo y</translation>
    </message>
    <message>
        <source>inspect iTunes</source>
        <translation>revise iTunes</translation>
    </message>
    <message>
        <source>, then try again.</source>
        <translation>; luego inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Modo avanzado</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>2. If the fix still fails, go back and try another firmware version.</source>
        <translation>2. Si la reparación sigue fallando, vuelva atrás y pruebe otra versión del firmware.</translation>
    </message>
    <message>
        <source>2. If the reset still fails, go back to try other firmware versions or use</source>
        <translation>2. Si el restablecimiento sigue fallando, vuelva a probar otras versiones del firmware o use el</translation>
    </message>
    <message>
        <source>2. If the upgrate still fails,go back to other firmware versions</source>
        <translation>2. Si la actualización sigue fallando, vuelva a probar otras versiones del firmware</translation>
    </message>
    <message>
        <source>2. If the downgrade still fails,go back to other firmware versions</source>
        <translation>2. Si la degradación sigue fallando, vuelva a probar otras versiones del firmware</translation>
    </message>
    <message>
        <source>2. If it still fails, go back to try other firmware versions or use</source>
        <translation>2. Si sigue fallando, vuelva a probar otras versiones del firmware o use el</translation>
    </message>
</context>
<context>
    <name>CFixModuleMgrView</name>
    <message>
        <source>CFixModuleMgrView</source>
        <translation>CFixModuleMgrView</translation>
    </message>
</context>
<context>
    <name>CFixSuccessView</name>
    <message>
        <source>CFixSuccessView</source>
        <translation>CFixSuccessView</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Hard Reset successful. Wait for a short time. your device will start soon</source>
        <translation>Restablecimiento completo correcto. Espere un momento, su dispositivo se iniciará pronto</translation>
    </message>
    <message>
        <source>iOS upgrade successful. Wait for a short time. your device will start soon</source>
        <translation>Actualización de iOS correcta. Espere un momento, su dispositivo se iniciará pronto</translation>
    </message>
    <message>
        <source>iOS Downgrade successful. Wait for a short time. your device will start soon</source>
        <translation>Degradación de iOS correcta. Espere un momento, su dispositivo se iniciará pronto</translation>
    </message>
    <message>
        <source>The program has successfully fixed your device. Wait for a short time. Your device will start soon.</source>
        <translation>El programa ha reparado su dispositivo. Espere un momento, su dispositivo se iniciará pronto.</translation>
    </message>
</context>
<context>
    <name>CFixingView</name>
    <message>
        <source>CFixingView</source>
        <translation>CFixingView</translation>
    </message>
    <message>
        <source>Please keep your device connected and don't use your device in order to avoid it being bricked</source>
        <translation>Mantenga el dispositivo conectado y no lo use para evitar que quede inutilizado</translation>
    </message>
    <message>
        <source>(a) If you can see the progress bar on your device and it is still moving, keep waiting.</source>
        <translation>(a) Si ve la barra de progreso en su dispositivo y sigue avanzando, siga esperando.</translation>
    </message>
    <message>
        <source>(b) If there is no progress bar or your device is stuck in other modes, click the button &quot;Quit&quot; to close the program, and then restart it to try again.</source>
        <translation>(b) Si no hay barra de progreso o su dispositivo se quedó en otro modo, pulse el botón «Salir» para cerrar el programa y vuelva a abrirlo para intentarlo de nuevo.</translation>
    </message>
    <message>
        <source>The fixing process is stuck.</source>
        <translation>El proceso de reparación se ha bloqueado.</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Esperar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>CMainView</name>
    <message>
        <source>Fix iTunes</source>
        <translation>Reparar iTunes</translation>
    </message>
    <message>
        <source>Message Center</source>
        <translation>Centro de mensajes</translation>
    </message>
    <message>
        <source>Quorvia makes simple, dependable tools that repair, reset and update iPhone, iPad, iPod touch and Apple TV, so that everyone can keep their devices running without losing their data.</source>
        <translation>Quorvia crea herramientas sencillas y fiables que reparan, restablecen y actualizan iPhone, iPad, iPod touch y Apple TV, para que todos mantengan sus dispositivos funcionando sin perder sus datos.</translation>
    </message>
    <message>
        <source>Standard Mode</source>
        <translation>Modo estándar</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Modo avanzado</translation>
    </message>
    <message>
        <source>Standard Reset</source>
        <translation>Restablecimiento estándar</translation>
    </message>
    <message>
        <source>Hard Reset</source>
        <translation>Restablecimiento completo</translation>
    </message>
    <message>
        <source>Upgrate iOS</source>
        <translation>Actualizar iOS</translation>
    </message>
    <message>
        <source>Downgrade iOS</source>
        <translation>Degradar iOS</translation>
    </message>
    <message>
        <source>Are you sure that you want to exit the program?</source>
        <translation>¿Seguro que desea salir del programa?</translation>
    </message>
    <message>
        <source>The program could not be restarted. Please close it and start it again.</source>
        <translation>No se pudo reiniciar el programa. Ciérrelo y vuelva a abrirlo.</translation>
    </message>
    <message>
        <source>To work normally, Quorvia Mendrel will prevent iTunes from opening. If you want to open iTunes, you need to close the program.</source>
        <translation>Para funcionar con normalidad, Quorvia Mendrel impedirá que iTunes se abra. Si desea abrir iTunes, debe cerrar el programa.</translation>
    </message>
    <message>
        <source>A restore of your device is running. Exiting now stops it, and the device may then need to be restored again. Are you sure that you want to exit the program?</source>
        <translation>Se está restaurando su dispositivo. Si sale ahora, la restauración se detendrá y es posible que deba restaurar el dispositivo de nuevo. ¿Está seguro de que desea salir del programa?</translation>
    </message>
</context>
<context>
    <name>CMainViewWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Apple System Repair</source>
        <translation>Reparación del sistema Apple</translation>
    </message>
    <message>
        <source>Fix most of the system problems, such as crash, black screen, always displaying Apple logo, always in Recovery mode, etc.</source>
        <translation>Soluciona la mayoría de problemas del sistema: bloqueos, pantalla negra, logo de Apple fijo, atascado en modo de recuperación, etc.</translation>
    </message>
    <message>
        <source>Start Repair</source>
        <translation>Iniciar reparación</translation>
    </message>
    <message>
        <source>Enter/Exit Recovery Mode</source>
        <translation>Entrar/salir del modo de recuperación</translation>
    </message>
    <message>
        <source>One click to enter or exit recovery mode without any operation on your device.</source>
        <translation>Entre o salga del modo de recuperación con un clic, sin tocar su dispositivo.</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Reset iDevices</source>
        <translation>Restablecer iDevices</translation>
    </message>
    <message>
        <source>Get your iPhone/iPad/iPod Touch easily reset to different status as you want.</source>
        <translation>Restablezca fácilmente su iPhone/iPad/iPod Touch al estado que desee.</translation>
    </message>
    <message>
        <source>IOS Upgrade/Downgrade</source>
        <translation>Actualizar/degradar iOS</translation>
    </message>
    <message>
        <source>iPhone free upgrade / downgrade to easily update your mobile phone system</source>
        <translation>Actualice o degrade gratis el iPhone para renovar fácilmente su sistema</translation>
    </message>
    <message>
        <source>FREE</source>
        <translation>GRATIS</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>The one-key entry/exit recovery mode function needs to use a USB cable to connect your device to the computer.</source>
        <translation>La función de entrar/salir del modo de recuperación con un clic necesita un cable USB que conecte su dispositivo al ordenador.</translation>
    </message>
    <message>
        <source>Device connected but not recognized?</source>
        <translation>¿Dispositivo conectado pero no reconocido?</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>NUEVO</translation>
    </message>
</context>
<context>
    <name>CNotRecognizedTipView</name>
    <message>
        <source>CNotRecognizedTipView</source>
        <translation>CNotRecognizedTipView</translation>
    </message>
    <message>
        <source>Unlock device screen lock</source>
        <translation>Desbloquee la pantalla del dispositivo</translation>
    </message>
    <message>
        <source>Replace the USB port and reconnect the device</source>
        <translation>Cambie de puerto USB y vuelva a conectar el dispositivo</translation>
    </message>
    <message>
        <source>Replace with a new USB cable</source>
        <translation>Use un cable USB nuevo</translation>
    </message>
    <message>
        <source>The above methods still fail to connect the device, please try to use the</source>
        <translation>Si con lo anterior el dispositivo sigue sin conectarse, pruebe la función</translation>
    </message>
    <message>
        <source>system repair</source>
        <translation>reparación del sistema</translation>
    </message>
    <message>
        <source>function to repair your device</source>
        <translation>para reparar su dispositivo</translation>
    </message>
</context>
<context>
    <name>CRecoveryModuleMgrView</name>
    <message>
        <source>CRecoveryModuleMgrView</source>
        <translation>CRecoveryModuleMgrView</translation>
    </message>
</context>
<context>
    <name>CRepairModuleMgrView</name>
    <message>
        <source>CRepairModuleMgrView</source>
        <translation>CRepairModuleMgrView</translation>
    </message>
</context>
<context>
    <name>CRepairModuleSelectView</name>
    <message>
        <source>CRepairModuleSelectView</source>
        <translation>CRepairModuleSelectView</translation>
    </message>
    <message>
        <source>Please select a repair type</source>
        <translation>Seleccione un tipo de reparación</translation>
    </message>
    <message>
        <source>Standard Mode</source>
        <translation>Modo estándar</translation>
    </message>
    <message>
        <source>(Retain Data)</source>
        <translation>(Conserva los datos)</translation>
    </message>
    <message>
        <source>Fix most of the system problems, such as crash, black screen, always displaying Apple logo, always in Recovery mode, etc,</source>
        <translation>Soluciona la mayoría de problemas del sistema: bloqueos, pantalla negra, logo de Apple fijo, atascado en modo de recuperación, etc.</translation>
    </message>
    <message>
        <source>Advanced Mode_title</source>
        <translation>Modo avanzado</translation>
    </message>
    <message>
        <source>(Delete Data)</source>
        <translation>(Borra los datos)</translation>
    </message>
    <message>
        <source>Choose this mode if you forget your screen lock password, or if standard mode doesn't solve your device problems.</source>
        <translation>Elija este modo si olvidó el código de bloqueo o si el modo estándar no resuelve los problemas de su dispositivo.</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
</context>
<context>
    <name>CResetModuleMgrView</name>
    <message>
        <source>CResetModuleMgrView</source>
        <translation>CResetModuleMgrView</translation>
    </message>
</context>
<context>
    <name>CResetModuleSelectView</name>
    <message>
        <source>CResetModuleSelectView</source>
        <translation>CResetModuleSelectView</translation>
    </message>
    <message>
        <source>Please select a reset type</source>
        <translation>Seleccione un tipo de restablecimiento</translation>
    </message>
    <message>
        <source>Standard Reset</source>
        <translation>Restablecimiento estándar</translation>
    </message>
    <message>
        <source>Need to unlock the device to help restore the default factory settings of the device, and solve problems such as network failures and no notification messages</source>
        <translation>Requiere desbloquear el dispositivo; restaura los ajustes de fábrica y resuelve problemas como fallos de red o notificaciones ausentes</translation>
    </message>
    <message>
        <source>Hard Reset</source>
        <translation>Restablecimiento completo</translation>
    </message>
    <message>
        <source>No need to unlock the device, restore the device to factory settings to the latest operating system to help solve problems such as forgotten passwords, system freezes, insufficient memory, network failures, and no notification messages</source>
        <translation>Sin desbloquear el dispositivo, restaura los ajustes de fábrica con el sistema más reciente para resolver contraseñas olvidadas, bloqueos, memoria insuficiente, fallos de red y notificaciones ausentes</translation>
    </message>
    <message>
        <source>Tip: Resetting your device will erase all your device data and settings</source>
        <translation>Consejo: restablecer el dispositivo borrará todos sus datos y ajustes</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Completo</translation>
    </message>
</context>
<context>
    <name>CReviewDialog</name>
    <message>
        <source>Enjoying the program?</source>
        <translation>¿Le gusta el programa?</translation>
    </message>
    <message>
        <source>Enjoying %1?</source>
        <translation>¿Le gusta %1?</translation>
    </message>
    <message>
        <source>If it helped you, please take a moment to rate it. Your review helps us make it better.</source>
        <translation>Si le ha ayudado, dedique un momento a valorarlo. Su opinión nos ayuda a mejorarlo.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Rate Now</source>
        <translation>Valorar ahora</translation>
    </message>
</context>
<context>
    <name>CStandardResetFailView</name>
    <message>
        <source>CStandardResetFailView</source>
        <translation>CStandardResetFailView</translation>
    </message>
    <message>
        <source>Standard reset failed</source>
        <translation>Error en el restablecimiento estándar</translation>
    </message>
    <message>
        <source>The device reset failed, you can try the following manual operations, or perform a deep reset.</source>
        <translation>El restablecimiento del dispositivo falló. Puede probar las siguientes operaciones manuales o un restablecimiento completo.</translation>
    </message>
    <message>
        <source>The device accepted the reset but did not restart within a minute. Keep it connected and wait, or try the following manual operations.</source>
        <translation>El dispositivo aceptó el restablecimiento, pero no se reinició en un minuto. Manténgalo conectado y espere, o pruebe las siguientes operaciones manuales.</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>Volver al inicio</translation>
    </message>
    <message>
        <source>Hard Reset</source>
        <translation>Restablecimiento completo</translation>
    </message>
    <message>
        <source>The device refused the reset because Find My is on. On the device, open Settings, tap your name, then Find My, and turn it off. Then plug the device in again.</source>
        <translation>El dispositivo rechazó el restablecimiento porque Buscar está activado. En el dispositivo, abra Ajustes, toque su nombre y luego Buscar, y desactívelo. Después, vuelva a conectar el dispositivo.</translation>
    </message>
    <message>
        <source>The device refused the reset: "%1". Change this on the device, then plug it in again.</source>
        <translation>El dispositivo rechazó el restablecimiento: "%1". Cambie esto en el dispositivo y, después, vuelva a conectarlo.</translation>
    </message>
</context>
<context>
    <name>CStandardResetIngView</name>
    <message>
        <source>CStandardResetIngView</source>
        <translation>CStandardResetIngView</translation>
    </message>
    <message>
        <source>Standard reset</source>
        <translation>Restablecimiento estándar</translation>
    </message>
    <message>
        <source>After resetting the device, all data will be erased, and the jailbroken device will return to the non-jailbroken state</source>
        <translation>Tras el restablecimiento se borrarán todos los datos y un dispositivo con jailbreak volverá a su estado sin jailbreak</translation>
    </message>
</context>
<context>
    <name>CStandardResetMgrView</name>
    <message>
        <source>CStandardResetMgrView</source>
        <translation>CStandardResetMgrView</translation>
    </message>
</context>
<context>
    <name>CStandardResetSuccessView</name>
    <message>
        <source>CStandardResetSuccessView</source>
        <translation>CStandardResetSuccessView</translation>
    </message>
    <message>
        <source>Standard reset successful</source>
        <translation>Restablecimiento estándar correcto</translation>
    </message>
    <message>
        <source>After a while the device will reboot and perform system configuration</source>
        <translation>En breve el dispositivo se reiniciará y configurará el sistema</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
</context>
<context>
    <name>CStartFixView</name>
    <message>
        <source>CStartFixView</source>
        <translation>CStartFixView</translation>
    </message>
    <message>
        <source>Firmware is ready</source>
        <translation>El firmware está listo</translation>
    </message>
    <message>
        <source>Firmware version </source>
        <translation>Versión del firmware </translation>
    </message>
    <message>
        <source>is ready</source>
        <translation>está lista</translation>
    </message>
    <message>
        <source>Device model:</source>
        <translation>Modelo del dispositivo:</translation>
    </message>
    <message>
        <source>Start Standard Repair</source>
        <translation>Iniciar reparación estándar</translation>
    </message>
    <message>
        <source>Start Advanced Repair</source>
        <translation>Iniciar reparación avanzada</translation>
    </message>
    <message>
        <source>Start Hard Reset</source>
        <translation>Iniciar restablecimiento completo</translation>
    </message>
    <message>
        <source>Start Upgrate iOS</source>
        <translation>Iniciar actualización de iOS</translation>
    </message>
    <message>
        <source>Start Downgrade iOS</source>
        <translation>Iniciar degradación de iOS</translation>
    </message>
</context>
<context>
    <name>CStartStandardResetView</name>
    <message>
        <source>CStartStandardResetView</source>
        <translation>CStartStandardResetView</translation>
    </message>
    <message>
        <source>Standard reset device</source>
        <translation>Restablecimiento estándar del dispositivo</translation>
    </message>
    <message>
        <source>Tip: Please unlock your device screen and trust this computer</source>
        <translation>Consejo: desbloquee la pantalla del dispositivo y confíe en este ordenador</translation>
    </message>
    <message>
        <source>Standard reset is not available for this connection. Use Hard Reset instead.</source>
        <translation>El restablecimiento estándar no está disponible para esta conexión. Use el restablecimiento completo en su lugar.</translation>
    </message>
    <message>
        <source>Start Standard Reset</source>
        <translation>Iniciar restablecimiento estándar</translation>
    </message>
    <message>
        <source>After resetting the device, all data will be erased, and the jailbroken device will return to the non-jailbroken state</source>
        <translation>Tras el restablecimiento se borrarán todos los datos y un dispositivo con jailbreak volverá a su estado sin jailbreak</translation>
    </message>
</context>
<context>
    <name>CUnzipFirmwareFailView</name>
    <message>
        <source>Failed to extract firmware! The firmware folder or its drive cannot be written. Please check that the drive is connected and writable, or choose another folder, and then retry.</source>
        <translation>¡No se pudo extraer el firmware! No se puede escribir en la carpeta del firmware ni en su unidad. Compruebe que la unidad esté conectada y se pueda escribir en ella, o elija otra carpeta, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>CUnzipFirmwareFailView</source>
        <translation>CUnzipFirmwareFailView</translation>
    </message>
    <message>
        <source>Failed to extract firmware for insufficient space on the disk where you install the program. Please free up some space and then retry.</source>
        <translation>No se pudo extraer el firmware por falta de espacio en el disco donde está instalado el programa. Libere espacio y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Guide&gt;&gt;</source>
        <translation>Guía&gt;&gt;</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Failed to extract firmware! Your firmware is not downloaded completely or the file is damaged.</source>
        <translation>¡No se pudo extraer el firmware! No se descargó por completo o el archivo está dañado.</translation>
    </message>
    <message>
        <source>Download  Again</source>
        <translation>Descargar de nuevo</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>Volver al inicio</translation>
    </message>
</context>
<context>
    <name>CUpgradeModuleMgrView</name>
    <message>
        <source>CUpgradeModuleMgrView</source>
        <translation>CUpgradeModuleMgrView</translation>
    </message>
</context>
<context>
    <name>CUpgradeModuleSelectView</name>
    <message>
        <source>CUpgradeModuleSelectView</source>
        <translation>CUpgradeModuleSelectView</translation>
    </message>
    <message>
        <source>Please select a mode</source>
        <translation>Seleccione un modo</translation>
    </message>
    <message>
        <source>Upgrate iOS</source>
        <translation>Actualizar iOS</translation>
    </message>
    <message>
        <source>Support system upgrade and retain data</source>
        <translation>Actualiza el sistema y conserva los datos</translation>
    </message>
    <message>
        <source>Including version and test version</source>
        <translation>Versiones oficiales y de prueba</translation>
    </message>
    <message>
        <source>Downgrade iOS</source>
        <translation>Degradar iOS</translation>
    </message>
    <message>
        <source>Supports downgrading the system witout preserving data</source>
        <translation>Degrada el sistema sin conservar los datos</translation>
    </message>
    <message>
        <source>Only for downgrading to an officially supported version by Apple</source>
        <translation>Degradación solo a una versión que Apple admita oficialmente</translation>
    </message>
</context>
<context>
    <name>CVerifyFirmwareFailView</name>
    <message>
        <source>CVerifyFirmwareFailView</source>
        <translation>CVerifyFirmwareFailView</translation>
    </message>
    <message>
        <source>Failed to extract firmware! Your firmware is not downloaded completely or the file is damaged.</source>
        <translation>¡No se pudo extraer el firmware! No se descargó por completo o el archivo está dañado.</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>Descargar de nuevo</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>Volver al inicio</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Professional iOS/iPadOS/tvOS Repair Tool</source>
        <translation>Herramienta profesional de reparación de iOS/iPadOS/tvOS</translation>
    </message>
</context>
<context>
    <name>ULBottomBackWidget</name>
    <message>
        <source>ULBottomBackWidget</source>
        <translation>ULBottomBackWidget</translation>
    </message>
</context>
<context>
    <name>ULMessageBox</name>
    <message>
        <source>ULMessageBox</source>
        <translation>ULMessageBox</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ULStyleWidgetTitle</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>ULTitleMessageBox</name>
    <message>
        <source>ULTitleMessageBox</source>
        <translation>ULTitleMessageBox</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ZVCoreWindow</name>
    <message>
        <source>Feedback</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Página de inicio</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
</context>
<context>
    <name>CEnterDFUModeView</name>
    <message>
        <source>Hold down the Menu and Play/Pause buttons. Release them after about 6 seconds. When your Apple TV enters recovery mode, the program will proceed to the next step.</source>
        <translation>Mantenga pulsados los botones Menú y Reproducir/Pausa. Suéltelos tras unos 6 segundos. Cuando su Apple TV entre en modo de recuperación, el programa pasará al siguiente paso.</translation>
    </message>
    <message>
        <source>Quickly press the Volume Up button first and then the Volume Down button. Press and hold the Side button until the screen turns black.</source>
        <translation>Pulse rápido el botón de subir volumen y luego el de bajar volumen. Mantenga pulsado el botón lateral hasta que la pantalla se ponga negra.</translation>
    </message>
    <message>
        <source>As soon as the screen goes black, press and hold the Volume Down button together with the Power button for 5 seconds.</source>
        <translation>En cuanto la pantalla se ponga negra, mantenga pulsados a la vez el botón de bajar volumen y el de encendido durante 5 segundos.</translation>
    </message>
    <message>
        <source>After 5 seconds, release the Power button but keep holding the Volume Down button for at least 5 seconds.</source>
        <translation>Pasados 5 segundos, suelte el botón de encendido pero siga pulsando el de bajar volumen al menos 5 segundos.</translation>
    </message>
    <message>
        <source>Press and hold the Side button and Volume Down button together for 8-10 seconds.</source>
        <translation>Mantenga pulsados a la vez el botón lateral y el de bajar volumen durante 8-10 segundos.</translation>
    </message>
    <message>
        <source>Release the Side button but continue holding the Volume Down button for at least 5 seconds.</source>
        <translation>Suelte el botón lateral pero siga pulsando el de bajar volumen al menos 5 segundos.</translation>
    </message>
    <message>
        <source>Press and hold Side button and Home button simultaneously for 8-10 seconds.</source>
        <translation>Mantenga pulsados a la vez el botón lateral y el de inicio durante 8-10 segundos.</translation>
    </message>
    <message>
        <source>Release the Side button but continue holding the Home button for at least 5 seconds.</source>
        <translation>Suelte el botón lateral pero siga pulsando el de inicio al menos 5 segundos.</translation>
    </message>
    <message>
        <source>Quickly press the Volume Up button first and then the Volume Down button. Press and hold the Power button until the screen turns black.</source>
        <translation>Pulse rápido el botón de subir volumen y luego el de bajar volumen. Mantenga pulsado el botón de encendido hasta que la pantalla se ponga negra.</translation>
    </message>
    <message>
        <source>Press and hold the Power button and Home button simultaneously for 8-10 seconds.</source>
        <translation>Mantenga pulsados a la vez el botón de encendido y el de inicio durante 8-10 segundos.</translation>
    </message>
    <message>
        <source>Release the Power button but continue holding the Home button for at least 5 seconds.</source>
        <translation>Suelte el botón de encendido pero siga pulsando el de inicio al menos 5 segundos.</translation>
    </message>
    <message>
        <source>Press and hold the Power button and Volume Down button together for 8-10 seconds.</source>
        <translation>Mantenga pulsados a la vez el botón de encendido y el de bajar volumen durante 8-10 segundos.</translation>
    </message>
    <message>
        <source>Release the Power button but continue holding the Volume Down button for at least 5 seconds.</source>
        <translation>Suelte el botón de encendido pero siga pulsando el de bajar volumen al menos 5 segundos.</translation>
    </message>
    <message>
        <source>Use a Micro-USB cable to connect your Apple TV and computer. For 3rd generation, plug in the power cord. For 2nd generation, leave it unplugged.</source>
        <translation>Conecte su Apple TV al ordenador con un cable Micro-USB. En la 3.ª generación, enchufe el cable de alimentación; en la 2.ª generación, déjelo desenchufado.</translation>
    </message>
    <message>
        <source>Hold down the Menu and Down buttons on the Remote. Release the buttons until the indicator light on the box begins flashing rapidly.</source>
        <translation>Mantenga pulsados los botones Menú y Abajo del mando. Suéltelos cuando la luz del aparato empiece a parpadear rápido.</translation>
    </message>
    <message>
        <source>Use a USB-C cable to connect your Apple TV and computer. Plug in the power cord.</source>
        <translation>Conecte su Apple TV al ordenador con un cable USB-C. Enchufe el cable de alimentación.</translation>
    </message>
    <message>
        <source>Hold down the Menu and Home buttons on the Remote. Release the buttons until the indicator light on the box begins flashing rapidly.</source>
        <translation>Mantenga pulsados los botones Menú e Inicio del mando. Suéltelos cuando la luz del aparato empiece a parpadear rápido.</translation>
    </message>
    <message>
        <source>Please try to enter recovery mode</source>
        <translation>Intente entrar en modo de recuperación</translation>
    </message>
    <message>
        <source>Apple TV (3rd/2nd Generation)</source>
        <translation>Apple TV (3.ª/2.ª generación)</translation>
    </message>
    <message>
        <source>To begin repairing your device, make sure it's connected to the computer and follow the steps below to put it in Recovery/DFU Mode.</source>
        <translation>Para empezar a reparar su dispositivo, compruebe que está conectado al ordenador y siga los pasos siguientes para ponerlo en modo Recuperación/DFU.</translation>
    </message>
    <message>
        <source>View video operation tutorial</source>
        <translation>Ver el videotutorial</translation>
    </message>
    <message>
        <source>Other device types:</source>
        <translation>Otros tipos de dispositivo:</translation>
    </message>
    <message>
        <source>iPhone 8 and above</source>
        <translation>iPhone 8 y posteriores</translation>
    </message>
    <message>
        <source>Other iPhone Models</source>
        <translation>Otros modelos de iPhone</translation>
    </message>
    <message>
        <source>iPad Models with Face ID</source>
        <translation>iPad con Face ID</translation>
    </message>
    <message>
        <source>iPad Models with Home Button</source>
        <translation>iPad con botón de inicio</translation>
    </message>
    <message>
        <source>iPod touch 6 and ealier</source>
        <translation>iPod touch 6 y anteriores</translation>
    </message>
    <message>
        <source>or</source>
        <translation>o</translation>
    </message>
    <message>
        <source>repair the iTunes driver</source>
        <translation>reparar el controlador de iTunes</translation>
    </message>
    <message>
        <source>Can't enter DFU mode?</source>
        <translation>¿No puede entrar en modo DFU?</translation>
    </message>
    <message>
        <source>Keep Holding Home Button</source>
        <translation>Mantenga pulsado el botón de inicio</translation>
    </message>
    <message>
        <source>Click Start button.</source>
        <translation>Pulse el botón Iniciar.</translation>
    </message>
</context>
<context>
    <name>CEnterRecoveryModeView</name>
    <message>
        <source>Connect the device to your computer.</source>
        <translation>Conecte el dispositivo a su ordenador.</translation>
    </message>
    <message>
        <source>Quickly press the Volume Up button. Then quickly press the Volume Down button.</source>
        <translation>Pulse rápido el botón de subir volumen y luego rápido el de bajar volumen.</translation>
    </message>
    <message>
        <source>Press and hold the Power button until you see the &quot;Connect to iTunes&quot; logo. Don't release the button when you see Apple logo.</source>
        <translation>Mantenga pulsado el botón de encendido hasta ver el logo «Conectar a iTunes». No lo suelte cuando vea el logo de Apple.</translation>
    </message>
    <message>
        <source>Please make sure your device is connected.</source>
        <translation>Compruebe que su dispositivo está conectado.</translation>
    </message>
    <message>
        <source>Press and hold the Side and Volume Down buttons at the same time. Don't release the buttons when you see the Apple logo.</source>
        <translation>Mantenga pulsados a la vez el botón lateral y el de bajar volumen. No los suelte cuando vea el logo de Apple.</translation>
    </message>
    <message>
        <source>Press and hold the Power and Home buttons at the same time. Don't release the buttons when you see the Apple logo.</source>
        <translation>Mantenga pulsados a la vez el botón de encendido y el de inicio. No los suelte cuando vea el logo de Apple.</translation>
    </message>
    <message>
        <source>Press and hold the Power and Volume Down buttons at the same time. Don't release the buttons when you see the Apple logo.</source>
        <translation>Mantenga pulsados a la vez el botón de encendido y el de bajar volumen. No los suelte cuando vea el logo de Apple.</translation>
    </message>
    <message>
        <source>Keep holding both buttons until you see the icon &quot;Connect to iTunes&quot; on your device.</source>
        <translation>Siga pulsando ambos botones hasta ver el icono «Conectar a iTunes» en su dispositivo.</translation>
    </message>
    <message>
        <source>Use a Micro-USB cable to connect your Apple TV and computer. For 3rd generation, plug in the power cord. For 2nd generation, leave it unplugged.</source>
        <translation>Conecte su Apple TV al ordenador con un cable Micro-USB. En la 3.ª generación, enchufe el cable de alimentación; en la 2.ª generación, déjelo desenchufado.</translation>
    </message>
    <message>
        <source>Use a USB-C cable to connect your Apple TV and computer. Plug in the power cord.</source>
        <translation>Conecte su Apple TV al ordenador con un cable USB-C. Enchufe el cable de alimentación.</translation>
    </message>
    <message>
        <source>Hold down the Menu and Down buttons on the Remote. Release the buttons until the indicator light on the box begins flashing rapidly.</source>
        <translation>Mantenga pulsados los botones Menú y Abajo del mando. Suéltelos cuando la luz del aparato empiece a parpadear rápido.</translation>
    </message>
    <message>
        <source>Hold down the Menu and Home buttons on the Remote. Release the buttons until the indicator light on the box begins flashing rapidly.</source>
        <translation>Mantenga pulsados los botones Menú e Inicio del mando. Suéltelos cuando la luz del aparato empiece a parpadear rápido.</translation>
    </message>
    <message>
        <source>Hold down the Menu and Play/Pause buttons. Release them after about 6 seconds. When your Apple TV enters recovery mode, the program will proceed to the next step.</source>
        <translation>Mantenga pulsados los botones Menú y Reproducir/Pausa. Suéltelos tras unos 6 segundos. Cuando su Apple TV entre en modo de recuperación, el programa pasará al siguiente paso.</translation>
    </message>
    <message>
        <source>Can't enter recovery mode?</source>
        <translation>¿No puede entrar en modo de recuperación?</translation>
    </message>
    <message>
        <source>Please try to enter DFU mode</source>
        <translation>Intente entrar en modo DFU</translation>
    </message>
    <message>
        <source>Apple TV (3rd/2nd Generation)</source>
        <translation>Apple TV (3.ª/2.ª generación)</translation>
    </message>
    <message>
        <source>To begin repairing your device, make sure it's connected to the computer and follow the steps below to put it in Recovery/DFU Mode.</source>
        <translation>Para empezar a reparar su dispositivo, compruebe que está conectado al ordenador y siga los pasos siguientes para ponerlo en modo Recuperación/DFU.</translation>
    </message>
    <message>
        <source>View video operation tutorial</source>
        <translation>Ver el videotutorial</translation>
    </message>
    <message>
        <source>Other device types:</source>
        <translation>Otros tipos de dispositivo:</translation>
    </message>
    <message>
        <source>iPhone 8 and above</source>
        <translation>iPhone 8 y posteriores</translation>
    </message>
    <message>
        <source>Other iPhone Models</source>
        <translation>Otros modelos de iPhone</translation>
    </message>
    <message>
        <source>iPad Models with Face ID</source>
        <translation>iPad con Face ID</translation>
    </message>
    <message>
        <source>iPad Models with Home Button</source>
        <translation>iPad con botón de inicio</translation>
    </message>
    <message>
        <source>iPod touch 6 and ealier</source>
        <translation>iPod touch 6 y anteriores</translation>
    </message>
    <message>
        <source>or</source>
        <translation>o</translation>
    </message>
    <message>
        <source>repair the iTunes driver</source>
        <translation>reparar el controlador de iTunes</translation>
    </message>
</context>
<context>
    <name>EnterDFUModeView</name>
    <message>
        <source>Start </source>
        <translation>Iniciar</translation>
    </message>
</context>
</TS>
