<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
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
        <translation>請將裝置連線到電腦</translation>
    </message>
    <message>
        <source>Tip: Please make sure that the USB cable has the function of data transmission and can be used normally</source>
        <translation>提示：請確保 USB 資料線具有&#x200B;資料傳輸功能&#x200B;且可正常使用</translation>
    </message>
    <message>
        <source>Device connected but not recognized?</source>
        <translation>裝置已連線但無法識別？</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>未連線</translation>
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
        <translation>正在進入復原模式，請稍候</translation>
    </message>
    <message>
        <source>Exit recovery mode, please wait</source>
        <translation>正在退出復原模式，請稍候</translation>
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
        <translation>成功進入復原模式</translation>
    </message>
    <message>
        <source>Failed to enter recovery mode</source>
        <translation>進入復原模式失敗</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>成功退出復原模式</translation>
    </message>
    <message>
        <source>Failed to exit recovery mode</source>
        <translation>退出復原模式失敗</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>韌體下載失敗。請返回檢查網路連線後重試。</translation>
    </message>
    <message>
        <source>browser download</source>
        <translation>瀏覽器下載</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
</context>
<context>
    <name>CFirmwareDownloadView</name>
    <message>
        <source>The firmware cannot be saved in the folder you&apos;ve chosen. Please check that the folder still exists and can be written, or change the download path and try again.</source>
        <translation>無法將韌體儲存到您選擇的資料夾。請檢查該資料夾&#x200B;是否仍然存在且可寫入，或變更下載路徑後重試。</translation>
    </message>
    <message>
        <source>The download cannot be noted: neither %1 nor %2 can be written, and the program notes every firmware download there so that an unfinished one can be cleaned up later. Please make one of them writable and try again.</source>
        <translation>無法記錄此次下載：%1 和 %2 皆無法寫入。程式會在其中記錄每次韌體下載，以便日後清理未完成的下載。請使其中之一可寫入後重試。</translation>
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
        <translation>儲存空間不足。請清理您選擇的&#x200B;韌體下載磁碟&#x200B;或更改下載路徑&#x200B;後重試。</translation>
    </message>
    <message>
        <source>Are you sure you want to stop downloading the firmware package?</source>
        <translation>確定要停止下載韌體套件嗎？</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Start Standard Repair</source>
        <translation>開始標準修復</translation>
    </message>
    <message>
        <source>Start Advanced Repair</source>
        <translation>開始進階修復</translation>
    </message>
    <message>
        <source>Start Hard Reset</source>
        <translation>開始深度重設</translation>
    </message>
    <message>
        <source>Start Upgrate iOS</source>
        <translation>開始升級 iOS</translation>
    </message>
    <message>
        <source>Start Downgrade iOS</source>
        <translation>開始降級 iOS</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Stopping downloading firmware...</source>
        <translation>正在停止下載韌體...</translation>
    </message>
    <message>
        <source>Downloading firmware, please wait...</source>
        <translation>正在下載韌體，請稍候...</translation>
    </message>
