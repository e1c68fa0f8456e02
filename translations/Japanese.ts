<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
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
        <translation>デバイスをコンピュータに接続してください</translation>
    </message>
    <message>
        <source>Tip: Please make sure that the USB cable has the function of data transmission and can be used normally</source>
        <translation>ヒント：USB ケーブルがデータ転送に対応し、正常に使えることを確認してください</translation>
    </message>
    <message>
        <source>Device connected but not recognized?</source>
        <translation>デバイスは接続されているのに認識されませんか？</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>Getting...</source>
        <translation>取得中...</translation>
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
        <translation>リカバリモードに入っています。お待ちください</translation>
    </message>
    <message>
        <source>Exit recovery mode, please wait</source>
        <translation>リカバリモードを終了しています。お待ちください</translation>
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
        <translation>リカバリモードに入りました</translation>
    </message>
    <message>
        <source>Failed to enter recovery mode</source>
        <translation>リカバリモードに入れませんでした</translation>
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
        <translation>リカバリモードを終了しました</translation>
    </message>
    <message>
        <source>Failed to exit recovery mode</source>
        <translation>リカバリモードを終了できませんでした</translation>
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
        <translation>ファームウェアのダウンロードに失敗しました。戻ってネットワーク接続を確認し、もう一度お試しください。</translation>
    </message>
    <message>
        <source>browser download</source>
        <translation>ブラウザでダウンロード</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
</context>
<context>
    <name>CFirmwareDownloadView</name>
    <message>
        <source>The firmware cannot be saved in the folder you&apos;ve chosen. Please check that the folder still exists and can be written, or change the download path and try again.</source>
        <translation>選択したフォルダーにファームウェアを保存できません。フォルダーがまだ存在し書き込み可能かを確認するか、ダウンロード先を変更してもう一度お試しください。</translation>
    </message>
    <message>
        <source>The download cannot be noted: neither %1 nor %2 can be written, and the program notes every firmware download there so that an unfinished one can be cleaned up later. Please make one of them writable and try again.</source>
        <translation>ダウンロードを記録できません。%1 と %2 のどちらにも書き込めません。プログラムは、未完了のダウンロードを後で削除できるよう、ファームウェアのダウンロードをすべてそこに記録します。どちらかを書き込み可能にしてから、もう一度お試しください。</translation>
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
        <translation>ストレージの空き容量が不足しています。ファームウェアのダウンロード先ディスクの空き容量を増やすか、ダウンロード先を変更して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Are you sure you want to stop downloading the firmware package?</source>
        <translation>ファームウェアのダウンロードを中止してもよろしいですか？</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Start Standard Repair</source>
        <translation>標準修復を開始</translation>
    </message>
    <message>
        <source>Start Advanced Repair</source>
        <translation>高度な修復を開始</translation>
    </message>
    <message>
        <source>Start Hard Reset</source>
        <translation>完全リセットを開始</translation>
    </message>
    <message>
        <source>Start Upgrate iOS</source>
        <translation>iOS アップグレードを開始</translation>
    </message>
    <message>
        <source>Start Downgrade iOS</source>
        <translation>iOS ダウングレードを開始</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Stopping downloading firmware...</source>
        <translation>ファームウェアのダウンロードを中止しています...</translation>
    </message>
    <message>
        <source>Downloading firmware, please wait...</source>
        <translation>ファームウェアをダウンロードしています。お待ちください...</translation>
    </message>
