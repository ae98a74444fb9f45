/*
 * Drives the library's hierarchy view through a real LibraryHandler and checks its context menus,
 * mouse handling, drags, column widths and row texts. Before each test a small set of XML
 * documents is written to a new temporary folder and scanned by a new handler, so the tests share
 * no library state. A test then looks rows up by their VLNV text, acts on the view, and reads the
 * outcome from the view itself or from a signal spy on the handler. Tests that click, drag or
 * measure columns show the window first, while menu tests work on the hidden widget.
 */
#include "LibraryMenuText.h"
#include "LibraryViewsFixture.h"

#include <library/HierarchyFilter.h>
#include <library/HierarchyItem.h>
#include <library/HierarchyItemDelegate.h>
#include <library/HierarchyModel.h>
#include <library/HierarchyView.h>
#include <library/HierarchyWidget.h>
#include <library/LibraryHandler.h>
#include <library/VLNVDialer.h>

#include "support/ScriptedUserDialogs.h"

#include <QDialog>
#include <QDrag>
#include <QHeaderView>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

using namespace LibraryFixture;
using namespace LibraryViewsFixture;
using namespace LibraryMenuText;

namespace
{
const VLNV BUS(VLNV::BUSDEFINITION, "acme", "bus", "bus", "1.0");
// Listed below BUS in the tree. The menu test expects a Show Errors entry for it.
const VLNV ABS(VLNV::ABSTRACTIONDEFINITION, "acme", "bus", "bus.abs", "1.0");
// Instantiated twice by HW_DESIGN, which is where the instance count of 2 in the click test comes
// from.
const VLNV FLAT(VLNV::COMPONENT, "acme", "ip", "flat", "1.0");
// A component that no design uses: it stands at the top of the hierarchy.
const VLNV LONE(VLNV::COMPONENT, "acme", "ip", "lone", "1.0");
// Its view "hw" refers to HW_DESIGN, so the design's row stands below it and a request to open the
// design names SOC and "hw".
const VLNV SOC(VLNV::COMPONENT, "acme", "ip", "soc", "1.0");
const VLNV HW_DESIGN(VLNV::DESIGN, "acme", "ip", "soc.design", "1.0");
const VLNV APP(VLNV::COMPONENT, "acme", "sw", "app", "1.0");
const VLNV SYSTEM(VLNV::COMPONENT, "acme", "sys", "system", "1.0");
const VLNV COM(VLNV::COMDEFINITION, "acme", "com", "com", "1.0");
const VLNV API(VLNV::APIDEFINITION, "acme", "com", "api", "1.0");
const VLNV CATALOG(VLNV::CATALOG, "acme", "catalogs", "all", "1.0");

// The entries that every expected menu ends with, whatever the kind of document.
const QStringList TAIL = {"Open Containing Folder", "Open XML File", "Export", "Delete Item..."};
}

class tst_HierarchyView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menuByKind_data();
    void menuByKind();
    void addNeedsExactlyOneSelectedRow();
    void requestsReachTheHandler_data();
    void requestsReachTheHandler();
    void everyLeftClickToggles();
    void releaseSelectsAnyRowInColumnZero();
    void doubleClickOpensTheDesignOfItsComponent();
    void resetBetweenPressAndMoveDragsNothing();
    void rowsAreTaller();
    void cutNamesKeepBothEndsAndTheWholeVlnvAsTip();
    void namesTakeTheRoomOfTheDock();
    void fileNoProgramOpensReachesTheOutput();

private:
    // Without a parent the search covers the top level. The result is an invalid index when no row
    // matches, so callers verify it where the row matters.
    QModelIndex find(const VLNV& vlnv, const VLNV& parent = VLNV()) const;
    HierarchyView* view() const;
    void showHandler();

    // Lives as long as the test object, unlike the library folder, so the redirected settings stay
    // in place for all tests.
    QTemporaryDir settingsDir_;
    QScopedPointer<QTemporaryDir> libraryDir_;
    // The handler is given this object as a raw pointer, so the dialer has to outlive it. Declared
    // earlier, it is also destroyed later than handler_.
    QScopedPointer<VLNVDialer> dialer_;
    QScopedPointer<LibraryHandler> handler_;
};

