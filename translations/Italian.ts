<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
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
        <translation>Collega il dispositivo al computer</translation>
    </message>
    <message>
        <source>Tip: Please make sure that the USB cable has the function of data transmission and can be used normally</source>
        <translation>Suggerimento: assicurati che il cavo USB supporti il trasferimento dati e funzioni correttamente</translation>
    </message>
    <message>
        <source>Device connected but not recognized?</source>
        <translation>Dispositivo collegato ma non riconosciuto?</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>non collegato</translation>
    </message>
    <message>
        <source>Getting...</source>
        <translation>Recupero in corso...</translation>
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
        <translation>Accesso alla modalità di recupero, attendere</translation>
    </message>
    <message>
        <source>Exit recovery mode, please wait</source>
        <translation>Uscita dalla modalità di recupero, attendere</translation>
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
        <translation>Accesso alla modalità di recupero riuscito</translation>
    </message>
    <message>
        <source>Failed to enter recovery mode</source>
        <translation>Impossibile accedere alla modalità di recupero</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Uscita dalla modalità di recupero riuscita</translation>
    </message>
    <message>
        <source>Failed to exit recovery mode</source>
        <translation>Impossibile uscire dalla modalità di recupero</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Download del firmware non riuscito. Torna indietro, controlla la connessione di rete e riprova.</translation>
    </message>
    <message>
        <source>browser download</source>
        <translation>download dal browser</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
