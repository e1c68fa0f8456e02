<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
        <translation>iOS aktualisieren</translation>
    </message>
    <message>
        <source>Downgrade iOS</source>
        <translation>iOS herabstufen</translation>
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
        <translation>Wiederherstellungsmodus aufrufen/verlassen</translation>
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
</context>
</TS>
