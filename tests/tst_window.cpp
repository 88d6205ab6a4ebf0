// SPDX-FileCopyrightText: 2026 Тесирона
// SPDX-License-Identifier: GPL-3.0-or-later

#include "appearance.h"
#include "catalogue.h"
#include "logbox.h"
#include "performerlist.h"
#include "statement.h"
#include "tembrelawindow.h"
#include "windowparts.h"
#include "utf16text.h"
#include "voiceframe.h"
#include "voiceoption.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Builds the expected row texts from the standard catalogue in its stored order, turning each
// UTF-16 name into a QString with qs so it can be compared with the list widget's item texts.
QStringList catalogueNames()
{
    QStringList names;
    for (const std::u16string &name : quiz::standardCatalogue().names())
        names << qs(name);
    return names;
}

// Finds the row whose converted name equals name and turns the first character of that row's code
// into a number, so a code starting with '2' gives 2, which is then compared with a voice index 0
// to 3; returns -1 when no row matches, so a miss never equals a real voice.
int catalogueCode(const QString &name)
{
    const auto &names = quiz::standardCatalogue().names();
    for (std::size_t row = 0; row < names.size(); ++row)
        if (qs(names[row]) == name)
            return quiz::standardCatalogue().codes()[row][0] - u'0';
    return -1;
}

// Text read back from the log box uses CR LF line ends, while the widget's plain text uses '\n';
// the tests convert between the two with this constant.
const QString crLf = QStringLiteral("\r\n");
// Indexed by voice number 0 to 3, in the same order as the four options, so captions[k] is both an
// option's expected text and the voice word inside a verdict line.
const QStringList captions{QStringLiteral("бас"), QStringLiteral("мецосопран"),
                           QStringLiteral("сопран"), QStringLiteral("тенор")};

// Rebuilds one log line the window is expected to write after a pick: the right or wrong word, the
// voice caption, a colon, the performer name and CR LF.
QString verdict(bool right, int voice, const QString &name)
{
    return (right ? QStringLiteral("Вярно ") : QStringLiteral("Невярно ")) + captions[voice]
           + QStringLiteral(": ") + name + crLf;
}

} // namespace

// Each test gets a fresh window that init creates, shows and activates and that cleanup destroys,
// so no state carries over from one test to the next.
class TestWindow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TembrelaWindow> window;

    // Reads the log box's stored text rather than what the widget displays, so CR LF pairs survive
    // the comparison.
    QString log() const { return qs(logBox(*window)->Text()); }
    PerformerList *list() const { return performerList(*window); }

    QStringList shownNames() const
    {
        QStringList names;
        for (int row = 0; row < list()->count(); ++row)
            names << list()->item(row)->text();
        return names;
    }

    // Returns the index of the one checked option, -1 when none is checked, and -2 as soon as a
    // second checked one is found, a value that no expected index can match.
    int chosenOption() const
    {
        int chosen = -1;
        for (int k = 0; k < 4; ++k) {
            if (voiceOption(*window, k)->isChecked()) {
                if (chosen != -1)
                    return -2; // two at once: never right
                chosen = k;
            }
        }
        return chosen;
    }

    // Clicks at an offset measured from the option's right edge, centred vertically; small offsets
    // hit the blank end of the widget, large ones the caption.
    void clickOption(int voice, int xFromRight)
    {
        VoiceOption *option = voiceOption(*window, voice);
        QTest::mouseClick(option, Qt::LeftButton, {},
                          QPoint(option->width() - xFromRight, option->height() / 2));
    }

    // Fails before clicking when the row's centre lies outside the viewport, reporting the row,
    // its top and the scroll value, so a click never lands on a hidden row by chance.
    void clickRow(int row)
    {
        const QRect rect = list()->visualItemRect(list()->item(row));
        QVERIFY2(list()->viewport()->rect().contains(rect.center()),
                 qPrintable(QStringLiteral("row %1 at %2, scrolled to %3")
                                .arg(row)
                                .arg(rect.top())
                                .arg(list()->verticalScrollBar()->value())));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, rect.center());
    }

    // Sends the key to whichever widget has focus, so each test relies on the focus it set up
    // beforehand.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, key, modifiers);
    }

    // Letters with no key code of their own, as a keyboard layout sends them.
    void typeText(const QString &text)
    {
        // Each letter reaches the list as Qt::Key_unknown carrying the letter as text, so only the
        // list's keyboard search can react to it.
        for (QChar letter : text)
            QTest::sendKeyEvent(QTest::Click, list(), Qt::Key_unknown, QString(letter), {});
    }

    int visibleRows() const
    {
        // Assumes rows of equal height and needs at least one row: with a 200-pixel viewport and
        // 20-pixel rows this gives 10.
        return list()->viewport()->height() / list()->visualItemRect(list()->item(0)).height();
    }

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void startState();
    void fontIsTheFormFont();
    void wholeGameByMouse();
    void keyboardOnlyGame();
    void typingMovesTheCursorOnly();
    void keysOnlyMoveTheCursorWithAVoiceChosen();
    void arrowsStepRoundTheVoices_data();
    void arrowsStepRoundTheVoices();
    void numberKeysChooseFromAnywhere();
    void restartInMidGame();
    void removalSelectsNextRowAndIsAbsorbed();
    void valueFalseIsSilent();
    void onlyTheMainButtonPicks_data();
    void onlyTheMainButtonPicks();
    void logTextCanBeCopied();
    void logShowsEachWrite_data();
    void logShowsEachWrite();
};

