<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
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
        <source>The program could not be restarted. Please close it and start it again.</source>
        <translation>تعذّرت إعادة تشغيل البرنامج. يُرجى إغلاقه ثم تشغيله مرة أخرى.</translation>
    </message>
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
        <translation>إعادة الضبط الكاملة</translation>
    </message>
    <message>
        <source>Upgrate iOS</source>
        <translation>ترقية iOS</translation>
    </message>
    <message>
        <source>Downgrade iOS</source>
        <translation>خفض إصدار iOS</translation>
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
    <message>
        <source>Quorvia makes simple, dependable tools that repair, reset and update iPhone, iPad, iPod touch and Apple TV, so that everyone can keep their devices running without losing their data.</source>
        <translation>تصنع Quorvia أدوات بسيطة وموثوقة لإصلاح أجهزة iPhone وiPad وiPod touch وApple TV وإعادة ضبطها وتحديثها، حتى يتمكن الجميع من إبقاء أجهزتهم تعمل دون فقدان بياناتهم.</translation>
    </message>
    <message>
        <source>A restore of your device is running. Exiting now stops it, and the device may then need to be restored again. Are you sure that you want to exit the program?</source>
        <translation>تجري الآن استعادة جهازك. سيؤدي الخروج الآن إلى إيقافها، وقد يحتاج الجهاز بعد ذلك إلى الاستعادة مرة أخرى. هل أنت متأكد أنك تريد الخروج من البرنامج؟</translation>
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
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>جديد</translation>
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
    <message>
        <source>ULMessageBox</source>
        <translation>ULMessageBox</translation>
    </message>
</context>
<context>
    <name>CFixingView</name>
    <message>
        <source>Please keep your device connected and don't use your device in order to avoid it being bricked</source>
        <translation>يرجى إبقاء جهازك متصلاً وعدم استخدامه لتجنب تعطله</translation>
    </message>
    <message>
        <source>The fixing process is stuck.</source>
        <translation>عملية الإصلاح متوقفة.</translation>
    </message>
    <message>
        <source>(a) If you can see the progress bar on your device and it is still moving, keep waiting.</source>
        <translation>(أ) إذا كنت ترى شريط التقدم على جهازك وما زال يتحرك، فاستمر في الانتظار.</translation>
    </message>
    <message>
        <source>(b) If there is no progress bar or your device is stuck in other modes, click the button &quot;Quit&quot; to close the program, and then restart it to try again.</source>
        <translation>(ب) إذا لم يظهر شريط التقدم أو كان جهازك عالقًا في أوضاع أخرى، فانقر على زر &quot;إنهاء&quot; لإغلاق البرنامج، ثم أعد تشغيله للمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>انتظار</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>CFixingView</source>
        <translation>CFixingView</translation>
    </message>
</context>
<context>
    <name>CStartFixView</name>
    <message>
        <source>Firmware is ready</source>
        <translation>البرنامج الثابت جاهز</translation>
    </message>
    <message>
        <source>Firmware version </source>
        <translation>إصدار البرنامج الثابت </translation>
    </message>
    <message>
        <source>is ready</source>
        <translation>جاهز</translation>
    </message>
    <message>
        <source>Device model:</source>
        <translation>طراز الجهاز:</translation>
    </message>
    <message>
        <source>Start Standard Repair</source>
        <translation>بدء الإصلاح القياسي</translation>
    </message>
    <message>
        <source>Start Advanced Repair</source>
        <translation>بدء الإصلاح المتقدم</translation>
    </message>
    <message>
        <source>Start Hard Reset</source>
        <translation>بدء إعادة الضبط الكاملة</translation>
    </message>
    <message>
        <source>Start Upgrate iOS</source>
        <translation>بدء ترقية iOS</translation>
    </message>
    <message>
        <source>Start Downgrade iOS</source>
        <translation>بدء خفض إصدار iOS</translation>
    </message>
    <message>
        <source>CStartFixView</source>
        <translation>CStartFixView</translation>
    </message>
</context>
<context>
    <name>CFixSuccessView</name>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>The program has successfully fixed your device. Wait for a short time. Your device will start soon.</source>
        <translation>أصلح البرنامج جهازك بنجاح. انتظر قليلاً. سيبدأ تشغيل جهازك قريباً.</translation>
    </message>
    <message>
        <source>Hard Reset successful. Wait for a short time. your device will start soon</source>
        <translation>تمت إعادة الضبط الكاملة بنجاح. انتظر قليلاً. سيبدأ تشغيل جهازك قريباً</translation>
    </message>
    <message>
        <source>iOS upgrade successful. Wait for a short time. your device will start soon</source>
        <translation>تمت ترقية iOS بنجاح. انتظر قليلاً. سيبدأ تشغيل جهازك قريباً</translation>
    </message>
    <message>
        <source>iOS Downgrade successful. Wait for a short time. your device will start soon</source>
        <translation>تم خفض إصدار iOS بنجاح. انتظر قليلاً. سيبدأ تشغيل جهازك قريباً</translation>
    </message>
    <message>
        <source>CFixSuccessView</source>
        <translation>CFixSuccessView</translation>
    </message>
