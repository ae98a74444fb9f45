/*
 * Checks ShownText first against Qt's own text boxes and then against itself. ShownText::of turns
 * a stored text into what a box shows, and ShownText::edited turns the box's text back into one to
 * store, with the stored text at hand to restore what showing lost. Tables pin down exact results
 * for chosen texts, while two seeded random tests check general rules over many texts. Comparisons
 * and failure messages pass through visible(), so that a carriage return can be told from a line
 * feed.
 */
#include <common/ShownText.h>

#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTextEdit>
#include <QtTest>

namespace
{
// Works on its own copy and writes breaks as escapes, so a failed comparison prints on one line
// and shows which break differs. Other special characters, such as a non-breaking space, go
// through unchanged.
QString visible(QString text)
{
    return text.replace(QLatin1Char('\r'), QLatin1String("\\r")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
}

// A text of lines with every kind of break and of character a text box shows otherwise.
QString randomText(QRandomGenerator& random)
{
    // A lone "\r" drawn just before a lone "\n" makes a pair too, so joined pieces give breaks
    // that no single piece holds.
    static const QStringList pieces = {"a", "bc", " ", "\t", QString(QChar::Nbsp), "\r", "\n", "\r\n",
        QString(QChar::LineSeparator), QString(QChar::ParagraphSeparator), "<b>x</b>", "&amp;"};
    QString text;
    // Gives 0 to 7 pieces, so the empty text is among the cases.
    const int length = random.bounded(8);
    for (int i = 0; i < length; ++i)
    {
        text += pieces.at(random.bounded(pieces.size()));
    }
    return text;
}

// The box's lines after the user types into, adds or removes one of them.
QString randomEdit(const QString& shown, QRandomGenerator& random)
{
    // Splitting an empty text still gives one empty line, so the list has at least one entry and
    // the bounded() call below gets a range above zero.
    QStringList lines = shown.split(QLatin1Char('\n'));
    const int line = random.bounded(lines.size());
    switch (random.bounded(4))
    {
    case 0:
        // The + 1 allows typing at the very end of the line, and keeps the range valid for an
        // empty line, where the position is 0.
        lines[line].insert(random.bounded(lines.at(line).size() + 1), QStringLiteral("typed"));
        break;
    case 1:
        // The blank line goes before or after the chosen one, so it can also become the last line.
        lines.insert(line + random.bounded(2), QString());
        break;
    case 2:
        // Removing the only line leaves an empty list, which joins to an empty text.
        lines.removeAt(line);
        break;
    default:
        // On an empty line this changes nothing, so some rounds test an edit that leaves the text
        // as it was.
        lines[line].chop(1);
        break;
    }
    return lines.join(QLatin1Char('\n'));
}
}

// What an editor writes for what a text box shows of a stored text.
class tst_ShownText : public QObject
{
    Q_OBJECT

private slots:
    void boxesShowWhatOfSays();
    void untouchedBoxKeepsTheStoredText_data();
    void untouchedBoxKeepsTheStoredText();
    void editKeepsTheLinesLeftAsTheyWere_data();
    void editKeepsTheLinesLeftAsTheyWere();
    void editedTextShowsAsTheBoxShowed();
};

// Both kinds of text box give back what the helper says they show.
void tst_ShownText::boxesShowWhatOfSays()
{
    // The fixed seed gives the same texts on each run, so a failure can be repeated.
    QRandomGenerator random(7);
    for (int i = 0; i < 300; ++i)
    {
        const QString text = randomText(random);
        QPlainTextEdit plain;
        plain.setPlainText(text);
        QTextEdit rich;
        rich.setPlainText(text);
        QCOMPARE(visible(plain.toPlainText()), visible(ShownText::of(text)));
        QCOMPARE(visible(rich.toPlainText()), visible(ShownText::of(text)));
    }
}

void tst_ShownText::untouchedBoxKeepsTheStoredText_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("references of a carriage return") << "one\r\ntwo\rthree\r";
    QTest::newRow("a carriage return before a line end") << "one\r\r\ntwo";
    QTest::newRow("a non-breaking space") << QString("one") + QChar(QChar::Nbsp) + "two";
    QTest::newRow("Unicode line and paragraph separators")
        << QString("one") + QChar(QChar::LineSeparator) + "two" + QChar(QChar::ParagraphSeparator);
    QTest::newRow("mark-up") << "<b>bold</b> &amp; <br/>";
    QTest::newRow("empty") << "";
}

void tst_ShownText::untouchedBoxKeepsTheStoredText()
{
    QFETCH(QString, stored);
    // What is shown no longer tells "\r\n" from "\r", as both become "\n"; the stored text has to
    // supply the difference.
    QCOMPARE(visible(ShownText::edited(stored, ShownText::of(stored))), visible(stored));
}

void tst_ShownText::editKeepsTheLinesLeftAsTheyWere_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("edited");
    QTest::newRow("the last line typed into") << "one\r\ntwo\rthree" << "one\ntwo\nthree!" << "one\r\ntwo\rthree!";
    QTest::newRow("the first line typed into") << "one\r\ntwo\rthree" << "One\ntwo\nthree" << "One\r\ntwo\rthree";
    QTest::newRow("a middle line typed into") << "one\r\ntwo\rthree" << "one\nTwo\nthree" << "one\r\nTwo\rthree";
    // The added line's break follows the stored style: "one\rtwo" has lone carriage returns, so
    // the new break is one as well.
    QTest::newRow("a line added") << "one\rtwo" << "one\nnew\ntwo" << "one\rnew\rtwo";
    // The break after "one" stays and the "\r\n" after "two" goes with its line.
    QTest::newRow("a line removed") << "one\rtwo\r\nthree" << "one\nthree" << "one\rthree";
    QTest::newRow("every line replaced") << "one\rtwo" << "new" << "new";
    // The box shows the non-breaking space as a plain one. The first line counts as untouched all
    // the same and must get its stored character back, though the second line was edited.
    const QString spaced = QString("one") + QChar(QChar::Nbsp) + "a\rtwo";
    QTest::newRow("a non-breaking space of an untouched line") << spaced << "one a\ntwo!" << spaced + "!";
    // Kept, the carriage return would make one break with the new line feed.
    QTest::newRow("an empty line typed after a lone carriage return") << "one\rtwo" << "one\n\nthree"
        << "one\n\nthree";
}

void tst_ShownText::editKeepsTheLinesLeftAsTheyWere()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(QString, edited);
    QCOMPARE(visible(ShownText::edited(stored, shown)), visible(edited));
}

// Whatever the stored text and the edit, what is written shows as the box showed it.
void tst_ShownText::editedTextShowsAsTheBoxShowed()
{
    QRandomGenerator random(11);
    for (int i = 0; i < 2000; ++i)
    {
        const QString stored = randomText(random);
        const QString shown = randomEdit(ShownText::of(stored), random);
        const QString edited = ShownText::edited(stored, shown);
        // Only the shown form is compared here: which stored breaks survive an edit is left to the
        // table above.
        QVERIFY2(ShownText::of(edited) == shown,
            qPrintable(visible(stored) + " -> " + visible(shown) + " gave " + visible(edited)));
    }
}

QTEST_MAIN(tst_ShownText)
#include "tst_ShownText.moc"
