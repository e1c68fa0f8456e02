<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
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
        <translation>Hubungkan perangkat ke komputer</translation>
    </message>
    <message>
        <source>Tip: Please make sure that the USB cable has the function of data transmission and can be used normally</source>
        <translation>Tips: pastikan kabel USB mendukung transfer data dan berfungsi normal</translation>
    </message>
    <message>
        <source>Device connected but not recognized?</source>
        <translation>Perangkat terhubung tetapi tidak dikenali?</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>tidak terhubung</translation>
    </message>
    <message>
        <source>Getting...</source>
        <translation>Mengambil...</translation>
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
        <translation>Masuk ke mode pemulihan, mohon tunggu</translation>
    </message>
    <message>
        <source>Exit recovery mode, please wait</source>
        <translation>Keluar dari mode pemulihan, mohon tunggu</translation>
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
        <translation>Berhasil masuk ke mode pemulihan</translation>
    </message>
    <message>
        <source>Failed to enter recovery mode</source>
        <translation>Gagal masuk ke mode pemulihan</translation>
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
        <translation>Berhasil keluar dari mode pemulihan</translation>
    </message>
    <message>
        <source>Failed to exit recovery mode</source>
        <translation>Gagal keluar dari mode pemulihan</translation>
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
        <translation>Unduhan firmware gagal. Kembali untuk memeriksa koneksi jaringan Anda lalu coba lagi.</translation>
    </message>
    <message>
        <source>browser download</source>
        <translation>unduh melalui browser</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Coba lagi</translation>
    </message>
</context>
<context>
    <name>CFirmwareDownloadView</name>
    <message>
        <source>The firmware cannot be saved in the folder you&apos;ve chosen. Please check that the folder still exists and can be written, or change the download path and try again.</source>
        <translation>Firmware tidak dapat disimpan di folder yang Anda pilih. Periksa apakah folder tersebut masih ada dan dapat ditulisi, atau ubah jalur unduhan lalu coba lagi.</translation>
    </message>
    <message>
        <source>The download cannot be noted: neither %1 nor %2 can be written, and the program notes every firmware download there so that an unfinished one can be cleaned up later. Please make one of them writable and try again.</source>
        <translation>Unduhan tidak dapat dicatat: %1 maupun %2 tidak dapat ditulisi, dan program mencatat setiap unduhan firmware di sana agar unduhan yang belum selesai dapat dibersihkan nanti. Buat salah satunya dapat ditulisi lalu coba lagi.</translation>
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
        <translation>Ruang penyimpanan tidak cukup. Kosongkan disk yang dipilih untuk firmware atau ubah lokasi unduhan, lalu coba lagi.</translation>
    </message>
    <message>
        <source>Are you sure you want to stop downloading the firmware package?</source>
        <translation>Yakin ingin menghentikan unduhan paket firmware?</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Hentikan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Start Standard Repair</source>
        <translation>Mulai Perbaikan Standar</translation>
    </message>
    <message>
        <source>Start Advanced Repair</source>
        <translation>Mulai Perbaikan Lanjutan</translation>
    </message>
    <message>
        <source>Start Hard Reset</source>
        <translation>Mulai Reset Total</translation>
    </message>
    <message>
        <source>Start Upgrate iOS</source>
        <translation>Mulai Upgrade iOS</translation>
    </message>
    <message>
        <source>Start Downgrade iOS</source>
        <translation>Mulai Downgrade iOS</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Unduh</translation>
    </message>
    <message>
        <source>Stopping downloading firmware...</source>
        <translation>Menghentikan unduhan firmware...</translation>
    </message>
    <message>
        <source>Downloading firmware, please wait...</source>
        <translation>Mengunduh firmware, mohon tunggu...</translation>
    </message>
