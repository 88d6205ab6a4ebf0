// SPDX-FileCopyrightText: 2026 Тесирона
// SPDX-License-Identifier: GPL-3.0-or-later

#include "appearance.h"
#include "catalogue.h"
#include "logbox.h"
#include "performerlist.h"
#include "tembrelawindow.h"
#include "windowparts.h"
#include "utf16text.h"
#include "voiceoption.h"

#include <QAccessible>
#include <QPushButton>
#include <QTest>
#include <QtTest/qtestaccessible.h>

// Qt 6.4 has no public switch that turns accessibility on without a
// screen reader attached; the platform's own object is turned on instead.
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <memory>

namespace {

// One accessible object as it was when the tree was walked: its role and name read at that moment,
// and its interface kept for later state queries.
struct Node
{
    QAccessible::Role role;
    QString name;
    QAccessibleInterface *interface;
};

// Walks depth first, adding each child before its own children. The root itself is never added, so
// the window's name is checked separately.
void collect(QAccessibleInterface *interface, QList<Node> &nodes)
{
    for (int i = 0; i < interface->childCount(); ++i) {
        QAccessibleInterface *child = interface->child(i);
        nodes << Node{child->role(), child->text(QAccessible::Name), child};
        collect(child, nodes);
    }
}

// The test library's own clearing forgets the events without freeing them.
void discardEvents()
{
    // Frees the recorded events before forgetting them. Clearing first would lose the only
    // pointers to them.
    qDeleteAll(QTestAccessibility::events());
    QTestAccessibility::clearEvents();
}

} // namespace

// Each test gets a fresh window that has been loaded, shown and made active, with the event record
// emptied. The events a test inspects therefore come only from its own clicks and keys.
class TestAccessibility : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TembrelaWindow> window;

    // Walks the tree again on every call, so results reflect the state after the latest click.
    QList<Node> tree() const
    {
        QList<Node> nodes;
        collect(QAccessible::queryAccessibleInterface(window.get()), nodes);
        return nodes;
    }

    QList<Node> withRole(QAccessible::Role role) const
    {
        QList<Node> found;
        for (const Node &node : tree())
            if (node.role == role)
                found << node;
        return found;
    }

    // What reached screen readers as news: each showing of a notification.
    QStringList notificationsSent() const
    {
        // Counts only ObjectShow events whose object has the Notification role, and reads each
        // one's name.
        QStringList sent;
        for (QAccessibleEvent *event : QTestAccessibility::events())
            if (event->type() == QAccessible::ObjectShow
                && event->accessibleInterface()->role() == QAccessible::Notification)
                sent << event->accessibleInterface()->text(QAccessible::Name);
        return sent;
    }

    bool focusSentFrom(QObject *object) const
    {
        for (QAccessibleEvent *event : QTestAccessibility::events())
            if (event->type() == QAccessible::Focus && event->object() == object)
                return true;
        return false;
    }

    // Clicks the centre of row 0 inside the viewport, the way a mouse click from the learner
    // lands.
    void pickFirstRow()
    {
        PerformerList *list = performerList(*window);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(0)).center());
    }

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase() { discardEvents(); }

    void controlsHaveBulgarianNames_data();
    void controlsHaveBulgarianNames();
    void listOffersTheGameRows();
    void hiddenListsAreNotInTheTree();
    void optionsReportTheirChosenState();
    void verdictIsAnnounced();
    void choiceAndRestartAreAnnounced();
};

void TestAccessibility::initTestCase()
{
    applyFormAppearance();
    // Recording hooks go in before the platform's accessibility is switched on, so no event is
    // missed. isActive then confirms the switch took.
    QTestAccessibility::initialize();
    QPlatformAccessibility *platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY2(platform, "this platform has no accessibility");
    platform->setActive(true);
    QVERIFY(QAccessible::isActive());
}

void TestAccessibility::init()
{
    window = std::make_unique<TembrelaWindow>();
    window->raiseLoad();
    window->show();
    // Waits for activation, not just exposure, so the focus events from showing arrive before the
    // discard that follows.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    discardEvents();
}

void TestAccessibility::cleanup()
{
    // The window is destroyed before the discard, so events it sends while closing cannot leak
    // into the next test.
    window.reset();
    discardEvents();
}

void TestAccessibility::controlsHaveBulgarianNames_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QStringList>("names");

    // Each row lists every name of one role in tree order. The whole list is compared, so an extra
    // or missing control of that role fails too.
    QTest::addRow("options") << int(QAccessible::RadioButton)
                             << QStringList{"бас", "мецосопран", "сопран", "тенор"};
    QTest::addRow("button") << int(QAccessible::Button) << QStringList{"Изчисти"};
    QTest::addRow("list") << int(QAccessible::List) << QStringList{"Име на изпълнител"};
    QTest::addRow("log") << int(QAccessible::EditableText) << QStringList{"Условие и отговори"};
    QTest::addRow("labels") << int(QAccessible::StaticText)
                            << QStringList{"Тембрела", "Име на изпълнител"};
    QTest::addRow("frame") << int(QAccessible::Grouping) << QStringList{"Вид певчески глас"};
}

void TestAccessibility::controlsHaveBulgarianNames()
{
    QFETCH(int, role);
    QFETCH(QStringList, names);
    QStringList found;
    for (const Node &node : withRole(QAccessible::Role(role)))
        found << node.name;
    QCOMPARE(found, names);

    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window.get());
    // The root speaks the short window name, not the caption with its web address. This is checked
    // once per data row.
    QCOMPARE(root->text(QAccessible::Name), QStringLiteral("Тесирона"));
}

