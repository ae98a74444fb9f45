/*
 * Checks the memory design tab from the outside: a document is pointed at a library, loads a
 * component by VLNV and view name, and is then driven through the calls behind the ribbon. Results
 * are read back from the public side, through the title, the signals caught by spies, the zoom and
 * the items in the diagram's scene. Tests that need special addresses or change the library build
 * a small hierarchy of their own, while the rest share one library created before the first test.
 * The geometry tests compare the part of the scene visible in the viewport with the rectangle of
 * the drawn items, so they depend on the order in which a tab is sized, shown and loaded.
 */
#include "designeditors/framework/EditorLibraryFixture.h"
#include "library/LibraryFixture.h"

#include "MemoryDesignFixtures.h"
#include "ShownMemoryDesign.h"
#include "support/ResidentMemory.h"

#include <designeditors/memorydesigner/diagram/MemoryDesignConstructor.h>
#include <designeditors/memorydesigner/diagram/MemoryDesignDocument.h>
#include <designeditors/memorydesigner/diagram/MemoryDesignerDiagram.h>
#include <designeditors/memorydesigner/diagram/MemoryLinkBuilder.h>
#include <designeditors/memorydesigner/diagram/MemoryConnectionItem.h>
#include <designeditors/memorydesigner/diagram/FieldGraphicsItem.h>
#include <designeditors/memorydesigner/diagram/RegisterGraphicsItem.h>
#include <library/LibraryHandler.h>

#include <QDir>
#include <QGraphicsSceneWheelEvent>
#include <QGraphicsView>

#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

using EditorLibraryFixture::Library;
using LibraryFixture::setActiveLocations;

namespace
{
// The register boxes of the tab's diagram, by their first address.
QVector<RegisterGraphicsItem*> drawnRegisters(const MemoryDesignDocument& document)
{
    // Walks the scene's flat item list, nested items included, and keeps those that cast to a
    // register box. The scene still owns the returned pointers, so callers fetch a new list after
    // a display option changes instead of holding on to an old one.
    QVector<RegisterGraphicsItem*> found;
    for (QGraphicsItem* item : document.getDiagram()->items())
    {
        if (auto* drawn = dynamic_cast<RegisterGraphicsItem*>(item))
        {
            found.append(drawn);
        }
    }
    // The scene's item order follows stacking, not addresses. Sorting lets the tests index the
    // boxes by position, and boxes with equal first addresses keep their scene order.
    std::stable_sort(found.begin(), found.end(), [](RegisterGraphicsItem* left, RegisterGraphicsItem* right) {
        return left->getShownFirstAddress() < right->getShownFirstAddress();
    });
    return found;
}
}

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name without the ending. Every row is a fresh call with its own document, so no
// display option or zoom carries over from one row to the next.
class tst_MemoryDesignDocument : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void setDesign_data();
    void setDesign();
    void displayOptionsStartSetAndFollowTheRibbon();
    void fieldItemsStayUnwidened();
    void refreshAfterRemovalLeavesEmptyDiagram();
    void longRegisterArrayIsOneItem();
    void registerArraysShareOneBudget();
    void fillerSpansItsWholeGap_data();
    void fillerSpansItsWholeGap();
    void fitInView_data();
    void fitInView();
    void fitsTheExampleMemorySystem_data();
    void fitsTheExampleMemorySystem();
    void fitOfATallDiagramShowsItsTop();
    void opensAtTheDrawingsTopLeft_data();
    void opensAtTheDrawingsTopLeft();
    void showRequestsHelpAndNeverLocks();

private:
    // Filled in initTestCase and shared by the tests that only read from it. A test that removes
    // or adds components should use its own hierarchy instead, or later tests would see the
    // change.
    QScopedPointer<Library> library_;
};

void tst_MemoryDesignDocument::initTestCase()
{
    library_.reset(new Library);
}