</context>
<context>
    <name>CFirmwareMgrView</name>
    <message>
        <source>N/A</source>
        <translation>Tidak ada</translation>
    </message>
    <message>
        <source>CFirmwareMgrView</source>
        <translation>CFirmwareMgrView</translation>
    </message>
    <message>
        <source>It may take a long time to download the firmware package, please be patient</source>
        <translation>Mengunduh paket firmware bisa memakan waktu lama, mohon bersabar</translation>
    </message>
    <message>
        <source>Before starting the repair, you need to download or import the firmware</source>
        <translation>Sebelum memulai perbaikan, Anda perlu mengunduh atau mengimpor firmware</translation>
    </message>
    <message>
        <source>Before starting the reset, you need to download or import the firmware</source>
        <translation>Sebelum memulai reset, Anda perlu mengunduh atau mengimpor firmware</translation>
    </message>
    <message>
        <source>Before starting the Upgrate, you need to download or import the firmware</source>
        <translation>Sebelum memulai upgrade, Anda perlu mengunduh atau mengimpor firmware</translation>
    </message>
    <message>
        <source>Your current device cannot be upgraded, it is already the highest version officially supported by Apple</source>
        <translation>Perangkat Anda tidak dapat di-upgrade, versinya sudah yang tertinggi yang didukung resmi oleh Apple</translation>
    </message>
    <message>
        <source>Before starting the Downgrade, you need to download or import the firmware</source>
        <translation>Sebelum memulai downgrade, Anda perlu mengunduh atau mengimpor firmware</translation>
    </message>
    <message>
        <source>Your current device cannot be downgraded, it is already the minimum version officially supported by Apple</source>
        <translation>Perangkat Anda tidak dapat di-downgrade, versinya sudah yang terendah yang didukung resmi oleh Apple</translation>
    </message>
    <message>
        <source>Getting...</source>
        <translation>Mengambil...</translation>
    </message>
    <message>
        <source>Device model:</source>
        <translation>Model perangkat:</translation>
    </message>
    <message>
        <source>Native system:</source>
        <translation>Sistem saat ini:</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Versi firmware:</translation>
    </message>
    <message>
        <source>Download path:</source>
        <translation>Lokasi unduhan:</translation>
    </message>
    <message>
        <source>Tip: Downgrade iOS will erase all your device data and settings</source>
        <translation>Tips: Downgrade iOS akan menghapus semua data dan pengaturan perangkat Anda</translation>
    </message>
    <message>
        <source>Please note that beta system users do not currently support data retention during the downgrade process. We recommend selecting Delete Data and Downgrade.</source>
        <translation>Pengguna sistem beta saat ini belum dapat mempertahankan data saat downgrade. Kami sarankan memilih Hapus Data dan Downgrade.</translation>
    </message>
    <message>
        <source>Can't get the firmware?</source>
        <translation>Tidak bisa mendapatkan firmware?</translation>
    </message>
    <message>
        <source>download via browser</source>
        <translation>unduh melalui browser</translation>
    </message>
    <message>
        <source>Firmware has been downloaded to your computer?</source>
        <translation>Firmware sudah diunduh ke komputer Anda?</translation>
    </message>
    <message>
        <source>Select it</source>
        <translation>Pilih</translation>
    </message>
    <message>
        <source>manually to start the fix now</source>
        <translation>secara manual untuk memulai perbaikan sekarang</translation>
    </message>
    <message>
        <source>Select the firmware package to fix your iOS system</source>
        <translation>Pilih paket firmware untuk memperbaiki sistem iOS Anda</translation>
    </message>
    <message>
        <source>zip Files (*.zip *.ipsw *.bmp)</source>
        <translation>File zip (*.zip *.ipsw *.bmp)</translation>
    </message>
    <message>
        <source>Select a folder to save the firmware file</source>
        <translation>Pilih folder untuk menyimpan file firmware</translation>
    </message>
    <message>
        <source>This device is too new for the installed restore tools. It cannot be restored on this computer.</source>
        <translation>Perangkat ini terlalu baru untuk alat pemulihan yang terpasang. Perangkat tidak dapat dipulihkan di komputer ini.</translation>
    </message>
    <message>
        <source>The installed restore tools cannot restore this iOS version. Choose an earlier version or install a newer idevicerestore.</source>
        <translation>Alat pemulihan yang terpasang tidak dapat memulihkan versi iOS ini. Pilih versi yang lebih lama atau pasang idevicerestore yang lebih baru.</translation>
    </message>
    <message>
        <source>No firmware catalogue is set, so no firmware can be listed. Set one in RestovaneConfig.ini or select a firmware package manually.</source>
        <translation>Tidak ada katalog firmware yang diatur, sehingga tidak ada firmware yang dapat ditampilkan. Atur satu di RestovaneConfig.ini atau pilih paket firmware secara manual.</translation>
    </message>
    <message>
        <source>The firmware catalogue could not be reached. Check the internet connection and try again, or select a firmware package manually.</source>
        <translation>Katalog firmware tidak dapat dijangkau. Periksa koneksi internet dan coba lagi, atau pilih paket firmware secara manual.</translation>
    </message>
    <message>
        <source>The firmware catalogue answered, but its answer could not be used. Select a firmware package manually.</source>
        <translation>Katalog firmware merespons, tetapi responsnya tidak dapat digunakan. Pilih paket firmware secara manual.</translation>
    </message>
    <message>
        <source>The firmware catalogue lists no signed firmware for this device model, and only signed firmware can be restored.</source>
        <translation>Katalog firmware tidak mencantumkan firmware bertanda tangan untuk model perangkat ini, dan hanya firmware bertanda tangan yang dapat dipulihkan.</translation>
    </message>
    <message>
        <source>The installed restore tools cannot restore the newest iOS version, which this mode always uses. Select an earlier firmware package manually, choose an earlier version in the repair's Advanced Mode, or install a newer idevicerestore.</source>
        <translation>Alat pemulihan yang terpasang tidak dapat memulihkan versi iOS terbaru, yang selalu digunakan mode ini. Pilih paket firmware yang lebih lama secara manual, pilih versi yang lebih lama di Mode Lanjutan perbaikan, atau pasang idevicerestore yang lebih baru.</translation>
    </message>
    <message>
        <source>The installed restore tools cannot restore this iOS version. Select a firmware package of an earlier version manually, or install a newer idevicerestore.</source>
        <translation>Alat pemulihan yang terpasang tidak dapat memulihkan versi iOS ini. Pilih paket firmware dari versi yang lebih lama secara manual, atau pasang idevicerestore yang lebih baru.</translation>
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
        <translation>Mengambil firmware, mohon tunggu...</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Versi firmware</translation>
    </message>
    <message>
        <source>is available for download</source>
        <translation>tersedia untuk diunduh</translation>
    </message>
    <message>
        <source>is ready</source>
        <translation>siap</translation>
    </message>
    <message>
        <source>No matching firmware package yet</source>
        <translation>Belum ada paket firmware yang cocok</translation>
    </message>
    <message>
        <source>Your device does not have a matching firmware package</source>
        <translation>Perangkat Anda tidak memiliki paket firmware yang cocok</translation>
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
        <translation>Perbaiki Lagi</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>Kembali ke Beranda</translation>
    </message>
    <message>
        <source>1. Reconnect your device and</source>
        <translation>1. Hubungkan ulang perangkat Anda dan</translation>
    </message>
    <message>
        <source>inspect iTunes</source>
        <translation>periksa iTunes</translation>
    </message>
    <message>
        <source>, then try again.</source>
        <translation>, lalu coba lagi.</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Mode Lanjutan</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>2. If the fix still fails, go back and try another firmware version.</source>
        <translation>2. Jika perbaikan masih gagal, kembali dan coba versi firmware lain.</translation>
    </message>
    <message>
        <source>2. If the reset still fails, go back to try other firmware versions or use</source>
        <translation>2. Jika reset masih gagal, kembali untuk mencoba versi firmware lain atau gunakan</translation>
    </message>
    <message>
        <source>2. If the upgrate still fails,go back to other firmware versions</source>
        <translation>2. Jika upgrade masih gagal, kembali ke versi firmware lain</translation>
    </message>
    <message>
        <source>2. If the downgrade still fails,go back to other firmware versions</source>
        <translation>2. Jika downgrade masih gagal, kembali ke versi firmware lain</translation>
    </message>
    <message>
        <source>2. If it still fails, go back to try other firmware versions or use</source>
        <translation>2. Jika masih gagal, kembali untuk mencoba versi firmware lain atau gunakan</translation>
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
        <translation>Reset Total berhasil. Tunggu sebentar, perangkat Anda akan segera menyala</translation>
    </message>
    <message>
        <source>iOS upgrade successful. Wait for a short time. your device will start soon</source>
        <translation>Upgrade iOS berhasil. Tunggu sebentar, perangkat Anda akan segera menyala</translation>
    </message>
    <message>
        <source>iOS Downgrade successful. Wait for a short time. your device will start soon</source>
        <translation>Downgrade iOS berhasil. Tunggu sebentar, perangkat Anda akan segera menyala</translation>
    </message>
    <message>
        <source>The program has successfully fixed your device. Wait for a short time. Your device will start soon.</source>
        <translation>Program telah berhasil memperbaiki perangkat Anda. Tunggu sebentar, perangkat Anda akan segera menyala.</translation>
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
        <translation>Biarkan perangkat Anda tetap terhubung dan jangan digunakan agar tidak mati total</translation>
    </message>
    <message>
        <source>(a) If you can see the progress bar on your device and it is still moving, keep waiting.</source>
        <translation>(a) Jika Anda melihat bilah kemajuan pada perangkat dan masih bergerak, teruslah menunggu.</translation>
    </message>
    <message>
        <source>(b) If there is no progress bar or your device is stuck in other modes, click the button &quot;Quit&quot; to close the program, and then restart it to try again.</source>
        <translation>(b) Jika tidak ada bilah kemajuan atau perangkat Anda terjebak di mode lain, klik tombol &quot;Keluar&quot; untuk menutup program, lalu jalankan lagi untuk mencoba kembali.</translation>
    </message>
    <message>
        <source>The fixing process is stuck.</source>
        <translation>Proses perbaikan macet.</translation>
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
        <translation>Perbaiki iTunes</translation>
    </message>
    <message>
        <source>Message Center</source>
        <translation>Pusat Pesan</translation>
    </message>
    <message>
        <source>Quorvia makes simple, dependable tools that repair, reset and update iPhone, iPad, iPod touch and Apple TV, so that everyone can keep their devices running without losing their data.</source>
        <translation>Quorvia membuat alat yang sederhana dan andal untuk memperbaiki, mereset, dan memperbarui iPhone, iPad, iPod touch, dan Apple TV, agar semua orang dapat terus memakai perangkatnya tanpa kehilangan data.</translation>
    </message>
    <message>
        <source>Standard Mode</source>
        <translation>Mode Standar</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Mode Lanjutan</translation>
    </message>
    <message>
        <source>Standard Reset</source>
        <translation>Reset Standar</translation>
    </message>
    <message>
        <source>Hard Reset</source>
        <translation>Reset Total</translation>
    </message>
    <message>
        <source>Upgrate iOS</source>
        <translation>Upgrade iOS</translation>
    </message>
    <message>
        <source>Downgrade iOS</source>
        <translation>Downgrade iOS</translation>
    </message>
    <message>
        <source>Are you sure that you want to exit the program?</source>
        <translation>Yakin ingin keluar dari program?</translation>
    </message>
    <message>
        <source>The program could not be restarted. Please close it and start it again.</source>
        <translation>Program tidak dapat dimulai ulang. Tutup program lalu jalankan lagi.</translation>
    </message>
    <message>
        <source>To work normally, Quorvia Mendrel will prevent iTunes from opening. If you want to open iTunes, you need to close the program.</source>
        <translation>Agar dapat bekerja normal, Quorvia Mendrel akan mencegah iTunes terbuka. Jika ingin membuka iTunes, Anda perlu menutup program.</translation>
    </message>
    <message>
        <source>A restore of your device is running. Exiting now stops it, and the device may then need to be restored again. Are you sure that you want to exit the program?</source>
        <translation>Pemulihan perangkat Anda sedang berjalan. Keluar sekarang akan menghentikannya, dan perangkat mungkin perlu dipulihkan lagi. Apakah Anda yakin ingin keluar dari program?</translation>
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
        <translation>Perbaikan Sistem Apple</translation>
    </message>
    <message>
        <source>Fix most of the system problems, such as crash, black screen, always displaying Apple logo, always in Recovery mode, etc.</source>
        <translation>Memperbaiki sebagian besar masalah sistem, seperti crash, layar hitam, logo Apple terus tampil, terus dalam mode Pemulihan, dll.</translation>
    </message>
    <message>
        <source>Start Repair</source>
        <translation>Mulai Perbaikan</translation>
    </message>
    <message>
        <source>Enter/Exit Recovery Mode</source>
        <translation>Masuk/Keluar Mode Pemulihan</translation>
    </message>
    <message>
        <source>One click to enter or exit recovery mode without any operation on your device.</source>
        <translation>Satu klik untuk masuk atau keluar dari mode pemulihan tanpa perlu mengoperasikan perangkat Anda.</translation>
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
        <translation>Reset iDevice</translation>
    </message>
    <message>
        <source>Get your iPhone/iPad/iPod Touch easily reset to different status as you want.</source>
        <translation>Reset iPhone/iPad/iPod Touch Anda dengan mudah ke status yang Anda inginkan.</translation>
    </message>
    <message>
        <source>IOS Upgrade/Downgrade</source>
        <translation>Upgrade/Downgrade iOS</translation>
    </message>
    <message>
        <source>iPhone free upgrade / downgrade to easily update your mobile phone system</source>
        <translation>Upgrade / downgrade iPhone gratis untuk memperbarui sistem ponsel Anda dengan mudah</translation>
    </message>
    <message>
        <source>FREE</source>
        <translation>GRATIS</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The one-key entry/exit recovery mode function needs to use a USB cable to connect your device to the computer.</source>
        <translation>Fungsi masuk/keluar mode pemulihan satu klik memerlukan kabel USB untuk menghubungkan perangkat ke komputer.</translation>
    </message>
    <message>
        <source>Device connected but not recognized?</source>
        <translation>Perangkat terhubung tetapi tidak dikenali?</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>BARU</translation>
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
        <translation>Buka kunci layar perangkat</translation>
    </message>
    <message>
        <source>Replace the USB port and reconnect the device</source>
        <translation>Ganti port USB dan hubungkan ulang perangkat</translation>
    </message>
    <message>
        <source>Replace with a new USB cable</source>
        <translation>Ganti dengan kabel USB baru</translation>
    </message>
    <message>
        <source>The above methods still fail to connect the device, please try to use the</source>
        <translation>Jika cara di atas masih gagal menghubungkan perangkat, coba gunakan fungsi</translation>
    </message>
    <message>
        <source>system repair</source>
        <translation>perbaikan sistem</translation>
    </message>
    <message>
        <source>function to repair your device</source>
        <translation>untuk memperbaiki perangkat Anda</translation>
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
        <translation>Pilih jenis perbaikan</translation>
    </message>
    <message>
        <source>Standard Mode</source>
        <translation>Mode Standar</translation>
    </message>
    <message>
        <source>(Retain Data)</source>
        <translation>(Data Tetap Ada)</translation>
    </message>
    <message>
        <source>Fix most of the system problems, such as crash, black screen, always displaying Apple logo, always in Recovery mode, etc,</source>
        <translation>Memperbaiki sebagian besar masalah sistem, seperti crash, layar hitam, logo Apple terus tampil, terus dalam mode Pemulihan, dll.</translation>
    </message>
    <message>
        <source>Advanced Mode_title</source>
        <translation>Mode Lanjutan</translation>
    </message>
    <message>
        <source>(Delete Data)</source>
        <translation>(Data Dihapus)</translation>
    </message>
    <message>
        <source>Choose this mode if you forget your screen lock password, or if standard mode doesn't solve your device problems.</source>
        <translation>Pilih mode ini jika Anda lupa kode sandi layar, atau jika mode standar tidak menyelesaikan masalah perangkat Anda.</translation>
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
        <translation>Pilih jenis reset</translation>
    </message>
    <message>
        <source>Standard Reset</source>
        <translation>Reset Standar</translation>
    </message>
    <message>
        <source>Need to unlock the device to help restore the default factory settings of the device, and solve problems such as network failures and no notification messages</source>
        <translation>Perangkat perlu dibuka kuncinya untuk memulihkan pengaturan pabrik dan mengatasi masalah seperti gangguan jaringan dan notifikasi yang tidak muncul</translation>
    </message>
    <message>
        <source>Hard Reset</source>
        <translation>Reset Total</translation>
    </message>
    <message>
        <source>No need to unlock the device, restore the device to factory settings to the latest operating system to help solve problems such as forgotten passwords, system freezes, insufficient memory, network failures, and no notification messages</source>
        <translation>Tanpa membuka kunci perangkat, pulihkan pengaturan pabrik dengan sistem terbaru untuk mengatasi kata sandi terlupa, sistem macet, memori kurang, gangguan jaringan, dan notifikasi yang tidak muncul</translation>
    </message>
    <message>
        <source>Tip: Resetting your device will erase all your device data and settings</source>
        <translation>Tips: Mereset perangkat akan menghapus semua data dan pengaturan perangkat Anda</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>CReviewDialog</name>
    <message>
        <source>Enjoying the program?</source>
        <translation>Suka dengan program ini?</translation>
    </message>
    <message>
        <source>Enjoying %1?</source>
        <translation>Suka dengan %1?</translation>
    </message>
    <message>
        <source>If it helped you, please take a moment to rate it. Your review helps us make it better.</source>
        <translation>Jika program ini membantu, luangkan waktu sejenak untuk menilainya. Ulasan Anda membantu kami membuatnya lebih baik.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Nanti</translation>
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
        <translation>Reset standar gagal</translation>
    </message>
    <message>
        <source>The device reset failed, you can try the following manual operations, or perform a deep reset.</source>
        <translation>Reset perangkat gagal. Anda dapat mencoba langkah manual berikut, atau melakukan reset total.</translation>
    </message>
    <message>
        <source>The device accepted the reset but did not restart within a minute. Keep it connected and wait, or try the following manual operations.</source>
        <translation>Perangkat telah menerima reset tetapi tidak memulai ulang dalam satu menit. Biarkan tetap terhubung dan tunggu, atau coba langkah manual berikut.</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>Kembali ke Beranda</translation>
    </message>
    <message>
        <source>Hard Reset</source>
        <translation>Reset Total</translation>
    </message>
    <message>
        <source>The device refused the reset because Find My is on. On the device, open Settings, tap your name, then Find My, and turn it off. Then plug the device in again.</source>
        <translation>Perangkat menolak reset karena Lacak diaktifkan. Di perangkat, buka Pengaturan, ketuk nama Anda, lalu Lacak, dan nonaktifkan. Lalu sambungkan perangkat lagi.</translation>
    </message>
    <message>
        <source>The device refused the reset: "%1". Change this on the device, then plug it in again.</source>
        <translation>Perangkat menolak reset: "%1". Ubah hal ini di perangkat, lalu sambungkan lagi.</translation>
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
        <translation>Reset standar</translation>
    </message>
    <message>
        <source>After resetting the device, all data will be erased, and the jailbroken device will return to the non-jailbroken state</source>
        <translation>Setelah reset, semua data akan dihapus dan perangkat yang di-jailbreak akan kembali ke kondisi tanpa jailbreak</translation>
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
        <translation>Reset standar berhasil</translation>
    </message>
    <message>
        <source>After a while the device will reboot and perform system configuration</source>
        <translation>Sebentar lagi perangkat akan memulai ulang dan mengonfigurasi sistem</translation>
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
        <translation>Firmware siap</translation>
    </message>
    <message>
        <source>Firmware version </source>
        <translation>Versi firmware </translation>
    </message>
    <message>
        <source>is ready</source>
        <translation>siap</translation>
    </message>
    <message>
        <source>Device model:</source>
        <translation>Model perangkat:</translation>
    </message>
    <message>
        <source>Start Standard Repair</source>
        <translation>Mulai Perbaikan Standar</translation>
    </message>
    <message>
        <source>Start Advanced Repair</source>
        <translation>Mulai Perbaikan Lanjutan</translation>
    </message>
    <message>
        <source>Start Hard Reset</source>
        <translation>Mulai Reset Total</translation>
    </message>
    <message>
        <source>Start Upgrate iOS</source>
        <translation>Mulai Upgrade iOS</translation>
    </message>
    <message>
        <source>Start Downgrade iOS</source>
        <translation>Mulai Downgrade iOS</translation>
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
        <translation>Reset standar perangkat</translation>
    </message>
    <message>
        <source>Tip: Please unlock your device screen and trust this computer</source>
        <translation>Tips: Buka kunci layar perangkat Anda dan percayai komputer ini</translation>
    </message>
    <message>
        <source>Standard reset is not available for this connection. Use Hard Reset instead.</source>
        <translation>Reset Standar tidak tersedia untuk koneksi ini. Gunakan Reset Total sebagai gantinya.</translation>
    </message>
    <message>
        <source>Start Standard Reset</source>
        <translation>Mulai Reset Standar</translation>
    </message>
    <message>
        <source>After resetting the device, all data will be erased, and the jailbroken device will return to the non-jailbroken state</source>
        <translation>Setelah reset, semua data akan dihapus dan perangkat yang di-jailbreak akan kembali ke kondisi tanpa jailbreak</translation>
    </message>