void TestAccessibility::listOffersTheGameRows()
{
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(performerList(*window));
    QStringList rows;
    // One child for each game row, each a ListItem, with names compared to the catalogue in its
    // order.
    for (int i = 0; i < list->childCount(); ++i) {
        QCOMPARE(list->child(i)->role(), QAccessible::ListItem);
        rows << list->child(i)->text(QAccessible::Name);
    }
    QStringList catalogue;
    for (const std::u16string &name : quiz::standardCatalogue().names())
        catalogue << qs(name);
    QCOMPARE(rows, catalogue);

    QAccessibleInterface *log = QAccessible::queryAccessibleInterface(logBox(*window));
    QVERIFY(log->state().readOnly);
    QVERIFY(log->textInterface()->text(0, 20).startsWith(QStringLiteral("Да се реализира")));

    pickFirstRow(); // no voice yet: deselected, still 22 rows
    QCOMPARE(list->childCount(), 22);
}

void TestAccessibility::hiddenListsAreNotInTheTree()
{
    // A single List in the tree: the hidden lists have no accessible object.
    QCOMPARE(withRole(QAccessible::List).size(), 1);
    int items = 0;
    for (const Node &node : tree())
        items += node.role == QAccessible::ListItem;
    QCOMPARE(items, 22); // the game's names only, no codes, no master rows
    // Voice codes are the voice kind as decimal text, so a node named "0" or "3" would mean a code
    // column leaked into the tree.
    for (const Node &node : tree())
        QVERIFY2(node.name != QLatin1String("3") && node.name != QLatin1String("0"),
                 qPrintable(node.name));
}

void TestAccessibility::optionsReportTheirChosenState()
{
    const auto checked = [this] {
        QList<bool> states;
        for (const Node &node : withRole(QAccessible::RadioButton))
            states << bool(node.interface->state().checked);
        return states;
    };
    QCOMPARE(checked(), (QList<bool>{false, false, false, false}));
    // Choosing option 2 checks only that option, and the pick that follows clears all four.
    QTest::mouseClick(voiceOption(*window, 2), Qt::LeftButton);
    QCOMPARE(checked(), (QList<bool>{false, false, true, false}));
    pickFirstRow();
    QCOMPARE(checked(), (QList<bool>{false, false, false, false}));
}

void TestAccessibility::verdictIsAnnounced()
{
    PerformerList *list = performerList(*window);
    QTest::mouseClick(voiceOption(*window, 3), Qt::LeftButton);
    // The choice's own events are dropped here, so only those from the pick remain.
    discardEvents();
    pickFirstRow();
    QCOMPARE(QApplication::focusWidget(), list);

    // Once, with the new verdict only: never the line before it.
    QCOMPARE(notificationsSent(), QStringList{"Вярно тенор: Алфредо Краус"});
    // The picked row is gone, and the current item is the name that moved up into its place.
    QCOMPARE(list->currentItem()->text(), QStringLiteral("Анна Нетребко"));

    // The log must also report the verdict as inserted text, separately from the notification.
    bool logChangeSent = false;
    for (QAccessibleEvent *event : QTestAccessibility::events())
        if (event->object() == logBox(*window) && event->type() == QAccessible::TextInserted)
            logChangeSent |=
                static_cast<QAccessibleTextInsertEvent *>(event)->textInserted().startsWith(
                    QStringLiteral("Вярно тенор: Алфредо Краус"));
    QVERIFY(logChangeSent);

    // A digit key in the list chooses a voice: 1 picks option 0, the bass. Space then picks the
    // current row.
    QTest::keyClick(list, Qt::Key_1);
    discardEvents();
    QTest::keyClick(list, Qt::Key_Space);
    QCOMPARE(notificationsSent(), QStringList{"Невярно бас: Анна Нетребко"});
}

void TestAccessibility::choiceAndRestartAreAnnounced()
{
    PerformerList *list = performerList(*window);
    list->setFocus();
    discardEvents();
    // Key 3 chooses option 2, the soprano, and that choice is announced.
    QTest::keyClick(list, Qt::Key_3);
    QCOMPARE(notificationsSent(), QStringList{"Избран глас: сопран"});
    // The cursor moves to the last row, so the restart's return to row 0 can be seen below.
    QTest::keyClick(list, Qt::Key_End);

    // A focused option speaks for itself: no news is added to it.
    voiceOption(*window, 0)->setFocus();
    discardEvents();
    // Space on the focused option checks it, and no notification is added.
    QTest::keyClick(voiceOption(*window, 0), Qt::Key_Space);
    QVERIFY(voiceOption(*window, 0)->isChecked());
    QCOMPARE(notificationsSent(), QStringList());

    QPushButton *restart = restartButton(*window);
    restart->setFocus();
    discardEvents();
    QTest::keyClick(restart, Qt::Key_Space);
    QCOMPARE(notificationsSent(), QStringList{"Нов избор"});
    // The refilled list has its cursor on the first row again, and does
    // not claim the focus that the button keeps.
    QCOMPARE(list->currentRow(), 0);
    QVERIFY(!focusSentFrom(list));
}

// Q_OBJECT in a source file needs its moc output included here.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
