/*
 * Exercises an InterfaceEditor, which shows one page of a stack at a time: index 0 for a bus
 * interface, 1 for a COM interface and 3 when there is nothing to show. The tests call
 * setInterface with an endpoint, the design, an edit provider and the lock flag, then work on the
 * widgets of the page that became current. Field edits are expected as commands in the provider
 * and as changes in the model behind the endpoint. The exclusion boxes take another path: they
 * write to the design's interconnection directly, so they are checked through that data, the
 * contentChanged signal and the clean state of the history.
 */
#include "DockScene.h"

#include <common/GenericEditProvider.h>
#include <designeditors/docks/InterfaceEditor.h>
#include <designeditors/docks/InterfacePortMapDelegate.h>
#include <designeditors/systemdesign/SWPortItem.h>
#include <docmodel/designconfiguration/ComDefinition.h>
#include <docmodel/designconfiguration/ComInterface.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QDockWidget>
#include <QtTest>

using namespace DockFixtures;

namespace
{
// Holds an editor with its frame and a provider that records commands. The frame is declared first
// because its address goes to the editor's constructor.
struct Dock
{
    explicit Dock(FakeLibrary* library = nullptr) : editor(new InterfaceEditor(&frame, library)) {}
    QDockWidget frame;
    InterfaceEditor* editor;
    QSharedPointer<RecordingProvider> provider = QSharedPointer<RecordingProvider>::create();

    // The page is looked up anew on each call. A widget fetched before a setInterface() that
    // switches pages belongs to the old page, so the helpers below must be called again
    // afterwards.
    QWidget* page() const { return editor->currentWidget(); }
    QLineEdit* nameEdit() const { return page()->findChild<QLineEdit*>(); }
    QList<QComboBox*> boxes() const { return page()->findChildren<QComboBox*>(); }
    QTableView* table() const { return page()->findChild<QTableView*>(); }
};

// The single property, rate, is what gives the property table its one row in the lock test.
QSharedPointer<ComInterface> comInterface(const VLNV& type, const QString& transferType)
{
    auto result = QSharedPointer<ComInterface>::create();
    result->setName("p");
    result->setComType(type);
    result->setTransferType(transferType);
    result->setPropertyValues({{"rate", "10"}});
    return result;
}

// The interface and the library's definition must carry the same identifier for the editor to find
// the transfer types, so both take it from here.
VLNV comType()
{
    return VLNV(VLNV::COMDEFINITION, "corvena.org", "com", "stream", "1.0");
}
}

// The interface dock: its pages, the lock rules, every field edit as one undo command, and the
// exclusion boxes of the port map table.
class tst_InterfaceEditor : public QObject
{
    Q_OBJECT

private slots:
    void busPageShowsTheInterface();
    void renameCarriesTheReferences_data();
    void renameCarriesTheReferences();
    void lockRules_data();
    void lockRules();
    void modeChangeIsOneCommand();
    void transferTypes_data();
    void transferTypes();
    void dragAndSpaceTickBoxes();
    void exclusionLeavesNoCleanPointInTheHistory();
    void destroyedEndpointEmptiesTheDock();
};

void tst_InterfaceEditor::busPageShowsTheInterface()
{
    HWDesignScene scene;
    Dock dock;
    // Before the first setInterface() the empty page is current and the dock is held at a height
    // of 20.
    QCOMPARE(dock.editor->currentIndex(), 3);
    QCOMPARE(dock.frame.maximumHeight(), 20);

    dock.editor->setInterface(scene.u2->getBusPort("b"), scene.design, dock.provider, false);
    QCOMPARE(dock.editor->currentIndex(), 0);
    QCOMPARE(dock.nameEdit()->text(), QString("b"));
    QComboBox* mode = dock.boxes().first();
    QCOMPARE(mode->count(), 8);
    QCOMPARE(mode->itemText(0), QString("master"));
    QCOMPARE(mode->itemText(7), QString("undefined"));
    QCOMPARE(mode->currentText(), QString("slave"));
    QCOMPARE(dock.frame.maximumHeight(), 16777215);
    // Filling the name field and the mode box must not look like an edit by the user.
    QVERIFY(dock.provider->commands.isEmpty());
}

void tst_InterfaceEditor::renameCarriesTheReferences_data()
{
    QTest::addColumn<bool>("topLevel");
    QTest::newRow("instance port") << false;
    QTest::newRow("top-level interface") << true;
}

