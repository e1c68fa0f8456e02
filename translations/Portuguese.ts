<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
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
        <translation>Conecte o dispositivo ao computador</translation>
    </message>
    <message>
        <source>Tip: Please make sure that the USB cable has the function of data transmission and can be used normally</source>
        <translation>Dica: verifique se o cabo USB transmite dados e funciona normalmente</translation>
    </message>
    <message>
        <source>Device connected but not recognized?</source>
        <translation>Dispositivo conectado mas não reconhecido?</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>não conectado</translation>
    </message>
    <message>
        <source>Getting...</source>
        <translation>Obtendo...</translation>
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
        <translation>Entrando no modo de recuperação, aguarde</translation>
    </message>
    <message>
        <source>Exit recovery mode, please wait</source>
        <translation>Saindo do modo de recuperação, aguarde</translation>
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
        <translation>Modo de recuperação ativado com sucesso</translation>
    </message>
    <message>
        <source>Failed to enter recovery mode</source>
        <translation>Falha ao entrar no modo de recuperação</translation>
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
        <translation>Saída do modo de recuperação concluída</translation>
    </message>
    <message>
        <source>Failed to exit recovery mode</source>
        <translation>Falha ao sair do modo de recuperação</translation>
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
        <translation>Falha no download do firmware. Volte, verifique a sua conexão de rede e tente novamente.</translation>
    </message>
    <message>
        <source>browser download</source>
        <translation>download pelo navegador</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
