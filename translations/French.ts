<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
        <translation>Veuillez connecter l'appareil à l'ordinateur</translation>
    </message>
    <message>
        <source>Tip: Please make sure that the USB cable has the function of data transmission and can be used normally</source>
        <translation>Astuce : assurez-vous que le câble USB permet le transfert de données et fonctionne normalement</translation>
    </message>
    <message>
        <source>Device connected but not recognized?</source>
        <translation>Appareil connecté mais non reconnu ?</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>non connecté</translation>
    </message>
    <message>
        <source>Getting...</source>
        <translation>Récupération...</translation>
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
        <translation>Entrée en mode de récupération, veuillez patienter</translation>
    </message>
    <message>
        <source>Exit recovery mode, please wait</source>
        <translation>Sortie du mode de récupération, veuillez patienter</translation>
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
        <translation>Mode de récupération activé avec succès</translation>
    </message>
    <message>
        <source>Failed to enter recovery mode</source>
        <translation>Échec de l'entrée en mode de récupération</translation>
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
        <translation>Sortie du mode de récupération réussie</translation>
    </message>
    <message>
        <source>Failed to exit recovery mode</source>
        <translation>Échec de la sortie du mode de récupération</translation>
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
        <translation>Échec du téléchargement du firmware. Revenez en arrière pour vérifier votre connexion réseau et réessayez.</translation>
    </message>
    <message>
        <source>browser download</source>
        <translation>téléchargement par navigateur</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>CFirmwareDownloadView</name>
    <message>
        <source>The firmware cannot be saved in the folder you&apos;ve chosen. Please check that the folder still exists and can be written, or change the download path and try again.</source>
        <translation>Le firmware ne peut pas être enregistré dans le dossier choisi. Vérifiez que le dossier existe toujours et est accessible en écriture, ou changez de dossier de téléchargement, puis réessayez.</translation>
    </message>
    <message>
        <source>The download cannot be noted: neither %1 nor %2 can be written, and the program notes every firmware download there so that an unfinished one can be cleaned up later. Please make one of them writable and try again.</source>
        <translation>Le téléchargement ne peut pas être noté : ni %1 ni %2 n&apos;est accessible en écriture, et le programme y note chaque téléchargement de firmware afin qu&apos;un téléchargement inachevé puisse être nettoyé plus tard. Rendez l&apos;un des deux accessible en écriture, puis réessayez.</translation>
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
        <translation>Espace de stockage insuffisant. Libérez de l'espace sur le disque choisi pour le firmware ou changez de dossier de téléchargement, puis réessayez.</translation>
    </message>
    <message>
        <source>Are you sure you want to stop downloading the firmware package?</source>
        <translation>Voulez-vous vraiment arrêter le téléchargement du firmware ?</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Start Standard Repair</source>
        <translation>Lancer la réparation standard</translation>
    </message>
    <message>
        <source>Start Advanced Repair</source>
        <translation>Lancer la réparation avancée</translation>
    </message>
    <message>
        <source>Start Hard Reset</source>
        <translation>Lancer la réinitialisation complète</translation>
    </message>
    <message>
        <source>Start Upgrate iOS</source>
        <translation>Lancer la mise à niveau iOS</translation>
    </message>
    <message>
        <source>Start Downgrade iOS</source>
        <translation>Lancer la rétrogradation iOS</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Stopping downloading firmware...</source>
        <translation>Arrêt du téléchargement du firmware...</translation>
    </message>
    <message>
        <source>Downloading firmware, please wait...</source>
        <translation>Téléchargement du firmware, veuillez patienter...</translation>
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
        <translation>Le téléchargement du firmware peut prendre du temps, veuillez patienter</translation>
    </message>
    <message>
        <source>Before starting the repair, you need to download or import the firmware</source>
        <translation>Avant de lancer la réparation, vous devez télécharger ou importer le firmware</translation>
    </message>
    <message>
        <source>Before starting the reset, you need to download or import the firmware</source>
        <translation>Avant de lancer la réinitialisation, vous devez télécharger ou importer le firmware</translation>
    </message>
    <message>
        <source>Before starting the Upgrate, you need to download or import the firmware</source>
        <translation>Avant de lancer la mise à niveau, vous devez télécharger ou importer le firmware</translation>
    </message>
    <message>
        <source>Your current device cannot be upgraded, it is already the highest version officially supported by Apple</source>
        <translation>Votre appareil ne peut pas être mis à niveau : il a déjà la version la plus récente prise en charge par Apple</translation>
    </message>
    <message>
        <source>Before starting the Downgrade, you need to download or import the firmware</source>
        <translation>Avant de lancer la rétrogradation, vous devez télécharger ou importer le firmware</translation>
    </message>
    <message>
        <source>Your current device cannot be downgraded, it is already the minimum version officially supported by Apple</source>
        <translation>Votre appareil ne peut pas être rétrogradé : il a déjà la version la plus ancienne prise en charge par Apple</translation>
    </message>
    <message>
        <source>Getting...</source>
        <translation>Récupération...</translation>
    </message>
    <message>
        <source>Device model:</source>
        <translation>Modèle de l’appareil :</translation>
    </message>
    <message>
        <source>Native system:</source>
        <translation>Système actuel :</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Version du firmware :</translation>
    </message>
    <message>
        <source>Download path:</source>
        <translation>Dossier de téléchargement :</translation>
    </message>
    <message>
        <source>Tip: Downgrade iOS will erase all your device data and settings</source>
        <translation>Astuce : la rétrogradation d'iOS efface toutes les données et tous les réglages de l'appareil</translation>
    </message>
    <message>
        <source>Please note that beta system users do not currently support data retention during the downgrade process. We recommend selecting Delete Data and Downgrade.</source>
        <translation>Les utilisateurs d'un système bêta ne peuvent pas encore conserver leurs données pendant la rétrogradation. Nous recommandons de choisir Supprimer les données et rétrograder.</translation>
    </message>
    <message>
        <source>Can't get the firmware?</source>
        <translation>Impossible d'obtenir le firmware ?</translation>
    </message>
    <message>
        <source>download via browser</source>
        <translation>télécharger via le navigateur</translation>
    </message>
    <message>
        <source>Firmware has been downloaded to your computer?</source>
        <translation>Le firmware est déjà téléchargé sur votre ordinateur ?</translation>
    </message>
    <message>
        <source>Select it</source>
        <translation>Sélectionnez-le</translation>
    </message>
    <message>
        <source>manually to start the fix now</source>
        <translation>manuellement pour lancer la réparation</translation>
    </message>
    <message>
        <source>Select the firmware package to fix your iOS system</source>
        <translation>Sélectionnez le firmware pour réparer votre système iOS</translation>
    </message>
    <message>
        <source>zip Files (*.zip *.ipsw *.bmp)</source>
        <translation>Fichiers zip (*.zip *.ipsw *.bmp)</translation>
    </message>
    <message>
        <source>Select a folder to save the firmware file</source>
        <translation>Choisissez un dossier où enregistrer le firmware</translation>
    </message>
    <message>
        <source>This device is too new for the installed restore tools. It cannot be restored on this computer.</source>
        <translation>Cet appareil est trop récent pour les outils de restauration installés. Il ne peut pas être restauré sur cet ordinateur.</translation>
    </message>
    <message>
        <source>The installed restore tools cannot restore this iOS version. Choose an earlier version or install a newer idevicerestore.</source>
        <translation>Les outils de restauration installés ne peuvent pas restaurer cette version d&apos;iOS. Choisissez une version antérieure ou installez un idevicerestore plus récent.</translation>
    </message>
    <message>
        <source>No firmware catalogue is set, so no firmware can be listed. Set one in RestovaneConfig.ini or select a firmware package manually.</source>
        <translation>Aucun catalogue de firmware n'est défini, aucun firmware ne peut donc être listé. Indiquez-en un dans RestovaneConfig.ini ou sélectionnez manuellement un paquet de firmware.</translation>
    </message>
    <message>
        <source>The firmware catalogue could not be reached. Check the internet connection and try again, or select a firmware package manually.</source>
        <translation>Le catalogue de firmware est injoignable. Vérifiez la connexion Internet et réessayez, ou sélectionnez manuellement un paquet de firmware.</translation>
    </message>
    <message>
        <source>The firmware catalogue answered, but its answer could not be used. Select a firmware package manually.</source>
        <translation>Le catalogue de firmware a répondu, mais sa réponse est inutilisable. Sélectionnez manuellement un paquet de firmware.</translation>
    </message>
    <message>
        <source>The firmware catalogue lists no signed firmware for this device model, and only signed firmware can be restored.</source>
        <translation>Le catalogue de firmware ne contient aucun firmware signé pour ce modèle d'appareil, et seul un firmware signé peut être restauré.</translation>
    </message>
    <message>
        <source>The installed restore tools cannot restore the newest iOS version, which this mode always uses. Select an earlier firmware package manually, choose an earlier version in the repair's Advanced Mode, or install a newer idevicerestore.</source>
        <translation>Les outils de restauration installés ne peuvent pas restaurer la version d'iOS la plus récente, que ce mode utilise toujours. Sélectionnez manuellement un paquet de firmware antérieur, choisissez une version antérieure dans le Mode avancé de la réparation, ou installez un idevicerestore plus récent.</translation>
    </message>
    <message>
        <source>The installed restore tools cannot restore this iOS version. Select a firmware package of an earlier version manually, or install a newer idevicerestore.</source>
        <translation>Les outils de restauration installés ne peuvent pas restaurer cette version d'iOS. Sélectionnez manuellement un paquet de firmware d'une version antérieure, ou installez un idevicerestore plus récent.</translation>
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
        <translation>Récupération du firmware, veuillez patienter...</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>La version du firmware</translation>
    </message>
    <message>
        <source>is available for download</source>
        <translation>est disponible au téléchargement</translation>
    </message>
    <message>
        <source>is ready</source>
        <translation>est prête</translation>
    </message>
    <message>
        <source>No matching firmware package yet</source>
        <translation>Aucun firmware correspondant pour l'instant</translation>
    </message>
    <message>
        <source>Your device does not have a matching firmware package</source>
        <translation>Aucun firmware ne correspond à votre appareil</translation>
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
        <translation>Réparer à nouveau</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>Retour à l'accueil</translation>
    </message>
    <message>
        <source>1. Reconnect your device and</source>
        <translation>1. Reconnectez votre appareil et</translation>
    </message>
    <message>
        <source>inspect iTunes</source>
        <translation>vérifiez iTunes</translation>
    </message>
    <message>
        <source>, then try again.</source>
        <translation>, puis réessayez.</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Mode avancé</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>2. If the fix still fails, go back and try another firmware version.</source>
        <translation>2. Si la réparation échoue encore, revenez en arrière et essayez une autre version du firmware.</translation>
    </message>
    <message>
        <source>2. If the reset still fails, go back to try other firmware versions or use</source>
        <translation>2. Si la réinitialisation échoue encore, revenez essayer d'autres versions du firmware ou utilisez le</translation>
    </message>
    <message>
        <source>2. If the upgrate still fails,go back to other firmware versions</source>
        <translation>2. Si la mise à niveau échoue encore, revenez essayer d'autres versions du firmware</translation>
    </message>
    <message>
        <source>2. If the downgrade still fails,go back to other firmware versions</source>
        <translation>2. Si la rétrogradation échoue encore, revenez essayer d'autres versions du firmware</translation>
    </message>
    <message>
        <source>2. If it still fails, go back to try other firmware versions or use</source>
        <translation>2. Si cela échoue encore, revenez essayer d'autres versions du firmware ou utilisez le</translation>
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
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Hard Reset successful. Wait for a short time. your device will start soon</source>
        <translation>Réinitialisation complète réussie. Patientez un instant, votre appareil va bientôt démarrer</translation>
    </message>
    <message>
        <source>iOS upgrade successful. Wait for a short time. your device will start soon</source>
        <translation>Mise à niveau iOS réussie. Patientez un instant, votre appareil va bientôt démarrer</translation>
    </message>
    <message>
        <source>iOS Downgrade successful. Wait for a short time. your device will start soon</source>
        <translation>Rétrogradation iOS réussie. Patientez un instant, votre appareil va bientôt démarrer</translation>
    </message>
    <message>
        <source>The program has successfully fixed your device. Wait for a short time. Your device will start soon.</source>
        <translation>Le programme a réparé votre appareil. Patientez un instant, votre appareil va bientôt démarrer.</translation>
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
        <translation>Gardez votre appareil connecté et ne l'utilisez pas, afin d'éviter de le bloquer</translation>
    </message>
    <message>
        <source>(a) If you can see the progress bar on your device and it is still moving, keep waiting.</source>
        <translation>(a) Si une barre de progression avance encore sur votre appareil, continuez d'attendre.</translation>
    </message>
    <message>
        <source>(b) If there is no progress bar or your device is stuck in other modes, click the button &quot;Quit&quot; to close the program, and then restart it to try again.</source>
        <translation>(b) S'il n'y a pas de barre de progression ou si votre appareil est bloqué dans un autre mode, cliquez sur le bouton « Quitter » pour fermer le programme, puis relancez-le pour réessayer.</translation>
    </message>
    <message>
        <source>The fixing process is stuck.</source>
        <translation>La réparation est bloquée.</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Attendre</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>CMainView</name>
    <message>
        <source>Fix iTunes</source>
        <translation>Réparer iTunes</translation>
    </message>
    <message>
        <source>Message Center</source>
        <translation>Centre de messages</translation>
    </message>
    <message>
        <source>Quorvia makes simple, dependable tools that repair, reset and update iPhone, iPad, iPod touch and Apple TV, so that everyone can keep their devices running without losing their data.</source>
        <translation>Quorvia crée des outils simples et fiables qui réparent, réinitialisent et mettent à jour iPhone, iPad, iPod touch et Apple TV, pour que chacun garde ses appareils en marche sans perdre ses données.</translation>
    </message>
    <message>
        <source>Standard Mode</source>
        <translation>Mode standard</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Mode avancé</translation>
    </message>
    <message>
        <source>Standard Reset</source>
        <translation>Réinitialisation standard</translation>
    </message>
    <message>
        <source>Hard Reset</source>
        <translation>Réinitialisation complète</translation>
    </message>
    <message>
        <source>Upgrate iOS</source>
        <translation>Mettre à niveau iOS</translation>
    </message>
    <message>
        <source>Downgrade iOS</source>
        <translation>Rétrograder iOS</translation>
    </message>
    <message>
        <source>Are you sure that you want to exit the program?</source>
        <translation>Voulez-vous vraiment quitter le programme ?</translation>
    </message>
    <message>
        <source>The program could not be restarted. Please close it and start it again.</source>
        <translation>Le programme n'a pas pu redémarrer. Veuillez le fermer et le relancer.</translation>
    </message>
    <message>
        <source>To work normally, Quorvia Mendrel will prevent iTunes from opening. If you want to open iTunes, you need to close the program.</source>
        <translation>Pour fonctionner normalement, Quorvia Mendrel empêche l'ouverture d'iTunes. Pour ouvrir iTunes, vous devez fermer le programme.</translation>
    </message>
    <message>
        <source>A restore of your device is running. Exiting now stops it, and the device may then need to be restored again. Are you sure that you want to exit the program?</source>
        <translation>Une restauration de votre appareil est en cours. Quitter maintenant l&apos;arrête, et l&apos;appareil devra peut-être être restauré à nouveau. Voulez-vous vraiment quitter le programme ?</translation>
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
        <translation>Réparation du système Apple</translation>
    </message>
    <message>
        <source>Fix most of the system problems, such as crash, black screen, always displaying Apple logo, always in Recovery mode, etc.</source>
        <translation>Corrige la plupart des problèmes système : plantage, écran noir, logo Apple figé, blocage en mode de récupération, etc.</translation>
    </message>
    <message>
        <source>Start Repair</source>
        <translation>Lancer la réparation</translation>
    </message>
    <message>
        <source>Enter/Exit Recovery Mode</source>
        <translation>Entrer/sortir du mode de récupération</translation>
    </message>
    <message>
        <source>One click to enter or exit recovery mode without any operation on your device.</source>
        <translation>Entrez ou sortez du mode de récupération en un clic, sans rien faire sur votre appareil.</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sortir</translation>
    </message>
    <message>
        <source>Reset iDevices</source>
        <translation>Réinitialiser les iDevices</translation>
    </message>
    <message>
        <source>Get your iPhone/iPad/iPod Touch easily reset to different status as you want.</source>
        <translation>Réinitialisez facilement votre iPhone/iPad/iPod Touch dans l'état de votre choix.</translation>
    </message>
    <message>
        <source>IOS Upgrade/Downgrade</source>
        <translation>Mise à niveau/rétrogradation iOS</translation>
    </message>
    <message>
        <source>iPhone free upgrade / downgrade to easily update your mobile phone system</source>
        <translation>Mise à niveau / rétrogradation gratuite de l'iPhone pour actualiser facilement son système</translation>
    </message>
    <message>
        <source>FREE</source>
        <translation>GRATUIT</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The one-key entry/exit recovery mode function needs to use a USB cable to connect your device to the computer.</source>
        <translation>La fonction d'entrée/sortie du mode de récupération en un clic nécessite un câble USB reliant votre appareil à l'ordinateur.</translation>
    </message>
    <message>
        <source>Device connected but not recognized?</source>
        <translation>Appareil connecté mais non reconnu ?</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>NOUVEAU</translation>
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
        <translation>Déverrouillez l'écran de l'appareil</translation>
    </message>
    <message>
        <source>Replace the USB port and reconnect the device</source>
        <translation>Changez de port USB et reconnectez l'appareil</translation>
    </message>
    <message>
        <source>Replace with a new USB cable</source>
        <translation>Utilisez un nouveau câble USB</translation>
    </message>
    <message>
        <source>The above methods still fail to connect the device, please try to use the</source>
        <translation>Si l'appareil ne se connecte toujours pas, essayez la fonction</translation>
    </message>
    <message>
        <source>system repair</source>
        <translation>réparation du système</translation>
    </message>
    <message>
        <source>function to repair your device</source>
        <translation>pour réparer votre appareil</translation>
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
        <translation>Veuillez choisir un type de réparation</translation>
    </message>
    <message>
        <source>Standard Mode</source>
        <translation>Mode standard</translation>
    </message>
    <message>
        <source>(Retain Data)</source>
        <translation>(Conserve les données)</translation>
    </message>
    <message>
        <source>Fix most of the system problems, such as crash, black screen, always displaying Apple logo, always in Recovery mode, etc,</source>
        <translation>Corrige la plupart des problèmes système : plantage, écran noir, logo Apple figé, blocage en mode de récupération, etc.</translation>
    </message>
    <message>
        <source>Advanced Mode_title</source>
        <translation>Mode avancé</translation>
    </message>
    <message>
        <source>(Delete Data)</source>
        <translation>(Supprime les données)</translation>
    </message>
    <message>
        <source>Choose this mode if you forget your screen lock password, or if standard mode doesn't solve your device problems.</source>
        <translation>Choisissez ce mode si vous avez oublié le code de verrouillage ou si le mode standard ne résout pas les problèmes de votre appareil.</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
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
        <translation>Veuillez choisir un type de réinitialisation</translation>
    </message>
    <message>
        <source>Standard Reset</source>
        <translation>Réinitialisation standard</translation>
    </message>
    <message>
        <source>Need to unlock the device to help restore the default factory settings of the device, and solve problems such as network failures and no notification messages</source>
        <translation>L'appareil doit être déverrouillé ; rétablit ses réglages d'usine et résout des problèmes comme les pannes réseau ou l'absence de notifications</translation>
    </message>
    <message>
        <source>Hard Reset</source>
        <translation>Réinitialisation complète</translation>
    </message>
    <message>
        <source>No need to unlock the device, restore the device to factory settings to the latest operating system to help solve problems such as forgotten passwords, system freezes, insufficient memory, network failures, and no notification messages</source>
        <translation>Sans déverrouiller l'appareil, rétablit les réglages d'usine avec le dernier système pour résoudre mots de passe oubliés, blocages, mémoire insuffisante, pannes réseau et absence de notifications</translation>
    </message>
    <message>
        <source>Tip: Resetting your device will erase all your device data and settings</source>
        <translation>Astuce : la réinitialisation efface toutes les données et tous les réglages de l'appareil</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Complète</translation>
    </message>
