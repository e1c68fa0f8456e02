<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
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
        <translation>Sluit het apparaat aan op de computer</translation>
    </message>
    <message>
        <source>Tip: Please make sure that the USB cable has the function of data transmission and can be used normally</source>
        <translation>Tip: controleer of de USB-kabel gegevens kan overdragen en normaal werkt</translation>
    </message>
    <message>
        <source>Device connected but not recognized?</source>
        <translation>Apparaat aangesloten maar niet herkend?</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>niet verbonden</translation>
    </message>
    <message>
        <source>Getting...</source>
        <translation>Ophalen...</translation>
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
        <translation>Herstelmodus wordt gestart, even geduld</translation>
    </message>
    <message>
        <source>Exit recovery mode, please wait</source>
        <translation>Herstelmodus wordt verlaten, even geduld</translation>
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
        <translation>Herstelmodus gestart</translation>
    </message>
    <message>
        <source>Failed to enter recovery mode</source>
        <translation>Starten van de herstelmodus mislukt</translation>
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
        <translation>Herstelmodus verlaten</translation>
    </message>
    <message>
        <source>Failed to exit recovery mode</source>
        <translation>Verlaten van de herstelmodus mislukt</translation>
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
        <translation>Downloaden van de firmware mislukt. Ga terug, controleer uw netwerkverbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>browser download</source>
        <translation>downloaden via browser</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw</translation>
    </message>
</context>
<context>
    <name>CFirmwareDownloadView</name>
    <message>
        <source>The firmware cannot be saved in the folder you&apos;ve chosen. Please check that the folder still exists and can be written, or change the download path and try again.</source>
        <translation>De firmware kan niet worden opgeslagen in de gekozen map. Controleer of de map nog bestaat en beschrijfbaar is, of wijzig het downloadpad en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The download cannot be noted: neither %1 nor %2 can be written, and the program notes every firmware download there so that an unfinished one can be cleaned up later. Please make one of them writable and try again.</source>
        <translation>De download kan niet worden vastgelegd: %1 en %2 zijn geen van beide beschrijfbaar, en het programma legt daar elke firmwaredownload vast zodat een onvoltooide download later kan worden opgeruimd. Maak een van beide beschrijfbaar en probeer het opnieuw.</translation>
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
        <translation>Onvoldoende opslagruimte. Maak ruimte vrij op de schijf die u voor de firmware koos of kies een andere downloadmap en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Are you sure you want to stop downloading the firmware package?</source>
        <translation>Weet u zeker dat u het downloaden van de firmware wilt stoppen?</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Start Standard Repair</source>
        <translation>Standaardherstel starten</translation>
    </message>
    <message>
        <source>Start Advanced Repair</source>
        <translation>Geavanceerd herstel starten</translation>
    </message>
    <message>
        <source>Start Hard Reset</source>
        <translation>Volledige reset starten</translation>
    </message>
    <message>
        <source>Start Upgrate iOS</source>
        <translation>iOS-upgrade starten</translation>
    </message>
    <message>
        <source>Start Downgrade iOS</source>
        <translation>iOS-downgrade starten</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Stopping downloading firmware...</source>
        <translation>Downloaden van de firmware wordt gestopt...</translation>
    </message>
    <message>
        <source>Downloading firmware, please wait...</source>
        <translation>Firmware wordt gedownload, even geduld...</translation>
    </message>
