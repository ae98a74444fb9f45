/*
 * Drives the library tree view inside a complete handler, over a temporary library that init()
 * fills with one document per constant below. A test makes an item current, through the tree
 * widget or directly, then builds the context menu, triggers an action or sends mouse events. It
 * then follows the resulting signal from the view to the handler. viewIndex() translates between
 * the source model and the filtered indexes the view works with. Error messages from the handler
 * gather in errors_, which scan() empties last so that a test sees only its own.
 */
#include "LibraryMenuText.h"
#include "LibraryViewsFixture.h"

#include <library/LibraryData.h>
#include <library/LibraryHandler.h>
#include <library/LibraryItem.h>
#include <library/LibraryTreeFilter.h>
#include <library/LibraryTreeModel.h>
#include <library/LibraryTreeView.h>
#include <library/LibraryTreeWidget.h>
#include <library/VLNVDialer.h>

#include <QAction>
#include <QDialog>
#include <QDrag>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

using namespace LibraryFixture;
using namespace LibraryViewsFixture;
using namespace LibraryMenuText;

namespace
{
// These identifiers are shared by init(), which writes the documents, and by the tests, which look
// them up, so a change here alters both sides.
const VLNV BUS(VLNV::BUSDEFINITION, "acme", "bus", "bus", "1.0");
const VLNV ABS(VLNV::ABSTRACTIONDEFINITION, "acme", "bus", "bus.abs", "1.0");
const VLNV FLAT(VLNV::COMPONENT, "acme", "ip", "flat", "1.0");
const VLNV SOC(VLNV::COMPONENT, "acme", "ip", "soc", "1.0");
const VLNV HW_DESIGN(VLNV::DESIGN, "acme", "ip", "soc.design", "1.0");
const VLNV SW_DESIGN(VLNV::DESIGN, "acme", "ip", "soc.swdesign", "1.0");
const VLNV APP(VLNV::COMPONENT, "acme", "sw", "app", "1.0");
const VLNV SYSTEM(VLNV::COMPONENT, "acme", "sys", "system", "1.0");
const VLNV COM(VLNV::COMDEFINITION, "acme", "com", "com", "1.0");
const VLNV API(VLNV::APIDEFINITION, "acme", "com", "api", "1.0");
const VLNV CATALOG(VLNV::CATALOG, "Gamma", "catalogs", "all", "1.0");
const VLNV LOWER(VLNV::COMPONENT, "beta", "ip", "x", "1.0");

// Entries that end the menu of a version item, whatever its kind. In these lists "-" is a
// separator, and a submenu is written as its title with its entries in brackets.
const QStringList VERSION_TAIL = {"Open Containing Folder", "Open XML File", "Export...", "Delete Item...", "-",
    "Expand All", "Collapse All"};
}

class tst_LibraryTreeView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void versionMenuByKind_data();
    void versionMenuByKind();
    void upperLevelsGetTheCommonEntries();
    void unreadableDocumentOpensNoMenu();
    void actionsLeaveAsSourceIndexes_data();
    void actionsLeaveAsSourceIndexes();
    void leftClickTogglesOnce();
    void releaseSelectsOnlyVersions();
    void doubleClickWithoutCurrentDoesNothing();
    void dragCarriesTheVLNV();
    void resetBetweenPressAndMoveDragsNothing();
    void selectItemExpandsAndReports();

private:
    void scan();
    QModelIndex viewIndex(const VLNV& vlnv, LibraryItem::Level level = LibraryItem::VERSION) const;
    LibraryTreeView* view() const;

    QTemporaryDir settingsDir_;
    // The handler is given a plain pointer to the dialer, so the dialer is declared first and thus
    // destroyed after it.
    QScopedPointer<QTemporaryDir> libraryDir_;
    QScopedPointer<VLNVDialer> dialer_;
    QScopedPointer<LibraryHandler> handler_;
    // Filled by the errorMessage connection made in scan(). Tests compare the whole list, so an
    // unexpected extra message fails them as well.
    QStringList errors_;
};

void tst_LibraryTreeView::initTestCase()
{
    useTemporarySettings(settingsDir_.path());
}