// Renames an endpoint that interconnections refer to by name. The port b appears in both
// connections, as the start of b_top and as the target of a_b, while top appears only in b_top.
void tst_InterfaceEditor::renameCarriesTheReferences()
{
    QFETCH(bool, topLevel);
    HWDesignScene scene;
    scene.busConnection(scene.u2->getBusPort("b"), scene.top, "b_top");
    scene.busConnection(scene.u1->getBusPort("a"), scene.u2->getBusPort("b"), "a_b");
    const auto interconnections = scene.design->getInterconnections();
    // The cast gives both branches of the conditional the common type ConnectionEndpoint*.
    ConnectionEndpoint* endpoint = topLevel ? static_cast<ConnectionEndpoint*>(scene.top) : scene.u2->getBusPort("b");
    // The name field is enabled only for a temporary endpoint, and key clicks on a disabled field
    // would have no effect.
    endpoint->setTemporary(true);

    Dock dock;
    dock.editor->setInterface(endpoint, scene.design, dock.provider, false);
    QTest::keyClicks(dock.nameEdit(), "xyz");

    // The keys are typed behind the existing text and each is one command: b becomes bx, bxy and
    // bxyz.
    QCOMPARE(dock.provider->commands.size(), 3);
    const QString name = topLevel ? "topxyz" : "bxyz";
    QCOMPARE(endpoint->name(), name);
    if (topLevel)
    {
        // Renaming top changes the hierarchical reference in b_top. The reference to b in a_b has
        // to stay, since it names another interface.
        QCOMPARE(interconnections->at(0)->getHierInterfaces()->first()->getBusReference(), name);
        QCOMPARE(interconnections->at(1)->getActiveInterfaces()->first()->getBusReference(), QString("b"));
    }
    else
    {
        // Renaming b must reach both of its roles, the start interface of the first connection and
        // the active interface of the second. The far end of b_top keeps its name.
        QCOMPARE(interconnections->at(0)->getStartInterface()->getBusReference(), name);
        QCOMPARE(interconnections->at(1)->getActiveInterfaces()->first()->getBusReference(), name);
        QCOMPARE(interconnections->at(0)->getHierInterfaces()->first()->getBusReference(), QString("top"));
    }
}

// The fields need a temporary endpoint and an unlocked design, the exclusion boxes only the
// unlocked design. A type-locked endpoint can therefore still have ports excluded.
void tst_InterfaceEditor::lockRules_data()
{
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("temporary");
    QTest::addColumn<bool>("fieldsEnabled");
    QTest::addColumn<bool>("boxesEnabled");

    QTest::newRow("temporary, unlocked") << false << true << true << true;
    QTest::newRow("type-locked, unlocked") << false << false << false << true;
    QTest::newRow("temporary, locked design") << true << true << false << false;
}

void tst_InterfaceEditor::lockRules()
{
    QFETCH(bool, locked);
    QFETCH(bool, temporary);
    QFETCH(bool, fieldsEnabled);
    QFETCH(bool, boxesEnabled);

    HWDesignScene scene;
    BusPortItem* a = scene.u1->getBusPort("a");
    // The port map gives the table the row whose box is tested below.
    a->getBusInterface()->getPortMaps()->append(portMap("DATA", "phys"));
    scene.busConnection(a, scene.u2->getBusPort("b"), "a_b");
    a->setTemporary(temporary);
    Dock dock;
    dock.editor->setInterface(a, scene.design, dock.provider, locked);

    QCOMPARE(dock.nameEdit()->isEnabled(), fieldsEnabled);
    QCOMPARE(dock.page()->findChild<QPlainTextEdit*>()->isEnabled(), fieldsEnabled);
    QCOMPARE(dock.boxes().first()->isEnabled(), fieldsEnabled);
    const QModelIndex box = dock.table()->model()->index(0, 2);
    QCOMPARE(dock.table()->model()->flags(box).testFlag(Qt::ItemIsEnabled), boxesEnabled);
    // A locked box stays checkable though not enabled, so it still shows its state but cannot be
    // toggled.
    QCOMPARE(dock.table()->model()->flags(box).testFlag(Qt::ItemIsUserCheckable), true);

    // The property table of a COM interface follows the design's lock alone.
    SWPortItem port(comInterface(comType(), "int"), nullptr);
    // The port is declared after the dock and so destroyed before it, while the editor still shows
    // it.
    port.setTemporary(temporary);
    dock.editor->setInterface(&port, scene.design, dock.provider, locked);
    QCOMPARE(dock.editor->currentIndex(), 1);
    QCOMPARE(dock.nameEdit()->isEnabled(), fieldsEnabled);
    QAbstractItemModel* properties = dock.table()->model();
    QCOMPARE(properties->rowCount(), 1);
    QCOMPARE(properties->flags(properties->index(0, 1)).testFlag(Qt::ItemIsEditable), !locked);
    // The flags only tell a view what to offer. setData() has to refuse on its own as well, or a
    // direct call would get past the lock.
    QCOMPARE(properties->setData(properties->index(0, 1), "20"), !locked);
}

