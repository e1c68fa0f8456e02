/*
 * Builds the parts the result pages have in common: a frame, an image row and a button row.
 * SetupFrame comes first, because the main area it returns is the parent the two row builders need
 * for their widgets. The frame and both rows centre their content through AddCentred, which puts
 * the same filler on either side. Nothing is kept here between calls; widgets belong to their Qt
 * parents and nested layouts to the layout they are added to.
 */
#include "ResultPageForm.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace ResultPageForm {

namespace {

// Has to run once before and once after the content, since only equal fillers on both sides centre
// it. The row takes ownership of what is added.
void AddSide(QHBoxLayout *row, Centring centring)
{
    if (centring == Centring::Stretch)
        row->addStretch();
    else
        row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

} // namespace

void AddCentred(QHBoxLayout *row, QWidget *widget, Centring centring)
{
    AddSide(row, centring);
    row->addWidget(widget);
    AddSide(row, centring);
}

void AddCentred(QHBoxLayout *row, QLayout *layout, Centring centring)
{
    AddSide(row, centring);
    row->addLayout(layout);
    AddSide(row, centring);
}

QWidget *SetupFrame(QWidget *page, const QString &pageName, QLayout *outerLayout, Centring centring,
                    QSizePolicy::Policy belowMain)
{
    // A name the page already carries wins over pageName.
    if (page->objectName().isEmpty())
        page->setObjectName(pageName);
    page->resize(1080, 570);
    page->setMinimumSize(1080, 570);

    outerLayout->setSpacing(0);
    outerLayout->setContentsMargins(0, 0, 0, 0);
    auto *mainBg = new QWidget(page);
    mainBg->setObjectName("widget_mainBg");
    outerLayout->addWidget(mainBg);

    auto *verticalLayout = new QVBoxLayout(mainBg);
    verticalLayout->setObjectName("verticalLayout");
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 15, 0, 0);

    auto *horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName("horizontalLayout");
    horizontalLayout->setSpacing(0);
    auto *main = new QWidget(mainBg);
    main->setObjectName("widget_main");
    main->setMinimumSize(1040, 530);
    AddCentred(horizontalLayout, main, centring);
    verticalLayout->addLayout(horizontalLayout);
    // At the minimum height of 570 the top margin and the main area take 15 + 530 = 545 px, which
    // leaves 25 px here for a hint of 20.
    verticalLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, belowMain));
    return main;
}

QLabel *AddImageRow(QWidget *main, QBoxLayout *column, Centring centring)
{
    auto *horizontalLayout_2 = new QHBoxLayout;
    horizontalLayout_2->setObjectName("horizontalLayout_2");
    horizontalLayout_2->setSpacing(6);
    auto *image = new QLabel(main);
    image->setObjectName("label_image");
    image->setFixedSize(220, 150);
    // The picture is stretched to 220x150 whatever its own proportions are.
    image->setScaledContents(true);
    AddCentred(horizontalLayout_2, image, centring);
    column->addLayout(horizontalLayout_2);
    return image;
}

void AddButtonPair(QWidget *main, QBoxLayout *column, const QString &actionButtonName,
                   Centring centring, QPushButton **action, QPushButton **backHome)
{
    auto *horizontalLayout_5 = new QHBoxLayout;
    horizontalLayout_5->setObjectName("horizontalLayout_5");
    horizontalLayout_5->setSpacing(6);
    auto *horizontalLayout_4 = new QHBoxLayout;
    horizontalLayout_4->setObjectName("horizontalLayout_4");
    horizontalLayout_4->setSpacing(16);
    *action = new QPushButton(main);
    (*action)->setObjectName(actionButtonName);
    (*action)->setFixedSize(180, 48);
    *backHome = new QPushButton(main);
    (*backHome)->setObjectName("btn_backHome");
    (*backHome)->setFixedSize(180, 48);
    // The action button comes first in the row. The pair takes 180 + 16 + 180 = 376 px, and the 6
    // px spacing of the outer row does not come between the buttons.
    horizontalLayout_4->addWidget(*action);
    horizontalLayout_4->addWidget(*backHome);
    AddCentred(horizontalLayout_5, horizontalLayout_4, centring);
    column->addLayout(horizontalLayout_5);
}

} // namespace ResultPageForm