</context>
<context>
    <name>CFirmwareMgrView</name>
    <message>
        <source>N/A</source>
        <translation>無</translation>
    </message>
    <message>
        <source>CFirmwareMgrView</source>
        <translation>CFirmwareMgrView</translation>
    </message>
    <message>
        <source>It may take a long time to download the firmware package, please be patient</source>
        <translation>下載韌體套件可能需要較長時間，請耐心等待</translation>
    </message>
    <message>
        <source>Before starting the repair, you need to download or import the firmware</source>
        <translation>開始修復前，需要下載或匯入韌體</translation>
    </message>
    <message>
        <source>Before starting the reset, you need to download or import the firmware</source>
        <translation>開始重設前，需要下載或匯入韌體</translation>
    </message>
    <message>
        <source>Before starting the Upgrate, you need to download or import the firmware</source>
        <translation>開始升級前，需要下載或匯入韌體</translation>
    </message>
    <message>
        <source>Your current device cannot be upgraded, it is already the highest version officially supported by Apple</source>
        <translation>您的裝置無法升級，已是 Apple 官方支援的最高版本</translation>
    </message>
    <message>
        <source>Before starting the Downgrade, you need to download or import the firmware</source>
        <translation>開始降級前，需要下載或匯入韌體</translation>
    </message>
    <message>
        <source>Your current device cannot be downgraded, it is already the minimum version officially supported by Apple</source>
        <translation>您的裝置無法降級，已是 Apple 官方支援的最低版本</translation>
    </message>
    <message>
        <source>Getting...</source>
        <translation>取得中...</translation>
    </message>
    <message>
        <source>Device model:</source>
        <translation>裝置型號：</translation>
    </message>
    <message>
        <source>Native system:</source>
        <translation>目前系統：</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>韌體版本：</translation>
    </message>
    <message>
        <source>Download path:</source>
        <translation>下載路徑：</translation>
    </message>
    <message>
        <source>Tip: Downgrade iOS will erase all your device data and settings</source>
        <translation>提示：降級 iOS 將清除裝置上的所有資料和設定</translation>
    </message>
    <message>
        <source>Please note that beta system users do not currently support data retention during the downgrade process. We recommend selecting Delete Data and Downgrade.</source>
        <translation>測試版系統使用者&#x200B;暫不支援&#x200B;降級時保留資料，建議選擇刪除資料並降級。</translation>
    </message>
    <message>
        <source>Can't get the firmware?</source>
        <translation>無法取得韌體？</translation>
    </message>
    <message>
        <source>download via browser</source>
        <translation>透過瀏覽器下載</translation>
    </message>
    <message>
        <source>Firmware has been downloaded to your computer?</source>
        <translation>韌體已下載到電腦？</translation>
    </message>
    <message>
        <source>Select it</source>
        <translation>選擇它</translation>
    </message>
    <message>
        <source>manually to start the fix now</source>
        <translation>手動開始修復</translation>
    </message>
    <message>
        <source>Select the firmware package to fix your iOS system</source>
        <translation>選擇韌體套件以修復您的 iOS 系統</translation>
    </message>
    <message>
        <source>zip Files (*.zip *.ipsw *.bmp)</source>
        <translation>zip 檔案 (*.zip *.ipsw *.bmp)</translation>
    </message>
    <message>
        <source>Select a folder to save the firmware file</source>
        <translation>選擇儲存韌體檔案的資料夾</translation>
    </message>
    <message>
        <source>This device is too new for the installed restore tools. It cannot be restored on this computer.</source>
        <translation>此裝置對於&#x200B;已安裝的回復工具&#x200B;來說太新，無法在這台電腦上回復。</translation>
    </message>
    <message>
        <source>The installed restore tools cannot restore this iOS version. Choose an earlier version or install a newer idevicerestore.</source>
        <translation>已安裝的回復工具無法回復此 iOS 版本。請選擇較早的版本，或安裝較新的 idevicerestore。</translation>
    </message>
    <message>
        <source>No firmware catalogue is set, so no firmware can be listed. Set one in RestovaneConfig.ini or select a firmware package manually.</source>
        <translation>未設定韌體目錄，因此無法列出韌體。請在 RestovaneConfig.ini 中設定，或手動選擇韌體套件。</translation>
    </message>
    <message>
        <source>The firmware catalogue could not be reached. Check the internet connection and try again, or select a firmware package manually.</source>
        <translation>無法連線到韌體目錄。請檢查網路連線後再試一次，或手動選擇韌體套件。</translation>
    </message>
    <message>
        <source>The firmware catalogue answered, but its answer could not be used. Select a firmware package manually.</source>
        <translation>韌體目錄已回應，但其回應無法使用。請手動選擇&#x200B;韌體套件。</translation>
    </message>
    <message>
        <source>The firmware catalogue lists no signed firmware for this device model, and only signed firmware can be restored.</source>
        <translation>韌體目錄中&#x200B;沒有此裝置型號的&#x200B;已簽署韌體，而只有已簽署的韌體才能回復。</translation>
    </message>
    <message>
        <source>The installed restore tools cannot restore the newest iOS version, which this mode always uses. Select an earlier firmware package manually, choose an earlier version in the repair's Advanced Mode, or install a newer idevicerestore.</source>
        <translation>已安裝的回復工具&#x200B;無法回復&#x200B;此模式一律使用的最新 iOS 版本。請手動選擇較早的韌體套件、在修復的進階模式中&#x200B;選擇較早的版本，或安裝較新的 idevicerestore。</translation>
    </message>
    <message>
        <source>The installed restore tools cannot restore this iOS version. Select a firmware package of an earlier version manually, or install a newer idevicerestore.</source>
        <translation>已安裝的回復工具無法回復此 iOS 版本。請手動選擇較早版本的韌體套件，或安裝較新的 idevicerestore。</translation>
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
        <translation>正在取得韌體，請稍候...</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>韌體版本</translation>
    </message>
    <message>
        <source>is available for download</source>
        <translation>可供下載</translation>
    </message>
    <message>
        <source>is ready</source>
        <translation>已就緒</translation>
    </message>
    <message>
        <source>No matching firmware package yet</source>
        <translation>暫無匹配的韌體套件</translation>
    </message>
    <message>
        <source>Your device does not have a matching firmware package</source>
        <translation>您的裝置沒有匹配的韌體套件</translation>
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
        <translation>再次修復</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>返回首頁</translation>
    </message>
    <message>
        <source>1. Reconnect your device and</source>
        <translation>1. 重新連線裝置並</translation>
    </message>
    <message>
        <source>inspect iTunes</source>
        <translation>檢查 iTunes</translation>
    </message>
    <message>
        <source>, then try again.</source>
        <translation>，然後重試。</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>進階模式</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>2. If the fix still fails, go back and try another firmware version.</source>
        <translation>2. 如果仍然修復失敗，請返回嘗試其他韌體版本。</translation>
    </message>
    <message>
        <source>2. If the reset still fails, go back to try other firmware versions or use</source>
        <translation>2. 如果仍然重設失敗，請返回嘗試其他韌體版本或使用</translation>
    </message>
    <message>
        <source>2. If the upgrate still fails,go back to other firmware versions</source>
        <translation>2. 如果仍然升級失敗，請返回嘗試其他韌體版本</translation>
    </message>
    <message>
        <source>2. If the downgrade still fails,go back to other firmware versions</source>
        <translation>2. 如果仍然降級失敗，請返回嘗試其他韌體版本</translation>
    </message>
    <message>
        <source>2. If it still fails, go back to try other firmware versions or use</source>
        <translation>2. 如果仍然失敗，請返回嘗試其他韌體版本或使用</translation>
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
        <translation>完成</translation>
    </message>
    <message>
        <source>Hard Reset successful. Wait for a short time. your device will start soon</source>
        <translation>深度重設成功。請稍候，您的裝置即將啟動</translation>
    </message>
    <message>
        <source>iOS upgrade successful. Wait for a short time. your device will start soon</source>
        <translation>iOS 升級成功。請稍候，您的裝置即將啟動</translation>
    </message>
    <message>
        <source>iOS Downgrade successful. Wait for a short time. your device will start soon</source>
        <translation>iOS 降級成功。請稍候，您的裝置即將啟動</translation>
    </message>
    <message>
        <source>The program has successfully fixed your device. Wait for a short time. Your device will start soon.</source>
        <translation>程式已成功修復您的裝置。請稍候，您的裝置即將啟動。</translation>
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
        <translation>請保持裝置連線，不要使用裝置，以免裝置變磚</translation>
    </message>
    <message>
        <source>(a) If you can see the progress bar on your device and it is still moving, keep waiting.</source>
        <translation>(a) 如果裝置上顯示進度條且仍在前進，請繼續等待。</translation>
    </message>
    <message>
        <source>(b) If there is no progress bar or your device is stuck in other modes, click the button &quot;Quit&quot; to close the program, and then restart it to try again.</source>
        <translation>(b) 如果沒有進度條&#x200B;或裝置卡在其他模式，請點選「退出」按鈕關閉程式，然後重新啟動程式再試。</translation>
    </message>
    <message>
        <source>The fixing process is stuck.</source>
        <translation>修復過程卡住了。</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>等待</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>CMainView</name>
    <message>
        <source>Fix iTunes</source>
        <translation>修復 iTunes</translation>
    </message>
    <message>
        <source>Message Center</source>
        <translation>訊息中心</translation>
    </message>
    <message>
        <source>Quorvia makes simple, dependable tools that repair, reset and update iPhone, iPad, iPod touch and Apple TV, so that everyone can keep their devices running without losing their data.</source>
        <translation>Quorvia 致力於打造簡單可靠的工具，用於修復、重設和更新 iPhone、iPad、iPod touch 和 Apple TV，讓每個人都能&#x200B;在不丟失資料的情況下&#x200B;保持裝置正常執行。</translation>
    </message>
    <message>
        <source>Standard Mode</source>
        <translation>標準模式</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>進階模式</translation>
    </message>
    <message>
        <source>Standard Reset</source>
        <translation>標準重設</translation>
    </message>
    <message>
        <source>Hard Reset</source>
        <translation>深度重設</translation>
    </message>
    <message>
        <source>Upgrate iOS</source>
        <translation>升級 iOS</translation>
    </message>
    <message>
        <source>Downgrade iOS</source>
        <translation>降級 iOS</translation>
    </message>
    <message>
        <source>Are you sure that you want to exit the program?</source>
        <translation>確定要退出程式嗎？</translation>
    </message>
    <message>
        <source>The program could not be restarted. Please close it and start it again.</source>
        <translation>程式無法重新啟動。請關閉後重新開啟。</translation>
    </message>
    <message>
        <source>To work normally, Quorvia Mendrel will prevent iTunes from opening. If you want to open iTunes, you need to close the program.</source>
        <translation>為了正常工作，Quorvia Mendrel 將阻止 iTunes 開啟。如需開啟 iTunes，請先關閉本程式。</translation>
    </message>
    <message>
        <source>A restore of your device is running. Exiting now stops it, and the device may then need to be restored again. Are you sure that you want to exit the program?</source>
        <translation>正在回復您的裝置。現在結束會中止回復，之後可能需要重新回復裝置。確定要結束程式嗎？</translation>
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
        <translation>蘋果系統修復</translation>
    </message>
    <message>
        <source>Fix most of the system problems, such as crash, black screen, always displaying Apple logo, always in Recovery mode, etc.</source>
        <translation>修復大多數系統問題，如閃退、黑畫面、卡在蘋果標誌、一直處於&#x200B;復原模式等。</translation>
    </message>
    <message>
        <source>Start Repair</source>
        <translation>開始修復</translation>
    </message>
    <message>
        <source>Enter/Exit Recovery Mode</source>
        <translation>進入/退出復原模式</translation>
    </message>
    <message>
        <source>One click to enter or exit recovery mode without any operation on your device.</source>
        <translation>一鍵進入或退出復原模式，無需在裝置上進行任何操作。</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>進入</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Reset iDevices</source>
        <translation>重設 iDevice</translation>
    </message>
    <message>
        <source>Get your iPhone/iPad/iPod Touch easily reset to different status as you want.</source>
        <translation>輕鬆將您的 iPhone/iPad/iPod Touch 重設為您想要的狀態。</translation>
    </message>
    <message>
        <source>IOS Upgrade/Downgrade</source>
        <translation>iOS 升級/降級</translation>
    </message>
    <message>
        <source>iPhone free upgrade / downgrade to easily update your mobile phone system</source>
        <translation>iPhone 免費升級/降級，輕鬆更新手機&#x200B;系統</translation>
    </message>
    <message>
        <source>FREE</source>
        <translation>免費</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>The one-key entry/exit recovery mode function needs to use a USB cable to connect your device to the computer.</source>
        <translation>一鍵進入/退出復原模式功能需要使用 USB 資料線將裝置連線到電腦。</translation>
    </message>
    <message>
        <source>Device connected but not recognized?</source>
        <translation>裝置已連線但無法識別？</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>新功能</translation>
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
        <translation>解除裝置螢幕鎖定</translation>
    </message>
    <message>
        <source>Replace the USB port and reconnect the device</source>
        <translation>更換 USB 介面並重新連線&#x200B;裝置</translation>
    </message>
    <message>
        <source>Replace with a new USB cable</source>
        <translation>更換新的 USB 資料線</translation>
    </message>
    <message>
        <source>The above methods still fail to connect the device, please try to use the</source>
        <translation>以上方法仍無法連線裝置，請嘗試使用</translation>
    </message>
    <message>
        <source>system repair</source>
        <translation>系統修復</translation>
    </message>
    <message>
        <source>function to repair your device</source>
        <translation>功能修復您的裝置</translation>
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
        <translation>請選擇修復類型</translation>
    </message>
    <message>
        <source>Standard Mode</source>
        <translation>標準模式</translation>
    </message>
    <message>
        <source>(Retain Data)</source>
        <translation>（保留資料）</translation>
    </message>
    <message>
        <source>Fix most of the system problems, such as crash, black screen, always displaying Apple logo, always in Recovery mode, etc,</source>
        <translation>修復大多數系統問題，如閃退、黑畫面、卡在蘋果標誌、一直處於&#x200B;復原模式等。</translation>
    </message>
    <message>
        <source>Advanced Mode_title</source>
        <translation>進階模式</translation>
    </message>
    <message>
        <source>(Delete Data)</source>
        <translation>（刪除資料）</translation>
    </message>
    <message>
        <source>Choose this mode if you forget your screen lock password, or if standard mode doesn't solve your device problems.</source>
        <translation>如果您忘記了螢幕鎖定密碼，或標準模式無法解決裝置問題，請選擇此模式。</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>進階</translation>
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
        <translation>請選擇重設類型</translation>
    </message>
    <message>
        <source>Standard Reset</source>
        <translation>標準重設</translation>
    </message>
    <message>
        <source>Need to unlock the device to help restore the default factory settings of the device, and solve problems such as network failures and no notification messages</source>
        <translation>需要解鎖裝置，幫助回復裝置原廠設定，解決網路故障、收不到通知等問題</translation>
    </message>
    <message>
        <source>Hard Reset</source>
        <translation>深度重設</translation>
    </message>
    <message>
        <source>No need to unlock the device, restore the device to factory settings to the latest operating system to help solve problems such as forgotten passwords, system freezes, insufficient memory, network failures, and no notification messages</source>
        <translation>無需解鎖裝置，將裝置回復原廠設定&#x200B;並更新到最新系統，幫助解決忘記密碼、系統卡死、記憶體不足、網路故障、收不到通知等問題</translation>
    </message>
    <message>
        <source>Tip: Resetting your device will erase all your device data and settings</source>
        <translation>提示：重設裝置&#x200B;將清除裝置上的&#x200B;所有資料和設定</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>深度</translation>
    </message>
