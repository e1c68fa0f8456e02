#pragma once
#include <QLabel>
#include <QString>
#include <QTextDocument>

// The device names itself: its name is shown as plain text, never as markup, on the label and
// in the tooltip (tooltips take any text that looks like markup as rich text).
inline void ShowDeviceNameOnLabel(QLabel *pLabel, const QString &strName, const QString &strToolTip)
{
    pLabel->setTextFormat(Qt::PlainText);
    pLabel->setText(strName);
    pLabel->setToolTip(strToolTip.isEmpty() ? QString()
                                            : Qt::convertFromPlainText(strToolTip, Qt::WhiteSpaceNoWrap));
}
