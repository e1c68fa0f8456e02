#pragma once
#include <QString>

class BulletorInterface;
class QObject;

// Test controls of the message-center host. Production code never includes this.
namespace AdvPushManagerControl {
// Folder that stands for the program folder; empty: the real program folder.
void SetApplicationFolder(const QString &folder);
// Forgets the plug-in, the data folder and the cached feature switch.
// Libraries already loaded stay loaded.
void Reset();
BulletorInterface *Interface();
QObject *PluginObject();
QString LoadedFile();
}