</context>
<context>
    <name>CUnzipFirmwareFailView</name>
    <message>
        <source>Failed to extract firmware! The firmware folder or its drive cannot be written. Please check that the drive is connected and writable, or choose another folder, and then retry.</source>
        <translation>Gagal mengekstrak firmware! Folder firmware atau drive-nya tidak dapat ditulisi. Periksa apakah drive tersambung dan dapat ditulisi, atau pilih folder lain, lalu coba lagi.</translation>
    </message>
    <message>
        <source>CUnzipFirmwareFailView</source>
        <translation>CUnzipFirmwareFailView</translation>
    </message>
    <message>
        <source>Failed to extract firmware for insufficient space on the disk where you install the program. Please free up some space and then retry.</source>
        <translation>Gagal mengekstrak firmware karena ruang tidak cukup pada disk tempat program dipasang. Kosongkan sebagian ruang lalu coba lagi.</translation>
    </message>
    <message>
        <source>Guide&gt;&gt;</source>
        <translation>Panduan&gt;&gt;</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Coba Lagi</translation>
    </message>
    <message>
        <source>Failed to extract firmware! Your firmware is not downloaded completely or the file is damaged.</source>
        <translation>Gagal mengekstrak firmware! Firmware belum terunduh lengkap atau file rusak.</translation>
    </message>
    <message>
        <source>Download  Again</source>
        <translation>Unduh Lagi</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>Kembali ke Beranda</translation>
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
        <translation>Pilih mode</translation>
    </message>
    <message>
        <source>Upgrate iOS</source>
        <translation>Upgrade iOS</translation>
    </message>
    <message>
        <source>Support system upgrade and retain data</source>
        <translation>Upgrade sistem dengan data tetap ada</translation>
    </message>
    <message>
        <source>Including version and test version</source>
        <translation>Termasuk versi resmi dan versi uji</translation>
    </message>
    <message>
        <source>Downgrade iOS</source>
        <translation>Downgrade iOS</translation>
    </message>
    <message>
        <source>Supports downgrading the system witout preserving data</source>
        <translation>Downgrade sistem tanpa mempertahankan data</translation>
    </message>
    <message>
        <source>Only for downgrading to an officially supported version by Apple</source>
        <translation>Hanya untuk downgrade ke versi yang didukung resmi oleh Apple</translation>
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
        <translation>Gagal mengekstrak firmware! Firmware belum terunduh lengkap atau file rusak.</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>Unduh Lagi</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>Kembali ke Beranda</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Professional iOS/iPadOS/tvOS Repair Tool</source>
        <translation>Alat Perbaikan iOS/iPadOS/tvOS Profesional</translation>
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
        <translation>Umpan Balik</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Perkecil</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Perbesar</translation>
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
        <translation>Beranda</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Dukungan</translation>
    </message>