</context>
<context>
    <name>CFixFailView</name>
    <message>
        <source>Fix Again</source>
        <translation>الإصلاح مرة أخرى</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>العودة إلى الرئيسية</translation>
    </message>
    <message>
        <source>1. Reconnect your device and</source>
        <translation>1. أعد توصيل جهازك، ثم</translation>
    </message>
    <message>
        <source>inspect iTunes</source>
        <translation>افحص iTunes</translation>
    </message>
    <message>
        <source>, then try again.</source>
        <translation>، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>الوضع المتقدم</translation>
    </message>
    <message>
        <source>2. If it still fails, go back to try other firmware versions or use</source>
        <translation>2. إذا استمر الفشل، فارجع لتجربة إصدارات أخرى من البرنامج الثابت أو استخدم</translation>
    </message>
    <message>
        <source>2. If the fix still fails, go back and try another firmware version.</source>
        <translation>2. إذا استمر فشل الإصلاح، فارجع وجرّب إصدارًا آخر من البرنامج الثابت.</translation>
    </message>
    <message>
        <source>2. If the reset still fails, go back to try other firmware versions or use</source>
        <translation>2. إذا استمر فشل إعادة الضبط، فارجع لتجربة إصدارات أخرى من البرنامج الثابت أو استخدم</translation>
    </message>
    <message>
        <source>2. If the upgrate still fails,go back to other firmware versions</source>
        <translation>2. إذا استمر فشل الترقية، فارجع إلى إصدارات أخرى من البرنامج الثابت</translation>
    </message>
    <message>
        <source>2. If the downgrade still fails,go back to other firmware versions</source>
        <translation>2. إذا استمر فشل خفض الإصدار، فارجع إلى إصدارات أخرى من البرنامج الثابت</translation>
    </message>
    <message>
        <source>CFixFailView</source>
        <translation>CFixFailView</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>CUnzipFirmwareFailView</name>
    <message>
        <source>Failed to extract firmware! The firmware folder or its drive cannot be written. Please check that the drive is connected and writable, or choose another folder, and then retry.</source>
        <translation>فشل استخراج البرنامج الثابت! لا يمكن الكتابة في مجلد البرنامج الثابت أو في محرك الأقراص الخاص به. يرجى التحقق من أن محرك الأقراص متصل وقابل للكتابة، أو اختيار مجلد آخر، ثم إعادة المحاولة.</translation>
    </message>
    <message>
        <source>Failed to extract firmware for insufficient space on the disk where you install the program. Please free up some space and then retry.</source>
        <translation>فشل استخراج البرنامج الثابت لعدم توفر مساحة كافية على القرص الذي ثُبّت عليه البرنامج. يرجى إخلاء بعض المساحة ثم إعادة المحاولة.</translation>
    </message>
    <message>
        <source>Guide&gt;&gt;</source>
        <translation>الدليل&gt;&gt;</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>حاول مرة أخرى</translation>
    </message>
    <message>
        <source>Failed to extract firmware! Your firmware is not downloaded completely or the file is damaged.</source>
        <translation>فشل استخراج البرنامج الثابت! لم يكتمل تنزيل البرنامج الثابت أو أن الملف تالف.</translation>
    </message>
    <message>
        <source>Download  Again</source>
        <translation>التنزيل مرة أخرى</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>العودة إلى الرئيسية</translation>
    </message>
    <message>
        <source>CUnzipFirmwareFailView</source>
        <translation>CUnzipFirmwareFailView</translation>
    </message>
</context>
<context>
    <name>CVerifyFirmwareFailView</name>
    <message>
        <source>Failed to extract firmware! Your firmware is not downloaded completely or the file is damaged.</source>
        <translation>فشل استخراج البرنامج الثابت! لم يكتمل تنزيل البرنامج الثابت أو أن الملف تالف.</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>التنزيل مرة أخرى</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>العودة إلى الرئيسية</translation>
    </message>
    <message>
        <source>CVerifyFirmwareFailView</source>
        <translation>CVerifyFirmwareFailView</translation>
    </message>
</context>
<context>
    <name>CFirmwareDownloadView</name>
    <message>
        <source>The firmware cannot be saved in the folder you&apos;ve chosen. Please check that the folder still exists and can be written, or change the download path and try again.</source>
        <translation>لا يمكن حفظ البرنامج الثابت في المجلد الذي اخترته. يرجى التحقق من أن المجلد لا يزال موجودًا وقابلًا للكتابة، أو تغيير مسار التنزيل والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>The download cannot be noted: neither %1 nor %2 can be written, and the program notes every firmware download there so that an unfinished one can be cleaned up later. Please make one of them writable and try again.</source>
        <translation>لا يمكن تسجيل التنزيل: لا يمكن الكتابة في %1 ولا في %2، ويسجّل البرنامج فيهما كل تنزيل للبرنامج الثابت حتى يمكن تنظيف أي تنزيل غير مكتمل لاحقًا. يرجى جعل أحدهما قابلًا للكتابة ثم المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Insufficient storage space. Please clear the disk you've chosen to download the firmware or change the download path and try again.</source>
        <translation>مساحة التخزين غير كافية. يرجى تفريغ القرص الذي اخترته لتنزيل البرنامج الثابت أو تغيير مسار التنزيل والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Are you sure you want to stop downloading the firmware package?</source>
        <translation>هل أنت متأكد أنك تريد إيقاف تنزيل حزمة البرنامج الثابت؟</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Start Standard Repair</source>
        <translation>بدء الإصلاح القياسي</translation>
    </message>
    <message>
        <source>Start Advanced Repair</source>
        <translation>بدء الإصلاح المتقدم</translation>
    </message>
    <message>
        <source>Start Hard Reset</source>
        <translation>بدء إعادة الضبط الكاملة</translation>
    </message>
    <message>
        <source>Start Upgrate iOS</source>
        <translation>بدء ترقية iOS</translation>
    </message>
    <message>
        <source>Start Downgrade iOS</source>
        <translation>بدء خفض إصدار iOS</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>Stopping downloading firmware...</source>
        <translation>جارٍ إيقاف تنزيل البرنامج الثابت...</translation>
    </message>
    <message>
        <source>Downloading firmware, please wait...</source>
        <translation>جارٍ تنزيل البرنامج الثابت، يرجى الانتظار...</translation>
    </message>
    <message>
        <source>CFirmwareDownloadView</source>
        <translation>CFirmwareDownloadView</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>CFirmwareStatusImageView</name>
    <message>
        <source>Fetching firmware, please wait...</source>
        <translation>جارٍ جلب البرنامج الثابت، يرجى الانتظار...</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>إصدار البرنامج الثابت</translation>
    </message>
    <message>
        <source>is available for download</source>
        <translation>متاح للتنزيل</translation>
    </message>
    <message>
        <source>is ready</source>
        <translation>جاهز</translation>
    </message>
    <message>
        <source>No matching firmware package yet</source>
        <translation>لا توجد حزمة برنامج ثابت مطابقة بعد</translation>
    </message>
    <message>
        <source>Your device does not have a matching firmware package</source>
        <translation>لا توجد حزمة برنامج ثابت مطابقة لجهازك</translation>
    </message>
    <message>
        <source>CFirmwareStatusImageView</source>
        <translation>CFirmwareStatusImageView</translation>
    </message>
