/*
 * Drives a NameGroupEditor with simulated key and mouse input, then checks the shared NameGroup it
 * edits and the signals it emits. Each test wraps a group in an editor and reaches the fields by
 * type and child order. The group's text enters the fields through refresh(), so a test that needs
 * filled fields calls it before typing. contentChanged counts single edits, while nameChanged
 * marks a finished new name.
 */
#include <common/NameGroupEditor.h>

#include <docmodel/common/NameGroup.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QtTest>

class tst_NameGroupEditor : public QObject
{
    Q_OBJECT

private slots:
    void refreshFillsWithoutReporting();
    void editsWriteIntoNameGroup();
    void nameFieldRefusesBlanks();
    void nameLeftUnchangedReportsNothing();
    // A description the file gave with carriage returns: shown, refreshed and passed through it
    // stays as stored; typing into one line keeps the carriage returns of the lines left alone.
    void descriptionKeepsItsCarriageReturns();
};

namespace
{
// Index 0 is the name and index 1 the display name, in the order findChildren returns them, so a
// line edit inserted ahead of them shifts every test here. The index must exist, as at() does not
// accept one past the end.
QLineEdit* lineEdit(QWidget& editor, int index)
{
    return editor.findChildren<QLineEdit*>().at(index);
}
}

void tst_NameGroupEditor::refreshFillsWithoutReporting()
{
    auto names = QSharedPointer<NameGroup>::create("clk", "Clock", "The clock.");
    NameGroupEditor editor(names);
    QCOMPARE(editor.title(), QStringLiteral("Names"));
    // The constructor leaves the fields empty although the group already holds "clk".
    QVERIFY(lineEdit(editor, 0)->text().isEmpty());
    QVERIFY(editor.maximumHeight() <= 130);

    QSignalSpy content(&editor, &NameGroupEditor::contentChanged);
    editor.refresh();
    QCOMPARE(lineEdit(editor, 0)->text(), QStringLiteral("clk"));
    QCOMPARE(lineEdit(editor, 1)->text(), QStringLiteral("Clock"));
    QCOMPARE(editor.findChild<QPlainTextEdit*>()->toPlainText(), QStringLiteral("The clock."));
    // Filling the fields from code must not count as an edit, or showing a group would already
    // report a change.
    QCOMPARE(content.count(), 0);
    QCOMPARE(names->description(), QStringLiteral("The clock."));
}

void tst_NameGroupEditor::editsWriteIntoNameGroup()
{
    auto names = QSharedPointer<NameGroup>::create("clk");
    NameGroupEditor editor(names, nullptr, "Port");
    editor.refresh();
    QSignalSpy content(&editor, &NameGroupEditor::contentChanged);
    QSignalSpy nameDone(&editor, &NameGroupEditor::nameChanged);

    QTest::keyClicks(lineEdit(editor, 0), "_a");
    QCOMPARE(names->name(), QStringLiteral("clk_a"));
    // Each key goes into the group at once, but nameChanged waits until Return ends the entry.
    QCOMPARE(nameDone.count(), 0);
    QTest::keyClick(lineEdit(editor, 0), Qt::Key_Return);
    QCOMPARE(nameDone.count(), 1);

    QTest::keyClicks(lineEdit(editor, 1), "D");
    QCOMPARE(names->displayName(), QStringLiteral("D"));
    editor.findChild<QPlainTextEdit*>()->setPlainText("Two\nlines");
    QCOMPARE(names->description(), QStringLiteral("Two\nlines"));
    // Two keys for "_a", one for "D" and one setPlainText() make four; Return adds none.
    QCOMPARE(content.count(), 4);
}

void tst_NameGroupEditor::nameFieldRefusesBlanks()
{
    auto names = QSharedPointer<NameGroup>::create();
    NameGroupEditor editor(names);
    QLineEdit* name = lineEdit(editor, 0);
    // The property is looked up by its string, and an unknown name would read as false.
    QCOMPARE(name->property("mandatoryField").toBool(), true);
    // The blank is dropped while the keys around it still arrive, so three keystrokes leave two
    // characters.
    QTest::keyClicks(name, "a b");
    QCOMPARE(name->text(), QStringLiteral("ab"));
}

