#pragma once
// What a launcher hands a stand-in program outside its command line, which every local user
// can read. Shared by the launchers and the stand-ins.
namespace ProgramChannels {
// Environment variable of the started feedback program that carries the support mail password.
inline constexpr const char kFeedbackPasswordVariable[] = "RV_FEEDBACK_MAIL_PASSWORD";
}
