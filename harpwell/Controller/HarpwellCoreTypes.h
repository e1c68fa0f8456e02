#pragma once
// The repair core's report states and result records as the engine and the dialogs use them,
// declared as Qt meta-types so that the reports can be queued between threads. The names are
// the ones the meta-type system knows them by (see CCoreFunciton::InitCore).
#include "Velloran.h"
#include <QMetaType>

Q_DECLARE_METATYPE(eCheckItunesProductState)
Q_DECLARE_METATYPE(eOneKeyInstallState)
Q_DECLARE_METATYPE(eOneKeyUninstallState)
Q_DECLARE_METATYPE(ST_CHECK_RESULT *)
Q_DECLARE_METATYPE(ST_ONE_KEY_INSTALL_RESULT *)
Q_DECLARE_METATYPE(ST_ONE_KEY_UNINSTALL_RESULT *)