</context>
<context>
    <name>CReviewDialog</name>
    <message>
        <source>Enjoying the program?</source>
        <translation>喜歡本程式嗎？</translation>
    </message>
    <message>
        <source>Enjoying %1?</source>
        <translation>喜歡 %1 嗎？</translation>
    </message>
    <message>
        <source>If it helped you, please take a moment to rate it. Your review helps us make it better.</source>
        <translation>如果它幫到了您，請花一點時間為它評分。您的評價能幫助我們做得更好。</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍後</translation>
    </message>
    <message>
        <source>Rate Now</source>
        <translation>立即評分</translation>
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
        <translation>標準重設失敗</translation>
    </message>
    <message>
        <source>The device reset failed, you can try the following manual operations, or perform a deep reset.</source>
        <translation>裝置重設失敗，您可以嘗試以下手動操作，或進行深度重設。</translation>
    </message>
    <message>
        <source>The device accepted the reset but did not restart within a minute. Keep it connected and wait, or try the following manual operations.</source>
        <translation>裝置已接受重設，但在一分鐘內未重新啟動。請保持連線並等待，或嘗試以下手動操作。</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>返回首頁</translation>
    </message>
    <message>
        <source>Hard Reset</source>
        <translation>深度重設</translation>
    </message>
    <message>
        <source>The device refused the reset because Find My is on. On the device, open Settings, tap your name, then Find My, and turn it off. Then plug the device in again.</source>
        <translation>裝置因「尋找」已開啟而拒絕了重設。請在裝置上打開「設定」，點一下您的名稱，再點一下「尋找」並將其關閉，然後重新連接裝置。</translation>
    </message>
    <message>
        <source>The device refused the reset: "%1". Change this on the device, then plug it in again.</source>
        <translation>裝置拒絕了重設：「%1」。請在裝置上變更此項，然後重新連接裝置。</translation>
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
        <translation>標準重設</translation>
    </message>
    <message>
        <source>After resetting the device, all data will be erased, and the jailbroken device will return to the non-jailbroken state</source>
        <translation>重設裝置後，所有資料將被清除，越獄裝置將回復為未越獄狀態</translation>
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
        <translation>標準重設成功</translation>
    </message>
    <message>
        <source>After a while the device will reboot and perform system configuration</source>
        <translation>稍後裝置將重新啟動&#x200B;並進行系統設定</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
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
        <translation>韌體已就緒</translation>
    </message>
    <message>
        <source>Firmware version </source>
        <translation>韌體版本 </translation>
    </message>
    <message>
        <source>is ready</source>
        <translation>已就緒</translation>
    </message>
    <message>
        <source>Device model:</source>
        <translation>裝置型號：</translation>
    </message>
    <message>
        <source>Start Standard Repair</source>
        <translation>開始標準修復</translation>
    </message>
    <message>
        <source>Start Advanced Repair</source>
        <translation>開始進階修復</translation>
    </message>
    <message>
        <source>Start Hard Reset</source>
        <translation>開始深度重設</translation>
    </message>
    <message>
        <source>Start Upgrate iOS</source>
        <translation>開始升級 iOS</translation>
    </message>
    <message>
        <source>Start Downgrade iOS</source>
        <translation>開始降級 iOS</translation>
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
        <translation>標準重設裝置</translation>
    </message>
    <message>
        <source>Tip: Please unlock your device screen and trust this computer</source>
        <translation>提示：請解鎖裝置螢幕並信任此電腦</translation>
    </message>
    <message>
        <source>Standard reset is not available for this connection. Use Hard Reset instead.</source>
        <translation>此連線不支援標準重設。請改用深度重設。</translation>
    </message>
    <message>
        <source>Start Standard Reset</source>
        <translation>開始標準重設</translation>
    </message>
    <message>
        <source>After resetting the device, all data will be erased, and the jailbroken device will return to the non-jailbroken state</source>
        <translation>重設裝置後，所有資料將被清除，越獄裝置將回復為未越獄狀態</translation>
    </message>