</context>
<context>
    <name>CFirmwareMgrView</name>
    <message>
        <source>N/A</source>
        <translation>該当なし</translation>
    </message>
    <message>
        <source>CFirmwareMgrView</source>
        <translation>CFirmwareMgrView</translation>
    </message>
    <message>
        <source>It may take a long time to download the firmware package, please be patient</source>
        <translation>ファームウェアのダウンロードには時間がかかる場合があります。しばらくお待ちください</translation>
    </message>
    <message>
        <source>Before starting the repair, you need to download or import the firmware</source>
        <translation>修復を開始する前に、ファームウェアをダウンロードまたはインポートする必要があります</translation>
    </message>
    <message>
        <source>Before starting the reset, you need to download or import the firmware</source>
        <translation>リセットを開始する前に、ファームウェアをダウンロードまたはインポートする必要があります</translation>
    </message>
    <message>
        <source>Before starting the Upgrate, you need to download or import the firmware</source>
        <translation>アップグレードを開始する前に、ファームウェアをダウンロードまたはインポートする必要があります</translation>
    </message>
    <message>
        <source>Your current device cannot be upgraded, it is already the highest version officially supported by Apple</source>
        <translation>このデバイスはアップグレードできません。すでに Apple が公式にサポートする最新バージョンです</translation>
    </message>
    <message>
        <source>Before starting the Downgrade, you need to download or import the firmware</source>
        <translation>ダウングレードを開始する前に、ファームウェアをダウンロードまたはインポートする必要があります</translation>
    </message>
    <message>
        <source>Your current device cannot be downgraded, it is already the minimum version officially supported by Apple</source>
        <translation>このデバイスはダウングレードできません。すでに Apple が公式にサポートする最も古いバージョンです</translation>
    </message>
    <message>
        <source>Getting...</source>
        <translation>取得中...</translation>
    </message>
    <message>
        <source>Device model:</source>
        <translation>デバイスモデル：</translation>
    </message>
    <message>
        <source>Native system:</source>
        <translation>現在のシステム：</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>ファームウェアバージョン：</translation>
    </message>
    <message>
        <source>Download path:</source>
        <translation>ダウンロード先：</translation>
    </message>
    <message>
        <source>Tip: Downgrade iOS will erase all your device data and settings</source>
        <translation>ヒント：iOS をダウングレードすると、デバイスのすべてのデータと設定が消去されます</translation>
    </message>
    <message>
        <source>Please note that beta system users do not currently support data retention during the downgrade process. We recommend selecting Delete Data and Downgrade.</source>
        <translation>ベータ版システムでは、現在ダウングレード時にデータを保持できません。「データを削除してダウングレード」を選択することをお勧めします。</translation>
    </message>
    <message>
        <source>Can't get the firmware?</source>
        <translation>ファームウェアを取得できませんか？</translation>
    </message>
    <message>
        <source>download via browser</source>
        <translation>ブラウザでダウンロード</translation>
    </message>
    <message>
        <source>Firmware has been downloaded to your computer?</source>
        <translation>ファームウェアはすでにコンピュータにダウンロードされていますか？</translation>
    </message>
    <message>
        <source>Select it</source>
        <translation>手動で選択</translation>
    </message>
    <message>
        <source>manually to start the fix now</source>
        <translation>して今すぐ修復を開始</translation>
    </message>
    <message>
        <source>Select the firmware package to fix your iOS system</source>
        <translation>iOS システムを修復するファームウェアパッケージを選択</translation>
    </message>
    <message>
        <source>zip Files (*.zip *.ipsw *.bmp)</source>
        <translation>zip ファイル (*.zip *.ipsw *.bmp)</translation>
    </message>
    <message>
        <source>Select a folder to save the firmware file</source>
        <translation>ファームウェアを保存するフォルダを選択</translation>
    </message>
    <message>
        <source>This device is too new for the installed restore tools. It cannot be restored on this computer.</source>
        <translation>このデバイスはインストールされている復元ツールには新しすぎます。このコンピュータでは復元できません。</translation>
    </message>
    <message>
        <source>The installed restore tools cannot restore this iOS version. Choose an earlier version or install a newer idevicerestore.</source>
        <translation>インストールされている復元ツールではこの iOS バージョンを復元できません。以前のバージョンを選ぶか、新しい idevicerestore をインストールしてください。</translation>
    </message>
    <message>
        <source>No firmware catalogue is set, so no firmware can be listed. Set one in RestovaneConfig.ini or select a firmware package manually.</source>
        <translation>ファームウェアカタログが設定されていないため、ファームウェアを一覧表示できません。RestovaneConfig.ini で設定するか、ファームウェアパッケージを手動で選択してください。</translation>
    </message>
    <message>
        <source>The firmware catalogue could not be reached. Check the internet connection and try again, or select a firmware package manually.</source>
        <translation>ファームウェアカタログに接続できませんでした。インターネット接続を確認して再試行するか、ファームウェアパッケージを手動で選択してください。</translation>
    </message>
    <message>
        <source>The firmware catalogue answered, but its answer could not be used. Select a firmware package manually.</source>
        <translation>ファームウェアカタログから応答がありましたが、その応答を使用できませんでした。ファームウェアパッケージを手動で選択してください。</translation>
    </message>
    <message>
        <source>The firmware catalogue lists no signed firmware for this device model, and only signed firmware can be restored.</source>
        <translation>ファームウェアカタログには、このデバイスモデル用の署名済みファームウェアがありません。復元できるのは署名済みファームウェアだけです。</translation>
    </message>
    <message>
        <source>The installed restore tools cannot restore the newest iOS version, which this mode always uses. Select an earlier firmware package manually, choose an earlier version in the repair's Advanced Mode, or install a newer idevicerestore.</source>
        <translation>インストールされている復元ツールでは、このモードが常に使う最新の iOS バージョンを復元できません。以前のファームウェアパッケージを手動で選択するか、修復の高度なモードで以前のバージョンを選ぶか、新しい idevicerestore をインストールしてください。</translation>
    </message>
    <message>
        <source>The installed restore tools cannot restore this iOS version. Select a firmware package of an earlier version manually, or install a newer idevicerestore.</source>
        <translation>インストールされている復元ツールではこの iOS バージョンを復元できません。以前のバージョンのファームウェアパッケージを手動で選択するか、新しい idevicerestore をインストールしてください。</translation>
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
        <translation>ファームウェアを取得しています。お待ちください...</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>ファームウェアバージョン</translation>
    </message>
    <message>
        <source>is available for download</source>
        <translation>をダウンロードできます</translation>
    </message>
    <message>
        <source>is ready</source>
        <translation>の準備ができました</translation>
    </message>
    <message>
        <source>No matching firmware package yet</source>
        <translation>一致するファームウェア&#x200B;パッケージは&#x200B;まだありません</translation>
    </message>
    <message>
        <source>Your device does not have a matching firmware package</source>
        <translation>お使いのデバイスに一致するファームウェア&#x200B;パッケージは&#x200B;ありません</translation>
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
        <translation>もう一度修復</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>ホームに戻る</translation>
    </message>
    <message>
        <source>1. Reconnect your device and</source>
        <translation>1. デバイスを再接続して</translation>
    </message>
    <message>
        <source>inspect iTunes</source>
        <translation>iTunes を確認</translation>
    </message>
    <message>
        <source>, then try again.</source>
        <translation>し、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>高度なモード</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>2. If the fix still fails, go back and try another firmware version.</source>
        <translation>2. それでも修復に失敗する場合は、戻って別のファームウェアバージョンをお試しください。</translation>
    </message>
    <message>
        <source>2. If the reset still fails, go back to try other firmware versions or use</source>
        <translation>2. それでもリセットに失敗する場合は、戻って別のファームウェアバージョンを試すか、次を使用してください：</translation>
    </message>
    <message>
        <source>2. If the upgrate still fails,go back to other firmware versions</source>
        <translation>2. それでもアップグレードに失敗する場合は、戻って別のファームウェアバージョンをお試しください</translation>
    </message>
    <message>
        <source>2. If the downgrade still fails,go back to other firmware versions</source>
        <translation>2. それでもダウングレードに失敗する場合は、戻って別のファームウェアバージョンをお試しください</translation>
    </message>
    <message>
        <source>2. If it still fails, go back to try other firmware versions or use</source>
        <translation>2. それでも失敗する場合は、戻って別のファームウェアバージョンを試すか、次を使用してください：</translation>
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
        <translation>完了</translation>
    </message>
    <message>
        <source>Hard Reset successful. Wait for a short time. your device will start soon</source>
        <translation>完全リセットに成功しました。しばらくするとデバイスが起動します</translation>
    </message>
    <message>
        <source>iOS upgrade successful. Wait for a short time. your device will start soon</source>
        <translation>iOS のアップグレードに成功しました。しばらくするとデバイスが起動します</translation>
    </message>
    <message>
        <source>iOS Downgrade successful. Wait for a short time. your device will start soon</source>
        <translation>iOS のダウングレードに成功しました。しばらくするとデバイスが起動します</translation>
    </message>
    <message>
        <source>The program has successfully fixed your device. Wait for a short time. Your device will start soon.</source>
        <translation>デバイスの修復に成功しました。しばらくするとデバイスが起動します。</translation>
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
        <translation>デバイスが文鎮化しないよう、接続したまま操作しないでください</translation>
    </message>
    <message>
        <source>(a) If you can see the progress bar on your device and it is still moving, keep waiting.</source>
        <translation>(a) デバイスに進行状況バーが表示され、まだ進んでいる場合は、そのままお待ちください。</translation>
    </message>
    <message>
        <source>(b) If there is no progress bar or your device is stuck in other modes, click the button &quot;Quit&quot; to close the program, and then restart it to try again.</source>
        <translation>(b) 進行状況バーがない、またはデバイスが他のモードで止まっている場合は、「終了」ボタンをクリックしてプログラムを閉じ、再起動してもう一度お試しください。</translation>
    </message>
    <message>
        <source>The fixing process is stuck.</source>
        <translation>修復処理が停止しています。</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>待つ</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>CMainView</name>
    <message>
        <source>Fix iTunes</source>
        <translation>iTunes を修復</translation>
    </message>
    <message>
        <source>Message Center</source>
        <translation>メッセージセンター</translation>
    </message>
    <message>
        <source>Quorvia makes simple, dependable tools that repair, reset and update iPhone, iPad, iPod touch and Apple TV, so that everyone can keep their devices running without losing their data.</source>
        <translation>Quorvia は、iPhone、iPad、iPod touch、Apple TV を修復・リセット・更新するシンプルで信頼できるツールを作り、誰もがデータを失わずにデバイスを使い続けられるようにしています。</translation>
    </message>
    <message>
        <source>Standard Mode</source>
        <translation>標準モード</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>高度なモード</translation>
    </message>
    <message>
        <source>Standard Reset</source>
        <translation>標準リセット</translation>
    </message>
    <message>
        <source>Hard Reset</source>
        <translation>完全リセット</translation>
    </message>
    <message>
        <source>Upgrate iOS</source>
        <translation>iOS アップグレード</translation>
    </message>
    <message>
        <source>Downgrade iOS</source>
        <translation>iOS ダウングレード</translation>
    </message>
    <message>
        <source>Are you sure that you want to exit the program?</source>
        <translation>プログラムを終了してもよろしいですか？</translation>
    </message>
    <message>
        <source>The program could not be restarted. Please close it and start it again.</source>
        <translation>プログラムを再起動できませんでした。プログラムを閉じて、もう一度起動してください。</translation>
    </message>
    <message>
        <source>To work normally, Quorvia Mendrel will prevent iTunes from opening. If you want to open iTunes, you need to close the program.</source>
        <translation>正常に動作させるため、Quorvia Mendrel は iTunes が開かないようにします。iTunes を開くには、プログラムを閉じてください。</translation>
    </message>
    <message>
        <source>A restore of your device is running. Exiting now stops it, and the device may then need to be restored again. Are you sure that you want to exit the program?</source>
        <translation>デバイスの復元を実行中です。今終了すると復元が中止され、デバイスをもう一度復元する必要が生じる場合があります。プログラムを終了してもよろしいですか？</translation>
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
        <translation>Apple システム修復</translation>
    </message>
    <message>
        <source>Fix most of the system problems, such as crash, black screen, always displaying Apple logo, always in Recovery mode, etc.</source>
        <translation>クラッシュ、黒い画面、Apple ロゴから進まない、リカバリモードから抜けないなど、ほとんどのシステムの問題を修復します。</translation>
    </message>
    <message>
        <source>Start Repair</source>
        <translation>修復を開始</translation>
    </message>
    <message>
        <source>Enter/Exit Recovery Mode</source>
        <translation>リカバリモードの開始/終了</translation>
    </message>
    <message>
        <source>One click to enter or exit recovery mode without any operation on your device.</source>
        <translation>デバイスを操作せずに、ワンクリックでリカバリモードを開始または終了します。</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Reset iDevices</source>
        <translation>iDevice をリセット</translation>
    </message>
    <message>
        <source>Get your iPhone/iPad/iPod Touch easily reset to different status as you want.</source>
        <translation>iPhone/iPad/iPod Touch を希望の状態に簡単にリセットします。</translation>
    </message>
    <message>
        <source>IOS Upgrade/Downgrade</source>
        <translation>iOS アップグレード/ダウングレード</translation>
    </message>
    <message>
        <source>iPhone free upgrade / downgrade to easily update your mobile phone system</source>
        <translation>iPhone を無料でアップグレード/ダウングレードして、システムを簡単に更新</translation>
    </message>
    <message>
        <source>FREE</source>
        <translation>無料</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The one-key entry/exit recovery mode function needs to use a USB cable to connect your device to the computer.</source>
        <translation>ワンクリックでのリカバリモードの開始/終了には、USB ケーブルでデバイスをコンピュータに接続する必要があります。</translation>
    </message>
    <message>
        <source>Device connected but not recognized?</source>
        <translation>デバイスは接続されているのに認識されませんか？</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>新機能</translation>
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
        <translation>デバイスの画面ロックを解除する</translation>
    </message>
    <message>
        <source>Replace the USB port and reconnect the device</source>
        <translation>USB ポートを変えてデバイスを再接続する</translation>
    </message>
    <message>
        <source>Replace with a new USB cable</source>
        <translation>新しい USB ケーブルに交換する</translation>
    </message>
    <message>
        <source>The above methods still fail to connect the device, please try to use the</source>
        <translation>上記の方法でもデバイスを接続できない場合は、</translation>
    </message>
    <message>
        <source>system repair</source>
        <translation>システム修復</translation>
    </message>
    <message>
        <source>function to repair your device</source>
        <translation>機能でデバイスを修復してください</translation>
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
        <translation>修復の種類を選択してください</translation>
    </message>
    <message>
        <source>Standard Mode</source>
        <translation>標準モード</translation>
    </message>
    <message>
        <source>(Retain Data)</source>
        <translation>（データを保持）</translation>
    </message>
    <message>
        <source>Fix most of the system problems, such as crash, black screen, always displaying Apple logo, always in Recovery mode, etc,</source>
        <translation>クラッシュ、黒い画面、Apple ロゴから進まない、リカバリモードから抜けないなど、ほとんどのシステムの問題を修復します。</translation>
    </message>
    <message>
        <source>Advanced Mode_title</source>
        <translation>高度なモード</translation>
    </message>
    <message>
        <source>(Delete Data)</source>
        <translation>（データを削除）</translation>
    </message>
    <message>
        <source>Choose this mode if you forget your screen lock password, or if standard mode doesn't solve your device problems.</source>
        <translation>画面ロックのパスコードを忘れた場合や、標準モードでデバイスの問題が解決しない場合は、このモードを選択してください。</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高度</translation>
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
        <translation>リセットの種類を選択してください</translation>
    </message>
    <message>
        <source>Standard Reset</source>
        <translation>標準リセット</translation>
    </message>
    <message>
        <source>Need to unlock the device to help restore the default factory settings of the device, and solve problems such as network failures and no notification messages</source>
        <translation>デバイスのロック解除が必要です。デバイスを工場出荷時の設定に戻し、ネットワーク障害や通知が届かないなどの問題を解決します</translation>
    </message>
    <message>
        <source>Hard Reset</source>
        <translation>完全リセット</translation>
    </message>
    <message>
        <source>No need to unlock the device, restore the device to factory settings to the latest operating system to help solve problems such as forgotten passwords, system freezes, insufficient memory, network failures, and no notification messages</source>
        <translation>ロックを解除せずに、デバイスを最新システムで工場出荷時の設定に戻し、パスワード忘れ、フリーズ、メモリ不足、ネットワーク障害、通知が届かないなどの問題を解決します</translation>
    </message>
    <message>
        <source>Tip: Resetting your device will erase all your device data and settings</source>
        <translation>ヒント：デバイスをリセットすると、すべてのデータと設定が消去されます</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>完全</translation>
    </message>
