/*
 * Builds in code the widgets of a firmware failure page: a picture, a wrapped note and a row of
 * two buttons. SetupUi creates them and fills the struct's four pointers; RetranslateUi uses those
 * pointers unchecked, so SetupUi must come first. The widgets belong to the page through Qt's
 * parent chain, and the struct only points at them.
 */
#include "FirmwareFailForm.h"
#include "ResultPageForm.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

void CFirmwareFailForm::SetupUi(QWidget *page, const QString &pageName, const QString &outerLayoutName,
                                const QString &actionButtonName)
{
    using namespace ResultPageForm;
    auto *outerLayout = new QVBoxLayout(page);
    outerLayout->setObjectName(outerLayoutName);
    QWidget *main = SetupFrame(page, pageName, outerLayout, Centring::Spacers, QSizePolicy::Minimum);

    // Three nested columns give different gaps: verticalLayout_2 keeps 20 between picture and
    // note, verticalLayout_3 keeps 28 between that block and the buttons, and verticalLayout_4
    // adds the top margin of 100.
    auto *verticalLayout_4 = new QVBoxLayout(main);
    verticalLayout_4->setObjectName("verticalLayout_4");
    verticalLayout_4->setSpacing(0);
    verticalLayout_4->setContentsMargins(0, 100, 0, 0);

    auto *verticalLayout_3 = new QVBoxLayout;
    verticalLayout_3->setObjectName("verticalLayout_3");
    verticalLayout_3->setSpacing(28);
    auto *verticalLayout_2 = new QVBoxLayout;
    verticalLayout_2->setObjectName("verticalLayout_2");
    verticalLayout_2->setSpacing(20);
    labelImage = AddImageRow(main, verticalLayout_2, Centring::Spacers);

    auto *horizontalLayout_3 = new QHBoxLayout;
    horizontalLayout_3->setObjectName("horizontalLayout_3");
    horizontalLayout_3->setSpacing(6);
    labelNote = new QLabel(main);
    labelNote->setObjectName("label_note");
    labelNote->setMinimumSize(550, 36);
    labelNote->setWordWrap(true);
    labelNote->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    AddCentred(horizontalLayout_3, labelNote, Centring::Spacers);
    verticalLayout_2->addLayout(horizontalLayout_3);
    verticalLayout_3->addLayout(verticalLayout_2);
    AddButtonPair(main, verticalLayout_3, actionButtonName, Centring::Spacers, &btnAction, &btnBackHome);

    verticalLayout_4->addLayout(verticalLayout_3);
    // Takes up the spare height, so the content stays near the top when the page grows.
    verticalLayout_4->addItem(new QSpacerItem(20, 153, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

// Leaves the page blank apart from its window title, so the page has to set its own texts and
// picture after this call.
void CFirmwareFailForm::RetranslateUi(QWidget *page, const QString &windowTitle)
{
    page->setWindowTitle(windowTitle);
    labelImage->clear();
    labelNote->clear();
    btnAction->setText(QString());
    btnBackHome->setText(QString());
}
