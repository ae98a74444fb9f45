/*
 * Checks the library tree model against small libraries written to a temporary directory: its
 * rows, its change signals and the data shown for each item. Most tests write their files first
 * and then call scan(), which points the active locations at the directory, builds a handler and
 * rescans. From there indexFor() turns a path of display texts into a model index. Tests of lookup
 * rules alone build a LibraryItem tree by hand and need no handler. The directory, handler and
 * model tester are members, replaced or dropped around each test run.
 */
#include "LibraryFixture.h"
#include "support/ScriptedUserDialogs.h"

#include <library/LibraryData.h>
#include <library/LibraryHandler.h>
#include <library/LibraryItem.h>
#include <library/LibraryTreeFilter.h>
#include <library/LibraryTreeModel.h>

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QSignalSpy>
#include <QtTest>

using namespace LibraryFixture;

class tst_LibraryTreeModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void resetOverEmptyLibrary();
    void itemLookupsCompareTextsExactly();
    void findBranch_data();
    void findBranch();
    void addInsertsOneRowBelowTheRightParent_data();
    void addInsertsOneRowBelowTheRightParent();
    void removeTakesTheHighestUniqueItem_data();
    void removeTakesTheHighestUniqueItem();
    void removeNeedsTheVersionItem();
    void validityIsTheOrOverChildren();
    void toolTipAndHeader();
    void iconByKind_data();
    void iconByKind();
    void createRequestsCarryTheLevelsDownToTheItem();
    void deleteRequestCarriesTheSubtree();
    void savedDocumentOfUnknownVendorRevalidatesTheTree();
    void filterAppliesTextAndOptionsSeparately();

private:
    LibraryHandler* scan();
    QModelIndex indexFor(const QStringList& texts) const;

    QTemporaryDir settingsDir_;
    // Members are destroyed in reverse order of declaration, so the tester goes before the handler
    // and the handler before the directory it scanned. Keep this order when adding members.
    QScopedPointer<QTemporaryDir> libraryDir_;
    QScopedPointer<LibraryHandler> handler_;
    QScopedPointer<QAbstractItemModelTester> tester_;
    // Path of the directory libraryDir_ currently holds; init() has to refresh both together.
    QString root_;
};

// Qt Test runs this once, ahead of the first init(), so the settings path is in place before any
// handler is built.
void tst_LibraryTreeModel::initTestCase()
{
    useTemporarySettings(settingsDir_.path());
}

// Runs before each test function, and for data-driven tests before each data row, so files written
// for one row never show up in the next.
void tst_LibraryTreeModel::init()
{
    libraryDir_.reset(new QTemporaryDir);
    root_ = libraryDir_->path();
}

void tst_LibraryTreeModel::cleanup()
{
    // The tester is connected to the model that the handler supplies, so it is dropped first and
    // does not watch that model being torn down.
    tester_.reset();
    handler_.reset();
}

// Files must be in root_ before this call, because the rescan here is what brings them into the
// tree. The returned pointer still belongs to handler_ and is good until cleanup().
LibraryHandler* tst_LibraryTreeModel::scan()
{
    setActiveLocations({root_});
    handler_.reset(new LibraryHandler);
    // Attached before the rescan so that the signals of the first fill are checked too. A breach
    // of the item model contract then fails the running test.
    tester_.reset(new QAbstractItemModelTester(handler_->treeModel(),
        QAbstractItemModelTester::FailureReportingMode::QtTest));
    handler_->rescanLibrary();
    return handler_.data();
}

