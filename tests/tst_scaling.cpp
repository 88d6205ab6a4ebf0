// SPDX-FileCopyrightText: 2026 Тесирона
// SPDX-License-Identifier: GPL-3.0-or-later

#include "appearance.h"
#include "logbox.h"
#include "performerlist.h"
#include "tembrelawindow.h"
#include "windowparts.h"
#include "voiceframe.h"
#include "voiceoption.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTest>

#include <algorithm>
#include <memory>
#include <utility>

// Run at several screen scale factors (QT_SCALE_FACTOR, set per run by
// CTest): places are in logical pixels, colours are read from the grab in
// device pixels.
class TestScaling : public QObject
{
    Q_OBJECT

private:
    // Made afresh by init() and destroyed by cleanup(), so every data row starts from a newly
    // shown window.
    std::unique_ptr<TembrelaWindow> window;
    // Holds the palette as it is after applyFormAppearance(). cleanup() puts it back, because
    // textsStayReadable replaces the application palette, and textsStayReadable_data uses it as
    // the "light" scheme.
    QPalette systemPalette;

    // The keys must match those of the designed table in controlsScaleTogether and the control
    // names in textsStayReadable_data. A missing key yields an empty QRect or a null widget.
    QHash<QString, QWidget *> controls() const
    {
        return {{"title", titleLabel(*window)},         {"frame", voiceFrame(*window)},
                {"option0", voiceOption(*window, 0)},   {"option1", voiceOption(*window, 1)},
                {"option2", voiceOption(*window, 2)},   {"option3", voiceOption(*window, 3)},
                {"heading", performerHeading(*window)}, {"list", performerList(*window)},
                {"restart", restartButton(*window)},    {"log", logBox(*window)}};
    }

    // Each row gives the window size, its scale against the designed 464x345, and where the scaled
    // form begins. "wide" at 2.0 needs 928 of 1200 pixels, leaving 272, so the form starts 136 in.
    // "tall" at 1.5 needs 517.5 of 900 in height, leaving 382.5, so it starts 191 down.
    void addSizes()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<QPoint>("origin");
        QTest::newRow("designed") << QSize(464, 345) << 1.0 << QPoint(0, 0);
        QTest::newRow("doubled") << QSize(928, 690) << 2.0 << QPoint(0, 0);
        QTest::newRow("wide") << QSize(1200, 690) << 2.0 << QPoint(136, 0);
        QTest::newRow("tall") << QSize(696, 900) << 1.5 << QPoint(0, 191);
        // Edges on half pixels: edges, not sizes, must be what is rounded.
        QTest::newRow("eighth") << QSize(522, 389) << 1.125 << QPoint(0, 0);
    }

    // processEvents() lets the resize and the relayout take effect before the size and any
    // geometry are read.
    void showAt(const QSize &size)
    {
        window->resize(size);
        QCoreApplication::processEvents();
        QCOMPARE(window->size(), size);
    }

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void opensAtTheDesignedSize();
    void controlsScaleTogether_data();
    void controlsScaleTogether();
    void coloursStayExact_data();
    void coloursStayExact();
    void fontGrowsWithTheForm_data();
    void fontGrowsWithTheForm();
    void textsStayReadable_data();
    void textsStayReadable();
};

void TestScaling::initTestCase()
{
    applyFormAppearance();
    // Read after the form's appearance is applied, so restoring it restores that appearance too.
    systemPalette = QApplication::palette();
}

void TestScaling::cleanup()
{
    // The window goes before the palette is restored.
    window.reset();
    QApplication::setPalette(systemPalette);
}

