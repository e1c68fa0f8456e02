/*
 * Shows a window of fixed size with the inherited title bar above one centred label, and sets the
 * label's text again whenever the language changes.
 */
#include "PlaceholderMainView.h"
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

CPlaceholderMainView::CPlaceholderMainView(QWidget *parent) : ZVCoreWindow(parent)
{
    setObjectName("CMainViewClass");
    setFixedSize(1090, 620);
    setWindowTitle("BrannochPomerest");
    SetButtonMaximizedHide(true);
    SetResizeable(false);

    auto *central = new QWidget(this);
    central->setObjectName("centralWidget");
    auto *layout = new QVBoxLayout(central);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget *title = GetTitleWidget();
    title->setObjectName("pTitleWidget");
    layout->addWidget(title);
    m_pNote = new QLabel(central);
    m_pNote->setObjectName("label_placeholderNote");
    m_pNote->setAlignment(Qt::AlignCenter);
    // The stretch factor of 1 gives the label all the height the title bar leaves free.
    layout->addWidget(m_pNote, 1);
    setCentralWidget(central);
    // Needs m_pNote to be set already, because RetranslateUi uses it without a null test.
    RetranslateUi();
}

void CPlaceholderMainView::changeEvent(QEvent *event)
{
    ZVCoreWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
}

void CPlaceholderMainView::RetranslateUi()
{
    m_pNote->setText(QObject::tr("Professional iOS/iPadOS/tvOS Repair Tool"));
}
