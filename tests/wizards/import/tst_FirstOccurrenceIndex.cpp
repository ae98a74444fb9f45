/*
 * Compares the index with known positions and with QString::indexOf as the yardstick. Rows with
 * fixed answers cover ends, misses, empty input and letter case; generated texts over tiny
 * alphabets then cover needles that occur many times. In the second test one index is built per
 * text and answers a whole series of searches.
 */
#include <wizards/import/FirstOccurrenceIndex.h>

#include <QRandomGenerator>
#include <QtTest>

// The index answers as a search from the start of the text does.
class tst_FirstOccurrenceIndex : public QObject
{
    Q_OBJECT

private slots:
    void indexOf_data();
    void indexOf();
    void agreesWithSearchOnRepetitiveTexts_data();
    void agreesWithSearchOnRepetitiveTexts();
};

void tst_FirstOccurrenceIndex::indexOf_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<int>("index");
    const QString source = "module top;\n  input clk;\n  input rst;\nendmodule\n";
    QTest::newRow("the whole text") << source << source << 0;
    // The first line takes 12 characters with its line end and two blanks follow, so input starts
    // at 14; the second line takes 13, so the third starts at 12 + 13 = 25.
    QTest::newRow("the first of two") << source << "input" << 14;
    QTest::newRow("a line by its text") << source << "  input rst;\n" << 25;
    QTest::newRow("letter case counts") << source << "Input" << -1;
    QTest::newRow("absent") << source << "output" << -1;
    QTest::newRow("longer than the text") << "ab" << "abc" << -1;
    QTest::newRow("at the very end") << source << "module\n" << source.size() - 7;
    QTest::newRow("the empty needle") << source << QString() << 0;
    QTest::newRow("an empty text") << QString() << "a" << -1;
    // The character takes two UTF-16 units, and positions count units: x is at 0, so the pair
    // starts at 1.
    QTest::newRow("beyond the first sixteen bits") << QString::fromUtf8("x\xf0\x9f\x98\x80y\xf0\x9f\x98\x80")
                                                   << QString::fromUtf8("\xf0\x9f\x98\x80") << 1;
}

void tst_FirstOccurrenceIndex::indexOf()
{
    QFETCH(QString, text);
    QFETCH(QString, needle);
    FirstOccurrenceIndex index(text);
    QTEST(index.indexOf(needle), "index");
}

void tst_FirstOccurrenceIndex::agreesWithSearchOnRepetitiveTexts_data()
{
    QTest::addColumn<QString>("alphabet");
    QTest::addColumn<int>("length");
    QTest::newRow("one letter") << "a" << 200;
    QTest::newRow("two letters") << "ab" << 300;
    QTest::newRow("lines of blanks") << " \n" << 300;
    QTest::newRow("four letters") << "acgt" << 500;
}

// Every piece of a text over a small alphabet, and pieces that do not occur, are found where
// the plain search finds them.
void tst_FirstOccurrenceIndex::agreesWithSearchOnRepetitiveTexts()
{
    QFETCH(QString, alphabet);
    QFETCH(int, length);
    // Seeding with the length makes each run build the same text, so a mismatch can be repeated.
    QRandomGenerator random(length);
    QString text;
    for (int i = 0; i < length; ++i)
    {
        text += alphabet.at(int(random.bounded(alphabet.size())));
    }
    FirstOccurrenceIndex index(text);
    for (int start = 0; start < text.size(); start += 7)
    {
        for (int size = 1; start + size <= text.size() && size < 40; size += 3)
        {
            const QString needle = text.mid(start, size);
            // The expected place is the first occurrence, not start: over the alphabet a, every
            // needle is found at 0.
            QCOMPARE(index.indexOf(needle), text.indexOf(needle));
            // No alphabet holds #, so the changed needle cannot occur although all but its last
            // character does.
            const QString changed = needle + QLatin1Char('#');
            QCOMPARE(index.indexOf(changed), -1);
        }
    }
}

QTEST_MAIN(tst_FirstOccurrenceIndex)
#include "tst_FirstOccurrenceIndex.moc"
