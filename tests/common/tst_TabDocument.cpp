/*
 * Drives TabDocument through a small subclass that counts refreshes and can make a save fail. The
 * tests cover the title and its signals, zoom limits, the protection state, related documents and
 * the delayed refresh. A refresh is first requested, then started by a later show event, and for a
 * modified tab it depends on the answer to a question and on the save that follows. The scripted
 * dialogs give that answer and record the question, so no window has to be clicked.
 */
#include "support/ScriptedUserDialogs.h"

#include <common/TabDocument.h>

#include <QSignalSpy>
#include <QtTest>

namespace
{
// Stands for a real editor tab, with members of the base made callable from the tests. Its refresh
// drops modifications as a reload would.
class TestTab : public TabDocument
{
public:
    TestTab(unsigned int flags, int minZoom, int maxZoom) : TabDocument(nullptr, flags, minZoom, maxZoom) {}

    VLNV getIdentifyingVLNV() const override { return VLNV(); }
    void refresh() override { ++refreshes; setModified(false); TabDocument::refresh(); }
    // With saveSucceeds false the base's save never runs, so the tab stays modified and no saved
    // signal comes from it.
    bool save() override { return saveSucceeds && TabDocument::save(); }

    using TabDocument::addRelatedVLNV;
    using TabDocument::removeRelatedVLNV;
    using TabDocument::setDocumentName;
    using TabDocument::setDocumentType;

    int refreshes = 0;
    bool saveSucceeds = true;
};

const QString refreshQuestion = QStringLiteral(
    "Related documents contain modifications that affect this document.Save changes and refresh?");
}

class tst_TabDocument : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row, so one row's answers and recorded requests
    // don't reach the next.
    void init() { ScriptedUserDialogs::current().reset(); }

    void title_data();
    void title();
    void modifiedSignalsOncePerChangeAndTitleFirst();
    void zoom_data();
    void zoom();
    void unlockedBeforeNeverGoesBack();
    void relatedVLNVsCountUses();
    void refreshWaitsForTheShowEvent();
    void modifiedTabAsksBeforeRefresh_data();
    void modifiedTabAsksBeforeRefresh();
};

void tst_TabDocument::title_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QString>("expected");
    QTest::newRow("kind") << "HW Component" << false << "cpu [HW Component]";
    // Without a kind the brackets are left out too, not shown empty.
    QTest::newRow("empty kind") << "" << false << "cpu";
    QTest::newRow("modified") << "Catalog" << true << "cpu [Catalog]*";
}

void tst_TabDocument::title()
{
    QFETCH(QString, kind);
    QFETCH(bool, modified);
    QFETCH(QString, expected);
    TestTab tab(8, 100, 100);
    tab.setDocumentName("cpu");
    tab.setModified(modified);
    // Created after the name and the modified state are set, so the count covers the signals of
    // setDocumentType() alone.
    QSignalSpy titles(&tab, &TabDocument::titleChanged);
    tab.setDocumentType(kind);
    QCOMPARE(tab.getTitle(), expected);
    QCOMPARE(titles.count(), 1);
    QCOMPARE(titles.first().at(1).toString(), expected);
}

void tst_TabDocument::modifiedSignalsOncePerChangeAndTitleFirst()
{
    TestTab tab(8, 100, 100);
    tab.setDocumentName("cpu");
    QStringList order;
    // Records the title sent along with the one getTitle() returns at that moment, to show the
    // order of the two.
    connect(&tab, &TabDocument::titleChanged, this,
        [&](TabDocument* doc, const QString& title) { order << "title " + title + " stored " + doc->getTitle(); });
    connect(&tab, &TabDocument::modifiedChanged, this, [&](bool m) { order << QString("modified %1").arg(m); });
    QSignalSpy saved(&tab, &TabDocument::documentSaved);

    emit tab.contentChanged();
    tab.setModified(true);
    // The signal comes before the new title is stored: a receiver has to use the title it is
    // handed, as getTitle() still gives the old one. The two calls above announce one change
    // between them.
    QCOMPARE(order, QStringList({"title cpu* stored cpu", "modified 1"}));

    QVERIFY(tab.save());
    QCOMPARE(order.mid(2), QStringList({"title cpu stored cpu*", "modified 0"}));
    QCOMPARE(saved.count(), 1);
    // Saving an unmodified tab succeeds and reports documentSaved again, but sends no title or
    // modified signal, so the list stays at four entries.
    QVERIFY(tab.save());
    QCOMPARE(order.size(), 4);
    QCOMPARE(saved.count(), 2);
}

void tst_TabDocument::zoom_data()
{
    QTest::addColumn<unsigned int>("flags");
    QTest::addColumn<int>("minZoom");
    QTest::addColumn<int>("maxZoom");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("expected");
    // A level outside the limits is moved to the nearer one and not refused: 10 becomes 30, and in
    // the next row 400 becomes 300.
    QTest::newRow("design, below minimum") << 63u << 30 << 300 << 10 << 30;
    QTest::newRow("memory design, above maximum") << 5u << 30 << 300 << 400 << 300;
    QTest::newRow("design, inside") << 63u << 30 << 300 << 120 << 120;
    // Both limits are 100 here, so the level stays 100 whatever is asked for.
    QTest::newRow("component, no zoom support") << 8u << 100 << 100 << 30 << 100;
    QTest::newRow("C source, no zoom support") << 20u << 100 << 100 << 200 << 100;
}