void tst_HierarchyView::initTestCase()
{
    // Redirected before the first init(), which sets the active locations, so that the tests leave
    // the user's own settings alone.
    useTemporarySettings(settingsDir_.path());
}

void tst_HierarchyView::init()
{
    // The previous test's folder is deleted here, once the new one exists.
    libraryDir_.reset(new QTemporaryDir);
    const QString root = libraryDir_->path();
    write(root, BUS, busDefinition(BUS));
    write(root, ABS, abstraction(ABS, BUS));
    write(root, FLAT, component(FLAT, "HW"));
    write(root, LONE, component(LONE, "HW"));
    write(root, SOC, component(SOC, "HW", {{"hw", HW_DESIGN}}));
    // Two instances of the same component give one row with a count of 2 below the design, not two
    // rows.
    write(root, HW_DESIGN, design(HW_DESIGN, {{"flat_0", FLAT}, {"flat_1", FLAT}}));
    write(root, APP, component(APP, "SW"));
    write(root, SYSTEM, component(SYSTEM, "SYS"));
    write(root, COM, comDefinition("acme", "com", "com", "1.0"));
    write(root, API, apiDefinition("acme", "com", "api", "1.0"));
    write(root, CATALOG, document("ipxact:catalog", "acme", "catalogs", "all", "1.0"));

    // The location has to be set before rescanLibrary(), which looks for documents in the active
    // locations.
    setActiveLocations({root});
    dialer_.reset(new VLNVDialer);
    handler_.reset(new LibraryHandler(dialer_.data(), nullptr));
    handler_->rescanLibrary();
    handler_->setCurrentWidget(handler_->hierarchyWidget());
    handler_->resize(500, 700);
}

void tst_HierarchyView::cleanup()
{
    // The handler goes first because it was built with a pointer to the dialer.
    handler_.reset();
    dialer_.reset();
    ScriptedUserDialogs::current().reset();
}

HierarchyView* tst_HierarchyView::view() const
{
    return handler_->hierarchyWidget()->view();
}

void tst_HierarchyView::showHandler()
{
    handler_->show();
    QVERIFY(QTest::qWaitForWindowExposed(handler_.data()));
}

// The view row of the document, at the top level or below the given parent document.
QModelIndex tst_HierarchyView::find(const VLNV& vlnv, const VLNV& parent) const
{
    // Indexes are taken from the model the view itself shows, so they can be passed straight to
    // the view.
    const QAbstractItemModel* model = view()->model();
    QModelIndex under;
    // The parent is looked up at the top level, so the search reaches two levels deep. An invalid
    // index for the parent stands for the top level.
    if (parent.isValid())
    {
        under = find(parent);
    }
    for (int row = 0; row < model->rowCount(under); ++row)
    {
        const QModelIndex index = model->index(row, 0, under);
        // Only the text is compared, for example "acme:ip:soc:1.0"; the type of the VLNV plays no
        // part.
        if (index.data().toString() == vlnv.toString(":"))
        {
            return index;
        }
    }
    return QModelIndex();
}

// In the expected lists "-" stands for a separator, and a submenu is written as its title with its
// entries in brackets.
void tst_HierarchyView::menuByKind_data()
{
    QTest::addColumn<VLNV>("vlnv");
    QTest::addColumn<VLNV>("parent");
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("HW component without hierarchical views") << LONE << VLNV()
        << QStringList({"Open Component", "-", "Add[New HW Design...,New SW Design...]", "-"}) + TAIL;
    // SOC has a hierarchical view, which adds New System Design to the two entries LONE gets.
    QTest::newRow("hierarchical HW component") << SOC << VLNV()
        << QStringList({"Open Component", "-", "Add[New HW Design...,New SW Design...,New System Design...]", "-"})
            + TAIL;
    QTest::newRow("SW component") << APP << VLNV()
        << QStringList({"Open Component", "-", "Add[New SW Design...]", "-"}) + TAIL;
    QTest::newRow("system component") << SYSTEM << VLNV() << QStringList({"Open Component", "-"}) + TAIL;
    QTest::newRow("bus definition") << BUS << VLNV()
        << QStringList({"Open Bus", "-", "Add[New Abstraction Definition...]", "-"}) + TAIL;
    QTest::newRow("invalid abstraction definition") << ABS << BUS
        << QStringList({"Open Bus", "-", "Show Errors"}) + TAIL;
    QTest::newRow("COM definition") << COM << VLNV() << QStringList({"Open COM Definition", "-"}) + TAIL;
    QTest::newRow("API definition") << API << VLNV() << QStringList({"Open API Definition", "-"}) + TAIL;
    QTest::newRow("catalog") << CATALOG << VLNV() << QStringList({"Open Catalog", "-"}) + TAIL;
    QTest::newRow("HW design") << HW_DESIGN << SOC
        << QStringList({"Open HW Design", "Open Memory Design", "-"}) + TAIL;
}

