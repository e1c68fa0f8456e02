#pragma once
// How the repair core stand-in is driven; production code never includes this header.
//
// The core plays a scenario, read afresh by every CreateHarpwellMgr from the file named by the
// environment variable below, else by the configuration key "Repair/Scenario" (relative to the
// program folder). No scenario: a healthy installation of version 12.10.11.2. The file is JSON,
// at most 64 KiB:
//   {
//     "installedVersion": "12.10.11.2",   // iTunes; "" = not installed
//     "storeEdition": false,              // the Store edition is installed
//     "components": ["good", "good", "missing", "damaged", "notsure", "good"],
//                                         // in the rows' order (iTunes first); versions follow
//                                         // installedVersion for iTunes
//     "failStep": "",                     // "uninstall": the first removal step fails;
//                                         // "install": the first install step fails;
//                                         // "installStart": the installation cannot start
//     "reportDelayMs": 0                  // pause before each report (at most 5000)
//   }
// After a removal every component is missing; after an installation each component takes the
// version of its package in the installer folder ("<package>.msi" with a "<package>.msi.version"
// text beside it), so a later check reports the installed target.

namespace VelloranControl {
inline constexpr const char *ScenarioEnv = "RV_VELLORAN_SCENARIO";
inline constexpr const char *ScenarioKey = "Repair/Scenario";
inline constexpr int ComponentCount = 6;
// The packages of the components, in the rows' order.
inline constexpr const char *PackageNames[ComponentCount] = {
    "iTunes64.msi", "AppleSoftwareUpdate.msi", "AppleMobileDeviceSupport64.msi",
    "Bonjour64.msi", "AppleApplicationSupport.msi", "AppleApplicationSupport64.msi"};
}
