/*
 * Both constructors run one setup that relays QLabel's link clicks.
 */
#include "ZVLabel.h"

ZVLabel::ZVLabel(QWidget *parent) : QLabel(parent) { Init(); }

ZVLabel::ZVLabel(const QString &text, QWidget *parent) : QLabel(text, parent) { Init(); }

ZVLabel::~ZVLabel() = default;

void ZVLabel::Init()
{
    // When true, QLabel opens links itself instead of emitting linkActivated.
    setOpenExternalLinks(false);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    connect(this, &QLabel::linkActivated, this, &ZVLabel::Signal_linkActivated);
}
