/*
 * Drives a DesignDiagram through test subclasses, without showing a view. A typical test builds a
 * Design in memory, hands it to setDesign together with a top component, acts through calls or
 * signals, and then reads the outcome from the scene's items, the edit provider, the design's
 * vendor extensions or the tab. Notes start as raw XML extensions, as if read from a file, since
 * opening a design is what turns them into note items. Zoom and related documents live in the tab,
 * so those tests construct the diagram with one. The naming pattern sits in QSettings, which
 * outlives a test, and is removed before each one.
 */
#include "designeditors/diagramkit/TestBox.h"
#include "designeditors/diagramkit/TestColumn.h"
#include "designeditors/diagramkit/TestDesignTab.h"
#include "designeditors/diagramkit/TestDiagram.h"

#include <common/GenericEditProvider.h>
#include <designeditors/docks/AdHocVisibilityEditor.h>
#include <designeditors/framework/Association.h>
#include <designeditors/framework/GraphicsColumn.h>
#include <designeditors/framework/GraphicsColumnLayout.h>
#include <designeditors/framework/StickyNote.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/CorvenaGroup.h>
#include <docmodel/common/GenericVendorExtension.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/ColumnDesc.h>

#include <QDomDocument>
#include <QGraphicsSceneWheelEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

// Lets the mode be taken out of the QVariant in which a signal spy stores the argument of
// modeChanged.
Q_DECLARE_METATYPE(DrawMode)

namespace
{
const VLNV TOP(VLNV::COMPONENT, "corvena.org", "test", "top", "1.0");
const VLNV LEAF(VLNV::COMPONENT, "corvena.org", "test", "leaf", "1.0");

QSharedPointer<GenericVendorExtension> storedExtension(const QString& xml)
{
    QDomDocument document;
    // The prefixes in these snippets are declared nowhere. That works because setContent leaves
    // namespace processing off by default and keeps a tag such as corvena:note as one plain name.
    document.setContent(xml);
    return QSharedPointer<GenericVendorExtension>::create(document.documentElement());
}

// A note at (400, 40) with one association end on the box "a" and one on empty space.
const QString NOTE_ON_BOX = "<corvena:note><corvena:position x=\"400\" y=\"40\"/><corvena:content>first"
    "</corvena:content><corvena:associations><corvena:position x=\"60\" y=\"100\"/>"
    "<corvena:position x=\"900\" y=\"900\"/></corvena:associations>"
    "<corvena:timestamp>t</corvena:timestamp></corvena:note>";
// Without an associations element this note adds no line, so lines counted in a test come from the
// other note.
const QString PLAIN_NOTE = "<corvena:note><corvena:position x=\"600\" y=\"300\"/><corvena:content>second"
    "</corvena:content><corvena:timestamp>t</corvena:timestamp></corvena:note>";

// A design with one column of components at x 0..199, the instance "a" in it and two notes.
QSharedPointer<Design> designWithNotes()
{
    // Every call builds new objects. setDesign replaces the raw notes in the design it is given,
    // so a test that opens a design afresh needs another one from here.
    auto design = QSharedPointer<Design>::create(VLNV(VLNV::DESIGN, "corvena.org", "test", "top.design", "1.0"));
    design->addColumn(QSharedPointer<ColumnDesc>::create("Components", ColumnTypes::COMPONENTS,
        ColumnTypes::COMPONENT, 199));
    auto instance = QSharedPointer<ComponentInstance>::create("a", QSharedPointer<ConfigurableVLNVReference>::create(LEAF));
    // The first association end of NOTE_ON_BOX, (60, 100), has to fall on the box placed here.
    // Moving either one changes the number of lines the loading test expects.
    instance->setPosition(QPointF(100, 60));
    design->getComponentInstances()->append(instance);
    design->getVendorExtensions()->append(storedExtension(NOTE_ON_BOX));
    design->getVendorExtensions()->append(storedExtension(PLAIN_NOTE));
    return design;
}

// The list follows the stacking order of the scene, not the order of the notes in the design, so a
// caller that needs a certain note has to look at its text.
QList<StickyNote*> notesOf(QGraphicsScene& scene)
{
    QList<StickyNote*> notes;
    for (QGraphicsItem* item : scene.items())
    {
        if (item->type() == StickyNote::Type)
        {
            notes.append(static_cast<StickyNote*>(item));
        }
    }
    return notes;
}

// Counts hidden items and children as well, since scene.items() returns them too. The comparison
// is with the exact type number, so a subclass with a type of its own is not counted under its
// base.
int countOfType(QGraphicsScene& scene, int type)
{
    int count = 0;
    for (QGraphicsItem* item : scene.items())
    {
        count += item->type() == type ? 1 : 0;
    }
    return count;
}

// A paint device that records where points are drawn.
class PointRecorder : public QPaintDevice
{
public:
    // QPainter sends its drawing here instead of to pixels. Points are stored as they were passed,
    // in drawing order, and the pen is the one last set before drawing.
    class Engine : public QPaintEngine
    {
    public:
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& state) override
        {
            // The painter passes on state changes lazily and flags what changed; the pen may be
            // read only when its flag is set.
            if (state.state() & DirtyPen)
            {
                pen = state.pen();
            }
        }
        // Pure virtual in QPaintEngine, so it needs a body even though pixmaps are of no interest.
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        // QPainter picks the overload by the kind of point it was given. Both fill the same list,
        // so the result does not depend on whether the grid is drawn with integer or real points.
        void drawPoints(const QPointF* points, int count) override
        {
            for (int i = 0; i < count; ++i)
            {
                drawn.append(points[i]);
            }
        }
        void drawPoints(const QPoint* points, int count) override
        {
            for (int i = 0; i < count; ++i)
            {
                drawn.append(points[i]);
            }
        }
        Type type() const override { return User; }

