<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>Professional iOS/iPadOS/tvOS Repair Tool</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainView</name>
    <message>
        <source>Standard Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrate iOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downgrade iOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix iTunes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to exit the program?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To work normally, Quorvia Mendrel will prevent iTunes from opening. If you want to open iTunes, you need to close the program.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainViewWidget</name>
    <message>
        <source>Apple System Repair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix most of the system problems, such as crash, black screen, always displaying Apple logo, always in Recovery mode, etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Repair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter/Exit Recovery Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One click to enter or exit recovery mode without any operation on your device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset iDevices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get your iPhone/iPad/iPod Touch easily reset to different status as you want.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IOS Upgrade/Downgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iPhone free upgrade / downgrade to easily update your mobile phone system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FREE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The one-key entry/exit recovery mode function needs to use a USB cable to connect your device to the computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device connected but not recognized?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ULMessageBox</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRepairModuleSelectView</name>
    <message>
        <source>Advanced Mode_title</source>
        <translation>Advanced Mode</translation>
    </message>
</context>
</TS>