</context>
<context>
    <name>CDevConnectView</name>
    <message>
        <source>Please connect the device to the computer</source>
        <translation>يرجى توصيل الجهاز بالكمبيوتر</translation>
    </message>
    <message>
        <source>Tip: Please make sure that the USB cable has the function of data transmission and can be used normally</source>
        <translation>تلميح: يرجى التأكد من أن كابل USB يدعم نقل البيانات ويعمل بشكل طبيعي</translation>
    </message>
    <message>
        <source>Device connected but not recognized?</source>
        <translation>الجهاز متصل ولكن لم يتم التعرف عليه؟</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>غير متصل</translation>
    </message>
    <message>
        <source>Getting...</source>
        <translation>جارٍ الجلب...</translation>
    </message>
    <message>
        <source>CDevConnectView</source>
        <translation>CDevConnectView</translation>
    </message>
</context>
<context>
    <name>CNotRecognizedTipView</name>
    <message>
        <source>Unlock device screen lock</source>
        <translation>افتح قفل شاشة الجهاز</translation>
    </message>
    <message>
        <source>Replace the USB port and reconnect the device</source>
        <translation>غيّر منفذ USB وأعد توصيل الجهاز</translation>
    </message>
    <message>
        <source>Replace with a new USB cable</source>
        <translation>استخدم كابل USB جديدًا</translation>
    </message>
    <message>
        <source>The above methods still fail to connect the device, please try to use the</source>
        <translation>إذا استمر تعذر توصيل الجهاز بالطرق السابقة، فيرجى استخدام وظيفة</translation>
    </message>
    <message>
        <source>system repair</source>
        <translation>إصلاح النظام</translation>
    </message>
    <message>
        <source>function to repair your device</source>
        <translation>لإصلاح جهازك</translation>
    </message>
    <message>
        <source>CNotRecognizedTipView</source>
        <translation>CNotRecognizedTipView</translation>
    </message>
</context>
<context>
    <name>CStartStandardResetView</name>
    <message>
        <source>Standard reset device</source>
        <translation>إعادة الضبط القياسية للجهاز</translation>
    </message>
    <message>
        <source>Tip: Please unlock your device screen and trust this computer</source>
        <translation>تلميح: يرجى فتح قفل شاشة جهازك والوثوق بهذا الكمبيوتر</translation>
    </message>
    <message>
        <source>Standard reset is not available for this connection. Use Hard Reset instead.</source>
        <translation>إعادة الضبط القياسية غير متاحة لهذا الاتصال. استخدم إعادة ضبط كاملة بدلاً من ذلك.</translation>
    </message>
    <message>
        <source>Start Standard Reset</source>
        <translation>بدء إعادة الضبط القياسية</translation>
    </message>
    <message>
        <source>After resetting the device, all data will be erased, and the jailbroken device will return to the non-jailbroken state</source>
        <translation>بعد إعادة ضبط الجهاز سيتم مسح جميع البيانات، وسيعود الجهاز الذي تم كسر حمايته إلى حالته الأصلية</translation>
    </message>
    <message>
        <source>CStartStandardResetView</source>
        <translation>CStartStandardResetView</translation>
    </message>
</context>
<context>
    <name>CStandardResetIngView</name>
    <message>
        <source>Standard reset</source>
        <translation>إعادة الضبط القياسية</translation>
    </message>
    <message>
        <source>After resetting the device, all data will be erased, and the jailbroken device will return to the non-jailbroken state</source>
        <translation>بعد إعادة ضبط الجهاز سيتم مسح جميع البيانات، وسيعود الجهاز الذي تم كسر حمايته إلى حالته الأصلية</translation>
    </message>
    <message>
        <source>CStandardResetIngView</source>
        <translation>CStandardResetIngView</translation>
    </message>
</context>
<context>
    <name>CStandardResetSuccessView</name>
    <message>
        <source>Standard reset successful</source>
        <translation>تمت إعادة الضبط القياسية بنجاح</translation>
    </message>
    <message>
        <source>After a while the device will reboot and perform system configuration</source>
        <translation>بعد قليل سيُعاد تشغيل الجهاز وستتم تهيئة النظام</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>CStandardResetSuccessView</source>
        <translation>CStandardResetSuccessView</translation>
    </message>
</context>
<context>
    <name>CStandardResetFailView</name>
    <message>
        <source>Standard reset failed</source>
        <translation>فشلت إعادة الضبط القياسية</translation>
    </message>
    <message>
        <source>The device reset failed, you can try the following manual operations, or perform a deep reset.</source>
        <translation>فشلت إعادة ضبط الجهاز، يمكنك تجربة الخطوات اليدوية التالية أو إجراء إعادة ضبط كاملة.</translation>
    </message>
    <message>
        <source>The device accepted the reset but did not restart within a minute. Keep it connected and wait, or try the following manual operations.</source>
        <translation>قبل الجهاز إعادة الضبط لكنه لم يُعِد التشغيل خلال دقيقة. أبقِه متصلاً وانتظر، أو جرّب الخطوات اليدوية التالية.</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>العودة إلى الرئيسية</translation>
    </message>
    <message>
        <source>Hard Reset</source>
        <translation>إعادة الضبط الكاملة</translation>
    </message>
    <message>
        <source>CStandardResetFailView</source>
        <translation>CStandardResetFailView</translation>
    </message>
    <message>
        <source>The device refused the reset because Find My is on. On the device, open Settings, tap your name, then Find My, and turn it off. Then plug the device in again.</source>
        <translation>رفض الجهاز إعادة الضبط لأن ميزة تحديد الموقع قيد التشغيل. على الجهاز، افتح الإعدادات، واضغط على اسمك، ثم تحديد الموقع، وأوقف تشغيلها. ثم أعد توصيل الجهاز.</translation>
    </message>
    <message>
        <source>The device refused the reset: "%1". Change this on the device, then plug it in again.</source>
        <translation>رفض الجهاز إعادة الضبط: "%1". غيّر ذلك على الجهاز، ثم أعد توصيله.</translation>
    </message>