</context>
<context>
    <name>CFirmwareDownloadView</name>
    <message>
        <source>The firmware cannot be saved in the folder you&apos;ve chosen. Please check that the folder still exists and can be written, or change the download path and try again.</source>
        <translation>Impossibile salvare il firmware nella cartella scelta. Verifica che la cartella esista ancora e sia scrivibile, oppure cambia il percorso di download e riprova.</translation>
    </message>
    <message>
        <source>The download cannot be noted: neither %1 nor %2 can be written, and the program notes every firmware download there so that an unfinished one can be cleaned up later. Please make one of them writable and try again.</source>
        <translation>Impossibile annotare il download: né %1 né %2 sono scrivibili, e il programma vi annota ogni download del firmware per poter ripulire in seguito quelli non terminati. Rendi scrivibile uno dei due e riprova.</translation>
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
        <translation>Spazio di archiviazione insufficiente. Libera spazio sul disco scelto per il firmware o cambia il percorso di download e riprova.</translation>
    </message>
    <message>
        <source>Are you sure you want to stop downloading the firmware package?</source>
        <translation>Vuoi davvero interrompere il download del firmware?</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Start Standard Repair</source>
        <translation>Avvia riparazione standard</translation>
    </message>
    <message>
        <source>Start Advanced Repair</source>
        <translation>Avvia riparazione avanzata</translation>
    </message>
    <message>
        <source>Start Hard Reset</source>
        <translation>Avvia ripristino completo</translation>
    </message>
    <message>
        <source>Start Upgrate iOS</source>
        <translation>Avvia aggiornamento iOS</translation>
    </message>
    <message>
        <source>Start Downgrade iOS</source>
        <translation>Avvia downgrade iOS</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Stopping downloading firmware...</source>
        <translation>Interruzione del download del firmware...</translation>
    </message>
    <message>
        <source>Downloading firmware, please wait...</source>
        <translation>Download del firmware, attendere...</translation>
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
        <translation>Il download del firmware può richiedere molto tempo, pazienta</translation>
    </message>
    <message>
        <source>Before starting the repair, you need to download or import the firmware</source>
        <translation>Prima di avviare la riparazione devi scaricare o importare il firmware</translation>
    </message>
    <message>
        <source>Before starting the reset, you need to download or import the firmware</source>
        <translation>Prima di avviare il ripristino devi scaricare o importare il firmware</translation>
    </message>
    <message>
        <source>Before starting the Upgrate, you need to download or import the firmware</source>
        <translation>Prima di avviare l'aggiornamento devi scaricare o importare il firmware</translation>
    </message>
    <message>
        <source>Your current device cannot be upgraded, it is already the highest version officially supported by Apple</source>
        <translation>Il dispositivo non può essere aggiornato: ha già la versione più alta supportata ufficialmente da Apple</translation>
    </message>
    <message>
        <source>Before starting the Downgrade, you need to download or import the firmware</source>
        <translation>Prima di avviare il downgrade devi scaricare o importare il firmware</translation>
    </message>
    <message>
        <source>Your current device cannot be downgraded, it is already the minimum version officially supported by Apple</source>
        <translation>Il dispositivo non consente il downgrade: ha già la versione più bassa supportata ufficialmente da Apple</translation>
    </message>
    <message>
        <source>Getting...</source>
        <translation>Recupero in corso...</translation>
    </message>
    <message>
        <source>Device model:</source>
        <translation>Modello del dispositivo:</translation>
    </message>
    <message>
        <source>Native system:</source>
        <translation>Sistema attuale:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Versione firmware:</translation>
    </message>
    <message>
        <source>Download path:</source>
        <translation>Percorso di download:</translation>
    </message>
    <message>
        <source>Tip: Downgrade iOS will erase all your device data and settings</source>
        <translation>Suggerimento: il downgrade di iOS cancella tutti i dati e le impostazioni del dispositivo</translation>
    </message>
    <message>
        <source>Please note that beta system users do not currently support data retention during the downgrade process. We recommend selecting Delete Data and Downgrade.</source>
        <translation>Chi usa un sistema beta non può ancora conservare i dati durante il downgrade. Consigliamo di scegliere Elimina dati ed esegui downgrade.</translation>
    </message>
    <message>
        <source>Can't get the firmware?</source>
        <translation>Non riesci a ottenere il firmware?</translation>
    </message>
    <message>
        <source>download via browser</source>
        <translation>scarica dal browser</translation>
    </message>
    <message>
        <source>Firmware has been downloaded to your computer?</source>
        <translation>Il firmware è già stato scaricato sul computer?</translation>
    </message>
    <message>
        <source>Select it</source>
        <translation>Selezionalo</translation>
    </message>
    <message>
        <source>manually to start the fix now</source>
        <translation>manualmente per avviare subito la riparazione</translation>
    </message>
    <message>
        <source>Select the firmware package to fix your iOS system</source>
        <translation>Seleziona il pacchetto firmware per riparare il sistema iOS</translation>
    </message>
    <message>
        <source>zip Files (*.zip *.ipsw *.bmp)</source>
        <translation>File zip (*.zip *.ipsw *.bmp)</translation>
    </message>
    <message>
        <source>Select a folder to save the firmware file</source>
        <translation>Seleziona una cartella in cui salvare il firmware</translation>
    </message>
    <message>
        <source>This device is too new for the installed restore tools. It cannot be restored on this computer.</source>
        <translation>Questo dispositivo è troppo recente per gli strumenti di ripristino installati. Non può essere ripristinato su questo computer.</translation>
    </message>
    <message>
        <source>The installed restore tools cannot restore this iOS version. Choose an earlier version or install a newer idevicerestore.</source>
        <translation>Gli strumenti di ripristino installati non possono ripristinare questa versione di iOS. Scegli una versione precedente o installa un idevicerestore più recente.</translation>
    </message>
    <message>
        <source>No firmware catalogue is set, so no firmware can be listed. Set one in RestovaneConfig.ini or select a firmware package manually.</source>
        <translation>Nessun catalogo firmware impostato, quindi non è possibile elencare alcun firmware. Impostane uno in RestovaneConfig.ini o seleziona manualmente un pacchetto firmware.</translation>
    </message>
    <message>
        <source>The firmware catalogue could not be reached. Check the internet connection and try again, or select a firmware package manually.</source>
        <translation>Impossibile raggiungere il catalogo firmware. Controlla la connessione a Internet e riprova, oppure seleziona manualmente un pacchetto firmware.</translation>
    </message>
    <message>
        <source>The firmware catalogue answered, but its answer could not be used. Select a firmware package manually.</source>
        <translation>Il catalogo firmware ha risposto, ma la sua risposta non è utilizzabile. Seleziona manualmente un pacchetto firmware.</translation>
    </message>
    <message>
        <source>The firmware catalogue lists no signed firmware for this device model, and only signed firmware can be restored.</source>
        <translation>Il catalogo firmware non elenca alcun firmware firmato per questo modello di dispositivo, e solo il firmware firmato può essere ripristinato.</translation>
    </message>
    <message>
        <source>The installed restore tools cannot restore the newest iOS version, which this mode always uses. Select an earlier firmware package manually, choose an earlier version in the repair's Advanced Mode, or install a newer idevicerestore.</source>
        <translation>Gli strumenti di ripristino installati non possono ripristinare la versione di iOS più recente, che questa modalità usa sempre. Seleziona manualmente un pacchetto firmware precedente, scegli una versione precedente nella Modalità avanzata della riparazione, oppure installa un idevicerestore più recente.</translation>
    </message>
    <message>
        <source>The installed restore tools cannot restore this iOS version. Select a firmware package of an earlier version manually, or install a newer idevicerestore.</source>
        <translation>Gli strumenti di ripristino installati non possono ripristinare questa versione di iOS. Seleziona manualmente un pacchetto firmware di una versione precedente, oppure installa un idevicerestore più recente.</translation>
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
        <translation>Recupero del firmware, attendere...</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>La versione firmware</translation>
    </message>
    <message>
        <source>is available for download</source>
        <translation>è disponibile per il download</translation>
    </message>
    <message>
        <source>is ready</source>
        <translation>è pronta</translation>
    </message>
    <message>
        <source>No matching firmware package yet</source>
        <translation>Ancora nessun firmware corrispondente</translation>
    </message>
    <message>
        <source>Your device does not have a matching firmware package</source>
        <translation>Non esiste un firmware corrispondente al dispositivo</translation>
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
        <translation>Ripara di nuovo</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>Torna alla home</translation>
    </message>
    <message>
        <source>1. Reconnect your device and</source>
        <translation>1. Ricollega il dispositivo e</translation>
    </message>
    <message>
        <source>inspect iTunes</source>
        <translation>controlla iTunes</translation>
    </message>
    <message>
        <source>, then try again.</source>
        <translation>, poi riprova.</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Modalità avanzata</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>2. If the fix still fails, go back and try another firmware version.</source>
        <translation>2. Se la riparazione non riesce ancora, torna indietro e prova un'altra versione del firmware.</translation>
    </message>
    <message>
        <source>2. If the reset still fails, go back to try other firmware versions or use</source>
        <translation>2. Se il ripristino non riesce ancora, torna indietro e prova altre versioni del firmware o usa la</translation>
    </message>
    <message>
        <source>2. If the upgrate still fails,go back to other firmware versions</source>
        <translation>2. Se l'aggiornamento non riesce ancora, torna indietro e prova altre versioni del firmware</translation>
    </message>
    <message>
        <source>2. If the downgrade still fails,go back to other firmware versions</source>
        <translation>2. Se il downgrade non riesce ancora, torna indietro e prova altre versioni del firmware</translation>
    </message>
    <message>
        <source>2. If it still fails, go back to try other firmware versions or use</source>
        <translation>2. Se non riesce ancora, torna indietro e prova altre versioni del firmware o usa la</translation>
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
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Hard Reset successful. Wait for a short time. your device will start soon</source>
        <translation>Ripristino completo riuscito. Attendi un momento, il dispositivo si avvierà a breve</translation>
    </message>
    <message>
        <source>iOS upgrade successful. Wait for a short time. your device will start soon</source>
        <translation>Aggiornamento iOS riuscito. Attendi un momento, il dispositivo si avvierà a breve</translation>
    </message>
    <message>
        <source>iOS Downgrade successful. Wait for a short time. your device will start soon</source>
        <translation>Downgrade iOS riuscito. Attendi un momento, il dispositivo si avvierà a breve</translation>
    </message>
    <message>
        <source>The program has successfully fixed your device. Wait for a short time. Your device will start soon.</source>
        <translation>Il programma ha riparato il dispositivo. Attendi un momento, il dispositivo si avvierà a breve.</translation>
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
        <translation>Tieni il dispositivo collegato e non usarlo, per evitare di bloccarlo</translation>
    </message>
    <message>
        <source>(a) If you can see the progress bar on your device and it is still moving, keep waiting.</source>
        <translation>(a) Se sul dispositivo vedi la barra di avanzamento che si muove ancora, continua ad attendere.</translation>
    </message>
    <message>
        <source>(b) If there is no progress bar or your device is stuck in other modes, click the button &quot;Quit&quot; to close the program, and then restart it to try again.</source>
        <translation>(b) Se non c'è la barra di avanzamento o il dispositivo è bloccato in un'altra modalità, fai clic su &quot;Esci&quot; per chiudere il programma, poi riavvialo e riprova.</translation>
    </message>
    <message>
        <source>The fixing process is stuck.</source>
        <translation>La riparazione si è bloccata.</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Attendi</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>CMainView</name>
    <message>
        <source>Fix iTunes</source>
        <translation>Ripara iTunes</translation>
    </message>
    <message>
        <source>Message Center</source>
        <translation>Centro messaggi</translation>
    </message>
    <message>
        <source>Quorvia makes simple, dependable tools that repair, reset and update iPhone, iPad, iPod touch and Apple TV, so that everyone can keep their devices running without losing their data.</source>
        <translation>Quorvia crea strumenti semplici e affidabili che riparano, ripristinano e aggiornano iPhone, iPad, iPod touch e Apple TV, così che tutti possano usare i propri dispositivi senza perdere i dati.</translation>
    </message>
    <message>
        <source>Standard Mode</source>
        <translation>Modalità standard</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Modalità avanzata</translation>
    </message>
    <message>
        <source>Standard Reset</source>
        <translation>Ripristino standard</translation>
    </message>
    <message>
        <source>Hard Reset</source>
        <translation>Ripristino completo</translation>
    </message>
    <message>
        <source>Upgrate iOS</source>
        <translation>Aggiorna iOS</translation>
    </message>
    <message>
        <source>Downgrade iOS</source>
        <translation>Downgrade iOS</translation>
    </message>
    <message>
        <source>Are you sure that you want to exit the program?</source>
        <translation>Vuoi davvero uscire dal programma?</translation>
    </message>
    <message>
        <source>The program could not be restarted. Please close it and start it again.</source>
        <translation>Impossibile riavviare il programma. Chiudilo e avvialo di nuovo.</translation>
    </message>
    <message>
        <source>To work normally, Quorvia Mendrel will prevent iTunes from opening. If you want to open iTunes, you need to close the program.</source>
        <translation>Per funzionare normalmente, Quorvia Mendrel impedirà l'apertura di iTunes. Per aprire iTunes devi chiudere il programma.</translation>
    </message>
    <message>
        <source>A restore of your device is running. Exiting now stops it, and the device may then need to be restored again. Are you sure that you want to exit the program?</source>
        <translation>È in corso un ripristino del dispositivo. Uscendo ora verrà interrotto e il dispositivo potrebbe dover essere ripristinato di nuovo. Vuoi davvero uscire dal programma?</translation>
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
        <translation>Riparazione sistema Apple</translation>
    </message>
    <message>
        <source>Fix most of the system problems, such as crash, black screen, always displaying Apple logo, always in Recovery mode, etc.</source>
        <translation>Risolve la maggior parte dei problemi di sistema: arresti, schermo nero, logo Apple fisso, blocco in modalità di recupero, ecc.</translation>
    </message>
    <message>
        <source>Start Repair</source>
        <translation>Avvia riparazione</translation>
    </message>
    <message>
        <source>Enter/Exit Recovery Mode</source>
        <translation>Entra/esci dalla modalità di recupero</translation>
    </message>
    <message>
        <source>One click to enter or exit recovery mode without any operation on your device.</source>
        <translation>Entra o esci dalla modalità di recupero con un clic, senza agire sul dispositivo.</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entra</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Reset iDevices</source>
        <translation>Ripristina iDevice</translation>
    </message>
    <message>
        <source>Get your iPhone/iPad/iPod Touch easily reset to different status as you want.</source>
        <translation>Ripristina facilmente iPhone/iPad/iPod Touch nello stato che desideri.</translation>
    </message>
    <message>
        <source>IOS Upgrade/Downgrade</source>
        <translation>Aggiornamento/downgrade iOS</translation>
    </message>
    <message>
        <source>iPhone free upgrade / downgrade to easily update your mobile phone system</source>
        <translation>Aggiornamento / downgrade gratuito dell'iPhone per rinnovarne facilmente il sistema</translation>
    </message>
    <message>
        <source>FREE</source>
        <translation>GRATIS</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The one-key entry/exit recovery mode function needs to use a USB cable to connect your device to the computer.</source>
        <translation>La funzione di accesso/uscita dalla modalità di recupero con un clic richiede un cavo USB che colleghi il dispositivo al computer.</translation>
    </message>
    <message>
        <source>Device connected but not recognized?</source>
        <translation>Dispositivo collegato ma non riconosciuto?</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>NUOVO</translation>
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
        <translation>Sblocca lo schermo del dispositivo</translation>
    </message>
    <message>
        <source>Replace the USB port and reconnect the device</source>
        <translation>Cambia porta USB e ricollega il dispositivo</translation>
    </message>
    <message>
        <source>Replace with a new USB cable</source>
        <translation>Usa un nuovo cavo USB</translation>
    </message>
    <message>
        <source>The above methods still fail to connect the device, please try to use the</source>
        <translation>Se con i metodi sopra il dispositivo non si collega ancora, prova la funzione di</translation>
    </message>
    <message>
        <source>system repair</source>
        <translation>riparazione del sistema</translation>
    </message>
    <message>
        <source>function to repair your device</source>
        <translation>per riparare il dispositivo</translation>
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
        <translation>Seleziona un tipo di riparazione</translation>
    </message>
    <message>
        <source>Standard Mode</source>
        <translation>Modalità standard</translation>
    </message>
    <message>
        <source>(Retain Data)</source>
        <translation>(Conserva i dati)</translation>
    </message>
    <message>
        <source>Fix most of the system problems, such as crash, black screen, always displaying Apple logo, always in Recovery mode, etc,</source>
        <translation>Risolve la maggior parte dei problemi di sistema: arresti, schermo nero, logo Apple fisso, blocco in modalità di recupero, ecc.</translation>
    </message>
    <message>
        <source>Advanced Mode_title</source>
        <translation>Modalità avanzata</translation>
    </message>
    <message>
        <source>(Delete Data)</source>
        <translation>(Elimina i dati)</translation>
    </message>
    <message>
        <source>Choose this mode if you forget your screen lock password, or if standard mode doesn't solve your device problems.</source>
        <translation>Scegli questa modalità se hai dimenticato il codice di blocco o se la modalità standard non risolve i problemi del dispositivo.</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzata</translation>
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
        <translation>Seleziona un tipo di ripristino</translation>
    </message>
    <message>
        <source>Standard Reset</source>
        <translation>Ripristino standard</translation>
    </message>
    <message>
        <source>Need to unlock the device to help restore the default factory settings of the device, and solve problems such as network failures and no notification messages</source>
        <translation>Richiede di sbloccare il dispositivo; ripristina le impostazioni di fabbrica e risolve problemi come guasti di rete o notifiche assenti</translation>
    </message>
    <message>
        <source>Hard Reset</source>
        <translation>Ripristino completo</translation>
    </message>
    <message>
        <source>No need to unlock the device, restore the device to factory settings to the latest operating system to help solve problems such as forgotten passwords, system freezes, insufficient memory, network failures, and no notification messages</source>
        <translation>Senza sbloccare il dispositivo, ripristina le impostazioni di fabbrica con l'ultimo sistema per risolvere password dimenticate, blocchi, memoria insufficiente, guasti di rete e notifiche assenti</translation>
    </message>
    <message>
        <source>Tip: Resetting your device will erase all your device data and settings</source>
        <translation>Suggerimento: il ripristino cancella tutti i dati e le impostazioni del dispositivo</translation>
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
        <translation>Ti piace il programma?</translation>
    </message>
    <message>
        <source>Enjoying %1?</source>
        <translation>Ti piace %1?</translation>
    </message>
    <message>
        <source>If it helped you, please take a moment to rate it. Your review helps us make it better.</source>
        <translation>Se ti è stato utile, dedica un momento a valutarlo. La tua recensione ci aiuta a migliorarlo.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Rate Now</source>
        <translation>Valuta ora</translation>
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
        <translation>Ripristino standard non riuscito</translation>
    </message>
    <message>
        <source>The device reset failed, you can try the following manual operations, or perform a deep reset.</source>
        <translation>Il ripristino del dispositivo non è riuscito: puoi provare le seguenti operazioni manuali o un ripristino completo.</translation>
    </message>
    <message>
        <source>The device accepted the reset but did not restart within a minute. Keep it connected and wait, or try the following manual operations.</source>
        <translation>Il dispositivo ha accettato il ripristino ma non si è riavviato entro un minuto. Tienilo collegato e attendi, oppure prova le seguenti operazioni manuali.</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>Torna alla home</translation>
    </message>
    <message>
        <source>Hard Reset</source>
        <translation>Ripristino completo</translation>
    </message>
    <message>
        <source>The device refused the reset because Find My is on. On the device, open Settings, tap your name, then Find My, and turn it off. Then plug the device in again.</source>
        <translation>Il dispositivo ha rifiutato il ripristino perché Dov'è è attivo. Sul dispositivo apri Impostazioni, tocca il tuo nome, poi Dov'è, e disattivalo. Quindi ricollega il dispositivo.</translation>
    </message>
    <message>
        <source>The device refused the reset: "%1". Change this on the device, then plug it in again.</source>
        <translation>Il dispositivo ha rifiutato il ripristino: "%1". Modifica questa impostazione sul dispositivo, quindi ricollegalo.</translation>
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
        <translation>Ripristino standard</translation>
    </message>
    <message>
        <source>After resetting the device, all data will be erased, and the jailbroken device will return to the non-jailbroken state</source>
        <translation>Dopo il ripristino tutti i dati verranno cancellati e un dispositivo con jailbreak tornerà allo stato senza jailbreak</translation>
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
        <translation>Ripristino standard riuscito</translation>
    </message>
    <message>
        <source>After a while the device will reboot and perform system configuration</source>
        <translation>Tra poco il dispositivo si riavvierà e configurerà il sistema</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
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
        <translation>Il firmware è pronto</translation>
    </message>
    <message>
        <source>Firmware version </source>
        <translation>Versione firmware </translation>
    </message>
    <message>
        <source>is ready</source>
        <translation>è pronta</translation>
    </message>
    <message>
        <source>Device model:</source>
        <translation>Modello del dispositivo:</translation>
    </message>
    <message>
        <source>Start Standard Repair</source>
        <translation>Avvia riparazione standard</translation>
    </message>
    <message>
        <source>Start Advanced Repair</source>
        <translation>Avvia riparazione avanzata</translation>
    </message>
    <message>
        <source>Start Hard Reset</source>
        <translation>Avvia ripristino completo</translation>
    </message>
    <message>
        <source>Start Upgrate iOS</source>
        <translation>Avvia aggiornamento iOS</translation>
    </message>
    <message>
        <source>Start Downgrade iOS</source>
        <translation>Avvia downgrade iOS</translation>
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
        <translation>Ripristino standard del dispositivo</translation>
    </message>
    <message>
        <source>Tip: Please unlock your device screen and trust this computer</source>
        <translation>Suggerimento: sblocca lo schermo del dispositivo e autorizza questo computer</translation>
    </message>
    <message>
        <source>Standard reset is not available for this connection. Use Hard Reset instead.</source>
        <translation>Il ripristino standard non è disponibile per questa connessione. Usa invece il ripristino completo.</translation>
    </message>
    <message>
        <source>Start Standard Reset</source>
        <translation>Avvia ripristino standard</translation>
    </message>
    <message>
        <source>After resetting the device, all data will be erased, and the jailbroken device will return to the non-jailbroken state</source>
        <translation>Dopo il ripristino tutti i dati verranno cancellati e un dispositivo con jailbreak tornerà allo stato senza jailbreak</translation>
    </message>
