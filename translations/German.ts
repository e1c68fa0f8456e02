<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Professional iOS/iPadOS/tvOS Repair Tool</source>
        <translation>Professionelles Reparaturwerkzeug für iOS/iPadOS/tvOS</translation>
    </message>
</context>
<context>
    <name>CMainView</name>
    <message>
        <source>The program could not be restarted. Please close it and start it again.</source>
        <translation>Das Programm konnte nicht neu gestartet werden. Bitte schließen Sie es und starten Sie es erneut.</translation>
    </message>
    <message>
        <source>Standard Mode</source>
        <translation>Standardmodus</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Erweiterter Modus</translation>
    </message>
    <message>
        <source>Standard Reset</source>
        <translation>Standard-Zurücksetzung</translation>
    </message>
    <message>
        <source>Hard Reset</source>
        <translation>Vollständige Zurücksetzung</translation>
    </message>
    <message>
        <source>Upgrate iOS</source>
        <translation>iOS-Upgrade</translation>
    </message>
    <message>
        <source>Downgrade iOS</source>
        <translation>iOS-Downgrade</translation>
    </message>
    <message>
        <source>Message Center</source>
        <translation>Nachrichtencenter</translation>
    </message>
    <message>
        <source>Fix iTunes</source>
        <translation>iTunes reparieren</translation>
    </message>
    <message>
        <source>Are you sure that you want to exit the program?</source>
        <translation>Möchten Sie das Programm wirklich beenden?</translation>
    </message>
    <message>
        <source>To work normally, Quorvia Mendrel will prevent iTunes from opening. If you want to open iTunes, you need to close the program.</source>
        <translation>Damit Quorvia Mendrel normal arbeiten kann, wird das Öffnen von iTunes verhindert. Wenn Sie iTunes öffnen möchten, müssen Sie das Programm schließen.</translation>
    </message>
    <message>
        <source>Quorvia makes simple, dependable tools that repair, reset and update iPhone, iPad, iPod touch and Apple TV, so that everyone can keep their devices running without losing their data.</source>
        <translation>Quorvia entwickelt einfache, zuverlässige Werkzeuge, die iPhone, iPad, iPod touch und Apple TV reparieren, zurücksetzen und aktualisieren, damit jeder seine Geräte ohne Datenverlust in Betrieb halten kann.</translation>
    </message>
    <message>
        <source>A restore of your device is running. Exiting now stops it, and the device may then need to be restored again. Are you sure that you want to exit the program?</source>
        <translation>Ihr Gerät wird gerade wiederhergestellt. Wenn Sie jetzt beenden, wird die Wiederherstellung abgebrochen und das Gerät muss danach möglicherweise erneut wiederhergestellt werden. Möchten Sie das Programm wirklich beenden?</translation>
    </message>
</context>
<context>
    <name>CMainViewWidget</name>
    <message>
        <source>Apple System Repair</source>
        <translation>Apple-Systemreparatur</translation>
    </message>
    <message>
        <source>Fix most of the system problems, such as crash, black screen, always displaying Apple logo, always in Recovery mode, etc.</source>
        <translation>Behebt die meisten Systemprobleme wie Abstürze, schwarzen Bildschirm, dauerhaft angezeigtes Apple-Logo, dauerhaften Wiederherstellungsmodus usw.</translation>
    </message>
    <message>
        <source>Start Repair</source>
        <translation>Reparatur starten</translation>
    </message>
    <message>
        <source>Enter/Exit Recovery Mode</source>
        <translation>Wiederherstellungs&#xad;modus aufrufen/verlassen</translation>
    </message>
    <message>
        <source>One click to enter or exit recovery mode without any operation on your device.</source>
        <translation>Mit einem Klick den Wiederherstellungsmodus aufrufen oder verlassen, ohne etwas am Gerät tun zu müssen.</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Aufrufen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Verlassen</translation>
    </message>
    <message>
        <source>Reset iDevices</source>
        <translation>iDevices zurücksetzen</translation>
    </message>
    <message>
        <source>Get your iPhone/iPad/iPod Touch easily reset to different status as you want.</source>
        <translation>Setzen Sie Ihr iPhone/iPad/iPod Touch ganz einfach in den gewünschten Zustand zurück.</translation>
    </message>
    <message>
        <source>IOS Upgrade/Downgrade</source>
        <translation>iOS-Upgrade/-Downgrade</translation>
    </message>
    <message>
        <source>iPhone free upgrade / downgrade to easily update your mobile phone system</source>
        <translation>Kostenloses iPhone-Upgrade/-Downgrade, um das System Ihres Telefons einfach zu aktualisieren</translation>
    </message>
    <message>
        <source>FREE</source>
        <translation>GRATIS</translation>
    </message>
    <message>
        <source>The one-key entry/exit recovery mode function needs to use a USB cable to connect your device to the computer.</source>
        <translation>Zum Aufrufen/Verlassen des Wiederherstellungsmodus mit einem Klick muss Ihr Gerät über ein USB-Kabel mit dem Computer verbunden sein.</translation>
    </message>
    <message>
        <source>Device connected but not recognized?</source>
        <translation>Gerät verbunden, aber nicht erkannt?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>NEU</translation>
    </message>
</context>
<context>
    <name>ULMessageBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>ULMessageBox</source>
        <translation>ULMessageBox</translation>
    </message>
</context>
<context>
    <name>CFixingView</name>
    <message>
        <source>Please keep your device connected and don't use your device in order to avoid it being bricked</source>
        <translation>Bitte lassen Sie Ihr Gerät verbunden und benutzen Sie es nicht, damit es nicht unbrauchbar wird</translation>
    </message>
    <message>
        <source>The fixing process is stuck.</source>
        <translation>Der Reparaturvorgang hängt.</translation>
    </message>
    <message>
        <source>(a) If you can see the progress bar on your device and it is still moving, keep waiting.</source>
        <translation>(a) Wenn Sie auf Ihrem Gerät den Fortschrittsbalken sehen und er sich noch bewegt, warten Sie bitte weiter.</translation>
    </message>
    <message>
        <source>(b) If there is no progress bar or your device is stuck in other modes, click the button &quot;Quit&quot; to close the program, and then restart it to try again.</source>
        <translation>(b) Wenn kein Fortschrittsbalken zu sehen ist oder Ihr Gerät in einem anderen Modus hängt, klicken Sie auf die Schaltfläche „Beenden“, um das Programm zu schließen, und starten Sie es dann neu, um es erneut zu versuchen.</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Warten</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>CFixingView</source>
        <translation>CFixingView</translation>
    </message>
