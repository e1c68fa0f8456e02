<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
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
        <translation>请将设备连接到电脑</translation>
    </message>
    <message>
        <source>Tip: Please make sure that the USB cable has the function of data transmission and can be used normally</source>
        <translation>提示：请确保 USB 数据线具有&#x200B;数据传输功能&#x200B;且可正常使用</translation>
    </message>
    <message>
        <source>Device connected but not recognized?</source>
        <translation>设备已连接但无法识别？</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Getting...</source>
        <translation>获取中...</translation>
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
        <translation>正在进入恢复模式，请稍候</translation>
    </message>
    <message>
        <source>Exit recovery mode, please wait</source>
        <translation>正在退出恢复模式，请稍候</translation>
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
        <translation>成功进入恢复模式</translation>
    </message>
    <message>
        <source>Failed to enter recovery mode</source>
        <translation>进入恢复模式失败</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>成功退出恢复模式</translation>
    </message>
    <message>
        <source>Failed to exit recovery mode</source>
        <translation>退出恢复模式失败</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>固件下载失败。请返回检查网络连接后重试。</translation>
    </message>
    <message>
        <source>browser download</source>
        <translation>浏览器下载</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>CFirmwareDownloadView</name>
    <message>
        <source>The firmware cannot be saved in the folder you&apos;ve chosen. Please check that the folder still exists and can be written, or change the download path and try again.</source>
        <translation>无法将固件保存到您选择的文件夹。请检查该文件夹&#x200B;是否仍然存在且可写，或更改下载路径后重试。</translation>
    </message>
    <message>
        <source>The download cannot be noted: neither %1 nor %2 can be written, and the program notes every firmware download there so that an unfinished one can be cleaned up later. Please make one of them writable and try again.</source>
        <translation>无法记录此次下载：%1 和 %2 均无法写入。程序会在其中记录每次固件下载，以便日后清理未完成的下载。请使其中之一可写后重试。</translation>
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
        <translation>存储空间不足。请清理您选择的&#x200B;固件下载磁盘&#x200B;或更改下载路径&#x200B;后重试。</translation>
    </message>
    <message>
        <source>Are you sure you want to stop downloading the firmware package?</source>
        <translation>确定要停止下载固件包吗？</translation>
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
        <translation>开始标准修复</translation>
    </message>
    <message>
        <source>Start Advanced Repair</source>
        <translation>开始高级修复</translation>
    </message>
    <message>
        <source>Start Hard Reset</source>
        <translation>开始深度重置</translation>
    </message>
    <message>
        <source>Start Upgrate iOS</source>
        <translation>开始升级 iOS</translation>
    </message>
    <message>
        <source>Start Downgrade iOS</source>
        <translation>开始降级 iOS</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Stopping downloading firmware...</source>
        <translation>正在停止下载固件...</translation>
    </message>
    <message>
        <source>Downloading firmware, please wait...</source>
        <translation>正在下载固件，请稍候...</translation>
    </message>
