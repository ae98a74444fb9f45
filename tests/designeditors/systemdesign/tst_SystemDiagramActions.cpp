/*
 * Checks how a SystemDesignDiagram answers selections, double clicks, packaging of a draft and the
 * context menu's queries, for SW designs and system designs. open() builds a new diagram from a
 * design builder and turns its signals into lines of text in events_, which the tests compare with
 * expected lists. item() finds a graphics item by a text key, so data rows can name their targets
 * as strings. The library is built once and shared, so a component packaged by one row is still
 * there for the next. Answers to dialogs must be queued before the action that raises them.
 */
#include "SystemDesignFixtures.h"

#include "support/ScriptedUserDialogs.h"

#include <designeditors/systemdesign/SWComponentItem.h>
#include <designeditors/systemdesign/SWInterfaceItem.h>
#include <designeditors/systemdesign/SWPortItem.h>
#include <designeditors/systemdesign/SystemDesignDiagram.h>

#include <common/GenericEditProvider.h>
#include <common/LibraryPathSelector.h>
#include <common/LibrarySelectorWidget.h>
#include <common/NewObjectDialog.h>
#include <designeditors/framework/DiagramUtilities.h>
#include <designeditors/framework/GraphicsConnection.h>
#include <designeditors/framework/GraphicsColumnLayout.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <library/LibraryHandler.h>

#include <QComboBox>
#include <QGraphicsSceneMouseEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace SystemDesignFixtures;

namespace
{
const VLNV NESTED = vlnv(VLNV::COMPONENT, "nested");
const VLNV PACKAGED(VLNV::COMPONENT, "corvena.org", "sys", "packaged", "1.0");

// The queries the context menu asks, reached directly.
class ActionsDiagram : public SystemDesignDiagram
{
public:
    using SystemDesignDiagram::SystemDesignDiagram;
    using SystemDesignDiagram::canOpenComponent;
    using SystemDesignDiagram::isHierarchicalComponent;
};

// The design instantiation reference alone makes a view hierarchical here: "sw" gets "sw_design",
// while a flat view gets none. No instantiation of that name is added to the component.
QSharedPointer<View> view(const QString& name, bool hierarchical)
{
    auto result = QSharedPointer<View>::create(name);
    if (hierarchical)
    {
        result->setDesignInstantiationRef(name + QStringLiteral("_design"));
    }
    return result;
}

// Builds the component in memory only; initTestCase() puts it into the library. The implementation
// has to suit its use, SW for instances and HW for mapping boxes.
QSharedPointer<Component> componentWithViews(const QString& name, CorvenaAttribute::Implementation implementation,
    const QList<QSharedPointer<View>>& views)
{
    auto component = QSharedPointer<Component>::create(vlnv(VLNV::COMPONENT, name));
    component->setImplementation(implementation);
    for (const QSharedPointer<View>& each : views)
    {
        component->getViews()->append(each);
    }
    return component;
}

// The SW instances "nest", "nestactive", "nestflat" and "nestgone" of "nested" (views "sw"
// hierarchical, "plain" flat) with the last three's active views as named, a draft "draft" and
// the mapping boxes "cpu" (a flat board), "hier" (a hierarchical board) and "ghost" (missing).
void systemDesign(Design& design)
{
    addHW(design, "cpu", "flatboard");
    addHW(design, "hier", "hierboard");
    addHW(design, "ghost", "missing");
    for (const char* name : {"nest", "nestactive", "nestflat", "nestgone"})
    {
        addSW(design, name, "nested");
    }
    // Without a component name the instance is a draft: its component reference is not a valid
    // VLNV.
    addSW(design, "draft", QString());
}

// What the diagram asked of the main window and the user, without the selection feedback.
QStringList requests(const QStringList& events)
{
    QStringList result;
    for (const QString& event : events)
    {
        // Events start with their kind and a space, so "open design nested sw" and "dialog Add
        // Component to Library" stay, while "component nest" and "help ..." go.
        if (event.startsWith("open ") || event.startsWith("dialog "))
        {
            result.append(event);
        }
    }
    return result;
}
}