void TestScaling::init()
{
    window = std::make_unique<TembrelaWindow>();
    window->raiseLoad();
    window->show();
    // Geometry and grabs are only meaningful once the window is really exposed.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TestScaling::opensAtTheDesignedSize()
{
    // The minimum equals the designed size, so the form cannot shrink below it; the maximum only
    // has to be larger, so it can grow.
    QCOMPARE(window->size(), QSize(464, 345));
    QCOMPARE(window->minimumSize(), QSize(464, 345));
    QVERIFY(window->maximumSize().width() > 464 && window->maximumSize().height() > 345);
}

void TestScaling::controlsScaleTogether_data()
{
    addSizes();
}

void TestScaling::controlsScaleTogether()
{
    QFETCH(QSize, size);
    QFETCH(qreal, scale);
    QFETCH(QPoint, origin);
    showAt(size);

    // Designed places in pixels, the options within their frame.
    const QHash<QString, QRect> designed{
        {"title", {96, 0, 265, 25}},     {"frame", {16, 32, 145, 105}},
        {"option0", {8, 20, 129, 20}},   {"option1", {8, 40, 129, 20}},
        {"option2", {8, 60, 129, 20}},   {"option3", {8, 80, 129, 20}},
        {"heading", {184, 32, 265, 25}}, {"list", {184, 56, 265, 99}},
        {"restart", {32, 144, 113, 25}}, {"log", {8, 176, 449, 161}},
    };
    // Edges are scaled and rounded, not sizes; QRect's right and bottom are inclusive, hence the
    // +1 and -1. At 1.125, option0 {8,20,129,20} has top round(22.5)=23 and bottom
    // round(40*1.125)-1=44, giving height 22, whereas rounding the size would give 23.
    for (auto [name, widget] : controls().asKeyValueRange()) {
        const QRect place = designed.value(name);
        const bool inFrame = name.startsWith("option");
        // The options are children of the frame, so their geometry is relative to the frame, which
        // already carries the origin.
        const QPoint offset = inFrame ? QPoint() : origin;
        const QRect expected(QPoint(qRound(place.left() * scale), qRound(place.top() * scale))
                                 + offset,
                             QPoint(qRound((place.right() + 1) * scale) - 1,
                                    qRound((place.bottom() + 1) * scale) - 1)
                                 + offset);
        QCOMPARE(widget->geometry(), expected);
    }
}

void TestScaling::coloursStayExact_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QPoint>("origin");
    // Given in designed logical pixels; the test scales it and adds the origin.
    QTest::addColumn<QPoint>("point"); // at the designed size
    QTest::addColumn<QColor>("colour");

    const QColor form(192, 192, 255), label(255, 192, 128), option(128, 128, 255);
    const QColor red(255, 0, 0), white(Qt::white);
    // The borders grow with the form: these points lie in their outer half
    // only at the designed size.
    const QColor boxBorder(160, 160, 160), focusBorder(32, 32, 112), raisedEdge(255, 102, 102);
    // Each row names a spot, its place at the designed size and the colour expected there.
    const QList<std::tuple<const char *, QPoint, QColor>> points{
        {"form_corner", {3, 3}, form},
        {"form_between", {170, 100}, form},
        {"title_left", {99, 12}, label},
        {"title_right", {357, 20}, label},
        {"heading_left", {187, 44}, label},
        {"frame_inside_left", {21, 100}, form},
        {"frame_inside_bottom", {100, 133}, form},
        {"bass_blank_end", {150, 62}, option},
        {"mezzo_blank_end", {150, 82}, option},
        {"soprano_blank_end", {150, 102}, option},
        {"tenor_blank_end", {150, 122}, option},
        {"tenor_top_edge", {124, 112}, option},
        {"tenor_bottom_edge", {124, 131}, option},
        {"restart_left", {38, 156}, red},
        {"restart_right", {139, 150}, red},
        {"list_base", {400, 150}, white},
        {"log_base", {200, 330}, white},
        {"list_border", {185, 100}, boxBorder},
        {"log_focus_border", {9, 177}, focusBorder},
        {"restart_raised_edge", {144, 156}, raisedEdge},
    };
    struct Size
    {
        const char *name;
        QSize size;
        qreal scale;
        QPoint origin;
    };
    const QList<Size> sizes{{"designed", {464, 345}, 1.0, {0, 0}},
                            {"doubled", {928, 690}, 2.0, {0, 0}},
                            {"wide", {1200, 690}, 2.0, {136, 0}}};
    // Every point is checked at each of the three sizes, giving tags such as "wide_list_base".
    for (const Size &s : sizes)
        for (const auto &[name, point, colour] : points)
            QTest::addRow("%s_%s", s.name, name)
                << s.size << s.scale << s.origin << point << colour;
}

void TestScaling::coloursStayExact()
{
    QFETCH(QSize, size);
    QFETCH(qreal, scale);
    QFETCH(QPoint, origin);
    QFETCH(QPoint, point);
    QFETCH(QColor, colour);
    showAt(size);

    // The grab is in device pixels, so its size is the window size times the device pixel ratio.
    const QImage image = window->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    QCOMPARE(image.size(), size * ratio);
    // For "wide_form_corner", (3,3) becomes (3*2+136, 3*2), that is (142,6), before the ratio is
    // applied.
    const QPointF logical = QPointF(point) * scale + origin;
    const QPoint device((logical * ratio).toPoint());
    // name() gives #rrggbb, so alpha takes no part in the comparison.
    QCOMPARE(image.pixelColor(device).name(), colour.name());

    // Runs only for one row and only at ratio 1, and only after that row's colour check, so the
    // clicks cannot affect any checked pixel.
    if (const QByteArray path = qgetenv("TEMBRELA_SCREENSHOT");
        !path.isEmpty() && QByteArray(QTest::currentDataTag()) == "designed_form_corner"
        && ratio == 1.0) {
        // Chooses option 3, picks the list's first row, then chooses option 2 before saving.
        QTest::mouseClick(voiceOption(*window, 3), Qt::LeftButton);
        PerformerList *list = performerList(*window);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(0)).center());
        QTest::mouseClick(voiceOption(*window, 2), Qt::LeftButton);
        QVERIFY(window->grab().save(QString::fromLocal8Bit(path)));
    }
}

