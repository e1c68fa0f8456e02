<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms" sourcelanguage="en">
<context>
    <name>CDetectingiTunesView</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Dectecting iTunes,please kindly wait...</source>
        <translation>Mengesan iTunes, sila tunggu sebentar...</translation>
    </message>
    <message>
        <source>Detecting iTunes, please kindly wait...</source>
        <translation>Mengesan iTunes, sila tunggu sebentar...</translation>
    </message>
</context>
<context>
    <name>CFinishedDetectingView</name>
    <message>
        <source>Repair</source>
        <translation>Baiki</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>iTunes is not the official version!</source>
        <translation>iTunes bukan versi rasmi!</translation>
    </message>
    <message>
        <source>iTunes version may influence the program running result. It's recommended to fix this problem.</source>
        <translation>Versi iTunes boleh menjejaskan hasil program. Disyorkan agar masalah ini dibaiki.</translation>
    </message>
    <message>
        <source>Note: After the repair, your iTunes will be updated to the latest version of Apple.</source>
        <translation>Nota: Selepas pembaikan, iTunes anda akan dikemas kini ke versi terkini daripada Apple.</translation>
    </message>
    <message>
        <source>Something Wrong with Your iTunes</source>
        <translation>Ada Masalah dengan iTunes Anda</translation>
    </message>
    <message>
        <source>There is a conflict between the two iTunes (from Microsoft store &amp; Apple) on your computer. Please repair it first so the program can work properly.</source>
        <translation>Terdapat konflik antara dua iTunes (dari Microsoft Store dan Apple) pada komputer anda. Sila baikinya dahulu supaya program dapat berfungsi dengan betul.</translation>
    </message>
    <message>
        <source>Note: After the repair, only the latest version of iTunes from Apple will be kept on your computer.</source>
        <translation>Nota: Selepas pembaikan, hanya versi terkini iTunes daripada Apple akan disimpan pada komputer anda.</translation>
    </message>
    <message>
        <source>Your iTunes is Damaged!</source>
        <translation>iTunes Anda Rosak!</translation>
    </message>
    <message>
        <source>The program will not work properly if your iTunes is damaged. Please fix it first.</source>
        <translation>Program tidak akan berfungsi dengan betul jika iTunes anda rosak. Sila baikinya dahulu.</translation>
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
        <translation>iTunes Berjaya Dibaiki!</translation>
    </message>
    <message>
        <source>iTunes has been repaired sucessfully.</source>
        <translation>iTunes telah berjaya dibaiki.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Cuba Lagi</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Selesai</translation>
    </message>
    <message>
        <source>iTunes Updated Successfully!</source>
        <translation>iTunes Berjaya Dikemas Kini!</translation>
    </message>
    <message>
        <source>The program will restart in order to apply the changes.</source>
        <translation>Program akan dimulakan semula untuk menggunakan perubahan.</translation>
    </message>
    <message>
        <source>Failed to Repair!</source>
        <translation>Gagal Membaiki!</translation>
    </message>
    <message>
        <source>Failed to Update!</source>
        <translation>Gagal Mengemas Kini!</translation>
    </message>
    <message>
        <source>Failed to repair iTunes due to insufficient disk space. Please make sure one of your disk has at least %1 M space available .</source>
        <translation>Gagal membaiki iTunes kerana ruang cakera tidak mencukupi. Pastikan salah satu cakera anda mempunyai sekurang-kurangnya %1 MB ruang kosong.</translation>
    </message>
    <message>
        <source>Failed to update iTunes due to insufficient disk space. Please make sure one of your disk has at least %1 M space available .</source>
        <translation>Gagal mengemas kini iTunes kerana ruang cakera tidak mencukupi. Pastikan salah satu cakera anda mempunyai sekurang-kurangnya %1 MB ruang kosong.</translation>
    </message>
    <message>
        <source>Failed to repair iTunes due to network error. Please make sure you have a stable network connection and try again.</source>
        <translation>Gagal membaiki iTunes kerana ralat rangkaian. Pastikan sambungan rangkaian anda stabil dan cuba lagi.</translation>
    </message>
    <message>
        <source>Failed to update iTunes due to network error. Please make sure you have a stable network connection and try again.</source>
        <translation>Gagal mengemas kini iTunes kerana ralat rangkaian. Pastikan sambungan rangkaian anda stabil dan cuba lagi.</translation>
    </message>
    <message>
        <source>Failed to repair iTunes because some iTunes services are occupied. Please restart your PC and try again.</source>
        <translation>Gagal membaiki iTunes kerana sesetengah perkhidmatan iTunes sedang digunakan. Sila mulakan semula PC anda dan cuba lagi.</translation>
    </message>
    <message>
        <source>Failed to update iTunes because some iTunes services are occupied. Please restart your PC and try again.</source>
        <translation>Gagal mengemas kini iTunes kerana sesetengah perkhidmatan iTunes sedang digunakan. Sila mulakan semula PC anda dan cuba lagi.</translation>
    </message>
    <message>
        <source>Failed to repair iTunes due to an unknown error. Please try it again.</source>
        <translation>Gagal membaiki iTunes kerana ralat yang tidak diketahui. Sila cuba lagi.</translation>
    </message>
    <message>
        <source>Failed to update iTunes due to an unknown error. Please try it again.</source>
        <translation>Gagal mengemas kini iTunes kerana ralat yang tidak diketahui. Sila cuba lagi.</translation>
    </message>
    <message>
        <source>Detection Completed!</source>
        <translation>Pengesanan Selesai!</translation>
    </message>
    <message>
        <source>Your iTunes doesn't need to be repaired!</source>
        <translation>iTunes anda tidak perlu dibaiki!</translation>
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
        <translation>Mungkin ada masalah dengan iTunes anda, sila baikinya dahulu.</translation>
    </message>
    <message>
        <source>Note: if your iTunes is damaged,the program will not work properly.</source>
        <translation>Nota: jika iTunes anda rosak, program tidak akan berfungsi dengan betul.</translation>
    </message>
    <message>
        <source>Fix iTunes</source>
        <translation>Baiki iTunes</translation>
    </message>
    <message>
        <source>No Thanks</source>
        <translation>Tidak, Terima Kasih</translation>
    </message>
    <message>
        <source>Loading related services, please wait... </source>
        <translation>Memuatkan perkhidmatan berkaitan, sila tunggu... </translation>
    </message>
    <message>
        <source>Note: If your iTunes is damaged, the program will not work properly. </source>
        <translation>Nota: Jika iTunes anda rosak, program tidak akan berfungsi dengan betul. </translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>Tidak, terima kasih</translation>
    </message>
    <message>
        <source>There may be a problem with your iTunes, please fix it first. </source>
        <translation>Mungkin ada masalah dengan iTunes anda, sila baikinya dahulu. </translation>
    </message>
