#include <docmodel/component/ComponentInstantiation.h>

#include <QtTest>

// Copies and list setters of a component instantiation.
class tst_ComponentInstantiation : public QObject
{
    Q_OBJECT

private slots:
    void copyHoldsNoSourceListOrEntry();
    void assignmentRefillsHeldLists();
    void setterEmptiesOldList();
    void setterGivenHeldListKeepsEntries();
};

namespace
{
QSharedPointer<ComponentInstantiation> filledInstantiation()
{
    auto instantiation = QSharedPointer<ComponentInstantiation>::create(QStringLiteral("rtl"));
    instantiation->setVirtual(true);
    instantiation->setLanguage(QStringLiteral("vhdl"));
    instantiation->setLanguageStrictness(true);
    instantiation->setModuleName(QStringLiteral("top"));

    auto moduleParameter = QSharedPointer<ModuleParameter>::create();
    moduleParameter->setName(QStringLiteral("WIDTH"));
    instantiation->getModuleParameters()->append({moduleParameter, QSharedPointer<ModuleParameter>()});
    instantiation->getDefaultFileBuilders()->append(QSharedPointer<FileBuilder>::create(QStringLiteral("vhdlSource")));
    instantiation->getFileSetReferences()->append(QStringLiteral("sources"));

    auto parameter = QSharedPointer<Parameter>::create();
    parameter->setName(QStringLiteral("p"));
    instantiation->getParameters()->append({QSharedPointer<Parameter>(), parameter});
    return instantiation;
}
}

void tst_ComponentInstantiation::copyHoldsNoSourceListOrEntry()
{
    const auto source = filledInstantiation();
    ComponentInstantiation copy(*source);

    QVERIFY(copy.isVirtual());
    QVERIFY(copy.isLanguageStrict());
    QCOMPARE(copy.getModuleName(), QStringLiteral("top"));
    QCOMPARE(copy.getModuleParameters()->size(), 1);
    QCOMPARE(copy.getParameters()->size(), 1);
    QVERIFY(copy.getModuleParameters() != source->getModuleParameters());
    QVERIFY(copy.getFileSetReferences() != source->getFileSetReferences());

    copy.getModuleParameters()->first()->setName(QStringLiteral("DEPTH"));
    copy.getDefaultFileBuilders()->first()->setCommand(QStringLiteral("ghdl"));
    copy.getParameters()->first()->setValue(QStringLiteral("8"));
    copy.getFileSetReferences()->append(QStringLiteral("more"));

    QCOMPARE(source->getModuleParameters()->first()->name(), QStringLiteral("WIDTH"));
    QCOMPARE(source->getDefaultFileBuilders()->first()->getCommand(), QString());
    QCOMPARE(source->getParameters()->at(1)->getValue(), QString());
    QCOMPARE(source->getFileSetReferences()->size(), 1);
}

void tst_ComponentInstantiation::assignmentRefillsHeldLists()
{
    const auto source = filledInstantiation();
    ComponentInstantiation target;
    const auto heldParameters = target.getParameters();
    const auto heldBuilders = target.getDefaultFileBuilders();

    target = *source;
    QCOMPARE(target.getParameters(), heldParameters);
    QCOMPARE(heldParameters->size(), 1);
    QVERIFY(heldParameters->first() != source->getParameters()->at(1));
    QCOMPARE(heldBuilders->size(), 1);
    QCOMPARE(target.getLanguage(), QStringLiteral("vhdl"));
}

void tst_ComponentInstantiation::setterEmptiesOldList()
{
    const auto instantiation = filledInstantiation();
    const auto oldParameters = instantiation->getParameters();
    const auto oldModuleParameters = instantiation->getModuleParameters();

    instantiation->setParameters(QSharedPointer<QList<QSharedPointer<Parameter>>>::create());
    instantiation->setModuleParameters(QSharedPointer<QList<QSharedPointer<ModuleParameter>>>::create());
    QVERIFY(oldParameters->isEmpty());
    QVERIFY(oldModuleParameters->isEmpty());
    QVERIFY(instantiation->getParameters() != oldParameters);
}

void tst_ComponentInstantiation::setterGivenHeldListKeepsEntries()
{
    const auto instantiation = filledInstantiation();
    instantiation->setModuleParameters(instantiation->getModuleParameters());
    instantiation->setDefaultFileBuilders(instantiation->getDefaultFileBuilders());
    instantiation->setParameters(instantiation->getParameters());

    QCOMPARE(instantiation->getModuleParameters()->size(), 2);
    QCOMPARE(instantiation->getDefaultFileBuilders()->size(), 1);
    QCOMPARE(instantiation->getParameters()->size(), 2);
}

QTEST_GUILESS_MAIN(tst_ComponentInstantiation)

#include "tst_ComponentInstantiation.moc"