</context>
<context>
    <name>CReviewDialog</name>
    <message>
        <source>Enjoying the program?</source>
        <translation>Le programme vous plaît ?</translation>
    </message>
    <message>
        <source>Enjoying %1?</source>
        <translation>%1 vous plaît ?</translation>
    </message>
    <message>
        <source>If it helped you, please take a moment to rate it. Your review helps us make it better.</source>
        <translation>S'il vous a aidé, prenez un instant pour le noter. Votre avis nous aide à l'améliorer.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Rate Now</source>
        <translation>Noter</translation>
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
        <translation>Échec de la réinitialisation standard</translation>
    </message>
    <message>
        <source>The device reset failed, you can try the following manual operations, or perform a deep reset.</source>
        <translation>La réinitialisation de l’appareil a échoué. Vous pouvez essayer les opérations manuelles suivantes ou une réinitialisation complète.</translation>
    </message>
    <message>
        <source>The device accepted the reset but did not restart within a minute. Keep it connected and wait, or try the following manual operations.</source>
        <translation>L'appareil a accepté la réinitialisation mais n'a pas redémarré en une minute. Laissez-le connecté et patientez, ou essayez les opérations manuelles suivantes.</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>Retour à l'accueil</translation>
    </message>
    <message>
        <source>Hard Reset</source>
        <translation>Réinitialisation complète</translation>
    </message>
    <message>
        <source>The device refused the reset because Find My is on. On the device, open Settings, tap your name, then Find My, and turn it off. Then plug the device in again.</source>
        <translation>L'appareil a refusé la réinitialisation, car Localiser est activé. Sur l'appareil, ouvrez Réglages, touchez votre nom, puis Localiser, et désactivez-le. Rebranchez ensuite l'appareil.</translation>
    </message>
    <message>
        <source>The device refused the reset: "%1". Change this on the device, then plug it in again.</source>
        <translation>L'appareil a refusé la réinitialisation : « %1 ». Modifiez ce point sur l'appareil, puis rebranchez-le.</translation>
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
        <translation>Réinitialisation standard</translation>
    </message>
    <message>
        <source>After resetting the device, all data will be erased, and the jailbroken device will return to the non-jailbroken state</source>
        <translation>Après la réinitialisation, toutes les données seront effacées et un appareil jailbreaké reviendra à l'état non jailbreaké</translation>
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
        <translation>Réinitialisation standard réussie</translation>
    </message>
    <message>
        <source>After a while the device will reboot and perform system configuration</source>
        <translation>L'appareil va bientôt redémarrer et configurer son système</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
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
        <translation>Le firmware est prêt</translation>
    </message>
    <message>
        <source>Firmware version </source>
        <translation>Version du firmware </translation>
    </message>
    <message>
        <source>is ready</source>
        <translation>est prête</translation>
    </message>
    <message>
        <source>Device model:</source>
        <translation>Modèle de l’appareil :</translation>
    </message>
    <message>
        <source>Start Standard Repair</source>
        <translation>Lancer la réparation standard</translation>
    </message>
    <message>
        <source>Start Advanced Repair</source>
        <translation>Lancer la réparation avancée</translation>
    </message>
    <message>
        <source>Start Hard Reset</source>
        <translation>Lancer la réinitialisation complète</translation>
    </message>
    <message>
        <source>Start Upgrate iOS</source>
        <translation>Lancer la mise à niveau iOS</translation>
    </message>
    <message>
        <source>Start Downgrade iOS</source>
        <translation>Lancer la rétrogradation iOS</translation>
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
        <translation>Réinitialisation standard de l'appareil</translation>
    </message>
    <message>
        <source>Tip: Please unlock your device screen and trust this computer</source>
        <translation>Astuce : déverrouillez l'écran de votre appareil et faites confiance à cet ordinateur</translation>
    </message>
    <message>
        <source>Standard reset is not available for this connection. Use Hard Reset instead.</source>
        <translation>La réinitialisation standard n&apos;est pas disponible pour cette connexion. Utilisez plutôt la réinitialisation complète.</translation>
    </message>
    <message>
        <source>Start Standard Reset</source>
        <translation>Lancer la réinitialisation standard</translation>
    </message>
    <message>
        <source>After resetting the device, all data will be erased, and the jailbroken device will return to the non-jailbroken state</source>
        <translation>Après la réinitialisation, toutes les données seront effacées et un appareil jailbreaké reviendra à l'état non jailbreaké</translation>
    </message>
