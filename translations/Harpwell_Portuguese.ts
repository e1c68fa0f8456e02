<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>CDetectingiTunesView</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Dectecting iTunes,please kindly wait...</source>
        <translation>Detectando o iTunes, aguarde...</translation>
    </message>
    <message>
        <source>Detecting iTunes, please kindly wait...</source>
        <translation>Detectando o iTunes, aguarde...</translation>
    </message>
</context>
<context>
    <name>CFinishedDetectingView</name>
    <message>
        <source>Repair</source>
        <translation>Reparar</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>iTunes is not the official version!</source>
        <translation>O iTunes não é a versão oficial!</translation>
    </message>
    <message>
        <source>iTunes version may influence the program running result. It's recommended to fix this problem.</source>
        <translation>A versão do iTunes pode influenciar o resultado do programa. Recomenda-se corrigir este problema.</translation>
    </message>
    <message>
        <source>Note: After the repair, your iTunes will be updated to the latest version of Apple.</source>
        <translation>Observação: após o reparo, o iTunes será atualizado para a versão mais recente da Apple.</translation>
    </message>
    <message>
        <source>Something Wrong with Your iTunes</source>
        <translation>Há algo errado com o seu iTunes</translation>
    </message>
    <message>
        <source>There is a conflict between the two iTunes (from Microsoft store &amp; Apple) on your computer. Please repair it first so the program can work properly.</source>
        <translation>Há um conflito entre os dois iTunes (da Microsoft Store e da Apple) no seu computador. Repare-o primeiro para que o programa funcione corretamente.</translation>
    </message>
    <message>
        <source>Note: After the repair, only the latest version of iTunes from Apple will be kept on your computer.</source>
        <translation>Observação: após o reparo, somente a versão mais recente do iTunes da Apple ficará no seu computador.</translation>
    </message>
    <message>
        <source>Your iTunes is Damaged!</source>
        <translation>O seu iTunes está danificado!</translation>
    </message>
    <message>
        <source>The program will not work properly if your iTunes is damaged. Please fix it first.</source>
        <translation>O programa não funcionará corretamente se o iTunes estiver danificado. Repare-o primeiro.</translation>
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
        <translation>iTunes reparado com sucesso!</translation>
    </message>
    <message>
        <source>iTunes has been repaired sucessfully.</source>
        <translation>O iTunes foi reparado com sucesso.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>iTunes Updated Successfully!</source>
        <translation>iTunes atualizado com sucesso!</translation>
    </message>
    <message>
        <source>The program will restart in order to apply the changes.</source>
        <translation>O programa será reiniciado para aplicar as alterações.</translation>
    </message>
    <message>
        <source>Failed to Repair!</source>
        <translation>Falha no reparo!</translation>
    </message>
    <message>
        <source>Failed to Update!</source>
        <translation>Falha na atualização!</translation>
    </message>
    <message>
        <source>Failed to repair iTunes due to insufficient disk space. Please make sure one of your disk has at least %1 M space available .</source>
        <translation>Falha ao reparar o iTunes por falta de espaço em disco. Verifique se um dos seus discos tem pelo menos %1 MB livres.</translation>
    </message>
    <message>
        <source>Failed to update iTunes due to insufficient disk space. Please make sure one of your disk has at least %1 M space available .</source>
        <translation>Falha ao atualizar o iTunes por falta de espaço em disco. Verifique se um dos seus discos tem pelo menos %1 MB livres.</translation>
    </message>
    <message>
        <source>Failed to repair iTunes due to network error. Please make sure you have a stable network connection and try again.</source>
        <translation>Falha ao reparar o iTunes por erro de rede. Verifique se a sua conexão está estável e tente novamente.</translation>
    </message>
    <message>
        <source>Failed to update iTunes due to network error. Please make sure you have a stable network connection and try again.</source>
        <translation>Falha ao atualizar o iTunes por erro de rede. Verifique se a sua conexão está estável e tente novamente.</translation>
    </message>
    <message>
        <source>Failed to repair iTunes because some iTunes services are occupied. Please restart your PC and try again.</source>
        <translation>Falha ao reparar o iTunes porque alguns serviços do iTunes estão ocupados. Reinicie o PC e tente novamente.</translation>
    </message>
    <message>
        <source>Failed to update iTunes because some iTunes services are occupied. Please restart your PC and try again.</source>
        <translation>Falha ao atualizar o iTunes porque alguns serviços do iTunes estão ocupados. Reinicie o PC e tente novamente.</translation>
    </message>
    <message>
        <source>Failed to repair iTunes due to an unknown error. Please try it again.</source>
        <translation>Falha ao reparar o iTunes por um erro desconhecido. Tente novamente.</translation>
    </message>
    <message>
        <source>Failed to update iTunes due to an unknown error. Please try it again.</source>
        <translation>Falha ao atualizar o iTunes por um erro desconhecido. Tente novamente.</translation>
    </message>
    <message>
        <source>Detection Completed!</source>
        <translation>Detecção concluída!</translation>
    </message>
    <message>
        <source>Your iTunes doesn't need to be repaired!</source>
        <translation>O seu iTunes não precisa de reparo!</translation>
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
        <translation>Pode haver um problema com o seu iTunes; repare-o primeiro.</translation>
    </message>
    <message>
        <source>Note: if your iTunes is damaged,the program will not work properly.</source>
        <translation>Observação: se o iTunes estiver danificado, o programa não funcionará corretamente.</translation>
    </message>
    <message>
        <source>Fix iTunes</source>
        <translation>Reparar iTunes</translation>
    </message>
    <message>
        <source>No Thanks</source>
        <translation>Não, obrigado</translation>
    </message>
    <message>
        <source>Loading related services, please wait... </source>
        <translation>Carregando os serviços relacionados, aguarde... </translation>
    </message>
    <message>
        <source>Note: If your iTunes is damaged, the program will not work properly. </source>
        <translation>Observação: se o iTunes estiver danificado, o programa não funcionará corretamente. </translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>Não, obrigado</translation>
    </message>
    <message>
        <source>There may be a problem with your iTunes, please fix it first. </source>
        <translation>Pode haver um problema com o seu iTunes; repare-o primeiro. </translation>
    </message>
</context>
<context>
    <name>CFixGraphicsItem</name>
    <message>
        <source>Components</source>
        <translation>Componentes</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bom</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Não encontrado</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Danificado</translation>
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
        <translation>Reparando o iTunes...</translation>
    </message>
    <message>
        <source>Downloading the repairing driver,please keep your
network stable.</source>
        <translation>Baixando o driver de reparo, mantenha a sua
rede estável.</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Downloading the repairing driver, please keep your network stable.</source>
        <translation>Baixando o driver de reparo, mantenha a sua rede estável.</translation>
    </message>
    <message>
        <source>Updating iTunes...</source>
        <translation>Atualizando o iTunes...</translation>
    </message>
    <message>
        <source>Downloading iTunes, please keep your network stable.</source>
        <translation>Baixando o iTunes, mantenha a sua rede estável.</translation>
    </message>
    <message>
        <source>Installing the repairing driver, please wait patiently.</source>
        <translation>Instalando o driver de reparo, aguarde com paciência.</translation>
    </message>
    <message>
        <source>Installing iTunes, please wait patiently.</source>
        <translation>Instalando o iTunes, aguarde com paciência.</translation>
    </message>
</context>
</TS>