class tst_SystemDiagramActions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void selectionDrivesDocksAndHelp_data();
    void selectionDrivesDocksAndHelp();
    void doubleClick_data();
    void doubleClick();
    void columnEdit_data();
    void columnEdit();
    void packagedDraftOpensEditorOnContinue_data();
    void packagedDraftOpensEditorOnContinue();
    void failedPackagingWriteLeavesTheDraft();
    void contextMenuQueries_data();
    void contextMenuQueries();

private:
    void open(bool onlySW, const DesignBuilder& build);
    // "name" of an instance box, "instance.port" or a top interface's name, "connection:name",
    // "column:name"; empty for none.
    QGraphicsItem* item(const QString& key) const;
    void doubleClickOn(QGraphicsItem* target);

    // Declared before the diagram and thus destroyed after it, as the diagram works on the
    // library's handler.
    QScopedPointer<TestLibrary> library_;
    QSharedPointer<GenericEditProvider> provider_;
    QScopedPointer<ActionsDiagram> diagram_;
    QSharedPointer<Design> design_;
    // Holds the signals in the order they were emitted; the tests compare that order too.
    QStringList events_;
};

void tst_SystemDiagramActions::initTestCase()
{
    library_.reset(new TestLibrary);
    addComponents(*library_);
    // "sw" has to remain the only hierarchical view of "nested": a double click on "nest", which
    // has no active view, is expected to open just that one.
    library_->add(componentWithViews("nested", CorvenaAttribute::SW, {view("sw", true), view("plain", false)}),
        "nested");
    library_->add(componentWithViews("flatboard", CorvenaAttribute::HW, {view("rtl", false)}), "flatboard");
    library_->add(componentWithViews("hierboard", CorvenaAttribute::HW, {view("structure", true)}), "hierboard");
}

// The diagram is not built here, because the rows need different kinds of designs; each test calls
// open() itself.
void tst_SystemDiagramActions::init()
{
    ScriptedUserDialogs::current().reset();
}

// Replaces the diagram, the edit provider and the design together, so no selection, undo step or
// lock is carried over from an earlier row. The flag also picks the top component and the document
// names: "stack" for a SW design, "board" for a system design.
void tst_SystemDiagramActions::open(bool onlySW, const DesignBuilder& build)
{
    // The old diagram goes before the provider it was built with is replaced.
    diagram_.reset();
    // A new provider starts with an empty history, which the canUndo() checks depend on.
    provider_ = QSharedPointer<GenericEditProvider>::create(20);
    diagram_.reset(new ActionsDiagram(onlySW, library_->handler(), provider_, nullptr));
    design_ = QSharedPointer<Design>::create(vlnv(VLNV::DESIGN, onlySW ? "stack.swdesign" : "board.sysdesign"));
    build(*design_);
    auto configuration = QSharedPointer<DesignConfiguration>::create(
        vlnv(VLNV::DESIGNCONFIGURATION, onlySW ? "stack.swdesigncfg" : "board.sysdesigncfg"));
    // Active views are stored by instance name. "nest" has no entry, and "gone" is not a view of
    // "nested", which gives the two special cases of the double click test.
    configuration->addViewConfiguration("nestactive", "sw");
    configuration->addViewConfiguration("nestflat", "plain");
    configuration->addViewConfiguration("nestgone", "gone");
    QVERIFY(diagram_->setDesign(topComponent(onlySW ? "stack" : "board"), design_, configuration));

    // Cleared after loading and before connecting, so the list holds only what the test itself
    // sets off.
    events_.clear();
    SystemDesignDiagram* diagram = diagram_.data();
    connect(diagram, &DesignDiagram::componentSelected, this,
        [this](ComponentItem* box) { events_.append("component " + box->name()); });
    // A port is written with its owner, as in "drv.uart"; a top interface has no owner and is
    // written as its plain name, as in "c".
    connect(diagram, &DesignDiagram::interfaceSelected, this, [this](ConnectionEndpoint* end) {
        events_.append("interface " + (end->getOwnerItem() ? end->getOwnerItem()->name() + "." : QString()) +
            end->name());
    });
    connect(diagram, &DesignDiagram::connectionSelected, this,
        [this](GraphicsConnection* connection) { events_.append("connection " + connection->name()); });
    connect(diagram, &DesignDiagram::clearItemSelection, this, [this] { events_.append("clear"); });
    connect(diagram, &DesignDiagram::helpUrlRequested, this, [this](const QString& url) { events_.append("help " + url); });
    connect(diagram, &DesignDiagram::openComponent, this,
        [this](const VLNV& vlnv) { events_.append("open component " + vlnv.getName()); });
    connect(diagram, &DesignDiagram::openSWDesign, this, [this](const VLNV& vlnv, const QString& viewName) {
        events_.append("open design " + vlnv.getName() + " " + viewName);
    });
    // The text differs from the one for openSWDesign, so a test can tell which signal was sent.
    // Both begin with "open " and pass the filter in requests().
    connect(diagram, &DesignDiagram::openDesign, this, [this](const VLNV& vlnv, const QString& viewName) {
        events_.append("open HW design " + vlnv.getName() + " " + viewName);
    });
}