</context>
<context>
    <name>CUnzipFirmwareFailView</name>
    <message>
        <source>Failed to extract firmware! The firmware folder or its drive cannot be written. Please check that the drive is connected and writable, or choose another folder, and then retry.</source>
        <translation>Estrazione del firmware non riuscita! Impossibile scrivere nella cartella del firmware o sulla sua unità. Verifica che l&apos;unità sia collegata e scrivibile, oppure scegli un&apos;altra cartella, quindi riprova.</translation>
    </message>
    <message>
        <source>CUnzipFirmwareFailView</source>
        <translation>CUnzipFirmwareFailView</translation>
    </message>
    <message>
        <source>Failed to extract firmware for insufficient space on the disk where you install the program. Please free up some space and then retry.</source>
        <translation>Impossibile estrarre il firmware per spazio insufficiente sul disco in cui è installato il programma. Libera spazio e riprova.</translation>
    </message>
    <message>
        <source>Guide&gt;&gt;</source>
        <translation>Guida&gt;&gt;</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Failed to extract firmware! Your firmware is not downloaded completely or the file is damaged.</source>
        <translation>Impossibile estrarre il firmware! Non è stato scaricato completamente o il file è danneggiato.</translation>
    </message>
    <message>
        <source>Download  Again</source>
        <translation>Scarica di nuovo</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>Torna alla home</translation>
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
        <translation>Seleziona una modalità</translation>
    </message>
    <message>
        <source>Upgrate iOS</source>
        <translation>Aggiorna iOS</translation>
    </message>
    <message>
        <source>Support system upgrade and retain data</source>
        <translation>Aggiorna il sistema e conserva i dati</translation>
    </message>
    <message>
        <source>Including version and test version</source>
        <translation>Versioni ufficiali e di prova</translation>
    </message>
    <message>
        <source>Downgrade iOS</source>
        <translation>Downgrade iOS</translation>
    </message>
    <message>
        <source>Supports downgrading the system witout preserving data</source>
        <translation>Downgrade del sistema senza conservare i dati</translation>
    </message>
    <message>
        <source>Only for downgrading to an officially supported version by Apple</source>
        <translation>Downgrade solo verso una versione supportata ufficialmente da Apple</translation>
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
        <translation>Impossibile estrarre il firmware! Non è stato scaricato completamente o il file è danneggiato.</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>Scarica di nuovo</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>Torna alla home</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Professional iOS/iPadOS/tvOS Repair Tool</source>
        <translation>Strumento professionale di riparazione iOS/iPadOS/tvOS</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ZVCoreWindow</name>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Home page</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistenza</translation>
    </message>
