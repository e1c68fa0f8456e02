<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms" sourcelanguage="en">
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
        <translation>Sila sambungkan peranti ke komputer</translation>
    </message>
    <message>
        <source>Tip: Please make sure that the USB cable has the function of data transmission and can be used normally</source>
        <translation>Petua: pastikan kabel USB boleh memindahkan data dan berfungsi dengan baik</translation>
    </message>
    <message>
        <source>Device connected but not recognized?</source>
        <translation>Peranti disambungkan tetapi tidak dikenali?</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>tidak disambungkan</translation>
    </message>
    <message>
        <source>Getting...</source>
        <translation>Mendapatkan...</translation>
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
        <translation>Memasuki mod pemulihan, sila tunggu</translation>
    </message>
    <message>
        <source>Exit recovery mode, please wait</source>
        <translation>Keluar dari mod pemulihan, sila tunggu</translation>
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
        <translation>Berjaya memasuki mod pemulihan</translation>
    </message>
    <message>
        <source>Failed to enter recovery mode</source>
        <translation>Gagal memasuki mod pemulihan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Berjaya keluar dari mod pemulihan</translation>
    </message>
    <message>
        <source>Failed to exit recovery mode</source>
        <translation>Gagal keluar dari mod pemulihan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Muat turun perisian tegar gagal. Kembali untuk menyemak sambungan rangkaian anda dan cuba lagi.</translation>
    </message>
    <message>
        <source>browser download</source>
        <translation>muat turun melalui pelayar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Cuba lagi</translation>
    </message>
</context>
<context>
    <name>CFirmwareDownloadView</name>
    <message>
        <source>The firmware cannot be saved in the folder you&apos;ve chosen. Please check that the folder still exists and can be written, or change the download path and try again.</source>
        <translation>Perisian tegar tidak dapat disimpan dalam folder yang anda pilih. Sila pastikan folder itu masih wujud dan boleh ditulis, atau tukar laluan muat turun dan cuba semula.</translation>
    </message>
    <message>
        <source>The download cannot be noted: neither %1 nor %2 can be written, and the program notes every firmware download there so that an unfinished one can be cleaned up later. Please make one of them writable and try again.</source>
        <translation>Muat turun tidak dapat dicatat: %1 dan %2 kedua-duanya tidak boleh ditulis, dan program mencatat setiap muat turun perisian tegar di situ supaya muat turun yang tidak selesai dapat dibersihkan kemudian. Sila jadikan salah satu daripadanya boleh ditulis dan cuba semula.</translation>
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
        <translation>Ruang storan tidak mencukupi. Kosongkan cakera yang dipilih untuk perisian tegar atau tukar laluan muat turun, kemudian cuba lagi.</translation>
    </message>
    <message>
        <source>Are you sure you want to stop downloading the firmware package?</source>
        <translation>Adakah anda pasti mahu menghentikan muat turun pakej perisian tegar?</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Henti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Start Standard Repair</source>
        <translation>Mula Pembaikan Standard</translation>
    </message>
    <message>
        <source>Start Advanced Repair</source>
        <translation>Mula Pembaikan Lanjutan</translation>
    </message>
    <message>
        <source>Start Hard Reset</source>
        <translation>Mula Tetapan Semula Penuh</translation>
    </message>
    <message>
        <source>Start Upgrate iOS</source>
        <translation>Mula Naik Taraf iOS</translation>
    </message>
    <message>
        <source>Start Downgrade iOS</source>
        <translation>Mula Turun Taraf iOS</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Muat Turun</translation>
    </message>
    <message>
        <source>Stopping downloading firmware...</source>
        <translation>Menghentikan muat turun perisian tegar...</translation>
    </message>
    <message>
        <source>Downloading firmware, please wait...</source>
        <translation>Memuat turun perisian tegar, sila tunggu...</translation>
    </message>