</context>
<context>
    <name>CEnterDFUModeView</name>
    <message>
        <source>Hold down the Menu and Play/Pause buttons. Release them after about 6 seconds. When your Apple TV enters recovery mode, the program will proceed to the next step.</source>
        <translation>Tahan tombol Menu dan Putar/Jeda. Lepaskan setelah sekitar 6 detik. Saat Apple TV Anda masuk mode pemulihan, program akan lanjut ke langkah berikutnya.</translation>
    </message>
    <message>
        <source>Quickly press the Volume Up button first and then the Volume Down button. Press and hold the Side button until the screen turns black.</source>
        <translation>Tekan cepat tombol Volume Naik lalu tombol Volume Turun. Tekan dan tahan tombol Samping hingga layar menjadi hitam.</translation>
    </message>
    <message>
        <source>As soon as the screen goes black, press and hold the Volume Down button together with the Power button for 5 seconds.</source>
        <translation>Begitu layar menjadi hitam, tekan dan tahan tombol Volume Turun bersama tombol Daya selama 5 detik.</translation>
    </message>
    <message>
        <source>After 5 seconds, release the Power button but keep holding the Volume Down button for at least 5 seconds.</source>
        <translation>Setelah 5 detik, lepaskan tombol Daya tetapi tetap tahan tombol Volume Turun setidaknya 5 detik.</translation>
    </message>
    <message>
        <source>Press and hold the Side button and Volume Down button together for 8-10 seconds.</source>
        <translation>Tekan dan tahan tombol Samping dan tombol Volume Turun bersamaan selama 8-10 detik.</translation>
    </message>
    <message>
        <source>Release the Side button but continue holding the Volume Down button for at least 5 seconds.</source>
        <translation>Lepaskan tombol Samping tetapi tetap tahan tombol Volume Turun setidaknya 5 detik.</translation>
    </message>
    <message>
        <source>Press and hold Side button and Home button simultaneously for 8-10 seconds.</source>
        <translation>Tekan dan tahan tombol Samping dan tombol Home bersamaan selama 8-10 detik.</translation>
    </message>
    <message>
        <source>Release the Side button but continue holding the Home button for at least 5 seconds.</source>
        <translation>Lepaskan tombol Samping tetapi tetap tahan tombol Home setidaknya 5 detik.</translation>
    </message>
    <message>
        <source>Quickly press the Volume Up button first and then the Volume Down button. Press and hold the Power button until the screen turns black.</source>
        <translation>Tekan cepat tombol Volume Naik lalu tombol Volume Turun. Tekan dan tahan tombol Daya hingga layar menjadi hitam.</translation>
    </message>
    <message>
        <source>Press and hold the Power button and Home button simultaneously for 8-10 seconds.</source>
        <translation>Tekan dan tahan tombol Daya dan tombol Home bersamaan selama 8-10 detik.</translation>
    </message>
    <message>
        <source>Release the Power button but continue holding the Home button for at least 5 seconds.</source>
        <translation>Lepaskan tombol Daya tetapi tetap tahan tombol Home setidaknya 5 detik.</translation>
    </message>
    <message>
        <source>Press and hold the Power button and Volume Down button together for 8-10 seconds.</source>
        <translation>Tekan dan tahan tombol Daya dan tombol Volume Turun bersamaan selama 8-10 detik.</translation>
    </message>
    <message>
        <source>Release the Power button but continue holding the Volume Down button for at least 5 seconds.</source>
        <translation>Lepaskan tombol Daya tetapi tetap tahan tombol Volume Turun setidaknya 5 detik.</translation>
    </message>
    <message>
        <source>Use a Micro-USB cable to connect your Apple TV and computer. For 3rd generation, plug in the power cord. For 2nd generation, leave it unplugged.</source>
        <translation>Gunakan kabel Micro-USB untuk menghubungkan Apple TV dan komputer. Untuk generasi ke-3, pasang kabel daya. Untuk generasi ke-2, biarkan tidak terpasang.</translation>
    </message>
    <message>
        <source>Hold down the Menu and Down buttons on the Remote. Release the buttons until the indicator light on the box begins flashing rapidly.</source>
        <translation>Tahan tombol Menu dan Bawah pada remote. Lepaskan saat lampu indikator pada kotak mulai berkedip cepat.</translation>
    </message>
    <message>
        <source>Use a USB-C cable to connect your Apple TV and computer. Plug in the power cord.</source>
        <translation>Gunakan kabel USB-C untuk menghubungkan Apple TV dan komputer. Pasang kabel daya.</translation>
    </message>
    <message>
        <source>Hold down the Menu and Home buttons on the Remote. Release the buttons until the indicator light on the box begins flashing rapidly.</source>
        <translation>Tahan tombol Menu dan Home pada remote. Lepaskan saat lampu indikator pada kotak mulai berkedip cepat.</translation>
    </message>
    <message>
        <source>Please try to enter recovery mode</source>
        <translation>Coba masuk ke mode pemulihan</translation>
    </message>
    <message>
        <source>Apple TV (3rd/2nd Generation)</source>
        <translation>Apple TV (Generasi ke-3/ke-2)</translation>
    </message>
    <message>
        <source>To begin repairing your device, make sure it's connected to the computer and follow the steps below to put it in Recovery/DFU Mode.</source>
        <translation>Untuk mulai memperbaiki perangkat Anda, pastikan perangkat terhubung ke komputer dan ikuti langkah di bawah untuk masuk ke Mode Pemulihan/DFU.</translation>
    </message>
    <message>
        <source>View video operation tutorial</source>
        <translation>Lihat tutorial video</translation>
    </message>
    <message>
        <source>Other device types:</source>
        <translation>Jenis perangkat lain:</translation>
    </message>
    <message>
        <source>iPhone 8 and above</source>
        <translation>iPhone 8 dan yang lebih baru</translation>
    </message>
    <message>
        <source>Other iPhone Models</source>
        <translation>Model iPhone Lainnya</translation>
    </message>
    <message>
        <source>iPad Models with Face ID</source>
        <translation>Model iPad dengan Face ID</translation>
    </message>
    <message>
        <source>iPad Models with Home Button</source>
        <translation>Model iPad dengan Tombol Home</translation>
    </message>
    <message>
        <source>iPod touch 6 and ealier</source>
        <translation>iPod touch 6 dan sebelumnya</translation>
    </message>
    <message>
        <source>or</source>
        <translation>atau</translation>
    </message>
    <message>
        <source>repair the iTunes driver</source>
        <translation>perbaiki driver iTunes</translation>
    </message>
    <message>
        <source>Can't enter DFU mode?</source>
        <translation>Tidak bisa masuk mode DFU?</translation>
    </message>
    <message>
        <source>Keep Holding Home Button</source>
        <translation>Terus Tahan Tombol Home</translation>
    </message>
    <message>
        <source>Click Start button.</source>
        <translation>Klik tombol Mulai.</translation>
    </message>