</context>
<context>
    <name>CFirmwareMgrView</name>
    <message>
        <source>N/A</source>
        <translation>n.v.t.</translation>
    </message>
    <message>
        <source>CFirmwareMgrView</source>
        <translation>CFirmwareMgrView</translation>
    </message>
    <message>
        <source>It may take a long time to download the firmware package, please be patient</source>
        <translation>Het downloaden van de firmware kan lang duren, even geduld</translation>
    </message>
    <message>
        <source>Before starting the repair, you need to download or import the firmware</source>
        <translation>Voordat u het herstel start, moet u de firmware downloaden of importeren</translation>
    </message>
    <message>
        <source>Before starting the reset, you need to download or import the firmware</source>
        <translation>Voordat u de reset start, moet u de firmware downloaden of importeren</translation>
    </message>
    <message>
        <source>Before starting the Upgrate, you need to download or import the firmware</source>
        <translation>Voordat u de upgrade start, moet u de firmware downloaden of importeren</translation>
    </message>
    <message>
        <source>Your current device cannot be upgraded, it is already the highest version officially supported by Apple</source>
        <translation>Uw apparaat kan niet worden geüpgraded: het heeft al de hoogste versie die Apple officieel ondersteunt</translation>
    </message>
    <message>
        <source>Before starting the Downgrade, you need to download or import the firmware</source>
        <translation>Voordat u de downgrade start, moet u de firmware downloaden of importeren</translation>
    </message>
    <message>
        <source>Your current device cannot be downgraded, it is already the minimum version officially supported by Apple</source>
        <translation>Uw apparaat kan niet worden gedowngraded: het heeft al de laagste versie die Apple officieel ondersteunt</translation>
    </message>
    <message>
        <source>Getting...</source>
        <translation>Ophalen...</translation>
    </message>
    <message>
        <source>Device model:</source>
        <translation>Apparaatmodel:</translation>
    </message>
    <message>
        <source>Native system:</source>
        <translation>Huidig systeem:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Firmwareversie:</translation>
    </message>
    <message>
        <source>Download path:</source>
        <translation>Downloadmap:</translation>
    </message>
    <message>
        <source>Tip: Downgrade iOS will erase all your device data and settings</source>
        <translation>Tip: een iOS-downgrade wist alle gegevens en instellingen van het apparaat</translation>
    </message>
    <message>
        <source>Please note that beta system users do not currently support data retention during the downgrade process. We recommend selecting Delete Data and Downgrade.</source>
        <translation>Gebruikers van een bètasysteem kunnen hun gegevens bij een downgrade nog niet behouden. Wij raden aan Gegevens wissen en downgraden te kiezen.</translation>
    </message>
    <message>
        <source>Can't get the firmware?</source>
        <translation>Lukt het niet om de firmware te krijgen?</translation>
    </message>
    <message>
        <source>download via browser</source>
        <translation>download via browser</translation>
    </message>
    <message>
        <source>Firmware has been downloaded to your computer?</source>
        <translation>Is de firmware al gedownload op uw computer?</translation>
    </message>
    <message>
        <source>Select it</source>
        <translation>Selecteer deze</translation>
    </message>
    <message>
        <source>manually to start the fix now</source>
        <translation>handmatig om het herstel nu te starten</translation>
    </message>
    <message>
        <source>Select the firmware package to fix your iOS system</source>
        <translation>Selecteer het firmwarepakket om uw iOS-systeem te herstellen</translation>
    </message>
    <message>
        <source>zip Files (*.zip *.ipsw *.bmp)</source>
        <translation>Zip-bestanden (*.zip *.ipsw *.bmp)</translation>
    </message>
    <message>
        <source>Select a folder to save the firmware file</source>
        <translation>Selecteer een map om de firmware in op te slaan</translation>
    </message>
    <message>
        <source>This device is too new for the installed restore tools. It cannot be restored on this computer.</source>
        <translation>Dit apparaat is te nieuw voor de geïnstalleerde hersteltools. Het kan op deze computer niet worden hersteld.</translation>
    </message>
    <message>
        <source>The installed restore tools cannot restore this iOS version. Choose an earlier version or install a newer idevicerestore.</source>
        <translation>De geïnstalleerde hersteltools kunnen deze iOS-versie niet herstellen. Kies een eerdere versie of installeer een nieuwere idevicerestore.</translation>
    </message>
    <message>
        <source>No firmware catalogue is set, so no firmware can be listed. Set one in RestovaneConfig.ini or select a firmware package manually.</source>
        <translation>Er is geen firmwarecatalogus ingesteld, dus er kan geen firmware worden weergegeven. Stel er een in via RestovaneConfig.ini of selecteer handmatig een firmwarepakket.</translation>
    </message>
    <message>
        <source>The firmware catalogue could not be reached. Check the internet connection and try again, or select a firmware package manually.</source>
        <translation>De firmwarecatalogus is niet bereikbaar. Controleer de internetverbinding en probeer het opnieuw, of selecteer handmatig een firmwarepakket.</translation>
    </message>
    <message>
        <source>The firmware catalogue answered, but its answer could not be used. Select a firmware package manually.</source>
        <translation>De firmwarecatalogus heeft geantwoord, maar het antwoord is onbruikbaar. Selecteer handmatig een firmwarepakket.</translation>
    </message>
    <message>
        <source>The firmware catalogue lists no signed firmware for this device model, and only signed firmware can be restored.</source>
        <translation>De firmwarecatalogus bevat geen ondertekende firmware voor dit apparaatmodel, en alleen ondertekende firmware kan worden hersteld.</translation>
    </message>
    <message>
        <source>The installed restore tools cannot restore the newest iOS version, which this mode always uses. Select an earlier firmware package manually, choose an earlier version in the repair's Advanced Mode, or install a newer idevicerestore.</source>
        <translation>De geïnstalleerde hersteltools kunnen de nieuwste iOS-versie, die deze modus altijd gebruikt, niet herstellen. Selecteer handmatig een eerder firmwarepakket, kies een eerdere versie in de Geavanceerde modus van de reparatie, of installeer een nieuwere idevicerestore.</translation>
    </message>
    <message>
        <source>The installed restore tools cannot restore this iOS version. Select a firmware package of an earlier version manually, or install a newer idevicerestore.</source>
        <translation>De geïnstalleerde hersteltools kunnen deze iOS-versie niet herstellen. Selecteer handmatig een firmwarepakket van een eerdere versie, of installeer een nieuwere idevicerestore.</translation>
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
        <translation>Firmware wordt opgehaald, even geduld...</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmwareversie</translation>
    </message>
    <message>
        <source>is available for download</source>
        <translation>kan worden gedownload</translation>
    </message>
    <message>
        <source>is ready</source>
        <translation>is gereed</translation>
    </message>
    <message>
        <source>No matching firmware package yet</source>
        <translation>Nog geen passend firmwarepakket</translation>
    </message>
    <message>
        <source>Your device does not have a matching firmware package</source>
        <translation>Er is geen passend firmwarepakket voor uw apparaat</translation>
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
        <translation>Opnieuw herstellen</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>Terug naar start</translation>
    </message>
    <message>
        <source>1. Reconnect your device and</source>
        <translation>1. Sluit uw apparaat opnieuw aan en</translation>
    </message>
    <message>
        <source>inspect iTunes</source>
        <translation>controleer iTunes</translation>
    </message>
    <message>
        <source>, then try again.</source>
        <translation>, probeer het daarna opnieuw.</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Geavanceerde modus</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>2. If the fix still fails, go back and try another firmware version.</source>
        <translation>2. Mislukt het herstel nog steeds, ga dan terug en probeer een andere firmwareversie.</translation>
    </message>
    <message>
        <source>2. If the reset still fails, go back to try other firmware versions or use</source>
        <translation>2. Mislukt de reset nog steeds, ga dan terug en probeer andere firmwareversies of gebruik</translation>
    </message>
    <message>
        <source>2. If the upgrate still fails,go back to other firmware versions</source>
        <translation>2. Mislukt de upgrade nog steeds, ga dan terug naar andere firmwareversies</translation>
    </message>
    <message>
        <source>2. If the downgrade still fails,go back to other firmware versions</source>
        <translation>2. Mislukt de downgrade nog steeds, ga dan terug naar andere firmwareversies</translation>
    </message>
    <message>
        <source>2. If it still fails, go back to try other firmware versions or use</source>
        <translation>2. Mislukt het nog steeds, ga dan terug en probeer andere firmwareversies of gebruik</translation>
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
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Hard Reset successful. Wait for a short time. your device will start soon</source>
        <translation>Volledige reset geslaagd. Wacht even, uw apparaat start zo op</translation>
    </message>
    <message>
        <source>iOS upgrade successful. Wait for a short time. your device will start soon</source>
        <translation>iOS-upgrade geslaagd. Wacht even, uw apparaat start zo op</translation>
    </message>
    <message>
        <source>iOS Downgrade successful. Wait for a short time. your device will start soon</source>
        <translation>iOS-downgrade geslaagd. Wacht even, uw apparaat start zo op</translation>
    </message>
    <message>
        <source>The program has successfully fixed your device. Wait for a short time. Your device will start soon.</source>
        <translation>Het programma heeft uw apparaat hersteld. Wacht even, uw apparaat start zo op.</translation>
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
        <translation>Houd uw apparaat aangesloten en gebruik het niet, zodat het niet onbruikbaar raakt</translation>
    </message>
    <message>
        <source>(a) If you can see the progress bar on your device and it is still moving, keep waiting.</source>
        <translation>(a) Ziet u op uw apparaat een voortgangsbalk die nog beweegt, wacht dan verder.</translation>
    </message>
    <message>
        <source>(b) If there is no progress bar or your device is stuck in other modes, click the button &quot;Quit&quot; to close the program, and then restart it to try again.</source>
        <translation>(b) Is er geen voortgangsbalk of zit uw apparaat vast in een andere modus, klik dan op &quot;Afsluiten&quot; om het programma te sluiten en start het opnieuw om het nog eens te proberen.</translation>
    </message>
    <message>
        <source>The fixing process is stuck.</source>
        <translation>Het herstel loopt vast.</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Wachten</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