void tst_MemoryDesignDocument::setDesign_data()
{
    // An empty error means that loading must succeed. An empty title means that the document must
    // not have taken on the VLNV at all, which is a different outcome from failing after taking it
    // on.
    QTest::addColumn<VLNV>("vlnv");
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("title");

    QTest::newRow("hierarchical view") << Library::vlnv(VLNV::COMPONENT, "top") << "structural" << QString()
        << "top (1.0) [Memory Design]";
    QTest::newRow("not a component") << Library::vlnv(VLNV::BUSDEFINITION, "bus") << "structural"
        << "Selected VLNV acme:ip:bus:1.0 is not valid." << QString();
    QTest::newRow("no view") << Library::vlnv(VLNV::COMPONENT, "top") << QString()
        << "Selected VLNV acme:ip:top:1.0 is not valid." << QString();
    QTest::newRow("component not in the library keeps the title") << Library::vlnv(VLNV::COMPONENT, "absent")
        << "structural" << "Could not find component acme:ip:absent:1.0." << "absent (1.0) [Memory Design]";
    QTest::newRow("flat view builds the top's own memories") << Library::vlnv(VLNV::COMPONENT, "top") << "rtl"
        << QString() << "top (1.0) [Memory Design]";
}

void tst_MemoryDesignDocument::setDesign()
{
    QFETCH(VLNV, vlnv);
    QFETCH(QString, view);
    QFETCH(QString, error);
    MemoryDesignDocument document(library_->handler(), nullptr);
    QSignalSpy errors(&document, &TabDocument::errorMessage);

    // The expected return value is derived from the error column: true exactly when no message is
    // expected. The spy is attached before this call because the message is emitted during it.
    QCOMPARE(document.setDesign(vlnv, view), error.isEmpty());

    QCOMPARE(errors.count(), error.isEmpty() ? 0 : 1);
    if (!error.isEmpty())
    {
        QCOMPARE(errors.first().first().toString(), error);
    }
    QTEST(document.getTitle(), "title");
    // A rejected VLNV leaves the document without identity, but a valid one that is missing from
    // the library is kept. For "absent" the load fails, yet the title is "absent (1.0) [Memory
    // Design]" and the identifying VLNV is the requested one.
    QCOMPARE(document.getIdentifyingVLNV(), document.getTitle().isEmpty() ? VLNV() : vlnv);
    // The override cursor is null only once each one set has been restored, so this catches a busy
    // cursor left behind by an early return on a failing row.
    QVERIFY(!QApplication::overrideCursor());
}

void tst_MemoryDesignDocument::displayOptionsStartSetAndFollowTheRibbon()
{
    MemoryDesignDocument document(library_->handler(), nullptr);
    QVERIFY(document.setDesign(Library::vlnv(VLNV::COMPONENT, "top"), "structural"));
    // Reads the six options anew at each call, so the same lambda serves for the state before and
    // after the changes.
    const auto options = [&document] {
        return QVector<bool>{document.memoryItemsAreCondensed(), document.addressSpaceChainsAreFiltered(),
            document.addressSpaceSegmentsAreFiltered(), document.addressBlocksAreFiltered(),
            document.addressBlockRegistersAreFiltered(), document.fieldsAreFiltered()};
    };
    QCOMPARE(options(), QVector<bool>(6, true));

    // Attached after setDesign so that loading is not counted. Six options each change from true
    // to false, and each change must refresh the tab once, giving 6.
    QSignalSpy refreshed(&document, &TabDocument::refreshed);
    document.condenseMemoryItems(false);
    document.filterAddressSpaceChains(false);
    document.filterAddressSpaceSegments(false);
    document.filterAddressBlocks(false);
    document.filterAddressBlockRegisters(false);
    document.filterFields(false);

    QCOMPARE(options(), QVector<bool>(6, false));
    QCOMPARE(refreshed.count(), 6);
    QCOMPARE(document.getTitle(), QString("top (1.0) [Memory Design]"));
}

