<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CDetectingiTunesView</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Dectecting iTunes,please kindly wait...</source>
        <translation>正在检测 iTunes，请耐心等待...</translation>
    </message>
    <message>
        <source>Detecting iTunes, please kindly wait...</source>
        <translation>正在检测 iTunes，请耐心等待...</translation>
    </message>
</context>
<context>
    <name>CFinishedDetectingView</name>
    <message>
        <source>Repair</source>
        <translation>修复</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>iTunes is not the official version!</source>
        <translation>iTunes 不是官方版本！</translation>
    </message>
    <message>
        <source>iTunes version may influence the program running result. It's recommended to fix this problem.</source>
        <translation>iTunes 版本可能影响程序的运行结果，建议修复此问题。</translation>
    </message>
    <message>
        <source>Note: After the repair, your iTunes will be updated to the latest version of Apple.</source>
        <translation>注意：修复后，您的 iTunes 将更新到 Apple 的最新版本。</translation>
    </message>
    <message>
        <source>Something Wrong with Your iTunes</source>
        <translation>您的 iTunes 出现问题</translation>
    </message>
    <message>
        <source>There is a conflict between the two iTunes (from Microsoft store &amp; Apple) on your computer. Please repair it first so the program can work properly.</source>
        <translation>您的电脑上有两个 iTunes（来自 Microsoft Store 和 Apple）发生冲突。请先修复，以便程序正常工作。</translation>
    </message>
    <message>
        <source>Note: After the repair, only the latest version of iTunes from Apple will be kept on your computer.</source>
        <translation>注意：修复后，您的电脑上只会保留 Apple 的最新版 iTunes。</translation>
    </message>
    <message>
        <source>Your iTunes is Damaged!</source>
        <translation>您的 iTunes 已损坏！</translation>
    </message>
    <message>
        <source>The program will not work properly if your iTunes is damaged. Please fix it first.</source>
        <translation>如果 iTunes 损坏，程序将无法正常工作。请先修复。</translation>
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
        <translation>iTunes 修复成功！</translation>
    </message>
    <message>
        <source>iTunes has been repaired sucessfully.</source>
        <translation>iTunes 已成功修复。</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>iTunes Updated Successfully!</source>
        <translation>iTunes 更新成功！</translation>
    </message>
    <message>
        <source>The program will restart in order to apply the changes.</source>
        <translation>程序将重新启动以应用更改。</translation>
    </message>
    <message>
        <source>Failed to Repair!</source>
        <translation>修复失败！</translation>
    </message>
    <message>
        <source>Failed to Update!</source>
        <translation>更新失败！</translation>
    </message>
    <message>
        <source>Failed to repair iTunes due to insufficient disk space. Please make sure one of your disk has at least %1 M space available .</source>
        <translation>磁盘空间不足，iTunes 修复失败。请确保您的某个磁盘至少有 %1 M 可用&#x200B;空间。</translation>
    </message>
    <message>
        <source>Failed to update iTunes due to insufficient disk space. Please make sure one of your disk has at least %1 M space available .</source>
        <translation>磁盘空间不足，iTunes 更新失败。请确保您的某个磁盘至少有 %1 M 可用&#x200B;空间。</translation>
    </message>
    <message>
        <source>Failed to repair iTunes due to network error. Please make sure you have a stable network connection and try again.</source>
        <translation>网络错误，iTunes 修复失败。请确保网络连接稳定后重试。</translation>
    </message>
    <message>
        <source>Failed to update iTunes due to network error. Please make sure you have a stable network connection and try again.</source>
        <translation>网络错误，iTunes 更新失败。请确保网络连接稳定后重试。</translation>
    </message>
    <message>
        <source>Failed to repair iTunes because some iTunes services are occupied. Please restart your PC and try again.</source>
        <translation>部分 iTunes 服务被占用，iTunes 修复失败。请重启电脑后重试。</translation>
    </message>
    <message>
        <source>Failed to update iTunes because some iTunes services are occupied. Please restart your PC and try again.</source>
        <translation>部分 iTunes 服务被占用，iTunes 更新失败。请重启电脑后重试。</translation>
    </message>
    <message>
        <source>Failed to repair iTunes due to an unknown error. Please try it again.</source>
        <translation>未知错误，iTunes 修复失败。请重试。</translation>
    </message>
    <message>
        <source>Failed to update iTunes due to an unknown error. Please try it again.</source>
        <translation>未知错误，iTunes 更新失败。请重试。</translation>
    </message>
    <message>
        <source>Detection Completed!</source>
        <translation>检测完成！</translation>
    </message>
    <message>
        <source>Your iTunes doesn't need to be repaired!</source>
        <translation>您的 iTunes 无需修复！</translation>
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
        <translation>您的 iTunes 可能有问题，请先修复。</translation>
    </message>
    <message>
        <source>Note: if your iTunes is damaged,the program will not work properly.</source>
        <translation>注意：如果 iTunes 损坏，程序将无法正常工作。</translation>
    </message>
    <message>
        <source>Fix iTunes</source>
        <translation>修复 iTunes</translation>
    </message>
    <message>
        <source>No Thanks</source>
        <translation>不用了</translation>
    </message>
    <message>
        <source>Loading related services, please wait... </source>
        <translation>正在加载相关服务，请稍候... </translation>
    </message>
    <message>
        <source>Note: If your iTunes is damaged, the program will not work properly. </source>
        <translation>注意：如果 iTunes 损坏，程序将无法正常工作。 </translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>不用了</translation>
    </message>
    <message>
        <source>There may be a problem with your iTunes, please fix it first. </source>
        <translation>您的 iTunes 可能有问题，请先修复。 </translation>
    </message>
</context>
<context>
    <name>CFixGraphicsItem</name>
    <message>
        <source>Components</source>
        <translation>组件</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>未找到</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>已损坏</translation>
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
        <translation>正在修复 iTunes...</translation>
    </message>
    <message>
        <source>Downloading the repairing driver,please keep your
network stable.</source>
        <translation>正在下载修复驱动，请保持
网络稳定。</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Downloading the repairing driver, please keep your network stable.</source>
        <translation>正在下载修复驱动，请保持网络稳定。</translation>
    </message>
    <message>
        <source>Updating iTunes...</source>
        <translation>正在更新 iTunes...</translation>
    </message>
    <message>
        <source>Downloading iTunes, please keep your network stable.</source>
        <translation>正在下载 iTunes，请保持网络稳定。</translation>
    </message>
    <message>
        <source>Installing the repairing driver, please wait patiently.</source>
        <translation>正在安装修复驱动，请耐心等待。</translation>
    </message>
    <message>
        <source>Installing iTunes, please wait patiently.</source>
        <translation>正在安装 iTunes，请耐心等待。</translation>
    </message>
</context>
</TS>
