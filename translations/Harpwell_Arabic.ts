<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>CDetectingiTunesView</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Dectecting iTunes,please kindly wait...</source>
        <translation>جارٍ اكتشاف iTunes، يرجى الانتظار...</translation>
    </message>
    <message>
        <source>Detecting iTunes, please kindly wait...</source>
        <translation>جارٍ اكتشاف iTunes، يرجى الانتظار...</translation>
    </message>
</context>
<context>
    <name>CFinishedDetectingView</name>
    <message>
        <source>Repair</source>
        <translation>إصلاح</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>iTunes is not the official version!</source>
        <translation>iTunes ليس الإصدار الرسمي!</translation>
    </message>
    <message>
        <source>iTunes version may influence the program running result. It's recommended to fix this problem.</source>
        <translation>قد يؤثر إصدار iTunes على نتيجة عمل البرنامج. يُنصح بإصلاح هذه المشكلة.</translation>
    </message>
    <message>
        <source>Note: After the repair, your iTunes will be updated to the latest version of Apple.</source>
        <translation>ملاحظة: بعد الإصلاح، سيتم تحديث iTunes إلى أحدث إصدار من Apple.</translation>
    </message>
    <message>
        <source>Something Wrong with Your iTunes</source>
        <translation>توجد مشكلة في iTunes لديك</translation>
    </message>
    <message>
        <source>There is a conflict between the two iTunes (from Microsoft store &amp; Apple) on your computer. Please repair it first so the program can work properly.</source>
        <translation>يوجد تعارض بين نسختي iTunes (من متجر Microsoft ومن Apple) على الكمبيوتر لديك. يرجى إصلاحه أولًا ليعمل البرنامج بشكل صحيح.</translation>
    </message>
    <message>
        <source>Note: After the repair, only the latest version of iTunes from Apple will be kept on your computer.</source>
        <translation>ملاحظة: بعد الإصلاح، سيبقى على الكمبيوتر لديك أحدث إصدار من iTunes من Apple فقط.</translation>
    </message>
    <message>
        <source>Your iTunes is Damaged!</source>
        <translation>iTunes لديك تالف!</translation>
    </message>
    <message>
        <source>The program will not work properly if your iTunes is damaged. Please fix it first.</source>
        <translation>لن يعمل البرنامج بشكل صحيح إذا كان iTunes تالفًا. يرجى إصلاحه أولًا.</translation>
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
        <translation>تم إصلاح iTunes بنجاح!</translation>
    </message>
    <message>
        <source>iTunes has been repaired sucessfully.</source>
        <translation>تم إصلاح iTunes بنجاح.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>حاول مرة أخرى</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>iTunes Updated Successfully!</source>
        <translation>تم تحديث iTunes بنجاح!</translation>
    </message>
    <message>
        <source>The program will restart in order to apply the changes.</source>
        <translation>سيُعاد تشغيل البرنامج لتطبيق التغييرات.</translation>
    </message>
    <message>
        <source>Failed to Repair!</source>
        <translation>فشل الإصلاح!</translation>
    </message>
    <message>
        <source>Failed to Update!</source>
        <translation>فشل التحديث!</translation>
    </message>
    <message>
        <source>Failed to repair iTunes due to insufficient disk space. Please make sure one of your disk has at least %1 M space available .</source>
        <translation>فشل إصلاح iTunes بسبب نقص المساحة على القرص. يرجى التأكد من توفر %1 ميغابايت على الأقل على أحد أقراصك.</translation>
    </message>
    <message>
        <source>Failed to update iTunes due to insufficient disk space. Please make sure one of your disk has at least %1 M space available .</source>
        <translation>فشل تحديث iTunes بسبب نقص المساحة على القرص. يرجى التأكد من توفر %1 ميغابايت على الأقل على أحد أقراصك.</translation>
    </message>
    <message>
        <source>Failed to repair iTunes due to network error. Please make sure you have a stable network connection and try again.</source>
        <translation>فشل إصلاح iTunes بسبب خطأ في الشبكة. يرجى التأكد من استقرار اتصالك بالشبكة والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Failed to update iTunes due to network error. Please make sure you have a stable network connection and try again.</source>
        <translation>فشل تحديث iTunes بسبب خطأ في الشبكة. يرجى التأكد من استقرار اتصالك بالشبكة والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Failed to repair iTunes because some iTunes services are occupied. Please restart your PC and try again.</source>
        <translation>فشل إصلاح iTunes لأن بعض خدمات iTunes مشغولة. يرجى إعادة تشغيل الكمبيوتر والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Failed to update iTunes because some iTunes services are occupied. Please restart your PC and try again.</source>
        <translation>فشل تحديث iTunes لأن بعض خدمات iTunes مشغولة. يرجى إعادة تشغيل الكمبيوتر والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Failed to repair iTunes due to an unknown error. Please try it again.</source>
        <translation>فشل إصلاح iTunes بسبب خطأ غير معروف. يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Failed to update iTunes due to an unknown error. Please try it again.</source>
        <translation>فشل تحديث iTunes بسبب خطأ غير معروف. يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Detection Completed!</source>
        <translation>اكتمل الفحص!</translation>
    </message>
    <message>
        <source>Your iTunes doesn't need to be repaired!</source>
        <translation>لا يحتاج iTunes لديك إلى إصلاح!</translation>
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
        <translation>قد تكون هناك مشكلة في iTunes لديك، يرجى إصلاحها أولًا.</translation>
    </message>
    <message>
        <source>Note: if your iTunes is damaged,the program will not work properly.</source>
        <translation>ملاحظة: إذا كان iTunes تالفًا، فلن يعمل البرنامج بشكل صحيح.</translation>
    </message>
    <message>
        <source>Fix iTunes</source>
        <translation>إصلاح iTunes</translation>
    </message>
    <message>
        <source>No Thanks</source>
        <translation>لا، شكرًا</translation>
    </message>
    <message>
        <source>Loading related services, please wait... </source>
        <translation>جارٍ تحميل الخدمات ذات الصلة، يرجى الانتظار... </translation>
    </message>
    <message>
        <source>Note: If your iTunes is damaged, the program will not work properly. </source>
        <translation>ملاحظة: إذا كان iTunes تالفًا، فلن يعمل البرنامج بشكل صحيح. </translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>لا، شكرًا</translation>
    </message>
    <message>
        <source>There may be a problem with your iTunes, please fix it first. </source>
        <translation>قد تكون هناك مشكلة في iTunes لديك، يرجى إصلاحها أولًا. </translation>
    </message>