</context>
<context>
    <name>CFirmwareDownloadView</name>
    <message>
        <source>The firmware cannot be saved in the folder you&apos;ve chosen. Please check that the folder still exists and can be written, or change the download path and try again.</source>
        <translation>Não é possível salvar o firmware na pasta escolhida. Verifique se a pasta ainda existe e permite gravação, ou altere o caminho de download e tente novamente.</translation>
    </message>
    <message>
        <source>The download cannot be noted: neither %1 nor %2 can be written, and the program notes every firmware download there so that an unfinished one can be cleaned up later. Please make one of them writable and try again.</source>
        <translation>Não é possível registrar o download: nem %1 nem %2 permitem gravação, e o programa registra ali cada download de firmware para poder limpar depois um que não tenha terminado. Torne um deles gravável e tente novamente.</translation>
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
        <translation>Espaço de armazenamento insuficiente. Libere espaço no disco escolhido para o firmware ou altere a pasta de download e tente novamente.</translation>
    </message>
    <message>
        <source>Are you sure you want to stop downloading the firmware package?</source>
        <translation>Tem certeza de que deseja parar o download do firmware?</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Start Standard Repair</source>
        <translation>Iniciar reparo padrão</translation>
    </message>
    <message>
        <source>Start Advanced Repair</source>
        <translation>Iniciar reparo avançado</translation>
    </message>
    <message>
        <source>Start Hard Reset</source>
        <translation>Iniciar redefinição completa</translation>
    </message>
    <message>
        <source>Start Upgrate iOS</source>
        <translation>Iniciar atualização do iOS</translation>
    </message>
    <message>
        <source>Start Downgrade iOS</source>
        <translation>Iniciar downgrade do iOS</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Stopping downloading firmware...</source>
        <translation>Parando o download do firmware...</translation>
    </message>
    <message>
        <source>Downloading firmware, please wait...</source>
        <translation>Baixando o firmware, aguarde...</translation>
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
        <translation>O download do firmware pode demorar, tenha paciência</translation>
    </message>
    <message>
        <source>Before starting the repair, you need to download or import the firmware</source>
        <translation>Antes de iniciar o reparo, é preciso baixar ou importar o firmware</translation>
    </message>
    <message>
        <source>Before starting the reset, you need to download or import the firmware</source>
        <translation>Antes de iniciar a redefinição, é preciso baixar ou importar o firmware</translation>
    </message>
    <message>
        <source>Before starting the Upgrate, you need to download or import the firmware</source>
        <translation>Antes de iniciar a atualização, é preciso baixar ou importar o firmware</translation>
    </message>
    <message>
        <source>Your current device cannot be upgraded, it is already the highest version officially supported by Apple</source>
        <translation>O seu dispositivo não pode ser atualizado: já tem a versão mais alta suportada oficialmente pela Apple</translation>
    </message>
    <message>
        <source>Before starting the Downgrade, you need to download or import the firmware</source>
        <translation>Antes de iniciar o downgrade, é preciso baixar ou importar o firmware</translation>
    </message>
    <message>
        <source>Your current device cannot be downgraded, it is already the minimum version officially supported by Apple</source>
        <translation>O seu dispositivo não pode fazer downgrade: já tem a versão mais baixa suportada oficialmente pela Apple</translation>
    </message>
    <message>
        <source>Getting...</source>
        <translation>Obtendo...</translation>
    </message>
    <message>
        <source>Device model:</source>
        <translation>Modelo do dispositivo:</translation>
    </message>
    <message>
        <source>Native system:</source>
        <translation>Sistema atual:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Versão do firmware:</translation>
    </message>
    <message>
        <source>Download path:</source>
        <translation>Pasta de download:</translation>
    </message>
    <message>
        <source>Tip: Downgrade iOS will erase all your device data and settings</source>
        <translation>Dica: o downgrade do iOS apaga todos os dados e ajustes do dispositivo</translation>
    </message>
    <message>
        <source>Please note that beta system users do not currently support data retention during the downgrade process. We recommend selecting Delete Data and Downgrade.</source>
        <translation>Usuários de sistemas beta ainda não podem manter os dados durante o downgrade. Recomendamos escolher Apagar dados e fazer downgrade.</translation>
    </message>
    <message>
        <source>Can't get the firmware?</source>
        <translation>Não consegue obter o firmware?</translation>
    </message>
    <message>
        <source>download via browser</source>
        <translation>baixar pelo navegador</translation>
    </message>
    <message>
        <source>Firmware has been downloaded to your computer?</source>
        <translation>O firmware já foi baixado no seu computador?</translation>
    </message>
    <message>
        <source>Select it</source>
        <translation>Selecione-o</translation>
    </message>
    <message>
        <source>manually to start the fix now</source>
        <translation>manualmente para iniciar o reparo agora</translation>
    </message>
    <message>
        <source>Select the firmware package to fix your iOS system</source>
        <translation>Selecione o pacote de firmware para reparar o seu sistema iOS</translation>
    </message>
    <message>
        <source>zip Files (*.zip *.ipsw *.bmp)</source>
        <translation>Arquivos zip (*.zip *.ipsw *.bmp)</translation>
    </message>
    <message>
        <source>Select a folder to save the firmware file</source>
        <translation>Selecione uma pasta para salvar o firmware</translation>
    </message>
    <message>
        <source>This device is too new for the installed restore tools. It cannot be restored on this computer.</source>
        <translation>Este dispositivo é novo demais para as ferramentas de restauração instaladas. Ele não pode ser restaurado neste computador.</translation>
    </message>
    <message>
        <source>The installed restore tools cannot restore this iOS version. Choose an earlier version or install a newer idevicerestore.</source>
        <translation>As ferramentas de restauração instaladas não conseguem restaurar esta versão do iOS. Escolha uma versão anterior ou instale um idevicerestore mais recente.</translation>
    </message>
    <message>
        <source>No firmware catalogue is set, so no firmware can be listed. Set one in RestovaneConfig.ini or select a firmware package manually.</source>
        <translation>Nenhum catálogo de firmware está definido, por isso nenhum firmware pode ser listado. Defina um em RestovaneConfig.ini ou selecione um pacote de firmware manualmente.</translation>
    </message>
    <message>
        <source>The firmware catalogue could not be reached. Check the internet connection and try again, or select a firmware package manually.</source>
        <translation>Não foi possível acessar o catálogo de firmware. Verifique a conexão com a internet e tente novamente, ou selecione um pacote de firmware manualmente.</translation>
    </message>
    <message>
        <source>The firmware catalogue answered, but its answer could not be used. Select a firmware package manually.</source>
        <translation>O catálogo de firmware respondeu, mas a resposta não pôde ser usada. Selecione um pacote de firmware manualmente.</translation>
    </message>
    <message>
        <source>The firmware catalogue lists no signed firmware for this device model, and only signed firmware can be restored.</source>
        <translation>O catálogo de firmware não lista nenhum firmware assinado para este modelo de dispositivo, e apenas firmware assinado pode ser restaurado.</translation>
    </message>
    <message>
        <source>The installed restore tools cannot restore the newest iOS version, which this mode always uses. Select an earlier firmware package manually, choose an earlier version in the repair's Advanced Mode, or install a newer idevicerestore.</source>
        <translation>As ferramentas de restauração instaladas não conseguem restaurar a versão mais recente do iOS, que este modo sempre usa. Selecione manualmente um pacote de firmware anterior, escolha uma versão anterior no Modo avançado do reparo ou instale um idevicerestore mais recente.</translation>
    </message>
    <message>
        <source>The installed restore tools cannot restore this iOS version. Select a firmware package of an earlier version manually, or install a newer idevicerestore.</source>
        <translation>As ferramentas de restauração instaladas não conseguem restaurar esta versão do iOS. Selecione manualmente um pacote de firmware de uma versão anterior ou instale um idevicerestore mais recente.</translation>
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
        <translation>Obtendo o firmware, aguarde...</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>A versão de firmware</translation>
    </message>
    <message>
        <source>is available for download</source>
        <translation>está disponível para download</translation>
    </message>
    <message>
        <source>is ready</source>
        <translation>está pronta</translation>
    </message>
    <message>
        <source>No matching firmware package yet</source>
        <translation>Ainda não há firmware compatível</translation>
    </message>
    <message>
        <source>Your device does not have a matching firmware package</source>
        <translation>Não há firmware compatível com o seu dispositivo</translation>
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
        <translation>Reparar novamente</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>Voltar ao início</translation>
    </message>
    <message>
        <source>1. Reconnect your device and</source>
        <translation>1. Reconecte o dispositivo e</translation>
    </message>
    <message>
        <source>inspect iTunes</source>
        <translation>verifique o iTunes</translation>
    </message>
    <message>
        <source>, then try again.</source>
        <translation>; depois tente novamente.</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Modo avançado</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>2. If the fix still fails, go back and try another firmware version.</source>
        <translation>2. Se o reparo ainda falhar, volte e tente outra versão do firmware.</translation>
    </message>
    <message>
        <source>2. If the reset still fails, go back to try other firmware versions or use</source>
        <translation>2. Se a redefinição ainda falhar, volte e tente outras versões do firmware ou use o</translation>
    </message>
    <message>
        <source>2. If the upgrate still fails,go back to other firmware versions</source>
        <translation>2. Se a atualização ainda falhar, volte e tente outras versões do firmware</translation>
    </message>
    <message>
        <source>2. If the downgrade still fails,go back to other firmware versions</source>
        <translation>2. Se o downgrade ainda falhar, volte e tente outras versões do firmware</translation>
    </message>
    <message>
        <source>2. If it still fails, go back to try other firmware versions or use</source>
        <translation>2. Se ainda falhar, volte e tente outras versões do firmware ou use o</translation>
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
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Hard Reset successful. Wait for a short time. your device will start soon</source>
        <translation>Redefinição completa concluída. Aguarde um pouco, o dispositivo vai iniciar em breve</translation>
    </message>
    <message>
        <source>iOS upgrade successful. Wait for a short time. your device will start soon</source>
        <translation>Atualização do iOS concluída. Aguarde um pouco, o dispositivo vai iniciar em breve</translation>
    </message>
    <message>
        <source>iOS Downgrade successful. Wait for a short time. your device will start soon</source>
        <translation>Downgrade do iOS concluído. Aguarde um pouco, o dispositivo vai iniciar em breve</translation>
    </message>
    <message>
        <source>The program has successfully fixed your device. Wait for a short time. Your device will start soon.</source>
        <translation>O programa reparou o seu dispositivo. Aguarde um pouco, o dispositivo vai iniciar em breve.</translation>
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
        <translation>Mantenha o dispositivo conectado e não o use, para evitar que ele fique inutilizável</translation>
    </message>
    <message>
        <source>(a) If you can see the progress bar on your device and it is still moving, keep waiting.</source>
        <translation>(a) Se a barra de progresso no dispositivo ainda estiver avançando, continue aguardando.</translation>
    </message>
    <message>
        <source>(b) If there is no progress bar or your device is stuck in other modes, click the button &quot;Quit&quot; to close the program, and then restart it to try again.</source>
        <translation>(b) Se não houver barra de progresso ou o dispositivo estiver preso em outro modo, clique no botão &quot;Sair&quot; para fechar o programa e depois abra-o de novo para tentar outra vez.</translation>
    </message>
    <message>
        <source>The fixing process is stuck.</source>
        <translation>O reparo travou.</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Aguardar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>CMainView</name>
    <message>
        <source>Fix iTunes</source>
        <translation>Reparar iTunes</translation>
    </message>
    <message>
        <source>Message Center</source>
        <translation>Central de mensagens</translation>
    </message>
    <message>
        <source>Quorvia makes simple, dependable tools that repair, reset and update iPhone, iPad, iPod touch and Apple TV, so that everyone can keep their devices running without losing their data.</source>
        <translation>A Quorvia cria ferramentas simples e confiáveis que reparam, redefinem e atualizam iPhone, iPad, iPod touch e Apple TV, para que todos mantenham seus dispositivos funcionando sem perder dados.</translation>
    </message>
    <message>
        <source>Standard Mode</source>
        <translation>Modo padrão</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Modo avançado</translation>
    </message>
    <message>
        <source>Standard Reset</source>
        <translation>Redefinição padrão</translation>
    </message>
    <message>
        <source>Hard Reset</source>
        <translation>Redefinição completa</translation>
    </message>
    <message>
        <source>Upgrate iOS</source>
        <translation>Atualizar iOS</translation>
    </message>
    <message>
        <source>Downgrade iOS</source>
        <translation>Downgrade do iOS</translation>
    </message>
    <message>
        <source>Are you sure that you want to exit the program?</source>
        <translation>Tem certeza de que deseja sair do programa?</translation>
    </message>
    <message>
        <source>The program could not be restarted. Please close it and start it again.</source>
        <translation>Não foi possível reiniciar o programa. Feche-o e abra-o novamente.</translation>
    </message>
    <message>
        <source>To work normally, Quorvia Mendrel will prevent iTunes from opening. If you want to open iTunes, you need to close the program.</source>
        <translation>Para funcionar normalmente, o Quorvia Mendrel impedirá a abertura do iTunes. Se quiser abrir o iTunes, feche o programa.</translation>
    </message>
    <message>
        <source>A restore of your device is running. Exiting now stops it, and the device may then need to be restored again. Are you sure that you want to exit the program?</source>
        <translation>Uma restauração do seu dispositivo está em andamento. Sair agora a interrompe, e o dispositivo poderá precisar ser restaurado novamente. Tem certeza de que deseja sair do programa?</translation>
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
        <translation>Reparo do sistema Apple</translation>
    </message>
    <message>
        <source>Fix most of the system problems, such as crash, black screen, always displaying Apple logo, always in Recovery mode, etc.</source>
        <translation>Corrige a maioria dos problemas do sistema: travamentos, tela preta, logotipo da Apple fixo, preso no modo de recuperação etc.</translation>
    </message>
    <message>
        <source>Start Repair</source>
        <translation>Iniciar reparo</translation>
    </message>
    <message>
        <source>Enter/Exit Recovery Mode</source>
        <translation>Entrar/sair do modo de recuperação</translation>
    </message>
    <message>
        <source>One click to enter or exit recovery mode without any operation on your device.</source>
        <translation>Entre ou saia do modo de recuperação com um clique, sem mexer no dispositivo.</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Reset iDevices</source>
        <translation>Redefinir iDevices</translation>
    </message>
    <message>
        <source>Get your iPhone/iPad/iPod Touch easily reset to different status as you want.</source>
        <translation>Redefina facilmente o seu iPhone/iPad/iPod Touch para o estado que quiser.</translation>
    </message>
    <message>
        <source>IOS Upgrade/Downgrade</source>
        <translation>Atualização/downgrade do iOS</translation>
    </message>
    <message>
        <source>iPhone free upgrade / downgrade to easily update your mobile phone system</source>
        <translation>Atualização / downgrade grátis do iPhone para renovar o sistema com facilidade</translation>
    </message>
    <message>
        <source>FREE</source>
        <translation>GRÁTIS</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The one-key entry/exit recovery mode function needs to use a USB cable to connect your device to the computer.</source>
        <translation>A função de entrar/sair do modo de recuperação com um clique precisa de um cabo USB ligando o dispositivo ao computador.</translation>
    </message>
    <message>
        <source>Device connected but not recognized?</source>
        <translation>Dispositivo conectado mas não reconhecido?</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>NOVO</translation>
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
        <translation>Desbloqueie a tela do dispositivo</translation>
    </message>
    <message>
        <source>Replace the USB port and reconnect the device</source>
        <translation>Troque a porta USB e reconecte o dispositivo</translation>
    </message>
    <message>
        <source>Replace with a new USB cable</source>
        <translation>Use um cabo USB novo</translation>
    </message>
    <message>
        <source>The above methods still fail to connect the device, please try to use the</source>
        <translation>Se mesmo assim o dispositivo não conectar, tente usar a função</translation>
    </message>
    <message>
        <source>system repair</source>
        <translation>reparo do sistema</translation>
    </message>
    <message>
        <source>function to repair your device</source>
        <translation>para reparar o dispositivo</translation>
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
        <translation>Selecione um tipo de reparo</translation>
    </message>
    <message>
        <source>Standard Mode</source>
        <translation>Modo padrão</translation>
    </message>
    <message>
        <source>(Retain Data)</source>
        <translation>(Mantém os dados)</translation>
    </message>
    <message>
        <source>Fix most of the system problems, such as crash, black screen, always displaying Apple logo, always in Recovery mode, etc,</source>
        <translation>Corrige a maioria dos problemas do sistema: travamentos, tela preta, logotipo da Apple fixo, preso no modo de recuperação etc.</translation>
    </message>
    <message>
        <source>Advanced Mode_title</source>
        <translation>Modo avançado</translation>
    </message>
    <message>
        <source>(Delete Data)</source>
        <translation>(Apaga os dados)</translation>
    </message>
    <message>
        <source>Choose this mode if you forget your screen lock password, or if standard mode doesn't solve your device problems.</source>
        <translation>Escolha este modo se esqueceu a senha de bloqueio ou se o modo padrão não resolver os problemas do dispositivo.</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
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
        <translation>Selecione um tipo de redefinição</translation>
    </message>
    <message>
        <source>Standard Reset</source>
        <translation>Redefinição padrão</translation>
    </message>
    <message>
        <source>Need to unlock the device to help restore the default factory settings of the device, and solve problems such as network failures and no notification messages</source>
        <translation>É preciso desbloquear o dispositivo; restaura os ajustes de fábrica e resolve problemas como falhas de rede e notificações ausentes</translation>
    </message>
    <message>
        <source>Hard Reset</source>
        <translation>Redefinição completa</translation>
    </message>
    <message>
        <source>No need to unlock the device, restore the device to factory settings to the latest operating system to help solve problems such as forgotten passwords, system freezes, insufficient memory, network failures, and no notification messages</source>
        <translation>Sem desbloquear o dispositivo, restaura os ajustes de fábrica com o sistema mais recente para resolver senhas esquecidas, travamentos, memória insuficiente, falhas de rede e notificações ausentes</translation>
    </message>
    <message>
        <source>Tip: Resetting your device will erase all your device data and settings</source>
        <translation>Dica: redefinir o dispositivo apaga todos os dados e ajustes</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Completa</translation>
    </message>