// Descends one level per text: {"acme", "sw"} first finds acme among the top rows, then sw among
// the children of acme. An empty list and a text that is not found both give an invalid index, so
// callers cannot tell the two apart.
QModelIndex tst_LibraryTreeModel::indexFor(const QStringList& texts) const
{
    const LibraryTreeModel* model = handler_->treeModel();
    QModelIndex index;
    for (const QString& text : texts)
    {
        // No recursive flag is set, so the search stays among the siblings of one level and cannot
        // hit an equal text deeper in the tree. One hit is enough.
        const QModelIndexList found = model->match(model->index(0, 0, index), Qt::DisplayRole, text, 1,
            Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (found.isEmpty())
        {
            return QModelIndex();
        }
        index = found.first();
    }
    return index;
}

// Builds the handler by hand instead of through scan(), because the spy on refreshDialer must
// exist before the rescan runs. No file was written, so there are no rows, yet the signal is still
// expected exactly once.
void tst_LibraryTreeModel::resetOverEmptyLibrary()
{
    setActiveLocations({root_});
    handler_.reset(new LibraryHandler);
    QSignalSpy dialer(handler_->treeModel(), &LibraryTreeModel::refreshDialer);
    handler_->rescanLibrary();
    QCOMPARE(handler_->treeModel()->rowCount(), 0);
    QCOMPARE(dialer.count(), 1);
}

// Three additions leave two children: the second differs from the first in the case of the vendor
// and gets its own item, while the third repeats the first and adds nothing.
void tst_LibraryTreeModel::itemLookupsCompareTextsExactly()
{
    LibraryItem root("root", nullptr);
    root.createChild(VLNV(VLNV::COMPONENT, "acme", "ip", "uart", "1.0"), LibraryItem::ROOT);
    root.createChild(VLNV(VLNV::COMPONENT, "ACME", "ip", "uart", "1.0"), LibraryItem::ROOT);
    root.createChild(VLNV(VLNV::COMPONENT, "acme", "ip", "uart", "1.0"), LibraryItem::ROOT);

    QCOMPARE(root.getNumberOfChildren(), 2);
    QVERIFY(root.findItem(VLNV(VLNV::COMPONENT, "acme", "ip", "uart", "1.0")));
    // Only the case of the library text differs here, which is enough for the lookup to miss.
    QVERIFY(!root.findItem(VLNV(VLNV::COMPONENT, "acme", "IP", "uart", "1.0")));
    QCOMPARE(root.getVLNVs().size(), 2);
    QCOMPARE(root.getNames().size(), 2);
}

// The expected item is the highest one whose subtree holds nothing but the given document. For
// solo that is the vendor itself; for acme:ip:uart:1.0 it is the version, since uart also holds
// 2.0; for spi it is the name, since ip also holds uart.
void tst_LibraryTreeModel::findBranch_data()
{
    QTest::addColumn<QString>("vlnv");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("text");

    QTest::newRow("only version of a vendor") << "solo:ip:x:1.0" << int(LibraryItem::VENDOR) << "solo";
    QTest::newRow("one of two versions") << "acme:ip:uart:1.0" << int(LibraryItem::VERSION) << "1.0";
    QTest::newRow("only version of a name among names") << "acme:ip:spi:1.0" << int(LibraryItem::NAME) << "spi";
    // When part of the path is missing, the result is the last item that matched: uart here, and
    // the root when even the vendor is unknown. The result is therefore no proof that the document
    // exists.
    QTest::newRow("missing version gives the deepest item") << "acme:ip:uart:9.9" << int(LibraryItem::NAME) << "uart";
    QTest::newRow("missing vendor gives the root") << "none:ip:uart:1.0" << int(LibraryItem::ROOT) << "root";
}

void tst_LibraryTreeModel::findBranch()
{
    QFETCH(QString, vlnv);
    QFETCH(int, level);
    QFETCH(QString, text);

    LibraryItem root("root", nullptr);
    for (const char* entry : {"acme:ip:uart:1.0", "acme:ip:uart:2.0", "acme:ip:spi:1.0", "solo:ip:x:1.0"})
    {
        root.createChild(VLNV(VLNV::COMPONENT, entry, ":"), LibraryItem::ROOT);
    }
    const LibraryItem* branch = root.findBranch(VLNV(VLNV::COMPONENT, vlnv, ":"));
    QCOMPARE(int(branch->getLevel()), level);
    QCOMPARE(branch->name(), text);
}

// The tree starts with acme:sw:com:1.0 alone, so each new item joins one existing sibling at row 0
// and is expected after it at row 1. An empty parent list stands for the top level.
void tst_LibraryTreeModel::addInsertsOneRowBelowTheRightParent_data()
{
    QTest::addColumn<QString>("vlnv");
    QTest::addColumn<QStringList>("parent");
    QTest::addColumn<int>("row");

    QTest::newRow("new vendor") << "zeta:sw:c:1.0" << QStringList() << 1;
    QTest::newRow("new version") << "acme:sw:com:2.0" << QStringList({"acme", "sw", "com"}) << 1;
    QTest::newRow("new name") << "acme:sw:other:1.0" << QStringList({"acme", "sw"}) << 1;
}

void tst_LibraryTreeModel::addInsertsOneRowBelowTheRightParent()
{
    QFETCH(QString, vlnv);
    QFETCH(QStringList, parent);
    QFETCH(int, row);

    writeFile(root_ + "/a.xml", comDefinition("acme", "sw", "com", "1.0"));
    LibraryHandler* handler = scan();
    QSignalSpy inserted(handler->treeModel(), &QAbstractItemModel::rowsInserted);

    handler->treeModel()->onAddVLNV(VLNV(VLNV::COMDEFINITION, vlnv, ":"));
    // A new vendor brings a library, a name and a version with it, but the whole branch must be
    // announced as a single inserted row at its top.
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.first().at(0).toModelIndex(), parent.isEmpty() ? QModelIndex() : indexFor(parent));
    QCOMPARE(inserted.first().at(1).toInt(), row);
    QCOMPARE(inserted.first().at(2).toInt(), row);

    // Neither a repeated VLNV nor an empty one may change the tree, so the count stays at one.
    handler->treeModel()->onAddVLNV(VLNV(VLNV::COMDEFINITION, vlnv, ":"));
    handler->treeModel()->onAddVLNV(VLNV());
    QCOMPARE(inserted.count(), 1);
}