void tst_HierarchyView::menuByKind()
{
    QFETCH(VLNV, vlnv);
    QFETCH(VLNV, parent);
    QFETCH(QStringList, entries);

    const QModelIndex index = find(vlnv, parent);
    QVERIFY(index.isValid());
    // The menu is built for the current row, which setCurrentIndex() also selects.
    view()->setCurrentIndex(index);
    QScopedPointer<QMenu> menu(view()->createContextMenu());
    QVERIFY(menu);
    QCOMPARE(describe(menu.data()), entries);
}

void tst_HierarchyView::addNeedsExactlyOneSelectedRow()
{
    view()->setCurrentIndex(find(LONE));
    // Clearing the selection leaves the current row as it was. The menu is still that of LONE, but
    // the Add submenu is gone and its two separators stand side by side.
    view()->selectionModel()->clearSelection();
    QScopedPointer<QMenu> menu(view()->createContextMenu());
    QCOMPARE(describe(menu.data()), QStringList({"Open Component", "-", "-"}) + TAIL);

    view()->setCurrentIndex(QModelIndex());
    // With no current row there is no menu at all, and the call returns null.
    QVERIFY(!view()->createContextMenu());
}

void tst_HierarchyView::requestsReachTheHandler_data()
{
    QTest::addColumn<VLNV>("vlnv");
    QTest::addColumn<VLNV>("parent");
    QTest::addColumn<QString>("action");
    // The signals differ in their parameters, so the table holds them in the string form of
    // SIGNAL(), which QSignalSpy accepts.
    QTest::addColumn<QByteArray>("handlerSignal");
    QTest::addColumn<VLNV>("expected");
    QTest::addColumn<QString>("viewName");

    QTest::newRow("open component") << LONE << VLNV() << "Open Component"
        << QByteArray(SIGNAL(openComponent(VLNV))) << LONE << QString();
    // The row is the design's, yet the request carries the component that contains it and the name
    // of the view that refers to it.
    QTest::newRow("open HW design") << HW_DESIGN << SOC << "Open HW Design"
        << QByteArray(SIGNAL(openDesign(VLNV, QString))) << SOC << "hw";
    QTest::newRow("new HW design") << LONE << VLNV() << "New HW Design..."
        << QByteArray(SIGNAL(createDesignForExistingComponent(VLNV))) << LONE << QString();
    QTest::newRow("new SW design") << APP << VLNV() << "New SW Design..."
        << QByteArray(SIGNAL(createSWDesign(VLNV))) << APP << QString();
    QTest::newRow("new system design") << SOC << VLNV() << "New System Design..."
        << QByteArray(SIGNAL(createSystemDesign(VLNV))) << SOC << QString();
    QTest::newRow("new abstraction definition") << BUS << VLNV() << "New Abstraction Definition..."
        << QByteArray(SIGNAL(createAbsDef(VLNV, QString, bool))) << BUS << QString();
}

