// SPDX-FileCopyrightText: 2026 Тесирона
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowplay.h"

#include "logbox.h"
#include "performerlist.h"
#include "playcatalogues.h"
#include "tembrelawindow.h"
#include "windowparts.h"
#include "text.h"
#include "voiceoption.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// A keyboard stroke the random play can send, with the modifiers it is sent with and the name
// printed in failure reports.
struct KeyStroke
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char *name;
};

// Random key events index this table modulo its size; Space is listed twice, so it comes about
// twice as often as any other stroke, and WindowEvent::key finds its first entry.
const std::array<KeyStroke, 18> keyStrokes{{
    {Qt::Key_Tab, {}, "Tab"},
    {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
    {Qt::Key_Up, {}, "Up"},
    {Qt::Key_Down, {}, "Down"},
    {Qt::Key_Left, {}, "Left"},
    {Qt::Key_Right, {}, "Right"},
    {Qt::Key_Home, {}, "Home"},
    {Qt::Key_End, {}, "End"},
    {Qt::Key_PageUp, {}, "PageUp"},
    {Qt::Key_PageDown, {}, "PageDown"},
    {Qt::Key_Space, {}, "Space"},
    {Qt::Key_Return, {}, "Return"},
    {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"},
    {Qt::Key_1, {}, "1"},
    {Qt::Key_2, {}, "2"},
    {Qt::Key_3, {}, "3"},
    {Qt::Key_4, {}, "4"},
    {Qt::Key_Space, {}, "Space"},
}};

// First letters of names, and one no name starts with.
const std::array<QChar, 8> letters{u'А', u'Б', u'Е', u'М', u'Ф', u'Ч', u'И', u'x'};

std::u16string u16(const QString &text)
{
    return text.toStdU16String();
}

// What the learner did, in the quiz's terms.
struct Act
{
    // Nothing means the quiz is unchanged; Choose carries a voice index 0 to 3, Pick a row index,
    // Restart no number.
    enum Kind { Nothing, Choose, Pick, Restart } kind = Nothing;
    int number = 0;
};

// Sends one WindowEvent to the window through QTest and reports what the quiz should make of it,
// so the same act can be played on the model.
class Driver
{
public:
    explicit Driver(TembrelaWindow &window)
        : m_window(window)
    {
    }

    Act send(const WindowEvent &event);

private:
    PerformerList *list() const;
    QWidget *viewport() const;
    std::vector<int> rowsInView() const;
    QPoint pointIn(const QRect &rect, std::uint32_t seed) const;
    std::optional<QPoint> pointOnRow(std::uint32_t which, std::uint32_t where, int *row) const;
    Act keyAct(const KeyStroke &stroke) const;

    TembrelaWindow &m_window;
};

PerformerList *Driver::list() const
{
    return performerList(m_window);
}

QWidget *Driver::viewport() const
{
    return list()->viewport();
}

// Rows whose visual rectangle overlaps the viewport, even by one pixel, in list order; rows
// scrolled out of sight are left out, so clicks land only on what is shown.
std::vector<int> Driver::rowsInView() const
{
    std::vector<int> rows;
    for (int row = 0; row < list()->count(); ++row)
        if (list()->visualItemRect(list()->item(row)).intersects(viewport()->rect()))
            rows.push_back(row);
    return rows;
}

// Maps a random number to a point inside rect: for rect (10, 20, 100×30) and seed 8000, x is 10 +
// 8000 % 100 = 10 and y is 20 + (8000 / 7919) % 30 = 21. The rect must not be empty, or the modulo
// divides by zero.
QPoint Driver::pointIn(const QRect &rect, std::uint32_t seed) const
{
    QPoint point(rect.left() + int(seed % std::uint32_t(rect.width())),
                 rect.top() + int((seed / 7919u) % std::uint32_t(rect.height())));
    // The test library takes the point (0, 0) for "the widget's centre".
    if (point.isNull()) {
        // Moving one pixel right or down keeps the point inside the rect whenever the rect is more
        // than one pixel across.
        if (rect.width() > 1)
            point.rx() = 1;
        else if (rect.height() > 1)
            point.ry() = 1;
    }
    return point;
}

std::optional<QPoint> Driver::pointOnRow(std::uint32_t which, std::uint32_t where, int *row) const
{
    // Any which lands on a row in view: with rows 4 to 9 shown and which 8, the row is rows[8 % 6]
    // = 6.
    const std::vector<int> rows = rowsInView();
    if (rows.empty())
        return std::nullopt;
    *row = rows[which % rows.size()];
    // Intersecting with the viewport keeps the point on the visible part of a row that is only
    // half in view.
    const QRect shown = list()->visualItemRect(list()->item(*row)) & viewport()->rect();
    return pointIn(shown, where);
}

Act Driver::keyAct(const KeyStroke &stroke) const
{
    // Digits 1 to 4 choose voices 0 to 3 whatever holds the focus.
    if (stroke.key >= Qt::Key_1 && stroke.key <= Qt::Key_4)
        return {Act::Choose, stroke.key - Qt::Key_1};
    const bool space = stroke.key == Qt::Key_Space;
    const bool enter = stroke.key == Qt::Key_Return || stroke.key == Qt::Key_Enter;
    // The act depends on where the focus is before the key is sent, which is why send calls this
    // first.
    QWidget *focus = QApplication::focusWidget();
    if (focus == list()) {
        const int cursor = list()->currentRow();
        // Space or Enter on the list picks the row under its cursor, and only while the cursor is
        // on a real row.
        if ((space || enter) && cursor >= 0 && cursor < list()->count())
            return {Act::Pick, cursor};
        return {};
    }
    // The restart button answers Space only; Return on it counts as nothing.
    if (focus == restartButton(m_window))
        return space ? Act{Act::Restart} : Act{};
    for (int k = 0; k < 4; ++k) {
        if (focus != voiceOption(m_window, k))
            continue;
        if (space)
            return {Act::Choose, k};
        // Every arrow steps round the group and chooses where it lands.
        if (stroke.key == Qt::Key_Down || stroke.key == Qt::Key_Right)
            return {Act::Choose, (k + 1) % 4};
        // (k + 3) % 4 steps back round the group: from option 0, Up lands on option 3.
        if (stroke.key == Qt::Key_Up || stroke.key == Qt::Key_Left)
            return {Act::Choose, (k + 3) % 4};
        return {};
    }
    return {};
}

// Each case sends real mouse or key input and returns the act for the model; an event with nowhere
// to land sends nothing or a plain click and returns Nothing.
Act Driver::send(const WindowEvent &event)
{
    int row = -1;
    switch (event.kind) {
    case WindowEvent::ClickOption: {
        VoiceOption *option = voiceOption(m_window, int(event.a % 4));
        QTest::mouseClick(option, Qt::LeftButton, {}, pointIn(option->rect(), event.b));
        return {Act::Choose, int(event.a % 4)};
    }
    case WindowEvent::ClickRow:
    case WindowEvent::DoubleClickRow: {
        const std::optional<QPoint> point = pointOnRow(event.a, event.b, &row);
        if (!point) {
            // With no row in view the click still reaches the list, but the model gets no pick.
            QTest::mouseClick(viewport(), Qt::LeftButton, {}, pointIn(viewport()->rect(), event.b));
            return {};
        }
        // A double click arrives as press, release, double-click press,
        // release. Only the first press can be an answer: the second finds
        // the voice choice already used.
        QTest::mouseClick(viewport(), Qt::LeftButton, {}, *point);
        if (event.kind == WindowEvent::DoubleClickRow) {
            QTest::mouseDClick(viewport(), Qt::LeftButton, {}, *point);
            QTest::mouseRelease(viewport(), Qt::LeftButton, {}, *point);
        }
        return {Act::Pick, row};
    }
    case WindowEvent::QuickSecondClick: {
        // A click soon after one at the same place: the platform reports
        // its press as the second of a double click.
        const std::optional<QPoint> point = pointOnRow(event.a, event.b, &row);
        if (!point)
            return {};
        // Only the double-click press and its release are sent, so the window sees a second press
        // without the first.
        QTest::mouseDClick(viewport(), Qt::LeftButton, {}, *point);
        QTest::mouseRelease(viewport(), Qt::LeftButton, {}, *point);
        return {Act::Pick, row};
    }
    case WindowEvent::DragAcrossRows: {
        const std::optional<QPoint> from = pointOnRow(event.a, event.b, &row);
        if (!from)
            return {};
        int passedOver = -1;
        // from succeeded, so rows are in view and to has a value; a and b swap roles, so the drag
        // may end on another row, while the pick goes to the row pressed on.
        const std::optional<QPoint> to = pointOnRow(event.b, event.a, &passedOver);
        QTest::mousePress(viewport(), Qt::LeftButton, {}, *from);
        QTest::mouseMove(viewport(), *to);
        QTest::mouseRelease(viewport(), Qt::LeftButton, {}, *to);
        return {Act::Pick, row};
    }
    case WindowEvent::ClickListSpace: {
        const QRect inside = viewport()->rect();
        int top = inside.top();
        // Blank space starts one pixel below the last row; with no rows it is the whole viewport.
        if (list()->count() > 0)
            top = list()->visualItemRect(list()->item(list()->count() - 1)).bottom() + 1;
        if (top > inside.bottom())
            return {}; // the rows fill the view: no blank space to click
        QTest::mouseClick(
            viewport(), Qt::LeftButton, {},
            pointIn(QRect(inside.left(), top, inside.width(), inside.bottom() - top + 1), event.b));
        return {};
    }
    case WindowEvent::WheelList: {
        const QPoint at = pointIn(viewport()->rect(), event.b);
        // A vertical angle delta of 120, one wheel notch, scrolls up when positive: odd a scrolls
        // up, even a scrolls down. The event goes straight to the viewport, with no pointer move.
        QWheelEvent wheel(at, viewport()->mapToGlobal(at), QPoint(),
                          QPoint(0, event.a % 2 ? 120 : -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport(), &wheel);
        return {};
    }
    case WindowEvent::ClickRestart:
        QTest::mouseClick(restartButton(m_window), Qt::LeftButton, {},
                          pointIn(restartButton(m_window)->rect(), event.b));
        return {Act::Restart};
    case WindowEvent::ClickLog: {
        QWidget *log = logBox(m_window)->viewport();
        QTest::mouseClick(log, Qt::LeftButton, {}, pointIn(log->rect(), event.b));
        return {};
    }
    case WindowEvent::Key: {
        const KeyStroke &stroke = keyStrokes[event.a % keyStrokes.size()];
        // keyAct must read the focus before the key is sent, since Tab or an arrow may move it.
        const Act act = keyAct(stroke);
        QWidget *focus = QApplication::focusWidget();
        // With no focus widget the key goes to the window itself.
        QTest::keyClick(focus ? focus : &m_window, stroke.key, stroke.modifiers);
        return act;
    }
    case WindowEvent::TypeLetter: {
        QWidget *focus = QApplication::focusWidget();
        // A letter with no key code of its own, as a keyboard layout sends it.
        QTest::sendKeyEvent(QTest::Click, focus ? focus : &m_window, Qt::Key_unknown,
                            QString(letters[event.a % letters.size()]), {});
        return {};
    }
    }
    return {};
}

// Returns the first difference found, checking in turn the raw log, the log as shown, performer
// names, hidden codes, checked options, selection and the chosen voice.
std::optional<std::string> compare(TembrelaWindow &window, const QuizModel &model)
{
    auto differs = [](const char *what, const std::string &actual, const std::string &expected) {
        return std::string(what) + ": window has " + actual + ", model has " + expected;
    };
    const std::u16string log = logBox(window)->Text();
    if (log != model.log())
        return differs("log", printable(log), printable(model.log()));
    QString shownLog = QString::fromStdU16String(model.log());
    // Line ends in the model's log may be CRLF, while the widget's plain text uses LF, so the
    // model's text is converted before comparing.
    shownLog.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (logBox(window)->toPlainText() != shownLog)
        return differs("log on screen", printable(u16(logBox(window)->toPlainText())),
                       printable(u16(shownLog)));

    PerformerList *list = performerList(window);
    std::vector<std::u16string> shown;
    for (int row = 0; row < list->count(); ++row)
        shown.push_back(u16(list->item(row)->text()));
    if (shown != model.names())
        return differs("performers", printable(shown), printable(model.names()));

    // The window's second list holds codes that must match the model's codes row for row.
    quiz::ListBox &hidden = window.List1(1);
    std::vector<std::u16string> codes;
    for (std::int16_t row = 0; row < hidden.ListCount(); ++row)
        codes.push_back(hidden.List(row));
    if (codes != model.codes())
        return differs("hidden codes", printable(codes), printable(model.codes()));

    std::string checked;
    // Each option adds its digit when checked and '-' otherwise; a model showing voice 2 expects
    // "--2-", and one showing no voice expects "----".
    for (int k = 0; k < 4; ++k)
        checked += voiceOption(window, k)->isChecked() ? char('0' + k) : '-';
    std::string expected = "----";
    if (model.shownVoice() >= 0)
        expected[std::size_t(model.shownVoice())] = char('0' + model.shownVoice());
    if (checked != expected)
        return differs("options", checked, expected);

    // No performer row may stay selected in the list widget after any event.
    if (!list->selectedItems().isEmpty())
        return differs("selected performers", std::to_string(list->selectedItems().size()), "0");
    if (window.form().voiceChosen() != model.voiceChosen())
        return differs("voice chosen", std::to_string(window.form().voiceChosen()),
                       std::to_string(model.voiceChosen()));
    return std::nullopt;
}

} // namespace

// Finds the stroke's index in keyStrokes, so scripted games send keys through the same path as
// random ones; a key missing from the table stops the run.
WindowEvent WindowEvent::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    const auto stroke =
        std::find_if(keyStrokes.begin(), keyStrokes.end(), [&](const KeyStroke &known) {
            return known.key == key && known.modifiers == modifiers;
        });
    if (stroke == keyStrokes.end())
        qFatal("WindowEvent::key: the random play sends no such key");
    return {Key, static_cast<std::uint32_t>(stroke - keyStrokes.begin()), 0};
}

WindowEvent WindowEvent::random(std::mt19937_64 &random)
{
    // Weights out of 100: mostly choices, picks and keys, as a class plays.
    static constexpr std::array<std::pair<Kind, int>, 11> weights{{
        {ClickOption, 22},
        {ClickRow, 20},
        {DoubleClickRow, 3},
        {QuickSecondClick, 3},
        {DragAcrossRows, 3},
        {ClickListSpace, 3},
        {WheelList, 5},
        {ClickRestart, 3},
        {ClickLog, 3},
        {Key, 30},
        {TypeLetter, 5},
    }};
    // roll is 0 to 99 and walks the weights: with roll 45, ClickOption takes off 22, ClickRow 20
    // and DoubleClickRow 3, and the remaining 0 falls in QuickSecondClick.
    int roll = int(random() % 100);
    Kind kind = Key;
    for (const auto &[candidate, weight] : weights) {
        if (roll < weight) {
            kind = candidate;
            break;
        }
        roll -= weight;
    }
    // Three numbers are drawn per event, in this order; changing the order or the count changes
    // every game made from a given seed.
    return {kind, std::uint32_t(random()), std::uint32_t(random())};
}

std::string WindowEvent::describe() const
{
    // The raw a and b are printed so a failing event can be rebuilt by hand as {kind, a, b}.
    const std::string numbers = " [" + std::to_string(a) + ", " + std::to_string(b) + "]";
    switch (kind) {
    case ClickOption:
        return "click voice option " + std::to_string(a % 4) + numbers;
    case ClickRow:
        return "click a performer row in view" + numbers;
    case DoubleClickRow:
        return "double-click a performer row in view" + numbers;
    case QuickSecondClick:
        return "click a row in view, reported as a double click's second press" + numbers;
    case DragAcrossRows:
        return "press on one row, drag to another, release" + numbers;
    case ClickListSpace:
        return "click the list below its last row" + numbers;
    case WheelList:
        return std::string("wheel the list ") + (a % 2 ? "up" : "down") + numbers;
    case ClickRestart:
        return "click the restart button" + numbers;
    case ClickLog:
        return "click the log" + numbers;
    case Key:
        return std::string("key ") + keyStrokes[a % keyStrokes.size()].name + numbers;
    case TypeLetter:
        return "type the letter " + QString(letters[a % letters.size()]).toStdString() + numbers;
    }
    return "?";
}

std::string describe(const std::vector<WindowEvent> &events)
{
    std::string text;
    for (std::size_t i = 0; i < events.size(); ++i)
        text += "  " + std::to_string(i + 1) + ". " + events[i].describe() + "\n";
    return text;
}

WindowPlay::WindowPlay(std::vector<ModelRow> catalogue)
    : m_catalogue(std::move(catalogue))
{
}

std::optional<std::string> WindowPlay::play(const std::vector<WindowEvent> &events) const
{
    // Each call builds its own window and model, so play can run more than once on one WindowPlay.
    const quiz::Catalogue catalogue = playcatalogues::toCatalogue(m_catalogue);
    TembrelaWindow window(catalogue);
    // The model starts from the window's log text as it stands before the load step.
    QuizModel model(m_catalogue, logBox(window)->Text());
    window.raiseLoad();
    window.show();
    window.activateWindow();
    // Keys are judged by the application's focus widget, so the window must be active before any
    // event.
    if (!QTest::qWaitForWindowActive(&window))
        return "the window never became active";
    if (auto difference = compare(window, model))
        return "after load: " + *difference;

    Driver driver(window);
    for (std::size_t i = 0; i < events.size(); ++i) {
        // The window gets the event first; the model then plays the act the driver read from it,
        // and the two are compared before the next event.
        const Act act = driver.send(events[i]);
        switch (act.kind) {
        case Act::Nothing:
            break;
        case Act::Choose:
            model.chooseVoice(act.number);
            break;
        case Act::Pick:
            model.pickRow(act.number);
            break;
        case Act::Restart:
            model.restart();
            break;
        }
        if (auto difference = compare(window, model))
            return "after event " + std::to_string(i + 1) + " (" + events[i].describe()
                   + "): " + *difference;
    }
    return std::nullopt;
}