</context>
<context>
    <name>CReviewDialog</name>
    <message>
        <source>Enjoying the program?</source>
        <translation>Está gostando do programa?</translation>
    </message>
    <message>
        <source>Enjoying %1?</source>
        <translation>Está gostando do %1?</translation>
    </message>
    <message>
        <source>If it helped you, please take a moment to rate it. Your review helps us make it better.</source>
        <translation>Se ele ajudou você, reserve um momento para avaliá-lo. A sua avaliação nos ajuda a melhorá-lo.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Rate Now</source>
        <translation>Avaliar agora</translation>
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
        <translation>Falha na redefinição padrão</translation>
    </message>
    <message>
        <source>The device reset failed, you can try the following manual operations, or perform a deep reset.</source>
        <translation>A redefinição do dispositivo falhou. Você pode tentar as operações manuais abaixo ou uma redefinição completa.</translation>
    </message>
    <message>
        <source>The device accepted the reset but did not restart within a minute. Keep it connected and wait, or try the following manual operations.</source>
        <translation>O dispositivo aceitou a redefinição, mas não reiniciou em um minuto. Mantenha-o conectado e aguarde ou tente as seguintes operações manuais.</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>Voltar ao início</translation>
    </message>
    <message>
        <source>Hard Reset</source>
        <translation>Redefinição completa</translation>
    </message>
    <message>
        <source>The device refused the reset because Find My is on. On the device, open Settings, tap your name, then Find My, and turn it off. Then plug the device in again.</source>
        <translation>O dispositivo recusou a redefinição porque o Buscar está ativado. No dispositivo, abra Ajustes, toque no seu nome e depois em Buscar, e desative-o. Em seguida, conecte o dispositivo novamente.</translation>
    </message>
    <message>
        <source>The device refused the reset: "%1". Change this on the device, then plug it in again.</source>
        <translation>O dispositivo recusou a redefinição: "%1". Altere isso no dispositivo e depois conecte-o novamente.</translation>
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
        <translation>Redefinição padrão</translation>
    </message>
    <message>
        <source>After resetting the device, all data will be erased, and the jailbroken device will return to the non-jailbroken state</source>
        <translation>Após a redefinição, todos os dados serão apagados e um dispositivo com jailbreak voltará ao estado sem jailbreak</translation>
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
        <translation>Redefinição padrão concluída</translation>
    </message>
    <message>
        <source>After a while the device will reboot and perform system configuration</source>
        <translation>Em breve o dispositivo será reiniciado e configurará o sistema</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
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
        <translation>O firmware está pronto</translation>
    </message>
    <message>
        <source>Firmware version </source>
        <translation>Versão do firmware </translation>
    </message>
    <message>
        <source>is ready</source>
        <translation>está pronta</translation>
    </message>
    <message>
        <source>Device model:</source>
        <translation>Modelo do dispositivo:</translation>
    </message>
    <message>
        <source>Start Standard Repair</source>
        <translation>Iniciar reparo padrão</translation>
    </message>
    <message>
        <source>Start Advanced Repair</source>
        <translation>Iniciar reparo avançado</translation>
    </message>
    <message>
        <source>Start Hard Reset</source>
        <translation>Iniciar redefinição completa</translation>
    </message>
    <message>
        <source>Start Upgrate iOS</source>
        <translation>Iniciar atualização do iOS</translation>
    </message>
    <message>
        <source>Start Downgrade iOS</source>
        <translation>Iniciar downgrade do iOS</translation>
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
        <translation>Redefinição padrão do dispositivo</translation>
    </message>
    <message>
        <source>Tip: Please unlock your device screen and trust this computer</source>
        <translation>Dica: desbloqueie a tela do dispositivo e confie neste computador</translation>
    </message>
    <message>
        <source>Standard reset is not available for this connection. Use Hard Reset instead.</source>
        <translation>A redefinição padrão não está disponível para esta conexão. Use a redefinição completa.</translation>
    </message>
    <message>
        <source>Start Standard Reset</source>
        <translation>Iniciar redefinição padrão</translation>
    </message>
    <message>
        <source>After resetting the device, all data will be erased, and the jailbroken device will return to the non-jailbroken state</source>
        <translation>Após a redefinição, todos os dados serão apagados e um dispositivo com jailbreak voltará ao estado sem jailbreak</translation>
    </message>
