/*
 * Tests how DrawingBoard opens, saves, refreshes and closes its tabs and what it asks the user on
 * the way. The tabs are TestTab objects that count saves and refreshes and can be told to report
 * errors or to fail a save. Questions are answered from a shared script: a test queues its answers
 * before the call that asks, then reads the recorded requests. init() empties that script before
 * each test function and data row, so nothing carries over.
 */
#include "support/ScriptedUserDialogs.h"

#include <mainwindow/DrawingBoard.h>

#include <common/TabDocument.h>

#include <QAction>
#include <QSignalSpy>
#include <QtTest>

namespace
{
// A tab whose outcome the test decides: problems and saveSucceeds are set from outside, saves and
// refreshes are read back. The name serves both as document name and as part of the VLNV, so
// questions quote it.
class TestTab : public TabDocument
{
public:
    TestTab(const QString& name, const QString& version = "1.0")
        : TabDocument(nullptr, 0, 100, 100), vlnv_(VLNV::COMPONENT, "acme", "ip", name, version)
    {
        setDocumentName(name);
    }

    VLNV getIdentifyingVLNV() const override { return vlnv_; }
    VLNV getDocumentVLNV() const override { return vlnv_; }
    // Replaces whatever the caller had in errors; the tab is valid exactly when problems is empty.
    bool validate(QVector<QString>& errors) override
    {
        errors = problems;
        return problems.isEmpty();
    }
    // Counts the attempt first, so a failed save is counted too. With saveSucceeds false the &&
    // stops before TabDocument::save(), and the base class never gets to treat the tab as saved.
    bool save() override
    {
        ++saves;
        return saveSucceeds && TabDocument::save();
    }
    // Only counts. The base class is not called, so a refresh here leaves the tab's modified flag
    // as it was.
    void refresh() override { ++refreshes; }

    using TabDocument::addRelatedVLNV;

    QVector<QString> problems;
    bool saveSucceeds = true;
    int saves = 0;
    int refreshes = 0;

private:
    VLNV vlnv_;
};

ScriptedUserDialogs& dialogs()
{
    return ScriptedUserDialogs::current();
}
}

class tst_DrawingBoard : public QObject
{
    Q_OBJECT

private slots:
    void init() { dialogs().reset(); }

    void onlyExactDraftsOpenUnlocked_data();
    void onlyExactDraftsOpenUnlocked();
    void saveAllStopsAtTheFirstNo();
    void closingModifiedTab_data();
    void closingModifiedTab();
    void closeAllStopsAtTheFirstTabThatStays();
    void ctrlTabWrapsAround();
    void savedDocumentMarksRelatedTabsOnly();
    void refreshAfterAFailedSaveKeepsTheEdits();
    void refreshQuestionNamesTheErrors();
    void tabBarMenuClosesAll();
};

void tst_DrawingBoard::onlyExactDraftsOpenUnlocked_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("locked");
    // The comparison is case-sensitive: "Draft" is treated like a release and opens locked.
    QTest::newRow("draft") << "draft" << false;
    QTest::newRow("other case") << "Draft" << true;
    QTest::newRow("release") << "1.0" << true;
}

void tst_DrawingBoard::onlyExactDraftsOpenUnlocked()
{
    QFETCH(QString, version);
    QFETCH(bool, locked);
    DrawingBoard board;
    TestTab* tab = new TestTab("cpu", version);
    board.addAndOpenDocument(tab);
    QCOMPARE(tab->isProtected(), locked);
    QCOMPARE(board.currentWidget(), tab);
}

