/*
 * Runs a highlighter over small documents and checks the formats it leaves in each block's layout.
 * A tiny language supplies the keywords, directives and extra rules, and a helper turns the
 * resulting ranges into one letter per character, so that an expected result reads as a string
 * below its line. The tests cover which rule wins where several match, comments that span blocks,
 * style changes after the rules exist, and the default style tables.
 */
#include <mainwindow/shared/LanguageHighlighter.h>
#include <mainwindow/shared/SourceHighlightStyle.h>

#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

namespace
{
class TinyLanguage : public SourceHighlightStyle
{
public:
    QStringList getKeywords() const override { return {"int", "return"}; }
    QStringList getPreprocessorDirectives() const override { return {"#include"}; }
    void applyLanguageSpecificRules(LanguageHighlighter& highlighter) const override
    {
        // This pattern also matches the empty string, and the tested lines hold no x, so it yields
        // nothing but empty matches there. A match loop that advanced by the match length alone
        // would never end on it.
        highlighter.addRule(QRegularExpression("x*"), LanguageHighlighter::LANGUAGE_SPECIFIC);
        highlighter.addRule(QRegularExpression("@\\w+"), LanguageHighlighter::LANGUAGE_SPECIFIC);
    }
};

// The style each character of the line was given, as one letter per character: k keyword,
// p preprocessor, s string, c single-line comment, m multi-line comment (italic in these
// tests), l language, . none.
QString styles(const QTextDocument& document, int line)
{
    const QTextBlock block = document.findBlockByNumber(line);
    // A block's length counts its paragraph separator, which gets no letter.
    QString letters(block.length() - 1, QLatin1Char('.'));
    for (const QTextLayout::FormatRange& range : block.layout()->formats())
    {
        QChar letter = '.';
        // The colour alone identifies a style, so styles that share one share a letter: with the
        // defaults, API types would read as k and API functions as l.
        const QColor colour = range.format.foreground().color();
        // The single-line and multi-line comment styles have the same default green, so only
        // italics separate c from m; a test that expects m must set that style italic first.
        if (colour == QColor(163, 21, 21)) letter = 's';
        else if (colour == QColor(Qt::darkGreen)) letter = range.format.fontItalic() ? 'm' : 'c';
        else if (colour == QColor(Qt::blue)) letter = 'k';
        else if (colour == QColor(Qt::cyan)) letter = 'p';
        else if (colour == QColor(Qt::darkMagenta)) letter = 'l';
        for (int i = range.start; i < range.start + range.length && i < letters.size(); ++i)
        {
            letters[i] = letter;
        }
    }
    return letters;
}
}

class tst_LanguageHighlighter : public QObject
{
    Q_OBJECT

private slots:
    void rulesInOrder_data();
    void rulesInOrder();
    void openCommentRunsIntoLaterBlocks();
    void styleChangeReachesEveryRuleOfTheStyle();
    void defaultStyles_data();
    void defaultStyles();
};

void tst_LanguageHighlighter::rulesInOrder_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");

    QTest::newRow("keyword") << "int a;" << "kkk...";
    QTest::newRow("keyword inside a string") << "s = \"int\";" << "....sssss.";
    // The letters "int" occur inside "printf", so a keyword has to match as a whole word.
    QTest::newRow("part of an identifier") << "printf(a0);" << "...........";
    QTest::newRow("directive anywhere") << "a#include" << ".pppppppp";
    // A greedy string pattern would run from the first quote to the last and give eight s without
    // the gap.
    QTest::newRow("two strings") << "\"ab\" \"c\"" << "ssss.sss";
    // The comment rule comes after the string rule and knows nothing of quotes: it repaints from
    // the slashes to the end of the line, leaving s on the first two characters.
    QTest::newRow("slashes inside a string") << "\"a//b\" c" << "sscccccc";
    // Language rules repaint even comment text, so "@tag" turns from c to l.
    QTest::newRow("language rule last") << "// @tag" << "cccllll";
    QTest::newRow("closed comment") << "a /* b */ c" << "..mmmmmmm..";
    QTest::newRow("slash asterisk slash closes") << "/*/ int" << "mmm.kkk";
}

void tst_LanguageHighlighter::rulesInOrder()
{
    QFETCH(QString, line);
    QFETCH(QString, expected);

    QTextDocument document;
    LanguageHighlighter highlighter(&document);
    HighlightStyleDesc italic = LanguageHighlighter::DEFAULT_STYLES[LanguageHighlighter::MULTI_LINE_COMMENT];
    italic.italic = true;
    // This style is set before the rules are added and the preprocessor style below after them;
    // both orders must take effect.
    highlighter.setStyle(LanguageHighlighter::MULTI_LINE_COMMENT, italic);
    TinyLanguage().applyLanguageRules(highlighter);
    // Keywords and preprocessor words share a colour by default.
    HighlightStyleDesc preprocessor;
    preprocessor.color = Qt::cyan;
    highlighter.setStyle(LanguageHighlighter::PREPROCESSOR, preprocessor);
    document.setPlainText(line);
    // Formats every block before it returns, so the layout can be read without running an event
    // loop.
    highlighter.rehighlight();

    QCOMPARE(styles(document, 0), expected);
}

