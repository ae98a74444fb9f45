/*
 * Calls the catalog model directly, without a view, and checks its tree, drops, colours, edits and
 * open requests. The library is built once and extended by addDocuments(), while init() makes a
 * new model over the catalog before each test and unlocks it. Changes made through the model show
 * up in the catalog's own lists, which the tests read next to the model's indexes. The signals
 * matter as much as the data: contentChanged is counted to show that refused changes stay silent.
 */
#include "CatalogFixture.h"
#include "support/ScriptedUserDialogs.h"

#include <library/LibraryHandler.h>
#include <library/LibraryTreeView.h>

#include <QIcon>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

using namespace CatalogFixture;

namespace
{
QColor foreground(const QModelIndex& index)
{
    return index.data(Qt::ForegroundRole).value<QColor>();
}

// Imitates a drag from the library tree. Row and column -1 with an invalid parent is how Qt
// reports a drop on no particular item, so the category has to follow from the type of the VLNV.
// The drag data is freed here once the model has read it.
bool drop(CatalogFileModel& model, const VLNV& vlnv, Qt::DropAction action = Qt::CopyAction)
{
    QScopedPointer<QMimeData> data(LibraryTreeView::createDragData(vlnv));
    return model.dropMimeData(data.data(), action, -1, -1, QModelIndex());
}
}

// The catalog's entries grouped by kind: categories and indexes, drops from the library with
// their dependencies, paths, colours, edits and opening.
class tst_CatalogFileModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void categories();
    void indexScheme();
    void drops_data();
    void drops();
    void refusedDrops();
    void validPaths_data();
    void validPaths();
    void colours_data();
    void colours();
    void addAndRemove();
    void edits();
    void lockedModelRefusesChanges();
    void open_data();
    void open();

private:
    // Index of a category row in column 0, the parent under which its entries are found.
    QModelIndex category(int row) const;

    QScopedPointer<TestLibrary> library_;
    QSharedPointer<Catalog> catalog_;
    QScopedPointer<CatalogFileModel> model_;
};

void tst_CatalogFileModel::initTestCase()
{
    // Built once for all tests; they change the catalog and the model, not the library's
    // documents.
    library_.reset(new TestLibrary);
    QVERIFY(addDocuments(*library_));
}

void tst_CatalogFileModel::init()
{
    ScriptedUserDialogs::current().reset();
    // The tests count entries from zero, so they rely on getting a catalog without what the test
    // before added.
    catalog_ = library_->handler()->getModel(CATALOG).dynamicCast<Catalog>();
    QVERIFY(catalog_);
    model_.reset(new CatalogFileModel(library_->handler()));
    model_->refresh(catalog_);
    // A locked model refuses changes, so tests of the lock set it themselves.
    model_->setLocked(false);
}

QModelIndex tst_CatalogFileModel::category(int row) const
{
    return model_->index(row, 0);
}