        QList<QPointF> drawn;
        QPen pen;
    };

    QPaintEngine* paintEngine() const override { return &engine; }

    // Mutable because paintEngine() is const in QPaintDevice but has to return a pointer to an
    // engine that can be changed.
    mutable Engine engine;

protected:
    // QPainter asks for these values when it starts on the device. Width and height give its
    // default window and viewport, so they must be positive.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric)
        {
        case PdmWidth:
        case PdmHeight:
            return 1000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        default:
            return 1;
        }
    }
};

// Republishes the protected drawBackground so that a test can call it with a painter and region of
// its own.
class GridDiagram : public TestDiagram
{
public:
    using TestDiagram::drawBackground;
};

// The inherited constructors are needed besides wheelEvent, because the zoom test passes in a tab
// and its edit provider.
class WheelDiagram : public TestDiagram
{
public:
    using TestDiagram::TestDiagram;
    using TestDiagram::wheelEvent;
};

// The diagram's own records of visibility changes and shown or hidden items.
class AdHocRecorder : public TestDiagram
{
public:
    // The overrides do not call the base class: they record what the diagram reports, in order,
    // and leave everything else alone.
    void onAdHocVisibilityChanged(const QString& portName, bool visible) override
    {
        changes.append(qMakePair(portName, visible));
    }
    void onShowAdHocPort(AdHocItem*) override { ++shown; }
    void onHideAdHocPort(AdHocItem*) override { ++hidden; }

    QList<QPair<QString, bool>> changes;
    int shown = 0;
    int hidden = 0;
};
}

// The design scene: opening a design with its notes, naming instances, the grid, zooming, modes,
// the visibility of notes, related documents, associations and the top component's ad-hoc ports.
class tst_DesignDiagram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void setDesignLoadsNotesOnce();
    void setDesignKeepsNoteGroupsAndNotesOfOtherKinds();
    void createInstanceName_data();
    void createInstanceName();
    void gridPointsOfRegion();
    void ctrlWheelZooms_data();
    void ctrlWheelZooms();
    void modeChangesClearSelectionUnlessSelect();
    void stickyNotesControlHidesNotesOnly();
    void instanceCountsFollowAddAndRemove();
    void associationDrawnFromNoteToBox();
    void associationOnNothingRecordsEmptyCommand();
    void selectAllSelectsColumns();
    void adHocData();
    void adHocVisibilityChangesCallOnce();
    void attachAndDetachEditor();
};

void tst_DesignDiagram::initTestCase()
{
    // QSignalSpy can store a DrawMode argument only if the type is registered at run time, so this
    // has to happen before the first spy on modeChanged.
    qRegisterMetaType<DrawMode>();
}