</context>
<context>
    <name>CFirmwareMgrView</name>
    <message>
        <source>N/A</source>
        <translation>无</translation>
    </message>
    <message>
        <source>CFirmwareMgrView</source>
        <translation>CFirmwareMgrView</translation>
    </message>
    <message>
        <source>It may take a long time to download the firmware package, please be patient</source>
        <translation>下载固件包可能需要较长时间，请耐心等待</translation>
    </message>
    <message>
        <source>Before starting the repair, you need to download or import the firmware</source>
        <translation>开始修复前，需要下载或导入固件</translation>
    </message>
    <message>
        <source>Before starting the reset, you need to download or import the firmware</source>
        <translation>开始重置前，需要下载或导入固件</translation>
    </message>
    <message>
        <source>Before starting the Upgrate, you need to download or import the firmware</source>
        <translation>开始升级前，需要下载或导入固件</translation>
    </message>
    <message>
        <source>Your current device cannot be upgraded, it is already the highest version officially supported by Apple</source>
        <translation>您的设备无法升级，已是 Apple 官方支持的最高版本</translation>
    </message>
    <message>
        <source>Before starting the Downgrade, you need to download or import the firmware</source>
        <translation>开始降级前，需要下载或导入固件</translation>
    </message>
    <message>
        <source>Your current device cannot be downgraded, it is already the minimum version officially supported by Apple</source>
        <translation>您的设备无法降级，已是 Apple 官方支持的最低版本</translation>
    </message>
    <message>
        <source>Getting...</source>
        <translation>获取中...</translation>
    </message>
    <message>
        <source>Device model:</source>
        <translation>设备型号：</translation>
    </message>
    <message>
        <source>Native system:</source>
        <translation>当前系统：</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>固件版本：</translation>
    </message>
    <message>
        <source>Download path:</source>
        <translation>下载路径：</translation>
    </message>
    <message>
        <source>Tip: Downgrade iOS will erase all your device data and settings</source>
        <translation>提示：降级 iOS 将清除设备上的所有数据和设置</translation>
    </message>
    <message>
        <source>Please note that beta system users do not currently support data retention during the downgrade process. We recommend selecting Delete Data and Downgrade.</source>
        <translation>测试版系统用户&#x200B;暂不支持&#x200B;降级时保留数据，建议选择删除数据并降级。</translation>
    </message>
    <message>
        <source>Can't get the firmware?</source>
        <translation>无法获取固件？</translation>
    </message>
    <message>
        <source>download via browser</source>
        <translation>通过浏览器下载</translation>
    </message>
    <message>
        <source>Firmware has been downloaded to your computer?</source>
        <translation>固件已下载到电脑？</translation>
    </message>
    <message>
        <source>Select it</source>
        <translation>选择它</translation>
    </message>
    <message>
        <source>manually to start the fix now</source>
        <translation>手动开始修复</translation>
    </message>
    <message>
        <source>Select the firmware package to fix your iOS system</source>
        <translation>选择固件包以修复您的 iOS 系统</translation>
    </message>
    <message>
        <source>zip Files (*.zip *.ipsw *.bmp)</source>
        <translation>zip 文件 (*.zip *.ipsw *.bmp)</translation>
    </message>
    <message>
        <source>Select a folder to save the firmware file</source>
        <translation>选择保存固件文件的文件夹</translation>
    </message>
    <message>
        <source>This device is too new for the installed restore tools. It cannot be restored on this computer.</source>
        <translation>此设备对于&#x200B;已安装的恢复工具&#x200B;来说太新，无法在这台电脑上恢复。</translation>
    </message>
    <message>
        <source>The installed restore tools cannot restore this iOS version. Choose an earlier version or install a newer idevicerestore.</source>
        <translation>已安装的恢复工具无法恢复此 iOS 版本。请选择更早的版本，或安装更新的 idevicerestore。</translation>
    </message>
    <message>
        <source>No firmware catalogue is set, so no firmware can be listed. Set one in RestovaneConfig.ini or select a firmware package manually.</source>
        <translation>未设置固件目录，因此无法列出固件。请在 RestovaneConfig.ini 中设置，或手动选择固件包。</translation>
    </message>
    <message>
        <source>The firmware catalogue could not be reached. Check the internet connection and try again, or select a firmware package manually.</source>
        <translation>无法连接固件目录。请检查网络连接后重试，或手动选择固件包。</translation>
    </message>
    <message>
        <source>The firmware catalogue answered, but its answer could not be used. Select a firmware package manually.</source>
        <translation>固件目录已响应，但其响应无法使用。请手动选择&#x200B;固件包。</translation>
    </message>
    <message>
        <source>The firmware catalogue lists no signed firmware for this device model, and only signed firmware can be restored.</source>
        <translation>固件目录中&#x200B;没有此设备型号的&#x200B;已签名固件，而只有已签名的固件才能恢复。</translation>
    </message>
    <message>
        <source>The installed restore tools cannot restore the newest iOS version, which this mode always uses. Select an earlier firmware package manually, choose an earlier version in the repair's Advanced Mode, or install a newer idevicerestore.</source>
        <translation>已安装的恢复工具&#x200B;无法恢复&#x200B;此模式始终使用的最新 iOS 版本。请手动选择更早的固件包，在修复的高级模式中&#x200B;选择更早的版本，或安装更新的 idevicerestore。</translation>
    </message>
    <message>
        <source>The installed restore tools cannot restore this iOS version. Select a firmware package of an earlier version manually, or install a newer idevicerestore.</source>
        <translation>已安装的恢复工具无法恢复此 iOS 版本。请手动选择更早版本的固件包，或安装更新的 idevicerestore。</translation>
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
        <translation>正在获取固件，请稍候...</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>is available for download</source>
        <translation>可供下载</translation>
    </message>
    <message>
        <source>is ready</source>
        <translation>已就绪</translation>
    </message>
    <message>
        <source>No matching firmware package yet</source>
        <translation>暂无匹配的固件包</translation>
    </message>
    <message>
        <source>Your device does not have a matching firmware package</source>
        <translation>您的设备没有匹配的固件包</translation>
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
        <translation>再次修复</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>返回首页</translation>
    </message>
    <message>
        <source>1. Reconnect your device and</source>
        <translation>1. 重新连接设备并</translation>
    </message>
    <message>
        <source>inspect iTunes</source>
        <translation>检查 iTunes</translation>
    </message>
    <message>
        <source>, then try again.</source>
        <translation>，然后重试。</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>高级模式</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>2. If the fix still fails, go back and try another firmware version.</source>
        <translation>2. 如果仍然修复失败，请返回尝试其他固件版本。</translation>
    </message>
    <message>
        <source>2. If the reset still fails, go back to try other firmware versions or use</source>
        <translation>2. 如果仍然重置失败，请返回尝试其他固件版本或使用</translation>
    </message>
    <message>
        <source>2. If the upgrate still fails,go back to other firmware versions</source>
        <translation>2. 如果仍然升级失败，请返回尝试其他固件版本</translation>
    </message>
    <message>
        <source>2. If the downgrade still fails,go back to other firmware versions</source>
        <translation>2. 如果仍然降级失败，请返回尝试其他固件版本</translation>
    </message>
    <message>
        <source>2. If it still fails, go back to try other firmware versions or use</source>
        <translation>2. 如果仍然失败，请返回尝试其他固件版本或使用</translation>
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
        <translation>深度重置成功。请稍候，您的设备即将启动</translation>
    </message>
    <message>
        <source>iOS upgrade successful. Wait for a short time. your device will start soon</source>
        <translation>iOS 升级成功。请稍候，您的设备即将启动</translation>
    </message>
    <message>
        <source>iOS Downgrade successful. Wait for a short time. your device will start soon</source>
        <translation>iOS 降级成功。请稍候，您的设备即将启动</translation>
    </message>
    <message>
        <source>The program has successfully fixed your device. Wait for a short time. Your device will start soon.</source>
        <translation>程序已成功修复您的设备。请稍候，您的设备即将启动。</translation>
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
        <translation>请保持设备连接，不要使用设备，以免设备变砖</translation>
    </message>
    <message>
        <source>(a) If you can see the progress bar on your device and it is still moving, keep waiting.</source>
        <translation>(a) 如果设备上显示进度条且仍在前进，请继续等待。</translation>
    </message>
    <message>
        <source>(b) If there is no progress bar or your device is stuck in other modes, click the button &quot;Quit&quot; to close the program, and then restart it to try again.</source>
        <translation>(b) 如果没有进度条&#x200B;或设备卡在其他模式，请点击“退出”按钮关闭程序，然后重新启动程序再试。</translation>
    </message>
    <message>
        <source>The fixing process is stuck.</source>
        <translation>修复过程卡住了。</translation>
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
        <translation>修复 iTunes</translation>
    </message>
    <message>
        <source>Message Center</source>
        <translation>消息中心</translation>
    </message>
    <message>
        <source>Quorvia makes simple, dependable tools that repair, reset and update iPhone, iPad, iPod touch and Apple TV, so that everyone can keep their devices running without losing their data.</source>
        <translation>Quorvia 致力于打造简单可靠的工具，用于修复、重置和更新 iPhone、iPad、iPod touch 和 Apple TV，让每个人都能&#x200B;在不丢失数据的情况下&#x200B;保持设备正常运行。</translation>
    </message>
    <message>
        <source>Standard Mode</source>
        <translation>标准模式</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Standard Reset</source>
        <translation>标准重置</translation>
    </message>
    <message>
        <source>Hard Reset</source>
        <translation>深度重置</translation>
    </message>
    <message>
        <source>Upgrate iOS</source>
        <translation>升级 iOS</translation>
    </message>
    <message>
        <source>Downgrade iOS</source>
        <translation>降级 iOS</translation>
    </message>
    <message>
        <source>Are you sure that you want to exit the program?</source>
        <translation>确定要退出程序吗？</translation>
    </message>
    <message>
        <source>The program could not be restarted. Please close it and start it again.</source>
        <translation>程序无法重新启动。请关闭后重新打开。</translation>
    </message>
    <message>
        <source>To work normally, Quorvia Mendrel will prevent iTunes from opening. If you want to open iTunes, you need to close the program.</source>
        <translation>为了正常工作，Quorvia Mendrel 将阻止 iTunes 打开。如需打开 iTunes，请先关闭本程序。</translation>
    </message>
    <message>
        <source>A restore of your device is running. Exiting now stops it, and the device may then need to be restored again. Are you sure that you want to exit the program?</source>
        <translation>正在恢复您的设备。现在退出会中止恢复，之后可能需要重新恢复设备。确定要退出程序吗？</translation>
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
        <translation>苹果系统修复</translation>
    </message>
    <message>
        <source>Fix most of the system problems, such as crash, black screen, always displaying Apple logo, always in Recovery mode, etc.</source>
        <translation>修复大多数系统问题，如闪退、黑屏、卡在苹果标志、一直处于&#x200B;恢复模式等。</translation>
    </message>
    <message>
        <source>Start Repair</source>
        <translation>开始修复</translation>
    </message>
    <message>
        <source>Enter/Exit Recovery Mode</source>
        <translation>进入/退出恢复模式</translation>
    </message>
    <message>
        <source>One click to enter or exit recovery mode without any operation on your device.</source>
        <translation>一键进入或退出恢复模式，无需在设备上进行任何操作。</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>进入</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Reset iDevices</source>
        <translation>重置 iDevice</translation>
    </message>
    <message>
        <source>Get your iPhone/iPad/iPod Touch easily reset to different status as you want.</source>
        <translation>轻松将您的 iPhone/iPad/iPod Touch 重置为您想要的状态。</translation>
    </message>
    <message>
        <source>IOS Upgrade/Downgrade</source>
        <translation>iOS 升级/降级</translation>
    </message>
    <message>
        <source>iPhone free upgrade / downgrade to easily update your mobile phone system</source>
        <translation>iPhone 免费升级/降级，轻松更新手机&#x200B;系统</translation>
    </message>
    <message>
        <source>FREE</source>
        <translation>免费</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>The one-key entry/exit recovery mode function needs to use a USB cable to connect your device to the computer.</source>
        <translation>一键进入/退出恢复模式功能需要使用 USB 数据线将设备连接到电脑。</translation>
    </message>
    <message>
        <source>Device connected but not recognized?</source>
        <translation>设备已连接但无法识别？</translation>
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
        <translation>解除设备屏幕锁定</translation>
    </message>
    <message>
        <source>Replace the USB port and reconnect the device</source>
        <translation>更换 USB 接口并重新连接&#x200B;设备</translation>
    </message>
    <message>
        <source>Replace with a new USB cable</source>
        <translation>更换新的 USB 数据线</translation>
    </message>
    <message>
        <source>The above methods still fail to connect the device, please try to use the</source>
        <translation>以上方法仍无法连接设备，请尝试使用</translation>
    </message>
    <message>
        <source>system repair</source>
        <translation>系统修复</translation>
    </message>
    <message>
        <source>function to repair your device</source>
        <translation>功能修复您的设备</translation>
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
        <translation>请选择修复类型</translation>
    </message>
    <message>
        <source>Standard Mode</source>
        <translation>标准模式</translation>
    </message>
    <message>
        <source>(Retain Data)</source>
        <translation>（保留数据）</translation>
    </message>
    <message>
        <source>Fix most of the system problems, such as crash, black screen, always displaying Apple logo, always in Recovery mode, etc,</source>
        <translation>修复大多数系统问题，如闪退、黑屏、卡在苹果标志、一直处于&#x200B;恢复模式等。</translation>
    </message>
    <message>
        <source>Advanced Mode_title</source>
        <translation>高级模式</translation>
    </message>
    <message>
        <source>(Delete Data)</source>
        <translation>（删除数据）</translation>
    </message>
    <message>
        <source>Choose this mode if you forget your screen lock password, or if standard mode doesn't solve your device problems.</source>
        <translation>如果您忘记了锁屏密码，或标准模式无法解决设备问题，请选择此模式。</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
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
        <translation>请选择重置类型</translation>
    </message>
    <message>
        <source>Standard Reset</source>
        <translation>标准重置</translation>
    </message>
    <message>
        <source>Need to unlock the device to help restore the default factory settings of the device, and solve problems such as network failures and no notification messages</source>
        <translation>需要解锁设备，帮助恢复设备出厂设置，解决网络故障、收不到通知等问题</translation>
    </message>
    <message>
        <source>Hard Reset</source>
        <translation>深度重置</translation>
    </message>
    <message>
        <source>No need to unlock the device, restore the device to factory settings to the latest operating system to help solve problems such as forgotten passwords, system freezes, insufficient memory, network failures, and no notification messages</source>
        <translation>无需解锁设备，将设备恢复出厂设置&#x200B;并更新到最新系统，帮助解决忘记密码、系统卡死、内存不足、网络故障、收不到通知等问题</translation>
    </message>
    <message>
        <source>Tip: Resetting your device will erase all your device data and settings</source>
        <translation>提示：重置设备&#x200B;将清除设备上的&#x200B;所有数据和设置</translation>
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
        <translation>喜欢本程序吗？</translation>
    </message>
    <message>
        <source>Enjoying %1?</source>
        <translation>喜欢 %1 吗？</translation>
    </message>
    <message>
        <source>If it helped you, please take a moment to rate it. Your review helps us make it better.</source>
        <translation>如果它帮到了您，请花一点时间为它评分。您的评价能帮助我们做得更好。</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>Rate Now</source>
        <translation>立即评分</translation>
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
        <translation>标准重置失败</translation>
    </message>
    <message>
        <source>The device reset failed, you can try the following manual operations, or perform a deep reset.</source>
        <translation>设备重置失败，您可以尝试以下手动操作，或进行深度重置。</translation>
    </message>
    <message>
        <source>The device accepted the reset but did not restart within a minute. Keep it connected and wait, or try the following manual operations.</source>
        <translation>设备已接受重置，但在一分钟内未重新启动。请保持连接并等待，或尝试以下手动操作。</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>返回首页</translation>
    </message>
    <message>
        <source>Hard Reset</source>
        <translation>深度重置</translation>
    </message>
    <message>
        <source>The device refused the reset because Find My is on. On the device, open Settings, tap your name, then Find My, and turn it off. Then plug the device in again.</source>
        <translation>设备因“查找”已开启而拒绝了重置。请在设备上打开“设置”，轻点您的姓名，再轻点“查找”并将其关闭，然后重新连接设备。</translation>
    </message>
    <message>
        <source>The device refused the reset: "%1". Change this on the device, then plug it in again.</source>
        <translation>设备拒绝了重置：“%1”。请在设备上更改此项，然后重新连接设备。</translation>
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
        <translation>标准重置</translation>
    </message>
    <message>
        <source>After resetting the device, all data will be erased, and the jailbroken device will return to the non-jailbroken state</source>
        <translation>重置设备后，所有数据将被清除，越狱设备将恢复为未越狱状态</translation>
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
        <translation>标准重置成功</translation>
    </message>
    <message>
        <source>After a while the device will reboot and perform system configuration</source>
        <translation>稍后设备将重启并进行系统配置</translation>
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
        <translation>固件已就绪</translation>
    </message>
    <message>
        <source>Firmware version </source>
        <translation>固件版本 </translation>
    </message>
    <message>
        <source>is ready</source>
        <translation>已就绪</translation>
    </message>
    <message>
        <source>Device model:</source>
        <translation>设备型号：</translation>
    </message>
    <message>
        <source>Start Standard Repair</source>
        <translation>开始标准修复</translation>
    </message>
    <message>
        <source>Start Advanced Repair</source>
        <translation>开始高级修复</translation>
    </message>
    <message>
        <source>Start Hard Reset</source>
        <translation>开始深度重置</translation>
    </message>
    <message>
        <source>Start Upgrate iOS</source>
        <translation>开始升级 iOS</translation>
    </message>
    <message>
        <source>Start Downgrade iOS</source>
        <translation>开始降级 iOS</translation>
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
        <translation>标准重置设备</translation>
    </message>
    <message>
        <source>Tip: Please unlock your device screen and trust this computer</source>
        <translation>提示：请解锁设备屏幕并信任此电脑</translation>
    </message>
    <message>
        <source>Standard reset is not available for this connection. Use Hard Reset instead.</source>
        <translation>此连接不支持标准重置。请改用深度重置。</translation>
    </message>
    <message>
        <source>Start Standard Reset</source>
        <translation>开始标准重置</translation>
    </message>
    <message>
        <source>After resetting the device, all data will be erased, and the jailbroken device will return to the non-jailbroken state</source>
        <translation>重置设备后，所有数据将被清除，越狱设备将恢复为未越狱状态</translation>
    </message>