void tst_CatalogFileModel::categories()
{
    // Names and types run in parallel; the position in both lists is the category's row.
    const QStringList names{"Catalogs", "Bus definitions", "Abstraction definitions", "Components", "Abstractors",
        "Designs", "Design configurations", "Generator chains", "Unknown"};
    const QList<VLNV::IPXactType> types{VLNV::CATALOG, VLNV::BUSDEFINITION, VLNV::ABSTRACTIONDEFINITION,
        VLNV::COMPONENT, VLNV::ABSTRACTOR, VLNV::DESIGN, VLNV::DESIGNCONFIGURATION, VLNV::GENERATORCHAIN,
        VLNV::INVALID};
    QCOMPARE(model_->rowCount(), 9);
    for (int row = 0; row < model_->rowCount(); ++row)
    {
        QCOMPARE(category(row).data().toString(), names.at(row));
        QVERIFY2(!category(row).data(Qt::DecorationRole).value<QIcon>().isNull(), qPrintable(names.at(row)));
        QCOMPARE(CatalogFileModel::categoryType(row), types.at(row));
        // Read in column 3 to show that the grey runs across the whole category row, although the
        // text stands in column 0 only.
        QCOMPARE(model_->index(row, 3).data(Qt::BackgroundRole).value<QColor>(), QColor("gainsboro"));
        QVERIFY(!model_->index(row, 1).data().isValid());
        // A category can't be edited but takes drops.
        QVERIFY(!(model_->flags(category(row)) & Qt::ItemIsEditable));
        QVERIFY(model_->flags(category(row)) & Qt::ItemIsDropEnabled);
    }
    QStringList headers;
    for (int column = 0; column < model_->columnCount(); ++column)
    {
        headers << model_->headerData(column, Qt::Horizontal).toString();
        QCOMPARE(model_->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    }
    QCOMPARE(headers, QStringList({"Vendor", "Library", "Name", "Version", "Path"}));
    QVERIFY(!model_->headerData(0, Qt::Vertical).isValid());
    QVERIFY(model_->mimeTypes().contains("application/x-qt-image"));
    QCOMPARE(model_->supportedDropActions(), Qt::CopyAction | Qt::MoveAction);
}

// Entry indexes carry the entry; the first eight categories are the catalog's own lists.
void tst_CatalogFileModel::indexScheme()
{
    // Added on a category index, the new entry goes into that category's list.
    model_->onAddItem(category(CatalogFileModel::DESIGNS));
    QCOMPARE(catalog_->getDesigns()->size(), 1);
    const QModelIndex entry = model_->index(0, 2, category(CatalogFileModel::DESIGNS));
    // The index holds the bare address of the entry and doesn't keep it alive, so an index must
    // not be used after its entry is removed.
    QCOMPARE(entry.internalPointer(), static_cast<void*>(catalog_->getDesigns()->first().data()));
    QCOMPARE(entry.parent(), category(CatalogFileModel::DESIGNS));
    QVERIFY(!category(CatalogFileModel::DESIGNS).parent().isValid());
    QCOMPARE(model_->rowCount(entry), 0);
    QCOMPARE(model_->columnCount(entry), 5);
    // The category has one entry, so row 1 is out of range and gives an invalid index. Entries
    // themselves have no children.
    QVERIFY(!model_->index(1, 0, category(CatalogFileModel::DESIGNS)).isValid());
    QVERIFY(!model_->index(0, 0, entry).isValid());
}

void tst_CatalogFileModel::drops_data()
{
    // Each text is the number of the VLNV type, a colon and the VLNV; the expected entries show 1
    // landing under Components and 7 under Catalogs.
    QTest::addColumn<QStringList>("dropped");
    QTest::addColumn<QStringList>("entries");

    // One drop gives four entries: the two buses, the abstraction and the bridge itself. The
    // missing bus is listed with an empty path, since there is no file to point to.
    QTest::newRow("a component brings its direct dependencies, COM definitions left out")
        << QStringList{"1:acme:ip:bridge:1.0"}
        << QStringList{"Bus definitions/acme:buses:apb:1.0/../../buses/apb/apb.1.0.xml",
               "Bus definitions/acme:buses:missing:1.0/",
               "Abstraction definitions/acme:buses:apb.absDef:1.0/../../buses/apb.absDef/apb.absDef.1.0.xml",
               "Components/acme:ip:bridge:1.0/../../ip/bridge/bridge.1.0.xml"};
    // The dropped catalog lists the timer, which must not come along.
    QTest::newRow("a catalog comes alone") << QStringList{"7:acme:catalogs:other:1.0"}
        << QStringList{"Catalogs/acme:catalogs:other:1.0/../other/other.1.0.xml"};
    QTest::newRow("an unreadable VLNV: an entry without dependencies") << QStringList{"1:acme:ip:ghost:1.0"}
        << QStringList{"Components/acme:ip:ghost:1.0/"};
    // The second drop is accepted but adds nothing, so the first spelling stays.
    QTest::newRow("one entry per VLNV, letter case aside") << QStringList{"1:acme:ip:timer:1.0", "1:ACME:IP:Timer:1.0"}
        << QStringList{"Components/acme:ip:timer:1.0/../../ip/timer/timer.1.0.xml"};
}

void tst_CatalogFileModel::drops()
{
    QFETCH(QStringList, dropped);
    QSignalSpy changed(model_.data(), &CatalogFileModel::contentChanged);
    for (const QString& text : dropped)
    {
        // For "1:acme:ip:bridge:1.0", section 0 is the type and everything from section 1 on is
        // the VLNV.
        QVERIFY(drop(*model_, vlnv(VLNV::IPXactType(text.section(':', 0, 0).toInt()), text.section(':', 1))));
    }
    QTEST(entries(*model_), "entries");
    // Fetched only now, because the local variable hides the entries() function used in the line
    // above.
    QFETCH(QStringList, entries);
    // One signal per entry added: four for the bridge, but one for the two drops of the timer.
    QCOMPARE(changed.count(), entries.size());
}

void tst_CatalogFileModel::refusedDrops()
{
    // Plain text with a valid VLNV is not the library's drag format and is refused.
    QMimeData text;
    text.setText("acme:ip:timer:1.0");
    QVERIFY(!model_->dropMimeData(&text, Qt::CopyAction, 0, 0, QModelIndex()));
    // An ignored drop counts as handled, so the result is true although no entry is added.
    QVERIFY(drop(*model_, TIMER, Qt::IgnoreAction));
    QVERIFY(entries(*model_).isEmpty());
}

void tst_CatalogFileModel::validPaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("valid");

    QTest::newRow("empty") << "" << false;
    // A web address is accepted by its form; the scheme may be in capitals.
    QTest::newRow("a URL") << "https://acme.example/ip/timer.xml" << true;
    QTest::newRow("a URL in capitals") << "HTTP://ACME.EXAMPLE/TIMER.XML" << true;
    QTest::newRow("relative to the catalog's file") << "../../ip/timer/timer.1.0.xml" << true;
    QTest::newRow("relative, missing") << "../../ip/timer/none.xml" << false;
    QTest::newRow("a folder counts as existing") << "../../ip" << true;
}

