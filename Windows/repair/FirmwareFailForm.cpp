#include "FirmwareFailForm.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

void CFirmwareFailForm::SetupUi(QWidget *page, const QString &pageName, const QString &outerLayoutName,
                                const QString &actionButtonName)
{
    if (page->objectName().isEmpty())
        page->setObjectName(pageName);
    page->resize(1080, 570);
    page->setMinimumSize(1080, 570);

    auto *outerLayout = new QVBoxLayout(page);
    outerLayout->setObjectName(outerLayoutName);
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
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *main = new QWidget(mainBg);
    main->setObjectName("widget_main");
    main->setMinimumSize(1040, 530);
    horizontalLayout->addWidget(main);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addLayout(horizontalLayout);
    verticalLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Minimum));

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

    auto *horizontalLayout_2 = new QHBoxLayout;
    horizontalLayout_2->setObjectName("horizontalLayout_2");
    horizontalLayout_2->setSpacing(6);
    labelImage = new QLabel(main);
    labelImage->setObjectName("label_image");
    labelImage->setFixedSize(220, 150);
    labelImage->setScaledContents(true);
    horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    horizontalLayout_2->addWidget(labelImage);
    horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout_2->addLayout(horizontalLayout_2);

    auto *horizontalLayout_3 = new QHBoxLayout;
    horizontalLayout_3->setObjectName("horizontalLayout_3");
    horizontalLayout_3->setSpacing(6);
    labelNote = new QLabel(main);
    labelNote->setObjectName("label_note");
    labelNote->setMinimumSize(550, 36);
    labelNote->setWordWrap(true);
    labelNote->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    horizontalLayout_3->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    horizontalLayout_3->addWidget(labelNote);
    horizontalLayout_3->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout_2->addLayout(horizontalLayout_3);
    verticalLayout_3->addLayout(verticalLayout_2);

    auto *horizontalLayout_5 = new QHBoxLayout;
    horizontalLayout_5->setObjectName("horizontalLayout_5");
    horizontalLayout_5->setSpacing(6);
    auto *horizontalLayout_4 = new QHBoxLayout;
    horizontalLayout_4->setObjectName("horizontalLayout_4");
    horizontalLayout_4->setSpacing(16);
    btnAction = new QPushButton(main);
    btnAction->setObjectName(actionButtonName);
    btnAction->setFixedSize(180, 48);
    btnBackHome = new QPushButton(main);
    btnBackHome->setObjectName("btn_backHome");
    btnBackHome->setFixedSize(180, 48);
    horizontalLayout_4->addWidget(btnAction);
    horizontalLayout_4->addWidget(btnBackHome);
    horizontalLayout_5->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    horizontalLayout_5->addLayout(horizontalLayout_4);
    horizontalLayout_5->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout_3->addLayout(horizontalLayout_5);

    verticalLayout_4->addLayout(verticalLayout_3);
    verticalLayout_4->addItem(new QSpacerItem(20, 153, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

void CFirmwareFailForm::RetranslateUi(QWidget *page, const QString &windowTitle)
{
    page->setWindowTitle(windowTitle);
    labelImage->clear();
    labelNote->clear();
    btnAction->setText(QString());
    btnBackHome->setText(QString());
}