</context>
<context>
    <name>CUnzipFirmwareFailView</name>
    <message>
        <source>Failed to extract firmware! The firmware folder or its drive cannot be written. Please check that the drive is connected and writable, or choose another folder, and then retry.</source>
        <translation>Falha ao extrair o firmware! Não é possível gravar na pasta do firmware ou na sua unidade. Verifique se a unidade está conectada e permite gravação, ou escolha outra pasta, e tente novamente.</translation>
    </message>
    <message>
        <source>CUnzipFirmwareFailView</source>
        <translation>CUnzipFirmwareFailView</translation>
    </message>
    <message>
        <source>Failed to extract firmware for insufficient space on the disk where you install the program. Please free up some space and then retry.</source>
        <translation>Falha ao extrair o firmware por falta de espaço no disco onde o programa está instalado. Libere espaço e tente novamente.</translation>
    </message>
    <message>
        <source>Guide&gt;&gt;</source>
        <translation>Guia&gt;&gt;</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Failed to extract firmware! Your firmware is not downloaded completely or the file is damaged.</source>
        <translation>Falha ao extrair o firmware! Ele não foi baixado por completo ou o arquivo está danificado.</translation>
    </message>
    <message>
        <source>Download  Again</source>
        <translation>Baixar novamente</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>Voltar ao início</translation>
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
        <translation>Selecione um modo</translation>
    </message>
    <message>
        <source>Upgrate iOS</source>
        <translation>Atualizar iOS</translation>
    </message>
    <message>
        <source>Support system upgrade and retain data</source>
        <translation>Atualiza o sistema e mantém os dados</translation>
    </message>
    <message>
        <source>Including version and test version</source>
        <translation>Versões oficiais e de teste</translation>
    </message>
    <message>
        <source>Downgrade iOS</source>
        <translation>Downgrade do iOS</translation>
    </message>
    <message>
        <source>Supports downgrading the system witout preserving data</source>
        <translation>Faz downgrade do sistema sem manter os dados</translation>
    </message>
    <message>
        <source>Only for downgrading to an officially supported version by Apple</source>
        <translation>Downgrade somente para uma versão suportada oficialmente pela Apple</translation>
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
        <translation>Falha ao extrair o firmware! Ele não foi baixado por completo ou o arquivo está danificado.</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>Baixar novamente</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>Voltar ao início</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Professional iOS/iPadOS/tvOS Repair Tool</source>
        <translation>Ferramenta profissional de reparo de iOS/iPadOS/tvOS</translation>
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
        <translation>Cancelar</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ZVCoreWindow</name>
    <message>
        <source>Feedback</source>
        <translation>Comentários</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Página inicial</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Suporte</translation>
    </message>
