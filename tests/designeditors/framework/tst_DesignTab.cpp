/*
 * Drives a design tab through its public calls and checks the outcome in the view, the diagram,
 * the library and the emitted signals. Most tests that need documents start from OpenTab, which
 * opens a component, a design and optionally a configuration on a library that logs its writes.
 * Dialogs are answered by a script shared between the tests, so it is reset before each of them.
 * Tests that depend on real geometry show the tab and wait for the window before they measure
 * anything.
 */
#include "designeditors/diagramkit/TestBox.h"
#include "designeditors/diagramkit/TestDesignTab.h"
#include "designeditors/diagramkit/TestDiagram.h"
#include "support/FakeLibrary.h"
#include "support/ScriptedUserDialogs.h"

#include <common/GenericEditProvider.h>
#include <designeditors/framework/GraphicsColumn.h>
#include <designeditors/framework/GraphicsColumnLayout.h>
#include <designeditors/framework/StickyNote.h>
#include <docmodel/component/Component.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/ColumnDesc.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>

#include <QCursor>
#include <QFile>
#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(DrawMode)

namespace
{
const VLNV TOP(VLNV::COMPONENT, "corvena.org", "test", "top", "1.0");
const VLNV DESIGN(VLNV::DESIGN, "corvena.org", "test", "top.design", "1.0");
const VLNV CONFIGURATION(VLNV::DESIGNCONFIGURATION, "corvena.org", "test", "top.cfg", "1.0");

// A library that records the save bracket and its writes and fails the writes of one document.
class RecordingLibrary : public FakeLibrary
{
public:
    // The call is logged before the outcome is decided, so a write that fails still appears in the
    // list. The default, empty identifier in failing matches none of the documents used here, so
    // every write succeeds until a test sets it.
    bool writeModelToFile(QSharedPointer<Document> model) override
    {
        calls.append("write " + model->getVlnv().getName());
        return model->getVlnv() != failing;
    }
    void beginSave() override { calls.append("begin"); }
    void endSave() override { calls.append("end"); }

    QStringList calls;
    VLNV failing;
};

// An opened tab with the documents behind it. The component is also put into the library, from
// where refreshWithoutComponentKeepsTab removes it again; the design is only handed to the tab.
// Without a configuration the tab gets a null pointer.
struct OpenTab
{
    explicit OpenTab(bool withConfiguration = true)
    {
        auto design = QSharedPointer<Design>::create(DESIGN);
        design->addColumn(QSharedPointer<ColumnDesc>::create("Components", ColumnTypes::COMPONENTS,
            ColumnTypes::COMPONENT, 199));
        QSharedPointer<DesignConfiguration> configuration;
        if (withConfiguration)
        {
            configuration = QSharedPointer<DesignConfiguration>::create(CONFIGURATION);
            configuration->setDesignRef(DESIGN);
        }
        component = QSharedPointer<Component>::create(TOP);
        library.add(component);
        tab.open(component, "structural", design, configuration);
    }

    // Has to stay above the tab: the tab receives its address on construction, and members are
    // destroyed in reverse order, so the library outlives the tab.
    RecordingLibrary library;
    QSharedPointer<Component> component;
    TestDesignTab tab {&library};
};
}

// The design tab: zoom and fit, the column headers while scrolling, protection, the visibility of
// notes, refresh, saving in one bracket, printing and what a tab without a diagram does.
class tst_DesignTab : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void zoomClamps_data();
    void zoomClamps();
    void fitInView();
    void fitEmptyDiagramKeepsZoom();
    void fitOfAScrolledViewShowsEveryItem();
    void zoomStepsKeepTheViewsCentre_data();
    void zoomStepsKeepTheViewsCentre();
    void headersFollowScrollAtZoom();
    void protectionReturnsToSelection();
    void visibilityAlwaysPassedOn();
    void saveWritesInOrder_data();
    void saveWritesInOrder();
    void refreshLoadsFreshCopy();
    void refreshWithoutComponentKeepsTab();
    void printsIntoPdf();
    void removesSelectedNotesInOneStep();
    void withoutDiagramNothingHappens();
};

void tst_DesignTab::initTestCase()
{
    // The declaration at the top lets a QVariant hold a DrawMode; this registration makes the type
    // known at run time, as a signal spy needs for an argument of that type.
    qRegisterMetaType<DrawMode>();
}