void tst_HierarchyView::requestsReachTheHandler()
{
    QFETCH(VLNV, vlnv);
    QFETCH(VLNV, parent);
    QFETCH(QString, action);
    QFETCH(QByteArray, handlerSignal);
    QFETCH(VLNV, expected);
    QFETCH(QString, viewName);

    const QModelIndex index = find(vlnv, parent);
    QVERIFY(index.isValid());
    view()->setCurrentIndex(index);
    QScopedPointer<QMenu> menu(view()->createContextMenu());
    QAction* entry = findAction(menu.data(), action);
    QVERIFY(entry);

    // Created after the menu, so that the spy counts what the entry sends and nothing from
    // building the menu.
    QSignalSpy spy(handler_.data(), handlerSignal.constData());
    entry->trigger();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().at(0).value<VLNV>(), expected);
    // An empty view name means the row does not check a second argument, either because the signal
    // has none or, as with createAbsDef, because only the VLNV is of interest.
    if (!viewName.isEmpty())
    {
        QCOMPARE(spy.first().at(1).toString(), viewName);
    }
}

void tst_HierarchyView::everyLeftClickToggles()
{
    showHandler();
    const QModelIndex soc = find(SOC);
    QVERIFY(!view()->isExpanded(soc));
    // Read once for all three clicks: expanding a row opens its children below it and does not
    // move the row itself.
    const QRect rect = view()->visualRect(soc);
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, rect.center());
    QVERIFY(view()->isExpanded(soc));
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, rect.center());
    QVERIFY(!view()->isExpanded(soc));

    // The item's rectangle begins after the indentation, so the arrow lies to its left. With a
    // left edge at 20 and an indentation of 20, the click lands at x = 10.
    const QPoint onArrow(rect.left() - view()->indentation() / 2, rect.center().y());
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, onArrow);
    QVERIFY(view()->isExpanded(soc));
}

void tst_HierarchyView::releaseSelectsAnyRowInColumnZero()
{
    showHandler();
    QSignalSpy selected(handler_.data(), &LibraryHandler::itemSelected);
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, view()->visualRect(find(BUS)).center());
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.first().first().value<VLNV>(), BUS);

    view()->expand(find(SOC));
    QVERIFY(find(HW_DESIGN, SOC).isValid());
    view()->expand(find(HW_DESIGN, SOC));
    // Column 1 holds the number of instances. The first child of the design is FLAT, used as
    // flat_0 and flat_1.
    const QModelIndex flatBelow = view()->model()->index(0, 1, find(HW_DESIGN, SOC));
    QCOMPARE(flatBelow.data().toInt(), 2);
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, view()->visualRect(flatBelow).center());
    // The click in the count column adds no selection, so the count is still the 1 from the click
    // on BUS.
    QCOMPARE(selected.count(), 1);
}

void tst_HierarchyView::doubleClickOpensTheDesignOfItsComponent()
{
    showHandler();
    QSignalSpy edited(handler_.data(), &LibraryHandler::openComponent);
    QTest::mouseDClick(view()->viewport(), Qt::LeftButton, {}, view()->visualRect(find(LONE)).center());
    QCOMPARE(edited.count(), 1);
    QCOMPARE(edited.first().first().value<VLNV>(), LONE);

    view()->expand(find(SOC));
    const QModelIndex designRow = find(HW_DESIGN, SOC);
    QVERIFY(designRow.isValid());

    QSignalSpy opened(handler_.data(), &LibraryHandler::openDesign);
    QTest::mouseDClick(view()->viewport(), Qt::LeftButton, {}, view()->visualRect(designRow).center());
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened.first().at(0).value<VLNV>(), SOC);
    QCOMPARE(opened.first().at(1).toString(), QString("hw"));
    // The design row must remain current and its parent open: opening a design must not fold the
    // tree the user is working in.
    QCOMPARE(view()->currentIndex(), designRow);
    QVERIFY(view()->isExpanded(find(SOC)));
}

