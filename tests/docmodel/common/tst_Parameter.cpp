/*
 * Checks how a parameter keeps its attributes, its vector and array bounds and its vendor
 * extensions, and how these behave when it is copied or assigned. The setters for the bounds work
 * on the first entry of a list that is reached through a shared pointer. Copying gives the new
 * parameter lists of its own, whereas assignment refills the lists the target already has. The
 * last test repeats this for the derived module parameter.
 */
#include <docmodel/common/Array.h>
#include <docmodel/common/CorvenaValue.h>
#include <docmodel/common/ModuleParameter.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/common/Vector.h>

#include <QRegularExpression>
#include <QtTest>

class tst_Parameter : public QObject
{
    Q_OBJECT

private slots:
    void freshIdentifier();
    void attributesDropEmptyValues();
    void usageCount_data();
    void usageCount();
    void vectorBounds_data();
    void vectorBounds();
    void arrayBounds();
    void copyIsDeep();
    void assignmentKeepsTheLists();
    void moduleParameterCopies();
};

namespace
{
// Gives each vector as "left:right", joined by commas. A vector with only a left bound of 7 reads
// "7:", and no vectors at all give an empty text.
QString bounds(const QList<QSharedPointer<Vector>>& vectors)
{
    QStringList texts;
    for (const auto& vector : vectors)
    {
        texts.append(vector->getLeft() + ":" + vector->getRight());
    }
    return texts.join(',');
}
}

void tst_Parameter::freshIdentifier()
{
    const Parameter first;
    const Parameter second;
    // Lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12, joined by underscores instead
    // of the hyphens usual in a UUID.
    static const QRegularExpression form(
        "^uuid_[0-9a-f]{8}_[0-9a-f]{4}_[0-9a-f]{4}_[0-9a-f]{4}_[0-9a-f]{12}$");
    QVERIFY2(form.match(first.getValueId()).hasMatch(), qPrintable(first.getValueId()));
    QVERIFY(first.getValueId() != second.getValueId());
    // The identifier is itself stored as an attribute, and is the only one a new parameter has.
    QCOMPARE(first.getAttributeNames(), QStringList{"parameterId"});
    QCOMPARE(first.elementName(), QString("parameter"));
    QCOMPARE(ModuleParameter().elementName(), QString("parameter"));
}

void tst_Parameter::attributesDropEmptyValues()
{
    Parameter parameter;
    parameter.setMinimumValue("1");
    parameter.setType("int");
    parameter.setAttribute("Zeta", "z");
    parameter.setValueAttribute("b", "");
    // The names come back sorted and not in the order of setting; capitals sort first, so "Zeta"
    // precedes "minimum". The attribute "b" was given an empty value and is not stored.
    QCOMPARE(parameter.getAttributeNames(), (QStringList{"Zeta", "minimum", "parameterId", "type"}));
    QVERIFY(parameter.getValueAttributeNames().isEmpty());

    parameter.setMinimumValue("");
    // An empty identifier removes the attribute as well, and no new one is generated in its place.
    parameter.setValueId("");
    QVERIFY(!parameter.hasAttribute("minimum"));
    QCOMPARE(parameter.getValueId(), QString());
    QCOMPARE(parameter.getAttributeNames(), (QStringList{"Zeta", "type"}));
}

void tst_Parameter::usageCount_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("increased");
    QTest::addColumn<QString>("decreased");

    // Setting an empty text stores nothing, so this row starts without the attribute. Decreasing
    // then leaves it absent and does not go below zero.
    QTest::newRow("absent") << "" << "1" << "";
    QTest::newRow("one") << "1" << "2" << "";
    QTest::newRow("three") << "3" << "4" << "2";
    // A text that is no number counts as zero: increasing gives 1, and decreasing removes the
    // attribute.
    QTest::newRow("not a number") << "many" << "1" << "";
}

void tst_Parameter::usageCount()
{
    QFETCH(QString, stored);
    QFETCH(QString, increased);
    QFETCH(QString, decreased);

    Parameter up;
    up.setAttribute("usageCount", stored);
    up.increaseUsageCount();
    QCOMPARE(up.getAttribute("usageCount"), increased);

    Parameter down;
    down.setAttribute("usageCount", stored);
    down.decreaseUsageCount();
    QCOMPARE(down.getAttribute("usageCount"), decreased);
    QCOMPARE(down.hasAttribute("usageCount"), !decreased.isEmpty());
}

void tst_Parameter::vectorBounds_data()
{
    QTest::addColumn<QStringList>("steps"); // "L=text" or "R=text"
    QTest::addColumn<QString>("vectors");

    QTest::newRow("right creates one") << QStringList{"R=0"} << ":0";
    QTest::newRow("then left") << QStringList{"R=0", "L=7"} << "7:0";
    // Step by step the vector reads ":0", "7:0" and ":0" again. In the next row the right bound is
    // emptied too, and then the vector itself is removed.
    QTest::newRow("empty left keeps right") << QStringList{"R=0", "L=7", "L="} << ":0";
    QTest::newRow("both empty removes") << QStringList{"R=0", "L=7", "L=", "R="} << "";
    // The second call changes the vector that is there and does not append another.
    QTest::newRow("left twice") << QStringList{"L=7", "L=8"} << "8:";
    QTest::newRow("empty creates nothing") << QStringList{"L="} << "";
}