// Writes all the documents before the scan, since the tree is built from what is on disk at that
// moment. Everything is rebuilt for each test and each data row.
void tst_LibraryTreeView::init()
{
    libraryDir_.reset(new QTemporaryDir);
    const QString root = libraryDir_->path();
    write(root, BUS, busDefinition(BUS));
    write(root, ABS, abstraction(ABS, BUS));
    write(root, FLAT, component(FLAT, "HW"));
    // The only component with design views, one for hardware and one for software. The entries for
    // opening designs in its menu depend on them.
    write(root, SOC, component(SOC, "HW", {{"hw", HW_DESIGN}, {"sw", SW_DESIGN}}));
    write(root, HW_DESIGN, design(HW_DESIGN, {{"flat_0", FLAT}}));
    write(root, SW_DESIGN, design(SW_DESIGN, {}, "SW"));
    write(root, APP, component(APP, "SW"));
    write(root, SYSTEM, component(SYSTEM, "SYS"));
    // The fields are repeated as literals here and for the next two documents. They must stay
    // equal to COM, API and CATALOG, or lookups by those constants would miss the items.
    write(root, COM, comDefinition("acme", "com", "com", "1.0"));
    write(root, API, apiDefinition("acme", "com", "api", "1.0"));
    write(root, CATALOG, document("ipxact:catalog", "Gamma", "catalogs", "all", "1.0"));
    write(root, LOWER, component(LOWER, "HW"));
    errors_.clear();
    scan();
}

void tst_LibraryTreeView::cleanup()
{
    // The handler goes first because it was constructed with a pointer to the dialer.
    handler_.reset();
    dialer_.reset();
}

// Runs from init() with both pointers empty after the last cleanup(), so no older handler still
// refers to the dialer being replaced.
void tst_LibraryTreeView::scan()
{
    setActiveLocations({libraryDir_->path()});
    dialer_.reset(new VLNVDialer);
    handler_.reset(new LibraryHandler(dialer_.data(), nullptr));
    // Connected before the rescan, so messages raised while scanning land in errors_ too; they are
    // dropped at the end of this method.
    connect(handler_.data(), &LibraryHandler::errorMessage, this, [this](const QString& m) { errors_ << m; });
    handler_->rescanLibrary();
    // The dialer gets the root only after the rescan, when the tree below it has been filled.
    dialer_->setRootItem(handler_->getTreeRoot());
    // The mouse tests take their click points from visualRect(), so the window needs enough room
    // to show the rows.
    handler_->resize(400, 600);
    errors_.clear();
}

LibraryTreeView* tst_LibraryTreeView::view() const
{
    return handler_->treeWidget()->view();
}

// Takes as many steps from the root as the numeric value of level: one for VENDOR, four for
// VERSION. For FLAT at NAME it passes acme, ip and flat. A text without a match leaves the
// position where it was, so the VLNV must be one that is in the tree.
QModelIndex tst_LibraryTreeView::viewIndex(const VLNV& vlnv, LibraryItem::Level level) const
{
    LibraryTreeModel* model = handler_->treeModel();
    QModelIndex source;
    LibraryItem* item = model->getRoot();
    const QStringList parts = {vlnv.getVendor(), vlnv.getLibrary(), vlnv.getName(), vlnv.getVersion()};
    for (int depth = 0; depth < level; ++depth)
    {
        for (int row = 0; row < item->getNumberOfChildren(); ++row)
        {
            if (item->getChild(row)->name() == parts.at(depth))
            {
                // The position of a child in its item is used directly as its row in the source
                // model; any sorting or filtering is dealt with by the mapping at the end.
                source = model->index(row, 0, source);
                item = item->getChild(row);
                // Leaving at once is necessary because item now points to the child, and the row
                // loop would otherwise continue over the children of that new item.
                break;
            }
        }
    }
    // The view shows the filter and not the source model, so a source index would be foreign to
    // it. The result is invalid if the filter hides the item.
    return handler_->treeWidget()->getFilter()->mapFromSource(source);
}

