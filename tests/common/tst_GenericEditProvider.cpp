/*
 * Checks undo and redo through commands that only count: redo adds one to an int, undo takes one
 * off, so the int tells which commands ran and how often. The tests add such commands to a
 * GenericEditProvider, step through its history and compare the int, canUndo, canRedo, isClean and
 * the signals. Adding does not run a command, so the int goes below zero when commands are undone
 * that were never redone. The last test puts a TextEditProvider behind the same calls, where the
 * editor's own history decides.
 */
#include <common/GenericEditProvider.h>
#include <common/TextEditProvider.h>

#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

namespace
{
// Counts its calls; an optional hook runs inside undo and redo.
class CountingCommand : public QUndoCommand
{
public:
    // The int is borrowed and touched only in undo and redo, not on destruction, so a provider may
    // still hold commands after the int has gone out of scope.
    explicit CountingCommand(int* counter, std::function<void()> hook = {}) : counter_(counter), hook_(hook) {}
    // The count changes before the hook runs. The test for an empty hook is needed because calling
    // an empty std::function throws.
    void undo() override { --*counter_; if (hook_) hook_(); }
    void redo() override { ++*counter_; if (hook_) hook_(); }

private:
    int* counter_;
    std::function<void()> hook_;
};
}

class tst_GenericEditProvider : public QObject
{
    Q_OBJECT

private slots:
    void addingNeverRunsAndTheOldestDropsPastTheLimit();
    void addingAfterUndoEmptiesRedo();
    void commandsAddedDuringUndoOrRedoAreDropped();
    void signalsOfEachOperation();
    void cleanPointFollowsTheHistory_data();
    void cleanPointFollowsTheHistory();
    void textProviderFollowsTheEditorsHistory();
};

// With a limit of 50, the 51st add pushes out the oldest command. The 50 undos that remain take
// the int from 0 to -50, and the redos bring it back to 0.
void tst_GenericEditProvider::addingNeverRunsAndTheOldestDropsPastTheLimit()
{
    GenericEditProvider provider(50);
    int state = 0;
    for (int i = 0; i < 51; ++i)
    {
        provider.addCommand(QSharedPointer<QUndoCommand>(new CountingCommand(&state)));
    }
    QCOMPARE(state, 0);
    int undos = 0;
    while (provider.canUndo())
    {
        provider.undo();
        ++undos;
    }
    QCOMPARE(undos, 50);
    QCOMPARE(state, -50);
    // Redo appends without the length check, and all 50 come back.
    while (provider.canRedo())
    {
        provider.redo();
    }
    QCOMPARE(state, 0);
}

// Two undos out of three leave one command to undo and two to redo. The new command discards both
// redo entries.
void tst_GenericEditProvider::addingAfterUndoEmptiesRedo()
{
    GenericEditProvider provider(50);
    int state = 0;
    for (int i = 0; i < 3; ++i)
    {
        provider.addCommand(QSharedPointer<QUndoCommand>(new CountingCommand(&state)));
    }
    provider.undo();
    provider.undo();
    QVERIFY(provider.canRedo());
    provider.addCommand(QSharedPointer<QUndoCommand>(new CountingCommand(&state)));
    QVERIFY(!provider.canRedo());
}

// The second command tries to add another from inside its own undo and redo. If that add were
// accepted during the first undo, it would empty the redo history and canRedo would fail. The int
// goes -1, 0, -1, -2 over the four steps.
void tst_GenericEditProvider::commandsAddedDuringUndoOrRedoAreDropped()
{
    GenericEditProvider provider(50);
    int state = 0;
    int inner = 0;
    provider.addCommand(QSharedPointer<QUndoCommand>(new CountingCommand(&state)));
    provider.addCommand(QSharedPointer<QUndoCommand>(new CountingCommand(&state, [&]() {
        provider.addCommand(QSharedPointer<QUndoCommand>(new CountingCommand(&inner)));
    })));

    provider.undo();
    QVERIFY(provider.canRedo());
    provider.redo();
    provider.undo();
    provider.undo();
    QVERIFY(!provider.canUndo());
    QCOMPARE(state, -2);
    QVERIFY(provider.canRedo());
}

// Undo and redo on an empty history stay silent. An add, an undo and a redo each send both signals
// once, while clear sends editStateChanged but not modified.
void tst_GenericEditProvider::signalsOfEachOperation()
{
    GenericEditProvider provider(50);
    QSignalSpy state(&provider, &IEditProvider::editStateChanged);
    QSignalSpy modified(&provider, &GenericEditProvider::modified);
    int counter = 0;

    provider.undo();
    provider.redo();
    QCOMPARE(state.count(), 0);

    provider.addCommand(QSharedPointer<QUndoCommand>(new CountingCommand(&counter)));
    provider.undo();
    provider.redo();
    QCOMPARE(state.count(), 3);
    QCOMPARE(modified.count(), 3);

    provider.clear();
    QCOMPARE(state.count(), 4);
    QCOMPARE(modified.count(), 3);
    QVERIFY(!provider.canUndo() && !provider.canRedo());
}

