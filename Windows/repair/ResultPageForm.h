#pragma once
#include <QSizePolicy>
#include <QString>

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QLayout;
class QPushButton;
class QWidget;

// Building blocks of the pages a fix ends on: the frame around the main area, the image row
// and the row of two buttons. Every page keeps its own widget and layout names.
namespace ResultPageForm {

// How a row centres its content: with stretches, or with 40x20 expanding spacers.
enum class Centring { Stretch, Spacers };

void AddCentred(QHBoxLayout *row, QWidget *widget, Centring centring);
void AddCentred(QHBoxLayout *row, QLayout *layout, Centring centring);

// Names and sizes the page and puts its background into outerLayout (made and named by the
// page); returns the 1040x530 main area, centred 15 px below the top. belowMain is the vertical
// policy of the spacer under the main area.
QWidget *SetupFrame(QWidget *page, const QString &pageName, QLayout *outerLayout, Centring centring,
                    QSizePolicy::Policy belowMain);

// Adds the row with the 220x150 image in the middle to column; returns the image label.
QLabel *AddImageRow(QWidget *main, QBoxLayout *column, Centring centring);

// Adds the centred pair of 180x48 buttons, the action button and "btn_backHome", to column.
void AddButtonPair(QWidget *main, QBoxLayout *column, const QString &actionButtonName,
                   Centring centring, QPushButton **action, QPushButton **backHome);

} // namespace ResultPageForm