// Each list is the complete menu in order, so an entry that is added, moved or dropped for one
// kind fails its row.
void tst_LibraryTreeView::versionMenuByKind_data()
{
    QTest::addColumn<VLNV>("vlnv");
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("bus definition") << BUS
        << QStringList({"Open", "-", "Add[New Abstraction Definition...]", "-"}) + VERSION_TAIL;
    // Without ports the abstraction definition is invalid.
    QTest::newRow("invalid abstraction definition shows its errors") << ABS
        << QStringList({"Open", "-", "Show Errors..."}) + VERSION_TAIL;
    QTest::newRow("flat HW component") << FLAT
        << QStringList({"Open Component", "-", "Add[New HW Design...,New SW Design...]", "-"}) + VERSION_TAIL;
    // With its hardware view SOC can be opened as a HW design and as a memory design, and it is
    // offered a new system design, which FLAT without views is not.
    QTest::newRow("hierarchical HW component with a SW view") << SOC
        << QStringList({"Open Component", "Open HW Design", "Open Memory Design", "Open SW Design", "-",
               "Add[New HW Design...,New System Design...,New SW Design...]", "-"}) + VERSION_TAIL;
    QTest::newRow("SW component") << APP
        << QStringList({"Open Component", "-", "Add[New SW Design...]", "-"}) + VERSION_TAIL;
    // A system component gets no Add submenu at all, unlike the hardware and software ones.
    QTest::newRow("system component") << SYSTEM << QStringList({"Open Component", "-"}) + VERSION_TAIL;
    QTest::newRow("COM definition") << COM << QStringList({"Open", "-"}) + VERSION_TAIL;
    QTest::newRow("API definition") << API << QStringList({"Open", "-"}) + VERSION_TAIL;
    QTest::newRow("catalog") << CATALOG << QStringList({"Open Catalog", "-"}) + VERSION_TAIL;
}

void tst_LibraryTreeView::versionMenuByKind()
{
    QFETCH(VLNV, vlnv);
    QFETCH(QStringList, entries);

    // ABS is the one row expected to be invalid. That is checked first, because the menu depends
    // on it: invalid items get Show Errors... in addition.
    QCOMPARE(handler_->isValid(vlnv), !(vlnv == ABS));
    // The menu is built for the current index, so selecting the item has to come first.
    handler_->treeWidget()->selectItem(vlnv);
    QVERIFY(view()->currentIndex().isValid());
    QScopedPointer<QMenu> menu(view()->createContextMenu());
    QVERIFY(menu);
    QCOMPARE(describe(menu.data()), entries);
}

// Upper items stand for no single file, so the entries for opening a folder or XML file are
// absent, and entries for expanding and collapsing the branch take their place.
void tst_LibraryTreeView::upperLevelsGetTheCommonEntries()
{
    const QStringList withChildren = {"Export...", "Delete Item...", "-", "Expand Branches", "Collapse Branches",
        "Expand All", "Collapse All"};
    for (LibraryItem::Level level : {LibraryItem::VENDOR, LibraryItem::LIBRARY, LibraryItem::NAME})
    {
        view()->setCurrentIndex(viewIndex(FLAT, level));
        QScopedPointer<QMenu> menu(view()->createContextMenu());
        QVERIFY(menu);
        QCOMPARE(describe(menu.data()), withChildren);
    }

    // Without a current item there is nothing to build a menu for, and the result is null instead
    // of an empty menu.
    view()->setCurrentIndex(QModelIndex());
    QVERIFY(!view()->createContextMenu());
}

// The file is added to the library by hand after the scan, with content that cannot be parsed. The
// item can therefore be selected, but no document is available for its menu.
void tst_LibraryTreeView::unreadableDocumentOpensNoMenu()
{
    const VLNV lost(VLNV::CATALOG, "acme", "catalogs", "lost", "1.0");
    write(libraryDir_->path(), lost, "not a document");
    QVERIFY(handler_->libraryData()->addVLNV(lost, pathOf(libraryDir_->path(), lost)));

    handler_->treeWidget()->selectItem(lost);
    QVERIFY(view()->currentIndex().isValid());
    QVERIFY(!view()->createContextMenu());
    // Comparing the whole list also shows that the failure is reported once and not repeated.
    QCOMPARE(errors_, QStringList({"Item not found in the library"}));
}