// The two strings of a row must have equal length, since character i of the second is the expected
// state after operation i.
void tst_GenericEditProvider::cleanPointFollowsTheHistory_data()
{
    QTest::addColumn<int>("limit");
    // a adds, u undoes, r redoes, s marks the clean point, x resets it, c clears.
    QTest::addColumn<QString>("operations");
    // After each operation: 1 when clean.
    QTest::addColumn<QString>("clean");

    QTest::newRow("undo to the start and redo away") << 50 << "aur" << "010";
    QTest::newRow("marked after two, undone and redone") << 50 << "aasuurr" << "0010001";
    // The new command replaces the undone one, and the marked state goes with it, so the last undo
    // reaches the start but not a clean state.
    QTest::newRow("marked, undone past it, a new command") << 50 << "asuau" << "01000";
    QTest::newRow("the clean start dropped past the limit") << 2 << "aaauu" << "00000";
    // Dropping the oldest command shifts the clean point from one command deep to none, so undoing
    // the two that remain arrives at it.
    QTest::newRow("a command before the clean point dropped past the limit") << 2 << "asaauu" << "010001";
    QTest::newRow("a change outside the history") << 50 << "asxurs" << "010001";
    QTest::newRow("cleared") << 50 << "aauc" << "0001";
}

// The clean point moves as QUndoStack's does; cleanChanged tells each change, after modified()
// when a command ran.
void tst_GenericEditProvider::cleanPointFollowsTheHistory()
{
    QFETCH(int, limit);
    QFETCH(QString, operations);
    QFETCH(QString, clean);

    GenericEditProvider provider(limit);
    QVERIFY(provider.isClean());
    // One list takes both signals, because separate spies would show their counts but not their
    // order.
    QStringList events;
    connect(&provider, &GenericEditProvider::modified, this, [&events]() { events.append("modified"); });
    connect(&provider, &GenericEditProvider::cleanChanged, this,
        [&events](bool isClean) { events.append(isClean ? "clean" : "not clean"); });
    int counter = 0;
    bool wasClean = true;
    for (int i = 0; i < operations.size(); ++i)
    {
        events.clear();
        switch (operations.at(i).toLatin1())
        {
        case 'a': provider.addCommand(QSharedPointer<QUndoCommand>(new CountingCommand(&counter))); break;
        case 'u': provider.undo(); break;
        case 'r': provider.redo(); break;
        case 's': provider.setClean(); break;
        case 'x': provider.resetClean(); break;
        default: provider.clear(); break;
        }
        const bool isClean = clean.at(i) == '1';
        QCOMPARE(provider.isClean(), isClean);
        QStringList expected;
        if (QString("aur").contains(operations.at(i)))
        {
            expected.append("modified");
        }
        // cleanChanged is expected only when the state differs from the one before. In "aasuurr"
        // the second add expects "modified" alone, and the last redo "modified" and then "clean".
        if (isClean != wasClean)
        {
            expected.append(isClean ? "clean" : "not clean");
        }
        QCOMPARE(events, expected);
        wasClean = isClean;
    }
}

// A command given to the text provider does not become undoable; only edits made in the widget do.
void tst_GenericEditProvider::textProviderFollowsTheEditorsHistory()
{
    QPlainTextEdit edit;
    TextEditProvider provider(edit);
    QSignalSpy state(&provider, &IEditProvider::editStateChanged);
    int counter = 0;
    provider.addCommand(QSharedPointer<QUndoCommand>(new CountingCommand(&counter)));
    QVERIFY(!provider.canUndo());

    // insertPlainText records an undo step, whereas setPlainText would clear the editor's history
    // and leave nothing to undo.
    edit.insertPlainText(QStringLiteral("abc"));
    QVERIFY(provider.canUndo());
    QVERIFY(state.count() > 0);
    provider.undo();
    QCOMPARE(edit.toPlainText(), QString());
    QVERIFY(provider.canRedo());
    provider.redo();
    QCOMPARE(edit.toPlainText(), QStringLiteral("abc"));
}

// The moc include below is needed because the class with Q_OBJECT is declared in this source file
// and not in a header.
QTEST_MAIN(tst_GenericEditProvider)
#include "tst_GenericEditProvider.moc"