void tst_MemoryDesignDocument::fieldItemsStayUnwidened()
{
    MemoryDesignDocument document(library_->handler(), nullptr);
    QVERIFY(document.setDesign(Library::vlnv(VLNV::COMPONENT, "top"), "structural"));
    document.filterAddressBlockRegisters(false);
    document.filterFields(false);

    // Widening starts at 0 and is tried in both directions, with registers and fields unfiltered
    // so that a lack of shown fields is not the reason for the result.
    document.extendFieldItems();
    QCOMPARE(document.getFieldItemWidening(), 0);
    document.condenseFieldItems();
    QCOMPARE(document.getFieldItemWidening(), 0);
}

void tst_MemoryDesignDocument::refreshAfterRemovalLeavesEmptyDiagram()
{
    // A private hierarchy, because the test removes its top component. It is declared before the
    // document, which holds a pointer to its library, so it is destroyed after the document.
    MemoryDesignFixtures::Hierarchy hierarchy;
    MemoryDesignFixtures::singleMaster(hierarchy, QStringLiteral("0"));
    MemoryDesignDocument document(&hierarchy.library, nullptr);
    QVERIFY(document.setDesign(hierarchy.topVlnv(), QStringLiteral("structural")));
    document.filterAddressBlockRegisters(false);
    document.filterFields(false);
    // Without this check the empty diagram expected after the refresh would prove nothing.
    QVERIFY(!document.getDiagram()->items().isEmpty());

    hierarchy.library.removeObject(hierarchy.topVlnv());
    // Both spies start after the removal, so the counts below belong to the one refresh call.
    QSignalSpy errors(&document, &TabDocument::errorMessage);
    QSignalSpy refreshed(&document, &TabDocument::refreshed);
    document.refresh();

    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().first().toString(),
        QStringLiteral("Could not find component corvena.org:sys:top:1.0."));
    // The failed reload still reports itself as a refresh, once, besides the error. The old items
    // must be gone and the title must stay, as for a component that was never in the library.
    QCOMPARE(refreshed.count(), 1);
    QVERIFY(document.getDiagram()->items().isEmpty());
    QCOMPARE(document.getTitle(), QStringLiteral("top (1.0) [Memory Design]"));

    // Later ribbon and wheel actions find nothing to act on and touch nothing deleted.
    QGraphicsSceneWheelEvent event(QEvent::GraphicsSceneWheel);
    // In Qt's wheel units, 120 is one ordinary notch, and the minus sign turns it towards the
    // user. sendEvent delivers synchronously, so the handler has finished before the next line and
    // the event can live on the stack.
    event.setDelta(-120);
    event.setModifiers(Qt::AltModifier);
    QApplication::sendEvent(document.getDiagram(), &event);
    document.condenseFieldItems();
    document.extendFieldItems();
    document.fitInView();
    QCOMPARE(document.getFieldItemWidening(), 0);
    QVERIFY(!QApplication::overrideCursor());
}