</context>
<context>
    <name>CEnterOrExitRecoveryView</name>
    <message>
        <source>Entering recovery mode, please wait</source>
        <translation>جارٍ الدخول إلى وضع الاسترداد، يرجى الانتظار</translation>
    </message>
    <message>
        <source>Exit recovery mode, please wait</source>
        <translation>جارٍ الخروج من وضع الاسترداد، يرجى الانتظار</translation>
    </message>
    <message>
        <source>CEnterOrExitRecoveryView</source>
        <translation>CEnterOrExitRecoveryView</translation>
    </message>
</context>
<context>
    <name>CEnterRecoveryResultView</name>
    <message>
        <source>Enter recovery mode successfully</source>
        <translation>تم الدخول إلى وضع الاسترداد بنجاح</translation>
    </message>
    <message>
        <source>Failed to enter recovery mode</source>
        <translation>فشل الدخول إلى وضع الاسترداد</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>CEnterRecoveryResultView</source>
        <translation>CEnterRecoveryResultView</translation>
    </message>
</context>
<context>
    <name>CExitRecoveryResultView</name>
    <message>
        <source>Successfully exit recovery mode</source>
        <translation>تم الخروج من وضع الاسترداد بنجاح</translation>
    </message>
    <message>
        <source>Failed to exit recovery mode</source>
        <translation>فشل الخروج من وضع الاسترداد</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>CExitRecoveryResultView</source>
        <translation>CExitRecoveryResultView</translation>
    </message>
