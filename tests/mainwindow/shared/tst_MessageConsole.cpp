/*
 * Feeds error and notice messages to a console widget and checks the text, colours and menu
 * actions that result. Each test builds its own console and reads the outcome back from the text
 * document or from the actions. Actions are addressed by position, so the copy test relies on the
 * order that menuActionsInOrder pins.
 */
#include <mainwindow/shared/MessageConsole.h>

#include <common/UiColors.h>

#include <QAction>
#include <QTextBlock>
#include <QtTest>

class tst_MessageConsole : public QObject
{
    Q_OBJECT

private slots:
    void messagesAreLinesInTheirColours();
    void emptyMessagesAddNothing();
    void copyIsEnabledExactlyWhileTextIsSelected();
    void menuActionsInOrder();
};

namespace
{
QColor colourOfLine(const MessageConsole& console, int line)
{
    const QTextBlock block = console.document()->findBlockByNumber(line);
    // Reads the first fragment only, so the line must hold text and is taken to have one colour
    // throughout.
    return block.begin().fragment().charFormat().foreground().color();
}
}

void tst_MessageConsole::messagesAreLinesInTheirColours()
{
    MessageConsole console;
    console.onErrorMessage("first");
    console.onNoticeMessage("second");
    console.onErrorMessage("third");

    QCOMPARE(console.toPlainText(), QString("first\nsecond\nthird"));
    QCOMPARE(colourOfLine(console, 0), UiColors::ERROR_TEXT);
    QCOMPARE(colourOfLine(console, 1), UiColors::NOTICE_TEXT);
    QCOMPARE(colourOfLine(console, 2), UiColors::ERROR_TEXT);
    QVERIFY(console.isReadOnly());
    QVERIFY(!console.isUndoRedoEnabled());
}

void tst_MessageConsole::emptyMessagesAddNothing()
{
    MessageConsole console;
    console.onErrorMessage(QString());
    console.onNoticeMessage("only");
    console.onNoticeMessage(QString());
    QCOMPARE(console.toPlainText(), QString("only"));
    // An empty line before or after "only" would raise the block count above 1.
    QCOMPARE(console.document()->blockCount(), 1);
}

void tst_MessageConsole::copyIsEnabledExactlyWhileTextIsSelected()
{
    MessageConsole console;
    QAction* copy = console.menuActions().at(0);
    console.onNoticeMessage("some text");
    QVERIFY(!copy->isEnabled());

    console.selectAll();
    QVERIFY(copy->isEnabled());

    // textCursor() returns a copy, so clearing its selection has no effect on the console until
    // the cursor is set back.
    QTextCursor cursor = console.textCursor();
    cursor.clearSelection();
    console.setTextCursor(cursor);
    QVERIFY(!copy->isEnabled());
}

void tst_MessageConsole::menuActionsInOrder()
{
    MessageConsole console;
    QStringList texts;
    for (QAction* action : console.menuActions())
    {
        texts.append(action->text());
    }
    QCOMPARE(texts, QStringList({"Copy", "Select all", "Clear"}));

    console.onErrorMessage("gone");
    // Index 2 is "Clear", by the order compared above.
    console.menuActions().at(2)->trigger();
    QVERIFY(console.toPlainText().isEmpty());
}

QTEST_MAIN(tst_MessageConsole)
#include "tst_MessageConsole.moc"