void tst_MemoryDesignDocument::longRegisterArrayIsOneItem()
{
    // 2^40 elements: an item for each, and for each one's field, never finished.
    MemoryDesignFixtures::Hierarchy hierarchy;
    MemoryDesignFixtures::registerArray(hierarchy, QStringLiteral("'h100_0000_0000"));
    // Measured after the fixture is built and before the document exists, so the growth checked at
    // the end is that of loading and drawing. A negative reading skips that check.
    const qint64 residentBefore = residentKiB();
    MemoryDesignDocument document(&hierarchy.library, nullptr);
    QVERIFY(document.setDesign(hierarchy.topVlnv(), QStringLiteral("structural")));
    document.filterAddressBlocks(false);
    document.filterAddressBlockRegisters(false);
    // Searches the scene at each call, so the box examined after filterFields is the one in the
    // diagram at that time.
    const auto registers = [&document]() { return drawnRegisters(document); };

    // One register box over the whole array; its name and count are in its tooltip.
    QCOMPARE(registers().size(), 1);
    RegisterGraphicsItem* array = registers().first();
    QCOMPARE(array->getShownFirstAddress(), quint64(0));
    // Each element takes four addresses: 2^40 elements times 4 is 2^42 addresses, so the last one
    // is 2^42 - 1, or 0x3FFFFFFFFFF.
    QCOMPARE(array->getShownLastAddress(), quint64(0x3FFFFFFFFFF));
    QVERIFY(array->toolTip().startsWith(QStringLiteral("<b>Register:</b> r<br>")));
    QVERIFY(array->toolTip().endsWith(QStringLiteral("<b>Elements:</b> 1099511627776")));

    // The fields of the first element are as tall as the whole array.
    document.filterFields(false);
    QCOMPARE(registers().size(), 1);
    array = registers().first();
    QCOMPARE(array->getShownLastAddress(), quint64(0x3FFFFFFFFFF));
    // Two field items for the whole array, not two for each element. Their number must not depend
    // on the array's length.
    QCOMPARE(array->getFieldItems().size(), 2);
    for (FieldGraphicsItem* field : array->getFieldItems())
    {
        QCOMPARE(field->rect().height(), array->rect().height());
    }

    // The connection must cover the array's full range as well. A band ending at the first
    // element's last address, 3, would fail here.
    const auto bands = document.getDiagram()->getConstructor()->getLinkBuilder()->getConnections();
    QCOMPARE(bands.size(), 1);
    QCOMPARE(bands.first()->getFirstAddress(), quint64(0));
    QCOMPARE(bands.first()->getLastAddress(), quint64(0x3FFFFFFFFFF));

    if (residentBefore >= 0)
    {
        // Read while the document is still alive, so its items count. The limit is 64 * 1024 KiB,
        // that is 64 MiB.
        const qint64 grown = residentKiB() - residentBefore;
        QVERIFY2(grown < 64 * 1024, qPrintable(QStringLiteral("%1 KiB").arg(grown)));
    }
}

void tst_MemoryDesignDocument::registerArraysShareOneBudget()
{
    // Mended: each array of 4096 elements, within the bound of one array, made 4096 items with
    // their fields, so 64 of them drew a quarter of a million boxes.
    const int arrays = 64;
    MemoryDesignFixtures::Hierarchy hierarchy;
    MemoryDesignFixtures::registerArrays(hierarchy, arrays);
    const qint64 residentBefore = residentKiB();
    MemoryDesignDocument document(&hierarchy.library, nullptr);
    QVERIFY(document.setDesign(hierarchy.topVlnv(), QStringLiteral("structural")));
    document.filterAddressBlocks(false);
    document.filterAddressBlockRegisters(false);
    document.filterFields(false);

    // The short array ahead is drawn element by element and leaves less than 4096 for the rest:
    // each long array is one box over all its elements. A filler runs on to the block's end.
    const QVector<RegisterGraphicsItem*> registers = drawnRegisters(document);
    // Four boxes for the elements of the short array, one for each of the 64 long arrays and one
    // filler make 69. The loops below rely on this order by address: indexes 0 to 3, then 4 to 67,
    // then the last.
    QCOMPARE(registers.size(), 4 + arrays + 1);
    QCOMPARE(registers.last()->getName(), QStringLiteral("Reserved"));
    for (int i = 0; i < 4; ++i)
    {
        QCOMPARE(registers.at(i)->getName(), QStringLiteral("lead"));
        // The elements start at 0, 4, 8 and 12, so the short array ends at 15 and the first long
        // one begins at 16.
        QCOMPARE(registers.at(i)->getShownFirstAddress(), quint64(4 * i));
        QCOMPARE(registers.at(i)->getFieldItems().size(), 2);
    }
    for (int i = 0; i < arrays; ++i)
    {
        RegisterGraphicsItem* array = registers.at(4 + i);
        QCOMPARE(array->getName(), QStringLiteral("r%1").arg(i));
        // A long array takes 4096 * 4 = 16384 addresses, and the arrays follow each other without
        // a gap. For i = 1 the range is 16400 to 32783.
        QCOMPARE(array->getShownFirstAddress(), quint64(16 + i * 16384));
        QCOMPARE(array->getShownLastAddress(), quint64(16 + i * 16384 + 16383));
        QVERIFY(array->toolTip().endsWith(QStringLiteral("<b>Elements:</b> 4096")));
    }

    if (residentBefore >= 0)
    {
        const qint64 grown = residentKiB() - residentBefore;
        QVERIFY2(grown < 64 * 1024, qPrintable(QStringLiteral("%1 KiB").arg(grown)));
    }
}