void tst_DesignTab::init()
{
    // The script is shared by the whole run. An answer or a recorded request left by one test
    // would otherwise reach the next, and withoutDiagramNothingHappens expects no requests at all.
    ScriptedUserDialogs::current().reset();
}

void tst_DesignTab::zoomClamps_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("zoom");
    // The range is 30 to 300 percent, and a value outside it is moved to the nearer end rather
    // than refused.
    QTest::newRow("above the range") << 350 << 300;
    QTest::newRow("below the range") << 20 << 30;
    QTest::newRow("inside") << 150 << 150;
}

void tst_DesignTab::zoomClamps()
{
    QFETCH(int, asked);
    QFETCH(int, zoom);
    TestDesignTab tab;
    QSignalSpy changed(&tab, &DesignWidget::zoomChanged);

    tab.setZoomLevel(asked);

    QCOMPARE(tab.getZoomLevel(), zoom);
    // The zoom is the view's scale in percent, equal in both directions: 20 is raised to 30 and
    // gives a factor of 0.3.
    QCOMPARE(tab.getView()->transform().m11(), zoom / 100.0);
    QCOMPARE(tab.getView()->transform().m22(), zoom / 100.0);
    QCOMPARE(changed.count(), 1);
}

void tst_DesignTab::fitInView()
{
    TestDesignTab tab;
    tab.resize(2400, 1800);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    QGraphicsView* view = tab.getView();
    // Leaves some 870 pixels of width beside the vertical scroll bar. An item 1000 units wide fits
    // at about 87 percent, which steps of ten round down to 80. At 1600 the height is far more
    // than 300 units need, so the width alone decides.
    view->setFixedSize(870 + 10 + view->verticalScrollBar()->width(), 1600);
    QCoreApplication::processEvents();
    // The scroll bar may get its final width only when the pending events have run, so the size is
    // worked out a second time.
    view->setFixedSize(870 + 10 + view->verticalScrollBar()->width(), 1600);
    tab.diagram()->addItem(new QGraphicsRectItem(0, 0, 1000, 300));

    tab.fitInView();

    QCOMPARE(tab.getZoomLevel(), 80);
}

void tst_DesignTab::fitEmptyDiagramKeepsZoom()
{
    TestDesignTab tab;
    tab.setZoomLevel(120);
    // Without items there is no rectangle to fit, so the zoom set before has to survive.
    tab.fitInView();
    QCOMPARE(tab.getZoomLevel(), 120);
}

// The column headers keep to the top of the shown area; fitting a scrolled view measures the
// items with the headers in their own place, so the fit is that of the items alone.
void tst_DesignTab::fitOfAScrolledViewShowsEveryItem()
{
    OpenTab open;
    open.tab.resize(1000, 700);
    open.tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&open.tab));
    // Keeps the pointer off the tab, so that a zoom anchored at the mouse cannot make the result
    // depend on where the pointer happens to be.
    QCursor::setPos(open.tab.mapToGlobal(QPoint(-50, -50)));
    auto* box = TestBox::create("u1", QPointF(160, 300));
    open.tab.diagram()->addItem(box);
    QGraphicsView* view = open.tab.getView();
    // Scrolling first moves the column headers away from their own place, which is the state the
    // fit has to cope with.
    view->verticalScrollBar()->setValue(3000);
    view->horizontalScrollBar()->setValue(800);

    open.tab.fitInView();

    // What no view can show, outside the scene, such as the half pixel of a pen at its edge, does
    // not count.
    const auto shows = [view](const QGraphicsItem* item) {
        return view->mapToScene(view->viewport()->rect()).boundingRect().contains(
            item->sceneBoundingRect() & view->sceneRect());
    };
    GraphicsColumn* column = open.tab.diagram()->getLayout()->getColumns().first();
    QVERIFY2(shows(box) && shows(column), qPrintable(QString::number(open.tab.getZoomLevel())));
    // The largest zoom in steps of ten that holds them: ten more does not.
    const int fitted = open.tab.getZoomLevel();
    QVERIFY(fitted > 100);
    open.tab.setZoomLevel(fitted + 10);
    // Centring on both items together gives them the best chance to fit, so if one is still cut
    // off, the zoom is the cause and not the scroll position.
    view->centerOn((box->sceneBoundingRect() | column->sceneBoundingRect()).center());
    QVERIFY(!shows(box) || !shows(column));
}

