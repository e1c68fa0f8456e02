#pragma once

// Direction of a one-click recovery run. Receivers test for Enter only: any other value exits.
enum ENRecoveryModuleViewType
{
    RecoveryModuleView_Enter = 0,
    RecoveryModuleView_Exit = 1
};
