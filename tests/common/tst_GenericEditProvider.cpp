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
    explicit CountingCommand(int* counter, std::function<void()> hook = {}) : counter_(counter), hook_(hook) {}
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
    void textProviderFollowsTheEditorsHistory();
};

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

void tst_GenericEditProvider::textProviderFollowsTheEditorsHistory()
{
    QPlainTextEdit edit;
    TextEditProvider provider(edit);
    QSignalSpy state(&provider, &IEditProvider::editStateChanged);
    int counter = 0;
    provider.addCommand(QSharedPointer<QUndoCommand>(new CountingCommand(&counter)));
    QVERIFY(!provider.canUndo());

    edit.insertPlainText(QStringLiteral("abc"));
    QVERIFY(provider.canUndo());
    QVERIFY(state.count() > 0);
    provider.undo();
    QCOMPARE(edit.toPlainText(), QString());
    QVERIFY(provider.canRedo());
    provider.redo();
    QCOMPARE(edit.toPlainText(), QStringLiteral("abc"));
}

QTEST_MAIN(tst_GenericEditProvider)
#include "tst_GenericEditProvider.moc"