</context>
<context>
    <name>CFirmwareMgrView</name>
    <message>
        <source>N/A</source>
        <translation>Tiada</translation>
    </message>
    <message>
        <source>CFirmwareMgrView</source>
        <translation>CFirmwareMgrView</translation>
    </message>
    <message>
        <source>It may take a long time to download the firmware package, please be patient</source>
        <translation>Muat turun pakej perisian tegar mungkin mengambil masa yang lama, sila bersabar</translation>
    </message>
    <message>
        <source>Before starting the repair, you need to download or import the firmware</source>
        <translation>Sebelum memulakan pembaikan, anda perlu memuat turun atau mengimport perisian tegar</translation>
    </message>
    <message>
        <source>Before starting the reset, you need to download or import the firmware</source>
        <translation>Sebelum memulakan tetapan semula, anda perlu memuat turun atau mengimport perisian tegar</translation>
    </message>
    <message>
        <source>Before starting the Upgrate, you need to download or import the firmware</source>
        <translation>Sebelum memulakan naik taraf, anda perlu memuat turun atau mengimport perisian tegar</translation>
    </message>
    <message>
        <source>Your current device cannot be upgraded, it is already the highest version officially supported by Apple</source>
        <translation>Peranti anda tidak boleh dinaik taraf, ia sudah pada versi tertinggi yang disokong secara rasmi oleh Apple</translation>
    </message>
    <message>
        <source>Before starting the Downgrade, you need to download or import the firmware</source>
        <translation>Sebelum memulakan turun taraf, anda perlu memuat turun atau mengimport perisian tegar</translation>
    </message>
    <message>
        <source>Your current device cannot be downgraded, it is already the minimum version officially supported by Apple</source>
        <translation>Peranti anda tidak boleh diturun taraf, ia sudah pada versi terendah yang disokong secara rasmi oleh Apple</translation>
    </message>
    <message>
        <source>Getting...</source>
        <translation>Mendapatkan...</translation>
    </message>
    <message>
        <source>Device model:</source>
        <translation>Model peranti:</translation>
    </message>
    <message>
        <source>Native system:</source>
        <translation>Sistem asal:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Versi perisian tegar:</translation>
    </message>
    <message>
        <source>Download path:</source>
        <translation>Laluan muat turun:</translation>
    </message>
    <message>
        <source>Tip: Downgrade iOS will erase all your device data and settings</source>
        <translation>Petua: Turun taraf iOS akan memadam semua data dan tetapan peranti anda</translation>
    </message>
    <message>
        <source>Please note that beta system users do not currently support data retention during the downgrade process. We recommend selecting Delete Data and Downgrade.</source>
        <translation>Pengguna sistem beta belum boleh menyimpan data semasa turun taraf. Kami syorkan memilih Padam Data dan Turun Taraf.</translation>
    </message>
    <message>
        <source>Can't get the firmware?</source>
        <translation>Tidak dapat mendapatkan perisian tegar?</translation>
    </message>
    <message>
        <source>download via browser</source>
        <translation>muat turun melalui pelayar</translation>
    </message>
    <message>
        <source>Firmware has been downloaded to your computer?</source>
        <translation>Perisian tegar sudah dimuat turun ke komputer anda?</translation>
    </message>
    <message>
        <source>Select it</source>
        <translation>Pilihnya</translation>
    </message>
    <message>
        <source>manually to start the fix now</source>
        <translation>secara manual untuk mula membaiki sekarang</translation>
    </message>
    <message>
        <source>Select the firmware package to fix your iOS system</source>
        <translation>Pilih pakej perisian tegar untuk membaiki sistem iOS anda</translation>
    </message>
    <message>
        <source>zip Files (*.zip *.ipsw *.bmp)</source>
        <translation>Fail zip (*.zip *.ipsw *.bmp)</translation>
    </message>
    <message>
        <source>Select a folder to save the firmware file</source>
        <translation>Pilih folder untuk menyimpan fail perisian tegar</translation>
    </message>
    <message>
        <source>This device is too new for the installed restore tools. It cannot be restored on this computer.</source>
        <translation>Peranti ini terlalu baharu untuk alat pemulihan yang dipasang. Ia tidak boleh dipulihkan pada komputer ini.</translation>
    </message>
    <message>
        <source>The installed restore tools cannot restore this iOS version. Choose an earlier version or install a newer idevicerestore.</source>
        <translation>Alat pemulihan yang dipasang tidak dapat memulihkan versi iOS ini. Pilih versi yang lebih awal atau pasang idevicerestore yang lebih baharu.</translation>
    </message>
    <message>
        <source>No firmware catalogue is set, so no firmware can be listed. Set one in RestovaneConfig.ini or select a firmware package manually.</source>
        <translation>Tiada katalog perisian tegar ditetapkan, jadi tiada perisian tegar boleh disenaraikan. Tetapkan satu dalam RestovaneConfig.ini atau pilih pakej perisian tegar secara manual.</translation>
    </message>
    <message>
        <source>The firmware catalogue could not be reached. Check the internet connection and try again, or select a firmware package manually.</source>
        <translation>Katalog perisian tegar tidak dapat dicapai. Semak sambungan internet dan cuba lagi, atau pilih pakej perisian tegar secara manual.</translation>
    </message>
    <message>
        <source>The firmware catalogue answered, but its answer could not be used. Select a firmware package manually.</source>
        <translation>Katalog perisian tegar telah menjawab, tetapi jawapannya tidak dapat digunakan. Pilih pakej perisian tegar secara manual.</translation>
    </message>
    <message>
        <source>The firmware catalogue lists no signed firmware for this device model, and only signed firmware can be restored.</source>
        <translation>Katalog perisian tegar tidak menyenaraikan perisian tegar yang ditandatangani untuk model peranti ini, dan hanya perisian tegar yang ditandatangani boleh dipulihkan.</translation>
    </message>
    <message>
        <source>The installed restore tools cannot restore the newest iOS version, which this mode always uses. Select an earlier firmware package manually, choose an earlier version in the repair's Advanced Mode, or install a newer idevicerestore.</source>
        <translation>Alat pemulihan yang dipasang tidak dapat memulihkan versi iOS terbaharu, yang sentiasa digunakan oleh mod ini. Pilih pakej perisian tegar yang lebih awal secara manual, pilih versi yang lebih awal dalam Mod Lanjutan pembaikan, atau pasang idevicerestore yang lebih baharu.</translation>
    </message>
    <message>
        <source>The installed restore tools cannot restore this iOS version. Select a firmware package of an earlier version manually, or install a newer idevicerestore.</source>
        <translation>Alat pemulihan yang dipasang tidak dapat memulihkan versi iOS ini. Pilih pakej perisian tegar bagi versi yang lebih awal secara manual, atau pasang idevicerestore yang lebih baharu.</translation>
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
        <translation>Mendapatkan perisian tegar, sila tunggu...</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Versi perisian tegar</translation>
    </message>
    <message>
        <source>is available for download</source>
        <translation>tersedia untuk dimuat turun</translation>
    </message>
    <message>
        <source>is ready</source>
        <translation>sedia</translation>
    </message>
    <message>
        <source>No matching firmware package yet</source>
        <translation>Belum ada pakej perisian tegar yang sepadan</translation>
    </message>
    <message>
        <source>Your device does not have a matching firmware package</source>
        <translation>Peranti anda tiada pakej perisian tegar yang sepadan</translation>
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
        <translation>Baiki Semula</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>Kembali ke Utama</translation>
    </message>
    <message>
        <source>1. Reconnect your device and</source>
        <translation>1. Sambungkan semula peranti anda dan</translation>
    </message>
    <message>
        <source>inspect iTunes</source>
        <translation>periksa iTunes</translation>
    </message>
    <message>
        <source>, then try again.</source>
        <translation>, kemudian cuba lagi.</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Mod Lanjutan</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>2. If the fix still fails, go back and try another firmware version.</source>
        <translation>2. Jika pembaikan masih gagal, kembali dan cuba versi perisian tegar yang lain.</translation>
    </message>
    <message>
        <source>2. If the reset still fails, go back to try other firmware versions or use</source>
        <translation>2. Jika tetapan semula masih gagal, kembali untuk mencuba versi perisian tegar lain atau gunakan</translation>
    </message>
    <message>
        <source>2. If the upgrate still fails,go back to other firmware versions</source>
        <translation>2. Jika naik taraf masih gagal, kembali ke versi perisian tegar yang lain</translation>
    </message>
    <message>
        <source>2. If the downgrade still fails,go back to other firmware versions</source>
        <translation>2. Jika turun taraf masih gagal, kembali ke versi perisian tegar yang lain</translation>
    </message>
    <message>
        <source>2. If it still fails, go back to try other firmware versions or use</source>
        <translation>2. Jika masih gagal, kembali untuk mencuba versi perisian tegar lain atau gunakan</translation>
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
        <translation>Selesai</translation>
    </message>
    <message>
        <source>Hard Reset successful. Wait for a short time. your device will start soon</source>
        <translation>Tetapan Semula Penuh berjaya. Tunggu sebentar, peranti anda akan dimulakan tidak lama lagi</translation>
    </message>
    <message>
        <source>iOS upgrade successful. Wait for a short time. your device will start soon</source>
        <translation>Naik taraf iOS berjaya. Tunggu sebentar, peranti anda akan dimulakan tidak lama lagi</translation>
    </message>
    <message>
        <source>iOS Downgrade successful. Wait for a short time. your device will start soon</source>
        <translation>Turun taraf iOS berjaya. Tunggu sebentar, peranti anda akan dimulakan tidak lama lagi</translation>
    </message>
    <message>
        <source>The program has successfully fixed your device. Wait for a short time. Your device will start soon.</source>
        <translation>Program telah berjaya membaiki peranti anda. Tunggu sebentar, peranti anda akan dimulakan tidak lama lagi.</translation>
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
        <translation>Sila pastikan peranti anda kekal disambungkan dan jangan gunakannya supaya ia tidak rosak</translation>
    </message>
    <message>
        <source>(a) If you can see the progress bar on your device and it is still moving, keep waiting.</source>
        <translation>(a) Jika anda nampak bar kemajuan pada peranti anda dan ia masih bergerak, teruskan menunggu.</translation>
    </message>
    <message>
        <source>(b) If there is no progress bar or your device is stuck in other modes, click the button &quot;Quit&quot; to close the program, and then restart it to try again.</source>
        <translation>(b) Jika tiada bar kemajuan atau peranti anda tersekat dalam mod lain, klik butang &quot;Keluar&quot; untuk menutup program, kemudian mulakannya semula untuk mencuba lagi.</translation>
    </message>
    <message>
        <source>The fixing process is stuck.</source>
        <translation>Proses pembaikan tersekat.</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Tunggu</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Keluar</translation>
    </message>
