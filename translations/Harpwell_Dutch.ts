<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>CDetectingiTunesView</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Dectecting iTunes,please kindly wait...</source>
        <translation>iTunes wordt gedetecteerd, even geduld...</translation>
    </message>
    <message>
        <source>Detecting iTunes, please kindly wait...</source>
        <translation>iTunes wordt gedetecteerd, even geduld...</translation>
    </message>
</context>
<context>
    <name>CFinishedDetectingView</name>
    <message>
        <source>Repair</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>iTunes is not the official version!</source>
        <translation>iTunes is niet de officiële versie!</translation>
    </message>
    <message>
        <source>iTunes version may influence the program running result. It's recommended to fix this problem.</source>
        <translation>De versie van iTunes kan het resultaat van het programma beïnvloeden. Het wordt aangeraden dit probleem op te lossen.</translation>
    </message>
    <message>
        <source>Note: After the repair, your iTunes will be updated to the latest version of Apple.</source>
        <translation>Let op: na het herstel wordt iTunes bijgewerkt naar de nieuwste versie van Apple.</translation>
    </message>
    <message>
        <source>Something Wrong with Your iTunes</source>
        <translation>Er is iets mis met uw iTunes</translation>
    </message>
    <message>
        <source>There is a conflict between the two iTunes (from Microsoft store &amp; Apple) on your computer. Please repair it first so the program can work properly.</source>
        <translation>Er is een conflict tussen de twee iTunes-versies (uit de Microsoft Store en van Apple) op uw computer. Herstel dit eerst, zodat het programma goed kan werken.</translation>
    </message>
    <message>
        <source>Note: After the repair, only the latest version of iTunes from Apple will be kept on your computer.</source>
        <translation>Let op: na het herstel blijft alleen de nieuwste versie van iTunes van Apple op uw computer staan.</translation>
    </message>
    <message>
        <source>Your iTunes is Damaged!</source>
        <translation>Uw iTunes is beschadigd!</translation>
    </message>
    <message>
        <source>The program will not work properly if your iTunes is damaged. Please fix it first.</source>
        <translation>Het programma werkt niet goed als iTunes beschadigd is. Herstel het eerst.</translation>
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
        <translation>iTunes hersteld!</translation>
    </message>
    <message>
        <source>iTunes has been repaired sucessfully.</source>
        <translation>iTunes is hersteld.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>iTunes Updated Successfully!</source>
        <translation>iTunes bijgewerkt!</translation>
    </message>
    <message>
        <source>The program will restart in order to apply the changes.</source>
        <translation>Het programma wordt opnieuw gestart om de wijzigingen toe te passen.</translation>
    </message>
    <message>
        <source>Failed to Repair!</source>
        <translation>Herstel mislukt!</translation>
    </message>
    <message>
        <source>Failed to Update!</source>
        <translation>Bijwerken mislukt!</translation>
    </message>
    <message>
        <source>Failed to repair iTunes due to insufficient disk space. Please make sure one of your disk has at least %1 M space available .</source>
        <translation>iTunes herstellen mislukt wegens te weinig schijfruimte. Zorg dat een van uw schijven minstens %1 MB vrij heeft.</translation>
    </message>
    <message>
        <source>Failed to update iTunes due to insufficient disk space. Please make sure one of your disk has at least %1 M space available .</source>
        <translation>iTunes bijwerken mislukt wegens te weinig schijfruimte. Zorg dat een van uw schijven minstens %1 MB vrij heeft.</translation>
    </message>
    <message>
        <source>Failed to repair iTunes due to network error. Please make sure you have a stable network connection and try again.</source>
        <translation>iTunes herstellen mislukt door een netwerkfout. Zorg voor een stabiele netwerkverbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Failed to update iTunes due to network error. Please make sure you have a stable network connection and try again.</source>
        <translation>iTunes bijwerken mislukt door een netwerkfout. Zorg voor een stabiele netwerkverbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Failed to repair iTunes because some iTunes services are occupied. Please restart your PC and try again.</source>
        <translation>iTunes herstellen mislukt omdat sommige iTunes-diensten bezet zijn. Start uw pc opnieuw op en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Failed to update iTunes because some iTunes services are occupied. Please restart your PC and try again.</source>
        <translation>iTunes bijwerken mislukt omdat sommige iTunes-diensten bezet zijn. Start uw pc opnieuw op en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Failed to repair iTunes due to an unknown error. Please try it again.</source>
        <translation>iTunes herstellen mislukt door een onbekende fout. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Failed to update iTunes due to an unknown error. Please try it again.</source>
        <translation>iTunes bijwerken mislukt door een onbekende fout. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Detection Completed!</source>
        <translation>Detectie voltooid!</translation>
    </message>
    <message>
        <source>Your iTunes doesn't need to be repaired!</source>
        <translation>Uw iTunes hoeft niet hersteld te worden!</translation>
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
        <translation>Er is mogelijk een probleem met uw iTunes, herstel het eerst.</translation>
    </message>
    <message>
        <source>Note: if your iTunes is damaged,the program will not work properly.</source>
        <translation>Let op: als iTunes beschadigd is, werkt het programma niet goed.</translation>
    </message>
    <message>
        <source>Fix iTunes</source>
        <translation>iTunes herstellen</translation>
    </message>
    <message>
        <source>No Thanks</source>
        <translation>Nee, bedankt</translation>
    </message>
    <message>
        <source>Loading related services, please wait... </source>
        <translation>Bijbehorende diensten worden geladen, even geduld... </translation>
    </message>
    <message>
        <source>Note: If your iTunes is damaged, the program will not work properly. </source>
        <translation>Let op: als iTunes beschadigd is, werkt het programma niet goed. </translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>Nee, bedankt</translation>
    </message>
    <message>
        <source>There may be a problem with your iTunes, please fix it first. </source>
        <translation>Er is mogelijk een probleem met uw iTunes, herstel het eerst. </translation>
    </message>
</context>
<context>
    <name>CFixGraphicsItem</name>
    <message>
        <source>Components</source>
        <translation>Onderdelen</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Niet gevonden</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Beschadigd</translation>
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
        <translation>iTunes wordt hersteld...</translation>
    </message>
    <message>
        <source>Downloading the repairing driver,please keep your
network stable.</source>
        <translation>Het herstelstuurprogramma wordt gedownload, houd uw
netwerk stabiel.</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Downloading the repairing driver, please keep your network stable.</source>
        <translation>Het herstelstuurprogramma wordt gedownload, houd uw netwerk stabiel.</translation>
    </message>
    <message>
        <source>Updating iTunes...</source>
        <translation>iTunes wordt bijgewerkt...</translation>
    </message>
    <message>
        <source>Downloading iTunes, please keep your network stable.</source>
        <translation>iTunes wordt gedownload, houd uw netwerk stabiel.</translation>
    </message>
    <message>
        <source>Installing the repairing driver, please wait patiently.</source>
        <translation>Het herstelstuurprogramma wordt geïnstalleerd, even geduld.</translation>
    </message>
    <message>
        <source>Installing iTunes, please wait patiently.</source>
        <translation>iTunes wordt geïnstalleerd, even geduld.</translation>
    </message>
</context>
</TS>