void tst_MemoryDesignDocument::fillerSpansItsWholeGap_data()
{
    // highOffset is text because the fixture takes it as an expression, and fillerLast is its
    // value minus one. The two columns have to be changed together.
    QTest::addColumn<bool>("blocksShown");
    QTest::addColumn<QString>("highOffset");
    QTest::addColumn<quint64>("fillerLast");

    QTest::newRow("a short gap") << true << "16" << quint64(15);
    // Mended: 8 bits an address times the gap wrapped past 2^64, and the filler ended far short
    // of the next register or took a single row.
    QTest::newRow("mended: a gap of 2^62 addresses") << true << "'h4000_0000_0000_0004"
                                                     << quint64(0x4000000000000003);
    QTest::newRow("mended: a gap just past 2^61 addresses") << true << "'h2000_0000_0000_0010"
                                                            << quint64(0x200000000000000F);
    QTest::newRow("mended: without blocks, a gap of 2^62 addresses") << false << "'h4000_0000_0000_0004"
                                                                     << quint64(0x4000000000000003);
}

void tst_MemoryDesignDocument::fillerSpansItsWholeGap()
{
    QFETCH(bool, blocksShown);
    QFETCH(QString, highOffset);
    QFETCH(quint64, fillerLast);
    MemoryDesignFixtures::Hierarchy hierarchy;
    MemoryDesignFixtures::farApartRegisters(hierarchy, highOffset);
    MemoryDesignDocument document(&hierarchy.library, nullptr);
    QVERIFY(document.setDesign(hierarchy.topVlnv(), QStringLiteral("structural")));
    // The option is a filter, so true hides the blocks and the column has to be negated.
    document.filterAddressBlocks(!blocksShown);
    document.filterAddressBlockRegisters(false);

    const QVector<RegisterGraphicsItem*> registers = drawnRegisters(document);
    // One line of text for each box, with the addresses in hexadecimal. Comparing the whole list
    // also catches a missing or extra box, which checking the filler alone would not.
    QStringList drawn;
    for (RegisterGraphicsItem* item : registers)
    {
        drawn.append(QStringLiteral("%1 %2..%3").arg(item->getName()).arg(item->getShownFirstAddress(), 0, 16)
            .arg(item->getShownLastAddress(), 0, 16));
    }
    // The low register takes 0 to 3 and the high one four addresses from the end of the gap. For
    // offset 16 the list is "low 0..3", "Reserved 4..f", "high 10..13".
    QCOMPARE(drawn, QStringList({QStringLiteral("low 0..3"), QStringLiteral("Reserved 4..%1").arg(fillerLast, 0, 16),
        QStringLiteral("high %1..%2").arg(fillerLast + 1, 0, 16).arg(fillerLast + 4, 0, 16)}));
}

void tst_MemoryDesignDocument::fitInView_data()
{
    QTest::addColumn<QSize>("viewSize");
    QTest::addColumn<bool>("withItems");
    // -1: the smallest zoom at which labels can be read.
    QTest::addColumn<int>("zoom");

    // A new document starts at zoom 100, and with nothing to fit that value must survive the call.
    QTest::newRow("empty scene keeps the zoom") << QSize(800, 600) << false << 100;
    QTest::newRow("view smaller than its scroll bars stays readable") << QSize(12, 12) << true << -1;
    // The 100 by 100 square is a small part of such a view, so the upper limit decides the zoom,
    // not the square.
    QTest::newRow("large view is capped") << QSize(4000, 4000) << true << 300;
}