void tst_DrawingBoard::saveAllStopsAtTheFirstNo()
{
    DrawingBoard board;
    TestTab* first = new TestTab("first");
    TestTab* second = new TestTab("second");
    TestTab* third = new TestTab("third");
    for (TestTab* tab : {first, second, third})
    {
        board.addAndOpenDocument(tab);
        tab->setModified(true);
    }
    second->problems = {"No name", "No version"};
    // One answer is enough: the first tab has no problems and is saved without a question, the
    // second asks and gets No, and the third is never reached.
    dialogs().answerButton(QMessageBox::No);

    board.saveAll();

    QCOMPARE(first->saves, 1);
    QCOMPARE(second->saves, 0);
    QCOMPARE(third->saves, 0);
    QCOMPARE(dialogs().requests().size(), 1);
    const UserDialogs::Message asked = dialogs().requests().first().message;
    // The number is the size of the list from validate(), here 2; the detailed text has one
    // starred line per entry, in the same order.
    QCOMPARE(asked.text, QString("Document second contained 2 error(s). The document can be saved but may not be "
        "opened with other IP-XACT tools. Continue save?"));
    QCOMPARE(asked.detailedText, QString("The document contained the following error(s):\n* No name\n* No version"));
    QCOMPARE(asked.buttons, QMessageBox::Yes | QMessageBox::No);
}

void tst_DrawingBoard::closingModifiedTab_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("saveSucceeds");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("saves");
    // The columns are the answer, whether save() works, whether the tab is gone afterwards and how
    // often it was saved. Yes closes only after a successful save, No closes without saving, and
    // Cancel keeps the tab.
    QTest::newRow("yes") << int(QMessageBox::Yes) << true << true << 1;
    QTest::newRow("yes, save fails") << int(QMessageBox::Yes) << false << false << 1;
    QTest::newRow("no") << int(QMessageBox::No) << true << true << 0;
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << true << false << 0;
}

void tst_DrawingBoard::closingModifiedTab()
{
    QFETCH(int, answer);
    QFETCH(bool, saveSucceeds);
    QFETCH(bool, closed);
    QFETCH(int, saves);

    DrawingBoard board;
    // Closing deletes the tab, which turns the QPointer null. That is how the test sees the
    // outcome, and why the tab's counters may be read only if it stayed.
    QPointer<TestTab> tab = new TestTab("cpu");
    board.addAndOpenDocument(tab);
    tab->setModified(true);
    tab->saveSucceeds = saveSucceeds;
    QSignalSpy modified(&board, &DrawingBoard::documentModifiedChanged);
    QSignalSpy last(&board, &DrawingBoard::lastDocumentClosed);
    dialogs().answerButton(QMessageBox::StandardButton(answer));

    board.closeAndRemoveDocument(0);

    QCOMPARE(dialogs().requests().first().message.text, QString("Do you want to save changes to cpu?"));
    QCOMPARE(tab.isNull(), closed);
    // The board holds just this one tab, so closing it must also announce that the last document
    // is gone.
    QCOMPARE(last.count(), closed ? 1 : 0);
    if (!closed)
    {
        QCOMPARE(tab->saves, saves);
    }
    // Dropping the edits has to be announced as well: one signal with false, so listeners do not
    // go on showing unsaved changes.
    if (answer == QMessageBox::No)
    {
        QCOMPARE(modified.count(), 1);
        QCOMPARE(modified.first().first().toBool(), false);
    }
}

void tst_DrawingBoard::closeAllStopsAtTheFirstTabThatStays()
{
    DrawingBoard board;
    QList<QPointer<TestTab>> tabs;
    for (const char* name : {"a", "b", "c", "d"})
    {
        tabs.append(new TestTab(name));
        board.addAndOpenDocument(tabs.last());
        tabs.last()->setModified(true);
    }
    // Tabs are closed from the last to the first. "d" takes the No and goes, "c" takes the Cancel
    // and stays, and "b" and "a" are not asked, which leaves 3 tabs.
    dialogs().answerButton(QMessageBox::No);
    dialogs().answerButton(QMessageBox::Cancel);

    board.closeAll();

    QVERIFY(tabs[3].isNull());
    QVERIFY(!tabs[2].isNull() && !tabs[1].isNull() && !tabs[0].isNull());
    QCOMPARE(board.count(), 3);
}