// Signals are kept as text made by SIGNAL(), so one test body can spy on a different signal in
// each row. An empty handler signal means that only the view is checked for that row.
void tst_LibraryTreeView::actionsLeaveAsSourceIndexes_data()
{
    QTest::addColumn<VLNV>("vlnv");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QByteArray>("viewSignal");
    QTest::addColumn<QByteArray>("handlerSignal");

    QTest::newRow("open component") << FLAT << "Open Component" << QByteArray(SIGNAL(openComponent(QModelIndex)))
        << QByteArray(SIGNAL(openComponent(VLNV)));
    QTest::newRow("open bus") << BUS << "Open" << QByteArray(SIGNAL(openBus(QModelIndex)))
        << QByteArray(SIGNAL(openBus(VLNV, VLNV, bool)));
    QTest::newRow("open catalog") << CATALOG << "Open Catalog" << QByteArray(SIGNAL(openCatalog(QModelIndex)))
        << QByteArray(SIGNAL(openCatalog(VLNV)));
    QTest::newRow("open COM definition") << COM << "Open" << QByteArray(SIGNAL(openComDef(QModelIndex)))
        << QByteArray(SIGNAL(openComDefinition(VLNV)));
    QTest::newRow("open API definition") << API << "Open" << QByteArray(SIGNAL(openApiDef(QModelIndex)))
        << QByteArray(SIGNAL(openApiDefinition(VLNV)));
    QTest::newRow("new HW design") << FLAT << "New HW Design..." << QByteArray(SIGNAL(createNewDesign(QModelIndex)))
        << QByteArray(SIGNAL(createDesignForExistingComponent(VLNV)));
    QTest::newRow("new SW design") << APP << "New SW Design..." << QByteArray(SIGNAL(createNewSWDesign(QModelIndex)))
        << QByteArray(SIGNAL(createSWDesign(VLNV)));
    QTest::newRow("new system design") << SOC << "New System Design..."
        << QByteArray(SIGNAL(createNewSystemDesign(QModelIndex))) << QByteArray(SIGNAL(createSystemDesign(VLNV)));
    QTest::newRow("new abstraction definition") << BUS << "New Abstraction Definition..."
        << QByteArray(SIGNAL(createAbsDef(QModelIndex))) << QByteArray(SIGNAL(createAbsDef(VLNV, QString, bool)));
    QTest::newRow("open HW design") << SOC << "Open HW Design" << QByteArray(SIGNAL(openDesign(QModelIndex)))
        << QByteArray();
    QTest::newRow("open memory design") << SOC << "Open Memory Design"
        << QByteArray(SIGNAL(openMemoryDesign(QModelIndex))) << QByteArray();
    QTest::newRow("open SW design") << SOC << "Open SW Design" << QByteArray(SIGNAL(openSWDesign(QModelIndex)))
        << QByteArray();
    QTest::newRow("show errors") << ABS << "Show Errors..." << QByteArray(SIGNAL(showErrors(QModelIndex)))
        << QByteArray();
}