void tst_MemoryDesignDocument::fitInView()
{
    QFETCH(QSize, viewSize);
    QFETCH(bool, withItems);
    QFETCH(int, zoom);

    MemoryDesignDocument document(library_->handler(), nullptr);
    if (withItems)
    {
        // No design is loaded here: a plain rectangle in the scene is enough for the fit to have
        // something to measure.
        document.getDiagram()->addRect(0, 0, 100, 100);
    }
    // The tab is never shown in this test, so the view is given its size directly instead of
    // through a layout.
    document.getView()->resize(viewSize);
    document.fitInView();
    QCOMPARE(document.getZoomLevel(), zoom < 0 ? document.readableZoom() : zoom);
}

void tst_MemoryDesignDocument::fitsTheExampleMemorySystem_data()
{
    QTest::addColumn<bool>("subItems");
    QTest::newRow("boxes only") << false;
    QTest::newRow("registers and fields") << true;
}

void tst_MemoryDesignDocument::fitsTheExampleMemorySystem()
{
    // Its interconnect's 4 GB window is hidden and never condensed: it is no part of the fit.
    QFETCH(bool, subItems);
    const QString examples = QFINDTESTDATA("../../../../examples");
    QVERIFY2(!examples.isEmpty(), "the example library was not found");
    // The location is set before the handler is created and scanned, so that the scan covers the
    // example library.
    setActiveLocations({QDir(examples).absolutePath()});
    LibraryHandler library;
    library.rescanLibrary();

    MemoryDesignDocument document(&library, nullptr);
    document.resize(1600, 1100);
    document.show();
    // The view has its real size only when the window is up. Fitting before that would be measured
    // against another viewport than the one compared below.
    QVERIFY(QTest::qWaitForWindowExposed(&document));
    QVERIFY(document.setDesign(VLNV(VLNV::COMPONENT, "corvena.org", "memsys", "memsys", "1.0"), "structural"));
    if (subItems)
    {
        document.filterAddressBlocks(false);
        document.filterAddressBlockRegisters(false);
        document.filterFields(false);
    }
    document.fitInView();

    QGraphicsView* view = document.getView();
    // The viewport's rectangle turned into scene coordinates, that is, the part of the scene that
    // can be seen at the current zoom and scroll position.
    const QRectF shown = view->mapToScene(view->viewport()->rect()).boundingRect();
    const QRectF drawn = document.getDiagram()->drawnItemsRect();
    // Both conditions are needed: shrinking far enough would make anything fit, and a readable
    // zoom alone could leave part of the drawing outside.
    QVERIFY2(document.getZoomLevel() >= document.readableZoom(), qPrintable(QString::number(document.getZoomLevel())));
    QVERIFY2(shown.contains(drawn), qPrintable(QStringLiteral("%1 %2 %3 %4 in %5 %6 %7 %8").arg(drawn.x())
        .arg(drawn.y()).arg(drawn.width()).arg(drawn.height()).arg(shown.x()).arg(shown.y()).arg(shown.width())
        .arg(shown.height())));
    QVERIFY(!document.getDiagram()->sceneRect().isEmpty());
    // A scene that took in the hidden window would be far taller than this. At the 983,040 units
    // that an uncondensed 64 KB space takes, 4 GB would be 65,536 times as tall.
    QVERIFY(document.getDiagram()->sceneRect().height() < 10000);
}