</context>
<context>
    <name>CEnterDFUModeView</name>
    <message>
        <source>Hold down the Menu and Play/Pause buttons. Release them after about 6 seconds. When your Apple TV enters recovery mode, the program will proceed to the next step.</source>
        <translation>Mantenha pressionados os botões Menu e Reproduzir/Pausar. Solte-os após cerca de 6 segundos. Quando a Apple TV entrar no modo de recuperação, o programa seguirá para o próximo passo.</translation>
    </message>
    <message>
        <source>Quickly press the Volume Up button first and then the Volume Down button. Press and hold the Side button until the screen turns black.</source>
        <translation>Pressione rapidamente o botão de aumentar volume e depois o de diminuir volume. Mantenha pressionado o botão lateral até a tela ficar preta.</translation>
    </message>
    <message>
        <source>As soon as the screen goes black, press and hold the Volume Down button together with the Power button for 5 seconds.</source>
        <translation>Assim que a tela ficar preta, mantenha pressionados juntos o botão de diminuir volume e o botão liga/desliga por 5 segundos.</translation>
    </message>
    <message>
        <source>After 5 seconds, release the Power button but keep holding the Volume Down button for at least 5 seconds.</source>
        <translation>Após 5 segundos, solte o botão liga/desliga mas continue segurando o de diminuir volume por pelo menos 5 segundos.</translation>
    </message>
    <message>
        <source>Press and hold the Side button and Volume Down button together for 8-10 seconds.</source>
        <translation>Mantenha pressionados juntos o botão lateral e o de diminuir volume por 8-10 segundos.</translation>
    </message>
    <message>
        <source>Release the Side button but continue holding the Volume Down button for at least 5 seconds.</source>
        <translation>Solte o botão lateral mas continue segurando o de diminuir volume por pelo menos 5 segundos.</translation>
    </message>
    <message>
        <source>Press and hold Side button and Home button simultaneously for 8-10 seconds.</source>
        <translation>Mantenha pressionados ao mesmo tempo o botão lateral e o botão de início por 8-10 segundos.</translation>
    </message>
    <message>
        <source>Release the Side button but continue holding the Home button for at least 5 seconds.</source>
        <translation>Solte o botão lateral mas continue segurando o botão de início por pelo menos 5 segundos.</translation>
    </message>
    <message>
        <source>Quickly press the Volume Up button first and then the Volume Down button. Press and hold the Power button until the screen turns black.</source>
        <translation>Pressione rapidamente o botão de aumentar volume e depois o de diminuir volume. Mantenha pressionado o botão liga/desliga até a tela ficar preta.</translation>
    </message>
    <message>
        <source>Press and hold the Power button and Home button simultaneously for 8-10 seconds.</source>
        <translation>Mantenha pressionados ao mesmo tempo o botão liga/desliga e o botão de início por 8-10 segundos.</translation>
    </message>
    <message>
        <source>Release the Power button but continue holding the Home button for at least 5 seconds.</source>
        <translation>Solte o botão liga/desliga mas continue segurando o botão de início por pelo menos 5 segundos.</translation>
    </message>
    <message>
        <source>Press and hold the Power button and Volume Down button together for 8-10 seconds.</source>
        <translation>Mantenha pressionados juntos o botão liga/desliga e o de diminuir volume por 8-10 segundos.</translation>
    </message>
    <message>
        <source>Release the Power button but continue holding the Volume Down button for at least 5 seconds.</source>
        <translation>Solte o botão liga/desliga mas continue segurando o de diminuir volume por pelo menos 5 segundos.</translation>
    </message>
    <message>
        <source>Use a Micro-USB cable to connect your Apple TV and computer. For 3rd generation, plug in the power cord. For 2nd generation, leave it unplugged.</source>
        <translation>Conecte a Apple TV ao computador com um cabo Micro-USB. Na 3ª geração, ligue o cabo de energia; na 2ª geração, deixe-o desligado.</translation>
    </message>
    <message>
        <source>Hold down the Menu and Down buttons on the Remote. Release the buttons until the indicator light on the box begins flashing rapidly.</source>
        <translation>Mantenha pressionados os botões Menu e Para baixo do controle remoto. Solte-os quando a luz do aparelho começar a piscar rapidamente.</translation>
    </message>
    <message>
        <source>Use a USB-C cable to connect your Apple TV and computer. Plug in the power cord.</source>
        <translation>Conecte a Apple TV ao computador com um cabo USB-C. Ligue o cabo de energia.</translation>
    </message>
    <message>
        <source>Hold down the Menu and Home buttons on the Remote. Release the buttons until the indicator light on the box begins flashing rapidly.</source>
        <translation>Mantenha pressionados os botões Menu e Início do controle remoto. Solte-os quando a luz do aparelho começar a piscar rapidamente.</translation>
    </message>
    <message>
        <source>Please try to enter recovery mode</source>
        <translation>Tente entrar no modo de recuperação</translation>
    </message>
    <message>
        <source>Apple TV (3rd/2nd Generation)</source>
        <translation>Apple TV (3ª/2ª geração)</translation>
    </message>
    <message>
        <source>To begin repairing your device, make sure it's connected to the computer and follow the steps below to put it in Recovery/DFU Mode.</source>
        <translation>Para começar a reparar o dispositivo, verifique se ele está conectado ao computador e siga os passos abaixo para colocá-lo no modo Recuperação/DFU.</translation>
    </message>
    <message>
        <source>View video operation tutorial</source>
        <translation>Ver o tutorial em vídeo</translation>
    </message>
    <message>
        <source>Other device types:</source>
        <translation>Outros tipos de dispositivo:</translation>
    </message>
    <message>
        <source>iPhone 8 and above</source>
        <translation>iPhone 8 e posteriores</translation>
    </message>
    <message>
        <source>Other iPhone Models</source>
        <translation>Outros modelos de iPhone</translation>
    </message>
    <message>
        <source>iPad Models with Face ID</source>
        <translation>iPad com Face ID</translation>
    </message>
    <message>
        <source>iPad Models with Home Button</source>
        <translation>iPad com botão de início</translation>
    </message>
    <message>
        <source>iPod touch 6 and ealier</source>
        <translation>iPod touch 6 e anteriores</translation>
    </message>
    <message>
        <source>or</source>
        <translation>ou</translation>
    </message>
    <message>
        <source>repair the iTunes driver</source>
        <translation>reparar o driver do iTunes</translation>
    </message>
    <message>
        <source>Can't enter DFU mode?</source>
        <translation>Não consegue entrar no modo DFU?</translation>
    </message>
    <message>
        <source>Keep Holding Home Button</source>
        <translation>Mantenha pressionado o botão de início</translation>
    </message>
    <message>
        <source>Click Start button.</source>
        <translation>Clique no botão Iniciar.</translation>
    </message>