</context>
<context>
    <name>CUnzipFirmwareFailView</name>
    <message>
        <source>Failed to extract firmware! The firmware folder or its drive cannot be written. Please check that the drive is connected and writable, or choose another folder, and then retry.</source>
        <translation>Échec de l&apos;extraction du firmware ! Impossible d&apos;écrire dans le dossier du firmware ou sur son lecteur. Vérifiez que le lecteur est connecté et accessible en écriture, ou choisissez un autre dossier, puis réessayez.</translation>
    </message>
    <message>
        <source>CUnzipFirmwareFailView</source>
        <translation>CUnzipFirmwareFailView</translation>
    </message>
    <message>
        <source>Failed to extract firmware for insufficient space on the disk where you install the program. Please free up some space and then retry.</source>
        <translation>Échec de l'extraction du firmware par manque d'espace sur le disque où le programme est installé. Libérez de l'espace puis réessayez.</translation>
    </message>
    <message>
        <source>Guide&gt;&gt;</source>
        <translation>Guide&gt;&gt;</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Failed to extract firmware! Your firmware is not downloaded completely or the file is damaged.</source>
        <translation>Échec de l'extraction du firmware ! Il n'est pas entièrement téléchargé ou le fichier est endommagé.</translation>
    </message>
    <message>
        <source>Download  Again</source>
        <translation>Télécharger à nouveau</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>Retour à l'accueil</translation>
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
        <translation>Veuillez choisir un mode</translation>
    </message>
    <message>
        <source>Upgrate iOS</source>
        <translation>Mettre à niveau iOS</translation>
    </message>
    <message>
        <source>Support system upgrade and retain data</source>
        <translation>Mise à niveau du système en conservant les données</translation>
    </message>
    <message>
        <source>Including version and test version</source>
        <translation>Versions officielles et versions de test</translation>
    </message>
    <message>
        <source>Downgrade iOS</source>
        <translation>Rétrograder iOS</translation>
    </message>
    <message>
        <source>Supports downgrading the system witout preserving data</source>
        <translation>Rétrogradation du système sans conserver les données</translation>
    </message>
    <message>
        <source>Only for downgrading to an officially supported version by Apple</source>
        <translation>Rétrogradation uniquement vers une version officiellement prise en charge par Apple</translation>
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
        <translation>Échec de l'extraction du firmware ! Il n'est pas entièrement téléchargé ou le fichier est endommagé.</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>Télécharger à nouveau</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>Retour à l'accueil</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Professional iOS/iPadOS/tvOS Repair Tool</source>
        <translation>Outil professionnel de réparation iOS/iPadOS/tvOS</translation>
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
        <translation>Annuler</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ZVCoreWindow</name>
    <message>
        <source>Feedback</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Page d'accueil</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