</context>
<context>
    <name>CEnterDFUModeView</name>
    <message>
        <source>Hold down the Menu and Play/Pause buttons. Release them after about 6 seconds. When your Apple TV enters recovery mode, the program will proceed to the next step.</source>
        <translation>Tieni premuti i tasti Menu e Play/Pausa. Rilasciali dopo circa 6 secondi. Quando l'Apple TV entra in modalità di recupero, il programma passa al passaggio successivo.</translation>
    </message>
    <message>
        <source>Quickly press the Volume Up button first and then the Volume Down button. Press and hold the Side button until the screen turns black.</source>
        <translation>Premi rapidamente il tasto Volume su e poi il tasto Volume giù. Tieni premuto il tasto laterale finché lo schermo diventa nero.</translation>
    </message>
    <message>
        <source>As soon as the screen goes black, press and hold the Volume Down button together with the Power button for 5 seconds.</source>
        <translation>Appena lo schermo diventa nero, tieni premuti insieme il tasto Volume giù e il tasto di accensione per 5 secondi.</translation>
    </message>
    <message>
        <source>After 5 seconds, release the Power button but keep holding the Volume Down button for at least 5 seconds.</source>
        <translation>Dopo 5 secondi rilascia il tasto di accensione ma continua a tenere premuto Volume giù per almeno 5 secondi.</translation>
    </message>
    <message>
        <source>Press and hold the Side button and Volume Down button together for 8-10 seconds.</source>
        <translation>Tieni premuti insieme il tasto laterale e Volume giù per 8-10 secondi.</translation>
    </message>
    <message>
        <source>Release the Side button but continue holding the Volume Down button for at least 5 seconds.</source>
        <translation>Rilascia il tasto laterale ma continua a tenere premuto Volume giù per almeno 5 secondi.</translation>
    </message>
    <message>
        <source>Press and hold Side button and Home button simultaneously for 8-10 seconds.</source>
        <translation>Tieni premuti insieme il tasto laterale e il tasto Home per 8-10 secondi.</translation>
    </message>
    <message>
        <source>Release the Side button but continue holding the Home button for at least 5 seconds.</source>
        <translation>Rilascia il tasto laterale ma continua a tenere premuto il tasto Home per almeno 5 secondi.</translation>
    </message>
    <message>
        <source>Quickly press the Volume Up button first and then the Volume Down button. Press and hold the Power button until the screen turns black.</source>
        <translation>Premi rapidamente il tasto Volume su e poi il tasto Volume giù. Tieni premuto il tasto di accensione finché lo schermo diventa nero.</translation>
    </message>
    <message>
        <source>Press and hold the Power button and Home button simultaneously for 8-10 seconds.</source>
        <translation>Tieni premuti insieme il tasto di accensione e il tasto Home per 8-10 secondi.</translation>
    </message>
    <message>
        <source>Release the Power button but continue holding the Home button for at least 5 seconds.</source>
        <translation>Rilascia il tasto di accensione ma continua a tenere premuto il tasto Home per almeno 5 secondi.</translation>
    </message>
    <message>
        <source>Press and hold the Power button and Volume Down button together for 8-10 seconds.</source>
        <translation>Tieni premuti insieme il tasto di accensione e Volume giù per 8-10 secondi.</translation>
    </message>
    <message>
        <source>Release the Power button but continue holding the Volume Down button for at least 5 seconds.</source>
        <translation>Rilascia il tasto di accensione ma continua a tenere premuto Volume giù per almeno 5 secondi.</translation>
    </message>
    <message>
        <source>Use a Micro-USB cable to connect your Apple TV and computer. For 3rd generation, plug in the power cord. For 2nd generation, leave it unplugged.</source>
        <translation>Collega l'Apple TV al computer con un cavo Micro-USB. Per la 3ª generazione collega il cavo di alimentazione; per la 2ª generazione lascialo scollegato.</translation>
    </message>
    <message>
        <source>Hold down the Menu and Down buttons on the Remote. Release the buttons until the indicator light on the box begins flashing rapidly.</source>
        <translation>Tieni premuti i tasti Menu e Giù del telecomando. Rilasciali quando la spia sul dispositivo inizia a lampeggiare rapidamente.</translation>
    </message>
    <message>
        <source>Use a USB-C cable to connect your Apple TV and computer. Plug in the power cord.</source>
        <translation>Collega l'Apple TV al computer con un cavo USB-C. Collega il cavo di alimentazione.</translation>
    </message>
    <message>
        <source>Hold down the Menu and Home buttons on the Remote. Release the buttons until the indicator light on the box begins flashing rapidly.</source>
        <translation>Tieni premuti i tasti Menu e Home del telecomando. Rilasciali quando la spia sul dispositivo inizia a lampeggiare rapidamente.</translation>
    </message>
    <message>
        <source>Please try to enter recovery mode</source>
        <translation>Prova ad accedere alla modalità di recupero</translation>
    </message>
    <message>
        <source>Apple TV (3rd/2nd Generation)</source>
        <translation>Apple TV (3ª/2ª generazione)</translation>
    </message>
    <message>
        <source>To begin repairing your device, make sure it's connected to the computer and follow the steps below to put it in Recovery/DFU Mode.</source>
        <translation>Per iniziare a riparare il dispositivo, assicurati che sia collegato al computer e segui i passaggi qui sotto per metterlo in modalità Recupero/DFU.</translation>
    </message>
    <message>
        <source>View video operation tutorial</source>
        <translation>Guarda il video tutorial</translation>
    </message>
    <message>
        <source>Other device types:</source>
        <translation>Altri tipi di dispositivo:</translation>
    </message>
    <message>
        <source>iPhone 8 and above</source>
        <translation>iPhone 8 e successivi</translation>
    </message>
    <message>
        <source>Other iPhone Models</source>
        <translation>Altri modelli di iPhone</translation>
    </message>
    <message>
        <source>iPad Models with Face ID</source>
        <translation>iPad con Face ID</translation>
    </message>
    <message>
        <source>iPad Models with Home Button</source>
        <translation>iPad con tasto Home</translation>
    </message>
    <message>
        <source>iPod touch 6 and ealier</source>
        <translation>iPod touch 6 e precedenti</translation>
    </message>
    <message>
        <source>or</source>
        <translation>o</translation>
    </message>
    <message>
        <source>repair the iTunes driver</source>
        <translation>ripara il driver di iTunes</translation>
    </message>
    <message>
        <source>Can't enter DFU mode?</source>
        <translation>Non riesci ad accedere alla modalità DFU?</translation>
    </message>
    <message>
        <source>Keep Holding Home Button</source>
        <translation>Tieni premuto il tasto Home</translation>
    </message>
    <message>
        <source>Click Start button.</source>
        <translation>Fai clic sul pulsante Avvia.</translation>
    </message>