</context>
<context>
    <name>CStartFixView</name>
    <message>
        <source>Firmware is ready</source>
        <translation>Firmware ist bereit</translation>
    </message>
    <message>
        <source>Firmware version </source>
        <translation>Firmware-Version </translation>
    </message>
    <message>
        <source>is ready</source>
        <translation>ist bereit</translation>
    </message>
    <message>
        <source>Device model:</source>
        <translation>Gerätemodell:</translation>
    </message>
    <message>
        <source>Start Standard Repair</source>
        <translation>Standardreparatur starten</translation>
    </message>
    <message>
        <source>Start Advanced Repair</source>
        <translation>Erweiterte Reparatur starten</translation>
    </message>
    <message>
        <source>Start Hard Reset</source>
        <translation>Vollständige Zurücksetzung starten</translation>
    </message>
    <message>
        <source>Start Upgrate iOS</source>
        <translation>iOS-Upgrade starten</translation>
    </message>
    <message>
        <source>Start Downgrade iOS</source>
        <translation>iOS-Downgrade starten</translation>
    </message>
    <message>
        <source>CStartFixView</source>
        <translation>CStartFixView</translation>
    </message>
</context>
<context>
    <name>CFixSuccessView</name>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>The program has successfully fixed your device. Wait for a short time. Your device will start soon.</source>
        <translation>Das Programm hat Ihr Gerät erfolgreich repariert. Bitte warten Sie einen Moment. Ihr Gerät startet in Kürze.</translation>
    </message>
    <message>
        <source>Hard Reset successful. Wait for a short time. your device will start soon</source>
        <translation>Vollständige Zurücksetzung erfolgreich. Bitte warten Sie einen Moment. Ihr Gerät startet in Kürze.</translation>
    </message>
    <message>
        <source>iOS upgrade successful. Wait for a short time. your device will start soon</source>
        <translation>iOS-Upgrade erfolgreich. Bitte warten Sie einen Moment. Ihr Gerät startet in Kürze.</translation>
    </message>
    <message>
        <source>iOS Downgrade successful. Wait for a short time. your device will start soon</source>
        <translation>iOS-Downgrade erfolgreich. Bitte warten Sie einen Moment. Ihr Gerät startet in Kürze.</translation>
    </message>
    <message>
        <source>CFixSuccessView</source>
        <translation>CFixSuccessView</translation>
    </message>
</context>
<context>
    <name>CFixFailView</name>
    <message>
        <source>Fix Again</source>
        <translation>Erneut reparieren</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>Zur Startseite</translation>
    </message>
    <message>
        <source>1. Reconnect your device and</source>
        <translation>1. Verbinden Sie Ihr Gerät erneut und</translation>
    </message>
    <message>
        <source>inspect iTunes</source>
        <translation>prüfen Sie iTunes</translation>
    </message>
    <message>
        <source>, then try again.</source>
        <translation>, dann versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>den erweiterten Modus</translation>
    </message>
    <message>
        <source>2. If it still fails, go back to try other firmware versions or use</source>
        <translation>2. Wenn es weiterhin fehlschlägt, gehen Sie zurück und versuchen Sie andere Firmware-Versionen oder nutzen Sie</translation>
    </message>
    <message>
        <source>2. If the fix still fails, go back and try another firmware version.</source>
        <translation>2. Wenn die Reparatur weiterhin fehlschlägt, gehen Sie zurück und versuchen Sie eine andere Firmware-Version.</translation>
    </message>
    <message>
        <source>2. If the reset still fails, go back to try other firmware versions or use</source>
        <translation>2. Wenn das Zurücksetzen weiterhin fehlschlägt, gehen Sie zurück und versuchen Sie andere Firmware-Versionen oder nutzen Sie</translation>
    </message>
    <message>
        <source>2. If the upgrate still fails,go back to other firmware versions</source>
        <translation>2. Wenn das Upgrade weiterhin fehlschlägt, gehen Sie zurück zu anderen Firmware-Versionen</translation>
    </message>
    <message>
        <source>2. If the downgrade still fails,go back to other firmware versions</source>
        <translation>2. Wenn das Downgrade weiterhin fehlschlägt, gehen Sie zurück zu anderen Firmware-Versionen</translation>
    </message>
    <message>
        <source>CFixFailView</source>
        <translation>CFixFailView</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>CUnzipFirmwareFailView</name>
    <message>
        <source>Failed to extract firmware! The firmware folder or its drive cannot be written. Please check that the drive is connected and writable, or choose another folder, and then retry.</source>
        <translation>Die Firmware konnte nicht entpackt werden! In den Firmware-Ordner oder sein Laufwerk kann nicht geschrieben werden. Prüfen Sie, ob das Laufwerk angeschlossen und beschreibbar ist, oder wählen Sie einen anderen Ordner, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Failed to extract firmware for insufficient space on the disk where you install the program. Please free up some space and then retry.</source>
        <translation>Die Firmware konnte wegen zu wenig Speicherplatz auf dem Laufwerk, auf dem das Programm installiert ist, nicht entpackt werden. Bitte geben Sie Speicherplatz frei und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Guide&gt;&gt;</source>
        <translation>Anleitung&gt;&gt;</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Failed to extract firmware! Your firmware is not downloaded completely or the file is damaged.</source>
        <translation>Die Firmware konnte nicht entpackt werden! Ihre Firmware wurde nicht vollständig heruntergeladen oder die Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>Download  Again</source>
        <translation>Erneut herunterladen</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>Zur Startseite</translation>
    </message>
    <message>
        <source>CUnzipFirmwareFailView</source>
        <translation>CUnzipFirmwareFailView</translation>
    </message>
</context>
<context>
    <name>CVerifyFirmwareFailView</name>
    <message>
        <source>Failed to extract firmware! Your firmware is not downloaded completely or the file is damaged.</source>
        <translation>Die Firmware konnte nicht entpackt werden! Ihre Firmware wurde nicht vollständig heruntergeladen oder die Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>Erneut herunterladen</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>Zur Startseite</translation>
    </message>
    <message>
        <source>CVerifyFirmwareFailView</source>
        <translation>CVerifyFirmwareFailView</translation>
    </message>