</context>
<context>
    <name>CMainView</name>
    <message>
        <source>Fix iTunes</source>
        <translation>Baiki iTunes</translation>
    </message>
    <message>
        <source>Message Center</source>
        <translation>Pusat Mesej</translation>
    </message>
    <message>
        <source>Quorvia makes simple, dependable tools that repair, reset and update iPhone, iPad, iPod touch and Apple TV, so that everyone can keep their devices running without losing their data.</source>
        <translation>Quorvia menghasilkan alat yang ringkas dan boleh dipercayai untuk membaiki, menetapkan semula dan mengemas kini iPhone, iPad, iPod touch dan Apple TV, supaya semua orang dapat terus menggunakan peranti mereka tanpa kehilangan data.</translation>
    </message>
    <message>
        <source>Standard Mode</source>
        <translation>Mod Standard</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Mod Lanjutan</translation>
    </message>
    <message>
        <source>Standard Reset</source>
        <translation>Tetapan Semula Standard</translation>
    </message>
    <message>
        <source>Hard Reset</source>
        <translation>Tetapan Semula Penuh</translation>
    </message>
    <message>
        <source>Upgrate iOS</source>
        <translation>Naik Taraf iOS</translation>
    </message>
    <message>
        <source>Downgrade iOS</source>
        <translation>Turun Taraf iOS</translation>
    </message>
    <message>
        <source>Are you sure that you want to exit the program?</source>
        <translation>Adakah anda pasti mahu keluar dari program?</translation>
    </message>
    <message>
        <source>The program could not be restarted. Please close it and start it again.</source>
        <translation>Program tidak dapat dimulakan semula. Sila tutup dan mulakannya semula.</translation>
    </message>
    <message>
        <source>To work normally, Quorvia Mendrel will prevent iTunes from opening. If you want to open iTunes, you need to close the program.</source>
        <translation>Untuk berfungsi seperti biasa, Quorvia Mendrel akan menghalang iTunes daripada dibuka. Jika anda mahu membuka iTunes, anda perlu menutup program.</translation>
    </message>
    <message>
        <source>A restore of your device is running. Exiting now stops it, and the device may then need to be restored again. Are you sure that you want to exit the program?</source>
        <translation>Pemulihan peranti anda sedang berjalan. Keluar sekarang akan menghentikannya, dan peranti mungkin perlu dipulihkan semula. Adakah anda pasti mahu keluar dari program?</translation>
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
        <translation>Pembaikan Sistem Apple</translation>
    </message>
    <message>
        <source>Fix most of the system problems, such as crash, black screen, always displaying Apple logo, always in Recovery mode, etc.</source>
        <translation>Membaiki kebanyakan masalah sistem seperti ranap, skrin hitam, logo Apple sentiasa dipaparkan, sentiasa dalam mod Pemulihan dan lain-lain.</translation>
    </message>
    <message>
        <source>Start Repair</source>
        <translation>Mula Membaiki</translation>
    </message>
    <message>
        <source>Enter/Exit Recovery Mode</source>
        <translation>Masuk/Keluar Mod Pemulihan</translation>
    </message>
    <message>
        <source>One click to enter or exit recovery mode without any operation on your device.</source>
        <translation>Satu klik untuk masuk atau keluar dari mod pemulihan tanpa sebarang operasi pada peranti anda.</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Masuk</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>Reset iDevices</source>
        <translation>Tetap Semula iDevice</translation>
    </message>
    <message>
        <source>Get your iPhone/iPad/iPod Touch easily reset to different status as you want.</source>
        <translation>Tetapkan semula iPhone/iPad/iPod Touch anda dengan mudah kepada status yang anda mahu.</translation>
    </message>
    <message>
        <source>IOS Upgrade/Downgrade</source>
        <translation>Naik Taraf/Turun Taraf iOS</translation>
    </message>
    <message>
        <source>iPhone free upgrade / downgrade to easily update your mobile phone system</source>
        <translation>Naik taraf / turun taraf iPhone percuma untuk mengemas kini sistem telefon anda dengan mudah</translation>
    </message>
    <message>
        <source>FREE</source>
        <translation>PERCUMA</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The one-key entry/exit recovery mode function needs to use a USB cable to connect your device to the computer.</source>
        <translation>Fungsi masuk/keluar mod pemulihan satu klik memerlukan kabel USB untuk menyambungkan peranti anda ke komputer.</translation>
    </message>
    <message>
        <source>Device connected but not recognized?</source>
        <translation>Peranti disambungkan tetapi tidak dikenali?</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>BAHARU</translation>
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
        <translation>Buka kunci skrin peranti</translation>
    </message>
    <message>
        <source>Replace the USB port and reconnect the device</source>
        <translation>Tukar port USB dan sambungkan semula peranti</translation>
    </message>
    <message>
        <source>Replace with a new USB cable</source>
        <translation>Gunakan kabel USB yang baharu</translation>
    </message>
    <message>
        <source>The above methods still fail to connect the device, please try to use the</source>
        <translation>Jika kaedah di atas masih gagal menyambungkan peranti, sila cuba gunakan fungsi</translation>
    </message>
    <message>
        <source>system repair</source>
        <translation>pembaikan sistem</translation>
    </message>
    <message>
        <source>function to repair your device</source>
        <translation>untuk membaiki peranti anda</translation>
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
        <translation>Sila pilih jenis pembaikan</translation>
    </message>
    <message>
        <source>Standard Mode</source>
        <translation>Mod Standard</translation>
    </message>
    <message>
        <source>(Retain Data)</source>
        <translation>(Simpan Data)</translation>
    </message>
    <message>
        <source>Fix most of the system problems, such as crash, black screen, always displaying Apple logo, always in Recovery mode, etc,</source>
        <translation>Membaiki kebanyakan masalah sistem seperti ranap, skrin hitam, logo Apple sentiasa dipaparkan, sentiasa dalam mod Pemulihan dan lain-lain.</translation>
    </message>
    <message>
        <source>Advanced Mode_title</source>
        <translation>Mod Lanjutan</translation>
    </message>
    <message>
        <source>(Delete Data)</source>
        <translation>(Padam Data)</translation>
    </message>
    <message>
        <source>Choose this mode if you forget your screen lock password, or if standard mode doesn't solve your device problems.</source>
        <translation>Pilih mod ini jika anda terlupa kata laluan kunci skrin, atau jika mod standard tidak menyelesaikan masalah peranti anda.</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Lanjutan</translation>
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
        <translation>Sila pilih jenis tetapan semula</translation>
    </message>
    <message>
        <source>Standard Reset</source>
        <translation>Tetapan Semula Standard</translation>
    </message>
    <message>
        <source>Need to unlock the device to help restore the default factory settings of the device, and solve problems such as network failures and no notification messages</source>
        <translation>Peranti perlu dibuka kunci untuk memulihkan tetapan kilang dan menyelesaikan masalah seperti gangguan rangkaian dan tiada pemberitahuan</translation>
    </message>
    <message>
        <source>Hard Reset</source>
        <translation>Tetapan Semula Penuh</translation>
    </message>
    <message>
        <source>No need to unlock the device, restore the device to factory settings to the latest operating system to help solve problems such as forgotten passwords, system freezes, insufficient memory, network failures, and no notification messages</source>
        <translation>Tanpa membuka kunci peranti, pulihkan tetapan kilang dengan sistem terkini untuk menyelesaikan kata laluan terlupa, sistem beku, memori tidak mencukupi, gangguan rangkaian dan tiada pemberitahuan</translation>
    </message>
    <message>
        <source>Tip: Resetting your device will erase all your device data and settings</source>
        <translation>Petua: Menetapkan semula peranti akan memadam semua data dan tetapan peranti anda</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Penuh</translation>
    </message>
