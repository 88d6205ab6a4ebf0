// SPDX-FileCopyrightText: 2026 Тесирона
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue.h"
#include "formtexts.h"
#include "statement.h"
#include "utf16text.h"
#include "voicecode.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include <stdexcept>

// Checks the quiz's built-in performer catalogue, the limits the Catalogue constructors enforce on
// their columns, the exercise statement built from a catalogue, and that the answer-key texts
// agree with the catalogue. Each slot reads quiz::standardCatalogue() or builds its own Catalogue
// from two parallel columns, names and voice codes, where row i of one pairs with row i of the
// other. The data-driven slots pair a _data function that adds rows with a slot that fetches them
// by column name. Library text arrives as std::u16string and goes through qs before any QString
// comparison. The statement slots split on CR LF, so they rely on every statement line ending with
// that pair.
class TestCatalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hasTwentyTwoPairedRows();
    void voiceCodesFollowTheTable();
    void namesAreCyrillicAndAscending();
    void onlyRowsNineAndTenEndInABlank();
    void voiceCaptionsAreAlphabetical();
    void refusesBadColumns_data();
    void refusesBadColumns();
    void acceptsEdgeSizes_data();
    void acceptsEdgeSizes();
    void statementHasNineCrLfLines();
    void statementWordsItsLines_data();
    void statementWordsItsLines();
    void statementListsTheCatalogue();
    void answerKeysMatchTheCatalogue_data();
    void answerKeysMatchTheCatalogue();
};

void TestCatalogue::hasTwentyTwoPairedRows()
{
    const quiz::Catalogue &catalogue = quiz::standardCatalogue();
    QCOMPARE(catalogue.rowCount(), 22);
    // Both columns must have the same length, or some name would have no voice code to be judged
    // against.
    QCOMPARE(catalogue.names().size(), catalogue.codes().size());
}

void TestCatalogue::voiceCodesFollowTheTable()
{
    // Row for row: 3 tenor, 2 soprano, 0 bass, 1 mezzo-soprano.
    const QString expected = QStringLiteral("3230231133322200323031");
    QString codes;
    // Each code must be exactly one UTF-16 unit that voiceKindFromCode accepts; its numeric kind
    // is appended as one digit, so the 22 rows build a 22-character string that is checked against
    // expected in a single comparison.
    for (const std::u16string &code : quiz::standardCatalogue().codes()) {
        QCOMPARE(code.size(), 1u);
        const std::optional<quiz::VoiceKind> kind = quiz::voiceKindFromCode(code);
        QVERIFY(kind.has_value());
        codes += QString::number(*kind);
    }
    QCOMPARE(codes, expected);
}

void TestCatalogue::namesAreCyrillicAndAscending()
{
    const std::vector<std::u16string> &names = quiz::standardCatalogue().names();
    for (std::size_t row = 0; row < names.size(); ++row) {
        const std::u16string &name = names[row];
        QVERIFY2(name.find(u' ') != std::u16string::npos, "given name and surname");
        for (char16_t c : name) {
            // U+0410 to U+044F runs from А to я, capitals then small letters; any letter outside
            // that range, such as Ё at U+0401, fails the check.
            const bool cyrillic = c >= u'\u0410' && c <= u'\u044F';
            QVERIFY2(cyrillic || c == u' ' || c == u'-', qPrintable(qs(name)));
        }
        // A name may not start with a blank or hold two blanks in a row; a blank at the end is
        // allowed here and checked by onlyRowsNineAndTenEndInABlank.
        QVERIFY2(name.front() != u' ' && name.find(u"  ") == std::u16string::npos,
                 qPrintable(qs(name)));
        // std::u16string's < compares code unit by code unit, so "ascending" here means code-point
        // order, not a locale's collation; capitals sort before small letters.
        if (row > 0)
            QVERIFY2(names[row - 1] < name, qPrintable(qs(name))); // strict: unique too
    }
}

void TestCatalogue::onlyRowsNineAndTenEndInABlank()
{
    const std::vector<std::u16string> &names = quiz::standardCatalogue().names();
    for (std::size_t row = 0; row < names.size(); ++row) {
        const bool blankRow = row == 8 || row == 9; // rows 9 and 10, counted from 1
        const std::u16string &name = names[row];
        // The comparison runs both ways: rows 8 and 9 must end in a blank, and every other row
        // must not.
        QCOMPARE(name.back() == u' ', blankRow);
        // Exactly one trailing blank: the unit before the last must not be a blank as well.
        if (blankRow)
            QVERIFY(name[name.size() - 2] != u' ');
    }
}