</context>
<context>
    <name>CEnterDFUModeView</name>
    <message>
        <source>To begin repairing your device, make sure it's connected to the computer and follow the steps below to put it in Recovery/DFU Mode.</source>
        <translation>لبدء إصلاح جهازك، تأكد من توصيله بالكمبيوتر واتبع الخطوات أدناه لوضعه في وضع الاسترداد/DFU.</translation>
    </message>
    <message>
        <source>View video operation tutorial</source>
        <translation>مشاهدة فيديو تعليمي</translation>
    </message>
    <message>
        <source>Other device types:</source>
        <translation>أنواع أجهزة أخرى:</translation>
    </message>
    <message>
        <source>iPhone 8 and above</source>
        <translation>iPhone 8 والأحدث</translation>
    </message>
    <message>
        <source>Other iPhone Models</source>
        <translation>طرازات iPhone الأخرى</translation>
    </message>
    <message>
        <source>iPad Models with Face ID</source>
        <translation>طرازات iPad مع Face ID</translation>
    </message>
    <message>
        <source>iPad Models with Home Button</source>
        <translation>طرازات iPad مع زر الشاشة الرئيسية</translation>
    </message>
    <message>
        <source>iPod touch 6 and ealier</source>
        <translation>iPod touch 6 والأقدم</translation>
    </message>
    <message>
        <source>or</source>
        <translation>أو</translation>
    </message>
    <message>
        <source>repair the iTunes driver</source>
        <translation>إصلاح برنامج تشغيل iTunes</translation>
    </message>
    <message>
        <source>Can't enter DFU mode?</source>
        <translation>لا يمكنك الدخول إلى وضع DFU؟</translation>
    </message>
    <message>
        <source>Please try to enter recovery mode</source>
        <translation>حاول الدخول إلى وضع الاسترداد</translation>
    </message>
    <message>
        <source>Keep Holding Home Button</source>
        <translation>استمر في الضغط على زر الشاشة الرئيسية</translation>
    </message>
    <message>
        <source>Click Start button.</source>
        <translation>انقر على زر البدء.</translation>
    </message>
    <message>
        <source>Hold down the Menu and Play/Pause buttons. Release them after about 6 seconds. When your Apple TV enters recovery mode, the program will proceed to the next step.</source>
        <translation>اضغط مع الاستمرار على زري القائمة والتشغيل/الإيقاف المؤقت. حررهما بعد نحو 6 ثوانٍ. عندما يدخل Apple TV وضع الاسترداد، ينتقل البرنامج إلى الخطوة التالية.</translation>
    </message>
    <message>
        <source>Quickly press the Volume Up button first and then the Volume Down button. Press and hold the Side button until the screen turns black.</source>
        <translation>اضغط بسرعة على زر رفع الصوت ثم على زر خفض الصوت. اضغط مع الاستمرار على الزر الجانبي حتى تصبح الشاشة سوداء.</translation>
    </message>
    <message>
        <source>As soon as the screen goes black, press and hold the Volume Down button together with the Power button for 5 seconds.</source>
        <translation>بمجرد أن تصبح الشاشة سوداء، اضغط مع الاستمرار على زر خفض الصوت وزر التشغيل معًا لمدة 5 ثوانٍ.</translation>
    </message>
    <message>
        <source>After 5 seconds, release the Power button but keep holding the Volume Down button for at least 5 seconds.</source>
        <translation>بعد 5 ثوانٍ، حرر زر التشغيل مع الاستمرار في الضغط على زر خفض الصوت لمدة 5 ثوانٍ على الأقل.</translation>
    </message>
    <message>
        <source>Press and hold the Side button and Volume Down button together for 8-10 seconds.</source>
        <translation>اضغط مع الاستمرار على الزر الجانبي وزر خفض الصوت معًا لمدة 8-10 ثوانٍ.</translation>
    </message>
    <message>
        <source>Release the Side button but continue holding the Volume Down button for at least 5 seconds.</source>
        <translation>حرر الزر الجانبي مع الاستمرار في الضغط على زر خفض الصوت لمدة 5 ثوانٍ على الأقل.</translation>
    </message>
    <message>
        <source>Press and hold Side button and Home button simultaneously for 8-10 seconds.</source>
        <translation>اضغط مع الاستمرار على الزر الجانبي وزر الشاشة الرئيسية في الوقت نفسه لمدة 8-10 ثوانٍ.</translation>
    </message>
    <message>
        <source>Release the Side button but continue holding the Home button for at least 5 seconds.</source>
        <translation>حرر الزر الجانبي مع الاستمرار في الضغط على زر الشاشة الرئيسية لمدة 5 ثوانٍ على الأقل.</translation>
    </message>
    <message>
        <source>Quickly press the Volume Up button first and then the Volume Down button. Press and hold the Power button until the screen turns black.</source>
        <translation>اضغط بسرعة على زر رفع الصوت ثم على زر خفض الصوت. اضغط مع الاستمرار على زر التشغيل حتى تصبح الشاشة سوداء.</translation>
    </message>
    <message>
        <source>Press and hold the Power button and Home button simultaneously for 8-10 seconds.</source>
        <translation>اضغط مع الاستمرار على زر التشغيل وزر الشاشة الرئيسية في الوقت نفسه لمدة 8-10 ثوانٍ.</translation>
    </message>
    <message>
        <source>Release the Power button but continue holding the Home button for at least 5 seconds.</source>
        <translation>حرر زر التشغيل مع الاستمرار في الضغط على زر الشاشة الرئيسية لمدة 5 ثوانٍ على الأقل.</translation>
    </message>
    <message>
        <source>Press and hold the Power button and Volume Down button together for 8-10 seconds.</source>
        <translation>اضغط مع الاستمرار على زر التشغيل وزر خفض الصوت معًا لمدة 8-10 ثوانٍ.</translation>
    </message>
    <message>
        <source>Release the Power button but continue holding the Volume Down button for at least 5 seconds.</source>
        <translation>حرر زر التشغيل مع الاستمرار في الضغط على زر خفض الصوت لمدة 5 ثوانٍ على الأقل.</translation>
    </message>
    <message>
        <source>Use a Micro-USB cable to connect your Apple TV and computer. For 3rd generation, plug in the power cord. For 2nd generation, leave it unplugged.</source>
        <translation>استخدم كابل Micro-USB لتوصيل Apple TV بالكمبيوتر. للجيل الثالث، صِل سلك الطاقة. للجيل الثاني، اتركه غير موصول.</translation>
    </message>
    <message>
        <source>Hold down the Menu and Down buttons on the Remote. Release the buttons until the indicator light on the box begins flashing rapidly.</source>
        <translation>اضغط مع الاستمرار على زري القائمة والأسفل في جهاز التحكم عن بُعد. حررهما عندما يبدأ ضوء المؤشر في الجهاز بالوميض بسرعة.</translation>
    </message>
    <message>
        <source>Use a USB-C cable to connect your Apple TV and computer. Plug in the power cord.</source>
        <translation>استخدم كابل USB-C لتوصيل Apple TV بالكمبيوتر. صِل سلك الطاقة.</translation>
    </message>
    <message>
        <source>Hold down the Menu and Home buttons on the Remote. Release the buttons until the indicator light on the box begins flashing rapidly.</source>
        <translation>اضغط مع الاستمرار على زري القائمة والرئيسية في جهاز التحكم عن بُعد. حررهما عندما يبدأ ضوء المؤشر في الجهاز بالوميض بسرعة.</translation>
    </message>
    <message>
        <source>Apple TV (3rd/2nd Generation)</source>
        <translation>Apple TV (الجيل الثالث/الثاني)</translation>
    </message>