</context>
<context>
    <name>CFirmwareDownloadView</name>
    <message>
        <source>The firmware cannot be saved in the folder you&apos;ve chosen. Please check that the folder still exists and can be written, or change the download path and try again.</source>
        <translation>Die Firmware kann nicht im gewählten Ordner gespeichert werden. Prüfen Sie, ob der Ordner noch existiert und beschreibbar ist, oder ändern Sie den Download-Pfad und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The download cannot be noted: neither %1 nor %2 can be written, and the program notes every firmware download there so that an unfinished one can be cleaned up later. Please make one of them writable and try again.</source>
        <translation>Der Download kann nicht vermerkt werden: Weder %1 noch %2 ist beschreibbar, und das Programm vermerkt dort jeden Firmware-Download, damit ein unvollständiger später entfernt werden kann. Bitte machen Sie eine der beiden Dateien beschreibbar und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Insufficient storage space. Please clear the disk you've chosen to download the firmware or change the download path and try again.</source>
        <translation>Nicht genügend Speicherplatz. Bitte räumen Sie das zum Herunterladen der Firmware gewählte Laufwerk auf oder ändern Sie den Download-Pfad und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Are you sure you want to stop downloading the firmware package?</source>
        <translation>Möchten Sie das Herunterladen des Firmware-Pakets wirklich beenden?</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Start Standard Repair</source>
        <translation>Standardreparatur starten</translation>
    </message>
    <message>
        <source>Start Advanced Repair</source>
        <translation>Erweiterte Reparatur starten</translation>
    </message>
    <message>
        <source>Start Hard Reset</source>
        <translation>Vollständige Zurücksetzung starten</translation>
    </message>
    <message>
        <source>Start Upgrate iOS</source>
        <translation>iOS-Upgrade starten</translation>
    </message>
    <message>
        <source>Start Downgrade iOS</source>
        <translation>iOS-Downgrade starten</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Stopping downloading firmware...</source>
        <translation>Herunterladen der Firmware wird beendet...</translation>
    </message>
    <message>
        <source>Downloading firmware, please wait...</source>
        <translation>Firmware wird heruntergeladen, bitte warten...</translation>
    </message>
    <message>
        <source>CFirmwareDownloadView</source>
        <translation>CFirmwareDownloadView</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>CFirmwareStatusImageView</name>
    <message>
        <source>Fetching firmware, please wait...</source>
        <translation>Firmware wird abgerufen, bitte warten...</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>is available for download</source>
        <translation>steht zum Herunterladen bereit</translation>
    </message>
    <message>
        <source>is ready</source>
        <translation>ist bereit</translation>
    </message>
    <message>
        <source>No matching firmware package yet</source>
        <translation>Noch kein passendes Firmware-Paket</translation>
    </message>
    <message>
        <source>Your device does not have a matching firmware package</source>
        <translation>Für Ihr Gerät gibt es kein passendes Firmware-Paket</translation>
    </message>
    <message>
        <source>CFirmwareStatusImageView</source>
        <translation>CFirmwareStatusImageView</translation>
    </message>
</context>
<context>
    <name>CDevConnectView</name>
    <message>
        <source>Please connect the device to the computer</source>
        <translation>Bitte verbinden Sie das Gerät mit dem Computer</translation>
    </message>
    <message>
        <source>Tip: Please make sure that the USB cable has the function of data transmission and can be used normally</source>
        <translation>Tipp: Bitte stellen Sie sicher, dass das USB-Kabel Daten übertragen kann und einwandfrei funktioniert</translation>
    </message>
    <message>
        <source>Device connected but not recognized?</source>
        <translation>Gerät verbunden, aber nicht erkannt?</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>nicht verbunden</translation>
    </message>
    <message>
        <source>Getting...</source>
        <translation>Wird abgerufen...</translation>
    </message>
    <message>
        <source>CDevConnectView</source>
        <translation>CDevConnectView</translation>
    </message>
</context>
<context>
    <name>CNotRecognizedTipView</name>
    <message>
        <source>Unlock device screen lock</source>
        <translation>Entsperren Sie den Bildschirm des Geräts</translation>
    </message>
    <message>
        <source>Replace the USB port and reconnect the device</source>
        <translation>Verwenden Sie einen anderen USB-Anschluss und verbinden Sie das Gerät erneut</translation>
    </message>
    <message>
        <source>Replace with a new USB cable</source>
        <translation>Verwenden Sie ein neues USB-Kabel</translation>
    </message>
    <message>
        <source>The above methods still fail to connect the device, please try to use the</source>
        <translation>Lässt sich das Gerät mit diesen Schritten weiterhin nicht verbinden, verwenden Sie bitte die Funktion</translation>
    </message>
    <message>
        <source>system repair</source>
        <translation>Systemreparatur</translation>
    </message>
    <message>
        <source>function to repair your device</source>
        <translation>zur Reparatur Ihres Geräts</translation>
    </message>
    <message>
        <source>CNotRecognizedTipView</source>
        <translation>CNotRecognizedTipView</translation>
    </message>
</context>
<context>
    <name>CStartStandardResetView</name>
    <message>
        <source>Standard reset device</source>
        <translation>Gerät standardmäßig zurücksetzen</translation>
    </message>
    <message>
        <source>Tip: Please unlock your device screen and trust this computer</source>
        <translation>Tipp: Bitte entsperren Sie den Bildschirm Ihres Geräts und vertrauen Sie diesem Computer</translation>
    </message>
    <message>
        <source>Standard reset is not available for this connection. Use Hard Reset instead.</source>
        <translation>Die Standard-Zurücksetzung ist für diese Verbindung nicht verfügbar. Verwenden Sie stattdessen die vollständige Zurücksetzung.</translation>
    </message>
    <message>
        <source>Start Standard Reset</source>
        <translation>Standard-Zurücksetzung starten</translation>
    </message>
    <message>
        <source>After resetting the device, all data will be erased, and the jailbroken device will return to the non-jailbroken state</source>
        <translation>Nach dem Zurücksetzen werden alle Daten gelöscht, und ein Gerät mit Jailbreak kehrt in den Zustand ohne Jailbreak zurück</translation>
    </message>
    <message>
        <source>CStartStandardResetView</source>
        <translation>CStartStandardResetView</translation>
    </message>