void tst_MemoryDesignDocument::fitOfATallDiagramShowsItsTop()
{
    // Uncondensed, a 64 KB space is 983,040 units tall: no readable zoom holds it.
    ShownUncondensedMaster tab(QStringLiteral("0"), QSize(800, 600));
    QVERIFY(tab.load());
    MemoryDesignDocument& document = tab.document;
    document.fitInView();

    // The fit stops at the lower zoom limit instead of shrinking until the whole height is
    // visible, so the view has to choose which part to show.
    QCOMPARE(document.getZoomLevel(), document.readableZoom());
    QGraphicsView* view = document.getView();
    const QRectF shown = view->mapToScene(view->viewport()->rect()).boundingRect();
    const QRectF drawn = document.getDiagram()->drawnItemsRect();
    QVERIFY2(shown.top() <= 0 && shown.left() <= drawn.left(), qPrintable(QString::number(shown.top())));
    // Confirms that the drawing really is cut off at the bottom. If it fitted, the check on the
    // top would pass without testing that choice.
    QVERIFY(shown.bottom() < drawn.bottom());
}

void tst_MemoryDesignDocument::opensAtTheDrawingsTopLeft_data()
{
    // The order matters because a tab loaded before it is shown is placed while the view does not
    // yet have its final size, and showing it must not leave it scrolled elsewhere.
    QTest::addColumn<bool>("shownFirst");
    // As the main window opens a memory design: loaded, then shown in the tab area.
    QTest::newRow("loaded, then shown") << false;
    QTest::newRow("shown, then loaded") << true;
}

// The address space stands in the middle of its column, and the scene reaches left of the column.
void tst_MemoryDesignDocument::opensAtTheDrawingsTopLeft()
{
    QFETCH(bool, shownFirst);
    MemoryDesignFixtures::Hierarchy hierarchy;
    MemoryDesignFixtures::platform(hierarchy);
    QWidget window;
    window.resize(1000, 500);
    // The window owns the document and deletes it. Since the window is declared after the
    // hierarchy, it goes first, and the library outlives the document using it.
    auto* document = new MemoryDesignDocument(&hierarchy.library, &window);
    if (shownFirst)
    {
        // The window has no layout, so the document does not follow its size by itself.
        document->resize(window.size());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    QVERIFY(document->setDesign(hierarchy.topVlnv(), QStringLiteral("structural")));
    if (!shownFirst)
    {
        document->resize(window.size());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    // fitInView is not called here, so the position checked is the one that opening the tab
    // produces.
    QGraphicsView* view = document->getView();
    const QRectF shown = view->mapToScene(view->viewport()->rect()).boundingRect();
    const QRectF drawn = document->getDiagram()->drawnItemsRect();
    const QString where = QString("%1, %2 shown of %3, %4").arg(shown.left()).arg(shown.top()).arg(drawn.left())
        .arg(drawn.top());
    // The left edge must match the drawing, not the scene, which reaches further left. One unit of
    // tolerance allows for scrolling in whole pixels.
    QVERIFY2(qAbs(shown.left() - drawn.left()) <= 1, qPrintable(where));
    // Whichever is higher, the drawing's top or scene height 0, must be visible: a drawing
    // starting at -20 needs -20, one starting at 30 still needs 0.
    QVERIFY2(shown.top() <= qMin(drawn.top(), qreal(0)), qPrintable(where));
}

void tst_MemoryDesignDocument::showRequestsHelpAndNeverLocks()
{
    MemoryDesignDocument document(library_->handler(), nullptr);
    // Attached before show, because showing the tab is what emits the request.
    QSignalSpy help(&document, &TabDocument::helpUrlRequested);
    document.show();
    QCOMPARE(help.count(), 1);
    QCOMPARE(help.first().first().toString(), QStringLiteral("memoryDesign/memoryDesign.html"));

    document.setProtection(true);
    // Protection is requested and must have no effect: this tab never reports itself as locked.
    QVERIFY(!document.isProtected());
    QCOMPARE(document.getSupportedDrawModes(), 1U);
    QCOMPARE(document.getFlags(), 5U);
}

// Supplies main with the application object that the widgets need. The moc output is included
// below because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(tst_MemoryDesignDocument)
#include "tst_MemoryDesignDocument.moc"
