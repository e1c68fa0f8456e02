<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>CDetectingiTunesView</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Dectecting iTunes,please kindly wait...</source>
        <translation>iTunes を検出しています。しばらくお待ちください...</translation>
    </message>
    <message>
        <source>Detecting iTunes, please kindly wait...</source>
        <translation>iTunes を検出しています。しばらくお待ちください...</translation>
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
        <translation>iTunes は公式バージョンではありません！</translation>
    </message>
    <message>
        <source>iTunes version may influence the program running result. It's recommended to fix this problem.</source>
        <translation>iTunes のバージョンはプログラムの実行結果に影響する場合があります。この問題を修復することをお勧めします。</translation>
    </message>
    <message>
        <source>Note: After the repair, your iTunes will be updated to the latest version of Apple.</source>
        <translation>注意：修復後、iTunes は Apple の最新バージョンに更新されます。</translation>
    </message>
    <message>
        <source>Something Wrong with Your iTunes</source>
        <translation>iTunes に問題があります</translation>
    </message>
    <message>
        <source>There is a conflict between the two iTunes (from Microsoft store &amp; Apple) on your computer. Please repair it first so the program can work properly.</source>
        <translation>コンピュータ上の 2 つの iTunes（Microsoft Store 版と Apple 版）が競合しています。プログラムが正常に動作するよう、先に修復してください。</translation>
    </message>
    <message>
        <source>Note: After the repair, only the latest version of iTunes from Apple will be kept on your computer.</source>
        <translation>注意：修復後、コンピュータには Apple の最新版 iTunes のみが残ります。</translation>
    </message>
    <message>
        <source>Your iTunes is Damaged!</source>
        <translation>iTunes が破損しています！</translation>
    </message>
    <message>
        <source>The program will not work properly if your iTunes is damaged. Please fix it first.</source>
        <translation>iTunes が破損していると、プログラムは正常に動作しません。先に修復してください。</translation>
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
        <translation>iTunes の修復に成功しました！</translation>
    </message>
    <message>
        <source>iTunes has been repaired sucessfully.</source>
        <translation>iTunes は正常に修復されました。</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>iTunes Updated Successfully!</source>
        <translation>iTunes の更新に成功しました！</translation>
    </message>
    <message>
        <source>The program will restart in order to apply the changes.</source>
        <translation>変更を適用するため、プログラムを再起動します。</translation>
    </message>
    <message>
        <source>Failed to Repair!</source>
        <translation>修復に失敗しました！</translation>
    </message>
    <message>
        <source>Failed to Update!</source>
        <translation>更新に失敗しました！</translation>
    </message>
    <message>
        <source>Failed to repair iTunes due to insufficient disk space. Please make sure one of your disk has at least %1 M space available .</source>
        <translation>ディスクの空き容量が不足しているため、iTunes を修復できませんでした。いずれかのディスクに %1 MB 以上の空き容量があることを確認してください。</translation>
    </message>
    <message>
        <source>Failed to update iTunes due to insufficient disk space. Please make sure one of your disk has at least %1 M space available .</source>
        <translation>ディスクの空き容量が不足しているため、iTunes を更新できませんでした。いずれかのディスクに %1 MB 以上の空き容量があることを確認してください。</translation>
    </message>
    <message>
        <source>Failed to repair iTunes due to network error. Please make sure you have a stable network connection and try again.</source>
        <translation>ネットワークエラーのため、iTunes を修復できませんでした。ネットワーク接続が安定していることを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Failed to update iTunes due to network error. Please make sure you have a stable network connection and try again.</source>
        <translation>ネットワークエラーのため、iTunes を更新できませんでした。ネットワーク接続が安定していることを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Failed to repair iTunes because some iTunes services are occupied. Please restart your PC and try again.</source>
        <translation>一部の iTunes サービスが使用中のため、iTunes を修復できませんでした。PC を再起動して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Failed to update iTunes because some iTunes services are occupied. Please restart your PC and try again.</source>
        <translation>一部の iTunes サービスが使用中のため、iTunes を更新できませんでした。PC を再起動して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Failed to repair iTunes due to an unknown error. Please try it again.</source>
        <translation>不明なエラーのため、iTunes を修復できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Failed to update iTunes due to an unknown error. Please try it again.</source>
        <translation>不明なエラーのため、iTunes を更新できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Detection Completed!</source>
        <translation>検出が完了しました！</translation>
    </message>
    <message>
        <source>Your iTunes doesn't need to be repaired!</source>
        <translation>iTunes を修復する必要はありません！</translation>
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
        <translation>iTunes に問題がある可能性があります。先に修復してください。</translation>
    </message>
    <message>
        <source>Note: if your iTunes is damaged,the program will not work properly.</source>
        <translation>注意：iTunes が破損していると、プログラムは正常に動作しません。</translation>
    </message>
    <message>
        <source>Fix iTunes</source>
        <translation>iTunes を修復</translation>
    </message>
    <message>
        <source>No Thanks</source>
        <translation>修復しない</translation>
    </message>
    <message>
        <source>Loading related services, please wait... </source>
        <translation>関連サービスを読み込んでいます。お待ちください... </translation>
    </message>
    <message>
        <source>Note: If your iTunes is damaged, the program will not work properly. </source>
        <translation>注意：iTunes が破損していると、プログラムは正常に動作しません。 </translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>修復しない</translation>
    </message>
    <message>
        <source>There may be a problem with your iTunes, please fix it first. </source>
        <translation>iTunes に問題がある可能性があります。先に修復してください。 </translation>
    </message>
</context>
<context>
    <name>CFixGraphicsItem</name>
    <message>
        <source>Components</source>
        <translation>コンポーネント</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>破損</translation>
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
        <translation>iTunes を修復しています...</translation>
    </message>
    <message>
        <source>Downloading the repairing driver,please keep your
network stable.</source>
        <translation>修復ドライバをダウンロードしています。ネットワークを
安定させてください。</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Downloading the repairing driver, please keep your network stable.</source>
        <translation>修復ドライバをダウンロードしています。ネットワークを安定させてください。</translation>
    </message>
    <message>
        <source>Updating iTunes...</source>
        <translation>iTunes を更新しています...</translation>
    </message>
    <message>
        <source>Downloading iTunes, please keep your network stable.</source>
        <translation>iTunes をダウンロードしています。ネットワークを安定させてください。</translation>
    </message>
    <message>
        <source>Installing the repairing driver, please wait patiently.</source>
        <translation>修復ドライバをインストールしています。しばらくお待ちください。</translation>
    </message>
    <message>
        <source>Installing iTunes, please wait patiently.</source>
        <translation>iTunes をインストールしています。しばらくお待ちください。</translation>
    </message>
</context>
</TS>