</context>
<context>
    <name>CUnzipFirmwareFailView</name>
    <message>
        <source>Failed to extract firmware! The firmware folder or its drive cannot be written. Please check that the drive is connected and writable, or choose another folder, and then retry.</source>
        <translation>固件解压失败！无法写入固件文件夹&#x200B;或其所在的驱动器。请检查驱动器是否已连接且可写，或选择其他文件夹，然后重试。</translation>
    </message>
    <message>
        <source>CUnzipFirmwareFailView</source>
        <translation>CUnzipFirmwareFailView</translation>
    </message>
    <message>
        <source>Failed to extract firmware for insufficient space on the disk where you install the program. Please free up some space and then retry.</source>
        <translation>程序安装所在磁盘空间不足，固件解压失败。请释放部分空间后重试。</translation>
    </message>
    <message>
        <source>Guide&gt;&gt;</source>
        <translation>指南&gt;&gt;</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Failed to extract firmware! Your firmware is not downloaded completely or the file is damaged.</source>
        <translation>固件解压失败！固件未完整下载或文件已损坏。</translation>
    </message>
    <message>
        <source>Download  Again</source>
        <translation>重新下载</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>返回首页</translation>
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
        <translation>请选择模式</translation>
    </message>
    <message>
        <source>Upgrate iOS</source>
        <translation>升级 iOS</translation>
    </message>
    <message>
        <source>Support system upgrade and retain data</source>
        <translation>支持系统升级并保留数据</translation>
    </message>
    <message>
        <source>Including version and test version</source>
        <translation>包括正式版和测试版</translation>
    </message>
    <message>
        <source>Downgrade iOS</source>
        <translation>降级 iOS</translation>
    </message>
    <message>
        <source>Supports downgrading the system witout preserving data</source>
        <translation>支持降级系统，不保留数据</translation>
    </message>
    <message>
        <source>Only for downgrading to an officially supported version by Apple</source>
        <translation>仅可降级到 Apple 官方支持的版本</translation>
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
        <translation>固件解压失败！固件未完整下载或文件已损坏。</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>重新下载</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>返回首页</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Professional iOS/iPadOS/tvOS Repair Tool</source>
        <translation>专业的 iOS/iPadOS/tvOS 修复工具</translation>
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
        <translation>确定</translation>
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
        <translation>确定</translation>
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
        <translation>反馈</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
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
        <translation>关闭</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>官网首页</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>技术支持</translation>
    </message>