</context>
<context>
    <name>CEnterDFUModeView</name>
    <message>
        <source>Hold down the Menu and Play/Pause buttons. Release them after about 6 seconds. When your Apple TV enters recovery mode, the program will proceed to the next step.</source>
        <translation>Maintenez les boutons Menu et Lecture/Pause. Relâchez-les après environ 6 secondes. Quand votre Apple TV entre en mode de récupération, le programme passe à l'étape suivante.</translation>
    </message>
    <message>
        <source>Quickly press the Volume Up button first and then the Volume Down button. Press and hold the Side button until the screen turns black.</source>
        <translation>Appuyez brièvement sur le bouton Volume haut puis sur Volume bas. Maintenez le bouton latéral jusqu'à ce que l'écran devienne noir.</translation>
    </message>
    <message>
        <source>As soon as the screen goes black, press and hold the Volume Down button together with the Power button for 5 seconds.</source>
        <translation>Dès que l'écran devient noir, maintenez le bouton Volume bas et le bouton d'alimentation ensemble pendant 5 secondes.</translation>
    </message>
    <message>
        <source>After 5 seconds, release the Power button but keep holding the Volume Down button for at least 5 seconds.</source>
        <translation>Après 5 secondes, relâchez le bouton d'alimentation mais maintenez Volume bas pendant au moins 5 secondes.</translation>
    </message>
    <message>
        <source>Press and hold the Side button and Volume Down button together for 8-10 seconds.</source>
        <translation>Maintenez ensemble le bouton latéral et Volume bas pendant 8 à 10 secondes.</translation>
    </message>
    <message>
        <source>Release the Side button but continue holding the Volume Down button for at least 5 seconds.</source>
        <translation>Relâchez le bouton latéral mais maintenez Volume bas pendant au moins 5 secondes.</translation>
    </message>
    <message>
        <source>Press and hold Side button and Home button simultaneously for 8-10 seconds.</source>
        <translation>Maintenez en même temps le bouton latéral et le bouton principal pendant 8 à 10 secondes.</translation>
    </message>
    <message>
        <source>Release the Side button but continue holding the Home button for at least 5 seconds.</source>
        <translation>Relâchez le bouton latéral mais maintenez le bouton principal pendant au moins 5 secondes.</translation>
    </message>
    <message>
        <source>Quickly press the Volume Up button first and then the Volume Down button. Press and hold the Power button until the screen turns black.</source>
        <translation>Appuyez brièvement sur le bouton Volume haut puis sur Volume bas. Maintenez le bouton d'alimentation jusqu'à ce que l'écran devienne noir.</translation>
    </message>
    <message>
        <source>Press and hold the Power button and Home button simultaneously for 8-10 seconds.</source>
        <translation>Maintenez en même temps le bouton d'alimentation et le bouton principal pendant 8 à 10 secondes.</translation>
    </message>
    <message>
        <source>Release the Power button but continue holding the Home button for at least 5 seconds.</source>
        <translation>Relâchez le bouton d'alimentation mais maintenez le bouton principal pendant au moins 5 secondes.</translation>
    </message>
    <message>
        <source>Press and hold the Power button and Volume Down button together for 8-10 seconds.</source>
        <translation>Maintenez ensemble le bouton d'alimentation et Volume bas pendant 8 à 10 secondes.</translation>
    </message>
    <message>
        <source>Release the Power button but continue holding the Volume Down button for at least 5 seconds.</source>
        <translation>Relâchez le bouton d'alimentation mais maintenez Volume bas pendant au moins 5 secondes.</translation>
    </message>
    <message>
        <source>Use a Micro-USB cable to connect your Apple TV and computer. For 3rd generation, plug in the power cord. For 2nd generation, leave it unplugged.</source>
        <translation>Reliez votre Apple TV à l'ordinateur avec un câble Micro-USB. Pour la 3e génération, branchez le cordon d'alimentation ; pour la 2e génération, laissez-le débranché.</translation>
    </message>
    <message>
        <source>Hold down the Menu and Down buttons on the Remote. Release the buttons until the indicator light on the box begins flashing rapidly.</source>
        <translation>Maintenez les boutons Menu et Bas de la télécommande. Relâchez-les quand le voyant du boîtier clignote rapidement.</translation>
    </message>
    <message>
        <source>Use a USB-C cable to connect your Apple TV and computer. Plug in the power cord.</source>
        <translation>Reliez votre Apple TV à l'ordinateur avec un câble USB-C. Branchez le cordon d'alimentation.</translation>
    </message>
    <message>
        <source>Hold down the Menu and Home buttons on the Remote. Release the buttons until the indicator light on the box begins flashing rapidly.</source>
        <translation>Maintenez les boutons Menu et Accueil de la télécommande. Relâchez-les quand le voyant du boîtier clignote rapidement.</translation>
    </message>
    <message>
        <source>Please try to enter recovery mode</source>
        <translation>Essayez d'entrer en mode de récupération</translation>
    </message>
    <message>
        <source>Apple TV (3rd/2nd Generation)</source>
        <translation>Apple TV (3e/2e génération)</translation>
    </message>
    <message>
        <source>To begin repairing your device, make sure it's connected to the computer and follow the steps below to put it in Recovery/DFU Mode.</source>
        <translation>Pour réparer votre appareil, vérifiez qu'il est connecté à l'ordinateur et suivez les étapes ci-dessous pour le mettre en mode Récupération/DFU.</translation>
    </message>
    <message>
        <source>View video operation tutorial</source>
        <translation>Voir le tutoriel vidéo</translation>
    </message>
    <message>
        <source>Other device types:</source>
        <translation>Autres types d'appareils :</translation>
    </message>
    <message>
        <source>iPhone 8 and above</source>
        <translation>iPhone 8 et ultérieurs</translation>
    </message>
    <message>
        <source>Other iPhone Models</source>
        <translation>Autres modèles d'iPhone</translation>
    </message>
    <message>
        <source>iPad Models with Face ID</source>
        <translation>iPad avec Face ID</translation>
    </message>
    <message>
        <source>iPad Models with Home Button</source>
        <translation>iPad avec bouton principal</translation>
    </message>
    <message>
        <source>iPod touch 6 and ealier</source>
        <translation>iPod touch 6 et antérieurs</translation>
    </message>
    <message>
        <source>or</source>
        <translation>ou</translation>
    </message>
    <message>
        <source>repair the iTunes driver</source>
        <translation>réparer le pilote d'iTunes</translation>
    </message>
    <message>
        <source>Can't enter DFU mode?</source>
        <translation>Impossible d'entrer en mode DFU ?</translation>
    </message>
    <message>
        <source>Keep Holding Home Button</source>
        <translation>Maintenez le bouton principal</translation>
    </message>
    <message>
        <source>Click Start button.</source>
        <translation>Cliquez sur le bouton Démarrer.</translation>
    </message>
