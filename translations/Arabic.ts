<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>Professional iOS/iPadOS/tvOS Repair Tool</source>
        <translation>أداة احترافية لإصلاح iOS/iPadOS/tvOS</translation>
    </message>
</context>
<context>
    <name>CMainView</name>
    <message>
        <source>Standard Mode</source>
        <translation>الوضع القياسي</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>الوضع المتقدم</translation>
    </message>
    <message>
        <source>Standard Reset</source>
        <translation>إعادة الضبط القياسية</translation>
    </message>
    <message>
        <source>Hard Reset</source>
        <translation>إعادة ضبط كاملة</translation>
    </message>
    <message>
        <source>Upgrate iOS</source>
        <translation>ترقية iOS</translation>
    </message>
    <message>
        <source>Downgrade iOS</source>
        <translation>الرجوع إلى إصدار أقدم من iOS</translation>
    </message>
    <message>
        <source>Message Center</source>
        <translation>مركز الرسائل</translation>
    </message>
    <message>
        <source>Fix iTunes</source>
        <translation>إصلاح iTunes</translation>
    </message>
    <message>
        <source>Are you sure that you want to exit the program?</source>
        <translation>هل أنت متأكد من أنك تريد الخروج من البرنامج؟</translation>
    </message>
    <message>
        <source>To work normally, Quorvia Mendrel will prevent iTunes from opening. If you want to open iTunes, you need to close the program.</source>
        <translation>لكي يعمل Quorvia Mendrel بشكل طبيعي، سيمنع فتح iTunes. إذا أردت فتح iTunes، فعليك إغلاق البرنامج.</translation>
    </message>
</context>
<context>
    <name>CMainViewWidget</name>
    <message>
        <source>Apple System Repair</source>
        <translation>إصلاح نظام Apple</translation>
    </message>
    <message>
        <source>Fix most of the system problems, such as crash, black screen, always displaying Apple logo, always in Recovery mode, etc.</source>
        <translation>إصلاح معظم مشكلات النظام، مثل التعطل والشاشة السوداء والبقاء على شعار Apple والبقاء في وضع الاسترداد وغيرها.</translation>
    </message>
    <message>
        <source>Start Repair</source>
        <translation>بدء الإصلاح</translation>
    </message>
    <message>
        <source>Enter/Exit Recovery Mode</source>
        <translation>الدخول إلى وضع الاسترداد/الخروج منه</translation>
    </message>
    <message>
        <source>One click to enter or exit recovery mode without any operation on your device.</source>
        <translation>نقرة واحدة للدخول إلى وضع الاسترداد أو الخروج منه دون أي إجراء على جهازك.</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>دخول</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Reset iDevices</source>
        <translation>إعادة ضبط أجهزة iDevice</translation>
    </message>
    <message>
        <source>Get your iPhone/iPad/iPod Touch easily reset to different status as you want.</source>
        <translation>أعد ضبط iPhone/iPad/iPod Touch بسهولة إلى الحالة التي تريدها.</translation>
    </message>
    <message>
        <source>IOS Upgrade/Downgrade</source>
        <translation>ترقية/خفض إصدار iOS</translation>
    </message>
    <message>
        <source>iPhone free upgrade / downgrade to easily update your mobile phone system</source>
        <translation>ترقية/خفض إصدار iPhone مجانًا لتحديث نظام هاتفك بسهولة</translation>
    </message>
    <message>
        <source>FREE</source>
        <translation>مجاني</translation>
    </message>
    <message>
        <source>The one-key entry/exit recovery mode function needs to use a USB cable to connect your device to the computer.</source>
        <translation>تتطلب وظيفة الدخول إلى وضع الاسترداد/الخروج منه بنقرة واحدة توصيل جهازك بالكمبيوتر باستخدام كابل USB.</translation>
    </message>
    <message>
        <source>Device connected but not recognized?</source>
        <translation>الجهاز متصل ولكن لم يتم التعرف عليه؟</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>ULMessageBox</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
</TS>