</context>
<context>
    <name>CEnterRecoveryModeView</name>
    <message>
        <source>To begin repairing your device, make sure it's connected to the computer and follow the steps below to put it in Recovery/DFU Mode.</source>
        <translation>لبدء إصلاح جهازك، تأكد من توصيله بالكمبيوتر واتبع الخطوات أدناه لوضعه في وضع الاسترداد/DFU.</translation>
    </message>
    <message>
        <source>View video operation tutorial</source>
        <translation>مشاهدة فيديو تعليمي</translation>
    </message>
    <message>
        <source>Other device types:</source>
        <translation>أنواع أجهزة أخرى:</translation>
    </message>
    <message>
        <source>iPhone 8 and above</source>
        <translation>iPhone 8 والأحدث</translation>
    </message>
    <message>
        <source>Other iPhone Models</source>
        <translation>طرازات iPhone الأخرى</translation>
    </message>
    <message>
        <source>iPad Models with Face ID</source>
        <translation>طرازات iPad مع Face ID</translation>
    </message>
    <message>
        <source>iPad Models with Home Button</source>
        <translation>طرازات iPad مع زر الشاشة الرئيسية</translation>
    </message>
    <message>
        <source>iPod touch 6 and ealier</source>
        <translation>iPod touch 6 والأقدم</translation>
    </message>
    <message>
        <source>or</source>
        <translation>أو</translation>
    </message>
    <message>
        <source>repair the iTunes driver</source>
        <translation>إصلاح برنامج تشغيل iTunes</translation>
    </message>
    <message>
        <source>Can't enter recovery mode?</source>
        <translation>لا يمكنك الدخول إلى وضع الاسترداد؟</translation>
    </message>
    <message>
        <source>Please try to enter DFU mode</source>
        <translation>حاول الدخول إلى وضع DFU</translation>
    </message>
    <message>
        <source>Connect the device to your computer.</source>
        <translation>وصّل الجهاز بالكمبيوتر.</translation>
    </message>
    <message>
        <source>Quickly press the Volume Up button. Then quickly press the Volume Down button.</source>
        <translation>اضغط بسرعة على زر رفع الصوت. ثم اضغط بسرعة على زر خفض الصوت.</translation>
    </message>
    <message>
        <source>Press and hold the Power button until you see the &quot;Connect to iTunes&quot; logo. Don't release the button when you see Apple logo.</source>
        <translation>اضغط مع الاستمرار على زر التشغيل حتى ترى شعار &quot;الاتصال بـ iTunes&quot;. لا تحرر الزر عند ظهور شعار Apple.</translation>
    </message>
    <message>
        <source>Please make sure your device is connected.</source>
        <translation>يرجى التأكد من توصيل جهازك.</translation>
    </message>
    <message>
        <source>Press and hold the Side and Volume Down buttons at the same time. Don't release the buttons when you see the Apple logo.</source>
        <translation>اضغط مع الاستمرار على الزر الجانبي وزر خفض الصوت في الوقت نفسه. لا تحرر الزرين عند ظهور شعار Apple.</translation>
    </message>
    <message>
        <source>Press and hold the Power and Home buttons at the same time. Don't release the buttons when you see the Apple logo.</source>
        <translation>اضغط مع الاستمرار على زر التشغيل وزر الشاشة الرئيسية في الوقت نفسه. لا تحرر الزرين عند ظهور شعار Apple.</translation>
    </message>
    <message>
        <source>Press and hold the Power and Volume Down buttons at the same time. Don't release the buttons when you see the Apple logo.</source>
        <translation>اضغط مع الاستمرار على زر التشغيل وزر خفض الصوت في الوقت نفسه. لا تحرر الزرين عند ظهور شعار Apple.</translation>
    </message>
    <message>
        <source>Keep holding both buttons until you see the icon &quot;Connect to iTunes&quot; on your device.</source>
        <translation>استمر في الضغط على الزرين حتى ترى أيقونة &quot;الاتصال بـ iTunes&quot; على جهازك.</translation>
    </message>
    <message>
        <source>Use a Micro-USB cable to connect your Apple TV and computer. For 3rd generation, plug in the power cord. For 2nd generation, leave it unplugged.</source>
        <translation>استخدم كابل Micro-USB لتوصيل Apple TV بالكمبيوتر. للجيل الثالث، صِل سلك الطاقة. للجيل الثاني، اتركه غير موصول.</translation>
    </message>
    <message>
        <source>Use a USB-C cable to connect your Apple TV and computer. Plug in the power cord.</source>
        <translation>استخدم كابل USB-C لتوصيل Apple TV بالكمبيوتر. صِل سلك الطاقة.</translation>
    </message>
    <message>
        <source>Hold down the Menu and Down buttons on the Remote. Release the buttons until the indicator light on the box begins flashing rapidly.</source>
        <translation>اضغط مع الاستمرار على زري القائمة والأسفل في جهاز التحكم عن بُعد. حررهما عندما يبدأ ضوء المؤشر في الجهاز بالوميض بسرعة.</translation>
    </message>
    <message>
        <source>Hold down the Menu and Home buttons on the Remote. Release the buttons until the indicator light on the box begins flashing rapidly.</source>
        <translation>اضغط مع الاستمرار على زري القائمة والرئيسية في جهاز التحكم عن بُعد. حررهما عندما يبدأ ضوء المؤشر في الجهاز بالوميض بسرعة.</translation>
    </message>
    <message>
        <source>Hold down the Menu and Play/Pause buttons. Release them after about 6 seconds. When your Apple TV enters recovery mode, the program will proceed to the next step.</source>
        <translation>اضغط مع الاستمرار على زري القائمة والتشغيل/الإيقاف المؤقت. حررهما بعد نحو 6 ثوانٍ. عندما يدخل Apple TV وضع الاسترداد، ينتقل البرنامج إلى الخطوة التالية.</translation>
    </message>
    <message>
        <source>Apple TV (3rd/2nd Generation)</source>
        <translation>Apple TV (الجيل الثالث/الثاني)</translation>
    </message>
</context>
<context>
    <name>EnterDFUModeView</name>
    <message>
        <source>Start </source>
        <translation>ابدأ</translation>
    </message>