void tst_DesignDiagram::init()
{
    // Runs before each test function and each data row. Without it a pattern set by one row would
    // still be there for the next, and rows that expect the default template would fail.
    QSettings().remove("Policies/InstanceNames");
}

void tst_DesignDiagram::setDesignLoadsNotesOnce()
{
    TestDiagram diagram;
    QSignalSpy cleared(&diagram, &DesignDiagram::clearItemSelection);
    QSharedPointer<Design> design = designWithNotes();
    // Gives the undo stack something to lose: without this command the canUndo check below would
    // pass even if setDesign left the stack alone.
    diagram.getEditProvider()->addCommand(QSharedPointer<QUndoCommand>(new QUndoCommand()));

    // The design configuration is null here and in the other tests; a design opens without one.
    QVERIFY(diagram.setDesign(QSharedPointer<Component>::create(TOP), design, QSharedPointer<DesignConfiguration>()));

    QCOMPARE(cleared.count(), 1);
    QVERIFY(!diagram.getEditProvider()->canUndo());
    QVERIFY(!diagram.isLoading());
    QCOMPARE(diagram.getLayout()->getColumns().size(), 1);
    QCOMPARE(diagram.getInstances().size(), 1);
    QCOMPARE(notesOf(diagram).size(), 2);
    // The note's end on the box got its line; the end on nothing is kept without one.
    QCOMPARE(countOfType(diagram, Association::Type), 1);
    QList<StickyNote*> notes = notesOf(diagram);
    // The notes come in stacking order, so the one with the associations is found by its text.
    StickyNote* first = notes.first()->getText() == "first" ? notes.first() : notes.last();
    QCOMPARE(first->getAssociationPositions().size(), 2);

    // The design holds each note's own group, not the read copies beside them.
    int noteExtensions = 0;
    for (const QSharedPointer<VendorExtension>& extension : *design->getVendorExtensions())
    {
        if (extension->type() == "corvena:note")
        {
            ++noteExtensions;
            // A successful cast would mean that the raw extension read from XML is still in the
            // design, and the note would then be stored twice.
            QVERIFY(!extension.dynamicCast<GenericVendorExtension>());
        }
    }
    QCOMPARE(noteExtensions, 2);

    // Opening a fresh copy again, as a refresh does, replaces everything shown before.
    QVERIFY(diagram.setDesign(QSharedPointer<Component>::create(TOP), designWithNotes(),
        QSharedPointer<DesignConfiguration>()));
    QCOMPARE(notesOf(diagram).size(), 2);
    QCOMPARE(diagram.getLayout()->getColumns().size(), 1);
    QCOMPARE(diagram.getInstances().size(), 1);
    QVERIFY(!diagram.getEditProvider()->canUndo());
}

void tst_DesignDiagram::setDesignKeepsNoteGroupsAndNotesOfOtherKinds()
{
    // A design may already hold a note's own group (opened before); only a read note is rebuilt.
    auto design = QSharedPointer<Design>::create(VLNV(VLNV::DESIGN, "corvena.org", "test", "d", "1.0"));
    // Same type name as a read note but another class: it is the class that tells a note's own
    // group from a raw extension.
    auto group = QSharedPointer<CorvenaGroup>::create("corvena:note");
    design->getVendorExtensions()->append(group);
    design->getVendorExtensions()->append(storedExtension(PLAIN_NOTE));
    // The prefix counts too: an extension called note under another prefix must be left as it is.
    design->getVendorExtensions()->append(storedExtension("<acme:note>keep</acme:note>"));

    TestDiagram diagram;
    diagram.setDesign(QSharedPointer<Component>::create(TOP), design, QSharedPointer<DesignConfiguration>());

    // Just the raw note becomes an item; the group that was already there does not get one.
    QCOMPARE(notesOf(diagram).size(), 1);
    QCOMPARE(design->getVendorExtensions()->size(), 3);
    QVERIFY(design->getVendorExtensions()->contains(group));
    // Opening takes out the raw note at index 1, so this extension moves up from 2 to 1. The
    // rebuilt note adds its own group, which brings the size back to 3.
    QCOMPARE(design->getVendorExtensions()->at(1)->type(), QString("acme:note"));
}