void tst_InterfaceEditor::modeChangeIsOneCommand()
{
    HWDesignScene scene;
    BusPortItem* b = scene.u2->getBusPort("b");
    b->setTemporary(true);
    Dock dock;
    dock.editor->setInterface(b, scene.design, dock.provider, false);
    dock.boxes().first()->setCurrentIndex(dock.boxes().first()->findText("mirroredSlave"));

    QCOMPARE(dock.provider->commands.size(), 1);
    QCOMPARE(b->getBusInterface()->getInterfaceMode(), General::MIRROREDSLAVE);
    // The command is undone directly, without a history, which shows that it remembers the former
    // mode itself.
    dock.provider->commands.first()->undo();
    QCOMPARE(b->getBusInterface()->getInterfaceMode(), General::SLAVE);
}

// The list starts with an empty entry, followed by the types of the definition. A stored type
// outside that list leaves the box without a selection, index -1, while a missing definition
// leaves just the empty entry, selected.
void tst_InterfaceEditor::transferTypes_data()
{
    QTest::addColumn<bool>("inLibrary");
    QTest::addColumn<QString>("transferType");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("selected");

    QTest::newRow("listed type") << true << "float" << QStringList{"", "int", "float"} << 2;
    QTest::newRow("type the definition lacks") << true << "double" << QStringList{"", "int", "float"} << -1;
    QTest::newRow("definition missing") << false << "int" << QStringList{""} << 0;
}

void tst_InterfaceEditor::transferTypes()
{
    QFETCH(bool, inLibrary);
    QFETCH(QString, transferType);
    QFETCH(QStringList, entries);

    FakeLibrary library;
    if (inLibrary)
    {
        auto definition = QSharedPointer<ComDefinition>::create(comType());
        definition->getTransferTypes()->append({"int", "float"});
        library.add(definition);
    }
    // The port item and the test share this interface object, so the edit below can be read from
    // it directly.
    auto com = comInterface(comType(), transferType);
    SWPortItem port(com, nullptr);
    port.setTemporary(true);
    HWDesignScene scene;
    Dock dock(&library);
    dock.editor->setInterface(&port, scene.design, dock.provider, false);

    QComboBox* transfer = dock.boxes().first();
    QStringList shown;
    for (int i = 0; i < transfer->count(); ++i)
    {
        shown << transfer->itemText(i);
    }
    QCOMPARE(shown, entries);
    QTEST(transfer->currentIndex(), "selected");
    // Showing double, which the definition lacks, must not overwrite it: the stored type changes
    // only when the user picks an entry.
    QVERIFY(dock.provider->commands.isEmpty());

    // Choosing the current index again emits no signal, so the step is skipped at 0. From 2 or -1
    // the change to the empty entry clears the type with one command.
    if (transfer->currentIndex() != 0)
    {
        transfer->setCurrentIndex(0);
        QCOMPARE(com->getTransferType(), QString());
        QCOMPARE(dock.provider->commands.size(), 1);
    }
}