// The row is the place of the removed item below its parent: solo follows acme at the top level,
// hence 1, and version 1.0 precedes 2.0 below com, hence 0.
void tst_LibraryTreeModel::removeTakesTheHighestUniqueItem_data()
{
    QTest::addColumn<QString>("vlnv");
    QTest::addColumn<QStringList>("parent");
    QTest::addColumn<int>("row");

    QTest::newRow("only document of a vendor") << "solo:sw:x:1.0" << QStringList() << 1;
    QTest::newRow("one of two versions") << "acme:sw:com:1.0" << QStringList({"acme", "sw", "com"}) << 0;
}

void tst_LibraryTreeModel::removeTakesTheHighestUniqueItem()
{
    QFETCH(QString, vlnv);
    QFETCH(QStringList, parent);
    QFETCH(int, row);

    writeFile(root_ + "/a.xml", comDefinition("acme", "sw", "com", "1.0"));
    writeFile(root_ + "/b.xml", comDefinition("acme", "sw", "com", "2.0"));
    writeFile(root_ + "/c.xml", comDefinition("solo", "sw", "x", "1.0"));
    LibraryHandler* handler = scan();
    QSignalSpy removed(handler->treeModel(), &QAbstractItemModel::rowsAboutToBeRemoved);
    // Taken before the removal and compared after it. That works because the removed row lies
    // below this parent, which keeps its own row and item.
    const QModelIndex expectedParent = parent.isEmpty() ? QModelIndex() : indexFor(parent);

    handler->treeModel()->onRemoveVLNV(VLNV(VLNV::COMDEFINITION, vlnv, ":"));
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.first().at(0).toModelIndex(), expectedParent);
    QCOMPARE(removed.first().at(1).toInt(), row);
    // Three documents less one: the removed branch must not take any other document with it.
    QCOMPARE(handler->getTreeRoot()->getVLNVs().size(), 2);
}

// A removal may go ahead only if the exact version is in the tree. The first request misses at the
// version, the second already at the library, and both must leave the single document alone.
void tst_LibraryTreeModel::removeNeedsTheVersionItem()
{
    writeFile(root_ + "/a.xml", comDefinition("acme", "sw", "com", "1.0"));
    LibraryHandler* handler = scan();
    QSignalSpy removed(handler->treeModel(), &QAbstractItemModel::rowsRemoved);

    // findBranch alone would give the whole vendor here.
    handler->treeModel()->onRemoveVLNV(VLNV(VLNV::COMDEFINITION, "acme", "sw", "com", "3.0"));
    handler->treeModel()->onRemoveVLNV(VLNV(VLNV::COMDEFINITION, "acme", "other", "x", "1.0"));
    QCOMPARE(removed.count(), 0);
    QCOMPARE(handler->getTreeRoot()->getVLNVs().size(), 1);
}

// The reference in api 1.0 resolves to com.xml, the one in api 2.0 resolves to nothing. An upper
// item counts as valid once one child is valid, so api and acme are black although 2.0 below them
// is red.
void tst_LibraryTreeModel::validityIsTheOrOverChildren()
{
    writeFile(root_ + "/com.xml", comDefinition("acme", "sw", "com", "1.0"));
    writeFile(root_ + "/good.xml", apiDefinition("acme", "sw", "api", "1.0", "acme:sw:com:1.0"));
    writeFile(root_ + "/bad.xml", apiDefinition("acme", "sw", "api", "2.0", "acme:sw:missing:1.0"));
    scan();

    const auto colour = [this](const QStringList& texts) {
        return indexFor(texts).data(Qt::ForegroundRole).value<QBrush>().color();
    };
    QCOMPARE(colour({"acme", "sw", "api"}), QColor(Qt::black));
    QCOMPARE(colour({"acme", "sw", "api", "1.0"}), QColor(Qt::black));
    QCOMPARE(colour({"acme", "sw", "api", "2.0"}), QColor(Qt::red));
    QCOMPARE(colour({"acme"}), QColor(Qt::black));
}