</context>
<context>
    <name>CEnterRecoveryModeView</name>
    <message>
        <source>Connect the device to your computer.</source>
        <translation>Collega il dispositivo al computer.</translation>
    </message>
    <message>
        <source>Quickly press the Volume Up button. Then quickly press the Volume Down button.</source>
        <translation>Premi rapidamente il tasto Volume su, poi rapidamente il tasto Volume giù.</translation>
    </message>
    <message>
        <source>Press and hold the Power button until you see the &quot;Connect to iTunes&quot; logo. Don't release the button when you see Apple logo.</source>
        <translation>Tieni premuto il tasto di accensione finché vedi il logo &quot;Collega a iTunes&quot;. Non rilasciarlo quando vedi il logo Apple.</translation>
    </message>
    <message>
        <source>Please make sure your device is connected.</source>
        <translation>Assicurati che il dispositivo sia collegato.</translation>
    </message>
    <message>
        <source>Press and hold the Side and Volume Down buttons at the same time. Don't release the buttons when you see the Apple logo.</source>
        <translation>Tieni premuti insieme il tasto laterale e Volume giù. Non rilasciarli quando vedi il logo Apple.</translation>
    </message>
    <message>
        <source>Press and hold the Power and Home buttons at the same time. Don't release the buttons when you see the Apple logo.</source>
        <translation>Tieni premuti insieme il tasto di accensione e il tasto Home. Non rilasciarli quando vedi il logo Apple.</translation>
    </message>
    <message>
        <source>Press and hold the Power and Volume Down buttons at the same time. Don't release the buttons when you see the Apple logo.</source>
        <translation>Tieni premuti insieme il tasto di accensione e Volume giù. Non rilasciarli quando vedi il logo Apple.</translation>
    </message>
    <message>
        <source>Keep holding both buttons until you see the icon &quot;Connect to iTunes&quot; on your device.</source>
        <translation>Continua a tenere premuti entrambi i tasti finché vedi l'icona &quot;Collega a iTunes&quot; sul dispositivo.</translation>
    </message>
    <message>
        <source>Use a Micro-USB cable to connect your Apple TV and computer. For 3rd generation, plug in the power cord. For 2nd generation, leave it unplugged.</source>
        <translation>Collega l'Apple TV al computer con un cavo Micro-USB. Per la 3ª generazione collega il cavo di alimentazione; per la 2ª generazione lascialo scollegato.</translation>
    </message>
    <message>
        <source>Use a USB-C cable to connect your Apple TV and computer. Plug in the power cord.</source>
        <translation>Collega l'Apple TV al computer con un cavo USB-C. Collega il cavo di alimentazione.</translation>
    </message>
    <message>
        <source>Hold down the Menu and Down buttons on the Remote. Release the buttons until the indicator light on the box begins flashing rapidly.</source>
        <translation>Tieni premuti i tasti Menu e Giù del telecomando. Rilasciali quando la spia sul dispositivo inizia a lampeggiare rapidamente.</translation>
    </message>
    <message>
        <source>Hold down the Menu and Home buttons on the Remote. Release the buttons until the indicator light on the box begins flashing rapidly.</source>
        <translation>Tieni premuti i tasti Menu e Home del telecomando. Rilasciali quando la spia sul dispositivo inizia a lampeggiare rapidamente.</translation>
    </message>
    <message>
        <source>Hold down the Menu and Play/Pause buttons. Release them after about 6 seconds. When your Apple TV enters recovery mode, the program will proceed to the next step.</source>
        <translation>Tieni premuti i tasti Menu e Play/Pausa. Rilasciali dopo circa 6 secondi. Quando l'Apple TV entra in modalità di recupero, il programma passa al passaggio successivo.</translation>
    </message>
    <message>
        <source>Can't enter recovery mode?</source>
        <translation>Non riesci ad accedere alla modalità di recupero?</translation>
    </message>
    <message>
        <source>Please try to enter DFU mode</source>
        <translation>Prova ad accedere alla modalità DFU</translation>
    </message>
    <message>
        <source>Apple TV (3rd/2nd Generation)</source>
        <translation>Apple TV (3ª/2ª generazione)</translation>
    </message>
    <message>
        <source>To begin repairing your device, make sure it's connected to the computer and follow the steps below to put it in Recovery/DFU Mode.</source>
        <translation>Per iniziare a riparare il dispositivo, assicurati che sia collegato al computer e segui i passaggi qui sotto per metterlo in modalità Recupero/DFU.</translation>
    </message>
    <message>
        <source>View video operation tutorial</source>
        <translation>Guarda il video tutorial</translation>
    </message>
    <message>
        <source>Other device types:</source>
        <translation>Altri tipi di dispositivo:</translation>
    </message>
    <message>
        <source>iPhone 8 and above</source>
        <translation>iPhone 8 e successivi</translation>
    </message>
    <message>
        <source>Other iPhone Models</source>
        <translation>Altri modelli di iPhone</translation>
    </message>
    <message>
        <source>iPad Models with Face ID</source>
        <translation>iPad con Face ID</translation>
    </message>
    <message>
        <source>iPad Models with Home Button</source>
        <translation>iPad con tasto Home</translation>
    </message>
    <message>
        <source>iPod touch 6 and ealier</source>
        <translation>iPod touch 6 e precedenti</translation>
    </message>
    <message>
        <source>or</source>
        <translation>o</translation>
    </message>
    <message>
        <source>repair the iTunes driver</source>
        <translation>ripara il driver di iTunes</translation>
    </message>
</context>
<context>
    <name>EnterDFUModeView</name>
    <message>
        <source>Start </source>
        <translation>Avvia</translation>
    </message>
</context>
</TS>