</context>
<context>
    <name>CFirmwareMgrView</name>
    <message>
        <source>N/A</source>
        <translation>غير متاح</translation>
    </message>
    <message>
        <source>It may take a long time to download the firmware package, please be patient</source>
        <translation>قد يستغرق تنزيل حزمة البرنامج الثابت وقتًا طويلاً، يرجى التحلي بالصبر</translation>
    </message>
    <message>
        <source>Before starting the repair, you need to download or import the firmware</source>
        <translation>قبل بدء الإصلاح، تحتاج إلى تنزيل البرنامج الثابت أو استيراده</translation>
    </message>
    <message>
        <source>Before starting the reset, you need to download or import the firmware</source>
        <translation>قبل بدء إعادة الضبط، تحتاج إلى تنزيل البرنامج الثابت أو استيراده</translation>
    </message>
    <message>
        <source>Before starting the Upgrate, you need to download or import the firmware</source>
        <translation>قبل بدء الترقية، تحتاج إلى تنزيل البرنامج الثابت أو استيراده</translation>
    </message>
    <message>
        <source>Your current device cannot be upgraded, it is already the highest version officially supported by Apple</source>
        <translation>لا يمكن ترقية جهازك الحالي، فهو بالفعل أعلى إصدار تدعمه Apple رسميًا</translation>
    </message>
    <message>
        <source>Before starting the Downgrade, you need to download or import the firmware</source>
        <translation>قبل بدء خفض الإصدار، تحتاج إلى تنزيل البرنامج الثابت أو استيراده</translation>
    </message>
    <message>
        <source>Your current device cannot be downgraded, it is already the minimum version officially supported by Apple</source>
        <translation>لا يمكن خفض إصدار جهازك الحالي، فهو بالفعل أدنى إصدار تدعمه Apple رسميًا</translation>
    </message>
    <message>
        <source>Getting...</source>
        <translation>جارٍ الجلب...</translation>
    </message>
    <message>
        <source>Device model:</source>
        <translation>طراز الجهاز:</translation>
    </message>
    <message>
        <source>Native system:</source>
        <translation>النظام الحالي:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>إصدار البرنامج الثابت:</translation>
    </message>
    <message>
        <source>Download path:</source>
        <translation>مسار التنزيل:</translation>
    </message>
    <message>
        <source>Tip: Downgrade iOS will erase all your device data and settings</source>
        <translation>تنبيه: خفض إصدار iOS سيمحو جميع بيانات جهازك وإعداداته</translation>
    </message>
    <message>
        <source>Please note that beta system users do not currently support data retention during the downgrade process. We recommend selecting Delete Data and Downgrade.</source>
        <translation>يرجى ملاحظة أن مستخدمي الإصدارات التجريبية لا يمكنهم حاليًا الاحتفاظ بالبيانات أثناء خفض الإصدار. نوصي باختيار حذف البيانات وخفض الإصدار.</translation>
    </message>
    <message>
        <source>Can't get the firmware?</source>
        <translation>لا يمكنك الحصول على البرنامج الثابت؟</translation>
    </message>
    <message>
        <source>download via browser</source>
        <translation>التنزيل عبر المتصفح</translation>
    </message>
    <message>
        <source>Firmware has been downloaded to your computer?</source>
        <translation>هل تم تنزيل البرنامج الثابت على جهاز الكمبيوتر؟</translation>
    </message>
    <message>
        <source>Select it</source>
        <translation>اخترها</translation>
    </message>
    <message>
        <source>manually to start the fix now</source>
        <translation>يدويًا لبدء الإصلاح الآن</translation>
    </message>
    <message>
        <source>Select the firmware package to fix your iOS system</source>
        <translation>اختر حزمة البرنامج الثابت لإصلاح نظام iOS</translation>
    </message>
    <message>
        <source>zip Files (*.zip *.ipsw *.bmp)</source>
        <translation>ملفات zip (*.zip *.ipsw *.bmp)</translation>
    </message>
    <message>
        <source>Select a folder to save the firmware file</source>
        <translation>اختر مجلدًا لحفظ ملف البرنامج الثابت</translation>
    </message>
    <message>
        <source>CFirmwareMgrView</source>
        <translation>CFirmwareMgrView</translation>
    </message>
    <message>
        <source>This device is too new for the installed restore tools. It cannot be restored on this computer.</source>
        <translation>هذا الجهاز أحدث من أدوات الاستعادة المثبتة. لا يمكن استعادته على هذا الكمبيوتر.</translation>
    </message>
    <message>
        <source>The installed restore tools cannot restore this iOS version. Choose an earlier version or install a newer idevicerestore.</source>
        <translation>لا يمكن لأدوات الاستعادة المثبتة استعادة إصدار iOS هذا. اختر إصدارًا أقدم أو ثبّت إصدارًا أحدث من idevicerestore.</translation>
    </message>
    <message>
        <source>No firmware catalogue is set, so no firmware can be listed. Set one in RestovaneConfig.ini or select a firmware package manually.</source>
        <translation>لم يتم تعيين فهرس للبرنامج الثابت، لذا لا يمكن عرض أي برنامج ثابت. عيّن فهرسًا في RestovaneConfig.ini أو حدد حزمة البرنامج الثابت يدويًا.</translation>
    </message>
    <message>
        <source>The firmware catalogue could not be reached. Check the internet connection and try again, or select a firmware package manually.</source>
        <translation>تعذّر الوصول إلى فهرس البرنامج الثابت. تحقق من الاتصال بالإنترنت وحاول مرة أخرى، أو حدد حزمة البرنامج الثابت يدويًا.</translation>
    </message>
    <message>
        <source>The firmware catalogue answered, but its answer could not be used. Select a firmware package manually.</source>
        <translation>استجاب فهرس البرنامج الثابت، لكن تعذّر استخدام إجابته. حدد حزمة البرنامج الثابت يدويًا.</translation>
    </message>
    <message>
        <source>The firmware catalogue lists no signed firmware for this device model, and only signed firmware can be restored.</source>
        <translation>لا يتضمن فهرس البرنامج الثابت أي برنامج ثابت موقّع لطراز هذا الجهاز، ولا يمكن الاستعادة إلا ببرنامج ثابت موقّع.</translation>
    </message>
    <message>
        <source>The installed restore tools cannot restore the newest iOS version, which this mode always uses. Select an earlier firmware package manually, choose an earlier version in the repair's Advanced Mode, or install a newer idevicerestore.</source>
        <translation>لا يمكن لأدوات الاستعادة المثبتة استعادة أحدث إصدار من iOS، وهو الإصدار الذي يستخدمه هذا الوضع دائمًا. حدد حزمة برنامج ثابت أقدم يدويًا، أو اختر إصدارًا أقدم في الوضع المتقدم للإصلاح، أو ثبّت إصدارًا أحدث من idevicerestore.</translation>
    </message>
    <message>
        <source>The installed restore tools cannot restore this iOS version. Select a firmware package of an earlier version manually, or install a newer idevicerestore.</source>
        <translation>لا يمكن لأدوات الاستعادة المثبتة استعادة إصدار iOS هذا. حدد حزمة برنامج ثابت لإصدار أقدم يدويًا، أو ثبّت إصدارًا أحدث من idevicerestore.</translation>
    </message>
</context>
<context>
    <name>CReviewDialog</name>
    <message>
        <source>Enjoying the program?</source>
        <translation>هل يعجبك البرنامج؟</translation>
    </message>
    <message>
        <source>Enjoying %1?</source>
        <translation>هل يعجبك %1؟</translation>
    </message>
    <message>
        <source>If it helped you, please take a moment to rate it. Your review helps us make it better.</source>
        <translation>إذا كان مفيدًا لك، فيُرجى تخصيص لحظة لتقييمه. يساعدنا تقييمك على تحسينه.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>لاحقًا</translation>
    </message>
    <message>
        <source>Rate Now</source>
        <translation>قيّم الآن</translation>
    </message>