</context>
<context>
    <name>CMainView</name>
    <message>
        <source>Fix iTunes</source>
        <translation>iTunes herstellen</translation>
    </message>
    <message>
        <source>Message Center</source>
        <translation>Berichtencentrum</translation>
    </message>
    <message>
        <source>Quorvia makes simple, dependable tools that repair, reset and update iPhone, iPad, iPod touch and Apple TV, so that everyone can keep their devices running without losing their data.</source>
        <translation>Quorvia maakt eenvoudige, betrouwbare hulpmiddelen die iPhone, iPad, iPod touch en Apple TV herstellen, resetten en bijwerken, zodat iedereen zijn apparaten draaiende houdt zonder gegevens te verliezen.</translation>
    </message>
    <message>
        <source>Standard Mode</source>
        <translation>Standaardmodus</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Geavanceerde modus</translation>
    </message>
    <message>
        <source>Standard Reset</source>
        <translation>Standaardreset</translation>
    </message>
    <message>
        <source>Hard Reset</source>
        <translation>Volledige reset</translation>
    </message>
    <message>
        <source>Upgrate iOS</source>
        <translation>iOS upgraden</translation>
    </message>
    <message>
        <source>Downgrade iOS</source>
        <translation>iOS downgraden</translation>
    </message>
    <message>
        <source>Are you sure that you want to exit the program?</source>
        <translation>Weet u zeker dat u het programma wilt afsluiten?</translation>
    </message>
    <message>
        <source>The program could not be restarted. Please close it and start it again.</source>
        <translation>Het programma kon niet opnieuw starten. Sluit het en start het opnieuw.</translation>
    </message>
    <message>
        <source>To work normally, Quorvia Mendrel will prevent iTunes from opening. If you want to open iTunes, you need to close the program.</source>
        <translation>Om normaal te werken voorkomt Quorvia Mendrel dat iTunes opent. Wilt u iTunes openen, sluit dan het programma.</translation>
    </message>
    <message>
        <source>A restore of your device is running. Exiting now stops it, and the device may then need to be restored again. Are you sure that you want to exit the program?</source>
        <translation>Er wordt een herstel van uw apparaat uitgevoerd. Als u nu afsluit, wordt het gestopt en moet het apparaat daarna mogelijk opnieuw worden hersteld. Weet u zeker dat u het programma wilt afsluiten?</translation>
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
        <translation>Apple-systeemherstel</translation>
    </message>
    <message>
        <source>Fix most of the system problems, such as crash, black screen, always displaying Apple logo, always in Recovery mode, etc.</source>
        <translation>Lost de meeste systeemproblemen op, zoals crashes, zwart scherm, vast Apple-logo, vast in herstelmodus, enz.</translation>
    </message>
    <message>
        <source>Start Repair</source>
        <translation>Herstel starten</translation>
    </message>
    <message>
        <source>Enter/Exit Recovery Mode</source>
        <translation>Herstelmodus openen/verlaten</translation>
    </message>
    <message>
        <source>One click to enter or exit recovery mode without any operation on your device.</source>
        <translation>Open of verlaat de herstelmodus met één klik, zonder iets op uw apparaat te doen.</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Verlaten</translation>
    </message>
    <message>
        <source>Reset iDevices</source>
        <translation>iDevices resetten</translation>
    </message>
    <message>
        <source>Get your iPhone/iPad/iPod Touch easily reset to different status as you want.</source>
        <translation>Reset uw iPhone/iPad/iPod Touch eenvoudig naar de gewenste staat.</translation>
    </message>
    <message>
        <source>IOS Upgrade/Downgrade</source>
        <translation>iOS-upgrade/-downgrade</translation>
    </message>
    <message>
        <source>iPhone free upgrade / downgrade to easily update your mobile phone system</source>
        <translation>Gratis iPhone-upgrade / -downgrade om het systeem eenvoudig bij te werken</translation>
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
        <translation>Voor het openen/verlaten van de herstelmodus met één klik moet uw apparaat met een USB-kabel op de computer zijn aangesloten.</translation>
    </message>
    <message>
        <source>Device connected but not recognized?</source>
        <translation>Apparaat aangesloten maar niet herkend?</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>NIEUW</translation>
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
        <translation>Ontgrendel het scherm van het apparaat</translation>
    </message>
    <message>
        <source>Replace the USB port and reconnect the device</source>
        <translation>Gebruik een andere USB-poort en sluit het apparaat opnieuw aan</translation>
    </message>
    <message>
        <source>Replace with a new USB cable</source>
        <translation>Gebruik een nieuwe USB-kabel</translation>
    </message>
    <message>
        <source>The above methods still fail to connect the device, please try to use the</source>
        <translation>Maakt het apparaat met deze methoden nog steeds geen verbinding, probeer dan de functie</translation>
    </message>
    <message>
        <source>system repair</source>
        <translation>systeemherstel</translation>
    </message>
    <message>
        <source>function to repair your device</source>
        <translation>om uw apparaat te herstellen</translation>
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
        <translation>Kies een hersteltype</translation>
    </message>
    <message>
        <source>Standard Mode</source>
        <translation>Standaardmodus</translation>
    </message>
    <message>
        <source>(Retain Data)</source>
        <translation>(Gegevens blijven behouden)</translation>
    </message>
    <message>
        <source>Fix most of the system problems, such as crash, black screen, always displaying Apple logo, always in Recovery mode, etc,</source>
        <translation>Lost de meeste systeemproblemen op, zoals crashes, zwart scherm, vast Apple-logo, vast in herstelmodus, enz.</translation>
    </message>
    <message>
        <source>Advanced Mode_title</source>
        <translation>Geavanceerde modus</translation>
    </message>
    <message>
        <source>(Delete Data)</source>
        <translation>(Gegevens worden gewist)</translation>
    </message>
    <message>
        <source>Choose this mode if you forget your screen lock password, or if standard mode doesn't solve your device problems.</source>
        <translation>Kies deze modus als u uw schermvergrendelingscode bent vergeten of als de standaardmodus de problemen van uw apparaat niet oplost.</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Geavanceerd</translation>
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
        <translation>Kies een resettype</translation>
    </message>
    <message>
        <source>Standard Reset</source>
        <translation>Standaardreset</translation>
    </message>
    <message>
        <source>Need to unlock the device to help restore the default factory settings of the device, and solve problems such as network failures and no notification messages</source>
        <translation>Het apparaat moet ontgrendeld zijn; zet de fabrieksinstellingen terug en lost problemen op zoals netwerkstoringen en ontbrekende meldingen</translation>
    </message>
    <message>
        <source>Hard Reset</source>
        <translation>Volledige reset</translation>
    </message>
    <message>
        <source>No need to unlock the device, restore the device to factory settings to the latest operating system to help solve problems such as forgotten passwords, system freezes, insufficient memory, network failures, and no notification messages</source>
        <translation>Zonder het apparaat te ontgrendelen zet het de fabrieksinstellingen terug met het nieuwste systeem, tegen vergeten wachtwoorden, vastlopers, te weinig geheugen, netwerkstoringen en ontbrekende meldingen</translation>
    </message>
    <message>
        <source>Tip: Resetting your device will erase all your device data and settings</source>
        <translation>Tip: een reset wist alle gegevens en instellingen van het apparaat</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Volledig</translation>
    </message>
