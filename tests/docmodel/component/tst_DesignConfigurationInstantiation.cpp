/*
 * Shows that copying or assigning an instantiation gives it a reference and parameters of its own.
 * Each test fills a source, copies or assigns it, changes the result and then looks at the source
 * again, which must be as before. The helper puts exactly one value into the reference, so a
 * shared list would show as size 0 in the source after the other side is cleared.
 */
#include <docmodel/common/ConfigurableElementValue.h>
#include <docmodel/component/DesignConfigurationInstantiation.h>
#include <docmodel/component/DesignInstantiation.h>

#include <QtTest>

// Copies of the two design instantiation kinds never share their references' value lists.
class tst_DesignConfigurationInstantiation : public QObject
{
    Q_OBJECT

private slots:
    void copyHasOwnReferenceAndParameters();
    void assignmentKeepsParameterList();
    void designInstantiationCopyHasOwnValues();
};

namespace
{
QSharedPointer<ConfigurableVLNVReference> reference(VLNV::IPXactType type)
{
    auto result = QSharedPointer<ConfigurableVLNVReference>::create(type, "v", "l", "n", "1.0");
    result->getConfigurableElementValues()->append(
        QSharedPointer<ConfigurableElementValue>::create(QStringLiteral("8"), QStringLiteral("id")));
    return result;
}
}

void tst_DesignConfigurationInstantiation::copyHasOwnReferenceAndParameters()
{
    DesignConfigurationInstantiation source(QStringLiteral("cfg"));
    source.setLanguage(QStringLiteral("vhdl"));
    source.setLanguageStrict(true);
    source.setDesignConfigurationReference(reference(VLNV::DESIGNCONFIGURATION));
    source.getParameters()->append(QSharedPointer<Parameter>::create());

    DesignConfigurationInstantiation copy(source);
    QVERIFY(copy.isLangugageStrict());
    QCOMPARE(copy.getLanguage(), QStringLiteral("vhdl"));
    // These compare addresses and not contents. The inner list is checked separately, because a
    // new reference object could still point to the old list.
    QVERIFY(copy.getDesignConfigurationReference() != source.getDesignConfigurationReference());
    QVERIFY(copy.getDesignConfigurationReference()->getConfigurableElementValues() !=
            source.getDesignConfigurationReference()->getConfigurableElementValues());

    copy.getDesignConfigurationReference()->getConfigurableElementValues()->clear();
    // The parameter objects must be copied too; a new list holding the same pointers would let
    // this name reach the source.
    copy.getParameters()->first()->setName(QStringLiteral("changed"));
    QCOMPARE(source.getDesignConfigurationReference()->getConfigurableElementValues()->size(), 1);
    QCOMPARE(source.getParameters()->first()->name(), QString());
}

void tst_DesignConfigurationInstantiation::assignmentKeepsParameterList()
{
    DesignConfigurationInstantiation source(QStringLiteral("cfg"));
    source.setDesignConfigurationReference(reference(VLNV::DESIGNCONFIGURATION));
    source.getParameters()->append(QSharedPointer<Parameter>::create());

    DesignConfigurationInstantiation target;
    // Taken before the assignment: code that already holds this list must go on seeing the
    // target's parameters, so assignment has to refill the list and not exchange it.
    const auto held = target.getParameters();
    target = source;
    QCOMPARE(target.getParameters(), held);
    QCOMPARE(held->size(), 1);
    // The single entry is a copy and not the source's own object.
    QVERIFY(held->first() != source.getParameters()->first());

    target.getDesignConfigurationReference()->getConfigurableElementValues()->clear();
    QCOMPARE(source.getDesignConfigurationReference()->getConfigurableElementValues()->size(), 1);
}

void tst_DesignConfigurationInstantiation::designInstantiationCopyHasOwnValues()
{
    DesignInstantiation source(QStringLiteral("design"));
    source.setDesignReference(reference(VLNV::DESIGN));

    DesignInstantiation copy(source);
    // Copy construction and assignment are separate paths, so both are tried against the same
    // source.
    DesignInstantiation assigned;
    assigned = source;
    copy.getDesignReference()->getConfigurableElementValues()->clear();
    // Covers the reference's own fields besides its value list: the source must still be named n.
    assigned.getDesignReference()->setName(QStringLiteral("other"));
    assigned.getDesignReference()->getConfigurableElementValues()->clear();

    QCOMPARE(source.getDesignReference()->getName(), QStringLiteral("n"));
    QCOMPARE(source.getDesignReference()->getConfigurableElementValues()->size(), 1);

    // A missing reference is allowed, so copying has to test for null before it duplicates the
    // reference, and the copy then has none either.
    source.setDesignReference(nullptr);
    DesignInstantiation fromNull(source);
    QVERIFY(!fromNull.getDesignReference());
}

QTEST_GUILESS_MAIN(tst_DesignConfigurationInstantiation)

#include "tst_DesignConfigurationInstantiation.moc"