QGraphicsItem* tst_SystemDiagramActions::item(const QString& key) const
{
    if (key.isEmpty())
    {
        return nullptr;
    }
    // The 7 cut off below is the length of "column:", as the 11 further down is that of
    // "connection:".
    if (key.startsWith("column:"))
    {
        // Columns are looked up in the layout, and the search ends here either way, so a column
        // key cannot match an instance box of the same name.
        for (GraphicsColumn* column : diagram_->getLayout()->getColumns())
        {
            if (column->name() == key.mid(7))
            {
                return column;
            }
        }
        return nullptr;
    }
    // Connections and the other items have separate name spaces: with the prefix only connections
    // can match, without it only boxes and endpoints.
    const bool connection = key.startsWith("connection:");
    const QString name = connection ? key.mid(11) : key;
    for (QGraphicsItem* each : diagram_->items())
    {
        if (auto* line = dynamic_cast<GraphicsConnection*>(each))
        {
            if (connection && line->name() == name)
            {
                return line;
            }
        }
        else if (auto* box = dynamic_cast<ComponentItem*>(each))
        {
            if (!connection && box->name() == name)
            {
                return box;
            }
        }
        else if (auto* end = dynamic_cast<ConnectionEndpoint*>(each))
        {
            // Built like the text of the interface event, so a key such as "drv.uart" can be used
            // for both.
            const QString path =
                (end->getOwnerItem() ? end->getOwnerItem()->name() + QLatin1Char('.') : QString()) + end->name();
            // Endpoints of this one type are passed over even when their path matches, and the
            // search goes on to another endpoint with that path.
            if (!connection && path == name && each->type() != QGraphicsItem::UserType + 9)
            {
                return end;
            }
        }
    }
    return nullptr;
}

// At the first grid point where the target, or a label of it, is the topmost item.
void tst_SystemDiagramActions::doubleClickOn(QGraphicsItem* target)
{
    const QRectF bounds = target->sceneBoundingRect();
    // Rounds up to the next multiple of 10 inside the bounds: a top edge at 23 starts the scan at
    // 30. The bottom and right edges themselves are left out.
    for (qreal y = std::ceil(bounds.top() / 10) * 10; y < bounds.bottom(); y += 10)
    {
        for (qreal x = std::ceil(bounds.left() / 10) * 10; x < bounds.right(); x += 10)
        {
            const QPointF point(x, y);
            // Points where another item lies on top are skipped, since the click would go to that
            // item.
            if (DesignDiagram::getBaseItemOf(diagram_->itemAt(point, QTransform())) == target)
            {
                QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMouseDoubleClick);
                // The click lands slightly beside the point that was tested: for (40, 30) it is
                // sent at (42, 27), so the diagram gets a position off the grid.
                event.setScenePos(point + QPointF(2, -3));
                event.setButton(Qt::LeftButton);
                // sendEvent() returns only after the event was handled, so any dialog has been
                // answered and the signals recorded by then.
                QApplication::sendEvent(diagram_.data(), &event);
                return;
            }
        }
    }
    // Returns from this helper only; the test is marked as failed, but the caller goes on to its
    // next line.
    QFAIL("no point shows the item on top");
}