</context>
<context>
    <name>CFixGraphicsItem</name>
    <message>
        <source>Components</source>
        <translation>المكونات</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>سليم</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>غير موجود</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>تالف</translation>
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
        <translation>جارٍ إصلاح iTunes...</translation>
    </message>
    <message>
        <source>Downloading the repairing driver,please keep your
network stable.</source>
        <translation>جارٍ تنزيل برنامج تشغيل الإصلاح، يرجى الحفاظ على
استقرار الشبكة.</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Downloading the repairing driver, please keep your network stable.</source>
        <translation>جارٍ تنزيل برنامج تشغيل الإصلاح، يرجى الحفاظ على استقرار الشبكة.</translation>
    </message>
    <message>
        <source>Updating iTunes...</source>
        <translation>جارٍ تحديث iTunes...</translation>
    </message>
    <message>
        <source>Downloading iTunes, please keep your network stable.</source>
        <translation>جارٍ تنزيل iTunes، يرجى الحفاظ على استقرار الشبكة.</translation>
    </message>
    <message>
        <source>Installing the repairing driver, please wait patiently.</source>
        <translation>جارٍ تثبيت برنامج تشغيل الإصلاح، يرجى الانتظار بصبر.</translation>
    </message>
    <message>
        <source>Installing iTunes, please wait patiently.</source>
        <translation>جارٍ تثبيت iTunes، يرجى الانتظار بصبر.</translation>
    </message>
</context>
</TS>
