<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>CDetectingiTunesView</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Dectecting iTunes,please kindly wait...</source>
        <translation>正在偵測 iTunes，請耐心等待...</translation>
    </message>
    <message>
        <source>Detecting iTunes, please kindly wait...</source>
        <translation>正在偵測 iTunes，請耐心等待...</translation>
    </message>
</context>
<context>
    <name>CFinishedDetectingView</name>
    <message>
        <source>Repair</source>
        <translation>修復</translation>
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
        <translation>iTunes 版本可能影響程式的執行結果，建議修復此問題。</translation>
    </message>
    <message>
        <source>Note: After the repair, your iTunes will be updated to the latest version of Apple.</source>
        <translation>注意：修復後，您的 iTunes 將更新到 Apple 的最新版本。</translation>
    </message>
    <message>
        <source>Something Wrong with Your iTunes</source>
        <translation>您的 iTunes 出現問題</translation>
    </message>
    <message>
        <source>There is a conflict between the two iTunes (from Microsoft store &amp; Apple) on your computer. Please repair it first so the program can work properly.</source>
        <translation>您的電腦上有兩個 iTunes（來自 Microsoft Store 和 Apple）發生衝突。請先修復，以便程式正常工作。</translation>
    </message>
    <message>
        <source>Note: After the repair, only the latest version of iTunes from Apple will be kept on your computer.</source>
        <translation>注意：修復後，您的電腦上只會保留 Apple 的最新版 iTunes。</translation>
    </message>
    <message>
        <source>Your iTunes is Damaged!</source>
        <translation>您的 iTunes 已損壞！</translation>
    </message>
    <message>
        <source>The program will not work properly if your iTunes is damaged. Please fix it first.</source>
        <translation>如果 iTunes 損壞，程式將無法正常工作。請先修復。</translation>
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
        <translation>iTunes 修復成功！</translation>
    </message>
    <message>
        <source>iTunes has been repaired sucessfully.</source>
        <translation>iTunes 已成功修復。</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重試</translation>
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
        <translation>程式將重新啟動以應用更改。</translation>
    </message>
    <message>
        <source>Failed to Repair!</source>
        <translation>修復失敗！</translation>
    </message>
    <message>
        <source>Failed to Update!</source>
        <translation>更新失敗！</translation>
    </message>
    <message>
        <source>Failed to repair iTunes due to insufficient disk space. Please make sure one of your disk has at least %1 M space available .</source>
        <translation>磁碟空間不足，iTunes 修復失敗。請確保您的某個磁碟至少有 %1 M 可用&#x200B;空間。</translation>
    </message>
    <message>
        <source>Failed to update iTunes due to insufficient disk space. Please make sure one of your disk has at least %1 M space available .</source>
        <translation>磁碟空間不足，iTunes 更新失敗。請確保您的某個磁碟至少有 %1 M 可用&#x200B;空間。</translation>
    </message>
    <message>
        <source>Failed to repair iTunes due to network error. Please make sure you have a stable network connection and try again.</source>
        <translation>網路錯誤，iTunes 修復失敗。請確保網路連線穩定後重試。</translation>
    </message>
    <message>
        <source>Failed to update iTunes due to network error. Please make sure you have a stable network connection and try again.</source>
        <translation>網路錯誤，iTunes 更新失敗。請確保網路連線穩定後重試。</translation>
    </message>
    <message>
        <source>Failed to repair iTunes because some iTunes services are occupied. Please restart your PC and try again.</source>
        <translation>部分 iTunes 服務被佔用，iTunes 修復失敗。請重新啟動電腦後重試。</translation>
    </message>
    <message>
        <source>Failed to update iTunes because some iTunes services are occupied. Please restart your PC and try again.</source>
        <translation>部分 iTunes 服務被佔用，iTunes 更新失敗。請重新啟動電腦後重試。</translation>
    </message>
    <message>
        <source>Failed to repair iTunes due to an unknown error. Please try it again.</source>
        <translation>未知錯誤，iTunes 修復失敗。請重試。</translation>
    </message>
    <message>
        <source>Failed to update iTunes due to an unknown error. Please try it again.</source>
        <translation>未知錯誤，iTunes 更新失敗。請重試。</translation>
    </message>
    <message>
        <source>Detection Completed!</source>
        <translation>偵測完成！</translation>
    </message>
    <message>
        <source>Your iTunes doesn't need to be repaired!</source>
        <translation>您的 iTunes 無需修復！</translation>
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
        <translation>您的 iTunes 可能有問題，請先修復。</translation>
    </message>
    <message>
        <source>Note: if your iTunes is damaged,the program will not work properly.</source>
        <translation>注意：如果 iTunes 損壞，程式將無法正常工作。</translation>
    </message>
    <message>
        <source>Fix iTunes</source>
        <translation>修復 iTunes</translation>
    </message>
    <message>
        <source>No Thanks</source>
        <translation>不用了</translation>
    </message>
    <message>
        <source>Loading related services, please wait... </source>
        <translation>正在載入相關服務，請稍候... </translation>
    </message>
    <message>
        <source>Note: If your iTunes is damaged, the program will not work properly. </source>
        <translation>注意：如果 iTunes 損壞，程式將無法正常工作。 </translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>不用了</translation>
    </message>
    <message>
        <source>There may be a problem with your iTunes, please fix it first. </source>
        <translation>您的 iTunes 可能有問題，請先修復。 </translation>
    </message>
</context>
<context>
    <name>CFixGraphicsItem</name>
    <message>
        <source>Components</source>
        <translation>元件</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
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
        <translation>已損壞</translation>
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
        <translation>正在修復 iTunes...</translation>
    </message>
    <message>
        <source>Downloading the repairing driver,please keep your
network stable.</source>
        <translation>正在下載修復驅動程式，請保持
網路穩定。</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Downloading the repairing driver, please keep your network stable.</source>
        <translation>正在下載修復驅動程式，請保持網路穩定。</translation>
    </message>
    <message>
        <source>Updating iTunes...</source>
        <translation>正在更新 iTunes...</translation>
    </message>
    <message>
        <source>Downloading iTunes, please keep your network stable.</source>
        <translation>正在下載 iTunes，請保持網路穩定。</translation>
    </message>
    <message>
        <source>Installing the repairing driver, please wait patiently.</source>
        <translation>正在安裝修復驅動程式，請耐心等待。</translation>
    </message>
    <message>
        <source>Installing iTunes, please wait patiently.</source>
        <translation>正在安裝 iTunes，請耐心等待。</translation>
    </message>
</context>
</TS>