void TestCatalogue::voiceCaptionsAreAlphabetical()
{
    // Pinning index 0 to bass and index 3 to tenor ties the array to the VoiceKind numbers, which
    // answerKeysMatchTheCatalogue uses as indices into VoiceCaptions; the loop then requires
    // strict ascending order.
    QCOMPARE(qs(quiz::VoiceCaptions[0]), QStringLiteral("бас"));
    QCOMPARE(qs(quiz::VoiceCaptions[3]), QStringLiteral("тенор"));
    for (std::size_t k = 1; k < quiz::VoiceCaptions.size(); ++k)
        QVERIFY(quiz::VoiceCaptions[k - 1] < quiz::VoiceCaptions[k]);
}

void TestCatalogue::refusesBadColumns_data()
{
    // Each row gives the sizes of the names and codes columns, whether to build through the
    // PerformerRow constructor instead, whether std::length_error (tooLong true) or
    // std::invalid_argument (false) is expected, and a substring the exception's message must
    // contain. The row limit is 32767, the largest signed 16-bit value, so 32768 is one over.
    QTest::addColumn<int>("names");
    QTest::addColumn<int>("codes");
    QTest::addColumn<bool>("asRows");
    QTest::addColumn<bool>("tooLong");
    QTest::addColumn<QString>("message");

    QTest::addRow("more_names") << 3 << 2 << false << false << "3 names but 2 voice codes";
    QTest::addRow("more_codes") << 0 << 1 << false << false << "0 names but 1 voice codes";
    QTest::addRow("one_row_too_many")
        << 32768 << 32768 << false << true << "32768 rows, more than the 32767";
    QTest::addRow("far_too_many") << 70000 << 70000 << false << true
                                  << "70000 rows, more than the 32767 a 16-bit row number";
    // Both faults at once: the pairing is named, since no row count is right.
    QTest::addRow("unequal_and_too_long")
        << 32768 << 40000 << false << false << "32768 names but 40000 voice codes";
    QTest::addRow("rows_one_too_many")
        << 32768 << 32768 << true << true << "32768 rows, more than the 32767";
}

void TestCatalogue::refusesBadColumns()
{
    QFETCH(int, names);
    QFETCH(int, codes);
    QFETCH(bool, asRows);
    QFETCH(bool, tooLong);
    QFETCH(QString, message);
    try {
        if (asRows) {
            // With asRows, names copies of one {name, code} row are passed, so the two columns
            // cannot differ in length and only the row limit can be broken.
            const quiz::Catalogue catalogue(
                std::vector<quiz::PerformerRow>(names, quiz::PerformerRow{u"Име", u"0"}));
        } else {
            const quiz::Catalogue catalogue(std::vector<std::u16string>(names, u"Име"),
                                            std::vector<std::u16string>(codes, u"0"));
        }
        // Construction must throw; reaching this line means a bad catalogue was accepted.
        QFAIL("the catalogue was accepted");
    } catch (const std::length_error &error) {
        QVERIFY2(tooLong, error.what());
        QVERIFY2(QString::fromUtf8(error.what()).contains(message), error.what());
    } catch (const std::invalid_argument &error) {
        QVERIFY2(!tooLong, error.what());
        QVERIFY2(QString::fromUtf8(error.what()).contains(message), error.what());
    }
}

void TestCatalogue::acceptsEdgeSizes_data()
{
    QTest::addColumn<int>("rows");
    // Sizes at the bounds that must be accepted: no rows, one row, and exactly 32767, one below
    // the 32768 refused above.
    QTest::addRow("empty") << 0;
    QTest::addRow("one_row") << 1;
    QTest::addRow("largest") << 32767;
}

void TestCatalogue::acceptsEdgeSizes()
{
    QFETCH(int, rows);
    const quiz::Catalogue catalogue(std::vector<std::u16string>(rows, u"Име"),
                                    std::vector<std::u16string>(rows, u"1"));
    // rowCount() is cast so that QCOMPARE compares two ints.
    QCOMPARE(int(catalogue.rowCount()), rows);
}

void TestCatalogue::statementHasNineCrLfLines()
{
    const QString statement = qs(quiz::exerciseStatement(quiz::standardCatalogue()));
    QVERIFY(statement.endsWith(QStringLiteral("\r\n")));
    const QStringList lines = statement.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 10); // nine lines and the empty rest after the last CR LF
    QVERIFY(lines.last().isEmpty());
    // No lone CR or LF may remain inside a piece, so every line break in the statement is the full
    // CR LF pair.
    for (const QString &line : lines)
        QVERIFY(!line.contains(u'\r') && !line.contains(u'\n'));
}

