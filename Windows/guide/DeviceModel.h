#pragma once
#include <QMetaType>

// Device family of the mode guides. With a model-button index (0, 1 or 2: first, second, third
// model button of the family) it names one model of the guides. Only iPhone has a third model.
enum DeviceModel
{
    DeviceModel_None = 0,      // nothing chosen yet: shown as iPhone
    DeviceModel_iPhone = 1,
    DeviceModel_iPad = 2,
    DeviceModel_iPodTouch = 3,
    DeviceModel_AppleTV = 4
};

Q_DECLARE_METATYPE(DeviceModel)