void tst_LibraryTreeModel::toolTipAndHeader()
{
    // Written through document() because the tool tip test needs a description element in the
    // body.
    writeFile(root_ + "/com.xml", document("corvena:comDefinition", "acme", "sw", "com", "1.0",
        "<ipxact:description>Serial link</ipxact:description>\n"));
    LibraryHandler* handler = scan();
    const QString path = QFileInfo(root_ + "/com.xml").absoluteFilePath();

    // The blank line before the description comes from two breaks in a row, one ending the version
    // line and one opening the next part. The path is expected in absolute form.
    QCOMPARE(indexFor({"acme", "sw", "com", "1.0"}).data(Qt::ToolTipRole).toString(),
        QString("<b>Vendor:</b> acme<br><b>Library:</b> sw<br><b>Name:</b> com<br><b>Version:</b> 1.0<br>"
            "<br><b>Description:</b><br>Serial link<br><b>File Path:</b><br>") + path);
    // A name item can stand for several files, so it has no tool tip of its own.
    QVERIFY(indexFor({"acme", "sw", "com"}).data(Qt::ToolTipRole).isNull());

    const LibraryTreeModel* model = handler->treeModel();
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QString("Library items"));
    QVERIFY(model->headerData(1, Qt::Horizontal).isNull());
    QVERIFY(model->headerData(0, Qt::Vertical).isNull());
    QCOMPARE(model->flags(QModelIndex()), Qt::NoItemFlags);
}

// The library is empty in this test, so the type inside the VLNV is all that can decide the icon.
// The rows called unreadable give the hardware icons that components and designs fall back to
// without a document.
void tst_LibraryTreeModel::iconByKind_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("icon");

    QTest::newRow("bus definition") << int(VLNV::BUSDEFINITION) << ":/icons/common/graphics/new-bus.png";
    QTest::newRow("unreadable component") << int(VLNV::COMPONENT) << ":/icons/common/graphics/hw-component.png";
    QTest::newRow("unreadable design") << int(VLNV::DESIGN) << ":/icons/common/graphics/hw-design.png";
    QTest::newRow("configuration") << int(VLNV::DESIGNCONFIGURATION) << ":/icons/common/graphics/configuration.png";
    QTest::newRow("abstraction definition") << int(VLNV::ABSTRACTIONDEFINITION) << ":/icons/common/graphics/abs-def.png";
    QTest::newRow("catalog") << int(VLNV::CATALOG) << ":/icons/common/graphics/catalog.png";
    QTest::newRow("COM definition") << int(VLNV::COMDEFINITION) << ":/icons/common/graphics/new-com_definition.png";
    QTest::newRow("API definition") << int(VLNV::APIDEFINITION) << ":/icons/common/graphics/new-api_definition.png";
    QTest::newRow("generator chain") << int(VLNV::GENERATORCHAIN) << QString();
}

void tst_LibraryTreeModel::iconByKind()
{
    QFETCH(int, type);
    QFETCH(QString, icon);

    LibraryHandler* handler = scan();
    // The data column carries the type as an int, so it is cast back to the enum here.
    QCOMPARE(handler->treeModel()->iconPath(VLNV(VLNV::IPXactType(type), "v", "l", "n", "1")), icon);
}

// Levels below the chosen item stay empty in the emitted VLNV: the vendor gives "acme:::" and the
// name gives "acme:sw:com:". The invalid index emits nothing, which is why three design requests
// yield two signals.
void tst_LibraryTreeModel::createRequestsCarryTheLevelsDownToTheItem()
{
    writeFile(root_ + "/com.xml", comDefinition("acme", "sw", "com", "1.0"));
    LibraryHandler* handler = scan();
    LibraryTreeModel* model = handler->treeModel();
    QSignalSpy designs(model, &LibraryTreeModel::createDesign);
    QSignalSpy absDefs(model, &LibraryTreeModel::createAbsDef);

    model->onCreateNewDesign(indexFor({"acme"}));
    model->onCreateNewDesign(indexFor({"acme", "sw", "com"}));
    model->onCreateAbsDef(indexFor({"acme", "sw", "com", "1.0"}));
    model->onCreateNewDesign(QModelIndex());

    QCOMPARE(designs.count(), 2);
    const VLNV vendorOnly = designs.at(0).at(0).value<VLNV>();
    QCOMPARE(vendorOnly.toString(":"), QString("acme:::"));
    // An upper item has no document type of its own, so the request carries COMPONENT even though
    // the only document below is a COM definition. A version item passes on its real type.
    QCOMPARE(vendorOnly.getType(), VLNV::COMPONENT);
    QCOMPARE(designs.at(1).at(0).value<VLNV>().toString(":"), QString("acme:sw:com:"));
    const VLNV full = absDefs.at(0).at(0).value<VLNV>();
    QCOMPARE(full.toString(":"), QString("acme:sw:com:1.0"));
    QCOMPARE(full.getType(), VLNV::COMDEFINITION);
}