// The rows fix both the signal and the help page. Ports and top interfaces send no help request,
// so the page shown before stays.
void tst_SystemDiagramActions::selectionDrivesDocksAndHelp_data()
{
    QTest::addColumn<bool>("onlySW");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QStringList>("events");

    QTest::newRow("nothing in a SW design") << true << "" << QStringList{"clear", "help swsysdesign/swdesign.html"};
    QTest::newRow("nothing in a system design")
        << false << "" << QStringList{"clear", "help swsysdesign/systemdesign.html"};
    // The column is a real item, not null, yet the diagram is expected to react as if nothing were
    // selected.
    QTest::newRow("a column counts as nothing") << true << "column:Out"
        << QStringList{"clear", "help swsysdesign/swdesign.html"};
    QTest::newRow("SW instance") << true << "drv" << QStringList{"component drv", "help swsysdesign/swinstance.html"};
    QTest::newRow("SW instance of a system design")
        << false << "nest" << QStringList{"component nest", "help swsysdesign/swinstance.html"};
    QTest::newRow("mapping box") << false << "cpu"
        << QStringList{"component cpu", "help swsysdesign/hwmappinginstance.html"};
    QTest::newRow("port leaves the page") << true << "drv.uart" << QStringList{"interface drv.uart"};
    QTest::newRow("top interface leaves the page") << true << "c" << QStringList{"interface c"};
    QTest::newRow("API connection") << true << "connection:up"
        << QStringList{"connection up", "help swsysdesign/apiconnection.html"};
    QTest::newRow("COM connection") << true << "connection:down"
        << QStringList{"connection down", "help swsysdesign/comconnection.html"};
}

void tst_SystemDiagramActions::selectionDrivesDocksAndHelp()
{
    QFETCH(bool, onlySW);
    QFETCH(QString, selected);
    QFETCH(QStringList, events);

    // Both branches are converted to DesignBuilder, since a lambda and a function have no common
    // type for the conditional operator.
    open(onlySW, onlySW ? DesignBuilder([](Design& d) {
        addSW(d, "drv", "driver");
        addApi(d, "up", "drv.uart", "a");
        addCom(d, "down", "drv.tx", "c");
    }) : DesignBuilder(systemDesign));
    QGraphicsItem* target = item(selected);
    // item() also returns null for a key it cannot find, so this catches a mistyped key that would
    // otherwise pass as "nothing selected".
    QCOMPARE(target == nullptr, selected.isEmpty());
    // Called directly instead of selecting in the scene, so the list holds the reaction to this
    // one call.
    diagram_->onSelected(target);
    QCOMPARE(events_, events);
}

void tst_SystemDiagramActions::doubleClick_data()
{
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<bool>("selected");

    // Qt Test checks the type of each value against its column, so the enum constants are
    // converted to int here and cast back to DrawMode in the test.
    const int select = MODE_SELECT;
    QTest::newRow("mapping box in the library opens its component")
        << "cpu" << false << select << QStringList{"open component flatboard"} << true;
    QTest::newRow("mapping box of a hierarchical HW component opens its HW design")
        << "hier" << false << select << QStringList{"open HW design hierboard structure"} << true;
    QTest::newRow("mapping box outside the library only selects") << "ghost" << false << select << QStringList() << true;
    QTest::newRow("draft SW instance offers to add it to the library")
        << "draft" << false << select << QStringList{"dialog Add Component to Library"} << true;
    QTest::newRow("draft in a locked diagram only selects") << "draft" << true << select << QStringList() << true;
    QTest::newRow("without an active view the only hierarchical view opens")
        << "nest" << false << select << QStringList{"open design nested sw"} << true;
    QTest::newRow("an active hierarchical view opens its design")
        << "nestactive" << false << select << QStringList{"open design nested sw"} << true;
    // "plain" refers to no design, so there is nothing deeper to open and the component itself is
    // shown.
    QTest::newRow("an active flat view opens the component")
        << "nestflat" << false << select << QStringList{"open component nested"} << true;
    // The configuration names a view that "nested" does not have. The diagram must not fall back
    // to the hierarchical view "sw" then, as it does without an active view.
    QTest::newRow("an active view the component lacks opens the component")
        << "nestgone" << false << select << QStringList{"open component nested"} << true;
    // The lock stops edits, such as packaging a draft, but not the opening of documents.
    QTest::newRow("locked instance in the library still opens")
        << "nestactive" << true << select << QStringList{"open design nested sw"} << true;
    QTest::newRow("column of a locked diagram is left alone")
        << "column:SW Components" << true << select << QStringList() << false;
    QTest::newRow("connect mode ignores the click") << "nest" << false << int(MODE_CONNECT) << QStringList() << false;
    QTest::newRow("draft mode ignores the click") << "draft" << false << int(MODE_DRAFT) << QStringList() << false;
}

