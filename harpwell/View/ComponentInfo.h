#pragma once
#include <QList>
#include <QMetaType>
#include <QString>

// One checked component of the media-manager installation.
struct ST_COMPONENT_INFO
{
    QString strName;    // not filled: the diagram draws fixed names by row
    QString strVersion; // the version text of the component's report
    int checkState = 0; // an eCheckItunesProductState value
};

Q_DECLARE_METATYPE(QList<ST_COMPONENT_INFO *> *)