</context>
<context>
    <name>CReviewDialog</name>
    <message>
        <source>Enjoying the program?</source>
        <translation>Bevalt het programma?</translation>
    </message>
    <message>
        <source>Enjoying %1?</source>
        <translation>Bevalt %1?</translation>
    </message>
    <message>
        <source>If it helped you, please take a moment to rate it. Your review helps us make it better.</source>
        <translation>Heeft het u geholpen, neem dan even de tijd om het te beoordelen. Uw beoordeling helpt ons het te verbeteren.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Rate Now</source>
        <translation>Nu beoordelen</translation>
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
        <translation>Standaardreset mislukt</translation>
    </message>
    <message>
        <source>The device reset failed, you can try the following manual operations, or perform a deep reset.</source>
        <translation>De reset van het apparaat is mislukt. U kunt de volgende handmatige stappen proberen of een volledige reset uitvoeren.</translation>
    </message>
    <message>
        <source>The device accepted the reset but did not restart within a minute. Keep it connected and wait, or try the following manual operations.</source>
        <translation>Het apparaat heeft de reset geaccepteerd, maar is niet binnen een minuut opnieuw opgestart. Houd het aangesloten en wacht, of probeer de volgende handmatige stappen.</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>Terug naar start</translation>
    </message>
    <message>
        <source>Hard Reset</source>
        <translation>Volledige reset</translation>
    </message>
    <message>
        <source>The device refused the reset because Find My is on. On the device, open Settings, tap your name, then Find My, and turn it off. Then plug the device in again.</source>
        <translation>Het apparaat heeft de reset geweigerd omdat Zoek mijn is ingeschakeld. Open op het apparaat Instellingen, tik op uw naam en daarna op Zoek mijn, en schakel het uit. Sluit het apparaat daarna opnieuw aan.</translation>
    </message>
    <message>
        <source>The device refused the reset: "%1". Change this on the device, then plug it in again.</source>
        <translation>Het apparaat heeft de reset geweigerd: "%1". Wijzig dit op het apparaat en sluit het daarna opnieuw aan.</translation>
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
        <translation>Standaardreset</translation>
    </message>
    <message>
        <source>After resetting the device, all data will be erased, and the jailbroken device will return to the non-jailbroken state</source>
        <translation>Na de reset worden alle gegevens gewist en keert een gejailbreakt apparaat terug naar de niet-gejailbreakte staat</translation>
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
        <translation>Standaardreset geslaagd</translation>
    </message>
    <message>
        <source>After a while the device will reboot and perform system configuration</source>
        <translation>Het apparaat start zo opnieuw op en configureert het systeem</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gereed</translation>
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
        <translation>Firmware is gereed</translation>
    </message>
    <message>
        <source>Firmware version </source>
        <translation>Firmwareversie </translation>
    </message>
    <message>
        <source>is ready</source>
        <translation>is gereed</translation>
    </message>
    <message>
        <source>Device model:</source>
        <translation>Apparaatmodel:</translation>
    </message>
    <message>
        <source>Start Standard Repair</source>
        <translation>Standaardherstel starten</translation>
    </message>
    <message>
        <source>Start Advanced Repair</source>
        <translation>Geavanceerd herstel starten</translation>
    </message>
    <message>
        <source>Start Hard Reset</source>
        <translation>Volledige reset starten</translation>
    </message>
    <message>
        <source>Start Upgrate iOS</source>
        <translation>iOS-upgrade starten</translation>
    </message>
    <message>
        <source>Start Downgrade iOS</source>
        <translation>iOS-downgrade starten</translation>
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
        <translation>Standaardreset van het apparaat</translation>
    </message>
    <message>
        <source>Tip: Please unlock your device screen and trust this computer</source>
        <translation>Tip: ontgrendel het scherm van uw apparaat en vertrouw deze computer</translation>
    </message>
    <message>
        <source>Standard reset is not available for this connection. Use Hard Reset instead.</source>
        <translation>Standaardreset is niet beschikbaar voor deze verbinding. Gebruik in plaats daarvan Volledige reset.</translation>
    </message>
    <message>
        <source>Start Standard Reset</source>
        <translation>Standaardreset starten</translation>
    </message>
    <message>
        <source>After resetting the device, all data will be erased, and the jailbroken device will return to the non-jailbroken state</source>
        <translation>Na de reset worden alle gegevens gewist en keert een gejailbreakt apparaat terug naar de niet-gejailbreakte staat</translation>
    </message>
