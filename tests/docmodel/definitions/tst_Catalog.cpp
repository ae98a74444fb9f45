/*
 * Checks how a catalog gathers dependencies from its groups of file entries, fixes its identifier
 * type, and copies its entries. The entry and vlnv helpers build short entries for the tests. The
 * groups are reached through shared list pointers, so the copy tests look at both levels: which
 * list a catalog holds and which entry objects are in it.
 */
#include <docmodel/definitions/Catalog.h>

#include "DefinitionComparison.h"

#include <docmodel/common/GenericVendorExtension.h>

#include <QDomDocument>
#include <QtTest>

class tst_Catalog : public QObject
{
    Q_OBJECT

private slots:
    void dependenciesFollowTheGroupOrder();
    void vlnvType();
    void copiesOwnTheirEntries();
    void assignmentKeepsTheGroupLists();
};

namespace
{
QSharedPointer<IpxactFile> entry(const QString& name, const VLNV& vlnv, const QString& description = QString())
{
    QSharedPointer<IpxactFile> file(new IpxactFile());
    file->setName(name);
    file->setVlnv(vlnv);
    file->setDescription(description);
    return file;
}

VLNV vlnv(const QString& name)
{
    return VLNV(VLNV::CATALOG, "v", "l", name, "1");
}
}

void tst_Catalog::dependenciesFollowTheGroupOrder()
{
    Catalog catalog;
    catalog.getGeneratorChains()->append(entry("chain.xml", vlnv("chain")));
    catalog.getComponents()->append(entry("a.xml", vlnv("a")));
    catalog.getComponents()->append(entry("a.xml", vlnv("a")));
    catalog.getCatalogs()->append(entry("sub.xml", VLNV()));

    // The order follows the groups, not the calls above: catalogs, then components, then generator
    // chains. Duplicates stay, and an entry with an empty VLNV keeps its place, so both results
    // have four items that match by position.
    QCOMPARE(catalog.getDependentFiles(), QStringList({"sub.xml", "a.xml", "a.xml", "chain.xml"}));
    QCOMPARE(catalog.getDependentVLNVs(), QList<VLNV>({VLNV(), vlnv("a"), vlnv("a"), vlnv("chain")}));
    QVERIFY(catalog.getDependentDirs().isEmpty());
}

void tst_Catalog::vlnvType()
{
    // Neither the constructor nor the setter is given the catalog type. The check comes after the
    // setter, which must store CATALOG and still take the new version.
    Catalog catalog(VLNV(VLNV::COMPONENT, "v", "l", "n", "1"));
    catalog.setVlnv(VLNV(VLNV::DESIGN, "v", "l", "n", "2"));
    QCOMPARE(catalog.getVlnv().getType(), VLNV::CATALOG);
    QCOMPARE(catalog.getVlnv().getVersion(), QString("2"));
}

void tst_Catalog::copiesOwnTheirEntries()
{
    QDomDocument dom;
    dom.setContent(QByteArray("<x:note>kept</x:note>"));
    Catalog source;
    source.setVlnv(vlnv("catalog"));
    QSharedPointer<IpxactFile> component = entry("c.xml", vlnv("c"), "described");
    component->getVendorExtensions()->append(
        QSharedPointer<VendorExtension>(new GenericVendorExtension(dom.documentElement())));
    source.getComponents()->append(component);
    source.getDesigns()->append(entry("d.xml", vlnv("d")));

    const QSharedPointer<Catalog> copy = source.clone().dynamicCast<Catalog>();
    QVERIFY(copy);
    QCOMPARE(DefinitionComparison::differences(source, *copy), QStringList());
    QVERIFY(copy->getComponents()->first() != component);

    // Renaming an entry and removing another through the copy must leave the source alone, so the
    // clone needs its own lists as well as its own entries.
    copy->getComponents()->first()->setName("changed.xml");
    copy->getDesigns()->removeFirst();
    QCOMPARE(component->getName(), QString("c.xml"));
    QCOMPARE(source.getDesigns()->size(), 1);
}

void tst_Catalog::assignmentKeepsTheGroupLists()
{
    Catalog target;
    // Five old entries meet two new ones. Appending would leave seven, and overwriting by position
    // would leave three old ones behind.
    for (int i = 0; i < 5; ++i)
    {
        target.getBusDefinitions()->append(entry("old.xml", vlnv("old")));
    }
    const Catalog::FileList busDefinitions = target.getBusDefinitions();

    Catalog source;
    source.getBusDefinitions()->append(entry("a.xml", vlnv("a")));
    source.getBusDefinitions()->append(entry("b.xml", vlnv("b")));
    target = source;

    // Assignment refills the existing list instead of replacing it, so a pointer obtained
    // beforehand still refers to the catalog's current entries. The entries themselves are new
    // objects, not shared with the source.
    QCOMPARE(target.getBusDefinitions(), busDefinitions);
    QCOMPARE(DefinitionComparison::differences(source, target), QStringList());
    QVERIFY(target.getBusDefinitions()->first() != source.getBusDefinitions()->first());

    // Self-assignment must not empty the lists before copying from them; both entries have to
    // survive.
    const Catalog& itself = target;
    target = itself;
    QCOMPARE(target.getBusDefinitions()->size(), 2);
}

QTEST_GUILESS_MAIN(tst_Catalog)

#include "tst_Catalog.moc"