void tst_CatalogFileModel::validPaths()
{
    QFETCH(QString, path);
    QTEST(model_->isValidPath(path), "valid");
    // Depends on where the test library lies, so it is put together at run time.
    const QString absolute = library_->path() + "/acme/ip/timer/timer.1.0.xml";
    QVERIFY(model_->isValidPath(absolute));
}

void tst_CatalogFileModel::colours_data()
{
    QTest::addColumn<int>("categoryRow");
    QTest::addColumn<QString>("vlnv");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("vlnvRed");
    QTest::addColumn<bool>("pathRed");

    QTest::newRow("a component under Components") << int(CatalogFileModel::COMPONENTS) << "acme:ip:timer:1.0"
                                                  << "../../ip/timer/timer.1.0.xml" << false << false;
    // The library knows the VLNV, but as a component, so it is red under Designs while its path is
    // fine.
    QTest::newRow("a component under Designs") << int(CatalogFileModel::DESIGNS) << "acme:ip:timer:1.0"
                                               << "../../ip/timer/timer.1.0.xml" << true << false;
    // The path is judged apart from the VLNV: a URL is valid even for a document the library
    // lacks.
    QTest::newRow("unknown to the library") << int(CatalogFileModel::COMPONENTS) << "acme:ip:ghost:1.0"
                                            << "https://acme.example/ghost.xml" << true << false;
    // Under Unknown the rule turns round: a VLNV the library lacks is normal there, and one it
    // knows, as in the next row, is red because it belongs in another category.
    QTest::newRow("unknown under Unknown") << int(CatalogFileModel::UNKNOWN) << "acme:ip:ghost:1.0"
                                           << "../../ip/ghost.xml" << false << true;
    QTest::newRow("a known document under Unknown") << int(CatalogFileModel::UNKNOWN) << "acme:ip:timer:1.0"
                                                    << "" << true << true;
}

void tst_CatalogFileModel::colours()
{
    QFETCH(int, categoryRow);
    QFETCH(QString, vlnv);
    QFETCH(QString, path);
    QFETCH(bool, vlnvRed);
    QFETCH(bool, pathRed);

    // The model is new, so the added entry is row 0 of its category.
    model_->onAddItem(category(categoryRow));
    const QModelIndex parent = category(categoryRow);
    const QStringList parts = vlnv.split(':');
    for (int column = 0; column < 4; ++column)
    {
        QVERIFY(model_->setData(model_->index(0, column, parent), parts.at(column)));
    }
    QVERIFY(model_->setData(model_->index(0, CatalogFileModel::PATH, parent), path));

    const QColor red(Qt::red);
    for (int column = 0; column < 4; ++column)
    {
        QCOMPARE(foreground(model_->index(0, column, parent)) == red, vlnvRed);
    }
    QCOMPARE(foreground(model_->index(0, CatalogFileModel::PATH, parent)) == red, pathRed);

    // The lock outranks the red: all five cells turn light grey, whatever they showed before.
    model_->setLocked(true);
    for (int column = 0; column < 5; ++column)
    {
        QCOMPARE(foreground(model_->index(0, column, parent)), QColor(Qt::lightGray));
    }
}