</context>
<context>
    <name>CUnzipFirmwareFailView</name>
    <message>
        <source>Failed to extract firmware! The firmware folder or its drive cannot be written. Please check that the drive is connected and writable, or choose another folder, and then retry.</source>
        <translation>Het uitpakken van de firmware is mislukt! Er kan niet worden geschreven naar de firmwaremap of het bijbehorende station. Controleer of het station is aangesloten en beschrijfbaar is, of kies een andere map, en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>CUnzipFirmwareFailView</source>
        <translation>CUnzipFirmwareFailView</translation>
    </message>
    <message>
        <source>Failed to extract firmware for insufficient space on the disk where you install the program. Please free up some space and then retry.</source>
        <translation>Uitpakken van de firmware mislukt wegens te weinig ruimte op de schijf waar het programma staat. Maak ruimte vrij en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Guide&gt;&gt;</source>
        <translation>Handleiding&gt;&gt;</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Failed to extract firmware! Your firmware is not downloaded completely or the file is damaged.</source>
        <translation>Uitpakken van de firmware mislukt! De firmware is niet volledig gedownload of het bestand is beschadigd.</translation>
    </message>
    <message>
        <source>Download  Again</source>
        <translation>Opnieuw downloaden</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>Terug naar start</translation>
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
        <translation>Kies een modus</translation>
    </message>
    <message>
        <source>Upgrate iOS</source>
        <translation>iOS upgraden</translation>
    </message>
    <message>
        <source>Support system upgrade and retain data</source>
        <translation>Systeem upgraden met behoud van gegevens</translation>
    </message>
    <message>
        <source>Including version and test version</source>
        <translation>Officiële en testversies</translation>
    </message>
    <message>
        <source>Downgrade iOS</source>
        <translation>iOS downgraden</translation>
    </message>
    <message>
        <source>Supports downgrading the system witout preserving data</source>
        <translation>Systeem downgraden zonder behoud van gegevens</translation>
    </message>
    <message>
        <source>Only for downgrading to an officially supported version by Apple</source>
        <translation>Downgraden alleen naar een versie die Apple officieel ondersteunt</translation>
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
        <translation>Uitpakken van de firmware mislukt! De firmware is niet volledig gedownload of het bestand is beschadigd.</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>Opnieuw downloaden</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>Terug naar start</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Professional iOS/iPadOS/tvOS Repair Tool</source>
        <translation>Professionele hersteltool voor iOS/iPadOS/tvOS</translation>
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
        <translation>Annuleren</translation>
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
        <translation>Annuleren</translation>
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
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximaliseren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Startpagina</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Ondersteuning</translation>
    </message>