// The ribbon's zoom steps, 1:1 among them, keep the scene point in the middle of the view.
void tst_DesignTab::zoomStepsKeepTheViewsCentre_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("1:1 from a fitted 50") << 50 << 100;
    QTest::newRow("zoom in") << 100 << 110;
    QTest::newRow("zoom out") << 120 << 110;
}

void tst_DesignTab::zoomStepsKeepTheViewsCentre()
{
    QFETCH(int, from);
    QFETCH(int, to);
    TestDesignTab tab;
    tab.resize(1000, 700);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    QCursor::setPos(tab.mapToGlobal(QPoint(-50, -50)));
    tab.setZoomLevel(from);
    QGraphicsView* view = tab.getView();
    view->centerOn(5000, 4000);
    // Measured rather than taken as 5000, 4000, because the scroll bars move in whole pixels and
    // centerOn can end slightly beside the point asked for.
    const QPointF before = view->mapToScene(view->viewport()->rect().center());

    tab.setZoomLevel(to);

    const QPointF after = view->mapToScene(view->viewport()->rect().center());
    // Within the rounding of the scroll bars' whole pixels.
    QVERIFY2((after - before).manhattanLength() <= 4,
        qPrintable(QString("%1, %2 became %3, %4").arg(before.x()).arg(before.y()).arg(after.x()).arg(after.y())));
}

void tst_DesignTab::headersFollowScrollAtZoom()
{
    OpenTab open;
    GraphicsColumn* column = open.tab.diagram()->getLayout()->getColumns().first();
    open.tab.setZoomLevel(200);

    // Calls the slot directly with a scroll value in pixels. At 200 percent, 100 pixels are 50
    // scene units, and that is where the header has to start.
    open.tab.onVerticalScroll(100);

    QCOMPARE(column->rect().top(), 50.0);
}

void tst_DesignTab::protectionReturnsToSelection()
{
    OpenTab open;
    open.tab.diagram()->createStickyNote(QPointF(300, 300));
    // Starts from a mode other than selection, so that the return to it can be seen.
    open.tab.setMode(MODE_CONNECT);
    QCOMPARE(open.tab.diagram()->getMode(), MODE_CONNECT);
    QSignalSpy cleared(&open.tab, &DesignWidget::clearItemSelection);
    QSignalSpy modes(&open.tab, &DesignWidget::modeChanged);

    open.tab.setProtection(true);

    QVERIFY(open.tab.isProtected());
    QVERIFY(open.tab.diagram()->isProtected());
    QCOMPARE(open.tab.diagram()->getMode(), MODE_SELECT);
    QVERIFY(cleared.count() >= 1);
    QVERIFY(open.tab.diagram()->selectedItems().isEmpty());
    for (QGraphicsItem* item : open.tab.diagram()->items())
    {
        if (item->type() == StickyNote::Type)
        {
            // A disabled item receives no events and cannot be selected, which is what locks a
            // note while the tab is protected.
            QVERIFY(!item->isEnabled());
        }
    }
}

void tst_DesignTab::visibilityAlwaysPassedOn()
{
    OpenTab open;
    open.tab.diagram()->createStickyNote(QPointF(300, 300));
    // The first note found decides, which is enough because the test creates just one.
    auto isNoteVisible = [&open]() {
        for (QGraphicsItem* item : open.tab.diagram()->items())
        {
            if (item->type() == StickyNote::Type)
            {
                return item->isVisible();
            }
        }
        return false;
    };

    open.tab.setVisibilityControlState("Sticky Notes", false);
    QCOMPARE(open.tab.getVisibilityControls(), (QMap<QString, bool>{{"Sticky Notes", false}}));
    QVERIFY(!isNoteVisible());

    // A name that is not among the tab's controls adds no entry to the map, and it must not bring
    // the hidden notes back either.
    open.tab.setVisibilityControlState("Ports", true);
    QCOMPARE(open.tab.getVisibilityControls(), (QMap<QString, bool>{{"Sticky Notes", false}}));
    QVERIFY(!isNoteVisible());
}

