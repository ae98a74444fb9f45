/*
 * Exercises the Choice model on its own: finding an enumeration by value, listing the values for
 * display, and copying. The copy tests change or inspect one side and then check the other,
 * because enumerations are held through shared pointers and a shallow copy would let changes leak
 * between choices.
 */
#include <docmodel/common/Choice.h>

#include <QtTest>

class tst_Choice : public QObject
{
    Q_OBJECT

private slots:
    void hasEnumeration_data();
    void hasEnumeration();
    void enumerationValuesPreferText();
    void copyIsDeep();
    void assignmentKeepsTheList();
};

namespace
{
QSharedPointer<Enumeration> enumeration(const QString& value, const QString& text = QString())
{
    QSharedPointer<Enumeration> result(new Enumeration());
    result->setValue(value);
    result->setText(text);
    return result;
}
}

void tst_Choice::hasEnumeration_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<bool>("found");

    QTest::newRow("same text") << "1" << "1" << true;
    QTest::newRow("leading blank stored") << " 1" << "1" << false;
    // Values are matched as text and never evaluated, so 'h1 is not found when 1 is asked for,
    // although both denote one.
    QTest::newRow("same value, other text") << "'h1" << "1" << false;
    QTest::newRow("letter case") << "Fast" << "fast" << false;
    QTest::newRow("empty stored and asked") << "" << "" << true;
}

void tst_Choice::hasEnumeration()
{
    QFETCH(QString, stored);
    QFETCH(QString, asked);
    QFETCH(bool, found);

    Choice choice;
    // An entry that no row asks for comes first, so a match has to be found beyond the start of
    // the list.
    choice.enumerations()->append(enumeration("9", "nine"));
    choice.enumerations()->append(enumeration(stored));
    QCOMPARE(choice.hasEnumeration(asked), found);
}

void tst_Choice::enumerationValuesPreferText()
{
    Choice choice;
    QCOMPARE(choice.getEnumerationValues(), QStringList());

    choice.enumerations()->append(enumeration("0", "off"));
    choice.enumerations()->append(enumeration("1"));
    // The first entry is listed by its text "off". The second has no text and falls back to its
    // value "1".
    QCOMPARE(choice.getEnumerationValues(), QStringList({"off", "1"}));
}

void tst_Choice::copyIsDeep()
{
    Choice source;
    source.setName("mode");
    source.enumerations()->append(enumeration("0", "off"));

    Choice copy(source);
    // Changing the copied entry catches shared enumerations, and appending to the copy catches a
    // shared list. The source must still hold one entry with the value 0.
    copy.enumerations()->first()->setValue("2");
    copy.enumerations()->append(enumeration("3"));

    QCOMPARE(copy.name(), QString("mode"));
    QCOMPARE(source.enumerations()->size(), 1);
    QCOMPARE(source.enumerations()->first()->getValue(), QString("0"));
    QCOMPARE(copy.enumerations()->first()->getText(), QString("off"));
}

void tst_Choice::assignmentKeepsTheList()
{
    Choice source;
    source.setName("speed");
    source.enumerations()->append(enumeration("1", "slow"));
    source.enumerations()->append(enumeration("2", "fast"));

    Choice target;
    target.enumerations()->append(enumeration("old"));
    // This pointer is taken before the assignment and stands for anyone who keeps the list.
    // Assignment must refill that same list and not replace it, or the holder would go on seeing
    // the entry "old".
    const auto listHeldByEditor = target.enumerations();

    target = source;
    QCOMPARE(target.enumerations(), listHeldByEditor);
    QCOMPARE(listHeldByEditor->size(), 2);
    QCOMPARE(target.getEnumerationValues(), QStringList({"slow", "fast"}));
    // The list object stays, but its entries are copies and not the source's own enumerations.
    QVERIFY(listHeldByEditor->first() != source.enumerations()->first());

    // Self-assignment must keep both entries. Clearing the target's list before reading the source
    // would empty it, as both are the same list here.
    target = target;
    QCOMPARE(target.enumerations()->size(), 2);
}

QTEST_GUILESS_MAIN(tst_Choice)
#include "tst_Choice.moc"