void tst_CatalogFileModel::addAndRemove()
{
    QSignalSpy changed(model_.data(), &CatalogFileModel::contentChanged);
    model_->onAddItem(category(CatalogFileModel::COMPONENTS));
    // On an entry, in any column, the new one joins the same category; without an index it goes
    // under Unknown.
    model_->onAddItem(model_->index(0, 3, category(CatalogFileModel::COMPONENTS)));
    model_->onAddItem(QModelIndex());
    QCOMPARE(changed.count(), 3);
    QCOMPARE(catalog_->getComponents()->size(), 2);
    // A new entry has the type of its category from the start, while its four parts are still
    // empty.
    QCOMPARE(catalog_->getComponents()->last()->getVlnv().getType(), VLNV::COMPONENT);
    QVERIFY(catalog_->getComponents()->last()->getVlnv().isEmpty());
    QCOMPARE(model_->rowCount(category(CatalogFileModel::UNKNOWN)), 1);

    // Removing a category does nothing and sends nothing, which is why the count below is 4: three
    // additions and one removal.
    model_->onRemoveItem(category(CatalogFileModel::COMPONENTS));
    QCOMPARE(catalog_->getComponents()->size(), 2);
    // Any cell of the row stands for the entry, here the path of the second one.
    model_->onRemoveItem(model_->index(1, 4, category(CatalogFileModel::COMPONENTS)));
    QCOMPARE(catalog_->getComponents()->size(), 1);
    QCOMPARE(changed.count(), 4);

    // The refresh takes the catalog's lists again: the entry under "Unknown" is gone.
    model_->refresh(catalog_);
    QCOMPARE(model_->rowCount(category(CatalogFileModel::UNKNOWN)), 0);
    QCOMPARE(model_->rowCount(category(CatalogFileModel::COMPONENTS)), 1);
}

void tst_CatalogFileModel::edits()
{
    model_->onAddItem(category(CatalogFileModel::COMPONENTS));
    const QModelIndex parent = category(CatalogFileModel::COMPONENTS);
    // The spies start after the entry was added, so they count the edits alone.
    QSignalSpy changed(model_.data(), &CatalogFileModel::contentChanged);
    QSignalSpy dataChanged(model_.data(), &CatalogFileModel::dataChanged);

    QVERIFY(model_->setData(model_->index(0, 0, parent), "acme"));
    QVERIFY(model_->setData(model_->index(0, 2, parent), "timer"));
    QVERIFY(model_->setData(model_->index(0, 4, parent), "timer.xml"));
    // Only the edit role writes; the display role and category rows are refused and must send no
    // signal, leaving three of each.
    QVERIFY(!model_->setData(model_->index(0, 1, parent), "ip", Qt::DisplayRole));
    QVERIFY(!model_->setData(parent, "ip"));
    QCOMPARE(changed.count(), 3);
    QCOMPARE(dataChanged.count(), 3);

    const QSharedPointer<IpxactFile> file = catalog_->getComponents()->first();
    // Parts not set yet stay empty but keep their colons, and writing single parts doesn't lose
    // the type.
    QCOMPARE(file->getVlnv().toString(":"), QString("acme::timer:"));
    QCOMPARE(file->getVlnv().getType(), VLNV::COMPONENT);
    QCOMPARE(file->getName(), QString("timer.xml"));
    QCOMPARE(model_->index(0, 2, parent).data(Qt::EditRole).toString(), QString("timer"));
    QVERIFY(model_->flags(model_->index(0, 2, parent)) & Qt::ItemIsEditable);
}

