#include "LibraryFixture.h"

#include <library/HierarchyFilter.h>
#include <library/HierarchyItem.h>
#include <library/HierarchyModel.h>
#include <library/LibraryHandler.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using namespace LibraryFixture;

class tst_HierarchyModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void abstractionDefinitionsHangBelowEveryOccurrenceOfTheirBus();
    void catalogListingItselfShowsOneCopy();
    void duplicatesOwnersAndChildren();
    void removalTakesEveryOccurrence();
    void filterHidesTopLevelDuplicatesOnlyWithoutTexts();
    void headerAndFlags();

private:
    LibraryHandler* scan();
    QStringList topLevel() const;

    QTemporaryDir settingsDir_;
    QScopedPointer<QTemporaryDir> libraryDir_;
    QScopedPointer<LibraryHandler> handler_;
    QScopedPointer<QAbstractItemModelTester> tester_;
    QString root_;
};

namespace
{
const VLNV BUS(VLNV::BUSDEFINITION, "acme", "buses", "bus", "1.0");
const VLNV ABS1(VLNV::ABSTRACTIONDEFINITION, "acme", "buses", "bus.absDef", "1.0");
const VLNV ABS2(VLNV::ABSTRACTIONDEFINITION, "acme", "buses", "bus.other", "1.0");
const VLNV CATALOG(VLNV::CATALOG, "acme", "catalogs", "all", "1.0");

QByteArray abstraction(const VLNV& vlnv)
{
    return document("ipxact:abstractionDefinition", vlnv.getVendor(), vlnv.getLibrary(), vlnv.getName(),
        vlnv.getVersion(), "<ipxact:busType vendor=\"acme\" library=\"buses\" name=\"bus\" version=\"1.0\"/>\n");
}

QByteArray entry(const VLNV& vlnv)
{
    return QString("<ipxact:ipxactFile><ipxact:vlnv vendor=\"%1\" library=\"%2\" name=\"%3\" version=\"%4\"/>"
        "<ipxact:name>x.xml</ipxact:name></ipxact:ipxactFile>\n")
        .arg(vlnv.getVendor(), vlnv.getLibrary(), vlnv.getName(), vlnv.getVersion()).toUtf8();
}
}

void tst_HierarchyModel::initTestCase()
{
    useTemporarySettings(settingsDir_.path());
}

void tst_HierarchyModel::init()
{
    libraryDir_.reset(new QTemporaryDir);
    root_ = libraryDir_->path();
    writeFile(root_ + "/bus.xml", document("ipxact:busDefinition", "acme", "buses", "bus", "1.0",
        "<ipxact:directConnection>true</ipxact:directConnection>\n<ipxact:isAddressable>false</ipxact:isAddressable>\n"));
    writeFile(root_ + "/abs1.xml", abstraction(ABS1));
    writeFile(root_ + "/abs2.xml", abstraction(ABS2));
    writeFile(root_ + "/com.xml", comDefinition("acme", "sw", "com", "1.0"));
    writeFile(root_ + "/catalog.xml", document("ipxact:catalog", "acme", "catalogs", "all", "1.0",
        "<ipxact:catalogs>" + entry(CATALOG) + "</ipxact:catalogs>\n<ipxact:busDefinitions>" + entry(BUS)
        + "</ipxact:busDefinitions>\n"));
}

void tst_HierarchyModel::cleanup()
{
    tester_.reset();
    handler_.reset();
}

LibraryHandler* tst_HierarchyModel::scan()
{
    setActiveLocations({root_});
    handler_.reset(new LibraryHandler);
    tester_.reset(new QAbstractItemModelTester(handler_->hierarchyModel(),
        QAbstractItemModelTester::FailureReportingMode::QtTest));
    handler_->rescanLibrary();
    return handler_.data();
}

QStringList tst_HierarchyModel::topLevel() const
{
    QStringList texts;
    const HierarchyModel* model = handler_->hierarchyModel();
    for (int row = 0; row < model->rowCount(); ++row)
    {
        texts.append(model->index(row, 0).data().toString());
    }
    return texts;
}