void tst_DrawingBoard::ctrlTabWrapsAround()
{
    DrawingBoard board;
    board.addAndOpenDocument(new TestTab("a"));
    // With a single tab the next one is the tab itself, so the index stays 0.
    QTest::keyClick(&board, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(board.currentIndex(), 0);

    board.addAndOpenDocument(new TestTab("b"));
    QCOMPARE(board.currentIndex(), 1);
    QTest::keyClick(&board, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(board.currentIndex(), 0);
}

void tst_DrawingBoard::savedDocumentMarksRelatedTabsOnly()
{
    DrawingBoard board;
    TestTab* component = new TestTab("cpu");
    TestTab* design = new TestTab("soc");
    TestTab* unrelated = new TestTab("other");
    design->addRelatedVLNV(component->getDocumentVLNV());
    for (TestTab* tab : {component, design, unrelated})
    {
        board.addAndOpenDocument(tab);
    }
    board.setCurrentWidget(component);
    dialogs().answerButton(QMessageBox::Yes);
    component->setModified(true);
    // Saved on the tab directly, not through the board, so the board has to notice the save by
    // itself and find the tabs that refer to this VLNV.
    component->save();

    // The refresh runs when the design tab is shown next; it is not modified, so nothing is asked.
    board.setCurrentWidget(unrelated);
    board.show();
    QApplication::processEvents();
    board.setCurrentWidget(design);
    // Runs the event loop for a moment, so that a refresh that is put off until after the switch
    // is counted too.
    QTest::qWait(50);
    QCOMPARE(design->refreshes, 1);
    QCOMPARE(unrelated->refreshes, 0);
}

void tst_DrawingBoard::refreshAfterAFailedSaveKeepsTheEdits()
{
    DrawingBoard board;
    TestTab* tab = new TestTab("cpu");
    board.addAndOpenDocument(tab);
    tab->setModified(true);
    tab->saveSucceeds = false;
    // Yes asks for a save, which fails. Refreshing anyway would throw away edits that are stored
    // nowhere, so the refresh must not happen and the tab stays modified.
    dialogs().answerButton(QMessageBox::Yes);

    board.refreshCurrentDocument();

    QCOMPARE(tab->saves, 1);
    QCOMPARE(tab->refreshes, 0);
    QVERIFY(tab->isModified());

    // The tab is still modified, so the same question comes again and needs its own answer. No
    // gives up the edits and lets the refresh run.
    dialogs().answerButton(QMessageBox::No);
    board.refreshCurrentDocument();
    QCOMPARE(tab->refreshes, 1);
}

void tst_DrawingBoard::refreshQuestionNamesTheErrors()
{
    DrawingBoard board;
    TestTab* tab = new TestTab("cpu");
    board.addAndOpenDocument(tab);
    tab->setModified(true);
    tab->problems = {"Bad width"};
    dialogs().answerButton(QMessageBox::No);

    board.refreshCurrentDocument();

    const UserDialogs::Message asked = dialogs().requests().first().message;
    // Unlike the question of saveAll(), this one adds the error count as a second line, and its
    // detailed text has no heading above the starred entries.
    QCOMPARE(asked.text, QString("The document has been modified. Save changes before refresh?\n"
        "1 error(s) located within the document."));
    QCOMPARE(asked.detailedText, QString("* Bad width"));
}

void tst_DrawingBoard::tabBarMenuClosesAll()
{
    DrawingBoard board;
    board.addAndOpenDocument(new TestTab("a"));
    board.addAndOpenDocument(new TestTab("b"));
    const QList<QAction*> actions = board.tabBarMenuActions();
    QCOMPARE(actions.size(), 1);
    QCOMPARE(actions.first()->text(), QString("Close All Tabs"));
    // Neither tab is modified, so both close without a question and no answer is queued.
    actions.first()->trigger();
    QCOMPARE(board.count(), 0);
}

QTEST_MAIN(tst_DrawingBoard)
#include "tst_DrawingBoard.moc"