// Sends a real double click to an item of the system design and compares the requests, the
// selection and the dialogs used.
void tst_SystemDiagramActions::doubleClick()
{
    QFETCH(QString, clicked);
    QFETCH(bool, locked);
    QFETCH(int, mode);
    QFETCH(QStringList, events);
    QFETCH(bool, selected);

    open(false, systemDesign);
    diagram_->setProtection(locked);
    diagram_->setMode(static_cast<DrawMode>(mode));
    QGraphicsItem* target = item(clicked);
    QVERIFY(target);
    // Queued for every row, also those that expect no dialog: an unexpected one then shows up as a
    // recorded event. It is rejected, so the draft stays a draft.
    ScriptedUserDialogs::current().answerDialog([this](QDialog& dialog) {
        events_.append("dialog " + dialog.windowTitle());
        dialog.reject();
    });
    // The expected events tell whether a dialog belongs to the row; only the draft row in select
    // mode has one.
    const bool dialogExpected = events.join(' ').contains("dialog");

    doubleClickOn(target);

    // The click also changes the selection, so the signals for that are filtered out first.
    QCOMPARE(requests(events_), events);
    QCOMPARE(target->isSelected(), selected);
    // A row with a dialog uses up the queued answer and leaves 0; the others leave it waiting, so
    // 1 remains.
    QCOMPARE(ScriptedUserDialogs::current().pendingAnswers(), dialogExpected ? 0 : 1);
    // Opening something or rejecting the dialog must not leave an undo step.
    QVERIFY(!provider_->canUndo());
}

// The width changes only along with the type: from 100 to 319 for Components and to 119 for IO. An
// empty type leaves the selector of the dialog untouched.
void tst_SystemDiagramActions::columnEdit_data()
{
    QTest::addColumn<bool>("onlySW");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("contentType");
    // Unsigned like the stored width, because QCOMPARE needs both sides to have the same type;
    // hence the u suffix in the rows.
    QTest::addColumn<unsigned int>("width");

    QTest::newRow("system design: a new name keeps the width")
        << false << "Parts" << QString() << int(ColumnTypes::COMPONENTS) << 100u;
    QTest::newRow("SW design: IO to Components is wide") << true << "Spare" << "Components"
        << int(ColumnTypes::COMPONENTS) << 319u;
    QTest::newRow("SW design: Components to IO is narrow") << true << "Parts" << "IO" << int(ColumnTypes::IO) << 119u;
    QTest::newRow("SW design: the same type keeps the width")
        << true << "Parts" << "Components" << int(ColumnTypes::COMPONENTS) << 100u;
}

// Renames a column through the dialog its double click opens, then checks the column, the design
// behind it and the undo.
void tst_SystemDiagramActions::columnEdit()
{
    QFETCH(bool, onlySW);
    QFETCH(QString, column);
    QFETCH(QString, type);
    QFETCH(int, contentType);
    QFETCH(unsigned int, width);

    // Narrower than any edit gives; the top interfaces go to "In".
    open(onlySW, [](Design& d) {
        addColumn(d, "In", ColumnTypes::IO, 0, 100);
        addColumn(d, "Parts", ColumnTypes::COMPONENTS, 1, 100);
        addColumn(d, "Spare", ColumnTypes::IO, 2, 100);
    });
    // The cast is unchecked but holds: a key with the "column:" prefix yields a column or null.
    auto* target = static_cast<GraphicsColumn*>(item("column:" + column));
    QVERIFY(target);
    const QSharedPointer<ColumnDesc> before = target->getColumnDesc();
    // Copied now, because the description held in "before" would show the new type if the edit
    // changed it in place.
    const ColumnTypes::ColumnContentType typeBefore = before->getContentType();

    // Capturing by reference is enough here, as the dialog runs during doubleClickOn(), while the
    // locals still exist.
    ScriptedUserDialogs::current().answerDialog([&](QDialog& dialog) {
        auto* typeSelector = dialog.findChild<QComboBox*>();
        // A system design's columns are renamed only.
        QCOMPARE(typeSelector->isHidden(), !onlySW);
        dialog.findChild<QLineEdit*>()->setText("Renamed");
        if (!type.isEmpty())
        {
            typeSelector->setCurrentText(type);
        }
        dialog.accept();
    });
    doubleClickOn(target);

    QVERIFY(target->isSelected());
    QCOMPARE(target->name(), QStringLiteral("Renamed"));
    QCOMPARE(int(target->getColumnDesc()->getContentType()), contentType);
    QCOMPARE(target->getColumnDesc()->getWidth(), width);
    // The design itself must carry the new name too, and the old one must be gone, or saving would
    // bring back the old column.
    QStringList stored;
    for (const QSharedPointer<ColumnDesc>& desc : design_->getColumns())
    {
        stored.append(desc->name());
    }
    QVERIFY(stored.contains("Renamed") && !stored.contains(column));

    // A single undo has to restore name, type and width together, so the whole edit is one step.
    provider_->undo();
    QCOMPARE(target->name(), column);
    QCOMPARE(target->getColumnDesc()->getContentType(), typeBefore);
    QCOMPARE(target->getColumnDesc()->getWidth(), 100u);
}

