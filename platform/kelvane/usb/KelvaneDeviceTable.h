#pragma once
// The models the installed restore tools know: libirecovery's own device table, which
// idevicerestore uses to tell what it restores. A model missing from it cannot be restored, so
// the firmware road is closed before any download.
#include <QString>

namespace KelvaneDeviceTable {

struct Entry
{
    bool known = false;
    QString productType;        // "iPhone12,8"
    QString hardwareModel;      // "d79ap"
};

// Normal mode: by the product type lockdownd reports.
Entry byProductType(const QString &productType);
// Recovery and DFU mode: by the chip and board id the device reports.
Entry byChipAndBoard(unsigned int chipId, unsigned int boardId);
Entry byHardwareModel(const QString &hardwareModel);

} // namespace KelvaneDeviceTable