</context>
<context>
    <name>CReviewDialog</name>
    <message>
        <source>Enjoying the program?</source>
        <translation>このプログラムはいかがですか？</translation>
    </message>
    <message>
        <source>Enjoying %1?</source>
        <translation>%1 はいかがですか？</translation>
    </message>
    <message>
        <source>If it helped you, please take a moment to rate it. Your review helps us make it better.</source>
        <translation>お役に立てたなら、少しだけ時間を取って評価してください。レビューは改善の助けになります。</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Rate Now</source>
        <translation>今すぐ評価</translation>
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
        <translation>標準リセットに失敗しました</translation>
    </message>
    <message>
        <source>The device reset failed, you can try the following manual operations, or perform a deep reset.</source>
        <translation>デバイスのリセットに失敗しました。次の手動操作を試すか、完全リセットを行ってください。</translation>
    </message>
    <message>
        <source>The device accepted the reset but did not restart within a minute. Keep it connected and wait, or try the following manual operations.</source>
        <translation>デバイスはリセットを受け付けましたが、1分以内に再起動しませんでした。接続したまま待つか、次の手動操作をお試しください。</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>ホームに戻る</translation>
    </message>
    <message>
        <source>Hard Reset</source>
        <translation>完全リセット</translation>
    </message>
    <message>
        <source>The device refused the reset because Find My is on. On the device, open Settings, tap your name, then Find My, and turn it off. Then plug the device in again.</source>
        <translation>「探す」がオンになっているため、デバイスがリセットを拒否しました。デバイスで「設定」を開き、ユーザ名、「探す」の順にタップしてオフにしてから、デバイスを接続し直してください。</translation>
    </message>
    <message>
        <source>The device refused the reset: "%1". Change this on the device, then plug it in again.</source>
        <translation>デバイスがリセットを拒否しました：「%1」。デバイスでこの設定を変更してから、接続し直してください。</translation>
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
        <translation>標準リセット</translation>
    </message>
    <message>
        <source>After resetting the device, all data will be erased, and the jailbroken device will return to the non-jailbroken state</source>
        <translation>リセット後はすべてのデータが消去され、脱獄したデバイスは脱獄前の状態に戻ります</translation>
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
        <translation>標準リセットに成功しました</translation>
    </message>
    <message>
        <source>After a while the device will reboot and perform system configuration</source>
        <translation>しばらくするとデバイスが再起動し、システムを設定します</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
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
        <translation>ファームウェアの準備ができました</translation>
    </message>
    <message>
        <source>Firmware version </source>
        <translation>ファームウェアバージョン </translation>
    </message>
    <message>
        <source>is ready</source>
        <translation>の準備ができました</translation>
    </message>
    <message>
        <source>Device model:</source>
        <translation>デバイスモデル：</translation>
    </message>
    <message>
        <source>Start Standard Repair</source>
        <translation>標準修復を開始</translation>
    </message>
    <message>
        <source>Start Advanced Repair</source>
        <translation>高度な修復を開始</translation>
    </message>
    <message>
        <source>Start Hard Reset</source>
        <translation>完全リセットを開始</translation>
    </message>
    <message>
        <source>Start Upgrate iOS</source>
        <translation>iOS アップグレードを開始</translation>
    </message>
    <message>
        <source>Start Downgrade iOS</source>
        <translation>iOS ダウングレードを開始</translation>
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
        <translation>デバイスの標準リセット</translation>
    </message>
    <message>
        <source>Tip: Please unlock your device screen and trust this computer</source>
        <translation>ヒント：デバイスの画面ロックを解除し、このコンピュータを信頼してください</translation>
    </message>
    <message>
        <source>Standard reset is not available for this connection. Use Hard Reset instead.</source>
        <translation>この接続では標準リセットを利用できません。代わりに完全リセットを使用してください。</translation>
    </message>
    <message>
        <source>Start Standard Reset</source>
        <translation>標準リセットを開始</translation>
    </message>
    <message>
        <source>After resetting the device, all data will be erased, and the jailbroken device will return to the non-jailbroken state</source>
        <translation>リセット後はすべてのデータが消去され、脱獄したデバイスは脱獄前の状態に戻ります</translation>
    </message>