void tst_HierarchyModel::abstractionDefinitionsHangBelowEveryOccurrenceOfTheirBus()
{
    LibraryHandler* handler = scan();
    const QVector<HierarchyItem*> buses = handler->hierarchyModel()->getRoot()->findItems(BUS);
    QCOMPARE(buses.size(), 3);
    for (const HierarchyItem* bus : buses)
    {
        QCOMPARE(bus->getType(), HierarchyItem::BUS_DEFINITION);
        QCOMPARE(bus->getNumberOfChildren(), 2);
        QCOMPARE(bus->getChild(0)->getVLNV(), ABS1);
        QCOMPARE(bus->getChild(1)->getVLNV(), ABS2);
    }
    QCOMPARE(topLevel(), QStringList({"acme:buses:bus:1.0", "acme:buses:bus.absDef:1.0", "acme:buses:bus.other:1.0",
        "acme:catalogs:all:1.0", "acme:sw:com:1.0"}));
}

void tst_HierarchyModel::catalogListingItselfShowsOneCopy()
{
    LibraryHandler* handler = scan();
    const QVector<HierarchyItem*> catalogs = handler->hierarchyModel()->getRoot()->findItems(CATALOG);
    QCOMPARE(catalogs.size(), 2);
    const HierarchyItem* copy = catalogs.at(1);
    QCOMPARE(copy->parentItem(), catalogs.at(0));
    QCOMPARE(copy->getNumberOfChildren(), 1);
    QCOMPARE(copy->getChild(0)->getVLNV(), BUS);
}

void tst_HierarchyModel::duplicatesOwnersAndChildren()
{
    LibraryHandler* handler = scan();
    const HierarchyItem* root = handler->hierarchyModel()->getRoot();
    QStringList duplicates;
    for (int i = 0; i < root->getNumberOfChildren(); ++i)
    {
        if (root->getChild(i)->isDuplicate())
        {
            duplicates.append(root->getChild(i)->getVLNV().getName());
        }
    }
    QCOMPARE(duplicates, QStringList({"bus", "bus.absDef", "bus.other"}));

    QList<VLNV> owners;
    QCOMPARE(handler->getOwners(owners, ABS1), 1);
    QCOMPARE(owners, QList<VLNV>({BUS}));
    QCOMPARE(handler->getOwnerCount(BUS), 1);
    QCOMPARE(handler->getOwnerCount(VLNV(VLNV::COMDEFINITION, "acme", "sw", "com", "1.0")), 0);

    QList<VLNV> children;
    QCOMPARE(handler->getChildren(children, BUS), 2);
    QCOMPARE(children, QList<VLNV>({ABS1, ABS2}));
    children.clear();
    QCOMPARE(handler->getChildren(children, VLNV()), 0);
}

void tst_HierarchyModel::removalTakesEveryOccurrence()
{
    LibraryHandler* handler = scan();
    handler->removeObject(ABS1);
    QVERIFY(handler->hierarchyModel()->getRoot()->findItems(ABS1).isEmpty());
    QCOMPARE(handler->hierarchyModel()->getRoot()->findItems(ABS2).size(), 4);
    QVERIFY(!QFileInfo::exists(root_ + "/abs1.xml"));

    QSignalSpy opened(handler, &LibraryHandler::openBus);
    handler->onEditItem(BUS);
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened.first().at(1).value<VLNV>(), ABS2);
    QCOMPARE(opened.first().at(2).toBool(), false);
}

void tst_HierarchyModel::filterHidesTopLevelDuplicatesOnlyWithoutTexts()
{
    LibraryHandler* handler = scan();
    HierarchyFilter filter;
    filter.setSourceModel(handler->hierarchyModel());
    QAbstractItemModelTester filterTester(&filter, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(filter.rowCount(), 2);

    filter.onVendorChanged("*");
    filter.onLibraryChanged("*");
    filter.onNameChanged("*");
    filter.onVersionChanged("*");
    QCOMPARE(filter.rowCount(), 5);

    Utils::ImplementationOptions implementation;
    implementation.sw_ = false;
    filter.onImplementationChanged(implementation);
    QCOMPARE(filter.rowCount(), 4);
    implementation.sw_ = true;
    implementation.hw_ = false;
    filter.onImplementationChanged(implementation);
    QCOMPARE(filter.rowCount(), 2);
}

void tst_HierarchyModel::headerAndFlags()
{
    LibraryHandler* handler = scan();
    const HierarchyModel* model = handler->hierarchyModel();
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QString("Library items"));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QString("Instances"));
    QVERIFY(model->headerData(0, Qt::Vertical).isNull());
    QCOMPARE(model->flags(model->index(0, 1)), Qt::NoItemFlags);
    QCOMPARE(model->flags(model->index(0, 0)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
}

QTEST_MAIN(tst_HierarchyModel)
#include "tst_HierarchyModel.moc"