// The view works with filter indexes, while its signals must carry indexes of the source model.
// Each row triggers one menu action and follows it to the view signal and, where one is given, on
// to the handler signal.
void tst_LibraryTreeView::actionsLeaveAsSourceIndexes()
{
    QFETCH(VLNV, vlnv);
    QFETCH(QString, action);
    QFETCH(QByteArray, viewSignal);
    QFETCH(QByteArray, handlerSignal);

    handler_->treeWidget()->selectItem(vlnv);
    QScopedPointer<QMenu> menu(view()->createContextMenu());
    // The search has to reach into the Add submenu as well, where the entries for new designs and
    // abstraction definitions sit.
    QAction* entry = findAction(menu.data(), action);
    QVERIFY(entry);

    // Both spies must exist before the action is triggered, as they record only what is emitted
    // afterwards.
    QSignalSpy viewSpy(view(), viewSignal.constData());
    QScopedPointer<QSignalSpy> handlerSpy(
        handlerSignal.isEmpty() ? nullptr : new QSignalSpy(handler_.data(), handlerSignal.constData()));
    entry->trigger();

    QCOMPARE(viewSpy.count(), 1);
    const QModelIndex index = viewSpy.first().first().value<QModelIndex>();
    // This must come before the cast below: the internal pointer is a LibraryItem only in an index
    // of the source model. A failed comparison leaves the test, so the cast is not reached with a
    // filter index.
    QCOMPARE(index.model(), static_cast<const QAbstractItemModel*>(handler_->treeModel()));
    QCOMPARE(static_cast<LibraryItem*>(index.internalPointer())->getVLNV(), vlnv);
    if (handlerSpy)
    {
        QCOMPARE(handlerSpy->count(), 1);
        // Some handler signals, such as openBus, have further arguments; only the first one, the
        // VLNV, is compared.
        QCOMPARE(handlerSpy->first().first().value<VLNV>(), vlnv);
    }
    // The error listing of the request opens through the handler.
    if (action == "Show Errors...")
    {
        // The dialog is looked up after trigger() has returned, so it must open without blocking
        // and have the handler as an ancestor.
        const auto dialogs = handler_->findChildren<QDialog*>();
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs.first()->windowTitle(), "Errors in " + vlnv.toString(":"));
    }
}

// A click on the text must change the state exactly once. If both the view and its click handler
// toggled, the two would cancel out and the vendor would look untouched.
void tst_LibraryTreeView::leftClickTogglesOnce()
{
    handler_->show();
    QVERIFY(QTest::qWaitForWindowExposed(handler_.data()));
    const QModelIndex vendor = viewIndex(FLAT, LibraryItem::VENDOR);
    QVERIFY(!view()->isExpanded(vendor));

    const QPoint onText = view()->visualRect(vendor).center();
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, onText);
    QVERIFY(view()->isExpanded(vendor));
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, onText);
    QVERIFY(!view()->isExpanded(vendor));

    // The branch indicator toggles by itself; the click handler adds nothing.
    const QPoint onArrow(view()->visualRect(vendor).left() - view()->indentation() / 2, onText.y());
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, onArrow);
    QVERIFY(view()->isExpanded(vendor));
}

void tst_LibraryTreeView::releaseSelectsOnlyVersions()
{
    handler_->show();
    QVERIFY(QTest::qWaitForWindowExposed(handler_.data()));
    QSignalSpy selected(handler_.data(), &LibraryHandler::itemSelected);

    // Selecting from code must stay silent; only a mouse release on a version row reports
    // itemSelected.
    handler_->treeWidget()->selectItem(FLAT);
    QCOMPARE(selected.count(), 0);
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, view()->visualRect(viewIndex(FLAT)).center());
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.first().first().value<VLNV>(), FLAT);

    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {},
        view()->visualRect(viewIndex(FLAT, LibraryItem::LIBRARY)).center());
    // The count is still one, so releasing on a library row was not reported.
    QCOMPARE(selected.count(), 1);
}

void tst_LibraryTreeView::doubleClickWithoutCurrentDoesNothing()
{
    handler_->show();
    QVERIFY(QTest::qWaitForWindowExposed(handler_.data()));
    QSignalSpy opened(view(), &LibraryTreeView::openComponent);
    view()->setCurrentIndex(QModelIndex());
    // The point is just above the bottom edge, clear of the three collapsed vendor rows at the
    // top, so the double click hits no item.
    QTest::mouseDClick(view()->viewport(), Qt::LeftButton, {}, QPoint(5, view()->viewport()->height() - 5));
    QCOMPARE(opened.count(), 0);

    // The counterpart: with a version item current, the same gesture travels through the view and
    // leaves the handler as openComponent with its VLNV.
    QSignalSpy edited(handler_.data(), &LibraryHandler::openComponent);
    handler_->treeWidget()->selectItem(FLAT);
    QTest::mouseDClick(view()->viewport(), Qt::LeftButton, {}, view()->visualRect(viewIndex(FLAT)).center());
    QCOMPARE(edited.count(), 1);
    QCOMPARE(edited.first().first().value<VLNV>(), FLAT);
}