</context>
<context>
    <name>CUnzipFirmwareFailView</name>
    <message>
        <source>Failed to extract firmware! The firmware folder or its drive cannot be written. Please check that the drive is connected and writable, or choose another folder, and then retry.</source>
        <translation>韌體解壓縮失敗！無法寫入韌體資料夾&#x200B;或其所在的磁碟機。請檢查磁碟機是否已連接且可寫入，或選擇其他資料夾，然後重試。</translation>
    </message>
    <message>
        <source>CUnzipFirmwareFailView</source>
        <translation>CUnzipFirmwareFailView</translation>
    </message>
    <message>
        <source>Failed to extract firmware for insufficient space on the disk where you install the program. Please free up some space and then retry.</source>
        <translation>程式安裝所在磁碟空間不足，韌體解壓失敗。請釋放部分空間後重試。</translation>
    </message>
    <message>
        <source>Guide&gt;&gt;</source>
        <translation>指南&gt;&gt;</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Failed to extract firmware! Your firmware is not downloaded completely or the file is damaged.</source>
        <translation>韌體解壓失敗！韌體未完整下載或檔案已損壞。</translation>
    </message>
    <message>
        <source>Download  Again</source>
        <translation>重新下載</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>返回首頁</translation>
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
        <translation>請選擇模式</translation>
    </message>
    <message>
        <source>Upgrate iOS</source>
        <translation>升級 iOS</translation>
    </message>
    <message>
        <source>Support system upgrade and retain data</source>
        <translation>支援系統升級並保留資料</translation>
    </message>
    <message>
        <source>Including version and test version</source>
        <translation>包括正式版和測試版</translation>
    </message>
    <message>
        <source>Downgrade iOS</source>
        <translation>降級 iOS</translation>
    </message>
    <message>
        <source>Supports downgrading the system witout preserving data</source>
        <translation>支援降級系統，不保留資料</translation>
    </message>
    <message>
        <source>Only for downgrading to an officially supported version by Apple</source>
        <translation>僅可降級到 Apple 官方支援的版本</translation>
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
        <translation>韌體解壓失敗！韌體未完整下載或檔案已損壞。</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>重新下載</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>返回首頁</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Professional iOS/iPadOS/tvOS Repair Tool</source>
        <translation>專業的 iOS/iPadOS/tvOS 修復工具</translation>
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
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ZVCoreWindow</name>
    <message>
        <source>Feedback</source>
        <translation>意見回饋</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>選單</translation>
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
        <translation>關閉</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>官網首頁</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>技術支援</translation>
    </message>