</context>
<context>
    <name>CEnterDFUModeView</name>
    <message>
        <source>Hold down the Menu and Play/Pause buttons. Release them after about 6 seconds. When your Apple TV enters recovery mode, the program will proceed to the next step.</source>
        <translation>按住菜单和播放/暂停按钮，约 6 秒后松开。Apple TV 进入恢复模式后，程序将进入下一步。</translation>
    </message>
    <message>
        <source>Quickly press the Volume Up button first and then the Volume Down button. Press and hold the Side button until the screen turns black.</source>
        <translation>先快速按一下调高音量按钮，再快速按一下调低音量按钮。然后按住侧边按钮直到屏幕&#x200B;变黑。</translation>
    </message>
    <message>
        <source>As soon as the screen goes black, press and hold the Volume Down button together with the Power button for 5 seconds.</source>
        <translation>屏幕一变黑，立即同时按住&#x200B;调低音量按钮&#x200B;和电源按钮 5 秒。</translation>
    </message>
    <message>
        <source>After 5 seconds, release the Power button but keep holding the Volume Down button for at least 5 seconds.</source>
        <translation>5 秒后松开电源按钮，但继续按住调低音量按钮至少 5 秒。</translation>
    </message>
    <message>
        <source>Press and hold the Side button and Volume Down button together for 8-10 seconds.</source>
        <translation>同时按住侧边按钮和调低音量按钮 8-10 秒。</translation>
    </message>
    <message>
        <source>Release the Side button but continue holding the Volume Down button for at least 5 seconds.</source>
        <translation>松开侧边按钮，但继续按住调低音量按钮至少 5 秒。</translation>
    </message>
    <message>
        <source>Press and hold Side button and Home button simultaneously for 8-10 seconds.</source>
        <translation>同时按住侧边按钮和主屏幕按钮 8-10 秒。</translation>
    </message>
    <message>
        <source>Release the Side button but continue holding the Home button for at least 5 seconds.</source>
        <translation>松开侧边按钮，但继续按住主屏幕按钮至少 5 秒。</translation>
    </message>
    <message>
        <source>Quickly press the Volume Up button first and then the Volume Down button. Press and hold the Power button until the screen turns black.</source>
        <translation>先快速按一下调高音量按钮，再快速按一下调低音量按钮。然后按住电源按钮直到屏幕&#x200B;变黑。</translation>
    </message>
    <message>
        <source>Press and hold the Power button and Home button simultaneously for 8-10 seconds.</source>
        <translation>同时按住电源按钮和主屏幕按钮 8-10 秒。</translation>
    </message>
    <message>
        <source>Release the Power button but continue holding the Home button for at least 5 seconds.</source>
        <translation>松开电源按钮，但继续按住主屏幕按钮至少 5 秒。</translation>
    </message>
    <message>
        <source>Press and hold the Power button and Volume Down button together for 8-10 seconds.</source>
        <translation>同时按住电源按钮和调低音量按钮 8-10 秒。</translation>
    </message>
    <message>
        <source>Release the Power button but continue holding the Volume Down button for at least 5 seconds.</source>
        <translation>松开电源按钮，但继续按住调低音量按钮至少 5 秒。</translation>
    </message>
    <message>
        <source>Use a Micro-USB cable to connect your Apple TV and computer. For 3rd generation, plug in the power cord. For 2nd generation, leave it unplugged.</source>
        <translation>使用 Micro-USB 数据线连接 Apple TV 和电脑。第 3 代请接上电源线，第 2 代请勿接电源线。</translation>
    </message>
    <message>
        <source>Hold down the Menu and Down buttons on the Remote. Release the buttons until the indicator light on the box begins flashing rapidly.</source>
        <translation>按住遥控器上的菜单和向下按钮，直到盒子上的指示灯&#x200B;开始快速闪烁&#x200B;再松开。</translation>
    </message>
    <message>
        <source>Use a USB-C cable to connect your Apple TV and computer. Plug in the power cord.</source>
        <translation>使用 USB-C 数据线连接 Apple TV 和电脑，并接上电源线。</translation>
    </message>
    <message>
        <source>Hold down the Menu and Home buttons on the Remote. Release the buttons until the indicator light on the box begins flashing rapidly.</source>
        <translation>按住遥控器上的菜单和主屏幕按钮，直到盒子上的指示灯&#x200B;开始快速闪烁&#x200B;再松开。</translation>
    </message>
    <message>
        <source>Please try to enter recovery mode</source>
        <translation>请尝试进入恢复模式</translation>
    </message>
    <message>
        <source>Apple TV (3rd/2nd Generation)</source>
        <translation>Apple TV（第 3/2 代）</translation>
    </message>
    <message>
        <source>To begin repairing your device, make sure it's connected to the computer and follow the steps below to put it in Recovery/DFU Mode.</source>
        <translation>开始修复设备前，请确保设备已连接到电脑，并按照以下步骤使设备进入恢复/DFU 模式。</translation>
    </message>
    <message>
        <source>View video operation tutorial</source>
        <translation>观看视频教程</translation>
    </message>
    <message>
        <source>Other device types:</source>
        <translation>其他设备类型：</translation>
    </message>
    <message>
        <source>iPhone 8 and above</source>
        <translation>iPhone 8 及以上</translation>
    </message>
    <message>
        <source>Other iPhone Models</source>
        <translation>其他 iPhone 机型</translation>
    </message>
    <message>
        <source>iPad Models with Face ID</source>
        <translation>带面容 ID 的 iPad 机型</translation>
    </message>
    <message>
        <source>iPad Models with Home Button</source>
        <translation>带主屏幕按钮的 iPad 机型</translation>
    </message>
    <message>
        <source>iPod touch 6 and ealier</source>
        <translation>iPod touch 6 及更早机型</translation>
    </message>
    <message>
        <source>or</source>
        <translation>或</translation>
    </message>
    <message>
        <source>repair the iTunes driver</source>
        <translation>修复 iTunes 驱动</translation>
    </message>
    <message>
        <source>Can't enter DFU mode?</source>
        <translation>无法进入 DFU 模式？</translation>
    </message>
    <message>
        <source>Keep Holding Home Button</source>
        <translation>持续按住主屏幕按钮</translation>
    </message>
    <message>
        <source>Click Start button.</source>
        <translation>点击“开始”按钮。</translation>
    </message>
