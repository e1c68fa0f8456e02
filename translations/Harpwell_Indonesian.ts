<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name>CDetectingiTunesView</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Dectecting iTunes,please kindly wait...</source>
        <translation>Mendeteksi iTunes, mohon tunggu...</translation>
    </message>
    <message>
        <source>Detecting iTunes, please kindly wait...</source>
        <translation>Mendeteksi iTunes, mohon tunggu...</translation>
    </message>
</context>
<context>
    <name>CFinishedDetectingView</name>
    <message>
        <source>Repair</source>
        <translation>Perbaiki</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>iTunes is not the official version!</source>
        <translation>iTunes bukan versi resmi!</translation>
    </message>
    <message>
        <source>iTunes version may influence the program running result. It's recommended to fix this problem.</source>
        <translation>Versi iTunes dapat memengaruhi hasil program. Sebaiknya masalah ini diperbaiki.</translation>
    </message>
    <message>
        <source>Note: After the repair, your iTunes will be updated to the latest version of Apple.</source>
        <translation>Catatan: Setelah perbaikan, iTunes Anda akan diperbarui ke versi terbaru dari Apple.</translation>
    </message>
    <message>
        <source>Something Wrong with Your iTunes</source>
        <translation>Ada Masalah pada iTunes Anda</translation>
    </message>
    <message>
        <source>There is a conflict between the two iTunes (from Microsoft store &amp; Apple) on your computer. Please repair it first so the program can work properly.</source>
        <translation>Ada konflik antara dua iTunes (dari Microsoft Store dan Apple) di komputer Anda. Perbaiki dahulu agar program dapat berjalan dengan benar.</translation>
    </message>
    <message>
        <source>Note: After the repair, only the latest version of iTunes from Apple will be kept on your computer.</source>
        <translation>Catatan: Setelah perbaikan, hanya versi terbaru iTunes dari Apple yang akan tetap ada di komputer Anda.</translation>
    </message>
    <message>
        <source>Your iTunes is Damaged!</source>
        <translation>iTunes Anda Rusak!</translation>
    </message>
    <message>
        <source>The program will not work properly if your iTunes is damaged. Please fix it first.</source>
        <translation>Program tidak akan berjalan dengan benar jika iTunes Anda rusak. Perbaiki dahulu.</translation>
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
        <translation>iTunes Berhasil Diperbaiki!</translation>
    </message>
    <message>
        <source>iTunes has been repaired sucessfully.</source>
        <translation>iTunes telah berhasil diperbaiki.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Coba Lagi</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Selesai</translation>
    </message>
    <message>
        <source>iTunes Updated Successfully!</source>
        <translation>iTunes Berhasil Diperbarui!</translation>
    </message>
    <message>
        <source>The program will restart in order to apply the changes.</source>
        <translation>Program akan dimulai ulang untuk menerapkan perubahan.</translation>
    </message>
    <message>
        <source>Failed to Repair!</source>
        <translation>Gagal Memperbaiki!</translation>
    </message>
    <message>
        <source>Failed to Update!</source>
        <translation>Gagal Memperbarui!</translation>
    </message>
    <message>
        <source>Failed to repair iTunes due to insufficient disk space. Please make sure one of your disk has at least %1 M space available .</source>
        <translation>Gagal memperbaiki iTunes karena ruang disk tidak cukup. Pastikan salah satu disk Anda memiliki setidaknya %1 MB ruang kosong.</translation>
    </message>
    <message>
        <source>Failed to update iTunes due to insufficient disk space. Please make sure one of your disk has at least %1 M space available .</source>
        <translation>Gagal memperbarui iTunes karena ruang disk tidak cukup. Pastikan salah satu disk Anda memiliki setidaknya %1 MB ruang kosong.</translation>
    </message>
    <message>
        <source>Failed to repair iTunes due to network error. Please make sure you have a stable network connection and try again.</source>
        <translation>Gagal memperbaiki iTunes karena kesalahan jaringan. Pastikan koneksi jaringan Anda stabil lalu coba lagi.</translation>
    </message>
    <message>
        <source>Failed to update iTunes due to network error. Please make sure you have a stable network connection and try again.</source>
        <translation>Gagal memperbarui iTunes karena kesalahan jaringan. Pastikan koneksi jaringan Anda stabil lalu coba lagi.</translation>
    </message>
    <message>
        <source>Failed to repair iTunes because some iTunes services are occupied. Please restart your PC and try again.</source>
        <translation>Gagal memperbaiki iTunes karena beberapa layanan iTunes sedang digunakan. Mulai ulang PC Anda lalu coba lagi.</translation>
    </message>
    <message>
        <source>Failed to update iTunes because some iTunes services are occupied. Please restart your PC and try again.</source>
        <translation>Gagal memperbarui iTunes karena beberapa layanan iTunes sedang digunakan. Mulai ulang PC Anda lalu coba lagi.</translation>
    </message>
    <message>
        <source>Failed to repair iTunes due to an unknown error. Please try it again.</source>
        <translation>Gagal memperbaiki iTunes karena kesalahan yang tidak diketahui. Silakan coba lagi.</translation>
    </message>
    <message>
        <source>Failed to update iTunes due to an unknown error. Please try it again.</source>
        <translation>Gagal memperbarui iTunes karena kesalahan yang tidak diketahui. Silakan coba lagi.</translation>
    </message>
    <message>
        <source>Detection Completed!</source>
        <translation>Deteksi Selesai!</translation>
    </message>
    <message>
        <source>Your iTunes doesn't need to be repaired!</source>
        <translation>iTunes Anda tidak perlu diperbaiki!</translation>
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
        <translation>Mungkin ada masalah pada iTunes Anda, perbaiki dahulu.</translation>
    </message>
    <message>
        <source>Note: if your iTunes is damaged,the program will not work properly.</source>
        <translation>Catatan: jika iTunes Anda rusak, program tidak akan berjalan dengan benar.</translation>
    </message>
    <message>
        <source>Fix iTunes</source>
        <translation>Perbaiki iTunes</translation>
    </message>
    <message>
        <source>No Thanks</source>
        <translation>Tidak, Terima Kasih</translation>
    </message>
    <message>
        <source>Loading related services, please wait... </source>
        <translation>Memuat layanan terkait, mohon tunggu... </translation>
    </message>
    <message>
        <source>Note: If your iTunes is damaged, the program will not work properly. </source>
        <translation>Catatan: Jika iTunes Anda rusak, program tidak akan berjalan dengan benar. </translation>
    </message>
    <message>
        <source>No thanks</source>
        <translation>Tidak, terima kasih</translation>
    </message>
    <message>
        <source>There may be a problem with your iTunes, please fix it first. </source>
        <translation>Mungkin ada masalah pada iTunes Anda, perbaiki dahulu. </translation>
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
        <translation>Tidak Ditemukan</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Rusak</translation>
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
        <translation>Memperbaiki iTunes...</translation>
    </message>
    <message>
        <source>Downloading the repairing driver,please keep your
network stable.</source>
        <translation>Mengunduh driver perbaikan, pastikan jaringan Anda
tetap stabil.</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Downloading the repairing driver, please keep your network stable.</source>
        <translation>Mengunduh driver perbaikan, pastikan jaringan Anda tetap stabil.</translation>
    </message>
    <message>
        <source>Updating iTunes...</source>
        <translation>Memperbarui iTunes...</translation>
    </message>
    <message>
        <source>Downloading iTunes, please keep your network stable.</source>
        <translation>Mengunduh iTunes, pastikan jaringan Anda tetap stabil.</translation>
    </message>
    <message>
        <source>Installing the repairing driver, please wait patiently.</source>
        <translation>Memasang driver perbaikan, mohon tunggu dengan sabar.</translation>
    </message>
    <message>
        <source>Installing iTunes, please wait patiently.</source>
        <translation>Memasang iTunes, mohon tunggu dengan sabar.</translation>
    </message>
</context>
</TS>