</context>
<context>
    <name>CFixGraphicsItem</name>
    <message>
        <source>Components</source>
        <translation>Komponen</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versi</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Baik</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Tidak Ditemui</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Rosak</translation>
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
        <translation>Membaiki iTunes...</translation>
    </message>
    <message>
        <source>Downloading the repairing driver,please keep your
network stable.</source>
        <translation>Memuat turun pemacu pembaikan, sila pastikan rangkaian
anda stabil.</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Downloading the repairing driver, please keep your network stable.</source>
        <translation>Memuat turun pemacu pembaikan, sila pastikan rangkaian anda stabil.</translation>
    </message>
    <message>
        <source>Updating iTunes...</source>
        <translation>Mengemas kini iTunes...</translation>
    </message>
    <message>
        <source>Downloading iTunes, please keep your network stable.</source>
        <translation>Memuat turun iTunes, sila pastikan rangkaian anda stabil.</translation>
    </message>
    <message>
        <source>Installing the repairing driver, please wait patiently.</source>
        <translation>Memasang pemacu pembaikan, sila tunggu dengan sabar.</translation>
    </message>
    <message>
        <source>Installing iTunes, please wait patiently.</source>
        <translation>Memasang iTunes, sila tunggu dengan sabar.</translation>
    </message>
</context>
</TS>
