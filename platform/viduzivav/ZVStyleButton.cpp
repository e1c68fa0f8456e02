/*
 * Passes text and parent to QPushButton; the parent-only constructor delegates with empty text.
 */
#include "ZVStyleButton.h"

ZVStyleButton::ZVStyleButton(QWidget *parent) : ZVStyleButton(QString(), parent) {}

ZVStyleButton::ZVStyleButton(const QString &text, QWidget *parent) : QPushButton(text, parent) {}

ZVStyleButton::~ZVStyleButton() = default;
