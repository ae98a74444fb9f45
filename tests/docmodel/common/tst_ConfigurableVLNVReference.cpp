/*
 * Checks the list of configurable values that a ConfigurableVLNVReference carries beside its
 * identifier. The tests separate two ways of passing values on: copying and assigning duplicate
 * them, while handing a list to the setter shares it. Lookups by identifier and the attribute that
 * stores the identifier are covered as well.
 */
#include <docmodel/common/ConfigurableElementValue.h>
#include <docmodel/common/ConfigurableVLNVReference.h>

#include <QtTest>

class tst_ConfigurableVLNVReference : public QObject
{
    Q_OBJECT

private slots:
    void lookupIgnoresCase();
    void copyIsDeep();
    void assignmentCopiesValuesIntoItsOwnList();
    void handedOverListIsHeld();
    void elementValueIdentifier();
};

namespace
{
using ValuePointer = QSharedPointer<ConfigurableElementValue>;

// Gives a reference with two values whose identifiers differ only in case: "Width" with 8, then
// "width" with 9. Their order matters to the lookup test.
ConfigurableVLNVReference reference()
{
    ConfigurableVLNVReference result(VLNV::COMPONENT, "v", "l", "n", "1");
    result.getConfigurableElementValues()->append(ValuePointer(new ConfigurableElementValue("8", "Width")));
    result.getConfigurableElementValues()->append(ValuePointer(new ConfigurableElementValue("9", "width")));
    return result;
}
}

void tst_ConfigurableVLNVReference::lookupIgnoresCase()
{
    const ConfigurableVLNVReference withValues = reference();
    QVERIFY(withValues.hasConfigurableElementValue("WIDTH"));
    // The first match in the list wins. Although "width" is spelled exactly like the second
    // identifier, the result is 8 from "Width" and not 9.
    QCOMPARE(withValues.getSingleConfigurableElementValue("width"), QString("8"));
    QVERIFY(!withValues.hasConfigurableElementValue("depth"));

    const ConfigurableVLNVReference empty;
    QVERIFY(!empty.hasConfigurableElementValue(""));
    // A failed lookup gives a null string, which is how isNull tells it from a value that is
    // merely empty.
    QVERIFY(empty.getSingleConfigurableElementValue("width").isNull());

    // A value without an identifier is found under the empty one, whereas the empty list above
    // finds nothing for the same text.
    ConfigurableVLNVReference withoutId;
    withoutId.getConfigurableElementValues()->append(ValuePointer(new ConfigurableElementValue()));
    QVERIFY(withoutId.hasConfigurableElementValue(""));
}

void tst_ConfigurableVLNVReference::copyIsDeep()
{
    const ConfigurableVLNVReference source = reference();
    ConfigurableVLNVReference copy(source);
    QCOMPARE(copy.toString(":"), QString("v:l:n:1"));
    QCOMPARE(copy.getType(), VLNV::COMPONENT);

    // Two changes for two kinds of sharing: a shared value object would show 16 in the source, and
    // a shared list would show "depth" there.
    copy.getConfigurableElementValues()->first()->setConfigurableValue("16");
    copy.getConfigurableElementValues()->append(ValuePointer(new ConfigurableElementValue("1", "depth")));
    QCOMPARE(source.getSingleConfigurableElementValue("Width"), QString("8"));
    QVERIFY(!source.hasConfigurableElementValue("depth"));
}

void tst_ConfigurableVLNVReference::assignmentCopiesValuesIntoItsOwnList()
{
    const ConfigurableVLNVReference source = reference();
    ConfigurableVLNVReference target(VLNV(VLNV::DESIGN, "a", "b", "c", "d"));
    // Keeps the list pointer from before the assignment. The target must refill this very list, so
    // that others holding the pointer see the new values instead of an outdated list.
    const auto heldList = target.getConfigurableElementValues();

    target = source;
    QCOMPARE(target.toString(":"), QString("v:l:n:1"));
    QCOMPARE(target.getConfigurableElementValues(), heldList);
    QCOMPARE(heldList->size(), 2);

    heldList->first()->setConfigurableValue("16");
    heldList->append(ValuePointer(new ConfigurableElementValue("1", "depth")));
    QCOMPARE(source.getSingleConfigurableElementValue("Width"), QString("8"));
    QCOMPARE(source.getConfigurableElementValues()->size(), 2);

    // The list holds the two copied values and the appended "depth". Self-assignment must leave
    // those three; clearing the list before copying from it would leave none.
    target = target;
    QCOMPARE(heldList->size(), 3);
}

void tst_ConfigurableVLNVReference::handedOverListIsHeld()
{
    ConfigurableVLNVReference first = reference();
    ConfigurableVLNVReference second;
    // The setter takes over the pointer itself, so both references now work on one list.
    second.setConfigurableElementValues(first.getConfigurableElementValues());
    QCOMPARE(second.getConfigurableElementValues(), first.getConfigurableElementValues());

    // Assigning between references that hold the same list must not lose the values.
    second = first;
    QCOMPARE(first.getConfigurableElementValues()->size(), 2);

    // A null pointer must still leave second with a usable list. It must not empty the list shared
    // with first either, whose two values are counted again below.
    second.setConfigurableElementValues({});
    QVERIFY(second.getConfigurableElementValues());

    // Replaces the identifier and type only; the configurable values stay.
    second.setVLNV(VLNV(VLNV::DESIGN, "a", "b", "c", "d"));
    first.setVLNV(VLNV(VLNV::DESIGN, "a", "b", "c", "d"));
    QCOMPARE(first.getConfigurableElementValues()->size(), 2);
    QCOMPARE(first.getType(), VLNV::DESIGN);
}

void tst_ConfigurableVLNVReference::elementValueIdentifier()
{
    // An empty identifier still creates the referenceId attribute; it is present with an empty
    // text.
    ConfigurableElementValue value("8", "");
    QCOMPARE(value.getAttributes().keys(), QStringList{"referenceId"});
    value.setReferenceId("a");
    // The second call overwrites the first, so together with "other" there are two attributes and
    // not three.
    value.setReferenceId("b");
    value.insertAttribute("other", "x");
    QCOMPARE(value.getAttributes().size(), 2);
    QCOMPARE(value.getReferenceId(), QString("b"));
    QCOMPARE(ConfigurableElementValue().getReferenceId(), QString());
}

QTEST_GUILESS_MAIN(tst_ConfigurableVLNVReference)
#include "tst_ConfigurableVLNVReference.moc"