void tst_HierarchyView::resetBetweenPressAndMoveDragsNothing()
{
    showHandler();
    const QPoint start = view()->visualRect(find(LONE)).center();
    QTest::mousePress(view()->viewport(), Qt::LeftButton, {}, start);

    // The reset invalidates the indexes the model gave out before it, including that of the row
    // under the press.
    handler_->hierarchyModel()->onResetModel();

    // Built by hand so that it carries the left button as held. The distance of 40 in both
    // directions is far more than Qt's usual start distance for a drag.
    QMouseEvent move(QEvent::MouseMove, start + QPoint(40, 40), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    // A drag runs its own event loop, which would block the test. The timer would fire inside that
    // loop and end it.
    QTimer::singleShot(0, [] { QDrag::cancel(); });
    QApplication::sendEvent(view()->viewport(), &move);
    QTest::mouseRelease(view()->viewport(), Qt::LeftButton, {}, start + QPoint(40, 40));
    // A drag the move started would have been cancelled from its own loop, and its QDrag stays
    // a child of the view.
    QVERIFY(view()->findChildren<QDrag*>().isEmpty());
}

void tst_HierarchyView::rowsAreTaller()
{
    HierarchyItemDelegate delegate;
    QStyledItemDelegate plain;
    const QModelIndex index = find(LONE);
    QStyleOptionViewItem option;
    // The plain Qt delegate gives the height to compare with, so the check holds for any font or
    // style: a row of 20 must become 30.
    QCOMPARE(delegate.sizeHint(option, index).height(), plain.sizeHint(option, index).height() + 10);
}

void tst_HierarchyView::cutNamesKeepBothEndsAndTheWholeVlnvAsTip()
{
    // Cutting in the middle keeps the vendor at the start and the version at the end visible.
    QCOMPARE(view()->textElideMode(), Qt::ElideMiddle);
    const QString tip = find(SOC).data(Qt::ToolTipRole).toString();
    for (const QString& part : {SOC.getVendor(), SOC.getLibrary(), SOC.getName(), SOC.getVersion()})
    {
        QVERIFY2(tip.contains(part), qPrintable(tip));
    }
}

// The documents' column fills what the dock leaves beside the instance counts, so that names are
// cut only where the dock has no room for them.
void tst_HierarchyView::namesTakeTheRoomOfTheDock()
{
    showHandler();
    // Rows deeper in the tree are indented further, so the width needed is measured with all of
    // them open.
    view()->expandAll();
    QHeaderView* header = view()->header();
    // The width the names need, indentation and icons included.
    const QAbstractItemView* names = view();
    // The dock grows from 500 to 900 and then shrinks to 300, so the columns have to follow in
    // both directions.
    for (const int width : {500, 900, 300})
    {
        handler_->resize(width, 700);
        QCoreApplication::processEvents();
        const int room = view()->viewport()->width();
        // The two columns together fill the viewport exactly, with no gap and no horizontal
        // scrolling.
        QCOMPARE(header->sectionSize(0) + header->sectionSize(1), room);
        QVERIFY2(header->sectionSize(1) >= header->sectionSizeHint(1), qPrintable(QString::number(width)));
        // The names must be uncut only if they fit. With a room of 480 and a count column of 60,
        // that is up to a width of 420. The call goes through the base class because QTreeView
        // makes this method protected.
        if (names->sizeHintForColumn(0) <= room - header->sectionSize(1))
        {
            QVERIFY2(header->sectionSize(0) >= names->sizeHintForColumn(0), qPrintable(QString::number(width)));
        }
    }
}

void tst_HierarchyView::fileNoProgramOpensReachesTheOutput()
{
    view()->setCurrentIndex(find(LONE));
    QScopedPointer<QMenu> menu(view()->createContextMenu());
    QAction* entry = findAction(menu.data(), "Open XML File");
    QVERIFY(entry);
    QSignalSpy errors(handler_.data(), &LibraryHandler::errorMessage);
    // Unanswered, the request is the desktop finding no program for the file.
    ScriptedUserDialogs::current().setFailOnUnexpected(false);
    entry->trigger();
    // Restored before the comparisons, since a failing QCOMPARE leaves the function at once and
    // would skip this line.
    ScriptedUserDialogs::current().setFailOnUnexpected(true);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().first().toString(),
        QString("No program could open %1.").arg(QDir::toNativeSeparators(handler_->getPath(LONE))));
}

// The moc output is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_MAIN(tst_HierarchyView)
#include "tst_HierarchyView.moc"