</context>
<context>
    <name>CUnzipFirmwareFailView</name>
    <message>
        <source>Failed to extract firmware! The firmware folder or its drive cannot be written. Please check that the drive is connected and writable, or choose another folder, and then retry.</source>
        <translation>ファームウェアの展開に失敗しました！ファームウェアのフォルダーまたはそのドライブに書き込めません。ドライブが接続されていて書き込み可能かを確認するか、別のフォルダーを選択してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>CUnzipFirmwareFailView</source>
        <translation>CUnzipFirmwareFailView</translation>
    </message>
    <message>
        <source>Failed to extract firmware for insufficient space on the disk where you install the program. Please free up some space and then retry.</source>
        <translation>プログラムをインストールしたディスクの空き容量が不足しているため、ファームウェアを展開できませんでした。空き容量を増やしてから再試行してください。</translation>
    </message>
    <message>
        <source>Guide&gt;&gt;</source>
        <translation>ガイド&gt;&gt;</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Failed to extract firmware! Your firmware is not downloaded completely or the file is damaged.</source>
        <translation>ファームウェアを展開できませんでした！ファームウェアのダウンロードが完了していないか、ファイルが破損しています。</translation>
    </message>
    <message>
        <source>Download  Again</source>
        <translation>再ダウンロード</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>ホームに戻る</translation>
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
        <translation>モードを選択してください</translation>
    </message>
    <message>
        <source>Upgrate iOS</source>
        <translation>iOS アップグレード</translation>
    </message>
    <message>
        <source>Support system upgrade and retain data</source>
        <translation>データを保持したままシステムをアップグレード</translation>
    </message>
    <message>
        <source>Including version and test version</source>
        <translation>正式版とテスト版を含む</translation>
    </message>
    <message>
        <source>Downgrade iOS</source>
        <translation>iOS ダウングレード</translation>
    </message>
    <message>
        <source>Supports downgrading the system witout preserving data</source>
        <translation>データを保持せずにシステムをダウングレード</translation>
    </message>
    <message>
        <source>Only for downgrading to an officially supported version by Apple</source>
        <translation>Apple が公式にサポートするバージョンへのダウングレードのみ</translation>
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
        <translation>ファームウェアを展開できませんでした！ファームウェアのダウンロードが完了していないか、ファイルが破損しています。</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>再ダウンロード</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>ホームに戻る</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Professional iOS/iPadOS/tvOS Repair Tool</source>
        <translation>プロ向け iOS/iPadOS/tvOS 修復ツール</translation>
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
        <translation>キャンセル</translation>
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
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ZVCoreWindow</name>
    <message>
        <source>Feedback</source>
        <translation>フィードバック</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>ホームページ</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>サポート</translation>
    </message>