// Focus in and out of the fields, and Enter in the name, with nothing typed: no change is
// reported; a name typed and typed back to what it was is no new name either.
void tst_NameGroupEditor::nameLeftUnchangedReportsNothing()
{
    auto names = QSharedPointer<NameGroup>::create("clk", "Clock", "The clock.");
    NameGroupEditor editor(names);
    editor.refresh();
    editor.show();
    // Fields gain and lose focus only in an active window, so the clicks below depend on this
    // wait.
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    QSignalSpy content(&editor, &NameGroupEditor::contentChanged);
    QSignalSpy nameDone(&editor, &NameGroupEditor::nameChanged);

    QTest::mouseClick(lineEdit(editor, 0), Qt::LeftButton);
    QTest::keyClick(lineEdit(editor, 0), Qt::Key_Return);
    QTest::mouseClick(lineEdit(editor, 1), Qt::LeftButton);
    QTest::keyClick(lineEdit(editor, 1), Qt::Key_Return);
    QTest::mouseClick(editor.findChild<QPlainTextEdit*>(), Qt::LeftButton);
    QTest::mouseClick(lineEdit(editor, 0), Qt::LeftButton);
    // Two edits that end where they began: the name goes "clk", "clkx", "clk", and leaving the
    // field afterwards reports no new name.
    QTest::keyClicks(lineEdit(editor, 0), "x");
    QTest::keyClick(lineEdit(editor, 0), Qt::Key_Backspace);
    QTest::mouseClick(lineEdit(editor, 1), Qt::LeftButton);
    QCOMPARE(nameDone.count(), 0);
    QCOMPARE(names->name(), QStringLiteral("clk"));

    QTest::mouseClick(lineEdit(editor, 0), Qt::LeftButton);
    QTest::keyClicks(lineEdit(editor, 0), "2");
    QTest::keyClick(lineEdit(editor, 0), Qt::Key_Return);
    QTest::mouseClick(lineEdit(editor, 1), Qt::LeftButton);
    // Return reports "clk2"; losing the focus right after must not report it a second time.
    QCOMPARE(nameDone.count(), 1);
    // "x", Backspace and "2" are the three edits; the clicks and Returns add nothing.
    QCOMPARE(content.count(), 3);
}

void tst_NameGroupEditor::descriptionKeepsItsCarriageReturns()
{
    const QString stored = QStringLiteral("one\r\ntwo\rthree");
    auto names = QSharedPointer<NameGroup>::create("clk", "Clock", stored);
    NameGroupEditor editor(names);
    QSignalSpy content(&editor, &NameGroupEditor::contentChanged);
    editor.refresh();
    editor.show();
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    auto* description = editor.findChild<QPlainTextEdit*>();
    // The widget shows both "\r\n" and a lone "\r" as "\n", so its text alone cannot tell which
    // ending a line had in the group.
    QCOMPARE(description->toPlainText(), QStringLiteral("one\ntwo\nthree"));
    QTest::mouseClick(description->viewport(), Qt::LeftButton);
    // Tab has to leave the text alone: a tab character typed into it would show up in both checks
    // below.
    QTest::keyClick(description, Qt::Key_Tab);
    editor.refresh();
    QCOMPARE(names->description(), stored);
    QCOMPARE(content.count(), 0);

    description->setFocus();
    description->moveCursor(QTextCursor::End);
    QTest::keyClicks(description, "!");
    // Only the third line gains the "!"; the "\r\n" after "one" and the "\r" after "two" survive
    // the edit.
    QCOMPARE(names->description(), QStringLiteral("one\r\ntwo\rthree!"));
    QCOMPARE(content.count(), 1);
}

QTEST_MAIN(tst_NameGroupEditor)
#include "tst_NameGroupEditor.moc"
