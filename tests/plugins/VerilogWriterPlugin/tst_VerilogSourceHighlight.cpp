/*
 * Tests the word lists of VerilogSourceHighlight and the colours its rules produce. lists() checks
 * the lists directly, while colours() applies the rules to a LanguageHighlighter on a one-line
 * document and reads back the formats of the text layout. It looks for a format that covers the
 * whole word and checks that the colour does not run on past it.
 */
#include <plugins/VerilogWriterPlugin/VerilogSourceHighlight.h>

#include <mainwindow/shared/LanguageHighlighter.h>

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

class tst_VerilogSourceHighlight : public QObject
{
    Q_OBJECT

private slots:
    void lists();
    void colours_data();
    void colours();
};

void tst_VerilogSourceHighlight::lists()
{
    const VerilogSourceHighlight style;
    const QStringList keywords = style.getKeywords();
    QCOMPARE(keywords.size(), 45);
    // A set drops duplicates, so an equal size proves that no keyword is listed twice.
    QCOMPARE(QSet<QString>(keywords.begin(), keywords.end()).size(), 45);
    for (const QString& word : QStringList{"always", "endmodule", "localparam", "macromodule", "trireg", "wor"})
    {
        QVERIFY2(keywords.contains(word), qPrintable(word));
    }
    QCOMPARE(style.getPreprocessorDirectives(),
             QStringList({"`define", "`undef", "`else", "`elsif", "`endif", "`if", "`ifdef", "`ifndef", "`include"}));
}

void tst_VerilogSourceHighlight::colours_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("word");
    // Invalid when the word keeps the plain text colour.
    QTest::addColumn<QColor>("colour");

    QTest::newRow("keyword") << "endmodule" << "endmodule" << QColor();
    QTest::newRow("keyword inside a name") << "wire endmodule_done;" << "endmodule_done" << QColor();
    QTest::newRow("system task up to a non-word character") << "$finish(1);" << "$finish" << QColor("darkviolet");
    QTest::newRow("directive") << "`define W 8" << "`define" << QColor("chocolate");
    // The directive matches without a word end after it: `ifdef is coloured and the remaining ined
    // is not.
    QTest::newRow("directive starting a longer word") << "`ifdefined" << "`ifdef" << QColor("chocolate");
    QTest::newRow("string literal") << "$display(\"hi\");" << "\"hi\"" << QColor(Qt::gray);
}

void tst_VerilogSourceHighlight::colours()
{
    QFETCH(QString, line);
    QFETCH(QString, word);
    QFETCH(QColor, colour);

    QTextDocument document;
    auto highlighter = new LanguageHighlighter(&document);
    VerilogSourceHighlight().applyLanguageRules(*highlighter);
    document.setPlainText(line);
    // Formats the document at once, after both rules and text are in place, so the formats can be
    // read below without running an event loop.
    highlighter->rehighlight();

    const int start = line.indexOf(word);
    QColor found;
    bool covered = false;
    for (const QTextLayout::FormatRange& range : document.firstBlock().layout()->formats())
    {
        // The highlighter leaves the text itself alone and adds ranges to the block's layout. A
        // range counts when it spans the word from start to end.
        if (range.start <= start && range.start + range.length >= start + word.size())
        {
            found = range.format.foreground().color();
            covered = true;
        }
        // Nothing of the rule's colour past the word's end.
        if (colour.isValid() && range.format.foreground().color() == colour)
        {
            QVERIFY(range.start + range.length <= start + word.size());
        }
    }
    // The two keyword rows have no colour of their own and are picked out by tag, so these names
    // must match those in colours_data(). Otherwise the last branch would expect an invalid
    // colour.
    if (QTest::currentDataTag() == QString("keyword"))
    {
        QVERIFY(covered);
        QCOMPARE(found, LanguageHighlighter::DEFAULT_STYLES[LanguageHighlighter::KEYWORD].color);
    }
    else if (QTest::currentDataTag() == QString("keyword inside a name"))
    {
        QVERIFY(!covered);
    }
    else
    {
        QVERIFY(covered);
        QCOMPARE(found, colour);
    }
}

// Text documents and their formats belong to Qt's GUI part, so this test needs a GUI application
// object and not the guiless main.
QTEST_MAIN(tst_VerilogSourceHighlight)
#include "tst_VerilogSourceHighlight.moc"