void tst_LibraryTreeView::dragCarriesTheVLNV()
{
    // The caller owns the returned data. The VLNV travels in the image slot of the mime data, and
    // the type name must be VLNV for a receiver to read it back with value<VLNV>().
    QScopedPointer<QMimeData> data(LibraryTreeView::createDragData(FLAT));
    QVERIFY(data->hasImage());
    const QVariant image = data->imageData();
    QCOMPARE(QByteArray(image.typeName()), QByteArray("VLNV"));
    QCOMPARE(image.value<VLNV>(), FLAT);
}

// A reset while the button is held deletes the pressed item; the move must not read it, and so
// starts no drag. A drag that did start is cancelled from its own loop and leaves its QDrag
// behind as a child of the view.
void tst_LibraryTreeView::resetBetweenPressAndMoveDragsNothing()
{
    handler_->show();
    QVERIFY(QTest::qWaitForWindowExposed(handler_.data()));
    // Selecting also expands the branches above FLAT; while they were collapsed its row would have
    // no rectangle to press on.
    handler_->treeWidget()->selectItem(FLAT);
    const QPoint start = view()->visualRect(viewIndex(FLAT)).center();
    QTest::mousePress(view()->viewport(), Qt::LeftButton, {}, start);

    handler_->treeModel()->onResetModel();

    // The event is built by hand to carry the held left button. A shift of 40 pixels each way is
    // well beyond the default start distance for drags, so only the reset can be the reason that
    // none starts.
    QMouseEvent move(QEvent::MouseMove, start + QPoint(40, 40), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    // Queued before the event is sent, because a drag that did start would keep sendEvent() from
    // returning until its own loop ran this timer.
    QTimer::singleShot(0, [] { QDrag::cancel(); });
    QApplication::sendEvent(view()->viewport(), &move);
    // Ends the first press, so that the second half of the test begins with no button held.
    QTest::mouseRelease(view()->viewport(), Qt::LeftButton, {}, start + QPoint(40, 40));
    QVERIFY(view()->findChildren<QDrag*>().isEmpty());

    // A press on a name row is no drag candidate either.
    const QPoint onName = view()->visualRect(viewIndex(FLAT, LibraryItem::NAME)).center();
    QTest::mousePress(view()->viewport(), Qt::LeftButton, {}, onName);
    QMouseEvent moveName(QEvent::MouseMove, onName + QPoint(40, 0), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QTimer::singleShot(0, [] { QDrag::cancel(); });
    QApplication::sendEvent(view()->viewport(), &moveName);
    QTest::mouseRelease(view()->viewport(), Qt::LeftButton, {}, onName);
    QVERIFY(view()->findChildren<QDrag*>().isEmpty());
}

// Covers the selection calls that come from outside the view: choosing a document, clearing the
// choice and asking for one that is not in the tree.
void tst_LibraryTreeView::selectItemExpandsAndReports()
{
    handler_->onSelectionChanged(SOC);
    const QModelIndex current = view()->currentIndex();
    QCOMPARE(current, viewIndex(SOC));
    QVERIFY(view()->isExpanded(current.parent()));
    // Three steps up from the version is the vendor, so the outermost branch is checked as well as
    // the name directly above the item.
    QVERIFY(view()->isExpanded(current.parent().parent().parent()));

    handler_->onClearSelection();
    QVERIFY(view()->selectionModel()->selectedIndexes().isEmpty());
    // Neither the successful selection nor the clearing may report an error, which also leaves the
    // list empty for the comparison below.
    QVERIFY(errors_.isEmpty());

    handler_->treeWidget()->selectItem(VLNV(VLNV::COMPONENT, "none", "such", "thing", "1.0"));
    QCOMPARE(errors_, QStringList({"Selected item was not found, library is corrupted."}));
}

// The macro also creates the application object that the widgets in these tests need.
QTEST_MAIN(tst_LibraryTreeView)
#include "tst_LibraryTreeView.moc"