</context>
<context>
    <name>CReviewDialog</name>
    <message>
        <source>Enjoying the program?</source>
        <translation>Suka program ini?</translation>
    </message>
    <message>
        <source>Enjoying %1?</source>
        <translation>Suka %1?</translation>
    </message>
    <message>
        <source>If it helped you, please take a moment to rate it. Your review helps us make it better.</source>
        <translation>Jika ia membantu anda, luangkan sedikit masa untuk menilainya. Ulasan anda membantu kami menambah baiknya.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Kemudian</translation>
    </message>
    <message>
        <source>Rate Now</source>
        <translation>Nilai Sekarang</translation>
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
        <translation>Tetapan semula standard gagal</translation>
    </message>
    <message>
        <source>The device reset failed, you can try the following manual operations, or perform a deep reset.</source>
        <translation>Tetapan semula peranti gagal. Anda boleh mencuba operasi manual berikut atau melakukan tetapan semula penuh.</translation>
    </message>
    <message>
        <source>The device accepted the reset but did not restart within a minute. Keep it connected and wait, or try the following manual operations.</source>
        <translation>Peranti telah menerima tetapan semula tetapi tidak dimulakan semula dalam masa seminit. Biarkan ia bersambung dan tunggu, atau cuba langkah manual berikut.</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>Kembali ke Utama</translation>
    </message>
    <message>
        <source>Hard Reset</source>
        <translation>Tetapan Semula Penuh</translation>
    </message>
    <message>
        <source>The device refused the reset because Find My is on. On the device, open Settings, tap your name, then Find My, and turn it off. Then plug the device in again.</source>
        <translation>Peranti menolak tetapan semula kerana Cari dihidupkan. Pada peranti, buka Seting, ketik nama anda, kemudian Cari, dan matikannya. Kemudian sambungkan peranti sekali lagi.</translation>
    </message>
    <message>
        <source>The device refused the reset: "%1". Change this on the device, then plug it in again.</source>
        <translation>Peranti menolak tetapan semula: "%1". Ubah perkara ini pada peranti, kemudian sambungkannya sekali lagi.</translation>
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
        <translation>Tetapan semula standard</translation>
    </message>
    <message>
        <source>After resetting the device, all data will be erased, and the jailbroken device will return to the non-jailbroken state</source>
        <translation>Selepas tetapan semula, semua data akan dipadam dan peranti yang di-jailbreak akan kembali ke keadaan tanpa jailbreak</translation>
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
        <translation>Tetapan semula standard berjaya</translation>
    </message>
    <message>
        <source>After a while the device will reboot and perform system configuration</source>
        <translation>Sebentar lagi peranti akan dimulakan semula dan mengkonfigurasi sistem</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Selesai</translation>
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
        <translation>Perisian tegar sedia</translation>
    </message>
    <message>
        <source>Firmware version </source>
        <translation>Versi perisian tegar </translation>
    </message>
    <message>
        <source>is ready</source>
        <translation>sedia</translation>
    </message>
    <message>
        <source>Device model:</source>
        <translation>Model peranti:</translation>
    </message>
    <message>
        <source>Start Standard Repair</source>
        <translation>Mula Pembaikan Standard</translation>
    </message>
    <message>
        <source>Start Advanced Repair</source>
        <translation>Mula Pembaikan Lanjutan</translation>
    </message>
    <message>
        <source>Start Hard Reset</source>
        <translation>Mula Tetapan Semula Penuh</translation>
    </message>
    <message>
        <source>Start Upgrate iOS</source>
        <translation>Mula Naik Taraf iOS</translation>
    </message>
    <message>
        <source>Start Downgrade iOS</source>
        <translation>Mula Turun Taraf iOS</translation>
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
        <translation>Tetapan semula standard peranti</translation>
    </message>
    <message>
        <source>Tip: Please unlock your device screen and trust this computer</source>
        <translation>Petua: Sila buka kunci skrin peranti anda dan percayai komputer ini</translation>
    </message>
    <message>
        <source>Standard reset is not available for this connection. Use Hard Reset instead.</source>
        <translation>Tetapan Semula Standard tidak tersedia untuk sambungan ini. Gunakan Tetapan Semula Penuh sebagai gantinya.</translation>
    </message>
    <message>
        <source>Start Standard Reset</source>
        <translation>Mula Tetapan Semula Standard</translation>
    </message>
    <message>
        <source>After resetting the device, all data will be erased, and the jailbroken device will return to the non-jailbroken state</source>
        <translation>Selepas tetapan semula, semua data akan dipadam dan peranti yang di-jailbreak akan kembali ke keadaan tanpa jailbreak</translation>
    </message>
