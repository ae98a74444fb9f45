/*
 * Writes a small library into a temporary directory for each test, scans it and compares the
 * resulting item tree with the references between the documents. The order is fixed: init writes
 * the bus, abstraction, COM and catalog files, a test may add its own, and only then does scan
 * create the handler and read the directory. The helpers in the unnamed namespace turn VLNVs into
 * the XML of documents and references. Expected counts follow from the whole set of files, so a
 * document added to init shifts numbers in several tests.
 */
#include "LibraryFixture.h"

#include <library/HierarchyFilter.h>
#include <library/HierarchyItem.h>
#include <library/HierarchyModel.h>
#include <library/LibraryHandler.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using namespace LibraryFixture;

// Qt Test calls init before and cleanup after each test function, so no test sees the files or the
// model of another.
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
    void componentViewsReachTheirDesigns();
    void cyclicInstantiationIsReported();
    void removingADesignInvalidatesItsComponents();
    void componentsUsingEachOtherAreBothDuplicates();

private:
    // Has to be called before scan, since it only writes files.
    void writeDesignHierarchy();

    // The returned pointer stays owned by handler_ and is valid until cleanup.
    LibraryHandler* scan();
    QStringList topLevel() const;

    QTemporaryDir settingsDir_;
    // Replaced in init, which deletes the previous test's directory along with its files.
    QScopedPointer<QTemporaryDir> libraryDir_;
    QScopedPointer<LibraryHandler> handler_;
    // Refers to the model inside handler_, so it is declared after it and destroyed first.
    QScopedPointer<QAbstractItemModelTester> tester_;
    QString root_;
};

