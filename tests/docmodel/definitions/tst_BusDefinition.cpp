/*
 * Checks a bus definition in memory, without XML: the values a new object starts with, how
 * identifiers are normalised when set, and whether clone and assignment carry the content over.
 * The tests share no state. Copies are judged by DefinitionComparison, whose list of differences
 * must come back empty.
 */
#include <docmodel/definitions/BusDefinition.h>

#include "DefinitionComparison.h"

#include <QtTest>

class tst_BusDefinition : public QObject
{
    Q_OBJECT

private slots:
    void newDefinition();
    void vlnvTypeAndDependencies();
    void copiesAreComplete();
};

void tst_BusDefinition::newDefinition()
{
    const BusDefinition definition;
    // Both flags start true, whereas the reader gives false when a document lacks their elements.
    QVERIFY(definition.getDirectConnection());
    QVERIFY(definition.getIsAddressable());
    QCOMPARE(definition.getBroadcast().toString(), QString());
    QVERIFY(definition.getMaxMasters().isEmpty());
    QVERIFY(definition.getSystemGroupNames().isEmpty());
    QVERIFY(definition.getExtends().isEmpty());
    QVERIFY(definition.getDependentFiles().isEmpty());
    QVERIFY(definition.getDependentDirs().isEmpty());
}

void tst_BusDefinition::vlnvTypeAndDependencies()
{
    BusDefinition definition;
    definition.setVlnv(VLNV(VLNV::COMPONENT, "v", "l", "n", "1"));
    QCOMPARE(definition.getVlnv().getType(), VLNV::BUSDEFINITION);

    // A reference with just a vendor is incomplete, so it must not be reported as a dependency.
    definition.setExtends(VLNV(VLNV::BUSDEFINITION, "v", "", "", ""));
    QVERIFY(definition.getDependentVLNVs().isEmpty());
    const VLNV base(VLNV::BUSDEFINITION, " v ", "l", "base", "1");
    definition.setExtends(base);
    QCOMPARE(definition.getExtends().getVendor(), QString("v"));
    QCOMPARE(definition.getDependentVLNVs(), QList<VLNV>{base});
}

void tst_BusDefinition::copiesAreComplete()
{
    BusDefinition source;
    source.setVlnv(VLNV(VLNV::BUSDEFINITION, "v", "l", "n", "1"));
    // The flags are set against their initial true and broadcast is given a value, so a member
    // that a copy leaves at its default shows up as a difference.
    source.setDirectConnection(false);
    source.setBroadcast(false);
    source.setIsAddressable(false);
    source.setMaxMasters("1");
    source.setMaxSlaves("2");
    source.setSystemGroupNames({"a", "b"});
    source.setExtends(VLNV(VLNV::BUSDEFINITION, "v", "l", "base", "1"));
    source.setDescription("described");

    const QSharedPointer<BusDefinition> clone = source.clone().dynamicCast<BusDefinition>();
    QVERIFY(clone);
    QCOMPARE(DefinitionComparison::differences(source, *clone), QStringList());

    BusDefinition assigned;
    assigned = source;
    QCOMPARE(DefinitionComparison::differences(source, assigned), QStringList());
    QCOMPARE(assigned.getBroadcast().toString(), QString("false"));
}

QTEST_GUILESS_MAIN(tst_BusDefinition)

#include "tst_BusDefinition.moc"