void tst_SystemDiagramActions::packagedDraftOpensEditorOnContinue_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("opened");

    QTest::newRow("Continue") << "Continue" << QStringList{"open component packaged"};
    QTest::newRow("Skip") << "Skip" << QStringList();
}

// Packages the draft as a new component and answers the question that follows. Both answers keep
// the new component in the library and on the instance; only Continue opens the editor.
void tst_SystemDiagramActions::packagedDraftOpensEditorOnContinue()
{
    QFETCH(QString, button);
    QFETCH(QStringList, opened);

    open(false, systemDesign);
    auto* draft = static_cast<ComponentItem*>(item("draft"));
    // The action takes no argument and works on the selection, so the draft is selected first.
    draft->setSelected(true);

    VLNV packaged = PACKAGED;
    // Gives each row its own component, "packagedContinue" or "packagedSkip". The library is
    // shared, so a common name would already be taken in the second row.
    packaged.setName(packaged.getName() + button);
    ScriptedUserDialogs::current().answerDialog([&](QDialog& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Add Component to Library"));
        auto& newObject = static_cast<NewObjectDialog&>(dialog);
        newObject.setVLNV(packaged);
        newObject.updateDirectory();
        dialog.accept();
    });
    // Queued after the dialog's answer, since the question comes up once the dialog was accepted.
    ScriptedUserDialogs::current().answerCustomButton(button);
    diagram_->onAddToLibraryAction();

    const UserDialogs::Message question = ScriptedUserDialogs::current().requests().last().message;
    QCOMPARE(question.text, QStringLiteral("Do you want to continue packaging the component completely?"));
    QCOMPARE(question.informativeText, QStringLiteral("Pressing Continue opens up the component editor."));
    QCOMPARE(question.customButtons.size(), 2);
    QCOMPARE(question.customButtons.at(0).role, QMessageBox::ActionRole);
    QCOMPARE(question.customButtons.at(1).role, QMessageBox::RejectRole);
    // Takes the button text out of the recorded name again: "open component packagedContinue"
    // becomes "open component packaged". For Skip both sides are empty.
    QCOMPARE(requests(events_).join(' ').replace(button, QString()), opened.join(' '));
    QVERIFY(library_->handler()->contains(packaged));
    // The box's model and the reference stored in the design are separate, so both are checked,
    // here and after the undo.
    QCOMPARE(draft->getComponentModel()->getVlnv(), packaged);
    QCOMPARE(VLNV(*draft->getComponentInstance()->getComponentRef()), packaged);

    // Undo turns the instance back into a draft. Whether the component stays in the library is not
    // checked.
    provider_->undo();
    QVERIFY(!draft->getComponentModel()->getVlnv().isValid());
    QVERIFY(!VLNV(*draft->getComponentInstance()->getComponentRef()).isValid());
}