</context>
<context>
    <name>CEnterRecoveryModeView</name>
    <message>
        <source>Connect the device to your computer.</source>
        <translation>将设备连接到电脑。</translation>
    </message>
    <message>
        <source>Quickly press the Volume Up button. Then quickly press the Volume Down button.</source>
        <translation>快速按一下调高音量按钮，再快速按一下调低音量按钮。</translation>
    </message>
    <message>
        <source>Press and hold the Power button until you see the &quot;Connect to iTunes&quot; logo. Don't release the button when you see Apple logo.</source>
        <translation>按住电源按钮，直到看到“连接 iTunes”标志。看到 Apple 标志时不要松开按钮。</translation>
    </message>
    <message>
        <source>Please make sure your device is connected.</source>
        <translation>请确保设备已连接。</translation>
    </message>
    <message>
        <source>Press and hold the Side and Volume Down buttons at the same time. Don't release the buttons when you see the Apple logo.</source>
        <translation>同时按住侧边按钮和调低音量按钮。看到 Apple 标志时不要松开按钮。</translation>
    </message>
    <message>
        <source>Press and hold the Power and Home buttons at the same time. Don't release the buttons when you see the Apple logo.</source>
        <translation>同时按住电源按钮和主屏幕按钮。看到 Apple 标志时不要松开按钮。</translation>
    </message>
    <message>
        <source>Press and hold the Power and Volume Down buttons at the same time. Don't release the buttons when you see the Apple logo.</source>
        <translation>同时按住电源按钮和调低音量按钮。看到 Apple 标志时不要松开按钮。</translation>
    </message>
    <message>
        <source>Keep holding both buttons until you see the icon &quot;Connect to iTunes&quot; on your device.</source>
        <translation>继续按住两个按钮，直到设备上出现“连接 iTunes”图标。</translation>
    </message>
    <message>
        <source>Use a Micro-USB cable to connect your Apple TV and computer. For 3rd generation, plug in the power cord. For 2nd generation, leave it unplugged.</source>
        <translation>使用 Micro-USB 数据线连接 Apple TV 和电脑。第 3 代请接上电源线，第 2 代请勿接电源线。</translation>
    </message>
    <message>
        <source>Use a USB-C cable to connect your Apple TV and computer. Plug in the power cord.</source>
        <translation>使用 USB-C 数据线连接 Apple TV 和电脑，并接上电源线。</translation>
    </message>
    <message>
        <source>Hold down the Menu and Down buttons on the Remote. Release the buttons until the indicator light on the box begins flashing rapidly.</source>
        <translation>按住遥控器上的菜单和向下按钮，直到盒子上的指示灯&#x200B;开始快速闪烁&#x200B;再松开。</translation>
    </message>
    <message>
        <source>Hold down the Menu and Home buttons on the Remote. Release the buttons until the indicator light on the box begins flashing rapidly.</source>
        <translation>按住遥控器上的菜单和主屏幕按钮，直到盒子上的指示灯&#x200B;开始快速闪烁&#x200B;再松开。</translation>
    </message>
    <message>
        <source>Hold down the Menu and Play/Pause buttons. Release them after about 6 seconds. When your Apple TV enters recovery mode, the program will proceed to the next step.</source>
        <translation>按住菜单和播放/暂停按钮，约 6 秒后松开。Apple TV 进入恢复模式后，程序将进入下一步。</translation>
    </message>
    <message>
        <source>Can't enter recovery mode?</source>
        <translation>无法进入恢复模式？</translation>
    </message>
    <message>
        <source>Please try to enter DFU mode</source>
        <translation>请尝试进入 DFU 模式</translation>
    </message>
    <message>
        <source>Apple TV (3rd/2nd Generation)</source>
        <translation>Apple TV（第 3/2 代）</translation>
    </message>
    <message>
        <source>To begin repairing your device, make sure it's connected to the computer and follow the steps below to put it in Recovery/DFU Mode.</source>
        <translation>开始修复设备前，请确保设备已连接到电脑，并按照以下步骤使设备进入恢复/DFU 模式。</translation>
    </message>
    <message>
        <source>View video operation tutorial</source>
        <translation>观看视频教程</translation>
    </message>
    <message>
        <source>Other device types:</source>
        <translation>其他设备类型：</translation>
    </message>
    <message>
        <source>iPhone 8 and above</source>
        <translation>iPhone 8 及以上</translation>
    </message>
    <message>
        <source>Other iPhone Models</source>
        <translation>其他 iPhone 机型</translation>
    </message>
    <message>
        <source>iPad Models with Face ID</source>
        <translation>带面容 ID 的 iPad 机型</translation>
    </message>
    <message>
        <source>iPad Models with Home Button</source>
        <translation>带主屏幕按钮的 iPad 机型</translation>
    </message>
    <message>
        <source>iPod touch 6 and ealier</source>
        <translation>iPod touch 6 及更早机型</translation>
    </message>
    <message>
        <source>or</source>
        <translation>或</translation>
    </message>
    <message>
        <source>repair the iTunes driver</source>
        <translation>修复 iTunes 驱动</translation>
    </message>
</context>
<context>
    <name>EnterDFUModeView</name>
    <message>
        <source>Start </source>
        <translation>开始</translation>
    </message>
</context>
</TS>
