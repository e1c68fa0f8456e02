<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>CDetectingiTunesView</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Dectecting iTunes,please kindly wait...</source>
        <translation>Rilevamento di iTunes, attendere prego...</translation>
    </message>
    <message>
        <source>Detecting iTunes, please kindly wait...</source>
        <translation>Rilevamento di iTunes, attendere prego...</translation>
    </message>
</context>
<context>
    <name>CFinishedDetectingView</name>
    <message>
        <source>Repair</source>
        <translation>Ripara</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>iTunes is not the official version!</source>
        <translation>iTunes non è la versione ufficiale!</translation>
    </message>
    <message>
        <source>iTunes version may influence the program running result. It's recommended to fix this problem.</source>
        <translation>La versione di iTunes può influire sul risultato del programma. Si consiglia di risolvere questo problema.</translation>
    </message>
    <message>
        <source>Note: After the repair, your iTunes will be updated to the latest version of Apple.</source>
        <translation>Nota: dopo la riparazione, iTunes verrà aggiornato all'ultima versione di Apple.</translation>
    </message>
    <message>
        <source>Something Wrong with Your iTunes</source>
        <translation>Qualcosa non va con iTunes</translation>
    </message>
    <message>
        <source>There is a conflict between the two iTunes (from Microsoft store &amp; Apple) on your computer. Please repair it first so the program can work properly.</source>
        <translation>Sul computer c'è un conflitto tra due iTunes (da Microsoft Store e da Apple). Riparalo prima, così il programma potrà funzionare correttamente.</translation>
    </message>
    <message>
        <source>Note: After the repair, only the latest version of iTunes from Apple will be kept on your computer.</source>
        <translation>Nota: dopo la riparazione, sul computer resterà solo l'ultima versione di iTunes di Apple.</translation>
    </message>
    <message>
        <source>Your iTunes is Damaged!</source>
        <translation>iTunes è danneggiato!</translation>
    </message>
    <message>
        <source>The program will not work properly if your iTunes is damaged. Please fix it first.</source>
        <translation>Il programma non funzionerà correttamente se iTunes è danneggiato. Riparalo prima.</translation>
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
        <translation>iTunes riparato correttamente!</translation>
    </message>
    <message>
        <source>iTunes has been repaired sucessfully.</source>
        <translation>iTunes è stato riparato correttamente.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>iTunes Updated Successfully!</source>
        <translation>iTunes aggiornato correttamente!</translation>
    </message>
    <message>
        <source>The program will restart in order to apply the changes.</source>
        <translation>Il programma verrà riavviato per applicare le modifiche.</translation>
    </message>
    <message>
        <source>Failed to Repair!</source>
        <translation>Riparazione non riuscita!</translation>
    </message>
    <message>
        <source>Failed to Update!</source>
        <translation>Aggiornamento non riuscito!</translation>
    </message>
    <message>
        <source>Failed to repair iTunes due to insufficient disk space. Please make sure one of your disk has at least %1 M space available .</source>
        <translation>Impossibile riparare iTunes per spazio su disco insufficiente. Assicurati che uno dei dischi abbia almeno %1 MB liberi.</translation>
    </message>
    <message>
        <source>Failed to update iTunes due to insufficient disk space. Please make sure one of your disk has at least %1 M space available .</source>
        <translation>Impossibile aggiornare iTunes per spazio su disco insufficiente. Assicurati che uno dei dischi abbia almeno %1 MB liberi.</translation>
    </message>
    <message>
        <source>Failed to repair iTunes due to network error. Please make sure you have a stable network connection and try again.</source>
        <translation>Impossibile riparare iTunes per un errore di rete. Assicurati di avere una connessione stabile e riprova.</translation>
    </message>
    <message>
        <source>Failed to update iTunes due to network error. Please make sure you have a stable network connection and try again.</source>
        <translation>Impossibile aggiornare iTunes per un errore di rete. Assicurati di avere una connessione stabile e riprova.</translation>
    </message>
    <message>
        <source>Failed to repair iTunes because some iTunes services are occupied. Please restart your PC and try again.</source>
        <translation>Impossibile riparare iTunes perché alcuni servizi di iTunes sono occupati. Riavvia il PC e riprova.</translation>
    </message>
    <message>
        <source>Failed to update iTunes because some iTunes services are occupied. Please restart your PC and try again.</source>
        <translation>Impossibile aggiornare iTunes perché alcuni servizi di iTunes sono occupati. Riavvia il PC e riprova.</translation>
    </message>
    <message>
        <source>Failed to repair iTunes due to an unknown error. Please try it again.</source>
        <translation>Impossibile riparare iTunes per un errore sconosciuto. Riprova.</translation>
    </message>
    <message>
        <source>Failed to update iTunes due to an unknown error. Please try it again.</source>
        <translation>Impossibile aggiornare iTunes per un errore sconosciuto. Riprova.</translation>
    </message>
    <message>
        <source>Detection Completed!</source>
        <translation>Rilevamento completato!</translation>
    </message>
    <message>
        <source>Your iTunes doesn't need to be repaired!</source>
        <translation>iTunes non ha bisogno di riparazioni!</translation>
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
        <translation>Potrebbe esserci un problema con iTunes, riparalo prima.</translation>
    </message>
    <message>
        <source>Note: if your iTunes is damaged,the program will not work properly.</source>
        <translation>Nota: se iTunes è danneggiato, il programma non funzionerà correttamente.</translation>
    </message>
    <message>
        <source>Fix iTunes</source>
        <translation>Ripara iTunes</translation>
    </message>
    <message>
        <source>No Thanks</source>
        <translation>No, grazie</translation>
    </message>
    <message>
        <source>Loading related services, please wait... </source>
        <translation>Caricamento dei servizi correlati, attendere... </translation>
    </message>
    <message>
        <source>Note: If your iTunes is damaged, the program will not work properly. </source>
        <translation>Nota: se iTunes è danneggiato, il programma non funzionerà correttamente. </translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>No, grazie</translation>
    </message>
    <message>
        <source>There may be a problem with your iTunes, please fix it first. </source>
        <translation>Potrebbe esserci un problema con iTunes, riparalo prima. </translation>
    </message>
</context>
<context>
    <name>CFixGraphicsItem</name>
    <message>
        <source>Components</source>
        <translation>Componenti</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buono</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Non trovato</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Danneggiato</translation>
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
        <translation>Riparazione di iTunes...</translation>
    </message>
    <message>
        <source>Downloading the repairing driver,please keep your
network stable.</source>
        <translation>Download del driver di riparazione, mantieni stabile la
connessione di rete.</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Downloading the repairing driver, please keep your network stable.</source>
        <translation>Download del driver di riparazione, mantieni stabile la connessione di rete.</translation>
    </message>
    <message>
        <source>Updating iTunes...</source>
        <translation>Aggiornamento di iTunes...</translation>
    </message>
    <message>
        <source>Downloading iTunes, please keep your network stable.</source>
        <translation>Download di iTunes, mantieni stabile la connessione di rete.</translation>
    </message>
    <message>
        <source>Installing the repairing driver, please wait patiently.</source>
        <translation>Installazione del driver di riparazione, attendi con pazienza.</translation>
    </message>
    <message>
        <source>Installing iTunes, please wait patiently.</source>
        <translation>Installazione di iTunes, attendi con pazienza.</translation>
    </message>
</context>
</TS>