</context>
<context>
    <name>CUnzipFirmwareFailView</name>
    <message>
        <source>Failed to extract firmware! The firmware folder or its drive cannot be written. Please check that the drive is connected and writable, or choose another folder, and then retry.</source>
        <translation>Gagal mengekstrak perisian tegar! Folder perisian tegar atau pemacunya tidak boleh ditulis. Sila pastikan pemacu disambungkan dan boleh ditulis, atau pilih folder lain, kemudian cuba semula.</translation>
    </message>
    <message>
        <source>CUnzipFirmwareFailView</source>
        <translation>CUnzipFirmwareFailView</translation>
    </message>
    <message>
        <source>Failed to extract firmware for insufficient space on the disk where you install the program. Please free up some space and then retry.</source>
        <translation>Gagal mengekstrak perisian tegar kerana ruang tidak mencukupi pada cakera tempat program dipasang. Sila kosongkan sedikit ruang dan cuba lagi.</translation>
    </message>
    <message>
        <source>Guide&gt;&gt;</source>
        <translation>Panduan&gt;&gt;</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Cuba Lagi</translation>
    </message>
    <message>
        <source>Failed to extract firmware! Your firmware is not downloaded completely or the file is damaged.</source>
        <translation>Gagal mengekstrak perisian tegar! Perisian tegar tidak dimuat turun sepenuhnya atau fail rosak.</translation>
    </message>
    <message>
        <source>Download  Again</source>
        <translation>Muat Turun Semula</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>Kembali ke Utama</translation>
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
        <translation>Sila pilih mod</translation>
    </message>
    <message>
        <source>Upgrate iOS</source>
        <translation>Naik Taraf iOS</translation>
    </message>
    <message>
        <source>Support system upgrade and retain data</source>
        <translation>Naik taraf sistem dan simpan data</translation>
    </message>
    <message>
        <source>Including version and test version</source>
        <translation>Termasuk versi rasmi dan versi ujian</translation>
    </message>
    <message>
        <source>Downgrade iOS</source>
        <translation>Turun Taraf iOS</translation>
    </message>
    <message>
        <source>Supports downgrading the system witout preserving data</source>
        <translation>Turun taraf sistem tanpa menyimpan data</translation>
    </message>
    <message>
        <source>Only for downgrading to an officially supported version by Apple</source>
        <translation>Hanya untuk turun taraf ke versi yang disokong secara rasmi oleh Apple</translation>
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
        <translation>Gagal mengekstrak perisian tegar! Perisian tegar tidak dimuat turun sepenuhnya atau fail rosak.</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>Muat Turun Semula</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>Kembali ke Utama</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Professional iOS/iPadOS/tvOS Repair Tool</source>
        <translation>Alat Pembaikan iOS/iPadOS/tvOS Profesional</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