void TestWindow::initTestCase()
{
    // Applied once before any test, so every window made by init shares the same form appearance.
    applyFormAppearance();
}

void TestWindow::init()
{
    window = std::make_unique<TembrelaWindow>();
    window->raiseLoad();
    window->show();
    // Waits until the window is both exposed and active, so key presses and the focus checks run
    // against a window that already takes input.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void TestWindow::cleanup()
{
    // Destroying the window after each test lets init start the next test from the start state.
    window.reset();
}

void TestWindow::startState()
{
    // The log starts out holding the exercise statement built from the standard catalogue; the
    // widget shows the same text with each CR LF turned into '\n'.
    const QString statement = qs(quiz::exerciseStatement(quiz::standardCatalogue()));
    QCOMPARE(log(), statement);
    QCOMPARE(logBox(*window)->toPlainText(), QString(statement).replace(crLf, "\n"));
    // The statement is long enough to need scrolling, yet the view starts at the top.
    QVERIFY(logBox(*window)->verticalScrollBar()->isVisible());
    QVERIFY(logBox(*window)->verticalScrollBar()->maximum() > 0);
    QCOMPARE(logBox(*window)->verticalScrollBar()->value(), 0);

    QCOMPARE(shownNames(), catalogueNames());
    QCOMPARE(list()->verticalScrollBar()->value(), 0);
    QCOMPARE(list()->selectedItems().size(), 0);
    QCOMPARE(chosenOption(), -1);
    for (int k = 0; k < 4; ++k)
        QCOMPARE(voiceOption(*window, k)->text(), captions[k]);
    // Initial focus is on the log box, which numberKeysChooseFromAnywhere and logTextCanBeCopied
    // also rely on.
    QCOMPARE(QApplication::focusWidget(), logBox(*window));

    QCOMPARE(window->windowTitle(), QStringLiteral("https://www.example.org Тесирона"));
    QCOMPARE(titleLabel(*window)->text(), QStringLiteral("Тембрела"));
    QCOMPARE(performerHeading(*window)->text(), QStringLiteral("Име на изпълнител"));
    QCOMPARE(voiceFrame(*window)->title(), QStringLiteral("Вид певчески глас"));
    QCOMPARE(restartButton(*window)->text(), QStringLiteral("Изчисти"));

    // The icon is the desktop entry's 32-pixel picture, read from the
    // window's resources.
    const QIcon icon = window->windowIcon();
    // Exactly one 32x32 size exists, and sample pixels pin down the picture: a transparent corner
    // and two opaque colours.
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
    const QImage iconImage = icon.pixmap(32, 32).toImage();
    QCOMPARE(iconImage.pixelColor(0, 0).alpha(), 0); // the rounded corner
    QCOMPARE(iconImage.pixelColor(5, 16).name(QColor::HexArgb), QStringLiteral("#ffffcc99"));
    QCOMPARE(iconImage.pixelColor(10, 23).name(QColor::HexArgb), QStringLiteral("#ff333366"));

    // The hidden lists are no widgets, so no key or screen reader finds them.
    QCOMPARE(window->findChildren<QListWidget *>().size(), 1);
}

void TestWindow::fontIsTheFormFont()
{
    const QList<QWidget *> controls{titleLabel(*window),       voiceFrame(*window),
                                    voiceOption(*window, 0),   voiceOption(*window, 3),
                                    performerHeading(*window), list(),
                                    restartButton(*window),    logBox(*window)};
    for (QWidget *control : controls) {
        // Times New Roman is asked for wherever it is installed.
        QCOMPARE(control->font().family(), QFontDatabase::hasFamily("Times New Roman")
                                               ? QStringLiteral("Times New Roman")
                                               : QStringLiteral("Liberation Serif"));
        // QFontInfo reports the font actually matched, which can differ from the requested family,
        // so the matched family is checked against both accepted names as well.
        const QFontInfo font(control->font());
        QVERIFY2(font.family() == QLatin1String("Times New Roman")
                     || font.family() == QLatin1String("Liberation Serif"),
                 qPrintable(font.family()));
        QCOMPARE(font.pointSize(), 12);
        QVERIFY(!font.bold() && !font.italic() && !font.underline() && !font.strikeOut());
        // Every control must have a glyph for a Cyrillic letter, since all captions and names are
        // Cyrillic.
        QVERIFY(QFontMetrics(control->font()).inFont(u'Ж'));
    }
}

void TestWindow::wholeGameByMouse()
{
    QString expected;
    int answers = 0;
    // Twenty-two picks empty the list, which starts with 22 names, as
    // keysOnlyMoveTheCursorWithAVoiceChosen also checks.
    for (int pick = 0; pick < 22; ++pick) {
        // The voice cycles 0, 3, 2, 1 and repeats: pick 1 gives 3, pick 2 gives 6 % 4 = 2, pick 3
        // gives 9 % 4 = 1.
        const int voice = (pick * 3) % 4;
        clickOption(voice, pick % 2 == 0 ? 3 : 110); // the blank end, or the caption
        QCOMPARE(chosenOption(), voice);
        // Choosing a voice clears the statement, so after the first choice the log is empty.
        if (pick == 0)
            QCOMPARE(log(), QString());

        // Keeps the row within both the visible rows and the rows left: with 10 visible and 9
        // left, pick 13 uses row 13 % 9 = 4.
        const int row = pick % qMin(visibleRows(), list()->count());
        const QString name = shownNames().at(row);
        clickRow(row);
        ++answers;
        // The newest verdict goes on top, and the log ends with one CR LF per answer given, hence
        // expected plus answers copies of crLf.
        expected.prepend(verdict(catalogueCode(name) == voice, voice, name));
        QCOMPARE(log(), expected + crLf.repeated(answers));
        // After a pick the row is gone, the voice is cleared, no row stays selected and the log
        // view stays at the top, where the newest verdict is shown.
        QVERIFY(!shownNames().contains(name));
        QCOMPARE(chosenOption(), -1);
        QCOMPARE(list()->selectedItems().size(), 0);
        QCOMPARE(logBox(*window)->verticalScrollBar()->value(), 0);
        QCOMPARE(logBox(*window)->toPlainText().section(u'\n', 0, 0), expected.section(crLf, 0, 0));
        QCOMPARE(logBox(*window)->toPlainText(), QString(log()).replace(crLf, "\n"));
    }
    QCOMPARE(list()->count(), 0);
    // A click on the emptied list must add nothing to the log.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, QPoint(20, 20)); // empty list
    QCOMPARE(log(), expected + crLf.repeated(22));
}

void TestWindow::keyboardOnlyGame()
{
    // One Tab from the log box reaches the list.
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), list());

    // Down only moves the current row; nothing becomes selected.
    press(Qt::Key_Down); // the cursor lands on a row; nobody is picked
    press(Qt::Key_Down);
    const int cursor = list()->currentRow();
    QVERIFY(cursor >= 0);
    QCOMPARE(list()->selectedItems().size(), 0);
    // Space with no voice chosen leaves nothing selected and the statement unchanged.
    press(Qt::Key_Space); // no voice yet: deselected, the statement stays
    QCOMPARE(list()->selectedItems().size(), 0);
    QCOMPARE(log(), qs(quiz::exerciseStatement(quiz::standardCatalogue())));

    // Digit keys 1 to 4 choose voices 0 to 3 without taking focus from the list, and choosing a
    // voice empties the log.
    press(Qt::Key_4);
    QCOMPARE(chosenOption(), 3);
    QCOMPARE(log(), QString());
    QCOMPARE(QApplication::focusWidget(), list());
    QString name = shownNames().at(cursor);
    press(Qt::Key_Space);
    QString expected = verdict(catalogueCode(name) == 3, 3, name);
    QCOMPARE(log(), expected + crLf);
    // The picked row is removed, so the same index now holds the following performer.
    QCOMPARE(list()->currentRow(), cursor); // now on the next performer

    press(Qt::Key_End);
    press(Qt::Key_1);
    name = shownNames().last();
    // End then Return picks the last shown name; keypad Enter at the next pick does the same as
    // Return.
    press(Qt::Key_Return);
    expected.prepend(verdict(catalogueCode(name) == 0, 0, name));
    QCOMPARE(log(), expected + crLf.repeated(2));

    press(Qt::Key_Home);
    // PageDown from row 0 moves the cursor further down, and PageUp brings it back to exactly row
    // 0.
    press(Qt::Key_PageDown);
    QVERIFY(list()->currentRow() > 0);
    press(Qt::Key_PageUp);
    QCOMPARE(list()->currentRow(), 0);
    press(Qt::Key_3);
    name = shownNames().first();
    press(Qt::Key_Enter, Qt::KeypadModifier);
    expected.prepend(verdict(catalogueCode(name) == 2, 2, name));
    QCOMPARE(log(), expected + crLf.repeated(3));
    // Three picks from 22 rows leave 19.
    QCOMPARE(list()->count(), 19);

    // Into the option group: arrows move and choose, each reported as a click.
    press(Qt::Key_Tab);
    // From the list, Tab reaches the restart button and then the option group.
    QCOMPARE(QApplication::focusWidget(), restartButton(*window));
    press(Qt::Key_Tab);
    QVERIFY(qobject_cast<VoiceOption *>(QApplication::focusWidget()));
    // Space checks the focused option; Down then moves to and checks the next one, updating the
    // form's chosen voice without writing to the log.
    press(Qt::Key_Space);
    const int first = chosenOption();
    QVERIFY(first >= 0);
    press(Qt::Key_Down);
    QCOMPARE(chosenOption(), first + 1);
    QCOMPARE(window->form().chosenVoice(), first + 1);
    QCOMPARE(log(), expected + crLf.repeated(3));

    // Back to the button by Shift+Tab; Space restarts.
    QWidget *focus = QApplication::focusWidget();
    // Steps back with Shift+Tab until the button has focus, failing if focus returns to the option
    // it started from.
    while (QApplication::focusWidget() != restartButton(*window)) {
        press(Qt::Key_Backtab);
        QVERIFY(QApplication::focusWidget() != focus);
    }
    press(Qt::Key_Space);
    // Restart puts the note in the log, refills the list in catalogue order and clears the voice.
    QCOMPARE(log(), QStringLiteral("Нов избор"));
    QCOMPARE(shownNames(), catalogueNames());
    QCOMPARE(chosenOption(), -1);
}