void tst_CatalogFileModel::lockedModelRefusesChanges()
{
    // Added while still unlocked, so there is an entry on which to try the refused changes.
    model_->onAddItem(category(CatalogFileModel::COMPONENTS));
    model_->setLocked(true);
    const QModelIndex entry = model_->index(0, 0, category(CatalogFileModel::COMPONENTS));
    // The exact comparison shows that a locked entry can't be edited and takes no drops either.
    QCOMPARE(model_->flags(entry), Qt::ItemIsSelectable | Qt::ItemIsEnabled);

    QVERIFY(!model_->setData(entry, "acme"));
    // These two return nothing, so the refusal shows in the unchanged size of the list.
    model_->onAddItem(category(CatalogFileModel::COMPONENTS));
    model_->onRemoveItem(entry);
    QVERIFY(!drop(*model_, TIMER));
    QCOMPARE(catalog_->getComponents()->size(), 1);
    QVERIFY(catalog_->getComponents()->first()->getVlnv().isEmpty());
}

void tst_CatalogFileModel::open_data()
{
    QTest::addColumn<int>("categoryRow");
    QTest::addColumn<QString>("vlnv");
    // All requests joined into one text; empty means that no signal was sent.
    QTest::addColumn<QString>("expected");

    QTest::newRow("a catalog") << int(CatalogFileModel::CATALOGS) << "acme:catalogs:other:1.0"
                               << "catalog acme:catalogs:other:1.0";
    // The space at the end comes before the abstraction, which is empty for a bus opened alone.
    QTest::newRow("a bus definition alone") << int(CatalogFileModel::BUS_DEFINITIONS) << "acme:buses:apb:1.0"
                                            << "bus acme:buses:apb:1.0 ";
    // The bus comes from the abstraction document in the library, so an abstraction that isn't
    // there, as in the next row, opens nothing.
    QTest::newRow("an abstraction with its bus") << int(CatalogFileModel::ABSTRACTION_DEFINITIONS)
        << "acme:buses:axi_lite.absDef:1.0" << "bus acme:buses:axi:1.0 acme:buses:axi_lite.absDef:1.0";
    QTest::newRow("an abstraction the library lacks") << int(CatalogFileModel::ABSTRACTION_DEFINITIONS)
        << "acme:buses:none.absDef:1.0" << "";
    QTest::newRow("a component") << int(CatalogFileModel::COMPONENTS) << "acme:ip:timer:1.0"
                                 << "component acme:ip:timer:1.0";
    QTest::newRow("a design: nothing") << int(CatalogFileModel::DESIGNS) << "acme:ip:soc.design:1.0" << "";
}

void tst_CatalogFileModel::open()
{
    QFETCH(int, categoryRow);
    QFETCH(QString, vlnv);
    QStringList requests;
    // Gives an empty VLNV as empty text instead of bare colons.
    const auto text = [](const VLNV& vlnv) { return vlnv.isEmpty() ? QString() : vlnv.toString(":"); };
    // The lambdas refer to local variables, so the model must not send these signals after this
    // function; init() replaces the model, and with it the connections, before a next test.
    connect(model_.data(), &CatalogFileModel::openCatalog, [&](const VLNV& v) { requests << "catalog " + text(v); });
    connect(model_.data(), &CatalogFileModel::openComponent,
        [&](const VLNV& v) { requests << "component " + text(v); });
    connect(model_.data(), &CatalogFileModel::openBus,
        [&](const VLNV& bus, const VLNV& abstraction) { requests << "bus " + text(bus) + " " + text(abstraction); });

    // In the order of the category rows 0 to 5, so that categoryRow picks the list. A test row for
    // a later category needs its list added here.
    const QList<Catalog::FileList> lists{catalog_->getCatalogs(), catalog_->getBusDefinitions(),
        catalog_->getAbstractionDefinitions(), catalog_->getComponents(), catalog_->getAbstractors(),
        catalog_->getDesigns()};
    // The local text named vlnv hides the function, hence the full name. The entry goes straight
    // into the catalog, so the model sees it only after the refresh.
    lists.at(categoryRow)->append(entry(CatalogFixture::vlnv(CatalogFileModel::categoryType(categoryRow), vlnv), ""));
    model_->refresh(catalog_);
    // Opening works on a locked catalog too; category rows open nothing.
    model_->setLocked(true);
    model_->onOpenItem(category(categoryRow));
    model_->onOpenItem(model_->index(0, 3, category(categoryRow)));
    // Joined without a separator, so a request sent twice or by the category row would make the
    // text longer than expected.
    QTEST(requests.join(""), "expected");
}

QTEST_MAIN(tst_CatalogFileModel)
#include "tst_CatalogFileModel.moc"