</context>
<context>
    <name>CEnterDFUModeView</name>
    <message>
        <source>Hold down the Menu and Play/Pause buttons. Release them after about 6 seconds. When your Apple TV enters recovery mode, the program will proceed to the next step.</source>
        <translation>Houd de knoppen Menu en Afspelen/Pauze ingedrukt. Laat ze na ongeveer 6 seconden los. Zodra uw Apple TV in herstelmodus staat, gaat het programma naar de volgende stap.</translation>
    </message>
    <message>
        <source>Quickly press the Volume Up button first and then the Volume Down button. Press and hold the Side button until the screen turns black.</source>
        <translation>Druk kort op de knop Volume omhoog en daarna op Volume omlaag. Houd de zijknop ingedrukt tot het scherm zwart wordt.</translation>
    </message>
    <message>
        <source>As soon as the screen goes black, press and hold the Volume Down button together with the Power button for 5 seconds.</source>
        <translation>Zodra het scherm zwart wordt, houdt u Volume omlaag en de aan/uit-knop samen 5 seconden ingedrukt.</translation>
    </message>
    <message>
        <source>After 5 seconds, release the Power button but keep holding the Volume Down button for at least 5 seconds.</source>
        <translation>Laat na 5 seconden de aan/uit-knop los, maar houd Volume omlaag nog minstens 5 seconden ingedrukt.</translation>
    </message>
    <message>
        <source>Press and hold the Side button and Volume Down button together for 8-10 seconds.</source>
        <translation>Houd de zijknop en Volume omlaag samen 8-10 seconden ingedrukt.</translation>
    </message>
    <message>
        <source>Release the Side button but continue holding the Volume Down button for at least 5 seconds.</source>
        <translation>Laat de zijknop los, maar houd Volume omlaag nog minstens 5 seconden ingedrukt.</translation>
    </message>
    <message>
        <source>Press and hold Side button and Home button simultaneously for 8-10 seconds.</source>
        <translation>Houd de zijknop en de thuisknop tegelijk 8-10 seconden ingedrukt.</translation>
    </message>
    <message>
        <source>Release the Side button but continue holding the Home button for at least 5 seconds.</source>
        <translation>Laat de zijknop los, maar houd de thuisknop nog minstens 5 seconden ingedrukt.</translation>
    </message>
    <message>
        <source>Quickly press the Volume Up button first and then the Volume Down button. Press and hold the Power button until the screen turns black.</source>
        <translation>Druk kort op de knop Volume omhoog en daarna op Volume omlaag. Houd de aan/uit-knop ingedrukt tot het scherm zwart wordt.</translation>
    </message>
    <message>
        <source>Press and hold the Power button and Home button simultaneously for 8-10 seconds.</source>
        <translation>Houd de aan/uit-knop en de thuisknop tegelijk 8-10 seconden ingedrukt.</translation>
    </message>
    <message>
        <source>Release the Power button but continue holding the Home button for at least 5 seconds.</source>
        <translation>Laat de aan/uit-knop los, maar houd de thuisknop nog minstens 5 seconden ingedrukt.</translation>
    </message>
    <message>
        <source>Press and hold the Power button and Volume Down button together for 8-10 seconds.</source>
        <translation>Houd de aan/uit-knop en Volume omlaag samen 8-10 seconden ingedrukt.</translation>
    </message>
    <message>
        <source>Release the Power button but continue holding the Volume Down button for at least 5 seconds.</source>
        <translation>Laat de aan/uit-knop los, maar houd Volume omlaag nog minstens 5 seconden ingedrukt.</translation>
    </message>
    <message>
        <source>Use a Micro-USB cable to connect your Apple TV and computer. For 3rd generation, plug in the power cord. For 2nd generation, leave it unplugged.</source>
        <translation>Verbind uw Apple TV met de computer via een micro-USB-kabel. Bij de 3e generatie sluit u de voedingskabel aan; bij de 2e generatie laat u die los.</translation>
    </message>
    <message>
        <source>Hold down the Menu and Down buttons on the Remote. Release the buttons until the indicator light on the box begins flashing rapidly.</source>
        <translation>Houd de knoppen Menu en Omlaag op de afstandsbediening ingedrukt. Laat ze los zodra het lampje op het kastje snel begint te knipperen.</translation>
    </message>
    <message>
        <source>Use a USB-C cable to connect your Apple TV and computer. Plug in the power cord.</source>
        <translation>Verbind uw Apple TV met de computer via een USB-C-kabel. Sluit de voedingskabel aan.</translation>
    </message>
    <message>
        <source>Hold down the Menu and Home buttons on the Remote. Release the buttons until the indicator light on the box begins flashing rapidly.</source>
        <translation>Houd de knoppen Menu en Thuis op de afstandsbediening ingedrukt. Laat ze los zodra het lampje op het kastje snel begint te knipperen.</translation>
    </message>
    <message>
        <source>Please try to enter recovery mode</source>
        <translation>Probeer de herstelmodus</translation>
    </message>
    <message>
        <source>Apple TV (3rd/2nd Generation)</source>
        <translation>Apple TV (3e/2e generatie)</translation>
    </message>
    <message>
        <source>To begin repairing your device, make sure it's connected to the computer and follow the steps below to put it in Recovery/DFU Mode.</source>
        <translation>Om uw apparaat te herstellen, controleert u of het met de computer verbonden is en volgt u de stappen hieronder om het in herstel-/DFU-modus te zetten.</translation>
    </message>
    <message>
        <source>View video operation tutorial</source>
        <translation>Videohandleiding bekijken</translation>
    </message>
    <message>
        <source>Other device types:</source>
        <translation>Andere apparaattypen:</translation>
    </message>
    <message>
        <source>iPhone 8 and above</source>
        <translation>iPhone 8 en nieuwer</translation>
    </message>
    <message>
        <source>Other iPhone Models</source>
        <translation>Andere iPhone-modellen</translation>
    </message>
    <message>
        <source>iPad Models with Face ID</source>
        <translation>iPad-modellen met Face ID</translation>
    </message>
    <message>
        <source>iPad Models with Home Button</source>
        <translation>iPad-modellen met thuisknop</translation>
    </message>
    <message>
        <source>iPod touch 6 and ealier</source>
        <translation>iPod touch 6 en ouder</translation>
    </message>
    <message>
        <source>or</source>
        <translation>of</translation>
    </message>
    <message>
        <source>repair the iTunes driver</source>
        <translation>het iTunes-stuurprogramma herstellen</translation>
    </message>
    <message>
        <source>Can't enter DFU mode?</source>
        <translation>Lukt DFU-modus niet?</translation>
    </message>
    <message>
        <source>Keep Holding Home Button</source>
        <translation>Thuisknop ingedrukt houden</translation>
    </message>
    <message>
        <source>Click Start button.</source>
        <translation>Klik op de knop Start.</translation>
    </message>