void TestWindow::typingMovesTheCursorOnly()
{
    list()->setFocus(Qt::TabFocusReason);
    press(Qt::Key_2);
    QCOMPARE(chosenOption(), 1);
    // Letters typed within the keyboard input interval form one prefix, which moves the current
    // row to the first name starting with it without selecting anything.
    typeText(QStringLiteral("Фь"));
    QCOMPARE(list()->currentItem()->text(), QStringLiteral("Фьодор Шаляпин"));
    QCOMPARE(list()->selectedItems().size(), 0);
    QCOMPARE(log(), QString());
    // Waiting past the input interval ends the search, so the next letter starts a fresh prefix.
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    typeText(QStringLiteral("М"));
    QCOMPARE(list()->currentItem()->text(), QStringLiteral("Мария Калас"));
    // The view has scrolled to the cursor, which is drawn.
    QVERIFY(list()->viewport()->rect().contains(list()->visualItemRect(list()->currentItem())));
    // Space picks the row under the cursor; with voice 1 the verdict for this name is wrong.
    press(Qt::Key_Space);
    QCOMPARE(log(), verdict(false, 1, "Мария Калас") + crLf);
}

void TestWindow::keysOnlyMoveTheCursorWithAVoiceChosen()
{
    list()->setFocus(Qt::TabFocusReason);
    press(Qt::Key_2);
    // Every navigation key, Right included, must leave the log empty, the voice chosen, all 22
    // rows in place and nothing selected.
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_End, Qt::Key_Up, Qt::Key_Home,
                        Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Right}) {
        press(key);
        QCOMPARE(log(), QString());
        QCOMPARE(window->form().voiceChosen(), true);
        QCOMPARE(list()->count(), 22);
        QCOMPARE(list()->selectedItems().size(), 0);
    }
}

