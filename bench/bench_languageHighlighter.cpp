// Colours a generated C file of 10,000 lines with the language highlighter, filled with the C
// keywords and preprocessor words, and compares it with a highlighter of one plain keyword rule.
//   bench_languageHighlighter [rounds]

#include <mainwindow/shared/LanguageHighlighter.h>
#include <mainwindow/shared/SourceHighlightStyle.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QTextDocument>
#include <QTextStream>

#include <memory>

namespace
{
// Puts one generated C text into a document and has two highlighters colour it in turn, adding up
// the time of each over the rounds. CStyle supplies the words for the language highlighter, while
// KeywordHighlighter is the yardstick with a single pattern. Both go through the template
// highlight(), so they are timed by the same code. Rules are applied and the document attached
// before its timer starts, which keeps the set-up out of the figures.
const int LINES = 10000;

class CStyle : public SourceHighlightStyle
{
public:
    QStringList getKeywords() const override
    {
        return {"auto", "break", "case", "char", "const", "continue", "default", "do", "double", "else", "enum",
            "extern", "float", "for", "goto", "if", "inline", "int", "long", "register", "restrict", "return",
            "short", "signed", "sizeof", "static", "struct", "switch", "typedef", "union", "unsigned", "void",
            "volatile", "while", "_Bool", "_Complex", "_Imaginary"};
    }

    QStringList getPreprocessorDirectives() const override
    {
        return {"#include", "#define", "#undef", "#if", "#ifdef", "#ifndef", "#else", "#elif", "#endif",
            "#pragma", "#error", "#line"};
    }
};

// One rule, the keyword "int", and nothing else: what any highlighter pays at the least.
class KeywordHighlighter : public QSyntaxHighlighter
{
public:
    // The word boundaries keep the rule from matching inside longer words: printf contains the
    // letters int but gets no format.
    explicit KeywordHighlighter(QTextDocument* document)
        : QSyntaxHighlighter(document), keyword_(QStringLiteral("\\bint\\b"))
    {
        format_.setForeground(Qt::blue);
    }

protected:
    // Qt calls this for one text block at a time, and positions count from the block's start. In
    // the generated line that declares value, the matches start at 4 and 17.
    void highlightBlock(const QString& text) override
    {
        QRegularExpressionMatchIterator matches = keyword_.globalMatch(text);
        while (matches.hasNext())
        {
            const QRegularExpressionMatch match = matches.next();
            setFormat(match.capturedStart(), match.capturedLength(), format_);
        }
    }

private:
    QRegularExpression keyword_;
    QTextCharFormat format_;
};

// Functions of ten lines behind a block comment of three, with includes, macros, strings,
// characters and line comments mixed in.
QString source()
{
    QString text;
    QTextStream out(&text);
    out << "#include <stdio.h>\n#include \"registers.h\"\n";
    int lines = 2;
    // A pass adds 14 lines to the two includes, and the count is tested before each pass, so the
    // text ends with a whole function: 715 passes give 10,012 lines.
    for (int function = 0; lines < LINES; ++function)
    {
        const QString n = QString::number(function);
        out << "/* Reads the counter of channel " << n << ".\n"
            << " * Returns -1 when the channel is off. */\n"
            << "#define CHANNEL_" << n << " (0x40u + " << n << "u)\n"
            << "static int read_channel_" << n << "(volatile unsigned int* base, const char* name)\n"
            << "{\n"
            << "    int value = (int)base[CHANNEL_" << n << "]; // raw register\n"
            << "    if (value < 0 && name[0] != '\\0')\n"
            << "    {\n"
            << "        printf(\"channel %s is off: \\\"%d\\\"\\n\", name, value);\n"
            << "        return -1;\n"
            << "    }\n"
            << "    for (unsigned int i = 0; i < sizeof(int); ++i) { value ^= i << 1; }\n"
            << "    return value;\n"
            << "}\n";
        lines += 14;
    }
    out.flush();
    return text;
}

template <typename Highlighter>
qint64 highlight(Highlighter& highlighter)
{
    QElapsedTimer timer;
    timer.start();
    // Colours the whole document before it returns. main() does not enter the event loop, so no
    // colouring that Qt puts off until then is mixed in.
    highlighter.rehighlight();
    return timer.nsecsElapsed();
}
}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    // Text that is no number counts as one round, because the averages at the end divide by this
    // value.
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 5;
    QTextStream out(stdout);

    QTextDocument document;
    document.setPlainText(source());
    out << "C source: " << document.blockCount() << " lines, " << document.characterCount() << " characters\n";

    // Its lists hold 37 keywords and 12 directives, so the rule count printed is 52.
    const CStyle style;
    // Keywords, directives, then strings, characters and line comments.
    const int ruleCount = style.getKeywords().size() + style.getPreprocessorDirectives().size() + 3;
    qint64 full = 0;
    qint64 plain = 0;
    for (int round = 0; round < rounds; ++round)
    {
        {
            // Each highlighter lives in a block of its own, so the two are not attached to the
            // document at the same time.
            LanguageHighlighter highlighter(nullptr);
            style.applyLanguageRules(highlighter);
            highlighter.setDocument(&document);
            full += highlight(highlighter);
        }
        {
            KeywordHighlighter highlighter(nullptr);
            highlighter.setDocument(&document);
            plain += highlight(highlighter);
        }
    }

    // Gives the mean of the rounds: 500,000,000 ns over 5 rounds are 100 ms.
    const auto ms = [rounds](qint64 total) { return total / 1e6 / rounds; };
    out << "language highlighter (" << ruleCount << " rules): " << ms(full) << " ms\n";
    out << "one keyword rule:                 " << ms(plain) << " ms\n";
    return 0;
}