</context>
<context>
    <name>ZVCoreWindow</name>
    <message>
        <source>Feedback</source>
        <translation>Maklum Balas</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimumkan</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maksimumkan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Laman Utama</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Sokongan</translation>
    </message>
</context>
<context>
    <name>CEnterDFUModeView</name>
    <message>
        <source>Hold down the Menu and Play/Pause buttons. Release them after about 6 seconds. When your Apple TV enters recovery mode, the program will proceed to the next step.</source>
        <translation>Tekan dan tahan butang Menu dan Main/Jeda. Lepaskan selepas kira-kira 6 saat. Apabila Apple TV anda memasuki mod pemulihan, program akan meneruskan ke langkah seterusnya.</translation>
    </message>
    <message>
        <source>Quickly press the Volume Up button first and then the Volume Down button. Press and hold the Side button until the screen turns black.</source>
        <translation>Tekan butang Naikkan Kelantangan dengan pantas, kemudian butang Perlahankan Kelantangan. Tekan dan tahan butang Sisi sehingga skrin menjadi hitam.</translation>
    </message>
    <message>
        <source>As soon as the screen goes black, press and hold the Volume Down button together with the Power button for 5 seconds.</source>
        <translation>Sebaik sahaja skrin menjadi hitam, tekan dan tahan butang Perlahankan Kelantangan bersama butang Kuasa selama 5 saat.</translation>
    </message>
    <message>
        <source>After 5 seconds, release the Power button but keep holding the Volume Down button for at least 5 seconds.</source>
        <translation>Selepas 5 saat, lepaskan butang Kuasa tetapi terus tahan butang Perlahankan Kelantangan sekurang-kurangnya 5 saat.</translation>
    </message>
    <message>
        <source>Press and hold the Side button and Volume Down button together for 8-10 seconds.</source>
        <translation>Tekan dan tahan butang Sisi dan butang Perlahankan Kelantangan bersama selama 8-10 saat.</translation>
    </message>
    <message>
        <source>Release the Side button but continue holding the Volume Down button for at least 5 seconds.</source>
        <translation>Lepaskan butang Sisi tetapi terus tahan butang Perlahankan Kelantangan sekurang-kurangnya 5 saat.</translation>
    </message>
    <message>
        <source>Press and hold Side button and Home button simultaneously for 8-10 seconds.</source>
        <translation>Tekan dan tahan butang Sisi dan butang Utama serentak selama 8-10 saat.</translation>
    </message>
    <message>
        <source>Release the Side button but continue holding the Home button for at least 5 seconds.</source>
        <translation>Lepaskan butang Sisi tetapi terus tahan butang Utama sekurang-kurangnya 5 saat.</translation>
    </message>
    <message>
        <source>Quickly press the Volume Up button first and then the Volume Down button. Press and hold the Power button until the screen turns black.</source>
        <translation>Tekan butang Naikkan Kelantangan dengan pantas, kemudian butang Perlahankan Kelantangan. Tekan dan tahan butang Kuasa sehingga skrin menjadi hitam.</translation>
    </message>
    <message>
        <source>Press and hold the Power button and Home button simultaneously for 8-10 seconds.</source>
        <translation>Tekan dan tahan butang Kuasa dan butang Utama serentak selama 8-10 saat.</translation>
    </message>
    <message>
        <source>Release the Power button but continue holding the Home button for at least 5 seconds.</source>
        <translation>Lepaskan butang Kuasa tetapi terus tahan butang Utama sekurang-kurangnya 5 saat.</translation>
    </message>
    <message>
        <source>Press and hold the Power button and Volume Down button together for 8-10 seconds.</source>
        <translation>Tekan dan tahan butang Kuasa dan butang Perlahankan Kelantangan bersama selama 8-10 saat.</translation>
    </message>
    <message>
        <source>Release the Power button but continue holding the Volume Down button for at least 5 seconds.</source>
        <translation>Lepaskan butang Kuasa tetapi terus tahan butang Perlahankan Kelantangan sekurang-kurangnya 5 saat.</translation>
    </message>
    <message>
        <source>Use a Micro-USB cable to connect your Apple TV and computer. For 3rd generation, plug in the power cord. For 2nd generation, leave it unplugged.</source>
        <translation>Gunakan kabel Micro-USB untuk menyambungkan Apple TV dan komputer anda. Untuk generasi ke-3, sambungkan kord kuasa. Untuk generasi ke-2, biarkan ia tidak bersambung.</translation>
    </message>
    <message>
        <source>Hold down the Menu and Down buttons on the Remote. Release the buttons until the indicator light on the box begins flashing rapidly.</source>
        <translation>Tekan dan tahan butang Menu dan Bawah pada alat kawalan jauh. Lepaskan apabila lampu penunjuk pada kotak mula berkelip dengan pantas.</translation>
    </message>
    <message>
        <source>Use a USB-C cable to connect your Apple TV and computer. Plug in the power cord.</source>
        <translation>Gunakan kabel USB-C untuk menyambungkan Apple TV dan komputer anda. Sambungkan kord kuasa.</translation>
    </message>
    <message>
        <source>Hold down the Menu and Home buttons on the Remote. Release the buttons until the indicator light on the box begins flashing rapidly.</source>
        <translation>Tekan dan tahan butang Menu dan Utama pada alat kawalan jauh. Lepaskan apabila lampu penunjuk pada kotak mula berkelip dengan pantas.</translation>
    </message>
    <message>
        <source>Please try to enter recovery mode</source>
        <translation>Sila cuba masuk mod pemulihan</translation>
    </message>
    <message>
        <source>Apple TV (3rd/2nd Generation)</source>
        <translation>Apple TV (Generasi ke-3/ke-2)</translation>
    </message>
    <message>
        <source>To begin repairing your device, make sure it's connected to the computer and follow the steps below to put it in Recovery/DFU Mode.</source>
        <translation>Untuk mula membaiki peranti anda, pastikan ia disambungkan ke komputer dan ikuti langkah di bawah untuk memasukkannya ke Mod Pemulihan/DFU.</translation>
    </message>
    <message>
        <source>View video operation tutorial</source>
        <translation>Lihat tutorial video</translation>
    </message>
    <message>
        <source>Other device types:</source>
        <translation>Jenis peranti lain:</translation>
    </message>
    <message>
        <source>iPhone 8 and above</source>
        <translation>iPhone 8 dan ke atas</translation>
    </message>
    <message>
        <source>Other iPhone Models</source>
        <translation>Model iPhone Lain</translation>
    </message>
    <message>
        <source>iPad Models with Face ID</source>
        <translation>Model iPad dengan Face ID</translation>
    </message>
    <message>
        <source>iPad Models with Home Button</source>
        <translation>Model iPad dengan Butang Utama</translation>
    </message>
    <message>
        <source>iPod touch 6 and ealier</source>
        <translation>iPod touch 6 dan lebih awal</translation>
    </message>
    <message>
        <source>or</source>
        <translation>atau</translation>
    </message>
    <message>
        <source>repair the iTunes driver</source>
        <translation>baiki pemacu iTunes</translation>
    </message>
    <message>
        <source>Can't enter DFU mode?</source>
        <translation>Tidak dapat masuk mod DFU?</translation>
    </message>
    <message>
        <source>Keep Holding Home Button</source>
        <translation>Terus Tekan Butang Utama</translation>
    </message>
    <message>
        <source>Click Start button.</source>
        <translation>Klik butang Mula.</translation>
    </message>