</context>
<context>
    <name>CEnterDFUModeView</name>
    <message>
        <source>Hold down the Menu and Play/Pause buttons. Release them after about 6 seconds. When your Apple TV enters recovery mode, the program will proceed to the next step.</source>
        <translation>メニューボタンと再生/一時停止ボタンを押し続け、約 6 秒後に離します。Apple TV がリカバリモードに入ると、プログラムは次の手順に進みます。</translation>
    </message>
    <message>
        <source>Quickly press the Volume Up button first and then the Volume Down button. Press and hold the Side button until the screen turns black.</source>
        <translation>音量を上げるボタンを押してすぐ離し、続けて音量を下げるボタンを押してすぐ離します。画面が黒くなるまでサイドボタンを押し続けます。</translation>
    </message>
    <message>
        <source>As soon as the screen goes black, press and hold the Volume Down button together with the Power button for 5 seconds.</source>
        <translation>画面が黒くなったらすぐに、音量を下げるボタンと電源ボタンを同時に 5 秒間押し続けます。</translation>
    </message>
    <message>
        <source>After 5 seconds, release the Power button but keep holding the Volume Down button for at least 5 seconds.</source>
        <translation>5 秒後に電源ボタンを離し、音量を下げるボタンはさらに 5 秒以上押し続けます。</translation>
    </message>
    <message>
        <source>Press and hold the Side button and Volume Down button together for 8-10 seconds.</source>
        <translation>サイドボタンと音量を下げるボタンを同時に 8～10 秒間押し続けます。</translation>
    </message>
    <message>
        <source>Release the Side button but continue holding the Volume Down button for at least 5 seconds.</source>
        <translation>サイドボタンを離し、音量を下げるボタンはさらに 5 秒以上押し続けます。</translation>
    </message>
    <message>
        <source>Press and hold Side button and Home button simultaneously for 8-10 seconds.</source>
        <translation>サイドボタンとホームボタンを同時に 8～10 秒間押し続けます。</translation>
    </message>
    <message>
        <source>Release the Side button but continue holding the Home button for at least 5 seconds.</source>
        <translation>サイドボタンを離し、ホームボタンはさらに 5 秒以上押し続けます。</translation>
    </message>
    <message>
        <source>Quickly press the Volume Up button first and then the Volume Down button. Press and hold the Power button until the screen turns black.</source>
        <translation>音量を上げるボタンを押してすぐ離し、続けて音量を下げるボタンを押してすぐ離します。画面が黒くなるまで電源ボタンを押し続けます。</translation>
    </message>
    <message>
        <source>Press and hold the Power button and Home button simultaneously for 8-10 seconds.</source>
        <translation>電源ボタンとホームボタンを同時に 8～10 秒間押し続けます。</translation>
    </message>
    <message>
        <source>Release the Power button but continue holding the Home button for at least 5 seconds.</source>
        <translation>電源ボタンを離し、ホームボタンはさらに 5 秒以上押し続けます。</translation>
    </message>
    <message>
        <source>Press and hold the Power button and Volume Down button together for 8-10 seconds.</source>
        <translation>電源ボタンと音量を下げるボタンを同時に 8～10 秒間押し続けます。</translation>
    </message>
    <message>
        <source>Release the Power button but continue holding the Volume Down button for at least 5 seconds.</source>
        <translation>電源ボタンを離し、音量を下げるボタンはさらに 5 秒以上押し続けます。</translation>
    </message>
    <message>
        <source>Use a Micro-USB cable to connect your Apple TV and computer. For 3rd generation, plug in the power cord. For 2nd generation, leave it unplugged.</source>
        <translation>Micro-USB ケーブルで Apple TV とコンピュータを接続します。第 3 世代は電源コードを接続し、第 2 世代は接続しないでください。</translation>
    </message>
    <message>
        <source>Hold down the Menu and Down buttons on the Remote. Release the buttons until the indicator light on the box begins flashing rapidly.</source>
        <translation>リモコンのメニューボタンと下ボタンを押し続け、本体のランプが速く点滅し始めたら離します。</translation>
    </message>
    <message>
        <source>Use a USB-C cable to connect your Apple TV and computer. Plug in the power cord.</source>
        <translation>USB-C ケーブルで Apple TV とコンピュータを接続し、電源コードを接続します。</translation>
    </message>
    <message>
        <source>Hold down the Menu and Home buttons on the Remote. Release the buttons until the indicator light on the box begins flashing rapidly.</source>
        <translation>リモコンのメニューボタンとホームボタンを押し続け、本体のランプが速く点滅し始めたら離します。</translation>
    </message>
    <message>
        <source>Please try to enter recovery mode</source>
        <translation>リカバリモードをお試しください</translation>
    </message>
    <message>
        <source>Apple TV (3rd/2nd Generation)</source>
        <translation>Apple TV（第 3/第 2 世代）</translation>
    </message>
    <message>
        <source>To begin repairing your device, make sure it's connected to the computer and follow the steps below to put it in Recovery/DFU Mode.</source>
        <translation>デバイスの修復を始めるには、デバイスがコンピュータに接続されていることを確認し、以下の手順でリカバリ/DFU モードにしてください。</translation>
    </message>
    <message>
        <source>View video operation tutorial</source>
        <translation>操作ビデオを見る</translation>
    </message>
    <message>
        <source>Other device types:</source>
        <translation>その他のデバイスの種類：</translation>
    </message>
    <message>
        <source>iPhone 8 and above</source>
        <translation>iPhone 8 以降</translation>
    </message>
    <message>
        <source>Other iPhone Models</source>
        <translation>その他の iPhone モデル</translation>
    </message>
    <message>
        <source>iPad Models with Face ID</source>
        <translation>Face ID 搭載の iPad モデル</translation>
    </message>
    <message>
        <source>iPad Models with Home Button</source>
        <translation>ホームボタン搭載の iPad モデル</translation>
    </message>
    <message>
        <source>iPod touch 6 and ealier</source>
        <translation>iPod touch 6 以前</translation>
    </message>
    <message>
        <source>or</source>
        <translation>または</translation>
    </message>
    <message>
        <source>repair the iTunes driver</source>
        <translation>iTunes ドライバを修復</translation>
    </message>
    <message>
        <source>Can't enter DFU mode?</source>
        <translation>DFU モードに入れませんか？</translation>
    </message>
    <message>
        <source>Keep Holding Home Button</source>
        <translation>ホームボタンを押し続ける</translation>
    </message>
    <message>
        <source>Click Start button.</source>
        <translation>「開始」ボタンをクリックします。</translation>
    </message>