void tst_DesignTab::saveWritesInOrder_data()
{
    QTest::addColumn<bool>("configuration");
    QTest::addColumn<QString>("failing");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("saved");

    // The component comes last, after the documents that belong to it, and the end of the bracket
    // follows whatever the writes returned.
    const QStringList all{"begin", "write top.cfg", "write top.design", "write top", "end"};
    QTest::newRow("configuration, design, component") << true << QString() << all << true;
    QTest::newRow("without configuration") << false << QString()
        << QStringList{"begin", "write top.design", "write top", "end"} << true;
    // A failed write does not stop the ones after it: the list of calls is the full one, and only
    // the result turns false.
    QTest::newRow("a failing first write, all tried") << true << "cfg" << all << false;
    QTest::newRow("a failing last write") << true << "component" << all << false;
}

void tst_DesignTab::saveWritesInOrder()
{
    QFETCH(bool, configuration);
    QFETCH(QString, failing);
    QFETCH(bool, saved);
    OpenTab open(configuration);
    // The rows name the failing document by a word; an empty word gives the empty identifier, so
    // that nothing fails.
    open.library.failing = failing == "cfg" ? CONFIGURATION : failing == "component" ? TOP : VLNV();
    // Set beforehand, so that a successful save has a mark to clear and a failed one has a mark to
    // keep.
    open.tab.setModified(true);
    QSignalSpy errors(&open.tab, &TabDocument::errorMessage);
    QSignalSpy savedSignals(&open.tab, &TabDocument::documentSaved);

    QCOMPARE(open.tab.save(), saved);

    QCOMPARE(open.tab.diagram()->interfaceUpdates, 1);
    QTEST(open.library.calls, "calls");
    QCOMPARE(open.tab.isModified(), !saved);
    QCOMPARE(savedSignals.count(), saved ? 1 : 0);
    // One message stands for the whole save. On failure the tab also stays modified and
    // documentSaved is not emitted, so the user can save again.
    QCOMPARE(errors.count(), saved ? 0 : 1);
    if (!saved)
    {
        QCOMPARE(errors.first().first().toString(), QString("Error saving design to disk."));
    }
}

void tst_DesignTab::refreshLoadsFreshCopy()
{
    RecordingLibrary library;
    auto component = QSharedPointer<Component>::create(TOP);
    component->getViews()->clear();
    auto design = QSharedPointer<Design>::create(DESIGN);
    library.add(design);
    library.add(component);
    TestDesignTab tab(&library);
    tab.open(component, "structural", design, QSharedPointer<DesignConfiguration>());
    tab.setModified(true);
    QSignalSpy refreshed(&tab, &TabDocument::refreshed);
    QSignalSpy modified(&tab, &TabDocument::modifiedChanged);
    // Opening the tab may have made copies already, so only the difference made by refresh counts.
    const int copies = library.copiesMade();

    tab.refresh();

    QCOMPARE(library.copiesMade(), copies + 1);
    // Shared pointers compare by address: the tab now edits another object, although the
    // identifier checked next is the same.
    QVERIFY(tab.getEditedComponent() != component);
    QCOMPARE(tab.getComponentVLNV(), TOP);
    QVERIFY(!tab.isModified());
    QCOMPARE(modified.count(), 1);
    QCOMPARE(refreshed.count(), 1);
    // No override cursor may be left on the application's stack, neither here nor when the refresh
    // fails.
    QVERIFY(!QApplication::overrideCursor());
}

void tst_DesignTab::refreshWithoutComponentKeepsTab()
{
    OpenTab open;
    open.tab.diagram()->createStickyNote(QPointF(300, 300));
    open.tab.setModified(true);
    // The tab keeps its own component, but the library can no longer supply one, so the refresh
    // has to give up before it discards anything.
    open.library.removeObject(TOP);
    QSignalSpy errors(&open.tab, &TabDocument::errorMessage);
    QSignalSpy refreshed(&open.tab, &TabDocument::refreshed);

    open.tab.refresh();

    QCOMPARE(errors.count(), 1);
    QCOMPARE(refreshed.count(), 0);
    QVERIFY(open.tab.isModified());
    // The step recorded for the sticky note is still there, which shows that the undo history was
    // not cleared along with a reload.
    QVERIFY(open.tab.getEditProvider()->canUndo());
    QVERIFY(open.tab.diagram()->getDesign());
    QCOMPARE(open.tab.getEditedComponent(), open.component);
    QVERIFY(!QApplication::overrideCursor());
}

