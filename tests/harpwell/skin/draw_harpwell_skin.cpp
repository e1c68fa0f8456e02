// Draws the module's own pictures: title-bar strip, status icons and the frames of the three
// animations (assembled into GIFs by draw_harpwell_skin.sh). Not a test; run by hand.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

const QColor kBlue(0x20, 0x7C, 0xFB);
const QColor kPale(0xEA, 0xF3, 0xFF);
const QColor kGreen(0x2D, 0xB9, 0x6E);
const QColor kRed(0xF1, 0x5B, 0x5B);
const QColor kAmber(0xFF, 0x9F, 0x2E);

// The image is filled straight away because a new QImage holds undefined pixels, which would show
// through wherever nothing is painted.
QImage Canvas(int w, int h, const QColor &fill = Qt::transparent)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

void Save(const QImage &image, const QString &path)
{
    // QImage::save does not create folders, so the path is made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    image.save(path);
}

// Draws a coloured disc with a white sign on it: kind 0 is a tick, 1 a cross, and any other value
// an exclamation mark.
void StatusIcon(const QString &path, const QColor &color, int kind)
{
    QImage image = Canvas(32, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QRectF(1, 1, 30, 30));
    QPen pen(Qt::white, 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    if (kind == 0) {
        QPainterPath tick;
        tick.moveTo(9, 16.5);
        tick.lineTo(14, 21.5);
        tick.lineTo(23, 11);
        p.drawPath(tick);
    } else if (kind == 1) {
        p.drawLine(QPointF(11, 11), QPointF(21, 21));
        p.drawLine(QPointF(21, 11), QPointF(11, 21));
    } else {
        p.drawLine(QPointF(16, 8.5), QPointF(16, 18));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(16, 23.5), 2.2, 2.2);
    }
    // The painter has to finish before the image is saved.
    p.end();
    Save(image, path);
}

// A music note in a soft disc, the module's subject, drawn plainly.
void Note(QPainter &p, const QPointF &c, qreal s)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    // Coordinates are offsets from c in units of s, so the whole note scales together, pen widths
    // included.
    p.drawEllipse(QPointF(c.x() - 5 * s, c.y() + 7 * s), 4.2 * s, 3.4 * s);
    p.drawEllipse(QPointF(c.x() + 6 * s, c.y() + 5 * s), 4.2 * s, 3.4 * s);
    p.setPen(QPen(kBlue, 2.2 * s, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(c.x() - 1.2 * s, c.y() + 7 * s), QPointF(c.x() - 1.2 * s, c.y() - 9 * s));
    p.drawLine(QPointF(c.x() + 9.9 * s, c.y() + 5 * s), QPointF(c.x() + 9.9 * s, c.y() - 11 * s));
    // The stems are 2.2 wide around -1.2 and 9.9, so their outer edges lie at -2.3 and 11, exactly
    // where the beam begins and ends.
    QPainterPath beam;
    beam.moveTo(c.x() - 2.3 * s, c.y() - 8 * s);
    beam.lineTo(c.x() + 11 * s, c.y() - 12 * s);
    beam.lineTo(c.x() + 11 * s, c.y() - 8 * s);
    beam.lineTo(c.x() - 2.3 * s, c.y() - 4 * s);
    beam.closeSubpath();
    p.setPen(Qt::NoPen);
    p.drawPath(beam);
}

// One frame of a spinner: a pale track and a blue arc that turns and breathes.
void SpinnerFrame(QPainter &p, const QRectF &r, int frame, int frames, qreal width)
{
    p.setPen(QPen(kPale, width));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(r);
    // t stays below 1, so the last frame does not repeat the first and the loop runs on evenly.
    const qreal t = qreal(frame) / frames;
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The arc
    // starts at the top and turns clockwise: frame 6 of 24 gives t = 0.25 and a start of 0
    // degrees.
    const int start = int(90 - 360 * t) * 16;
    // A negative span runs clockwise. The squared sine swings twice per turn, so the arc is 70
    // degrees long at t = 0, about 150 at 0.25 and back to about 70 at 0.5.
    const int span = int(-(70 + 80 * qSin(t * 2 * M_PI) * qSin(t * 2 * M_PI))) * 16;
    p.setPen(QPen(kBlue, width, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(r, start, span);
}

void Frames(const QString &folder, const QString &name, int size, int frames, int kind)
{
    for (int i = 0; i < frames; ++i) {
        QImage image = Canvas(size, size, Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // The margin of 3 leaves room for the outer half of the spinner's stroke, at most 2.25
        // pixels.
        const QRectF ring(3, 3, size - 6, size - 6);
        if (kind == 0) {
            // Detecting: the note under a sweeping scan arc.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xF2, 0xF7, 0xFF));
            p.drawEllipse(ring.adjusted(4, 4, -4, -4));
            // The note reaches further right and up from its centre than left and down, so it is
            // shifted by -2 and +1 to look centred.
            Note(p, QPointF(size / 2.0 - 2, size / 2.0 + 1), size / 58.0 * 1.35);
            SpinnerFrame(p, ring, i, frames, 4);
        } else if (kind == 1) {
            SpinnerFrame(p, ring, i, frames, 4.5);
        } else {
            // Repairing: the note with a turning gear ring of eight teeth.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xF2, 0xF7, 0xFF));
            p.drawEllipse(ring.adjusted(4, 4, -4, -4));
            Note(p, QPointF(size / 2.0 - 2, size / 2.0 + 1), size / 58.0 * 1.35);
            p.translate(size / 2.0, size / 2.0);
            // A full run turns the ring by 90 degrees, two tooth steps of 45, so the gear looks
            // the same where the loop closes.
            p.rotate(360.0 * i / frames / 4);
            p.setBrush(kBlue);
            // Eight turns of 45 degrees bring the painter back to the frame's own angle.
            for (int k = 0; k < 8; ++k) {
                p.drawRoundedRect(QRectF(-3, -size / 2.0 + 1, 6, 6), 1.5, 1.5);
                p.rotate(45);
            }
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(kBlue, 3));
            // At size 58 the circle has radius 22 and the teeth reach from 22 to 28, so its stroke
            // of 3 joins them to the ring.
            p.drawEllipse(QPointF(0, 0), size / 2.0 - 7, size / 2.0 - 7);
        }
        p.end();
        // The two-digit number keeps the files in frame order when sorted by name, as in
        // detecting_07.png.
        Save(image, QStringLiteral("%1/frames/%2_%3.png").arg(folder, name).arg(i, 2, 10, QLatin1Char('0')));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QString skin = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("HarpwellRes/skin");

    QImage strip = Canvas(16, 35, Qt::white);
    {
        QPainter p(&strip);
        p.setPen(QColor(0xEE, 0xF0, 0xF4));
        p.drawLine(0, 34, 15, 34);
    }
    Save(strip, skin + QStringLiteral("/Application/titleMenuBar35.png"));

    StatusIcon(skin + QStringLiteral("/qt/icon/yes.png"), kGreen, 0);
    StatusIcon(skin + QStringLiteral("/qt/icon/no.png"), kRed, 1);
    StatusIcon(skin + QStringLiteral("/qt/icon/display.png"), kAmber, 2);

    Frames(skin, QStringLiteral("detecting"), 58, 24, 0);
    Frames(skin, QStringLiteral("loading"), 48, 24, 1);
    Frames(skin, QStringLiteral("repair"), 58, 24, 2);
    return 0;
}