void TestCatalogue::statementWordsItsLines_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");

    QTest::addRow("task")
        << 0 << "Да се реализира проект, представящ междупредметни връзки Музика и Информатика.";
    QTest::addRow("theme") << 1 << "Тема на проекта: Тембрела.";
    QTest::addRow("contents") << 2 << "Проектът да съдържа:";
    QTest::addRow("options") << 3
                             << "група от радиобутони - представящи видове певчески глас "
                                "(бас, мецосопран, сопран, тенор), азбучно подредени;";
    QTest::addRow("list") << 4 << "списък с имена на оперни изпълнители, също азбучно подредени.";
    QTest::addRow("rules") << 5
                           << "Броят обекти в двете групи не е непременно равен, но въведените "
                              "имена са уникални. Потребителят трябва да посочи по един обект "
                              "от двете групи в указаната последователност. Всяко посочване от "
                              "списъчното поле води до изтриване на реда с посоченото "
                              "произведение и съобщение дали релацията между двата обекта е "
                              "вярна или не.";
    QTest::addRow("button")
        << 7 << "Командният бутон \"Изчисти\" дава възможност за начална инициализация.";
    QTest::addRow("reading") << 8
                             << "Прочете допълнително материал за видове певчески глас и имената "
                                "на известни оперни изпълнители.";
}

void TestCatalogue::statementWordsItsLines()
{
    QFETCH(int, line);
    QFETCH(QString, text);
    const QStringList lines =
        qs(quiz::exerciseStatement(quiz::standardCatalogue())).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 10);
    QCOMPARE(lines[line], text);
}

void TestCatalogue::statementListsTheCatalogue()
{
    const quiz::Catalogue catalogue({u"Име Едно ", u"Име Две"}, {u"0", u"1"});
    const QStringList lines = qs(quiz::exerciseStatement(catalogue)).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 10);
    QCOMPARE(lines[6], QStringLiteral("В проекта са въведени имената на следните оперни "
                                      "изпълнители: Име Едно, Име Две."));

    const QStringList standard =
        qs(quiz::exerciseStatement(quiz::standardCatalogue())).split(QStringLiteral("\r\n"));
    QCOMPARE(standard.size(), 10);
    QVERIFY(standard[6].contains(QStringLiteral(": Алфредо Краус, Анна Нетребко, ")));
    QVERIFY(standard[6].contains(QStringLiteral(", Енрико Карузо, Камен Чанев, ")));
    QVERIFY(standard[6].endsWith(QStringLiteral(", Чечилия Бартоли.")));
    // Twenty-two names joined by ", " give 21 separators, so no name adds a comma of its own.
    QCOMPARE(standard[6].count(QStringLiteral(", ")), 21);
}

void TestCatalogue::answerKeysMatchTheCatalogue_data()
{
    QTest::addColumn<QString>("path");
    // The guide is always checked; the printed key only when the build defines
    // TEMBRELA_ANSWER_KEY_TEXT.
    QTest::addRow("guide") << QStringLiteral(TEMBRELA_GUIDE);
#ifdef TEMBRELA_ANSWER_KEY_TEXT
    QTest::addRow("printed_key") << QStringLiteral(TEMBRELA_ANSWER_KEY_TEXT);
#endif
}

// A key's line names a performer and then a voice; other lines that name a
// performer (examples of the quiz's verdicts) give the voice first.
void TestCatalogue::answerKeysMatchTheCatalogue()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const quiz::Catalogue &catalogue = quiz::standardCatalogue();
    QStringList performers;
    QStringList expected;
    // Builds one "name: caption" line per row in catalogue order; names are trimmed so the
    // trailing blank of rows 8 and 9 does not keep them from matching the file's text.
    for (std::size_t row = 0; row < catalogue.names().size(); ++row) {
        const std::optional<quiz::VoiceKind> voice =
            quiz::voiceKindFromCode(catalogue.codes()[row]);
        QVERIFY(voice.has_value());
        performers << qs(catalogue.names()[row]).trimmed();
        expected << performers.last() + QStringLiteral(": ")
                        + qs(quiz::VoiceCaptions[static_cast<std::size_t>(*voice)]);
    }
    QStringList captions;
    for (std::u16string_view caption : quiz::VoiceCaptions)
        captions << qs(caption);
    const QRegularExpression notLetters(QStringLiteral("[^\\p{L}]+"));
    QStringList found;
    // For each line and each performer it contains, the text after the name is split at runs of
    // non-letters and only words equal to a voice caption are kept. A line counts only if some
    // caption follows the name, so lines that give the voice before the name add nothing.
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        for (const QString &performer : std::as_const(performers)) {
            const qsizetype at = line.indexOf(performer);
            if (at < 0)
                continue;
            QStringList voices = line.mid(at + performer.size()).split(notLetters);
            voices.removeIf([&captions](const QString &word) { return !captions.contains(word); });
            if (!voices.isEmpty())
                found << performer + QStringLiteral(": ") + voices.join(u", ");
        }
    }
    // The comparison keeps order, so the file must name each performer once, in catalogue order,
    // with exactly one voice after the name; a second caption after the name would be joined with
    // ", " and differ.
    QCOMPARE(found, expected);
}

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