void tst_DesignTab::printsIntoPdf()
{
    OpenTab open;
    auto* box = TestBox::create("cpu", QPointF(100, 100));
    open.tab.diagram()->addItem(box);
    QTemporaryDir folder;
    const QString pdf = folder.filePath("design.pdf");
    // Starts as portrait, so the landscape expected below can only have come from the printer that
    // the dialog was given.
    QPrinter::Orientation orientation = QPrinter::Portrait;
    // The answer has to be in place before print() is called, because it is used while that call
    // is running. The captured locals outlive both calls.
    ScriptedUserDialogs::current().answerDialog([&pdf, &orientation](QDialog& dialog) {
        auto* printDialog = qobject_cast<QPrintDialog*>(&dialog);
        QVERIFY(printDialog);
        orientation = printDialog->printer()->orientation();
        printDialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        printDialog->printer()->setOutputFileName(pdf);
        // Accepting would take the printer from the dialog's own fields again.
        dialog.done(QDialog::Accepted);
    });

    open.tab.print();

    QCOMPARE(orientation, QPrinter::Landscape);
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(4) == "%PDF");
    QVERIFY(file.size() > 1000);

    // A cancelled dialog prints nothing.
    const QString other = folder.filePath("other.pdf");
    ScriptedUserDialogs::current().answerDialog([&other](QDialog& dialog) {
        // A file name is set although the dialog is rejected, so a print that ignored the
        // cancellation would leave a file to find.
        qobject_cast<QPrintDialog*>(&dialog)->printer()->setOutputFileName(other);
        dialog.reject();
    });
    open.tab.print();
    QVERIFY(!QFile::exists(other));
}

void tst_DesignTab::removesSelectedNotesInOneStep()
{
    OpenTab open;
    TestDiagram* diagram = open.tab.diagram();
    diagram->createStickyNote(QPointF(300, 300));
    diagram->createStickyNote(QPointF(600, 300));
    // Taken after both notes exist: each has an entry among the design's extensions, so removing
    // them has to lower this number by two.
    const int extensions = diagram->getDesign()->getVendorExtensions()->size();
    // Forgets the steps that created the notes, so that whatever can be undone afterwards comes
    // from the removal.
    diagram->getEditProvider()->clear();
    for (QGraphicsItem* item : diagram->items())
    {
        // Selects the notes and clears the selection of everything else, so the removal meets
        // nothing but notes.
        item->setSelected(item->type() == StickyNote::Type);
    }

    open.tab.removeSelectedNotes();

    QCOMPARE(diagram->getDesign()->getVendorExtensions()->size(), extensions - 2);
    diagram->getEditProvider()->undo();
    // A single undo brought both notes back and emptied the history, so the removal was one step
    // and not one for each note.
    QVERIFY(!diagram->getEditProvider()->canUndo());
    QCOMPARE(diagram->getDesign()->getVendorExtensions()->size(), extensions);
}

void tst_DesignTab::withoutDiagramNothingHappens()
{
    FakeLibrary library;
    // The second argument leaves the tab without a diagram, as the check below confirms.
    TestDesignTab tab(&library, false);
    QSignalSpy modes(&tab, &DesignWidget::modeChanged);
    QVERIFY(tab.getComponentVLNV().isEmpty());
    QVERIFY(!tab.getDiagram());

    // Each of these calls has to return quietly without a diagram; the checks after them show that
    // no mode was announced and that neither print nor refresh asked for a dialog.
    tab.setMode(MODE_CONNECT);
    tab.setProtection(true);
    tab.setVisibilityControlState("Sticky Notes", false);
    tab.fitInView();
    tab.onVerticalScroll(40);
    tab.removeSelectedNotes();
    tab.print();
    tab.refresh();

    // With nothing to write, save reports failure rather than an empty success.
    QVERIFY(!tab.save());
    QCOMPARE(modes.count(), 0);
    QVERIFY(tab.getInstances().isEmpty());
    QVERIFY(ScriptedUserDialogs::current().requests().isEmpty());
}

QTEST_MAIN(tst_DesignTab)
#include "tst_DesignTab.moc"
