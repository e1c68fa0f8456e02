/*
 * Shows a small control panel for the virtual device and turns its buttons into calls on it.
 * Nothing is updated by the click itself: the device changes its state and emits stateChanged, and
 * refresh() then reads everything anew, so changes made by timers or other callers show up as
 * well. The rest keeps the panel usable while the program has a modal window open, by attaching
 * the panel to that window until it hides.
 */
#include "KelvaneDeviceWindow.h"
#include "KelvaneDevice.h"
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

KelvaneDeviceWindow::KelvaneDeviceWindow(KelvaneDevice *device, QWidget *parent)
    : QWidget(parent, Qt::Window), m_device(device)
{
    setObjectName(QStringLiteral("KelvaneDeviceWindow"));
    setWindowTitle(QStringLiteral("Virtual device"));
    // A helper window must not keep the program running once its own windows are closed.
    setAttribute(Qt::WA_QuitOnClose, false);

    m_state = new QLabel(this);
    m_state->setObjectName(QStringLiteral("label_state"));
    m_details = new QLabel(this);
    m_details->setObjectName(QStringLiteral("label_details"));
    m_mode = new QComboBox(this);
    m_mode->setObjectName(QStringLiteral("combo_mode"));
    // Each entry carries its mode as an int, so the choice depends on neither the order nor the
    // text of the entries.
    m_mode->addItem(QStringLiteral("Normal mode"), int(KelvaneMode::Normal));
    m_mode->addItem(QStringLiteral("Recovery mode"), int(KelvaneMode::Recovery));
    m_mode->addItem(QStringLiteral("DFU mode"), int(KelvaneMode::DFU));
    m_connect = new QPushButton(QStringLiteral("Connect"), this);
    m_connect->setObjectName(QStringLiteral("btn_connect"));
    m_disconnect = new QPushButton(QStringLiteral("Disconnect"), this);
    m_disconnect->setObjectName(QStringLiteral("btn_disconnect"));
    m_switch = new QPushButton(QStringLiteral("Switch mode"), this);
    m_switch->setObjectName(QStringLiteral("btn_switch"));
    m_trust = new QPushButton(QStringLiteral("Trust this computer"), this);
    m_trust->setObjectName(QStringLiteral("btn_trust"));

    auto *layout = new QGridLayout(this);
    layout->addWidget(m_state, 0, 0, 1, 2);
    layout->addWidget(m_details, 1, 0, 1, 2);
    layout->addWidget(m_mode, 2, 0, 1, 2);
    layout->addWidget(m_connect, 3, 0);
    layout->addWidget(m_disconnect, 3, 1);
    layout->addWidget(m_switch, 4, 0);
    layout->addWidget(m_trust, 4, 1);

    connect(m_connect, &QPushButton::clicked, this,
            [this] { m_device->plug(KelvaneMode(chosenMode())); });
    connect(m_disconnect, &QPushButton::clicked, this, [this] { m_device->unplug(); });
    connect(m_switch, &QPushButton::clicked, this,
            [this] { m_device->switchMode(KelvaneMode(chosenMode())); });
    connect(m_trust, &QPushButton::clicked, this, [this] { m_device->trust(); });
    connect(m_device, &KelvaneDevice::stateChanged, this, &KelvaneDeviceWindow::refresh);
    // The device may already be in some state, and no signal announces it to a window that has
    // just been created.
    refresh();
}

bool KelvaneDeviceWindow::event(QEvent *event)
{
    // The base class handles the event first; the blocking is then answered by attaching to the
    // window that caused it.
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowBlocked)
        followModalWindow();
    return handled;
}

// A window belonging to the modal one is not blocked by it: the window becomes its transient
// child while it is shown, and is released when it hides.
void KelvaneDeviceWindow::followModalWindow()
{
    QWindow *own = windowHandle();
    QWindow *modal = QGuiApplication::modalWindow();
    // There is no native handle before the window is first shown. A modal window that is not
    // visible is skipped, because its hiding is the signal that ends the attachment.
    if (!own || !modal || modal == own || !modal->isVisible())
        return;
    own->setTransientParent(modal);
    // Being blocked twice by the same window would otherwise leave two handlers on it.
    disconnect(modal, &QWindow::visibleChanged, this, nullptr);
    // Guarded because the modal window may be destroyed before the deferred step runs.
    const QPointer<QWindow> followed(modal);
    connect(modal, &QWindow::visibleChanged, this, [this, followed](bool visible) {
        if (visible)
            return;
        disconnect(followed, &QWindow::visibleChanged, this, nullptr);
        // Once the program has taken the window off its modal list: a modal window still open
        // underneath then blocks this one again, and is followed in turn.
        QTimer::singleShot(0, this, [this, followed] {
            QWindow *handle = windowHandle();
            // Released only if still attached to this window; by now another modal window may have
            // been followed, and that link must stay.
            if (handle && handle->transientParent() == followed)
                handle->setTransientParent(nullptr);
        });
    });
}

int KelvaneDeviceWindow::chosenMode() const
{
    return m_mode->currentData().toInt();
}

void KelvaneDeviceWindow::refresh()
{
    const KelvaneMode mode = m_device->mode();
    // The profile comes from the scenario whatever the mode, so the details remain visible while
    // the device is disconnected.
    const KelvaneDeviceProfile profile = m_device->profile();
    QString state;
    switch (mode) {
    case KelvaneMode::None: state = QStringLiteral("Not connected"); break;
    case KelvaneMode::Normal:
        state = m_device->trustReported() ? QStringLiteral("Normal mode, trusted")
                                          : QStringLiteral("Normal mode, not trusted");
        break;
    case KelvaneMode::Recovery: state = QStringLiteral("Recovery mode"); break;
    case KelvaneMode::DFU: state = QStringLiteral("DFU mode"); break;
    }
    m_state->setText(state);
    m_details->setText(profile.productType.isEmpty()
                           ? QStringLiteral("No device in the scenario")
                           : QStringLiteral("%1 (%2), iOS %3")
                                 .arg(profile.productName, profile.productType, profile.productVersion));
    const bool connected = mode != KelvaneMode::None;
    // During a mode switch the device is absent for a while and Connect is enabled. Pressing it
    // then cancels the pending reconnect and plugs in the chosen mode at once.
    m_connect->setEnabled(!connected);
    m_disconnect->setEnabled(connected);
    m_switch->setEnabled(connected);
    // Trust can be given once per connection and only in normal mode, matching the test in
    // reportTrust.
    m_trust->setEnabled(mode == KelvaneMode::Normal && !m_device->trustReported());
}