</context>
<context>
    <name>CStandardResetIngView</name>
    <message>
        <source>Standard reset</source>
        <translation>Standard-Zurücksetzung</translation>
    </message>
    <message>
        <source>After resetting the device, all data will be erased, and the jailbroken device will return to the non-jailbroken state</source>
        <translation>Nach dem Zurücksetzen werden alle Daten gelöscht, und ein Gerät mit Jailbreak kehrt in den Zustand ohne Jailbreak zurück</translation>
    </message>
    <message>
        <source>CStandardResetIngView</source>
        <translation>CStandardResetIngView</translation>
    </message>
</context>
<context>
    <name>CStandardResetSuccessView</name>
    <message>
        <source>Standard reset successful</source>
        <translation>Standard-Zurücksetzung erfolgreich</translation>
    </message>
    <message>
        <source>After a while the device will reboot and perform system configuration</source>
        <translation>Nach kurzer Zeit startet das Gerät neu und führt die Systemkonfiguration durch</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>CStandardResetSuccessView</source>
        <translation>CStandardResetSuccessView</translation>
    </message>
</context>
<context>
    <name>CStandardResetFailView</name>
    <message>
        <source>Standard reset failed</source>
        <translation>Standard-Zurücksetzung fehlgeschlagen</translation>
    </message>
    <message>
        <source>The device reset failed, you can try the following manual operations, or perform a deep reset.</source>
        <translation>Das Zurücksetzen des Geräts ist fehlgeschlagen. Sie können die folgenden Schritte manuell ausführen oder eine vollständige Zurücksetzung durchführen.</translation>
    </message>
    <message>
        <source>The device accepted the reset but did not restart within a minute. Keep it connected and wait, or try the following manual operations.</source>
        <translation>Das Gerät hat das Zurücksetzen angenommen, aber nicht innerhalb einer Minute neu gestartet. Lassen Sie es verbunden und warten Sie, oder führen Sie die folgenden Schritte manuell aus.</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>Zur Startseite</translation>
    </message>
    <message>
        <source>Hard Reset</source>
        <translation>Vollständige Zurücksetzung</translation>
    </message>
    <message>
        <source>CStandardResetFailView</source>
        <translation>CStandardResetFailView</translation>
    </message>
    <message>
        <source>The device refused the reset because Find My is on. On the device, open Settings, tap your name, then Find My, and turn it off. Then plug the device in again.</source>
        <translation>Das Gerät hat das Zurücksetzen abgelehnt, weil „Wo ist?“ aktiviert ist. Öffnen Sie auf dem Gerät die Einstellungen, tippen Sie auf Ihren Namen, dann auf „Wo ist?“, und deaktivieren Sie es. Schließen Sie das Gerät danach erneut an.</translation>
    </message>
    <message>
        <source>The device refused the reset: "%1". Change this on the device, then plug it in again.</source>
        <translation>Das Gerät hat das Zurücksetzen abgelehnt: „%1“. Ändern Sie dies auf dem Gerät und schließen Sie es danach erneut an.</translation>
    </message>
</context>
<context>
    <name>CEnterOrExitRecoveryView</name>
    <message>
        <source>Entering recovery mode, please wait</source>
        <translation>Wiederherstellungsmodus wird aufgerufen, bitte warten</translation>
    </message>
    <message>
        <source>Exit recovery mode, please wait</source>
        <translation>Wiederherstellungsmodus wird verlassen, bitte warten</translation>
    </message>
    <message>
        <source>CEnterOrExitRecoveryView</source>
        <translation>CEnterOrExitRecoveryView</translation>
    </message>
</context>
<context>
    <name>CEnterRecoveryResultView</name>
    <message>
        <source>Enter recovery mode successfully</source>
        <translation>Wiederherstellungsmodus erfolgreich aufgerufen</translation>
    </message>
    <message>
        <source>Failed to enter recovery mode</source>
        <translation>Wiederherstellungsmodus konnte nicht aufgerufen werden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CEnterRecoveryResultView</source>
        <translation>CEnterRecoveryResultView</translation>
    </message>
</context>
<context>
    <name>CExitRecoveryResultView</name>
    <message>
        <source>Successfully exit recovery mode</source>
        <translation>Wiederherstellungsmodus erfolgreich verlassen</translation>
    </message>
    <message>
        <source>Failed to exit recovery mode</source>
        <translation>Wiederherstellungsmodus konnte nicht verlassen werden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CExitRecoveryResultView</source>
        <translation>CExitRecoveryResultView</translation>
    </message>