void tst_LanguageHighlighter::openCommentRunsIntoLaterBlocks()
{
    QTextDocument document;
    LanguageHighlighter highlighter(&document);
    HighlightStyleDesc italic = LanguageHighlighter::DEFAULT_STYLES[LanguageHighlighter::MULTI_LINE_COMMENT];
    italic.italic = true;
    highlighter.setStyle(LanguageHighlighter::MULTI_LINE_COMMENT, italic);
    TinyLanguage().applyLanguageRules(highlighter);
    // The middle line has no comment marks of its own and begins with a keyword; it comes out as
    // all m only if the open comment carries over from the block before and overrides the keyword
    // rule.
    document.setPlainText("a /* b\nint c\nd */ e");
    highlighter.rehighlight();

    QCOMPARE(styles(document, 0), QString("..mmmm"));
    QCOMPARE(styles(document, 1), QString("mmmmm"));
    QCOMPARE(styles(document, 2), QString("mmmm.."));
    // The block state carries the comment onward: 1 means the block ends inside an open comment, 0
    // that it does not. A block whose state was never set would report -1.
    QCOMPARE(document.findBlockByNumber(0).userState(), 1);
    QCOMPARE(document.findBlockByNumber(2).userState(), 0);
}

void tst_LanguageHighlighter::styleChangeReachesEveryRuleOfTheStyle()
{
    QTextDocument document;
    LanguageHighlighter highlighter(&document);
    TinyLanguage().applyLanguageRules(highlighter);
    HighlightStyleDesc red;
    red.color = Qt::red;
    red.bold = true;
    // The keyword rules already exist here, so the new style has to reach them rather than only
    // rules added later.
    highlighter.setStyle(LanguageHighlighter::KEYWORD, red);
    document.setPlainText("int return");
    highlighter.rehighlight();

    const QTextBlock block = document.firstBlock();
    int redRanges = 0;
    for (const QTextLayout::FormatRange& range : block.layout()->formats())
    {
        if (range.format.foreground().color() == QColor(Qt::red))
        {
            QCOMPARE(range.format.fontWeight(), int(QFont::Bold));
            ++redRanges;
        }
    }
    // One range per keyword, since the unformatted space keeps them apart; a count of 1 would mean
    // that the change missed one of the two words.
    QCOMPARE(redRanges, 2);
}

void tst_LanguageHighlighter::defaultStyles_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("bold");

    // The first column is the StyleType value as a plain number, so the rows also pin the order of
    // the enumerators that index the three tables.
    QTest::newRow("keywords") << 0 << "Keywords" << "Keywords" << QColor(0, 0, 255) << false;
    QTest::newRow("preprocessor") << 1 << "Preprocessor" << "Preprocessor" << QColor(0, 0, 255) << false;
    QTest::newRow("strings") << 2 << "Strings" << "Strings" << QColor(163, 21, 21) << false;
    QTest::newRow("single-line comments") << 3 << "SinglelineComments" << "Single-line Comments"
                                          << QColor(0, 128, 0) << false;
    QTest::newRow("multi-line comments") << 4 << "MultilineComments" << "Multi-line Comments"
                                         << QColor(0, 128, 0) << false;
    QTest::newRow("API types") << 5 << "APITypes" << "API Data Types" << QColor(0, 0, 255) << false;
    QTest::newRow("API functions") << 6 << "APIFunc" << "API Functions" << QColor(128, 0, 128) << true;
    QTest::newRow("language specific") << 7 << "LanguageSpecific" << "Language Specific" << QColor(128, 0, 128)
                                       << false;
}

void tst_LanguageHighlighter::defaultStyles()
{
    QFETCH(int, style);
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(QColor, colour);
    QFETCH(bool, bold);
    const auto type = LanguageHighlighter::StyleType(style);

    QCOMPARE(LanguageHighlighter::STYLE_IDS[type], key);
    QCOMPARE(LanguageHighlighter::STYLE_NAMES[type], name);
    const HighlightStyleDesc& defaults = LanguageHighlighter::DEFAULT_STYLES[type];
    QCOMPARE(defaults.color, colour);
    QCOMPARE(defaults.bold, bold);
    QVERIFY(!defaults.italic);

    // A new highlighter formats with the defaults.
    QTextDocument document;
    LanguageHighlighter highlighter(&document);
    // A single-character pattern on a single-character text gives exactly one range, whichever
    // style the row names.
    highlighter.addRule(QRegularExpression("w"), type);
    document.setPlainText("w");
    highlighter.rehighlight();
    const QVector<QTextLayout::FormatRange> formats = document.firstBlock().layout()->formats();
    QCOMPARE(formats.size(), 1);
    QCOMPARE(formats.first().format.foreground().color(), colour);
    // A format without a foreground reports a brush with no pattern, so this shows that a colour
    // was really set.
    QCOMPARE(formats.first().format.foreground().style(), Qt::SolidPattern);
    // 75 and 50 are the bold and normal weights on the Qt 5 font scale.
    QCOMPARE(formats.first().format.fontWeight(), bold ? 75 : 50);
    QVERIFY(!formats.first().format.fontItalic());
}

QTEST_MAIN(tst_LanguageHighlighter)
#include "tst_LanguageHighlighter.moc"
