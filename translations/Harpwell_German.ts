<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CDetectingiTunesView</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Dectecting iTunes,please kindly wait...</source>
        <translation>iTunes wird erkannt, bitte warten...</translation>
    </message>
    <message>
        <source>Detecting iTunes, please kindly wait...</source>
        <translation>iTunes wird erkannt, bitte warten...</translation>
    </message>
</context>
<context>
    <name>CFinishedDetectingView</name>
    <message>
        <source>Repair</source>
        <translation>Reparieren</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>iTunes is not the official version!</source>
        <translation>iTunes ist nicht die offizielle Version!</translation>
    </message>
    <message>
        <source>iTunes version may influence the program running result. It's recommended to fix this problem.</source>
        <translation>Die iTunes-Version kann das Ergebnis des Programms beeinflussen. Es wird empfohlen, dieses Problem zu beheben.</translation>
    </message>
    <message>
        <source>Note: After the repair, your iTunes will be updated to the latest version of Apple.</source>
        <translation>Hinweis: Nach der Reparatur wird iTunes auf die neueste Version von Apple aktualisiert.</translation>
    </message>
    <message>
        <source>Something Wrong with Your iTunes</source>
        <translation>Mit Ihrem iTunes stimmt etwas nicht</translation>
    </message>
    <message>
        <source>There is a conflict between the two iTunes (from Microsoft store &amp; Apple) on your computer. Please repair it first so the program can work properly.</source>
        <translation>Auf Ihrem Computer gibt es einen Konflikt zwischen zwei iTunes (aus dem Microsoft Store und von Apple). Bitte reparieren Sie dies zuerst, damit das Programm richtig arbeiten kann.</translation>
    </message>
    <message>
        <source>Note: After the repair, only the latest version of iTunes from Apple will be kept on your computer.</source>
        <translation>Hinweis: Nach der Reparatur bleibt nur die neueste iTunes-Version von Apple auf Ihrem Computer.</translation>
    </message>
    <message>
        <source>Your iTunes is Damaged!</source>
        <translation>Ihr iTunes ist beschädigt!</translation>
    </message>
    <message>
        <source>The program will not work properly if your iTunes is damaged. Please fix it first.</source>
        <translation>Das Programm funktioniert nicht richtig, wenn iTunes beschädigt ist. Bitte reparieren Sie es zuerst.</translation>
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
        <translation>iTunes erfolgreich repariert!</translation>
    </message>
    <message>
        <source>iTunes has been repaired sucessfully.</source>
        <translation>iTunes wurde erfolgreich repariert.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>iTunes Updated Successfully!</source>
        <translation>iTunes erfolgreich aktualisiert!</translation>
    </message>
    <message>
        <source>The program will restart in order to apply the changes.</source>
        <translation>Das Programm wird neu gestartet, um die Änderungen zu übernehmen.</translation>
    </message>
    <message>
        <source>Failed to Repair!</source>
        <translation>Reparatur fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Failed to Update!</source>
        <translation>Aktualisierung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Failed to repair iTunes due to insufficient disk space. Please make sure one of your disk has at least %1 M space available .</source>
        <translation>iTunes konnte wegen zu wenig Speicherplatz nicht repariert werden. Bitte sorgen Sie dafür, dass eines Ihrer Laufwerke mindestens %1 MB frei hat.</translation>
    </message>
    <message>
        <source>Failed to update iTunes due to insufficient disk space. Please make sure one of your disk has at least %1 M space available .</source>
        <translation>iTunes konnte wegen zu wenig Speicherplatz nicht aktualisiert werden. Bitte sorgen Sie dafür, dass eines Ihrer Laufwerke mindestens %1 MB frei hat.</translation>
    </message>
    <message>
        <source>Failed to repair iTunes due to network error. Please make sure you have a stable network connection and try again.</source>
        <translation>iTunes konnte wegen eines Netzwerkfehlers nicht repariert werden. Bitte sorgen Sie für eine stabile Netzwerkverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Failed to update iTunes due to network error. Please make sure you have a stable network connection and try again.</source>
        <translation>iTunes konnte wegen eines Netzwerkfehlers nicht aktualisiert werden. Bitte sorgen Sie für eine stabile Netzwerkverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Failed to repair iTunes because some iTunes services are occupied. Please restart your PC and try again.</source>
        <translation>iTunes konnte nicht repariert werden, weil einige iTunes-Dienste belegt sind. Bitte starten Sie Ihren PC neu und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Failed to update iTunes because some iTunes services are occupied. Please restart your PC and try again.</source>
        <translation>iTunes konnte nicht aktualisiert werden, weil einige iTunes-Dienste belegt sind. Bitte starten Sie Ihren PC neu und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Failed to repair iTunes due to an unknown error. Please try it again.</source>
        <translation>iTunes konnte wegen eines unbekannten Fehlers nicht repariert werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Failed to update iTunes due to an unknown error. Please try it again.</source>
        <translation>iTunes konnte wegen eines unbekannten Fehlers nicht aktualisiert werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Detection Completed!</source>
        <translation>Erkennung abgeschlossen!</translation>
    </message>
    <message>
        <source>Your iTunes doesn't need to be repaired!</source>
        <translation>Ihr iTunes muss nicht repariert werden!</translation>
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
        <translation>Mit Ihrem iTunes gibt es möglicherweise ein Problem, bitte reparieren Sie es zuerst.</translation>
    </message>
    <message>
        <source>Note: if your iTunes is damaged,the program will not work properly.</source>
        <translation>Hinweis: Wenn iTunes beschädigt ist, funktioniert das Programm nicht richtig.</translation>
    </message>
    <message>
        <source>Fix iTunes</source>
        <translation>iTunes reparieren</translation>
    </message>
    <message>
        <source>No Thanks</source>
        <translation>Nein danke</translation>
    </message>
    <message>
        <source>Loading related services, please wait... </source>
        <translation>Zugehörige Dienste werden geladen, bitte warten... </translation>
    </message>
    <message>
        <source>Note: If your iTunes is damaged, the program will not work properly. </source>
        <translation>Hinweis: Wenn iTunes beschädigt ist, funktioniert das Programm nicht richtig. </translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>Nein danke</translation>
    </message>
    <message>
        <source>There may be a problem with your iTunes, please fix it first. </source>
        <translation>Mit Ihrem iTunes gibt es möglicherweise ein Problem, bitte reparieren Sie es zuerst. </translation>
    </message>