</context>
<context>
    <name>CEnterDFUModeView</name>
    <message>
        <source>To begin repairing your device, make sure it's connected to the computer and follow the steps below to put it in Recovery/DFU Mode.</source>
        <translation>Um mit der Reparatur zu beginnen, verbinden Sie Ihr Gerät mit dem Computer und folgen Sie den Schritten unten, um es in den Wiederherstellungs-/DFU-Modus zu versetzen.</translation>
    </message>
    <message>
        <source>View video operation tutorial</source>
        <translation>Video-Anleitung ansehen</translation>
    </message>
    <message>
        <source>Other device types:</source>
        <translation>Andere Gerätetypen:</translation>
    </message>
    <message>
        <source>iPhone 8 and above</source>
        <translation>iPhone 8 und neuer</translation>
    </message>
    <message>
        <source>Other iPhone Models</source>
        <translation>Andere iPhone-Modelle</translation>
    </message>
    <message>
        <source>iPad Models with Face ID</source>
        <translation>iPad-Modelle mit Face ID</translation>
    </message>
    <message>
        <source>iPad Models with Home Button</source>
        <translation>iPad-Modelle mit Home-Taste</translation>
    </message>
    <message>
        <source>iPod touch 6 and ealier</source>
        <translation>iPod touch 6 und älter</translation>
    </message>
    <message>
        <source>or</source>
        <translation>oder</translation>
    </message>
    <message>
        <source>repair the iTunes driver</source>
        <translation>iTunes-Treiber reparieren</translation>
    </message>
    <message>
        <source>Can't enter DFU mode?</source>
        <translation>DFU-Modus lässt sich nicht aktivieren?</translation>
    </message>
    <message>
        <source>Please try to enter recovery mode</source>
        <translation>Versuchen Sie den Wiederherstellungsmodus</translation>
    </message>
    <message>
        <source>Keep Holding Home Button</source>
        <translation>Home-Taste gedrückt halten</translation>
    </message>
    <message>
        <source>Click Start button.</source>
        <translation>Klicken Sie auf „Start“.</translation>
    </message>
    <message>
        <source>Hold down the Menu and Play/Pause buttons. Release them after about 6 seconds. When your Apple TV enters recovery mode, the program will proceed to the next step.</source>
        <translation>Halten Sie die Tasten Menu und Wiedergabe/Pause gedrückt. Lassen Sie sie nach etwa 6 Sekunden los. Sobald Ihr Apple TV im Wiederherstellungsmodus ist, geht das Programm zum nächsten Schritt.</translation>
    </message>
    <message>
        <source>Quickly press the Volume Up button first and then the Volume Down button. Press and hold the Side button until the screen turns black.</source>
        <translation>Drücken Sie kurz die Taste „Lauter“ und dann die Taste „Leiser“. Halten Sie die Seitentaste gedrückt, bis der Bildschirm schwarz wird.</translation>
    </message>
    <message>
        <source>As soon as the screen goes black, press and hold the Volume Down button together with the Power button for 5 seconds.</source>
        <translation>Sobald der Bildschirm schwarz wird, halten Sie die Taste „Leiser“ zusammen mit der Ein/Aus-Taste 5 Sekunden lang gedrückt.</translation>
    </message>
    <message>
        <source>After 5 seconds, release the Power button but keep holding the Volume Down button for at least 5 seconds.</source>
        <translation>Lassen Sie nach 5 Sekunden die Ein/Aus-Taste los, halten Sie „Leiser“ aber noch mindestens 5 Sekunden gedrückt.</translation>
    </message>
    <message>
        <source>Press and hold the Side button and Volume Down button together for 8-10 seconds.</source>
        <translation>Halten Sie die Seitentaste und „Leiser“ zusammen 8–10 Sekunden lang gedrückt.</translation>
    </message>
    <message>
        <source>Release the Side button but continue holding the Volume Down button for at least 5 seconds.</source>
        <translation>Lassen Sie die Seitentaste los, halten Sie „Leiser“ aber noch mindestens 5 Sekunden gedrückt.</translation>
    </message>
    <message>
        <source>Press and hold Side button and Home button simultaneously for 8-10 seconds.</source>
        <translation>Halten Sie die Seitentaste und die Home-Taste gleichzeitig 8–10 Sekunden lang gedrückt.</translation>
    </message>
    <message>
        <source>Release the Side button but continue holding the Home button for at least 5 seconds.</source>
        <translation>Lassen Sie die Seitentaste los, halten Sie die Home-Taste aber noch mindestens 5 Sekunden gedrückt.</translation>
    </message>
    <message>
        <source>Quickly press the Volume Up button first and then the Volume Down button. Press and hold the Power button until the screen turns black.</source>
        <translation>Drücken Sie kurz die Taste „Lauter“ und dann die Taste „Leiser“. Halten Sie die Ein/Aus-Taste gedrückt, bis der Bildschirm schwarz wird.</translation>
    </message>
    <message>
        <source>Press and hold the Power button and Home button simultaneously for 8-10 seconds.</source>
        <translation>Halten Sie die Ein/Aus-Taste und die Home-Taste gleichzeitig 8–10 Sekunden lang gedrückt.</translation>
    </message>
    <message>
        <source>Release the Power button but continue holding the Home button for at least 5 seconds.</source>
        <translation>Lassen Sie die Ein/Aus-Taste los, halten Sie die Home-Taste aber noch mindestens 5 Sekunden gedrückt.</translation>
    </message>
    <message>
        <source>Press and hold the Power button and Volume Down button together for 8-10 seconds.</source>
        <translation>Halten Sie die Ein/Aus-Taste und „Leiser“ zusammen 8–10 Sekunden lang gedrückt.</translation>
    </message>
    <message>
        <source>Release the Power button but continue holding the Volume Down button for at least 5 seconds.</source>
        <translation>Lassen Sie die Ein/Aus-Taste los, halten Sie „Leiser“ aber noch mindestens 5 Sekunden gedrückt.</translation>
    </message>
    <message>
        <source>Use a Micro-USB cable to connect your Apple TV and computer. For 3rd generation, plug in the power cord. For 2nd generation, leave it unplugged.</source>
        <translation>Verbinden Sie Ihr Apple TV über ein Micro-USB-Kabel mit dem Computer. Bei der 3. Generation schließen Sie das Netzkabel an, bei der 2. Generation lassen Sie es getrennt.</translation>
    </message>
    <message>
        <source>Hold down the Menu and Down buttons on the Remote. Release the buttons until the indicator light on the box begins flashing rapidly.</source>
        <translation>Halten Sie auf der Fernbedienung die Tasten Menu und Nach unten gedrückt. Lassen Sie sie los, sobald die Anzeige am Gerät schnell blinkt.</translation>
    </message>
    <message>
        <source>Use a USB-C cable to connect your Apple TV and computer. Plug in the power cord.</source>
        <translation>Verbinden Sie Ihr Apple TV über ein USB-C-Kabel mit dem Computer. Schließen Sie das Netzkabel an.</translation>
    </message>
    <message>
        <source>Hold down the Menu and Home buttons on the Remote. Release the buttons until the indicator light on the box begins flashing rapidly.</source>
        <translation>Halten Sie auf der Fernbedienung die Tasten Menu und Home gedrückt. Lassen Sie sie los, sobald die Anzeige am Gerät schnell blinkt.</translation>
    </message>
    <message>
        <source>Apple TV (3rd/2nd Generation)</source>
        <translation>Apple TV (3./2. Generation)</translation>
    </message>