</context>
<context>
    <name>CEnterDFUModeView</name>
    <message>
        <source>Hold down the Menu and Play/Pause buttons. Release them after about 6 seconds. When your Apple TV enters recovery mode, the program will proceed to the next step.</source>
        <translation>按住選單和播放/暫停按鈕，約 6 秒後鬆開。Apple TV 進入復原模式後，程式將進入下一步。</translation>
    </message>
    <message>
        <source>Quickly press the Volume Up button first and then the Volume Down button. Press and hold the Side button until the screen turns black.</source>
        <translation>先快速按一下調高音量按鈕，再快速按一下調低音量按鈕。然後按住側邊按鈕直到螢幕&#x200B;變黑。</translation>
    </message>
    <message>
        <source>As soon as the screen goes black, press and hold the Volume Down button together with the Power button for 5 seconds.</source>
        <translation>螢幕一變黑，立即同時按住&#x200B;調低音量按鈕&#x200B;和電源按鈕 5 秒。</translation>
    </message>
    <message>
        <source>After 5 seconds, release the Power button but keep holding the Volume Down button for at least 5 seconds.</source>
        <translation>5 秒後鬆開電源按鈕，但繼續按住調低音量按鈕至少 5 秒。</translation>
    </message>
    <message>
        <source>Press and hold the Side button and Volume Down button together for 8-10 seconds.</source>
        <translation>同時按住側邊按鈕和調低音量按鈕 8-10 秒。</translation>
    </message>
    <message>
        <source>Release the Side button but continue holding the Volume Down button for at least 5 seconds.</source>
        <translation>鬆開側邊按鈕，但繼續按住調低音量按鈕至少 5 秒。</translation>
    </message>
    <message>
        <source>Press and hold Side button and Home button simultaneously for 8-10 seconds.</source>
        <translation>同時按住側邊按鈕和主螢幕按鈕 8-10 秒。</translation>
    </message>
    <message>
        <source>Release the Side button but continue holding the Home button for at least 5 seconds.</source>
        <translation>鬆開側邊按鈕，但繼續按住主螢幕按鈕至少 5 秒。</translation>
    </message>
    <message>
        <source>Quickly press the Volume Up button first and then the Volume Down button. Press and hold the Power button until the screen turns black.</source>
        <translation>先快速按一下調高音量按鈕，再快速按一下調低音量按鈕。然後按住電源按鈕直到螢幕&#x200B;變黑。</translation>
    </message>
    <message>
        <source>Press and hold the Power button and Home button simultaneously for 8-10 seconds.</source>
        <translation>同時按住電源按鈕和主螢幕按鈕 8-10 秒。</translation>
    </message>
    <message>
        <source>Release the Power button but continue holding the Home button for at least 5 seconds.</source>
        <translation>鬆開電源按鈕，但繼續按住主螢幕按鈕至少 5 秒。</translation>
    </message>
    <message>
        <source>Press and hold the Power button and Volume Down button together for 8-10 seconds.</source>
        <translation>同時按住電源按鈕和調低音量按鈕 8-10 秒。</translation>
    </message>
    <message>
        <source>Release the Power button but continue holding the Volume Down button for at least 5 seconds.</source>
        <translation>鬆開電源按鈕，但繼續按住調低音量按鈕至少 5 秒。</translation>
    </message>
    <message>
        <source>Use a Micro-USB cable to connect your Apple TV and computer. For 3rd generation, plug in the power cord. For 2nd generation, leave it unplugged.</source>
        <translation>使用 Micro-USB 資料線連線 Apple TV 和電腦。第 3 代請接上電源線，第 2 代請勿接電源線。</translation>
    </message>
    <message>
        <source>Hold down the Menu and Down buttons on the Remote. Release the buttons until the indicator light on the box begins flashing rapidly.</source>
        <translation>按住遙控器上的選單和向下按鈕，直到盒子上的指示燈&#x200B;開始快速閃爍&#x200B;再鬆開。</translation>
    </message>
    <message>
        <source>Use a USB-C cable to connect your Apple TV and computer. Plug in the power cord.</source>
        <translation>使用 USB-C 資料線連線 Apple TV 和電腦，並接上電源線。</translation>
    </message>
    <message>
        <source>Hold down the Menu and Home buttons on the Remote. Release the buttons until the indicator light on the box begins flashing rapidly.</source>
        <translation>按住遙控器上的選單和主螢幕按鈕，直到盒子上的指示燈&#x200B;開始快速閃爍&#x200B;再鬆開。</translation>
    </message>
    <message>
        <source>Please try to enter recovery mode</source>
        <translation>請嘗試進入復原模式</translation>
    </message>
    <message>
        <source>Apple TV (3rd/2nd Generation)</source>
        <translation>Apple TV（第 3/2 代）</translation>
    </message>
    <message>
        <source>To begin repairing your device, make sure it's connected to the computer and follow the steps below to put it in Recovery/DFU Mode.</source>
        <translation>開始修復裝置前，請確保裝置已連線到電腦，並按照以下步驟使裝置進入復原/DFU 模式。</translation>
    </message>
    <message>
        <source>View video operation tutorial</source>
        <translation>觀看影片教學</translation>
    </message>
    <message>
        <source>Other device types:</source>
        <translation>其他裝置類型：</translation>
    </message>
    <message>
        <source>iPhone 8 and above</source>
        <translation>iPhone 8 及以上</translation>
    </message>
    <message>
        <source>Other iPhone Models</source>
        <translation>其他 iPhone 機型</translation>
    </message>
    <message>
        <source>iPad Models with Face ID</source>
        <translation>帶 Face ID 的 iPad 機型</translation>
    </message>
    <message>
        <source>iPad Models with Home Button</source>
        <translation>帶主螢幕按鈕的 iPad 機型</translation>
    </message>
    <message>
        <source>iPod touch 6 and ealier</source>
        <translation>iPod touch 6 及更早機型</translation>
    </message>
    <message>
        <source>or</source>
        <translation>或</translation>
    </message>
    <message>
        <source>repair the iTunes driver</source>
        <translation>修復 iTunes 驅動程式</translation>
    </message>
    <message>
        <source>Can't enter DFU mode?</source>
        <translation>無法進入 DFU 模式？</translation>
    </message>
    <message>
        <source>Keep Holding Home Button</source>
        <translation>持續按住主螢幕按鈕</translation>
    </message>
    <message>
        <source>Click Start button.</source>
        <translation>點選「開始」按鈕。</translation>
    </message>