void TestWindow::arrowsStepRoundTheVoices_data()
{
    // from is the option given focus, key the arrow pressed, and to the option expected to end up
    // focused and chosen.
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("chosen"); // whether the focused option is chosen
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");

    // Down and Right step forward, Up and Left step back, wrapping between 3 and 0 whether or not
    // the starting option was chosen.
    QTest::addRow("down_from_chosen") << 0 << true << int(Qt::Key_Down) << 1;
    QTest::addRow("down_after_an_answer") << 1 << false << int(Qt::Key_Down) << 2;
    QTest::addRow("right_is_down") << 2 << false << int(Qt::Key_Right) << 3;
    QTest::addRow("down_wraps_round") << 3 << true << int(Qt::Key_Down) << 0;
    QTest::addRow("up_wraps_round") << 0 << false << int(Qt::Key_Up) << 3;
    QTest::addRow("left_is_up") << 2 << true << int(Qt::Key_Left) << 1;
}

void TestWindow::arrowsStepRoundTheVoices()
{
    QFETCH(int, from);
    QFETCH(bool, chosen);
    QFETCH(int, key);
    QFETCH(int, to);

    VoiceOption *start = voiceOption(*window, from);
    start->setFocus(Qt::TabFocusReason);
    if (chosen)
        press(Qt::Key_Space);
    QCOMPARE(chosenOption(), chosen ? from : -1);
    // The arrow's move must be reported as exactly one clicked signal on the target option.
    QSignalSpy clicks(voiceOption(*window, to), &QAbstractButton::clicked);
    press(Qt::Key(key));
    QCOMPARE(QApplication::focusWidget(), voiceOption(*window, to));
    QCOMPARE(chosenOption(), to);
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(window->form().chosenVoice(), to);
}