</context>
<context>
    <name>CEnterRecoveryModeView</name>
    <message>
        <source>To begin repairing your device, make sure it's connected to the computer and follow the steps below to put it in Recovery/DFU Mode.</source>
        <translation>Um mit der Reparatur zu beginnen, verbinden Sie Ihr Gerät mit dem Computer und folgen Sie den Schritten unten, um es in den Wiederherstellungs-/DFU-Modus zu versetzen.</translation>
    </message>
    <message>
        <source>View video operation tutorial</source>
        <translation>Video-Anleitung ansehen</translation>
    </message>
    <message>
        <source>Other device types:</source>
        <translation>Andere Gerätetypen:</translation>
    </message>
    <message>
        <source>iPhone 8 and above</source>
        <translation>iPhone 8 und neuer</translation>
    </message>
    <message>
        <source>Other iPhone Models</source>
        <translation>Andere iPhone-Modelle</translation>
    </message>
    <message>
        <source>iPad Models with Face ID</source>
        <translation>iPad-Modelle mit Face ID</translation>
    </message>
    <message>
        <source>iPad Models with Home Button</source>
        <translation>iPad-Modelle mit Home-Taste</translation>
    </message>
    <message>
        <source>iPod touch 6 and ealier</source>
        <translation>iPod touch 6 und älter</translation>
    </message>
    <message>
        <source>or</source>
        <translation>oder</translation>
    </message>
    <message>
        <source>repair the iTunes driver</source>
        <translation>iTunes-Treiber reparieren</translation>
    </message>
    <message>
        <source>Can't enter recovery mode?</source>
        <translation>Wiederherstellungsmodus lässt sich nicht aktivieren?</translation>
    </message>
    <message>
        <source>Please try to enter DFU mode</source>
        <translation>Versuchen Sie den DFU-Modus</translation>
    </message>
    <message>
        <source>Connect the device to your computer.</source>
        <translation>Verbinden Sie das Gerät mit Ihrem Computer.</translation>
    </message>
    <message>
        <source>Quickly press the Volume Up button. Then quickly press the Volume Down button.</source>
        <translation>Drücken Sie kurz die Taste „Lauter“. Drücken Sie dann kurz die Taste „Leiser“.</translation>
    </message>
    <message>
        <source>Press and hold the Power button until you see the &quot;Connect to iTunes&quot; logo. Don't release the button when you see Apple logo.</source>
        <translation>Halten Sie die Ein/Aus-Taste gedrückt, bis das Logo „Mit iTunes verbinden“ erscheint. Lassen Sie die Taste nicht los, wenn das Apple-Logo erscheint.</translation>
    </message>
    <message>
        <source>Please make sure your device is connected.</source>
        <translation>Bitte stellen Sie sicher, dass Ihr Gerät verbunden ist.</translation>
    </message>
    <message>
        <source>Press and hold the Side and Volume Down buttons at the same time. Don't release the buttons when you see the Apple logo.</source>
        <translation>Halten Sie die Seitentaste und „Leiser“ gleichzeitig gedrückt. Lassen Sie die Tasten nicht los, wenn das Apple-Logo erscheint.</translation>
    </message>
    <message>
        <source>Press and hold the Power and Home buttons at the same time. Don't release the buttons when you see the Apple logo.</source>
        <translation>Halten Sie die Ein/Aus-Taste und die Home-Taste gleichzeitig gedrückt. Lassen Sie die Tasten nicht los, wenn das Apple-Logo erscheint.</translation>
    </message>
    <message>
        <source>Press and hold the Power and Volume Down buttons at the same time. Don't release the buttons when you see the Apple logo.</source>
        <translation>Halten Sie die Ein/Aus-Taste und „Leiser“ gleichzeitig gedrückt. Lassen Sie die Tasten nicht los, wenn das Apple-Logo erscheint.</translation>
    </message>
    <message>
        <source>Keep holding both buttons until you see the icon &quot;Connect to iTunes&quot; on your device.</source>
        <translation>Halten Sie beide Tasten gedrückt, bis auf Ihrem Gerät das Symbol „Mit iTunes verbinden“ erscheint.</translation>
    </message>
    <message>
        <source>Use a Micro-USB cable to connect your Apple TV and computer. For 3rd generation, plug in the power cord. For 2nd generation, leave it unplugged.</source>
        <translation>Verbinden Sie Ihr Apple TV über ein Micro-USB-Kabel mit dem Computer. Bei der 3. Generation schließen Sie das Netzkabel an, bei der 2. Generation lassen Sie es getrennt.</translation>
    </message>
    <message>
        <source>Use a USB-C cable to connect your Apple TV and computer. Plug in the power cord.</source>
        <translation>Verbinden Sie Ihr Apple TV über ein USB-C-Kabel mit dem Computer. Schließen Sie das Netzkabel an.</translation>
    </message>
    <message>
        <source>Hold down the Menu and Down buttons on the Remote. Release the buttons until the indicator light on the box begins flashing rapidly.</source>
        <translation>Halten Sie auf der Fernbedienung die Tasten Menu und Nach unten gedrückt. Lassen Sie sie los, sobald die Anzeige am Gerät schnell blinkt.</translation>
    </message>
    <message>
        <source>Hold down the Menu and Home buttons on the Remote. Release the buttons until the indicator light on the box begins flashing rapidly.</source>
        <translation>Halten Sie auf der Fernbedienung die Tasten Menu und Home gedrückt. Lassen Sie sie los, sobald die Anzeige am Gerät schnell blinkt.</translation>
    </message>
    <message>
        <source>Hold down the Menu and Play/Pause buttons. Release them after about 6 seconds. When your Apple TV enters recovery mode, the program will proceed to the next step.</source>
        <translation>Halten Sie die Tasten Menu und Wiedergabe/Pause gedrückt. Lassen Sie sie nach etwa 6 Sekunden los. Sobald Ihr Apple TV im Wiederherstellungsmodus ist, geht das Programm zum nächsten Schritt.</translation>
    </message>
    <message>
        <source>Apple TV (3rd/2nd Generation)</source>
        <translation>Apple TV (3./2. Generation)</translation>
    </message>