void tst_DesignDiagram::createInstanceName_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("used");
    QTest::addColumn<QString>("name");

    // An empty pattern means that the setting is left absent. The result shows the default: the
    // component name, an underscore and a number starting at 0.
    QTest::newRow("no setting: default template") << QString() << QStringList() << "cpu_0";
    // Numbers are tried upwards: cpu_0 and cpu_1 are in use, so the first free one is cpu_2.
    QTest::newRow("used names skipped") << QString() << QStringList{"cpu_0", "cpu_1"} << "cpu_2";
    QTest::newRow("hyphen") << "$ComponentName$-$InstanceNumber$" << QStringList() << "cpu-0";
    // Placeholders in the wrong case are not replaced, so the template itself comes back as the
    // name.
    QTest::newRow("placeholders compare with case") << "$componentname$_$instancenumber$" << QStringList()
        << "$componentname$_$instancenumber$";
    QTest::newRow("used names compare with case") << QString() << QStringList{"CPU_0"} << "cpu_0";
    // Mended: without a number the template cannot change by numbering; one is appended.
    QTest::newRow("mended: no number, free") << "core_$ComponentName$" << QStringList() << "core_cpu";
    // core_cpu is taken, so a number is appended. Counting begins at 1, not 0: core_cpu_0 is free
    // here and still not chosen. With core_cpu_1 taken as well, the result is core_cpu_2.
    QTest::newRow("mended: no number, taken") << "core_$ComponentName$" << QStringList{"core_cpu", "core_cpu_1"}
        << "core_cpu_2";
}

void tst_DesignDiagram::createInstanceName()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, used);
    // Writing an empty string would create the setting; skipping the write tests its absence.
    if (!pattern.isEmpty())
    {
        QSettings().setValue("Policies/InstanceNames", pattern);
    }
    auto design = QSharedPointer<Design>::create(VLNV(VLNV::DESIGN, "corvena.org", "test", "d", "1.0"));
    for (const QString& name : used)
    {
        // Names count as used because instances in the opened design carry them, so the design has
        // to be filled before setDesign.
        design->getComponentInstances()->append(
            QSharedPointer<ComponentInstance>::create(name, QSharedPointer<ConfigurableVLNVReference>::create(LEAF)));
    }
    TestDiagram diagram;
    diagram.setDesign(QSharedPointer<Component>::create(TOP), design, QSharedPointer<DesignConfiguration>());

    QTEST(diagram.createInstanceName("cpu"), "name");
}

void tst_DesignDiagram::gridPointsOfRegion()
{
    GridDiagram diagram;
    PointRecorder device;
    QPainter painter(&device);
    // The start of the region is rounded towards zero to the grid of 10: -15 gives -10 and 23
    // gives 20. The right and bottom edges are left out, so x ends at 30 and y at 50, which makes
    // 5 * 4 = 20 points.
    diagram.drawBackground(&painter, QRectF(QPointF(-15, 23), QPointF(40, 60)));
    painter.end();

    QList<QPointF> expected;
    // The lists are compared in order, so the loops nest as the drawing does: column by column,
    // downwards in each.
    for (int x : {-10, 0, 10, 20, 30})
    {
        for (int y : {20, 30, 40, 50})
        {
            expected.append(QPointF(x, y));
        }
    }
    QCOMPARE(device.engine.drawn, expected);
    QCOMPARE(device.engine.pen.color(), QColor(Qt::black));
    // A cosmetic pen keeps its width in pixels whatever the zoom, so grid points do not grow when
    // the view is enlarged.
    QVERIFY(device.engine.pen.isCosmetic());
}

void tst_DesignDiagram::ctrlWheelZooms_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<bool>("accepted");

    // The zoom starts at 100, and a notch of 120 changes it by 10.
    QTest::newRow("ctrl, a notch up") << int(Qt::ControlModifier) << 120 << 110 << true;
    QTest::newRow("ctrl, a notch down") << int(Qt::ControlModifier) << -120 << 90 << true;
    // -23 * 10 / 120 is about -1.9 and is cut towards zero to -1, giving 99; rounding down would
    // give 98.
    QTest::newRow("ctrl, a small step toward zero") << int(Qt::ControlModifier) << -23 << 99 << true;
    // Ctrl has to be the sole modifier. With Shift added, the zoom stays and the event is left for
    // scrolling.
    QTest::newRow("ctrl and shift scroll") << int(Qt::ControlModifier | Qt::ShiftModifier) << 120 << 100 << false;
    QTest::newRow("no modifier scrolls") << 0 << 120 << 100 << false;
}