void TestWindow::numberKeysChooseFromAnywhere()
{
    // Number keys choose a voice with focus on the log box and on the button alike, each reported
    // as a click on the option.
    QSignalSpy clicks(voiceOption(*window, 2), &QAbstractButton::clicked);
    QCOMPARE(QApplication::focusWidget(), logBox(*window));
    press(Qt::Key_3);
    QCOMPARE(chosenOption(), 2);
    QCOMPARE(clicks.size(), 1);
    restartButton(*window)->setFocus();
    press(Qt::Key_1);
    QCOMPARE(chosenOption(), 0);
    // No option exists for key 5, so voice 0 stays chosen.
    press(Qt::Key_5); // no fifth voice
    QCOMPARE(chosenOption(), 0);
    QCOMPARE(window->form().chosenVoice(), 0);
}

void TestWindow::restartInMidGame()
{
    // A pick, a new voice and a scrolled list give the restart state to reset.
    clickOption(0, 5);
    clickRow(3);
    clickOption(1, 5);
    // Scroll the list away from its first row, as a learner would.
    list()->setFocus();
    press(Qt::Key_End);
    QVERIFY(list()->verticalScrollBar()->value() > 0);

    QTest::mouseClick(restartButton(*window), Qt::LeftButton);
    QCOMPARE(log(), QStringLiteral("Нов избор"));
    QCOMPARE(logBox(*window)->toPlainText(), QStringLiteral("Нов избор"));
    QCOMPARE(shownNames(), catalogueNames());
    QCOMPARE(list()->verticalScrollBar()->value(), 0);
    QCOMPARE(chosenOption(), -1);
    QCOMPARE(window->form().voiceChosen(), false);

    // After restart no voice is chosen, so a row click keeps the note; choosing a voice empties
    // the log, and the same row then gives a verdict.
    clickRow(0); // no voice: deselected, the note stays
    QCOMPARE(log(), QStringLiteral("Нов избор"));
    clickOption(3, 5);
    QCOMPARE(log(), QString());
    clickRow(0);
    QCOMPARE(log(), verdict(true, 3, "Алфредо Краус") + crLf);
}

