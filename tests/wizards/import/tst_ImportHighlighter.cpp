/*
 * Paints ranges and found texts on a plain text display and reads the result back, partly as runs
 * of text with their background and partly from the format at a cursor. Each test builds its own
 * display and highlighter over the same two-line text. Positions count characters of that text,
 * with the end left out; a refused range leaves no run at all.
 */
#include "../WizardFixtures.h"

#include <wizards/import/ImportHighlighter.h>

#include <QPlainTextEdit>
#include <QtTest>

using namespace WizardFixtures;

// What each highlight paints on the display, and the ranges it refuses.
class tst_ImportHighlighter : public QObject
{
    Q_OBJECT

private slots:
    void highlightByPositions_data();
    void highlightByPositions();
    void highlightByText_data();
    void highlightByText();
    void backgroundKeepsTheForegroundAtTheBegin();
    void fontColourReplacesTheFormat();
};

namespace
{
const QString text = "module top;\nendmodule";
}

void tst_ImportHighlighter::highlightByPositions_data()
{
    QTest::addColumn<int>("begin");
    QTest::addColumn<int>("end");
    QTest::addColumn<QStringList>("runs");
    const int length = text.length();
    // A run ends with its line, so one highlight over both lines is read back as two.
    QTest::newRow("whole text") << 0 << length << QStringList({"module top;=#ffff00", "endmodule=#ffff00"});
    QTest::newRow("a word") << 7 << 10 << QStringList({"top=#ffff00"});
    // The text has 21 characters; an end of 22 is refused as a whole, not cut back to 21.
    QTest::newRow("end beyond the text") << 0 << length + 1 << QStringList();
    // -1 is what a QString search gives for a text that is absent, so it may turn up at either
    // end.
    QTest::newRow("begin -1") << -1 << 3 << QStringList();
    QTest::newRow("end -1") << 0 << -1 << QStringList();
    QTest::newRow("begin below -1") << -5 << 3 << QStringList();
    QTest::newRow("crossed") << 6 << 2 << QStringList();
}

void tst_ImportHighlighter::highlightByPositions()
{
    QFETCH(int, begin);
    QFETCH(int, end);
    QFETCH(QStringList, runs);
    QPlainTextEdit display(text);
    ImportHighlighter highlighter(&display);
    highlighter.applyHighlight(begin, end, QColor("#ffff00"));
    QCOMPARE(highlightedRuns(display), runs);
    QCOMPARE(display.toPlainText(), text);
}

void tst_ImportHighlighter::highlightByText_data()
{
    QTest::addColumn<QString>("found");
    QTest::addColumn<QStringList>("runs");
    QTest::newRow("first occurrence") << "module" << QStringList({"module=#ffff00"});
    QTest::newRow("letter case counts") << "Module" << QStringList();
    QTest::newRow("absent") << "input" << QStringList();
}

void tst_ImportHighlighter::highlightByText()
{
    QFETCH(QString, found);
    QFETCH(QStringList, runs);
    QPlainTextEdit display(text);
    ImportHighlighter highlighter(&display);
    highlighter.applyHighlight(found, QColor("#ffff00"));
    QCOMPARE(highlightedRuns(display), runs);
}

void tst_ImportHighlighter::backgroundKeepsTheForegroundAtTheBegin()
{
    QPlainTextEdit display(text);
    ImportHighlighter highlighter(&display);
    // The blue covers positions 0 to 5 only; the highlight then takes the foreground found at its
    // begin for its whole range, so top turns blue as well.
    highlighter.applyFontColor("module", Qt::blue);
    highlighter.applyHighlight(0, 10, QColor("#ffff00"));
    QTextCursor cursor(display.document());
    // A cursor reports the format of the character before it: at 9 that is position 8, the o of
    // top.
    cursor.setPosition(9);
    QCOMPARE(cursor.charFormat().foreground().color(), QColor(Qt::blue));
    QCOMPARE(cursor.charFormat().background().color(), QColor("#ffff00"));
}

void tst_ImportHighlighter::fontColourReplacesTheFormat()
{
    QPlainTextEdit display(text);
    ImportHighlighter highlighter(&display);
    highlighter.applyHighlight(0, text.length(), QColor("#ffff00"));
    highlighter.applyFontColor("top", Qt::red);
    // top loses its yellow and splits the first line into the runs before and after it.
    QCOMPARE(highlightedRuns(display), QStringList({"module =#ffff00", ";=#ffff00", "endmodule=#ffff00"}));
    QTextCursor cursor(display.document());
    cursor.setPosition(9);
    QCOMPARE(cursor.charFormat().foreground().color(), QColor(Qt::red));
    highlighter.applyFontColor("absent", Qt::red);
    QCOMPARE(display.toPlainText(), text);
}

QTEST_MAIN(tst_ImportHighlighter)
#include "tst_ImportHighlighter.moc"