void tst_DesignDiagram::ctrlWheelZooms()
{
    QFETCH(int, modifiers);
    QFETCH(int, delta);
    QFETCH(bool, accepted);

    // The wheel zooms the tab that shows the diagram.
    TestDesignTab tab(nullptr, false);
    WheelDiagram diagram(nullptr, tab.getEditProvider(), &tab);

    QGraphicsSceneWheelEvent event(QEvent::GraphicsSceneWheel);
    event.setDelta(delta);
    event.setModifiers(Qt::KeyboardModifiers(modifiers));
    // Starts from the opposite of the expected flag, so the test passes only if the handler sets
    // it itself, both when it zooms and when it leaves the event to others.
    event.setAccepted(!accepted);
    diagram.wheelEvent(&event);

    QCOMPARE(event.isAccepted(), accepted);
    QTEST(tab.getZoomLevel(), "zoom");
}

void tst_DesignDiagram::modeChangesClearSelectionUnlessSelect()
{
    TestDiagram diagram;
    QSignalSpy modes(&diagram, &DesignDiagram::modeChanged);
    QSignalSpy cleared(&diagram, &DesignDiagram::clearItemSelection);

    // The diagram starts in select mode, so setting it again is no change and emits nothing.
    diagram.setMode(MODE_SELECT);
    QCOMPARE(modes.count(), 0);
    diagram.setMode(MODE_STICKY_NOTE);
    diagram.setMode(MODE_SELECT);

    QCOMPARE(modes.count(), 2);
    QCOMPARE(modes.at(0).first().value<DrawMode>(), MODE_STICKY_NOTE);
    QCOMPARE(modes.at(1).first().value<DrawMode>(), MODE_SELECT);
    // Of the two changes, the one to the note mode cleared the selection; going back to select
    // left it alone.
    QCOMPARE(cleared.count(), 1);
}

void tst_DesignDiagram::stickyNotesControlHidesNotesOnly()
{
    TestDiagram diagram;
    diagram.setDesign(QSharedPointer<Component>::create(TOP), designWithNotes(), QSharedPointer<DesignConfiguration>());
    TestBox* box = static_cast<TestBox*>(diagram.getInstances().first());

    diagram.setVisibilityControlState("Sticky Notes", false);
    // The scene's item list includes hidden items. If it did not, this loop would find no notes
    // and check nothing.
    for (QGraphicsItem* item : diagram.items())
    {
        if (item->type() == StickyNote::Type || item->type() == Association::Type)
        {
            QVERIFY(!item->isVisible());
        }
    }
    QVERIFY(box->isVisible());

    // Switching on another control must not bring the notes back: they stay hidden until their own
    // control is set.
    diagram.setVisibilityControlState("Connections", true);
    QVERIFY(!notesOf(diagram).first()->isVisible());
    diagram.setVisibilityControlState("Sticky Notes", true);
    QVERIFY(notesOf(diagram).first()->isVisible());
}