void tst_TabDocument::zoom()
{
    QFETCH(unsigned int, flags);
    QFETCH(int, minZoom);
    QFETCH(int, maxZoom);
    QFETCH(int, level);
    QFETCH(int, expected);
    TestTab tab(flags, minZoom, maxZoom);
    QCOMPARE(tab.getZoomLevel(), 100);
    tab.setZoomLevel(level);
    QCOMPARE(tab.getZoomLevel(), expected);
    // The same value holds in every row, so it depends neither on these flags nor on the zoom
    // limits.
    QCOMPARE(tab.getSupportedWindows(), 519u);
}

void tst_TabDocument::unlockedBeforeNeverGoesBack()
{
    TestTab tab(8, 100, 100);
    tab.setProtection(true);
    QVERIFY(tab.isProtected());
    // Being protected is not enough; only taking the protection away counts as unlocking, and
    // protecting the tab again doesn't undo that.
    QVERIFY(!tab.hasBeenUnlocked());
    tab.setProtection(false);
    tab.setProtection(true);
    QVERIFY(tab.isProtected());
    QVERIFY(tab.hasBeenUnlocked());

    TestTab other(8, 100, 100);
    // Sets the mark directly, without a change of protection.
    other.markUnlocked();
    QVERIFY(other.hasBeenUnlocked());
}

void tst_TabDocument::relatedVLNVsCountUses()
{
    TestTab tab(63, 30, 300);
    const VLNV cpu(VLNV::COMPONENT, "v", "l", "cpu", "1.0");
    tab.addRelatedVLNV(cpu);
    tab.addRelatedVLNV(cpu);
    tab.removeRelatedVLNV(cpu);
    // Two uses were added and one removed: the document is listed once and stays until its last
    // use goes.
    QCOMPARE(tab.getRelatedVLNVs().size(), 1);
    tab.removeRelatedVLNV(cpu);
    QVERIFY(tab.getRelatedVLNVs().isEmpty());
    // One removal more than there were additions must leave the list empty and do no harm.
    tab.removeRelatedVLNV(cpu);
    QVERIFY(tab.getRelatedVLNVs().isEmpty());
}

void tst_TabDocument::refreshWaitsForTheShowEvent()
{
    TestTab tab(8, 100, 100);
    tab.show();
    // Waits until the first show is over, so that its event can't be the one that serves the
    // request below.
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    tab.requestRefresh();
    // Leaves time for a refresh that wrongly starts on a visible tab to show up in the count.
    QTest::qWait(60);
    QCOMPARE(tab.refreshes, 0);

    tab.hide();
    tab.show();
    // Even the show event doesn't refresh at once: the refresh comes later from the event loop,
    // hence the waiting comparison below.
    QCOMPARE(tab.refreshes, 0);
    QTRY_COMPARE(tab.refreshes, 1);
    tab.hide();
    tab.show();
    QTest::qWait(60);
    // One refresh uses up the request, so showing the tab again does nothing.
    QCOMPARE(tab.refreshes, 1);
}

void tst_TabDocument::modifiedTabAsksBeforeRefresh_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("saveSucceeds");
    QTest::addColumn<int>("refreshes");
    QTest::addColumn<bool>("modifiedAfter");
    QTest::newRow("yes") << int(QMessageBox::Yes) << true << 1 << false;
    QTest::newRow("no") << int(QMessageBox::No) << true << 0 << true;
    // A failed save stops the refresh, since refreshing would throw the unsaved changes away.
    QTest::newRow("yes, save fails") << int(QMessageBox::Yes) << false << 0 << true;
}

void tst_TabDocument::modifiedTabAsksBeforeRefresh()
{
    QFETCH(int, answer);
    QFETCH(bool, saveSucceeds);
    QFETCH(int, refreshes);
    QFETCH(bool, modifiedAfter);
    auto& dialogs = ScriptedUserDialogs::current();
    dialogs.answerButton(QMessageBox::StandardButton(answer));

    TestTab tab(8, 100, 100);
    tab.saveSucceeds = saveSucceeds;
    tab.setModified(true);
    // Requested while the tab is still hidden, so the first show event brings up the question. The
    // answer has to be scripted before that.
    tab.requestRefresh();
    tab.show();
    QTRY_COMPARE(dialogs.requests().size(), 1);
    const auto message = dialogs.requests().first().message;
    QCOMPARE(message.icon, QMessageBox::Warning);
    QCOMPARE(message.title, QCoreApplication::applicationName());
    QCOMPARE(message.text, refreshQuestion);
    QCOMPARE(message.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(message.parent, static_cast<QWidget*>(&tab));
    QCOMPARE(tab.refreshes, refreshes);
    // After "yes" both the save and TestTab::refresh() clear the flag; the other two rows reach
    // neither, so it stays set.
    QCOMPARE(tab.isModified(), modifiedAfter);
}

QTEST_MAIN(tst_TabDocument)
#include "tst_TabDocument.moc"
