/*
 * Colours short C texts and compares the style of each character with an expected map. Every style
 * gets a colour that encodes its number; styleMap reads the colours back from the text layout and
 * turns them into digits. The expected maps show which rule wins where several match, so the order
 * in which language and API rules are added matters. Two further tests check the patterns built
 * from API names and the order of the language's word lists.
 */
#include <definitioneditors/CSourceHighlight.h>
#include <definitioneditors/CSourceHighlighter.h>

#include <docmodel/designconfiguration/ApiDefinition.h>
#include <docmodel/designconfiguration/ApiFunction.h>

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

namespace
{
// A colour of its own for each style, so that a character's colour tells its style.
QColor styleColour(int style)
{
    // Red carries the style number, so style 4 has red 14, and styleMap gets 4 back by subtracting
    // 10.
    return QColor(10 + style, 20, 30);
}

// The style of every character of the first line: "." for none, else the style's number.
QString styleMap(const QTextDocument& document, int line)
{
    const QTextBlock block = document.findBlockByNumber(line);
    // A block's length includes its separator: "int x = 0;" has length 11 and needs 10 places.
    QString map(block.length() - 1, QLatin1Char('.'));
    // A syntax highlighter puts its formats into the block's layout; the character formats of the
    // document do not show them.
    for (const QTextLayout::FormatRange& range : block.layout()->formats())
    {
        const int style = range.format.foreground().color().red() - 10;
        for (int position = range.start; position < range.start + range.length && position < map.size(); ++position)
        {
            // One digit for each character, which holds while style numbers stay below 10.
            map[position] = QChar('0' + style);
        }
    }
    return map;
}
}

// C colouring: the language's rules, then the API's, then multi-line comments over all.
class tst_CSourceHighlighter : public QObject
{
    Q_OBJECT

private slots:
    void styles_data();
    void styles();
    void namePattern_data();
    void namePattern();
    void languageRuleOrder();
};

// In the maps 0 is a keyword, 1 a directive, 2 a string, 3 a line comment, 4 a multi-line comment,
// 5 an API type and 6 an API function.
void tst_CSourceHighlighter::styles_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line0");
    QTest::addColumn<QString>("line1");

    QTest::newRow("include of a system file: a string, directive too") << "#include <stdio.h>"
        << "222222222222222222" << QString();
    QTest::newRow("include of a local file") << "#include \"x.h\"" << "11111111.22222" << QString();
    QTest::newRow("keyword and plain words") << "int x = 0;" << "000......." << QString();
    // API rules come after the line comment rule, so the name keeps its API colour inside the
    // comment: three places of 3, then nine of 6.
    QTest::newRow("API function inside a line comment") << "// open_port" << "333666666666" << QString();
    QTest::newRow("API type named like a keyword") << "long n;" << "5555..." << QString();
    QTest::newRow("API type ending in a star") << "my_t* p;" << "55555..." << QString();
    // The underscore is a word character, so "open" finds no word end inside "open_port" and does
    // not cut its colour short.
    QTest::newRow("names that begin alike") << "open(open_port);" << "6666.666666666.." << QString();
    QTest::newRow("a longer word is no API name") << "open_portal();" << ".............." << QString();
    QTest::newRow("a function name holding a parenthesis") << "bad(1);" << "6666..." << QString();
    // The second line begins inside the comment, so the highlighter has to carry that state over
    // from the first.
    QTest::newRow("multi-line comment over API names") << "x; /* open_port\nopen_port */ y"
        << "...444444444444" << "444444444444.." ;
}

void tst_CSourceHighlighter::styles()
{
    QFETCH(QString, text);
    QFETCH(QString, line1);

    auto api = QSharedPointer<ApiDefinition>::create();
    // The empty type name must colour nothing and must not disturb the other rules.
    api->setDataTypes({"long", "my_t*", QString()});
    for (const char* name : {"open_port", "bad(", "open"})
    {
        auto function = QSharedPointer<ApiFunction>::create();
        function->setName(name);
        api->getFunctions()->append(function);
    }

    QTextDocument document;
    auto* highlighter = new CSourceHighlighter(&document);
    // Language rules go in before the API's; "long" is in both and has to end up as an API type.
    CSourceHighlight().applyLanguageRules(*highlighter);
    highlighter->addApiRules(api);
    for (int style = 0; style < LanguageHighlighter::STYLE_COUNT; ++style)
    {
        HighlightStyleDesc description;
        description.color = styleColour(style);
        highlighter->setStyle(LanguageHighlighter::StyleType(style), description);
    }
    document.setPlainText(text);
    // Colours the whole text at once, so the formats can be read without running the event loop.
    highlighter->rehighlight();

    QTEST(styleMap(document, 0), "line0");
    if (!line1.isEmpty())
    {
        QCOMPARE(styleMap(document, 1), line1);
    }
}

// A word boundary is put only at an end where the name has a word character. After the star of
// "my_t*" it would demand a letter next, and "my_t* p" would not match.
void tst_CSourceHighlighter::namePattern_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pattern");

    QTest::newRow("plain identifier") << "open_port" << "\\bopen_port\\b";
    QTest::newRow("ends in a star") << "my_t*" << "\\bmy_t\\*";
    QTest::newRow("starts with a non-word character") << "*p" << "\\*p\\b";
    QTest::newRow("parenthesis") << "f(" << "\\bf\\(";
    QTest::newRow("empty") << "" << "";
}

void tst_CSourceHighlighter::namePattern()
{
    QFETCH(QString, name);
    QTEST(CSourceHighlighter::namePattern(name), "pattern");
    // Unescaped, "f(" would be an invalid expression because its group is never closed.
    QVERIFY(QRegularExpression(CSourceHighlighter::namePattern(name)).isValid());
}

void tst_CSourceHighlighter::languageRuleOrder()
{
    const CSourceHighlight language;
    QCOMPARE(language.getKeywords().size(), 32);
    QCOMPARE(language.getKeywords().first(), QStringLiteral("auto"));
    QCOMPARE(language.getKeywords().last(), QStringLiteral("while"));
    // The comparison includes the order: "#ifndef" and "#ifdef" stand before "#if", with which
    // both begin.
    QCOMPARE(language.getPreprocessorDirectives(), QStringList({"#include", "#ifndef", "#ifdef", "#if", "#endif",
        "#pragma", "#define"}));
}

QTEST_MAIN(tst_CSourceHighlighter)
#include "tst_CSourceHighlighter.moc"