</context>
<context>
    <name>CFirmwareDownloadFailView</name>
    <message>
        <source>Firmware download failed. Go back to check your network connection and try again.</source>
        <translation>فشل تنزيل البرنامج الثابت. ارجع للتحقق من اتصالك بالشبكة وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>browser download</source>
        <translation>التنزيل عبر المتصفح</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>CFirmwareDownloadFailView</source>
        <translation>CFirmwareDownloadFailView</translation>
    </message>
</context>
<context>
    <name>CRepairModuleSelectView</name>
    <message>
        <source>Please select a repair type</source>
        <translation>يرجى اختيار نوع الإصلاح</translation>
    </message>
    <message>
        <source>Standard Mode</source>
        <translation>الوضع القياسي</translation>
    </message>
    <message>
        <source>(Retain Data)</source>
        <translation>(الاحتفاظ بالبيانات)</translation>
    </message>
    <message>
        <source>Fix most of the system problems, such as crash, black screen, always displaying Apple logo, always in Recovery mode, etc,</source>
        <translation>إصلاح معظم مشكلات النظام، مثل التعطل والشاشة السوداء والبقاء على شعار Apple والبقاء في وضع الاسترداد وغيرها.</translation>
    </message>
    <message>
        <source>Advanced Mode_title</source>
        <translation>الوضع المتقدم</translation>
    </message>
    <message>
        <source>(Delete Data)</source>
        <translation>(حذف البيانات)</translation>
    </message>
    <message>
        <source>Choose this mode if you forget your screen lock password, or if standard mode doesn't solve your device problems.</source>
        <translation>اختر هذا الوضع إذا نسيت رمز قفل الشاشة، أو إذا لم يحل الوضع القياسي مشكلات جهازك.</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>متقدم</translation>
    </message>
    <message>
        <source>CRepairModuleSelectView</source>
        <translation>CRepairModuleSelectView</translation>
    </message>
</context>
<context>
    <name>CResetModuleSelectView</name>
    <message>
        <source>Please select a reset type</source>
        <translation>يرجى اختيار نوع إعادة الضبط</translation>
    </message>
    <message>
        <source>Standard Reset</source>
        <translation>إعادة الضبط القياسية</translation>
    </message>
    <message>
        <source>Need to unlock the device to help restore the default factory settings of the device, and solve problems such as network failures and no notification messages</source>
        <translation>يجب فتح قفل الجهاز. تستعيد إعدادات المصنع الافتراضية للجهاز وتحل مشكلات مثل أعطال الشبكة وعدم ظهور الإشعارات</translation>
    </message>
    <message>
        <source>Hard Reset</source>
        <translation>إعادة الضبط الكاملة</translation>
    </message>
    <message>
        <source>No need to unlock the device, restore the device to factory settings to the latest operating system to help solve problems such as forgotten passwords, system freezes, insufficient memory, network failures, and no notification messages</source>
        <translation>لا حاجة إلى فتح قفل الجهاز. تعيد الجهاز إلى إعدادات المصنع مع أحدث نظام تشغيل وتحل مشكلات مثل نسيان كلمة المرور وتجمد النظام ونقص الذاكرة وأعطال الشبكة وعدم ظهور الإشعارات</translation>
    </message>
    <message>
        <source>Tip: Resetting your device will erase all your device data and settings</source>
        <translation>تلميح: ستؤدي إعادة ضبط جهازك إلى مسح جميع بياناته وإعداداته</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>كاملة</translation>
    </message>
    <message>
        <source>CResetModuleSelectView</source>
        <translation>CResetModuleSelectView</translation>
    </message>
</context>
<context>
    <name>CUpgradeModuleSelectView</name>
    <message>
        <source>Please select a mode</source>
        <translation>يرجى اختيار وضع</translation>
    </message>
    <message>
        <source>Upgrate iOS</source>
        <translation>ترقية iOS</translation>
    </message>
    <message>
        <source>Support system upgrade and retain data</source>
        <translation>ترقية النظام مع الاحتفاظ بالبيانات</translation>
    </message>
    <message>
        <source>Including version and test version</source>
        <translation>بما في ذلك الإصدارات الرسمية والتجريبية</translation>
    </message>
    <message>
        <source>Downgrade iOS</source>
        <translation>خفض إصدار iOS</translation>
    </message>
    <message>
        <source>Supports downgrading the system witout preserving data</source>
        <translation>خفض إصدار النظام دون الاحتفاظ بالبيانات</translation>
    </message>
    <message>
        <source>Only for downgrading to an officially supported version by Apple</source>
        <translation>خفض الإصدار فقط إلى إصدار تدعمه Apple رسميًا</translation>
    </message>
    <message>
        <source>CUpgradeModuleSelectView</source>
        <translation>CUpgradeModuleSelectView</translation>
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
    <name>CDownloadFirmwareGifView</name>
    <message>
        <source>CDownloadFirmwareGifView</source>
        <translation>CDownloadFirmwareGifView</translation>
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
    <name>CFirmwareModuleMgrView</name>
    <message>
        <source>CFirmwareModuleMgrView</source>
        <translation>CFirmwareModuleMgrView</translation>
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
    <name>CResetModuleMgrView</name>
    <message>
        <source>CResetModuleMgrView</source>
        <translation>CResetModuleMgrView</translation>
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
    <name>CUpgradeModuleMgrView</name>
    <message>
        <source>CUpgradeModuleMgrView</source>
        <translation>CUpgradeModuleMgrView</translation>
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
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>ZVCoreWindow</name>
    <message>
        <source>Feedback</source>
        <translation>الملاحظات</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>القائمة</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>الصفحة الرئيسية</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>الدعم</translation>
    </message>
</context>
</TS>