void TestWindow::removalSelectsNextRowAndIsAbsorbed()
{
    // Counts the list's selection-change signals across one pick.
    QSignalSpy selections(list(), &QListWidget::itemSelectionChanged);
    clickOption(2, 5);
    clickRow(1);
    // The click, then the picked row's leaving while still selected: the
    // second change reaches the rules inside RemoveItem and ends there.
    QCOMPARE(selections.size(), 2);
    QCOMPARE(list()->count(), 21);
    QCOMPARE(list()->selectedItems().size(), 0);
    QCOMPARE(log(), verdict(true, 2, "Анна Нетребко") + crLf);
    // The successor of the removed row moves up into row 1 and becomes current.
    QCOMPARE(shownNames().at(1), QStringLiteral("Бениамино Джили"));
    QCOMPARE(list()->currentRow(), 1);
}

void TestWindow::onlyTheMainButtonPicks_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("picks");
    QTest::addRow("left") << int(Qt::LeftButton) << true;
    QTest::addRow("right") << int(Qt::RightButton) << false;
    QTest::addRow("middle") << int(Qt::MiddleButton) << false;
}

void TestWindow::onlyTheMainButtonPicks()
{
    QFETCH(int, button);
    QFETCH(bool, picks);
    clickOption(3, 5);
    const QRect row = list()->visualItemRect(list()->item(0));
    // Clicks row 0 with the given button after choosing voice 3; only the left button removes the
    // row and writes the verdict.
    QTest::mouseClick(list()->viewport(), Qt::MouseButton(button), {}, row.center());
    QCOMPARE(list()->count(), picks ? 21 : 22);
    QCOMPARE(log(), picks ? verdict(true, 3, "Алфредо Краус") + crLf : QString());
    // No button leaves a row selected.
    QCOMPARE(list()->selectedItems().size(), 0);
}