// The component cannot be written, so packaging has to stop without a trace: no library entry, no
// changed instance, no undo step and no question about continuing.
void tst_SystemDiagramActions::failedPackagingWriteLeavesTheDraft()
{
    open(false, systemDesign);
    auto* draft = static_cast<ComponentItem*>(item("draft"));
    draft->setSelected(true);
    // One text per column, its name followed by its item count: a column "A" with two items gives
    // "A2". This shows whether an item was added, lost or moved to another column.
    const QStringList columnsBefore = [this] {
        QStringList names;
        for (GraphicsColumn* column : diagram_->getLayout()->getColumns())
        {
            names.append(column->name() + QString::number(column->getItems().size()));
        }
        return names;
    }();

    // A file stands where the component's folder must go.
    QTemporaryDir folder;
    QFile blocker(folder.filePath("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const VLNV unwritten(VLNV::COMPONENT, "corvena.org", "sys", "unwritten", "1.0");
    ScriptedUserDialogs::current().answerDialog([&](QDialog& dialog) {
        auto& newObject = static_cast<NewObjectDialog&>(dialog);
        newObject.setVLNV(unwritten);
        // No folder can be made below a regular file, whatever rights the user running the test
        // has.
        newObject.findChild<LibrarySelectorWidget*>()->pathSelector()->setEditText(folder.filePath("blocker/sub"));
        dialog.accept();
    });
    // The library tells of the folder it could not make; the diagram of the draft it kept.
    ScriptedUserDialogs::current().answerButton(QMessageBox::Ok);
    // Connected after open(), so only errors from the packaging are counted.
    QSignalSpy errors(diagram_.data(), &DesignDiagram::errorMessage);
    diagram_->onAddToLibraryAction();

    QCOMPARE(errors.size(), 1);
    QVERIFY(errors.first().first().toString().contains("it stays a draft"));
    QVERIFY(!library_->handler()->contains(unwritten));
    QVERIFY(!draft->getComponentModel()->getVlnv().isValid());
    QVERIFY(!VLNV(*draft->getComponentInstance()->getComponentRef()).isValid());
    QVERIFY(!provider_->canUndo());
    QCOMPARE(ScriptedUserDialogs::current().pendingAnswers(), 0);
    // Only the Continue or Skip question is raised with custom buttons in these tests, so their
    // absence shows it was not asked.
    for (const ScriptedUserDialogs::Request& request : ScriptedUserDialogs::current().requests())
    {
        QVERIFY(request.message.customButtons.isEmpty());
    }
    QStringList columnsAfter;
    for (GraphicsColumn* column : diagram_->getLayout()->getColumns())
    {
        columnsAfter.append(column->name() + QString::number(column->getItems().size()));
    }
    // A replacement begun before the write failed would show up here as a changed item count.
    QCOMPARE(columnsAfter, columnsBefore);
}

void tst_SystemDiagramActions::contextMenuQueries_data()
{
    QTest::addColumn<QStringList>("selection");
    QTest::addColumn<bool>("canOpenComponent");
    QTest::addColumn<bool>("hierarchical");

    QTest::newRow("nothing selected") << QStringList() << false << false;
    QTest::newRow("hierarchical SW instance") << QStringList{"nest"} << true << true;
    QTest::newRow("draft SW instance") << QStringList{"draft"} << false << false;
    // Its double click opens a HW design, yet this query answers false: the component's
    // hierarchical view does not make a mapping box count here.
    QTest::newRow("mapping box of a hierarchical component") << QStringList{"hier"} << true << false;
    QTest::newRow("mapping box of a flat component") << QStringList{"cpu"} << true << false;
    // Opening needs a single selected instance, while the second query looks only at the item
    // passed to it, here "nest". So the two answers differ.
    QTest::newRow("two instances") << QStringList{"nest", "nestflat"} << false << true;
    QTest::newRow("column") << QStringList{"column:SW Components"} << false << false;
}

void tst_SystemDiagramActions::contextMenuQueries()
{
    QFETCH(QStringList, selection);
    QFETCH(bool, canOpenComponent);
    QFETCH(bool, hierarchical);

    open(false, systemDesign);
    for (const QString& key : selection)
    {
        QGraphicsItem* selected = item(key);
        QVERIFY(selected);
        // Selected in the scene, because canOpenComponent() takes no argument and has to go by the
        // selection.
        selected->setSelected(true);
    }
    QCOMPARE(diagram_->canOpenComponent(), canOpenComponent);
    // This query gets its item as an argument; an empty selection passes null, for which false is
    // expected.
    QCOMPARE(diagram_->isHierarchicalComponent(selection.isEmpty() ? nullptr : item(selection.first())), hierarchical);
}

// As the test class is defined in this source file, its moc output has to be included at the end.
QTEST_MAIN(tst_SystemDiagramActions)
#include "tst_SystemDiagramActions.moc"
