#pragma once
#include <QObject>
#include <QStringList>

// Builds the application's style sheet from the skin: "ZVUIFramework.qss", then the sheets
// named in "QssFileNameSetting.ini" in the program folder. Resource images ("url(:/") are
// read from the skin's image folder on disk instead.
class CReadQssManager : public QObject
{
    Q_OBJECT
public:
    explicit CReadQssManager(QObject *parent = nullptr);
    ~CReadQssManager() override;

    void LoadStyleSheet();

    // The sheet names read from the list file, in the order they are appended.
    QStringList GetQssFileNames() const { return QssFileNames; }

private:
    void InitQssFileList();

    QStringList QssFileNames;
};
