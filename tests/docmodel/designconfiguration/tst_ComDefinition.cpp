/*
 * Checks how a ComDefinition keeps its transfer types and properties: what adding, setting and
 * removing do with duplicates, and how far a copy is separated from its source. Each slot builds
 * its own objects, so the slots share no state and need no order. Lists and properties are handed
 * out as pointers, which is why the checks compare identity as well as content.
 */
#include <docmodel/designconfiguration/ComDefinition.h>
#include <docmodel/designconfiguration/ComProperty.h>

#include <QtTest>

class tst_ComDefinition : public QObject
{
    Q_OBJECT

private slots:
    void transferTypes();
    void properties();
    void copiesAreDeep();
};

namespace
{
QSharedPointer<ComProperty> makeProperty(const QString& name)
{
    QSharedPointer<ComProperty> property(new ComProperty());
    property->setName(name);
    return property;
}
}

void tst_ComDefinition::transferTypes()
{
    ComDefinition definition;
    definition.addTransferType("a");
    definition.addTransferType("a");
    definition.addTransferType("A");
    QCOMPARE(*definition.getTransferTypes(), QStringList({"a", "A"}));

    const auto previous = definition.getTransferTypes();
    // The setter must not rewrite the list that getTransferTypes handed out earlier: previous
    // still has to read a, A afterwards.
    definition.setTransferTypes({"x", "y", "x"});
    QCOMPARE(*previous, QStringList({"a", "A"}));

    // Setting keeps the repeated x, unlike adding, so removal has to take both entries: x, y, x
    // becomes y.
    definition.removeTransferType("x");
    QCOMPARE(*definition.getTransferTypes(), QStringList({"y"}));
}

void tst_ComDefinition::properties()
{
    ComDefinition definition;
    const auto first = makeProperty("p");
    const auto second = makeProperty("p");
    definition.setProperties({first, second, makeProperty("q")});

    first->setDefaultValue("shared");
    QCOMPARE(definition.getProperties()->at(0)->getDefaultValue(), QString("shared"));

    definition.removeProperty("p");
    QCOMPARE(definition.getProperties()->size(), 2);
    // Of p, p, q just the first p goes, so the second one moves to index 0.
    QCOMPARE(definition.getProperties()->at(0), second);
    definition.removeProperty("none");
    QCOMPARE(definition.getProperties()->size(), 2);
}

void tst_ComDefinition::copiesAreDeep()
{
    ComDefinition source(VLNV(VLNV::COMDEFINITION, "v", "l", "n", "1"));
    source.setTransferTypes({"t"});
    source.addProperty(makeProperty("p"));

    const auto clone = source.clone().dynamicCast<ComDefinition>();
    ComDefinition assigned;
    assigned = source;
    for (const ComDefinition* copy : {clone.data(), &assigned})
    {
        QCOMPARE(copy->getVlnv(), source.getVlnv());
        QCOMPARE(*copy->getTransferTypes(), QStringList({"t"}));
        QVERIFY(copy->getTransferTypes() != source.getTransferTypes());
        QCOMPARE(copy->getProperties()->size(), 1);
        QVERIFY(copy->getProperties()->at(0) != source.getProperties()->at(0));
        QCOMPARE(copy->getProperties()->at(0)->name(), QString("p"));
    }

    source.addTransferType("later");
    // Renaming through the pointer reaches the source's own property; a shallow assignment would
    // show the new name in assigned too.
    source.getProperties()->at(0)->setName("renamed");
    QCOMPARE(assigned.getTransferTypes()->size(), 1);
    QCOMPARE(assigned.getProperties()->at(0)->name(), QString("p"));
}

QTEST_GUILESS_MAIN(tst_ComDefinition)
#include "tst_ComDefinition.moc"