</context>
<context>
    <name>EnterDFUModeView</name>
    <message>
        <source>Start </source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>CFirmwareMgrView</name>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>It may take a long time to download the firmware package, please be patient</source>
        <translation>Das Herunterladen des Firmware-Pakets kann lange dauern, bitte haben Sie Geduld</translation>
    </message>
    <message>
        <source>Before starting the repair, you need to download or import the firmware</source>
        <translation>Bevor Sie die Reparatur starten, müssen Sie die Firmware herunterladen oder importieren</translation>
    </message>
    <message>
        <source>Before starting the reset, you need to download or import the firmware</source>
        <translation>Bevor Sie das Zurücksetzen starten, müssen Sie die Firmware herunterladen oder importieren</translation>
    </message>
    <message>
        <source>Before starting the Upgrate, you need to download or import the firmware</source>
        <translation>Bevor Sie das Upgrade starten, müssen Sie die Firmware herunterladen oder importieren</translation>
    </message>
    <message>
        <source>Your current device cannot be upgraded, it is already the highest version officially supported by Apple</source>
        <translation>Für Ihr Gerät ist kein Upgrade möglich, es hat bereits die höchste von Apple offiziell unterstützte Version</translation>
    </message>
    <message>
        <source>Before starting the Downgrade, you need to download or import the firmware</source>
        <translation>Bevor Sie das Downgrade starten, müssen Sie die Firmware herunterladen oder importieren</translation>
    </message>
    <message>
        <source>Your current device cannot be downgraded, it is already the minimum version officially supported by Apple</source>
        <translation>Für Ihr Gerät ist kein Downgrade möglich, es hat bereits die niedrigste von Apple offiziell unterstützte Version</translation>
    </message>
    <message>
        <source>Getting...</source>
        <translation>Wird abgerufen...</translation>
    </message>
    <message>
        <source>Device model:</source>
        <translation>Gerätemodell:</translation>
    </message>
    <message>
        <source>Native system:</source>
        <translation>Aktuelles System:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Firmware-Version:</translation>
    </message>
    <message>
        <source>Download path:</source>
        <translation>Download-Pfad:</translation>
    </message>
    <message>
        <source>Tip: Downgrade iOS will erase all your device data and settings</source>
        <translation>Hinweis: Ein iOS-Downgrade löscht alle Daten und Einstellungen Ihres Geräts</translation>
    </message>
    <message>
        <source>Please note that beta system users do not currently support data retention during the downgrade process. We recommend selecting Delete Data and Downgrade.</source>
        <translation>Bitte beachten Sie, dass bei Beta-Systemen die Daten beim Downgrade derzeit nicht erhalten bleiben. Wir empfehlen „Daten löschen und Downgrade“.</translation>
    </message>
    <message>
        <source>Can't get the firmware?</source>
        <translation>Firmware nicht erhältlich?</translation>
    </message>
    <message>
        <source>download via browser</source>
        <translation>über den Browser herunterladen</translation>
    </message>
    <message>
        <source>Firmware has been downloaded to your computer?</source>
        <translation>Firmware bereits auf Ihren Computer heruntergeladen?</translation>
    </message>
    <message>
        <source>Select it</source>
        <translation>Wählen Sie sie</translation>
    </message>
    <message>
        <source>manually to start the fix now</source>
        <translation>manuell aus, um die Reparatur jetzt zu starten</translation>
    </message>
    <message>
        <source>Select the firmware package to fix your iOS system</source>
        <translation>Wählen Sie das Firmware-Paket zur Reparatur Ihres iOS-Systems</translation>
    </message>
    <message>
        <source>zip Files (*.zip *.ipsw *.bmp)</source>
        <translation>Zip-Dateien (*.zip *.ipsw *.bmp)</translation>
    </message>
    <message>
        <source>Select a folder to save the firmware file</source>
        <translation>Wählen Sie einen Ordner zum Speichern der Firmware-Datei</translation>
    </message>
    <message>
        <source>CFirmwareMgrView</source>
        <translation>CFirmwareMgrView</translation>
    </message>
    <message>
        <source>This device is too new for the installed restore tools. It cannot be restored on this computer.</source>
        <translation>Dieses Gerät ist zu neu für die installierten Wiederherstellungswerkzeuge. Es kann auf diesem Computer nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>The installed restore tools cannot restore this iOS version. Choose an earlier version or install a newer idevicerestore.</source>
        <translation>Die installierten Wiederherstellungswerkzeuge können diese iOS-Version nicht wiederherstellen. Wählen Sie eine frühere Version oder installieren Sie ein neueres idevicerestore.</translation>
    </message>
    <message>
        <source>No firmware catalogue is set, so no firmware can be listed. Set one in RestovaneConfig.ini or select a firmware package manually.</source>
        <translation>Kein Firmware-Katalog eingestellt, daher kann keine Firmware aufgelistet werden. Tragen Sie einen in RestovaneConfig.ini ein oder wählen Sie ein Firmware-Paket manuell aus.</translation>
    </message>
    <message>
        <source>The firmware catalogue could not be reached. Check the internet connection and try again, or select a firmware package manually.</source>
        <translation>Der Firmware-Katalog ist nicht erreichbar. Prüfen Sie die Internetverbindung und versuchen Sie es erneut, oder wählen Sie ein Firmware-Paket manuell aus.</translation>
    </message>
    <message>
        <source>The firmware catalogue answered, but its answer could not be used. Select a firmware package manually.</source>
        <translation>Der Firmware-Katalog hat geantwortet, aber seine Antwort ist nicht verwendbar. Wählen Sie ein Firmware-Paket manuell aus.</translation>
    </message>
    <message>
        <source>The firmware catalogue lists no signed firmware for this device model, and only signed firmware can be restored.</source>
        <translation>Der Firmware-Katalog führt für dieses Gerätemodell keine signierte Firmware, und nur signierte Firmware kann wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>The installed restore tools cannot restore the newest iOS version, which this mode always uses. Select an earlier firmware package manually, choose an earlier version in the repair's Advanced Mode, or install a newer idevicerestore.</source>
        <translation>Die installierten Wiederherstellungswerkzeuge können die neueste iOS-Version, die dieser Modus immer verwendet, nicht wiederherstellen. Wählen Sie ein früheres Firmware-Paket manuell aus, wählen Sie eine frühere Version im Erweiterten Modus der Reparatur, oder installieren Sie ein neueres idevicerestore.</translation>
    </message>
    <message>
        <source>The installed restore tools cannot restore this iOS version. Select a firmware package of an earlier version manually, or install a newer idevicerestore.</source>
        <translation>Die installierten Wiederherstellungswerkzeuge können diese iOS-Version nicht wiederherstellen. Wählen Sie ein Firmware-Paket einer früheren Version manuell aus oder installieren Sie ein neueres idevicerestore.</translation>
    </message>
