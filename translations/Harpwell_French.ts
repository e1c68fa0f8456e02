<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CDetectingiTunesView</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Dectecting iTunes,please kindly wait...</source>
        <translation>Détection d'iTunes, veuillez patienter...</translation>
    </message>
    <message>
        <source>Detecting iTunes, please kindly wait...</source>
        <translation>Détection d'iTunes, veuillez patienter...</translation>
    </message>
</context>
<context>
    <name>CFinishedDetectingView</name>
    <message>
        <source>Repair</source>
        <translation>Réparer</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>iTunes is not the official version!</source>
        <translation>iTunes n'est pas la version officielle !</translation>
    </message>
    <message>
        <source>iTunes version may influence the program running result. It's recommended to fix this problem.</source>
        <translation>La version d'iTunes peut influencer le résultat du programme. Il est recommandé de corriger ce problème.</translation>
    </message>
    <message>
        <source>Note: After the repair, your iTunes will be updated to the latest version of Apple.</source>
        <translation>Remarque : après la réparation, votre iTunes sera mis à jour vers la dernière version d'Apple.</translation>
    </message>
    <message>
        <source>Something Wrong with Your iTunes</source>
        <translation>Un problème affecte votre iTunes</translation>
    </message>
    <message>
        <source>There is a conflict between the two iTunes (from Microsoft store &amp; Apple) on your computer. Please repair it first so the program can work properly.</source>
        <translation>Il y a un conflit entre les deux iTunes (du Microsoft Store et d'Apple) sur votre ordinateur. Veuillez d'abord le réparer pour que le programme fonctionne correctement.</translation>
    </message>
    <message>
        <source>Note: After the repair, only the latest version of iTunes from Apple will be kept on your computer.</source>
        <translation>Remarque : après la réparation, seule la dernière version d'iTunes d'Apple sera conservée sur votre ordinateur.</translation>
    </message>
    <message>
        <source>Your iTunes is Damaged!</source>
        <translation>Votre iTunes est endommagé !</translation>
    </message>
    <message>
        <source>The program will not work properly if your iTunes is damaged. Please fix it first.</source>
        <translation>Le programme ne fonctionnera pas correctement si votre iTunes est endommagé. Veuillez d'abord le réparer.</translation>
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
        <translation>iTunes réparé avec succès !</translation>
    </message>
    <message>
        <source>iTunes has been repaired sucessfully.</source>
        <translation>iTunes a été réparé avec succès.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>iTunes Updated Successfully!</source>
        <translation>iTunes mis à jour avec succès !</translation>
    </message>
    <message>
        <source>The program will restart in order to apply the changes.</source>
        <translation>Le programme va redémarrer pour appliquer les modifications.</translation>
    </message>
    <message>
        <source>Failed to Repair!</source>
        <translation>Échec de la réparation !</translation>
    </message>
    <message>
        <source>Failed to Update!</source>
        <translation>Échec de la mise à jour !</translation>
    </message>
    <message>
        <source>Failed to repair iTunes due to insufficient disk space. Please make sure one of your disk has at least %1 M space available .</source>
        <translation>Échec de la réparation d'iTunes par manque d'espace disque. Assurez-vous qu'un de vos disques dispose d'au moins %1 Mo d'espace libre.</translation>
    </message>
    <message>
        <source>Failed to update iTunes due to insufficient disk space. Please make sure one of your disk has at least %1 M space available .</source>
        <translation>Échec de la mise à jour d'iTunes par manque d'espace disque. Assurez-vous qu'un de vos disques dispose d'au moins %1 Mo d'espace libre.</translation>
    </message>
    <message>
        <source>Failed to repair iTunes due to network error. Please make sure you have a stable network connection and try again.</source>
        <translation>Échec de la réparation d'iTunes à cause d'une erreur réseau. Assurez-vous que votre connexion réseau est stable et réessayez.</translation>
    </message>
    <message>
        <source>Failed to update iTunes due to network error. Please make sure you have a stable network connection and try again.</source>
        <translation>Échec de la mise à jour d'iTunes à cause d'une erreur réseau. Assurez-vous que votre connexion réseau est stable et réessayez.</translation>
    </message>
    <message>
        <source>Failed to repair iTunes because some iTunes services are occupied. Please restart your PC and try again.</source>
        <translation>Échec de la réparation d'iTunes car certains services d'iTunes sont occupés. Redémarrez votre PC et réessayez.</translation>
    </message>
    <message>
        <source>Failed to update iTunes because some iTunes services are occupied. Please restart your PC and try again.</source>
        <translation>Échec de la mise à jour d'iTunes car certains services d'iTunes sont occupés. Redémarrez votre PC et réessayez.</translation>
    </message>
    <message>
        <source>Failed to repair iTunes due to an unknown error. Please try it again.</source>
        <translation>Échec de la réparation d'iTunes à cause d'une erreur inconnue. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Failed to update iTunes due to an unknown error. Please try it again.</source>
        <translation>Échec de la mise à jour d'iTunes à cause d'une erreur inconnue. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Detection Completed!</source>
        <translation>Détection terminée !</translation>
    </message>
    <message>
        <source>Your iTunes doesn't need to be repaired!</source>
        <translation>Votre iTunes n'a pas besoin d'être réparé !</translation>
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
        <translation>Votre iTunes a peut-être un problème, veuillez d'abord le réparer.</translation>
    </message>
    <message>
        <source>Note: if your iTunes is damaged,the program will not work properly.</source>
        <translation>Remarque : si votre iTunes est endommagé, le programme ne fonctionnera pas correctement.</translation>
    </message>
    <message>
        <source>Fix iTunes</source>
        <translation>Réparer iTunes</translation>
    </message>
    <message>
        <source>No Thanks</source>
        <translation>Non merci</translation>
    </message>
    <message>
        <source>Loading related services, please wait... </source>
        <translation>Chargement des services associés, veuillez patienter... </translation>
    </message>
    <message>
        <source>Note: If your iTunes is damaged, the program will not work properly. </source>
        <translation>Remarque : si votre iTunes est endommagé, le programme ne fonctionnera pas correctement. </translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>Non merci</translation>
    </message>
    <message>
        <source>There may be a problem with your iTunes, please fix it first. </source>
        <translation>Votre iTunes a peut-être un problème, veuillez d'abord le réparer. </translation>
    </message>
</context>
<context>
    <name>CFixGraphicsItem</name>
    <message>
        <source>Components</source>
        <translation>Composants</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bon</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Endommagé</translation>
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
        <translation>Réparation d'iTunes...</translation>
    </message>
    <message>
        <source>Downloading the repairing driver,please keep your
network stable.</source>
        <translation>Téléchargement du pilote de réparation, veuillez garder votre
réseau stable.</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Downloading the repairing driver, please keep your network stable.</source>
        <translation>Téléchargement du pilote de réparation, veuillez garder votre réseau stable.</translation>
    </message>
    <message>
        <source>Updating iTunes...</source>
        <translation>Mise à jour d'iTunes...</translation>
    </message>
    <message>
        <source>Downloading iTunes, please keep your network stable.</source>
        <translation>Téléchargement d'iTunes, veuillez garder votre réseau stable.</translation>
    </message>
    <message>
        <source>Installing the repairing driver, please wait patiently.</source>
        <translation>Installation du pilote de réparation, veuillez patienter.</translation>
    </message>
    <message>
        <source>Installing iTunes, please wait patiently.</source>
        <translation>Installation d'iTunes, veuillez patienter.</translation>
    </message>
</context>
</TS>