</context>
<context>
    <name>CEnterRecoveryModeView</name>
    <message>
        <source>Connect the device to your computer.</source>
        <translation>デバイスをコンピュータに接続します。</translation>
    </message>
    <message>
        <source>Quickly press the Volume Up button. Then quickly press the Volume Down button.</source>
        <translation>音量を上げるボタンを押してすぐ離し、続けて音量を下げるボタンを押してすぐ離します。</translation>
    </message>
    <message>
        <source>Press and hold the Power button until you see the &quot;Connect to iTunes&quot; logo. Don't release the button when you see Apple logo.</source>
        <translation>「iTunes に接続」のロゴが表示されるまで電源ボタンを押し続けます。Apple ロゴが表示されてもボタンを離さないでください。</translation>
    </message>
    <message>
        <source>Please make sure your device is connected.</source>
        <translation>デバイスが接続されていることを確認してください。</translation>
    </message>
    <message>
        <source>Press and hold the Side and Volume Down buttons at the same time. Don't release the buttons when you see the Apple logo.</source>
        <translation>サイドボタンと音量を下げるボタンを同時に押し続けます。Apple ロゴが表示されてもボタンを離さないでください。</translation>
    </message>
    <message>
        <source>Press and hold the Power and Home buttons at the same time. Don't release the buttons when you see the Apple logo.</source>
        <translation>電源ボタンとホームボタンを同時に押し続けます。Apple ロゴが表示されてもボタンを離さないでください。</translation>
    </message>
    <message>
        <source>Press and hold the Power and Volume Down buttons at the same time. Don't release the buttons when you see the Apple logo.</source>
        <translation>電源ボタンと音量を下げるボタンを同時に押し続けます。Apple ロゴが表示されてもボタンを離さないでください。</translation>
    </message>
    <message>
        <source>Keep holding both buttons until you see the icon &quot;Connect to iTunes&quot; on your device.</source>
        <translation>デバイスに「iTunes に接続」のアイコンが表示されるまで、両方のボタンを押し続けます。</translation>
    </message>
    <message>
        <source>Use a Micro-USB cable to connect your Apple TV and computer. For 3rd generation, plug in the power cord. For 2nd generation, leave it unplugged.</source>
        <translation>Micro-USB ケーブルで Apple TV とコンピュータを接続します。第 3 世代は電源コードを接続し、第 2 世代は接続しないでください。</translation>
    </message>
    <message>
        <source>Use a USB-C cable to connect your Apple TV and computer. Plug in the power cord.</source>
        <translation>USB-C ケーブルで Apple TV とコンピュータを接続し、電源コードを接続します。</translation>
    </message>
    <message>
        <source>Hold down the Menu and Down buttons on the Remote. Release the buttons until the indicator light on the box begins flashing rapidly.</source>
        <translation>リモコンのメニューボタンと下ボタンを押し続け、本体のランプが速く点滅し始めたら離します。</translation>
    </message>
    <message>
        <source>Hold down the Menu and Home buttons on the Remote. Release the buttons until the indicator light on the box begins flashing rapidly.</source>
        <translation>リモコンのメニューボタンとホームボタンを押し続け、本体のランプが速く点滅し始めたら離します。</translation>
    </message>
    <message>
        <source>Hold down the Menu and Play/Pause buttons. Release them after about 6 seconds. When your Apple TV enters recovery mode, the program will proceed to the next step.</source>
        <translation>メニューボタンと再生/一時停止ボタンを押し続け、約 6 秒後に離します。Apple TV がリカバリモードに入ると、プログラムは次の手順に進みます。</translation>
    </message>
    <message>
        <source>Can't enter recovery mode?</source>
        <translation>リカバリモードに入れませんか？</translation>
    </message>
    <message>
        <source>Please try to enter DFU mode</source>
        <translation>DFU モードをお試しください</translation>
    </message>
    <message>
        <source>Apple TV (3rd/2nd Generation)</source>
        <translation>Apple TV（第 3/第 2 世代）</translation>
    </message>
    <message>
        <source>To begin repairing your device, make sure it's connected to the computer and follow the steps below to put it in Recovery/DFU Mode.</source>
        <translation>デバイスの修復を始めるには、デバイスがコンピュータに接続されていることを確認し、以下の手順でリカバリ/DFU モードにしてください。</translation>
    </message>
    <message>
        <source>View video operation tutorial</source>
        <translation>操作ビデオを見る</translation>
    </message>
    <message>
        <source>Other device types:</source>
        <translation>その他のデバイスの種類：</translation>
    </message>
    <message>
        <source>iPhone 8 and above</source>
        <translation>iPhone 8 以降</translation>
    </message>
    <message>
        <source>Other iPhone Models</source>
        <translation>その他の iPhone モデル</translation>
    </message>
    <message>
        <source>iPad Models with Face ID</source>
        <translation>Face ID 搭載の iPad モデル</translation>
    </message>
    <message>
        <source>iPad Models with Home Button</source>
        <translation>ホームボタン搭載の iPad モデル</translation>
    </message>
    <message>
        <source>iPod touch 6 and ealier</source>
        <translation>iPod touch 6 以前</translation>
    </message>
    <message>
        <source>or</source>
        <translation>または</translation>
    </message>
    <message>
        <source>repair the iTunes driver</source>
        <translation>iTunes ドライバを修復</translation>
    </message>
</context>
<context>
    <name>EnterDFUModeView</name>
    <message>
        <source>Start </source>
        <translation>開始</translation>
    </message>
</context>
</TS>