namespace
{
// The tests compare children in a fixed order, with bus.absDef before bus.other, so renaming one
// of these can change the expected lists.
const VLNV BUS(VLNV::BUSDEFINITION, "acme", "buses", "bus", "1.0");
const VLNV ABS1(VLNV::ABSTRACTIONDEFINITION, "acme", "buses", "bus.absDef", "1.0");
const VLNV ABS2(VLNV::ABSTRACTIONDEFINITION, "acme", "buses", "bus.other", "1.0");
const VLNV CATALOG(VLNV::CATALOG, "acme", "catalogs", "all", "1.0");
// The documents for this and the next three constants exist only in tests that call
// writeDesignHierarchy.
const VLNV TOP(VLNV::COMPONENT, "acme", "lib", "top", "1.0");
const VLNV TOP_DESIGN(VLNV::DESIGN, "acme", "lib", "top.design", "1.0");
const VLNV LEAF(VLNV::COMPONENT, "acme", "lib", "leaf", "1.0");
const VLNV LOOP(VLNV::COMPONENT, "acme", "lib", "loop", "1.0");

QString reference(const QString& element, const VLNV& vlnv)
{
    // The type of the VLNV is not written; the element name has to tell what is referred to.
    // Values go in unescaped, so they must not contain characters that are special in XML.
    return QString("<%1 vendor=\"%2\" library=\"%3\" name=\"%4\" version=\"%5\"/>")
        .arg(element, vlnv.getVendor(), vlnv.getLibrary(), vlnv.getName(), vlnv.getVersion());
}

QByteArray component(const VLNV& vlnv, const QString& body = QString())
{
    // Without a body the component has no views and so becomes a leaf of the tree.
    return document("ipxact:component", vlnv.getVendor(), vlnv.getLibrary(), vlnv.getName(), vlnv.getVersion(),
        body);
}

// A component whose view names one design instantiation.
QByteArray hierarchicalComponent(const VLNV& vlnv, const VLNV& design)
{
    // The view finds its design by name: d_inst in the view must equal d_inst in the
    // instantiation. A mismatch gives a view that leads nowhere, as one of top's views does on
    // purpose.
    return component(vlnv, "<ipxact:model><ipxact:views><ipxact:view><ipxact:name>hier</ipxact:name>"
        "<ipxact:designInstantiationRef>d_inst</ipxact:designInstantiationRef></ipxact:view></ipxact:views>"
        "<ipxact:instantiations><ipxact:designInstantiation><ipxact:name>d_inst</ipxact:name>"
        + reference("ipxact:designRef", design) + "</ipxact:designInstantiation></ipxact:instantiations>"
        "</ipxact:model>\n");
}

QString instance(const QString& name, const VLNV& component, bool draft = false)
{
    // A draft carries an extra vendor extension. The tests expect such an instance to be left out
    // of the tree and of the instance counts.
    return "<ipxact:componentInstance><ipxact:instanceName>" + name + "</ipxact:instanceName>"
        + reference("ipxact:componentRef", component)
        + (draft ? "<ipxact:vendorExtensions><corvena:draft/></ipxact:vendorExtensions>" : "")
        + "</ipxact:componentInstance>";
}

QByteArray design(const VLNV& vlnv, const QString& instances, const QString& swInstances = QString())
{
    // Each design is marked as HW, which is why componentViewsReachTheirDesigns expects HW_DESIGN.
    // Software instances sit in the vendor extensions, apart from the component instances.
    return document("ipxact:design", vlnv.getVendor(), vlnv.getLibrary(), vlnv.getName(), vlnv.getVersion(),
        "<ipxact:componentInstances>" + instances + "</ipxact:componentInstances>\n<ipxact:vendorExtensions>"
        "<corvena:cvn_attributes><corvena:cvn_implementation>HW</corvena:cvn_implementation></corvena:cvn_attributes>"
        "<corvena:swInstances>" + swInstances + "</corvena:swInstances></ipxact:vendorExtensions>\n");
}

QByteArray abstraction(const VLNV& vlnv)
{
    // The bus type is spelled out here and must stay equal to BUS, as this reference is what
    // places the abstraction definition below the bus.
    return document("ipxact:abstractionDefinition", vlnv.getVendor(), vlnv.getLibrary(), vlnv.getName(),
        vlnv.getVersion(), "<ipxact:busType vendor=\"acme\" library=\"buses\" name=\"bus\" version=\"1.0\"/>\n");
}

QByteArray entry(const VLNV& vlnv)
{
    // No file called x.xml is written, so the tests rely on the VLNV of an entry and not on its
    // file name.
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
    // The catalog lists itself as well as the bus. The self entry is the case behind
    // catalogListingItselfShowsOneCopy and adds one more occurrence of the bus.
    writeFile(root_ + "/catalog.xml", document("ipxact:catalog", "acme", "catalogs", "all", "1.0",
        "<ipxact:catalogs>" + entry(CATALOG) + "</ipxact:catalogs>\n<ipxact:busDefinitions>" + entry(BUS)
        + "</ipxact:busDefinitions>\n"));
}

void tst_HierarchyModel::cleanup()
{
    // The tester goes first because it watches a model that belongs to the handler.
    tester_.reset();
    handler_.reset();
}

LibraryHandler* tst_HierarchyModel::scan()
{
    setActiveLocations({root_});
    handler_.reset(new LibraryHandler);
    // Attached before the scan, so that it also checks the changes the model announces while it is
    // being filled.
    tester_.reset(new QAbstractItemModelTester(handler_->hierarchyModel(),
        QAbstractItemModelTester::FailureReportingMode::QtTest));
    handler_->rescanLibrary();
    return handler_.data();
}

QStringList tst_HierarchyModel::topLevel() const
{
    QStringList texts;
    const HierarchyModel* model = handler_->hierarchyModel();
    // Goes through index and data rather than the items, so the expected texts also cover the
    // model's own access path.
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
    // One bus stands at the top level, one below the catalog and one below the copy of the catalog
    // inside itself.
    QCOMPARE(buses.size(), 3);
    for (const HierarchyItem* bus : buses)
    {
        QCOMPARE(bus->getType(), HierarchyItem::BUS_DEFINITION);
        QCOMPARE(bus->getNumberOfChildren(), 2);
        QCOMPARE(bus->getChild(0)->getVLNV(), ABS1);
        QCOMPARE(bus->getChild(1)->getVLNV(), ABS2);
    }
    // Documents that hang below another item keep their top-level row, so all five files appear.
    // The rows are in alphabetical order, not in the order init writes the files.
    QCOMPARE(topLevel(), QStringList({"acme:buses:bus:1.0", "acme:buses:bus.absDef:1.0", "acme:buses:bus.other:1.0",
        "acme:catalogs:all:1.0", "acme:sw:com:1.0"}));
}

void tst_HierarchyModel::catalogListingItselfShowsOneCopy()
{
    LibraryHandler* handler = scan();
    const QVector<HierarchyItem*> catalogs = handler->hierarchyModel()->getRoot()->findItems(CATALOG);
    QCOMPARE(catalogs.size(), 2);
    // The outer catalog comes first in the result and its copy second. The copy lists the bus but
    // not the catalog again, which is what ends the recursion.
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
    // A top-level item counts as a duplicate when it also occurs below another document. The
    // catalog is not one, although it occurs inside itself, and the COM definition occurs nowhere
    // else.
    QCOMPARE(duplicates, QStringList({"bus", "bus.absDef", "bus.other"}));

    QList<VLNV> owners;
    // Owners are counted by VLNV and only one level up: ABS1 lies below three bus items, yet BUS
    // is its single owner and the catalog is not listed.
    QCOMPARE(handler->getOwners(owners, ABS1), 1);
    QCOMPARE(owners, QList<VLNV>({BUS}));
    // The catalog and its copy share one VLNV, so they count as one owner.
    QCOMPARE(handler->getOwnerCount(BUS), 1);
    QCOMPARE(handler->getOwnerCount(VLNV(VLNV::COMDEFINITION, "acme", "sw", "com", "1.0")), 0);

    QList<VLNV> children;
    QCOMPARE(handler->getChildren(children, BUS), 2);
    QCOMPARE(children, QList<VLNV>({ABS1, ABS2}));
    children.clear();
    // An empty VLNV matches nothing and yields no children.
    QCOMPARE(handler->getChildren(children, VLNV()), 0);
}

void tst_HierarchyModel::removalTakesEveryOccurrence()
{
    LibraryHandler* handler = scan();
    handler->removeObject(ABS1);
    QVERIFY(handler->hierarchyModel()->getRoot()->findItems(ABS1).isEmpty());
    // Four is one top-level item plus one below each of the three bus items; removing ABS1 must
    // leave these alone.
    QCOMPARE(handler->hierarchyModel()->getRoot()->findItems(ABS2).size(), 4);
    QVERIFY(!QFileInfo::exists(root_ + "/abs1.xml"));

    // With ABS1 gone, editing the bus has to open it together with ABS2, the one abstraction
    // definition left. The second signal argument carries that VLNV.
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
    // Without filter texts the three top-level duplicates are hidden, which leaves two of the five
    // rows: the catalog and the COM definition.
    QCOMPARE(filter.rowCount(), 2);

    // An asterisk matches everything but still counts as a text, so the duplicates come back and
    // all five rows show.
    filter.onVendorChanged("*");
    filter.onLibraryChanged("*");
    filter.onNameChanged("*");
    filter.onVersionChanged("*");
    QCOMPARE(filter.rowCount(), 5);

    Utils::ImplementationOptions implementation;
    implementation.sw_ = false;
    filter.onImplementationChanged(implementation);
    QCOMPARE(filter.rowCount(), 4);
    // Software is switched on again before hardware goes off, so that each count shows the effect
    // of a single option.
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
    // The flags are compared for equality, so giving items a further ability, such as dragging,
    // means changing this line as well.
    QCOMPARE(model->flags(model->index(0, 0)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
}

// top reaches its design through two views, directly and through a configuration; the design
// places leaf twice as hardware and once as software, and other only as a draft. loop's design
// instantiates loop itself.
void tst_HierarchyModel::writeDesignHierarchy()
{
    const VLNV configuration(VLNV::DESIGNCONFIGURATION, "acme", "lib", "top.cfg", "1.0");
    const VLNV other(VLNV::COMPONENT, "acme", "lib", "other", "1.0");
    const VLNV loopDesign(VLNV::DESIGN, "acme", "lib", "loop.design", "1.0");
    // The third view, nowhere, names an instantiation that does not exist and must add nothing to
    // the tree.
    writeFile(root_ + "/lib/top.xml", component(TOP,
        "<ipxact:model><ipxact:views>"
        "<ipxact:view><ipxact:name>hier</ipxact:name><ipxact:designInstantiationRef>d_inst</ipxact:designInstantiationRef></ipxact:view>"
        "<ipxact:view><ipxact:name>viaConfig</ipxact:name><ipxact:designConfigurationInstantiationRef>c_inst</ipxact:designConfigurationInstantiationRef></ipxact:view>"
        "<ipxact:view><ipxact:name>nowhere</ipxact:name><ipxact:designInstantiationRef>missing</ipxact:designInstantiationRef></ipxact:view>"
        "</ipxact:views><ipxact:instantiations>"
        "<ipxact:designInstantiation><ipxact:name>d_inst</ipxact:name>" + reference("ipxact:designRef", TOP_DESIGN)
        + "</ipxact:designInstantiation>"
        "<ipxact:designConfigurationInstantiation><ipxact:name>c_inst</ipxact:name>"
        + reference("ipxact:designConfigurationRef", configuration) + "</ipxact:designConfigurationInstantiation>"
        "</ipxact:instantiations></ipxact:model>\n"));
    writeFile(root_ + "/lib/top.cfg.xml", document("ipxact:designConfiguration", "acme", "lib", "top.cfg", "1.0",
        reference("ipxact:designRef", TOP_DESIGN) + "\n"));
    // LEAF is placed by a and b as hardware and by s as software, which gives the count of 3 that
    // the test expects; c is the draft.
    writeFile(root_ + "/lib/top.design.xml", design(TOP_DESIGN,
        instance("a", LEAF) + instance("b", LEAF) + instance("c", other, true),
        "<corvena:swInstance><corvena:instanceName>s</corvena:instanceName>"
        + reference("corvena:componentRef", LEAF) + "</corvena:swInstance>"));
    writeFile(root_ + "/lib/leaf.xml", component(LEAF));
    writeFile(root_ + "/lib/other.xml", component(other));
    writeFile(root_ + "/lib/loop.xml", hierarchicalComponent(LOOP, loopDesign));
    writeFile(root_ + "/lib/loop.design.xml", design(loopDesign, instance("self", LOOP)));
}

void tst_HierarchyModel::componentViewsReachTheirDesigns()
{
    writeDesignHierarchy();
    LibraryHandler* handler = scan();
    const QVector<HierarchyItem*> tops = handler->hierarchyModel()->getRoot()->findItems(TOP);
    QCOMPARE(tops.size(), 1);
    const HierarchyItem* top = tops.first();
    // Three views give one child: hier and viaConfig end at the same design and are merged, and
    // nowhere has no target. The merged item carries the name of the first view, hier.
    QCOMPARE(top->getNumberOfChildren(), 1);

    const HierarchyItem* design = top->getChild(0);
    QCOMPARE(design->getType(), HierarchyItem::HW_DESIGN);
    QCOMPARE(design->getViewName(), QString("hier"));
    // The three placements of LEAF share one row, and their number is kept by the design as an
    // instance count.
    QCOMPARE(design->getNumberOfChildren(), 1);
    QCOMPARE(design->getChild(0)->getVLNV(), LEAF);
    QCOMPARE(design->getInstanceCount(LEAF), 3);
    // A component that the design does not place gives -1, not 0. The draft instance of other does
    // not change that.
    QCOMPARE(design->getInstanceCount(VLNV(VLNV::COMPONENT, "acme", "lib", "other", "1.0")), -1);

    const HierarchyModel* model = handler->hierarchyModel();
    const QModelIndex topIndex = model->index(top->row(), 0);
    // Column 1 shows the instance count within the parent design. The parents are passed as column
    // 0 indexes, which carry the children.
    const QModelIndex leafIndex = model->index(0, 1, model->index(0, 0, topIndex));
    QCOMPARE(leafIndex.data().toInt(), 3);

    QList<VLNV> owners;
    // Only the design that places LEAF is an owner; the component above that design is not.
    QCOMPARE(handler->getOwners(owners, LEAF), 1);
    QCOMPARE(owners, QList<VLNV>({TOP_DESIGN}));
    QCOMPARE(handler->getOwnerCount(TOP_DESIGN), 1);
    QList<VLNV> children;
    // Unlike the owners, the children are gathered through all levels: the design of TOP and the
    // LEAF below it.
    QCOMPARE(handler->getChildren(children, TOP), 2);
    QCOMPARE(children, QList<VLNV>({TOP_DESIGN, LEAF}));
    // The list still holds TOP_DESIGN and LEAF from the call before. LEAF, the design's one child,
    // is already in it, so the expected 2 is the size of the list and not the number of items
    // added.
    QCOMPARE(handler->getChildren(children, TOP_DESIGN), 2);
}

void tst_HierarchyModel::cyclicInstantiationIsReported()
{
    writeDesignHierarchy();
    LibraryHandler* handler = scan();
    // The spy starts after the scan and the model is then rebuilt, so the count of one covers this
    // rebuild alone. Items are looked up only afterwards, as the rebuild replaces the earlier
    // ones.
    QSignalSpy errors(handler, &LibraryHandler::errorMessage);
    handler->hierarchyModel()->onResetModel();

    const QVector<HierarchyItem*> loops = handler->hierarchyModel()->getRoot()->findItems(LOOP);
    QCOMPARE(loops.size(), 1);
    QCOMPARE(loops.first()->getNumberOfChildren(), 1);
    const HierarchyItem* design = loops.first()->getChild(0);
    // The cycle is cut at the design: it is marked invalid and gets no child, so LOOP occurs just
    // once in the tree.
    QVERIFY(!design->isValid());
    QCOMPARE(design->getNumberOfChildren(), 0);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().first().toString(), QString("Cyclic instantiation for vlnv acme:lib:loop:1.0 was found"));
}

void tst_HierarchyModel::removingADesignInvalidatesItsComponents()
{
    writeDesignHierarchy();
    LibraryHandler* handler = scan();
    // This pointer is used again after the removal, which works because only the design item below
    // it is taken away. The component is still valid here despite the cycle, so the change seen
    // later comes from the removal.
    HierarchyItem* loop = handler->hierarchyModel()->getRoot()->findItems(LOOP).first();
    QVERIFY(loop->isValid());

    handler->hierarchyModel()->onRemoveVLNV(VLNV(VLNV::DESIGN, "acme", "lib", "loop.design", "1.0"));
    QVERIFY(!loop->isValid());
    QCOMPARE(loop->getNumberOfChildren(), 0);
    // TOP does not use the removed design and must keep its own.
    QCOMPARE(handler->hierarchyModel()->getRoot()->findItems(TOP).first()->getNumberOfChildren(), 1);
}

void tst_HierarchyModel::componentsUsingEachOtherAreBothDuplicates()
{
    const VLNV ping(VLNV::COMPONENT, "acme", "lib", "ping", "1.0");
    const VLNV pong(VLNV::COMPONENT, "acme", "lib", "pong", "1.0");
    const VLNV pingDesign(VLNV::DESIGN, "acme", "lib", "ping.design", "1.0");
    const VLNV pongDesign(VLNV::DESIGN, "acme", "lib", "pong.design", "1.0");
    writeFile(root_ + "/lib/ping.xml", hierarchicalComponent(ping, pingDesign));
    writeFile(root_ + "/lib/pong.xml", hierarchicalComponent(pong, pongDesign));
    writeFile(root_ + "/lib/ping.design.xml", design(pingDesign, instance("p", pong)));
    writeFile(root_ + "/lib/pong.design.xml", design(pongDesign, instance("p", ping)));
    LibraryHandler* handler = scan();
    const HierarchyItem* root = handler->hierarchyModel()->getRoot();

    for (const VLNV& component : {ping, pong})
    {
        // Once at the top, once below the other component's design.
        const QVector<HierarchyItem*> items = handler->hierarchyModel()->getRoot()->findItems(component);
        QCOMPARE(items.size(), 2);
        // Exactly one of the two items must be at the top level. The sum avoids assuming which of
        // them findItems returns first.
        QCOMPARE(int(items.first()->parentItem() == root) + int(items.last()->parentItem() == root), 1);
        for (const HierarchyItem* item : items)
        {
            // Only the top-level item is marked as a duplicate; the one below the other
            // component's design is not.
            QCOMPARE(item->isDuplicate(), item->parentItem() == root);
        }
    }

    // No filter texts are set, so top-level duplicates are hidden, and that applies to both
    // components here.
    HierarchyFilter filter;
    filter.setSourceModel(handler->hierarchyModel());
    QStringList shown;
    for (int row = 0; row < filter.rowCount(); ++row)
    {
        shown.append(filter.index(row, 0).data().toString());
    }
    QVERIFY(!shown.contains("acme:lib:ping:1.0"));
    QVERIFY(!shown.contains("acme:lib:pong:1.0"));
}

QTEST_MAIN(tst_HierarchyModel)
#include "tst_HierarchyModel.moc"