void TestWindow::valueFalseIsSilent()
{
    // One spy per option, created on the heap and deleted at the end.
    QList<QSignalSpy *> spies;
    for (int k = 0; k < 4; ++k)
        spies << new QSignalSpy(voiceOption(*window, k), &QAbstractButton::clicked);
    clickOption(2, 5);
    QCOMPARE(spies[2]->size(), 1);

    // Setting the value to false through Option1(2) unchecks option 2 without emitting clicked, so
    // the form still records the voice.
    window->Option1(2).SetValue(false);
    QCOMPARE(chosenOption(), -1);
    QCOMPARE(window->Option1(2).Value(), false);
    for (QSignalSpy *spy : spies)
        QCOMPARE(spy->size(), spy == spies[2] ? 1 : 0);
    QCOMPARE(window->form().voiceChosen(), true); // no event reached the rules

    // Still one group: choosing two in turn leaves only the second.
    clickOption(1, 5);
    clickOption(3, 5);
    QCOMPARE(chosenOption(), 3);
    qDeleteAll(spies);
}

void TestWindow::logTextCanBeCopied()
{
    QCOMPARE(QApplication::focusWidget(), logBox(*window));
    // Ctrl+A selects from position 0, so the whole text can be copied.
    press(Qt::Key_A, Qt::ControlModifier);
    QVERIFY(logBox(*window)->textCursor().hasSelection());
    QCOMPARE(logBox(*window)->textCursor().selectionStart(), 0);
    // Typing in the read-only box changes neither the stored nor the shown text.
    press(Qt::Key_X); // read-only: typing changes nothing
    QCOMPARE(log(), qs(quiz::exerciseStatement(quiz::standardCatalogue())));
    QCOMPARE(logBox(*window)->toPlainText(), QString(log()).replace(crLf, "\n"));
}

void TestWindow::logShowsEachWrite_data()
{
    // The writes are applied in order; shown is the plain text expected after the last one.
    QTest::addColumn<QStringList>("writes");
    QTest::addColumn<QString>("shown");

    // The box hands the widget only what changed; each write must still
    // show exactly the text written, CR LF as one line break.
    QTest::addRow("answer") << QStringList{"", "\r\n", "V1\r\n\r\n"} << "V1\n\n";
    QTest::addRow("two_answers") << QStringList{"", "\r\n", "V1\r\n\r\n", "V1\r\n\r\n\r\n",
                                                "V2\r\nV1\r\n\r\n\r\n"}
                                 << "V2\nV1\n\n\n";
    // A CR and its LF can arrive in separate writes, at the end or at the top; the cases after
    // these shrink, repeat, empty and replace the text.
    QTest::addRow("cr_then_lf_at_end") << QStringList{"a\r", "a\r\n"} << "a\n";
    QTest::addRow("cr_at_top_then_lf") << QStringList{"\nb", "a\r\nb"} << "a\nb";
    QTest::addRow("shorter") << QStringList{"abc\r\ndef", "def"} << "def";
    QTest::addRow("same_again") << QStringList{"abc", "abc"} << "abc";
    QTest::addRow("emptied") << QStringList{"abc", ""} << "";
    QTest::addRow("replaced") << QStringList{"abc", "xyz\r\n"} << "xyz\n";
}

void TestWindow::logShowsEachWrite()
{
    QFETCH(QStringList, writes);
    QFETCH(QString, shown);
    LogBox *box = logBox(*window);
    for (const QString &text : writes) {
        // After every write the stored text reads back exactly as written.
        box->SetText(text.toStdU16String());
        QCOMPARE(qs(box->Text()), text);
    }
    QCOMPARE(box->toPlainText(), shown);
    // The block count is the number of line breaks plus one, so "V2\nV1\n\n\n" with four '\n'
    // gives five blocks; the view stays at the top.
    QCOMPARE(box->document()->blockCount(), int(shown.count(u'\n')) + 1);
    QCOMPARE(box->verticalScrollBar()->value(), 0);
}

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
