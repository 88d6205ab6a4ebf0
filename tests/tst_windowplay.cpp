// SPDX-FileCopyrightText: 2026 Тесирона
// SPDX-License-Identifier: GPL-3.0-or-later

#include "appearance.h"
#include "playbudget.h"
#include "playcatalogues.h"
#include "windowplay.h"

#include <QTest>

#include <cstdint>
#include <random>

namespace {

// Builds one random game from a seed; the seed alone fixes every event, so a failing seed replays
// exactly the same game.
std::vector<WindowEvent> randomGame(std::uint64_t seed)
{
    std::mt19937_64 random(seed);
    std::vector<WindowEvent> events;
    // Every game has the same length, playbudget::EventsPerGame events.
    for (int i = 0; i < playbudget::EventsPerGame; ++i)
        events.push_back(WindowEvent::random(random));
    return events;
}

} // namespace

// Registers the event list with Qt's meta-type system so QTest can carry it as a data column in
// scriptedGames_data.
Q_DECLARE_METATYPE(std::vector<WindowEvent>)

class TestWindowPlay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void randomGamesMatchTheModel_data();
    void randomGamesMatchTheModel();
    void scriptedGames_data();
    void scriptedGames();
};

// QTest runs this once before any test function, so every window built below is made after
// applyFormAppearance has run.
void TestWindowPlay::initTestCase()
{
    applyFormAppearance();
}

void TestWindowPlay::randomGamesMatchTheModel_data()
{
    // Each row names a catalogue kind, how many games to play on it and the seed handed to
    // playGames as the first; the four rows start from different seeds.
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<int>("games");
    QTest::addColumn<qulonglong>("firstSeed");

    QTest::addRow("standard") << "standard" << 200 << qulonglong(5000000);
    QTest::addRow("odd_codes_short_list") << "odd" << 80 << qulonglong(6000000);
    QTest::addRow("empty") << "empty" << 10 << qulonglong(7000000);
    QTest::addRow("one_row") << "one_row" << 30 << qulonglong(8000000);
}

void TestWindowPlay::randomGamesMatchTheModel()
{
    QFETCH(QString, catalogue);
    QFETCH(int, games);
    QFETCH(qulonglong, firstSeed);

    // The factory builds a fresh WindowPlay for each seed, with a catalogue of the named kind, and
    // randomGame supplies that seed's events.
    const std::optional<QString> failure = playbudget::playGames(
        games, firstSeed,
        [&](std::uint64_t seed) {
            // Short odd lists leave blank space below the rows to click on.
            return WindowPlay(playcatalogues::ofKind(catalogue.toStdString(), seed, 8));
        },
        randomGame);
    // A filled optional counts as a failure, and its text becomes the failure message.
    if (failure)
        QFAIL(qPrintable(*failure));
}

void TestWindowPlay::scriptedGames_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<int>("rows");
    QTest::addColumn<std::vector<WindowEvent>>("events");

    // 32767 is the largest value of std::int16_t, the type the list's row count and indices use,
    // so this game reaches both ends of the widest list the code can hold by Home, End and
    // PageDown.
    QTest::addRow("largest_catalogue_both_ends_by_keyboard")
        << "numbered" << 32767
        << std::vector<WindowEvent>{WindowEvent::key(Qt::Key_Tab),
                                    WindowEvent::key(Qt::Key_End),
                                    WindowEvent::key(Qt::Key_3),
                                    WindowEvent::key(Qt::Key_Space),
                                    WindowEvent::key(Qt::Key_Home),
                                    WindowEvent::key(Qt::Key_1),
                                    WindowEvent::key(Qt::Key_Return),
                                    WindowEvent::key(Qt::Key_PageDown),
                                    WindowEvent::key(Qt::Key_2),
                                    WindowEvent::key(Qt::Key_Enter, Qt::KeypadModifier),
                                    {WindowEvent::ClickRestart, 0, 17},
                                    {WindowEvent::ClickOption, 3, 4242},
                                    {WindowEvent::ClickRow, 1, 99}};
    // A name clicked before any voice, a voice chosen by key, the same name
    // clicked again at once: the platform reports that press as a double
    // click, and it used to pick nobody.
    QTest::addRow("second_press_of_double_click_picks")
        << "standard" << 22
        << std::vector<WindowEvent>{{WindowEvent::ClickRow, 2, 1000},
                                    WindowEvent::key(Qt::Key_2),
                                    {WindowEvent::QuickSecondClick, 2, 1000}};
    // Voice 4 is chosen first, then the same row is double-clicked twice; the driver plays one
    // pick on the model per double click, so the window must answer once per double click and not
    // once per press.
    QTest::addRow("double_click_answers_once")
        << "standard" << 22
        << std::vector<WindowEvent>{WindowEvent::key(Qt::Key_4),
                                    {WindowEvent::DoubleClickRow, 0, 500},
                                    {WindowEvent::DoubleClickRow, 0, 500}};
    // With no rows, row clicks fall back to plain viewport clicks and keys find no row under the
    // cursor, so the model, which gets no pick, must still agree with the window.
    QTest::addRow("empty_catalogue_ignores_everything")
        << "numbered" << 0
        << std::vector<WindowEvent>{
               WindowEvent::key(Qt::Key_Tab),       WindowEvent::key(Qt::Key_1),
               WindowEvent::key(Qt::Key_Space),     {WindowEvent::ClickRow, 0, 3},
               {WindowEvent::ClickListSpace, 0, 3}, WindowEvent::key(Qt::Key_Tab),
               WindowEvent::key(Qt::Key_Space)};
    // A single-row catalogue: after its only row is picked, the click on blank space, the restart
    // and the keyboard steps must still match the model.
    QTest::addRow("one_row_played_out_and_restarted")
        << "numbered" << 1
        << std::vector<WindowEvent>{
               {WindowEvent::ClickOption, 0, 1},    {WindowEvent::ClickRow, 0, 1},
               {WindowEvent::ClickListSpace, 0, 1}, {WindowEvent::ClickRestart, 0, 1},
               WindowEvent::key(Qt::Key_2),         WindowEvent::key(Qt::Key_Tab),
               WindowEvent::key(Qt::Key_Space)};
}

void TestWindowPlay::scriptedGames()
{
    QFETCH(QString, catalogue);
    QFETCH(int, rows);
    QFETCH(std::vector<WindowEvent>, events);

    // Any name other than "standard" builds a numbered catalogue of the given size; the rows
    // column is ignored for "standard".
    const WindowPlay play(catalogue == "standard" ? playcatalogues::standard()
                                                  : playcatalogues::numbered(rows));
    // The result names the event after which window and model first differed, and what differed.
    const auto difference = play.play(events);
    // QVERIFY2 needs a C string even when the check passes, hence the empty string on success.
    QVERIFY2(!difference, difference ? difference->c_str() : "");
}

QTEST_MAIN(TestWindowPlay)
#include "tst_windowplay.moc"