void tst_DesignDiagram::instanceCountsFollowAddAndRemove()
{
    TestDesignTab tab(nullptr, false);
    TestDiagram diagram(nullptr, tab.getEditProvider(), &tab);
    auto design = QSharedPointer<Design>::create(VLNV(VLNV::DESIGN, "corvena.org", "test", "d", "1.0"));
    // Left over on purpose: the design opened next has no instances, so LEAF must have gone from
    // the list afterwards.
    tab.addRelatedVLNV(LEAF);
    diagram.setDesign(QSharedPointer<Component>::create(TOP), design, QSharedPointer<DesignConfiguration>());
    // Emptied and the top component counted once.
    QCOMPARE(tab.getRelatedVLNVs(), QList<VLNV>{TOP});

    // These boxes are not added to the scene and stay owned here. The signals emitted below do the
    // counting by themselves.
    QScopedPointer<TestBox> first(TestBox::create("a", QPointF(), LEAF));
    QScopedPointer<TestBox> second(TestBox::create("b", QPointF(), LEAF));
    emit diagram.componentInstantiated(first.data());
    emit diagram.componentInstantiated(second.data());
    emit diagram.componentInstanceRemoved(second.data());
    // Two were added and one removed, so LEAF still counts once and stays listed. TOP was counted
    // first yet stands second, so the list does not follow the order of counting.
    QCOMPARE(tab.getRelatedVLNVs(), (QList<VLNV>{LEAF, TOP}));
    emit diagram.componentInstanceRemoved(first.data());
    QCOMPARE(tab.getRelatedVLNVs(), QList<VLNV>{TOP});
    // Removing what is not counted changes nothing.
    emit diagram.componentInstanceRemoved(first.data());
    QCOMPARE(tab.getRelatedVLNVs(), QList<VLNV>{TOP});
}

void tst_DesignDiagram::associationDrawnFromNoteToBox()
{
    TestDiagram diagram;
    auto design = QSharedPointer<Design>::create(VLNV(VLNV::DESIGN, "corvena.org", "test", "d", "1.0"));
    diagram.setDesign(QSharedPointer<Component>::create(TOP), design, QSharedPointer<DesignConfiguration>());
    auto* box = TestBox::create("a", QPointF(100, 200));
    // The scene takes ownership of the box.
    diagram.addItem(box);
    diagram.createStickyNote(QPointF(400, 100));
    StickyNote* note = notesOf(diagram).first();
    // Creating a note does two things at once: it records an undoable command and puts the note's
    // group into the design.
    QVERIFY(diagram.getEditProvider()->canUndo());
    QCOMPARE(design->getVendorExtensions()->size(), 1);

    diagram.onBeginAssociation(note);
    QCOMPARE(diagram.getInteractionState(), int(DesignDiagram::STATE_ASSOCIATION));
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
    // Beginning only sets the state and the cursor; the temporary line appears with the first
    // update of the pointer's position.
    QVERIFY(!diagram.isAssociationLineDrawn());
    // This point lies on the box, and the cross cursor shows that an association could end here.
    diagram.updateAssociationLine(QPointF(100, 240));
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::CrossCursor);
    QVERIFY(diagram.isAssociationLineDrawn());

    diagram.endAssociation(QPointF(100, 240));
    QCOMPARE(diagram.getInteractionState(), int(DesignDiagram::STATE_IDLE));
    // Override cursors form a stack for the whole application, so one left behind would also show
    // up in the tests that follow.
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(countOfType(diagram, Association::Type), 1);
    // Both sides know of the association: the box lists the line, and the note stores the position
    // of its end.
    QCOMPARE(box->getAssociations().size(), 1);
    QCOMPARE(note->getAssociationPositions().size(), 1);
    // The line drawn is the only line of the scene: the temporary one has gone.
    QCOMPARE(countOfType(diagram, QGraphicsLineItem::Type), 0);
}

void tst_DesignDiagram::associationOnNothingRecordsEmptyCommand()
{
    TestDiagram diagram;
    diagram.createStickyNote(QPointF(400, 100));
    StickyNote* note = notesOf(diagram).first();
    // Creating the note left a command behind. With the stack emptied, canUndo below can be true
    // only through the association.
    diagram.getEditProvider()->clear();

    diagram.onBeginAssociation(note);
    diagram.updateAssociationLine(QPointF(900, 900));
    diagram.endAssociation(QPointF(900, 900));

    QCOMPARE(countOfType(diagram, Association::Type), 0);
    // Ending on empty space draws nothing but still leaves one step to undo.
    QVERIFY(diagram.getEditProvider()->canUndo());
    QCOMPARE(diagram.getInteractionState(), int(DesignDiagram::STATE_IDLE));
    QVERIFY(!QApplication::overrideCursor());
}