void tst_Parameter::vectorBounds()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, vectors);

    Parameter parameter;
    for (const QString& step : steps)
    {
        // Skips the letter and the equals sign, so "L=" leaves an empty text.
        const QString text = step.mid(2);
        step.startsWith('L') ? parameter.setVectorLeft(text) : parameter.setVectorRight(text);
    }
    QCOMPARE(bounds(*parameter.getVectors()), vectors);
}

void tst_Parameter::arrayBounds()
{
    Parameter parameter;
    // Arrays differ from vectors here: an empty bound already creates one, and an array stays in
    // the list when both its bounds are empty.
    parameter.setArrayLeft("");
    QCOMPARE(parameter.getArrays()->size(), 1);
    parameter.setArrayRight("3");
    parameter.setArrayRight("");
    parameter.setArrayLeft("");
    QCOMPARE(parameter.getArrays()->size(), 1);

    parameter.setArrayLeft("4");
    QCOMPARE(parameter.getArrayLeft(), QString("4"));
    QCOMPARE(parameter.getArrayRight(), QString());
    // Asking for a bound when there is no array gives an empty text.
    QCOMPARE(Parameter().getArrayLeft(), QString());
}

// The copy changes entries in place and appends new ones, and the source must show none of it. The
// identifier is copied along, so source and copy share the same one.
void tst_Parameter::copyIsDeep()
{
    Parameter source;
    source.setName("p");
    source.setValue("8");
    source.setVectorLeft("7");
    source.setArrayLeft("1");
    source.getVendorExtensions()->append(QSharedPointer<VendorExtension>(new CorvenaValue("corvena:x", "1")));

    Parameter copy(source);
    QCOMPARE(copy.getValueId(), source.getValueId());
    copy.getVectors()->first()->setLeft("15");
    copy.getVectors()->append(QSharedPointer<Vector>(new Vector("1", "0")));
    copy.getArrays()->first()->setRight("9");
    copy.getVendorExtensions()->first().staticCast<CorvenaValue>()->setValue("2");
    copy.setValue("9");

    QCOMPARE(bounds(*source.getVectors()), QString("7:"));
    QCOMPARE(source.getArrayRight(), QString());
    QCOMPARE(source.getVendorExtensions()->first().staticCast<CorvenaValue>()->value(), QString("1"));
    QCOMPARE(source.getValue(), QString("8"));
}

void tst_Parameter::assignmentKeepsTheLists()
{
    Parameter source;
    source.setVectorRight("0");
    source.setArrayLeft("2");
    source.getVendorExtensions()->append(QSharedPointer<VendorExtension>(new CorvenaValue("corvena:x", "1")));

    Parameter target;
    target.setVectorLeft("old");
    target.getVendorExtensions()->append(QSharedPointer<VendorExtension>(new CorvenaValue("corvena:y", "0")));
    // Keeps hold of the target's lists from before the assignment. Comparing shared pointers
    // compares addresses, so the checks below show that the same lists are still in use and that
    // others holding them see the new content.
    const auto vectors = target.getVectors();
    const auto arrays = target.getArrays();

    target = source;
    QCOMPARE(target.getVectors(), vectors);
    QCOMPARE(target.getArrays(), arrays);
    QCOMPARE(bounds(*vectors), QString(":0"));
    // The entries are copies although the list object was kept, so a later change to the source
    // does not reach the target.
    QVERIFY(vectors->first() != source.getVectors()->first());
    QCOMPARE(arrays->size(), 1);
    QCOMPARE(target.getVendorExtensions()->size(), 1);
    QVERIFY(target.getVendorExtensions()->first() != source.getVendorExtensions()->first());
    QCOMPARE(target.getValueId(), source.getValueId());

    // Clearing the list before copying from the source would lose the vector here, as both are the
    // same list.
    target = target;
    QCOMPARE(vectors->size(), 1);
}

void tst_Parameter::moduleParameterCopies()
{
    ModuleParameter source;
    source.setIsPresent("1");
    source.setDataType("int");
    source.setVectorLeft("3");

    ModuleParameter target;
    // Fetched before the assignment, to show that the derived class keeps its list too while
    // taking over its own fields.
    const auto vectors = target.getVectors();
    target = source;
    QCOMPARE(target.getIsPresent(), QString("1"));
    QCOMPARE(target.getDataType(), QString("int"));
    QCOMPARE(target.getVectors(), vectors);

    const ModuleParameter copy(source);
    QCOMPARE(copy.getIsPresent(), QString("1"));
    // A constructed copy has a list of its own, unlike the assigned target above, which kept the
    // one it had.
    QVERIFY(copy.getVectors() != source.getVectors());
    QCOMPARE(copy.getVectorLeft(), QString("3"));
}

QTEST_GUILESS_MAIN(tst_Parameter)
#include "tst_Parameter.moc"