void tst_LibraryTreeModel::deleteRequestCarriesTheSubtree()
{
    // File names and item names are crossed on purpose: a.xml holds b and b.xml holds a. The
    // expected order a, b therefore follows the items and not the files. The document in hw lies
    // outside the subtree and must not be listed.
    writeFile(root_ + "/a.xml", comDefinition("acme", "sw", "b", "1.0"));
    writeFile(root_ + "/b.xml", comDefinition("acme", "sw", "a", "1.0"));
    writeFile(root_ + "/c.xml", comDefinition("acme", "hw", "c", "1.0"));
    LibraryHandler* handler = scan();
    QSignalSpy removals(handler->treeModel(), &LibraryTreeModel::removeVLNV);
    // The library asks which documents to remove; cancelling removes nothing.
    ScriptedUserDialogs::current().answerDialog([](QDialog& dialog) { dialog.reject(); });

    handler->treeModel()->onDeleteItem(indexFor({"acme", "sw"}));
    QCOMPARE(removals.count(), 1);
    const QList<VLNV> vlnvs = removals.first().first().value<QList<VLNV>>();
    QCOMPARE(vlnvs.size(), 2);
    QCOMPARE(vlnvs.at(0).getName(), QString("a"));
    QCOMPARE(vlnvs.at(1).getName(), QString("b"));
    QCOMPARE(handler->getTreeRoot()->getVLNVs().size(), 3);
}

// No branch matches the vendor nobody, so the model reports the whole top level as changed. With a
// single vendor the first and last index of that range are both acme.
void tst_LibraryTreeModel::savedDocumentOfUnknownVendorRevalidatesTheTree()
{
    writeFile(root_ + "/a.xml", comDefinition("acme", "sw", "com", "1.0"));
    LibraryHandler* handler = scan();
    QSignalSpy changes(handler->treeModel(), &QAbstractItemModel::dataChanged);

    handler->treeModel()->onDocumentSaved(VLNV(VLNV::COMDEFINITION, "nobody", "sw", "x", "1.0"));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.first().at(0).toModelIndex(), indexFor({"acme"}));
    QCOMPARE(changes.first().at(1).toModelIndex(), indexFor({"acme"}));

    handler->treeModel()->onDocumentSaved(VLNV(VLNV::COMDEFINITION, "acme", "sw", "com", "1.0"));
    QCOMPARE(changes.at(1).at(0).toModelIndex(), indexFor({"acme"}));
}

// The two documents pass opposite halves of the filter: alpha matches the name but is hidden while
// apis_ is off, and beta matches the options but not the name. The conditions are checked
// separately for upper items, so sw stays visible with no rows below it.
void tst_LibraryTreeModel::filterAppliesTextAndOptionsSeparately()
{
    writeFile(root_ + "/a.xml", comDefinition("acme", "sw", "alpha", "1.0"));
    writeFile(root_ + "/b.xml", document("ipxact:catalog", "acme", "sw", "beta", "1.0"));
    LibraryHandler* handler = scan();
    QCOMPARE(handler->getTreeRoot()->getVLNVs().size(), 2);

    LibraryTreeFilter filter(handler);
    filter.setSourceModel(handler->treeModel());
    // Declared after the filter so that it is destroyed before the model it watches.
    QAbstractItemModelTester filterTester(&filter, QAbstractItemModelTester::FailureReportingMode::QtTest);
    filter.onNameChanged("alpha*");
    Utils::TypeOptions options;
    options.apis_ = false;
    filter.onTypeChanged(options);

    QCOMPARE(filter.rowCount(), 1);
    const QModelIndex library = filter.index(0, 0, filter.index(0, 0));
    QCOMPARE(library.data().toString(), QString("sw"));
    QCOMPARE(filter.rowCount(library), 0);

    options.apis_ = true;
    filter.onTypeChanged(options);
    QCOMPARE(filter.rowCount(library), 1);
    QCOMPARE(filter.index(0, 0, library).data().toString(), QString("alpha"));
}

// The class with Q_OBJECT lives in a source file, so its moc output has to be included below for
// the test to link.
QTEST_MAIN(tst_LibraryTreeModel)
#include "tst_LibraryTreeModel.moc"