</context>
<context>
    <name>CReviewDialog</name>
    <message>
        <source>Enjoying the program?</source>
        <translation>Gefällt Ihnen das Programm?</translation>
    </message>
    <message>
        <source>Enjoying %1?</source>
        <translation>Gefällt Ihnen %1?</translation>
    </message>
    <message>
        <source>If it helped you, please take a moment to rate it. Your review helps us make it better.</source>
        <translation>Wenn es Ihnen geholfen hat, nehmen Sie sich bitte einen Moment Zeit für eine Bewertung. Ihre Bewertung hilft uns, es zu verbessern.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Rate Now</source>
        <translation>Jetzt bewerten</translation>
    </message>
</context>
<context>
    <name>CFirmwareDownloadFailView</name>
    <message>
        <source>Firmware download failed. Go back to check your network connection and try again.</source>
        <translation>Der Firmware-Download ist fehlgeschlagen. Gehen Sie zurück, überprüfen Sie Ihre Netzwerkverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>browser download</source>
        <translation>Im Browser herunterladen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>CFirmwareDownloadFailView</source>
        <translation>CFirmwareDownloadFailView</translation>
    </message>
</context>
<context>
    <name>CRepairModuleSelectView</name>
    <message>
        <source>Please select a repair type</source>
        <translation>Bitte wählen Sie einen Reparaturtyp</translation>
    </message>
    <message>
        <source>Standard Mode</source>
        <translation>Standardmodus</translation>
    </message>
    <message>
        <source>(Retain Data)</source>
        <translation>(Daten bleiben erhalten)</translation>
    </message>
    <message>
        <source>Fix most of the system problems, such as crash, black screen, always displaying Apple logo, always in Recovery mode, etc,</source>
        <translation>Behebt die meisten Systemprobleme wie Abstürze, schwarzen Bildschirm, dauerhaft angezeigtes Apple-Logo, dauerhaften Wiederherstellungsmodus usw.</translation>
    </message>
    <message>
        <source>Advanced Mode_title</source>
        <translation>Erweiterter Modus</translation>
    </message>
    <message>
        <source>(Delete Data)</source>
        <translation>(Daten werden gelöscht)</translation>
    </message>
    <message>
        <source>Choose this mode if you forget your screen lock password, or if standard mode doesn't solve your device problems.</source>
        <translation>Wählen Sie diesen Modus, wenn Sie Ihren Bildschirmsperrcode vergessen haben oder der Standardmodus die Probleme Ihres Geräts nicht löst.</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>CRepairModuleSelectView</source>
        <translation>CRepairModuleSelectView</translation>
    </message>
</context>
<context>
    <name>CResetModuleSelectView</name>
    <message>
        <source>Please select a reset type</source>
        <translation>Bitte wählen Sie eine Art der Zurücksetzung</translation>
    </message>
    <message>
        <source>Standard Reset</source>
        <translation>Standard-Zurücksetzung</translation>
    </message>
    <message>
        <source>Need to unlock the device to help restore the default factory settings of the device, and solve problems such as network failures and no notification messages</source>
        <translation>Das Gerät muss entsperrt sein. Stellt die Werkseinstellungen des Geräts wieder her und behebt Probleme wie Netzwerkausfälle und fehlende Benachrichtigungen</translation>
    </message>
    <message>
        <source>Hard Reset</source>
        <translation>Vollständige Zurücksetzung</translation>
    </message>
    <message>
        <source>No need to unlock the device, restore the device to factory settings to the latest operating system to help solve problems such as forgotten passwords, system freezes, insufficient memory, network failures, and no notification messages</source>
        <translation>Das Gerät muss nicht entsperrt werden. Setzt das Gerät mit dem neuesten Betriebssystem auf die Werkseinstellungen zurück und behebt Probleme wie vergessene Passwörter, Systemabstürze, zu wenig Speicher, Netzwerkausfälle und fehlende Benachrichtigungen</translation>
    </message>
    <message>
        <source>Tip: Resetting your device will erase all your device data and settings</source>
        <translation>Hinweis: Beim Zurücksetzen werden alle Daten und Einstellungen Ihres Geräts gelöscht</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Vollständig</translation>
    </message>
    <message>
        <source>CResetModuleSelectView</source>
        <translation>CResetModuleSelectView</translation>
    </message>
</context>
<context>
    <name>CUpgradeModuleSelectView</name>
    <message>
        <source>Please select a mode</source>
        <translation>Bitte wählen Sie einen Modus</translation>
    </message>
    <message>
        <source>Upgrate iOS</source>
        <translation>iOS-Upgrade</translation>
    </message>
    <message>
        <source>Support system upgrade and retain data</source>
        <translation>System-Upgrade, die Daten bleiben erhalten</translation>
    </message>
    <message>
        <source>Including version and test version</source>
        <translation>Offizielle Versionen und Testversionen</translation>
    </message>
    <message>
        <source>Downgrade iOS</source>
        <translation>iOS-Downgrade</translation>
    </message>
    <message>
        <source>Supports downgrading the system witout preserving data</source>
        <translation>System-Downgrade, die Daten werden gelöscht</translation>
    </message>
    <message>
        <source>Only for downgrading to an officially supported version by Apple</source>
        <translation>Downgrade nur auf eine von Apple offiziell unterstützte Version</translation>
    </message>
    <message>
        <source>CUpgradeModuleSelectView</source>
        <translation>CUpgradeModuleSelectView</translation>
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
    <name>CDownloadFirmwareGifView</name>
    <message>
        <source>CDownloadFirmwareGifView</source>
        <translation>CDownloadFirmwareGifView</translation>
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
    <name>CFirmwareModuleMgrView</name>
    <message>
        <source>CFirmwareModuleMgrView</source>
        <translation>CFirmwareModuleMgrView</translation>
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
    <name>CResetModuleMgrView</name>
    <message>
        <source>CResetModuleMgrView</source>
        <translation>CResetModuleMgrView</translation>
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
    <name>CUpgradeModuleMgrView</name>
    <message>
        <source>CUpgradeModuleMgrView</source>
        <translation>CUpgradeModuleMgrView</translation>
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
        <translation>Abbrechen</translation>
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
        <translation>Menü</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
</context>
</TS>
