/*
 * Looks up device models in libirecovery's table by product type, by chip and board id, or by
 * hardware model. Each lookup hands the row it finds to entryOf, which copies the strings into an
 * Entry, so callers hold no pointer into the library. A miss gives a default Entry, whose known is
 * false.
 */
#include "KelvaneDeviceTable.h"
#include <libirecovery.h>

namespace {

// Longest text taken from the table; longer ones count as absent.
constexpr int kMaxText = 256;

QString text(const char *value)
{
    const QString s = value ? QString::fromUtf8(value) : QString();
    return s.size() > kMaxText ? QString() : s;
}

KelvaneDeviceTable::Entry entryOf(irecv_device_t device)
{
    KelvaneDeviceTable::Entry entry;
    if (!device || !device->product_type)
        return entry;
    entry.productType = text(device->product_type);
    entry.hardwareModel = text(device->hardware_model);
    // A product type longer than kMaxText came back empty from text(), so its row counts as
    // unknown.
    entry.known = !entry.productType.isEmpty();
    return entry;
}

} // namespace

namespace KelvaneDeviceTable {

Entry byProductType(const QString &productType)
{
    if (productType.isEmpty() || productType.size() > kMaxText)
        return Entry();
    irecv_device_t device = nullptr;
    if (irecv_devices_get_device_by_product_type(productType.toUtf8().constData(), &device) != IRECV_E_SUCCESS)
        return Entry();
    return entryOf(device);
}

Entry byChipAndBoard(unsigned int chipId, unsigned int boardId)
{
    // As irecv_devices_get_device_by_client finds it, without a client.
    for (irecv_device_t d = irecv_devices_get_all(); d && d->product_type; ++d) {
        // Both ids must match; the walk ends at the row without a product type.
        if (d->chip_id == chipId && d->board_id == boardId)
            return entryOf(d);
    }
    return Entry();
}

Entry byHardwareModel(const QString &hardwareModel)
{
    if (hardwareModel.isEmpty() || hardwareModel.size() > kMaxText)
        return Entry();
    irecv_device_t device = nullptr;
    if (irecv_devices_get_device_by_hardware_model(hardwareModel.toUtf8().constData(), &device)
        != IRECV_E_SUCCESS)
        return Entry();
    return entryOf(device);
}

} // namespace KelvaneDeviceTable