</context>
<context>
    <name>CEnterRecoveryModeView</name>
    <message>
        <source>Connect the device to your computer.</source>
        <translation>Sluit het apparaat aan op uw computer.</translation>
    </message>
    <message>
        <source>Quickly press the Volume Up button. Then quickly press the Volume Down button.</source>
        <translation>Druk kort op Volume omhoog. Druk daarna kort op Volume omlaag.</translation>
    </message>
    <message>
        <source>Press and hold the Power button until you see the &quot;Connect to iTunes&quot; logo. Don't release the button when you see Apple logo.</source>
        <translation>Houd de aan/uit-knop ingedrukt tot u het logo &quot;Verbind met iTunes&quot; ziet. Laat de knop niet los wanneer u het Apple-logo ziet.</translation>
    </message>
    <message>
        <source>Please make sure your device is connected.</source>
        <translation>Zorg dat uw apparaat is aangesloten.</translation>
    </message>
    <message>
        <source>Press and hold the Side and Volume Down buttons at the same time. Don't release the buttons when you see the Apple logo.</source>
        <translation>Houd de zijknop en Volume omlaag tegelijk ingedrukt. Laat de knoppen niet los wanneer u het Apple-logo ziet.</translation>
    </message>
    <message>
        <source>Press and hold the Power and Home buttons at the same time. Don't release the buttons when you see the Apple logo.</source>
        <translation>Houd de aan/uit-knop en de thuisknop tegelijk ingedrukt. Laat de knoppen niet los wanneer u het Apple-logo ziet.</translation>
    </message>
    <message>
        <source>Press and hold the Power and Volume Down buttons at the same time. Don't release the buttons when you see the Apple logo.</source>
        <translation>Houd de aan/uit-knop en Volume omlaag tegelijk ingedrukt. Laat de knoppen niet los wanneer u het Apple-logo ziet.</translation>
    </message>
    <message>
        <source>Keep holding both buttons until you see the icon &quot;Connect to iTunes&quot; on your device.</source>
        <translation>Houd beide knoppen ingedrukt tot u het symbool &quot;Verbind met iTunes&quot; op uw apparaat ziet.</translation>
    </message>
    <message>
        <source>Use a Micro-USB cable to connect your Apple TV and computer. For 3rd generation, plug in the power cord. For 2nd generation, leave it unplugged.</source>
        <translation>Verbind uw Apple TV met de computer via een micro-USB-kabel. Bij de 3e generatie sluit u de voedingskabel aan; bij de 2e generatie laat u die los.</translation>
    </message>
    <message>
        <source>Use a USB-C cable to connect your Apple TV and computer. Plug in the power cord.</source>
        <translation>Verbind uw Apple TV met de computer via een USB-C-kabel. Sluit de voedingskabel aan.</translation>
    </message>
    <message>
        <source>Hold down the Menu and Down buttons on the Remote. Release the buttons until the indicator light on the box begins flashing rapidly.</source>
        <translation>Houd de knoppen Menu en Omlaag op de afstandsbediening ingedrukt. Laat ze los zodra het lampje op het kastje snel begint te knipperen.</translation>
    </message>
    <message>
        <source>Hold down the Menu and Home buttons on the Remote. Release the buttons until the indicator light on the box begins flashing rapidly.</source>
        <translation>Houd de knoppen Menu en Thuis op de afstandsbediening ingedrukt. Laat ze los zodra het lampje op het kastje snel begint te knipperen.</translation>
    </message>
    <message>
        <source>Hold down the Menu and Play/Pause buttons. Release them after about 6 seconds. When your Apple TV enters recovery mode, the program will proceed to the next step.</source>
        <translation>Houd de knoppen Menu en Afspelen/Pauze ingedrukt. Laat ze na ongeveer 6 seconden los. Zodra uw Apple TV in herstelmodus staat, gaat het programma naar de volgende stap.</translation>
    </message>
    <message>
        <source>Can't enter recovery mode?</source>
        <translation>Lukt de herstelmodus niet?</translation>
    </message>
    <message>
        <source>Please try to enter DFU mode</source>
        <translation>Probeer de DFU-modus</translation>
    </message>
    <message>
        <source>Apple TV (3rd/2nd Generation)</source>
        <translation>Apple TV (3e/2e generatie)</translation>
    </message>
    <message>
        <source>To begin repairing your device, make sure it's connected to the computer and follow the steps below to put it in Recovery/DFU Mode.</source>
        <translation>Om uw apparaat te herstellen, controleert u of het met de computer verbonden is en volgt u de stappen hieronder om het in herstel-/DFU-modus te zetten.</translation>
    </message>
    <message>
        <source>View video operation tutorial</source>
        <translation>Videohandleiding bekijken</translation>
    </message>
    <message>
        <source>Other device types:</source>
        <translation>Andere apparaattypen:</translation>
    </message>
    <message>
        <source>iPhone 8 and above</source>
        <translation>iPhone 8 en nieuwer</translation>
    </message>
    <message>
        <source>Other iPhone Models</source>
        <translation>Andere iPhone-modellen</translation>
    </message>
    <message>
        <source>iPad Models with Face ID</source>
        <translation>iPad-modellen met Face ID</translation>
    </message>
    <message>
        <source>iPad Models with Home Button</source>
        <translation>iPad-modellen met thuisknop</translation>
    </message>
    <message>
        <source>iPod touch 6 and ealier</source>
        <translation>iPod touch 6 en ouder</translation>
    </message>
    <message>
        <source>or</source>
        <translation>of</translation>
    </message>
    <message>
        <source>repair the iTunes driver</source>
        <translation>het iTunes-stuurprogramma herstellen</translation>
    </message>
</context>
<context>
    <name>EnterDFUModeView</name>
    <message>
        <source>Start </source>
        <translation>Start</translation>
    </message>
</context>
</TS>