</context>
<context>
    <name>CEnterRecoveryModeView</name>
    <message>
        <source>Connect the device to your computer.</source>
        <translation>Conecte o dispositivo ao computador.</translation>
    </message>
    <message>
        <source>Quickly press the Volume Up button. Then quickly press the Volume Down button.</source>
        <translation>Pressione rapidamente o botão de aumentar volume. Depois pressione rapidamente o de diminuir volume.</translation>
    </message>
    <message>
        <source>Press and hold the Power button until you see the &quot;Connect to iTunes&quot; logo. Don't release the button when you see Apple logo.</source>
        <translation>Mantenha pressionado o botão liga/desliga até ver o logotipo &quot;Conectar ao iTunes&quot;. Não o solte ao ver o logotipo da Apple.</translation>
    </message>
    <message>
        <source>Please make sure your device is connected.</source>
        <translation>Verifique se o dispositivo está conectado.</translation>
    </message>
    <message>
        <source>Press and hold the Side and Volume Down buttons at the same time. Don't release the buttons when you see the Apple logo.</source>
        <translation>Mantenha pressionados ao mesmo tempo o botão lateral e o de diminuir volume. Não os solte ao ver o logotipo da Apple.</translation>
    </message>
    <message>
        <source>Press and hold the Power and Home buttons at the same time. Don't release the buttons when you see the Apple logo.</source>
        <translation>Mantenha pressionados ao mesmo tempo o botão liga/desliga e o botão de início. Não os solte ao ver o logotipo da Apple.</translation>
    </message>
    <message>
        <source>Press and hold the Power and Volume Down buttons at the same time. Don't release the buttons when you see the Apple logo.</source>
        <translation>Mantenha pressionados ao mesmo tempo o botão liga/desliga e o de diminuir volume. Não os solte ao ver o logotipo da Apple.</translation>
    </message>
    <message>
        <source>Keep holding both buttons until you see the icon &quot;Connect to iTunes&quot; on your device.</source>
        <translation>Continue segurando os dois botões até ver o ícone &quot;Conectar ao iTunes&quot; no dispositivo.</translation>
    </message>
    <message>
        <source>Use a Micro-USB cable to connect your Apple TV and computer. For 3rd generation, plug in the power cord. For 2nd generation, leave it unplugged.</source>
        <translation>Conecte a Apple TV ao computador com um cabo Micro-USB. Na 3ª geração, ligue o cabo de energia; na 2ª geração, deixe-o desligado.</translation>
    </message>
    <message>
        <source>Use a USB-C cable to connect your Apple TV and computer. Plug in the power cord.</source>
        <translation>Conecte a Apple TV ao computador com um cabo USB-C. Ligue o cabo de energia.</translation>
    </message>
    <message>
        <source>Hold down the Menu and Down buttons on the Remote. Release the buttons until the indicator light on the box begins flashing rapidly.</source>
        <translation>Mantenha pressionados os botões Menu e Para baixo do controle remoto. Solte-os quando a luz do aparelho começar a piscar rapidamente.</translation>
    </message>
    <message>
        <source>Hold down the Menu and Home buttons on the Remote. Release the buttons until the indicator light on the box begins flashing rapidly.</source>
        <translation>Mantenha pressionados os botões Menu e Início do controle remoto. Solte-os quando a luz do aparelho começar a piscar rapidamente.</translation>
    </message>
    <message>
        <source>Hold down the Menu and Play/Pause buttons. Release them after about 6 seconds. When your Apple TV enters recovery mode, the program will proceed to the next step.</source>
        <translation>Mantenha pressionados os botões Menu e Reproduzir/Pausar. Solte-os após cerca de 6 segundos. Quando a Apple TV entrar no modo de recuperação, o programa seguirá para o próximo passo.</translation>
    </message>
    <message>
        <source>Can't enter recovery mode?</source>
        <translation>Não consegue entrar no modo de recuperação?</translation>
    </message>
    <message>
        <source>Please try to enter DFU mode</source>
        <translation>Tente entrar no modo DFU</translation>
    </message>
    <message>
        <source>Apple TV (3rd/2nd Generation)</source>
        <translation>Apple TV (3ª/2ª geração)</translation>
    </message>
    <message>
        <source>To begin repairing your device, make sure it's connected to the computer and follow the steps below to put it in Recovery/DFU Mode.</source>
        <translation>Para começar a reparar o dispositivo, verifique se ele está conectado ao computador e siga os passos abaixo para colocá-lo no modo Recuperação/DFU.</translation>
    </message>
    <message>
        <source>View video operation tutorial</source>
        <translation>Ver o tutorial em vídeo</translation>
    </message>
    <message>
        <source>Other device types:</source>
        <translation>Outros tipos de dispositivo:</translation>
    </message>
    <message>
        <source>iPhone 8 and above</source>
        <translation>iPhone 8 e posteriores</translation>
    </message>
    <message>
        <source>Other iPhone Models</source>
        <translation>Outros modelos de iPhone</translation>
    </message>
    <message>
        <source>iPad Models with Face ID</source>
        <translation>iPad com Face ID</translation>
    </message>
    <message>
        <source>iPad Models with Home Button</source>
        <translation>iPad com botão de início</translation>
    </message>
    <message>
        <source>iPod touch 6 and ealier</source>
        <translation>iPod touch 6 e anteriores</translation>
    </message>
    <message>
        <source>or</source>
        <translation>ou</translation>
    </message>
    <message>
        <source>repair the iTunes driver</source>
        <translation>reparar o driver do iTunes</translation>
    </message>
</context>
<context>
    <name>EnterDFUModeView</name>
    <message>
        <source>Start </source>
        <translation>Iniciar</translation>
    </message>
</context>
</TS>