</context>
<context>
    <name>CEnterRecoveryModeView</name>
    <message>
        <source>Connect the device to your computer.</source>
        <translation>Connectez l'appareil à votre ordinateur.</translation>
    </message>
    <message>
        <source>Quickly press the Volume Up button. Then quickly press the Volume Down button.</source>
        <translation>Appuyez brièvement sur Volume haut, puis brièvement sur Volume bas.</translation>
    </message>
    <message>
        <source>Press and hold the Power button until you see the &quot;Connect to iTunes&quot; logo. Don't release the button when you see Apple logo.</source>
        <translation>Maintenez le bouton d'alimentation jusqu'à voir le logo « Se connecter à iTunes ». Ne le relâchez pas quand le logo Apple apparaît.</translation>
    </message>
    <message>
        <source>Please make sure your device is connected.</source>
        <translation>Vérifiez que votre appareil est connecté.</translation>
    </message>
    <message>
        <source>Press and hold the Side and Volume Down buttons at the same time. Don't release the buttons when you see the Apple logo.</source>
        <translation>Maintenez en même temps le bouton latéral et Volume bas. Ne les relâchez pas quand le logo Apple apparaît.</translation>
    </message>
    <message>
        <source>Press and hold the Power and Home buttons at the same time. Don't release the buttons when you see the Apple logo.</source>
        <translation>Maintenez en même temps le bouton d'alimentation et le bouton principal. Ne les relâchez pas quand le logo Apple apparaît.</translation>
    </message>
    <message>
        <source>Press and hold the Power and Volume Down buttons at the same time. Don't release the buttons when you see the Apple logo.</source>
        <translation>Maintenez en même temps le bouton d'alimentation et Volume bas. Ne les relâchez pas quand le logo Apple apparaît.</translation>
    </message>
    <message>
        <source>Keep holding both buttons until you see the icon &quot;Connect to iTunes&quot; on your device.</source>
        <translation>Maintenez les deux boutons jusqu'à voir l'icône « Se connecter à iTunes » sur votre appareil.</translation>
    </message>
    <message>
        <source>Use a Micro-USB cable to connect your Apple TV and computer. For 3rd generation, plug in the power cord. For 2nd generation, leave it unplugged.</source>
        <translation>Reliez votre Apple TV à l'ordinateur avec un câble Micro-USB. Pour la 3e génération, branchez le cordon d'alimentation ; pour la 2e génération, laissez-le débranché.</translation>
    </message>
    <message>
        <source>Use a USB-C cable to connect your Apple TV and computer. Plug in the power cord.</source>
        <translation>Reliez votre Apple TV à l'ordinateur avec un câble USB-C. Branchez le cordon d'alimentation.</translation>
    </message>
    <message>
        <source>Hold down the Menu and Down buttons on the Remote. Release the buttons until the indicator light on the box begins flashing rapidly.</source>
        <translation>Maintenez les boutons Menu et Bas de la télécommande. Relâchez-les quand le voyant du boîtier clignote rapidement.</translation>
    </message>
    <message>
        <source>Hold down the Menu and Home buttons on the Remote. Release the buttons until the indicator light on the box begins flashing rapidly.</source>
        <translation>Maintenez les boutons Menu et Accueil de la télécommande. Relâchez-les quand le voyant du boîtier clignote rapidement.</translation>
    </message>
    <message>
        <source>Hold down the Menu and Play/Pause buttons. Release them after about 6 seconds. When your Apple TV enters recovery mode, the program will proceed to the next step.</source>
        <translation>Maintenez les boutons Menu et Lecture/Pause. Relâchez-les après environ 6 secondes. Quand votre Apple TV entre en mode de récupération, le programme passe à l'étape suivante.</translation>
    </message>
    <message>
        <source>Can't enter recovery mode?</source>
        <translation>Impossible d'entrer en mode de récupération ?</translation>
    </message>
    <message>
        <source>Please try to enter DFU mode</source>
        <translation>Essayez d'entrer en mode DFU</translation>
    </message>
    <message>
        <source>Apple TV (3rd/2nd Generation)</source>
        <translation>Apple TV (3e/2e génération)</translation>
    </message>
    <message>
        <source>To begin repairing your device, make sure it's connected to the computer and follow the steps below to put it in Recovery/DFU Mode.</source>
        <translation>Pour réparer votre appareil, vérifiez qu'il est connecté à l'ordinateur et suivez les étapes ci-dessous pour le mettre en mode Récupération/DFU.</translation>
    </message>
    <message>
        <source>View video operation tutorial</source>
        <translation>Voir le tutoriel vidéo</translation>
    </message>
    <message>
        <source>Other device types:</source>
        <translation>Autres types d'appareils :</translation>
    </message>
    <message>
        <source>iPhone 8 and above</source>
        <translation>iPhone 8 et ultérieurs</translation>
    </message>
    <message>
        <source>Other iPhone Models</source>
        <translation>Autres modèles d'iPhone</translation>
    </message>
    <message>
        <source>iPad Models with Face ID</source>
        <translation>iPad avec Face ID</translation>
    </message>
    <message>
        <source>iPad Models with Home Button</source>
        <translation>iPad avec bouton principal</translation>
    </message>
    <message>
        <source>iPod touch 6 and ealier</source>
        <translation>iPod touch 6 et antérieurs</translation>
    </message>
    <message>
        <source>or</source>
        <translation>ou</translation>
    </message>
    <message>
        <source>repair the iTunes driver</source>
        <translation>réparer le pilote d'iTunes</translation>
    </message>
</context>
<context>
    <name>EnterDFUModeView</name>
    <message>
        <source>Start </source>
        <translation>Démarrer</translation>
    </message>
</context>
</TS>