</context>
<context>
    <name>CEnterRecoveryModeView</name>
    <message>
        <source>Connect the device to your computer.</source>
        <translation>Hubungkan perangkat ke komputer Anda.</translation>
    </message>
    <message>
        <source>Quickly press the Volume Up button. Then quickly press the Volume Down button.</source>
        <translation>Tekan cepat tombol Volume Naik. Lalu tekan cepat tombol Volume Turun.</translation>
    </message>
    <message>
        <source>Press and hold the Power button until you see the &quot;Connect to iTunes&quot; logo. Don't release the button when you see Apple logo.</source>
        <translation>Tekan dan tahan tombol Daya hingga Anda melihat logo &quot;Hubungkan ke iTunes&quot;. Jangan lepaskan tombol saat logo Apple muncul.</translation>
    </message>
    <message>
        <source>Please make sure your device is connected.</source>
        <translation>Pastikan perangkat Anda terhubung.</translation>
    </message>
    <message>
        <source>Press and hold the Side and Volume Down buttons at the same time. Don't release the buttons when you see the Apple logo.</source>
        <translation>Tekan dan tahan tombol Samping dan Volume Turun bersamaan. Jangan lepaskan tombol saat logo Apple muncul.</translation>
    </message>
    <message>
        <source>Press and hold the Power and Home buttons at the same time. Don't release the buttons when you see the Apple logo.</source>
        <translation>Tekan dan tahan tombol Daya dan Home bersamaan. Jangan lepaskan tombol saat logo Apple muncul.</translation>
    </message>
    <message>
        <source>Press and hold the Power and Volume Down buttons at the same time. Don't release the buttons when you see the Apple logo.</source>
        <translation>Tekan dan tahan tombol Daya dan Volume Turun bersamaan. Jangan lepaskan tombol saat logo Apple muncul.</translation>
    </message>
    <message>
        <source>Keep holding both buttons until you see the icon &quot;Connect to iTunes&quot; on your device.</source>
        <translation>Terus tahan kedua tombol hingga Anda melihat ikon &quot;Hubungkan ke iTunes&quot; di perangkat Anda.</translation>
    </message>
    <message>
        <source>Use a Micro-USB cable to connect your Apple TV and computer. For 3rd generation, plug in the power cord. For 2nd generation, leave it unplugged.</source>
        <translation>Gunakan kabel Micro-USB untuk menghubungkan Apple TV dan komputer. Untuk generasi ke-3, pasang kabel daya. Untuk generasi ke-2, biarkan tidak terpasang.</translation>
    </message>
    <message>
        <source>Use a USB-C cable to connect your Apple TV and computer. Plug in the power cord.</source>
        <translation>Gunakan kabel USB-C untuk menghubungkan Apple TV dan komputer. Pasang kabel daya.</translation>
    </message>
    <message>
        <source>Hold down the Menu and Down buttons on the Remote. Release the buttons until the indicator light on the box begins flashing rapidly.</source>
        <translation>Tahan tombol Menu dan Bawah pada remote. Lepaskan saat lampu indikator pada kotak mulai berkedip cepat.</translation>
    </message>
    <message>
        <source>Hold down the Menu and Home buttons on the Remote. Release the buttons until the indicator light on the box begins flashing rapidly.</source>
        <translation>Tahan tombol Menu dan Home pada remote. Lepaskan saat lampu indikator pada kotak mulai berkedip cepat.</translation>
    </message>
    <message>
        <source>Hold down the Menu and Play/Pause buttons. Release them after about 6 seconds. When your Apple TV enters recovery mode, the program will proceed to the next step.</source>
        <translation>Tahan tombol Menu dan Putar/Jeda. Lepaskan setelah sekitar 6 detik. Saat Apple TV Anda masuk mode pemulihan, program akan lanjut ke langkah berikutnya.</translation>
    </message>
    <message>
        <source>Can't enter recovery mode?</source>
        <translation>Tidak bisa masuk mode pemulihan?</translation>
    </message>
    <message>
        <source>Please try to enter DFU mode</source>
        <translation>Coba masuk ke mode DFU</translation>
    </message>
    <message>
        <source>Apple TV (3rd/2nd Generation)</source>
        <translation>Apple TV (Generasi ke-3/ke-2)</translation>
    </message>
    <message>
        <source>To begin repairing your device, make sure it's connected to the computer and follow the steps below to put it in Recovery/DFU Mode.</source>
        <translation>Untuk mulai memperbaiki perangkat Anda, pastikan perangkat terhubung ke komputer dan ikuti langkah di bawah untuk masuk ke Mode Pemulihan/DFU.</translation>
    </message>
    <message>
        <source>View video operation tutorial</source>
        <translation>Lihat tutorial video</translation>
    </message>
    <message>
        <source>Other device types:</source>
        <translation>Jenis perangkat lain:</translation>
    </message>
    <message>
        <source>iPhone 8 and above</source>
        <translation>iPhone 8 dan yang lebih baru</translation>
    </message>
    <message>
        <source>Other iPhone Models</source>
        <translation>Model iPhone Lainnya</translation>
    </message>
    <message>
        <source>iPad Models with Face ID</source>
        <translation>Model iPad dengan Face ID</translation>
    </message>
    <message>
        <source>iPad Models with Home Button</source>
        <translation>Model iPad dengan Tombol Home</translation>
    </message>
    <message>
        <source>iPod touch 6 and ealier</source>
        <translation>iPod touch 6 dan sebelumnya</translation>
    </message>
    <message>
        <source>or</source>
        <translation>atau</translation>
    </message>
    <message>
        <source>repair the iTunes driver</source>
        <translation>perbaiki driver iTunes</translation>
    </message>
</context>
<context>
    <name>EnterDFUModeView</name>
    <message>
        <source>Start </source>
        <translation>Mulai</translation>
    </message>
</context>
</TS>