void tst_DesignDiagram::selectAllSelectsColumns()
{
    TestDiagram diagram;
    for (const QString& name : {"A", "B", "C"})
    {
        diagram.addColumn(QSharedPointer<ColumnDesc>::create(name, ColumnTypes::COMPONENTS, ColumnTypes::COMPONENT, 199));
    }
    auto* box = TestBox::create("a", QPointF(100, 80));
    diagram.getLayout()->getColumns().first()->addItem(box);
    // Has to come before setSelected, which does nothing on an item that is not selectable.
    box->setFlag(QGraphicsItem::ItemIsSelectable);
    box->setSelected(true);

    diagram.selectAll();

    // Exactly the three columns: the box, selected before, has lost its selection.
    QCOMPARE(diagram.selectedItems().size(), 3);
    for (GraphicsColumn* column : diagram.getLayout()->getColumns())
    {
        QVERIFY(column->isSelected());
    }
}

void tst_DesignDiagram::adHocData()
{
    auto component = QSharedPointer<Component>::create(TOP);
    auto port = QSharedPointer<Port>::create("a");
    // The component and the stored data disagree about "a", which shows below which of them wins.
    port->setAdHocVisible(true);
    component->getPorts()->append(port);
    component->getPorts()->append(QSharedPointer<Port>::create("b"));

    TestDiagram diagram;
    diagram.setAdHocData(component, {{"a", false}, {"z", true}});

    const QMap<QString, bool> stored{{"a", false}, {"b", false}, {"z", true}};
    // Stored values come first, so "a" is hidden although its port says visible. "b" is not stored
    // and takes its port's value. "z" has no port but is kept.
    QCOMPARE(diagram.getPortAdHocVisibilities(), stored);
    QVERIFY(!diagram.isPortAdHocVisible("never"));
    // The stored "z" adds an entry to the visibilities, not a port.
    QCOMPARE(diagram.getPorts()->size(), 2);

    // Without stored data the ports alone decide. The earlier values are replaced, not merged: "z"
    // is gone and "a" is visible again.
    diagram.setAdHocData(component);
    QCOMPARE(diagram.getPortAdHocVisibilities(), (QMap<QString, bool>{{"a", true}, {"b", false}}));
    QCOMPARE(diagram.adHocIdentifier(), QString("top-level"));
}

void tst_DesignDiagram::adHocVisibilityChangesCallOnce()
{
    AdHocRecorder diagram;
    diagram.setAdHocData(QSharedPointer<Component>::create(TOP), {{"a", true}});

    // "a" is visible already, so this call reports nothing; for "b" the first call reports the
    // change and the second does not.
    diagram.showAdHocPort("a");
    diagram.showAdHocPort("b");
    diagram.showAdHocPort("b");
    QCOMPARE(diagram.changes, (QList<QPair<QString, bool>>{{"b", true}}));

    // Absent counts as hidden.
    diagram.setPortAdHocVisible("c", nullptr, false);
    diagram.setPortAdHocVisible("a", nullptr, true);
    QCOMPARE(diagram.shown + diagram.hidden, 0);
    diagram.setPortAdHocVisible("a", nullptr, false);
    // The first call that makes "c" visible also adds it to the visibilities, as the last check
    // shows.
    diagram.setPortAdHocVisible("c", nullptr, true);
    QCOMPARE(diagram.hidden, 1);
    QCOMPARE(diagram.shown, 1);
    QVERIFY(diagram.isPortAdHocVisible("c"));
}

void tst_DesignDiagram::attachAndDetachEditor()
{
    class CountingDiagram : public TestDiagram
    {
    public:
        using TestDiagram::receivers;
    };
    // Lives on the stack and so outlasts the diagram, which is deleted while still attached at the
    // end of the test.
    AdHocVisibilityEditor editor(nullptr);
    auto* diagram = new CountingDiagram;
    diagram->attach(&editor);
    // Attaching twice must leave one connection, or the editor would be told of each change twice.
    diagram->attach(&editor);
    QCOMPARE(diagram->receivers(SIGNAL(contentChanged())), 1);
    diagram->detach(&editor);
    QCOMPARE(diagram->receivers(SIGNAL(contentChanged())), 0);
    diagram->attach(&editor);
    // Deleting an attached diagram has to leave the editor in a state in which it can still be
    // destroyed normally afterwards.
    delete diagram;
}

// Unlike plain geometry, scenes, tabs and override cursors need a full QApplication, which this
// macro creates.
QTEST_MAIN(tst_DesignDiagram)
#include "tst_DesignDiagram.moc"