</context>
<context>
    <name>CEnterRecoveryModeView</name>
    <message>
        <source>Connect the device to your computer.</source>
        <translation>Sambungkan peranti ke komputer anda.</translation>
    </message>
    <message>
        <source>Quickly press the Volume Up button. Then quickly press the Volume Down button.</source>
        <translation>Tekan butang Naikkan Kelantangan dengan pantas. Kemudian tekan butang Perlahankan Kelantangan dengan pantas.</translation>
    </message>
    <message>
        <source>Press and hold the Power button until you see the &quot;Connect to iTunes&quot; logo. Don't release the button when you see Apple logo.</source>
        <translation>Tekan dan tahan butang Kuasa sehingga anda nampak logo &quot;Sambung ke iTunes&quot;. Jangan lepaskan butang apabila anda nampak logo Apple.</translation>
    </message>
    <message>
        <source>Please make sure your device is connected.</source>
        <translation>Sila pastikan peranti anda disambungkan.</translation>
    </message>
    <message>
        <source>Press and hold the Side and Volume Down buttons at the same time. Don't release the buttons when you see the Apple logo.</source>
        <translation>Tekan dan tahan butang Sisi dan Perlahankan Kelantangan serentak. Jangan lepaskan butang apabila anda nampak logo Apple.</translation>
    </message>
    <message>
        <source>Press and hold the Power and Home buttons at the same time. Don't release the buttons when you see the Apple logo.</source>
        <translation>Tekan dan tahan butang Kuasa dan Utama serentak. Jangan lepaskan butang apabila anda nampak logo Apple.</translation>
    </message>
    <message>
        <source>Press and hold the Power and Volume Down buttons at the same time. Don't release the buttons when you see the Apple logo.</source>
        <translation>Tekan dan tahan butang Kuasa dan Perlahankan Kelantangan serentak. Jangan lepaskan butang apabila anda nampak logo Apple.</translation>
    </message>
    <message>
        <source>Keep holding both buttons until you see the icon &quot;Connect to iTunes&quot; on your device.</source>
        <translation>Terus tahan kedua-dua butang sehingga anda nampak ikon &quot;Sambung ke iTunes&quot; pada peranti anda.</translation>
    </message>
    <message>
        <source>Use a Micro-USB cable to connect your Apple TV and computer. For 3rd generation, plug in the power cord. For 2nd generation, leave it unplugged.</source>
        <translation>Gunakan kabel Micro-USB untuk menyambungkan Apple TV dan komputer anda. Untuk generasi ke-3, sambungkan kord kuasa. Untuk generasi ke-2, biarkan ia tidak bersambung.</translation>
    </message>
    <message>
        <source>Use a USB-C cable to connect your Apple TV and computer. Plug in the power cord.</source>
        <translation>Gunakan kabel USB-C untuk menyambungkan Apple TV dan komputer anda. Sambungkan kord kuasa.</translation>
    </message>
    <message>
        <source>Hold down the Menu and Down buttons on the Remote. Release the buttons until the indicator light on the box begins flashing rapidly.</source>
        <translation>Tekan dan tahan butang Menu dan Bawah pada alat kawalan jauh. Lepaskan apabila lampu penunjuk pada kotak mula berkelip dengan pantas.</translation>
    </message>
    <message>
        <source>Hold down the Menu and Home buttons on the Remote. Release the buttons until the indicator light on the box begins flashing rapidly.</source>
        <translation>Tekan dan tahan butang Menu dan Utama pada alat kawalan jauh. Lepaskan apabila lampu penunjuk pada kotak mula berkelip dengan pantas.</translation>
    </message>
    <message>
        <source>Hold down the Menu and Play/Pause buttons. Release them after about 6 seconds. When your Apple TV enters recovery mode, the program will proceed to the next step.</source>
        <translation>Tekan dan tahan butang Menu dan Main/Jeda. Lepaskan selepas kira-kira 6 saat. Apabila Apple TV anda memasuki mod pemulihan, program akan meneruskan ke langkah seterusnya.</translation>
    </message>
    <message>
        <source>Can't enter recovery mode?</source>
        <translation>Tidak dapat masuk mod pemulihan?</translation>
    </message>
    <message>
        <source>Please try to enter DFU mode</source>
        <translation>Sila cuba masuk mod DFU</translation>
    </message>
    <message>
        <source>Apple TV (3rd/2nd Generation)</source>
        <translation>Apple TV (Generasi ke-3/ke-2)</translation>
    </message>
    <message>
        <source>To begin repairing your device, make sure it's connected to the computer and follow the steps below to put it in Recovery/DFU Mode.</source>
        <translation>Untuk mula membaiki peranti anda, pastikan ia disambungkan ke komputer dan ikuti langkah di bawah untuk memasukkannya ke Mod Pemulihan/DFU.</translation>
    </message>
    <message>
        <source>View video operation tutorial</source>
        <translation>Lihat tutorial video</translation>
    </message>
    <message>
        <source>Other device types:</source>
        <translation>Jenis peranti lain:</translation>
    </message>
    <message>
        <source>iPhone 8 and above</source>
        <translation>iPhone 8 dan ke atas</translation>
    </message>
    <message>
        <source>Other iPhone Models</source>
        <translation>Model iPhone Lain</translation>
    </message>
    <message>
        <source>iPad Models with Face ID</source>
        <translation>Model iPad dengan Face ID</translation>
    </message>
    <message>
        <source>iPad Models with Home Button</source>
        <translation>Model iPad dengan Butang Utama</translation>
    </message>
    <message>
        <source>iPod touch 6 and ealier</source>
        <translation>iPod touch 6 dan lebih awal</translation>
    </message>
    <message>
        <source>or</source>
        <translation>atau</translation>
    </message>
    <message>
        <source>repair the iTunes driver</source>
        <translation>baiki pemacu iTunes</translation>
    </message>
</context>
<context>
    <name>EnterDFUModeView</name>
    <message>
        <source>Start </source>
        <translation>Mula</translation>
    </message>
</context>
</TS>