</context>
<context>
    <name>CFixGraphicsItem</name>
    <message>
        <source>Components</source>
        <translation>Komponenten</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>In Ordnung</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Beschädigt</translation>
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
        <translation>iTunes wird repariert...</translation>
    </message>
    <message>
        <source>Downloading the repairing driver,please keep your
network stable.</source>
        <translation>Der Reparaturtreiber wird heruntergeladen, bitte halten Sie Ihre
Netzwerkverbindung stabil.</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Downloading the repairing driver, please keep your network stable.</source>
        <translation>Der Reparaturtreiber wird heruntergeladen, bitte halten Sie Ihre Netzwerkverbindung stabil.</translation>
    </message>
    <message>
        <source>Updating iTunes...</source>
        <translation>iTunes wird aktualisiert...</translation>
    </message>
    <message>
        <source>Downloading iTunes, please keep your network stable.</source>
        <translation>iTunes wird heruntergeladen, bitte halten Sie Ihre Netzwerkverbindung stabil.</translation>
    </message>
    <message>
        <source>Installing the repairing driver, please wait patiently.</source>
        <translation>Der Reparaturtreiber wird installiert, bitte haben Sie etwas Geduld.</translation>
    </message>
    <message>
        <source>Installing iTunes, please wait patiently.</source>
        <translation>iTunes wird installiert, bitte haben Sie etwas Geduld.</translation>
    </message>
</context>
</TS>