void tst_InterfaceEditor::dragAndSpaceTickBoxes()
{
    HWDesignScene scene;
    BusPortItem* a = scene.u1->getBusPort("a");
    for (const QString& port : {"p0", "p1", "p2"})
    {
        a->getBusInterface()->getPortMaps()->append(portMap(port.toUpper(), port));
    }
    scene.busConnection(a, scene.u2->getBusPort("b"), "a_b");
    Dock dock;
    dock.editor->setInterface(a, scene.design, dock.provider, false);
    // The cells need a real size on screen, because the mouse positions below are taken from their
    // rectangles.
    dock.frame.resize(400, 600);
    dock.frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dock.frame));

    QTableView* view = dock.table();
    QAbstractItemDelegate* delegate = view->itemDelegate();
    QVERIFY(qobject_cast<InterfacePortMapDelegate*>(delegate));
    QAbstractItemModel* model = view->model();
    // Rebuilds what the view would pass to its delegate for the box in column 2 of a row, so that
    // editorEvent() can be called directly.
    auto optionAt = [&](int row) {
        QStyleOptionViewItem option;
        option.initFrom(view);
        option.rect = view->visualRect(model->index(row, 2));
        option.decorationSize = QSize(16, 16);
        return option;
    };
    // Sends an event at the centre of a box and returns whether the delegate acted on it.
    auto mouse = [&](QEvent::Type type, int row) {
        const QStyleOptionViewItem option = optionAt(row);
        QMouseEvent event(type, option.rect.center(), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        return delegate->editorEvent(&event, model, option, model->index(row, 2));
    };
    auto state = [&](int row) { return model->index(row, 2).data(Qt::CheckStateRole).toInt(); };

    // The press ticks row 0 and the move carries the tick to row 1. A second move inside row 1
    // must do nothing, or the box would flicker as the mouse travels across it. After the release
    // a move over row 2 has no effect.
    QVERIFY(mouse(QEvent::MouseButtonPress, 0));
    QVERIFY(mouse(QEvent::MouseMove, 1));
    QVERIFY(!mouse(QEvent::MouseMove, 1));
    mouse(QEvent::MouseButtonRelease, 1);
    QVERIFY(!mouse(QEvent::MouseMove, 2));
    QCOMPARE(state(0), int(Qt::Checked));
    QCOMPARE(state(1), int(Qt::Checked));
    QCOMPARE(state(2), int(Qt::Unchecked));
    // Works on a copy, so the sorting does not reorder the list kept in the design.
    QStringList excluded = *scene.design->getInterconnections()->first()->getStartInterface()->getExcludePorts();
    excluded.sort();
    // The names are read from the rows that were ticked, because the table's order need not be the
    // order of appending. Cutting at the bracket drops a bit range from the shown text.
    QStringList ticked{model->index(0, 1).data().toString().section('[', 0, 0),
        model->index(1, 1).data().toString().section('[', 0, 0)};
    ticked.sort();
    QCOMPARE(excluded, ticked);

    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QVERIFY(delegate->editorEvent(&space, model, optionAt(2), model->index(2, 2)));
    QCOMPARE(state(2), int(Qt::Checked));
    // Grabbing the view renders it, which runs the delegate's painting as well.
    QVERIFY(view->grab().width() > 0);
}

// An exclusion changes the design outside its undo history: no undo may then take the design
// for the one saved. The box is ticked with the key on the shown table.
void tst_InterfaceEditor::exclusionLeavesNoCleanPointInTheHistory()
{
    HWDesignScene scene;
    BusPortItem* a = scene.u1->getBusPort("a");
    a->getBusInterface()->getPortMaps()->append(portMap("DATA", "phys"));
    scene.busConnection(a, scene.u2->getBusPort("b"), "a_b");
    auto history = QSharedPointer<GenericEditProvider>::create(50);
    // One command is in the history when it is marked clean, so there is a saved point that an
    // undo could come back to.
    history->addCommand(QSharedPointer<QUndoCommand>::create());
    history->setClean();
    Dock dock;
    dock.editor->setInterface(a, scene.design, history, false);
    dock.frame.resize(400, 600);
    dock.frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dock.frame));
    // Created after setInterface(), so it counts only what the key press causes.
    QSignalSpy changed(dock.editor, &InterfaceEditor::contentChanged);

    QTableView* view = dock.table();
    view->setFocus();
    // The view sends the key to the current cell, so the box has to be made current first.
    view->setCurrentIndex(view->model()->index(0, 2));
    QTest::keyClick(view, Qt::Key_Space);
    QCOMPARE(*scene.design->getInterconnections()->first()->getStartInterface()->getExcludePorts(),
        QStringList {"phys"});
    QCOMPARE(changed.count(), 1);
    QVERIFY(!history->isClean());

    // Adding a second command and undoing it leads back to the single command that was marked
    // clean. The design now also holds the exclusion, which no undo removes, so that point must no
    // longer count as clean.
    history->addCommand(QSharedPointer<QUndoCommand>::create());
    history->undo();
    QVERIFY(!history->isClean());
}

void tst_InterfaceEditor::destroyedEndpointEmptiesTheDock()
{
    HWDesignScene scene;
    BusPortItem* a = scene.u1->getBusPort("a");
    a->getBusInterface()->getPortMaps()->append(portMap("DATA", "phys"));
    Dock dock;
    dock.editor->setInterface(a, scene.design, dock.provider, false);
    QCOMPARE(dock.editor->currentIndex(), 0);

    // The port shown goes with its component, without any call to the editor. The pointer in the
    // scene dangles from here on and must not be used again.
    delete scene.u1;
    QCOMPARE(dock.editor->currentIndex(), 3);
    QCOMPARE(dock.frame.maximumHeight(), 20);
    // A refresh must keep the empty page instead of reading the endpoint that was destroyed.
    dock.editor->refresh();
    QCOMPARE(dock.editor->currentIndex(), 3);
}

QTEST_MAIN(tst_InterfaceEditor)

#include "tst_InterfaceEditor.moc"