</context>
<context>
    <name>CEnterRecoveryModeView</name>
    <message>
        <source>Connect the device to your computer.</source>
        <translation>將裝置連線到電腦。</translation>
    </message>
    <message>
        <source>Quickly press the Volume Up button. Then quickly press the Volume Down button.</source>
        <translation>快速按一下調高音量按鈕，再快速按一下調低音量按鈕。</translation>
    </message>
    <message>
        <source>Press and hold the Power button until you see the &quot;Connect to iTunes&quot; logo. Don't release the button when you see Apple logo.</source>
        <translation>按住電源按鈕，直到看到「連線 iTunes」標誌。看到 Apple 標誌時不要鬆開按鈕。</translation>
    </message>
    <message>
        <source>Please make sure your device is connected.</source>
        <translation>請確保裝置已連線。</translation>
    </message>
    <message>
        <source>Press and hold the Side and Volume Down buttons at the same time. Don't release the buttons when you see the Apple logo.</source>
        <translation>同時按住側邊按鈕和調低音量按鈕。看到 Apple 標誌時不要鬆開按鈕。</translation>
    </message>
    <message>
        <source>Press and hold the Power and Home buttons at the same time. Don't release the buttons when you see the Apple logo.</source>
        <translation>同時按住電源按鈕和主螢幕按鈕。看到 Apple 標誌時不要鬆開按鈕。</translation>
    </message>
    <message>
        <source>Press and hold the Power and Volume Down buttons at the same time. Don't release the buttons when you see the Apple logo.</source>
        <translation>同時按住電源按鈕和調低音量按鈕。看到 Apple 標誌時不要鬆開按鈕。</translation>
    </message>
    <message>
        <source>Keep holding both buttons until you see the icon &quot;Connect to iTunes&quot; on your device.</source>
        <translation>繼續按住兩個按鈕，直到裝置上出現「連線 iTunes」圖示。</translation>
    </message>
    <message>
        <source>Use a Micro-USB cable to connect your Apple TV and computer. For 3rd generation, plug in the power cord. For 2nd generation, leave it unplugged.</source>
        <translation>使用 Micro-USB 資料線連線 Apple TV 和電腦。第 3 代請接上電源線，第 2 代請勿接電源線。</translation>
    </message>
    <message>
        <source>Use a USB-C cable to connect your Apple TV and computer. Plug in the power cord.</source>
        <translation>使用 USB-C 資料線連線 Apple TV 和電腦，並接上電源線。</translation>
    </message>
    <message>
        <source>Hold down the Menu and Down buttons on the Remote. Release the buttons until the indicator light on the box begins flashing rapidly.</source>
        <translation>按住遙控器上的選單和向下按鈕，直到盒子上的指示燈&#x200B;開始快速閃爍&#x200B;再鬆開。</translation>
    </message>
    <message>
        <source>Hold down the Menu and Home buttons on the Remote. Release the buttons until the indicator light on the box begins flashing rapidly.</source>
        <translation>按住遙控器上的選單和主螢幕按鈕，直到盒子上的指示燈&#x200B;開始快速閃爍&#x200B;再鬆開。</translation>
    </message>
    <message>
        <source>Hold down the Menu and Play/Pause buttons. Release them after about 6 seconds. When your Apple TV enters recovery mode, the program will proceed to the next step.</source>
        <translation>按住選單和播放/暫停按鈕，約 6 秒後鬆開。Apple TV 進入復原模式後，程式將進入下一步。</translation>
    </message>
    <message>
        <source>Can't enter recovery mode?</source>
        <translation>無法進入復原模式？</translation>
    </message>
    <message>
        <source>Please try to enter DFU mode</source>
        <translation>請嘗試進入 DFU 模式</translation>
    </message>
    <message>
        <source>Apple TV (3rd/2nd Generation)</source>
        <translation>Apple TV（第 3/2 代）</translation>
    </message>
    <message>
        <source>To begin repairing your device, make sure it's connected to the computer and follow the steps below to put it in Recovery/DFU Mode.</source>
        <translation>開始修復裝置前，請確保裝置已連線到電腦，並按照以下步驟使裝置進入復原/DFU 模式。</translation>
    </message>
    <message>
        <source>View video operation tutorial</source>
        <translation>觀看影片教學</translation>
    </message>
    <message>
        <source>Other device types:</source>
        <translation>其他裝置類型：</translation>
    </message>
    <message>
        <source>iPhone 8 and above</source>
        <translation>iPhone 8 及以上</translation>
    </message>
    <message>
        <source>Other iPhone Models</source>
        <translation>其他 iPhone 機型</translation>
    </message>
    <message>
        <source>iPad Models with Face ID</source>
        <translation>帶 Face ID 的 iPad 機型</translation>
    </message>
    <message>
        <source>iPad Models with Home Button</source>
        <translation>帶主螢幕按鈕的 iPad 機型</translation>
    </message>
    <message>
        <source>iPod touch 6 and ealier</source>
        <translation>iPod touch 6 及更早機型</translation>
    </message>
    <message>
        <source>or</source>
        <translation>或</translation>
    </message>
    <message>
        <source>repair the iTunes driver</source>
        <translation>修復 iTunes 驅動程式</translation>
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