void TestScaling::fontGrowsWithTheForm_data()
{
    addSizes();
}

void TestScaling::fontGrowsWithTheForm()
{
    QFETCH(QSize, size);
    QFETCH(qreal, scale);
    showAt(size);
    // Every control's font is 12 points times the scale, for example 13.5 at 1.125.
    for (QWidget *widget : controls())
        QCOMPARE(widget->font().pointSizeF(), 12.0 * scale);
    // The option mark and the scroll bars grow too, in proportion.
    const int extent = performerList(*window)->verticalScrollBar()->width();
    // The scroll bar's width may differ from 16*scale by at most 2*scale: at 2.0 it must lie
    // between 28 and 36.
    QVERIFY2(qAbs(extent - 16 * scale) <= 2 * scale, qPrintable(QString::number(extent)));
}

void TestScaling::textsStayReadable_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<QString>("control");
    // A dark desktop scheme, as qt6ct's "darker" or Breeze Dark give it.
    QPalette dark(QColor(252, 252, 252), QColor(49, 54, 59), QColor(90, 90, 90), QColor(30, 30, 30),
                  QColor(45, 45, 45), QColor(252, 252, 252), Qt::white, QColor(35, 38, 41),
                  QColor(49, 54, 59));
    // Ten controls under each of two schemes makes twenty rows, tagged for example "dark_log".
    for (const auto &[scheme, palette] : {std::pair("light", systemPalette), {"dark", dark}})
        for (const char *control : {"title", "frame", "option0", "option1", "option2", "option3",
                                    "heading", "restart", "list", "log"})
            QTest::addRow("%s_%s", scheme, control) << palette << QString::fromLatin1(control);
}

// The desktop's scheme is in place before the window is made, as at a real
// start. Each text, measured on the grab, stands out 4.5:1 from its ground.
void TestScaling::textsStayReadable()
{
    QFETCH(QPalette, palette);
    QFETCH(QString, control);
    // The palette must be in place before the window is constructed, so the window from init() is
    // dropped and made again. cleanup() restores the palette afterwards.
    window.reset();
    QApplication::setPalette(palette);
    init();

    // Where the control draws its text and nothing but its text and fill.
    QWidget *widget = controls().value(control);
    // This 5-pixel inset is used for every control that none of the branches below handles.
    QRect area = widget->rect().marginsRemoved(QMargins(5, 5, 5, 5)); // inside the button's border
    if (auto *option = qobject_cast<VoiceOption *>(widget)) {
        QStyleOptionButton style;
        style.initFrom(option);
        // Gives only the contents area of a radio button.
        area = option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, option);
    } else if (auto *frame = qobject_cast<VoiceFrame *>(widget)) {
        // The caption's own strip, which hides the frame's line under it.
        const QFontMetrics metrics(frame->font());
        // The strip starts one average character width in and spans the caption's advance plus
        // that width, one line high.
        const int indent = metrics.averageCharWidth();
        area =
            QRect(indent, 0, metrics.horizontalAdvance(frame->title()) + indent, metrics.height());
    } else if (auto *view = qobject_cast<QAbstractScrollArea *>(widget)) {
        // The viewport excludes the view's border and scroll bars.
        area = view->viewport()->geometry();
    }
    // Converting to RGB32 makes equal colours equal QRgb keys for counting.
    const QImage grab = widget->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < grab.height(); ++y)
        for (int x = 0; x < grab.width(); ++x)
            ++counts[grab.pixel(x, y)];
    // The colour that covers the most pixels is taken as the ground.
    const QColor ground =
        QColor(std::max_element(counts.keyValueBegin(), counts.keyValueEnd(), [](auto a, auto b) {
                   return a.second < b.second;
               })->first);
    // Anti-aliasing shades the letters' edges; their cores carry the ink.
    double ratio = 1.0;
    // The ratio starts at 1, the contrast of the ground with itself. The maximum over all colours
    // seen is taken, so it comes from the letters' solid cores.
    for (QRgb rgb : counts.keys())
        ratio = qMax(ratio, contrastRatio(QColor(rgb), ground));
    qInfo("%.2f:1 on %s", ratio, qPrintable(ground.name()));
    // More than 30 pixels must differ from the ground, or the area holds no text.
    QVERIFY2(counts.value(ground.rgb()) < grab.width() * grab.height() - 30, "no text drawn");
    QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));
}

// QTEST_MAIN builds a QApplication, which the palette calls and the widgets need.
QTEST_MAIN(TestScaling)
#include "tst_scaling.moc"
