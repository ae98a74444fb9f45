/*
 * Drives a real main window with simulated clicks and keys, and checks what undo, redo and
 * untouched fields leave behind when a tab or the window closes. A library filled once holds a
 * small draft board, the bus definition from the signal fixture and a larger generated design;
 * each row opens its own window on it. Helpers in the anonymous namespace find and click instances
 * and tree rows. Answers to expected questions must be queued before the action that raises them,
 * and cleanup fails a row that leaves one unused.
 */
#include "MainWindowFixture.h"
#include "designeditors/diagramkit/SceneMouse.h"
#include "designeditors/hwdesign/DesignGenerator.h"
#include "definitioneditors/busdefinition/SignalFixture.h"

#include <common/NameGroupEditor.h>
#include <designeditors/framework/ComponentItem.h>
#include <designeditors/framework/ConnectionEndpoint.h>
#include <designeditors/framework/DesignDiagram.h>
#include <designeditors/framework/DesignWidget.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/DesignInstantiation.h>
#include <docmodel/component/View.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>

#include <definitioneditors/busdefinition/BusPortsView.h>

#include <QGraphicsView>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QPointer>
#include <QTabBar>
#include <QTreeView>
#include <QTemporaryDir>
#include <QtTest>

using namespace MainWindowFixture;

namespace
{
const VLNV BOARD = TestLibrary::component("acme:ip:board:draft");
const VLNV BOARD_DESIGN = TestLibrary::design("acme:ip:board.design:draft");

// A draft board, so that its tab opens unlocked, whose view "structural" holds one processor.
void addBoard(TestLibrary& library)
{
    auto design = QSharedPointer<Design>::create(BOARD_DESIGN);
    auto cpu = QSharedPointer<ComponentInstance>::create(QStringLiteral("cpu_0"),
        QSharedPointer<ConfigurableVLNVReference>::create(TestLibrary::component("acme:ip:cpu.comp:1.0")));
    design->getComponentInstances()->append(cpu);
    library.add(design);

    auto board = QSharedPointer<Component>::create(BOARD);
    board->setImplementation(CorvenaAttribute::HW);
    auto view = QSharedPointer<View>::create(QStringLiteral("structural"));
    // The view reaches its design in two steps: this name has to equal that of the instantiation
    // below, which in turn refers to BOARD_DESIGN. If the names differ, opening the view
    // "structural" has no design to lead to.
    view->setDesignInstantiationRef(QStringLiteral("structural_design"));
    board->getViews()->append(view);
    auto instantiation = QSharedPointer<DesignInstantiation>::create(QStringLiteral("structural_design"));
    instantiation->setDesignReference(QSharedPointer<ConfigurableVLNVReference>::create(BOARD_DESIGN));
    board->getDesignInstantiations()->append(instantiation);
    library.add(board);
    // The bus and its abstraction have nothing to do with the board. The rows on the signal's name
    // open them.
    library.add(SignalFixture::bus());
    library.add(SignalFixture::abstraction());
}

// Clicks the instance in the tab's view, below its name; true when that selected it.
bool clickInstance(DesignWidget& tab, ComponentItem* instance)
{
    // Scrolls the instance into the middle of the view first, so that the point clicked is a
    // visible one.
    tab.getView()->centerOn(instance);
    SceneMouse mouse(*tab.getView());
    // Press and release use the same point, 20 below the item's origin, so the gesture is a click
    // and not a drag that would move the instance and change the design.
    mouse.press(instance->scenePos() + QPointF(0, 20));
    mouse.release(instance->scenePos() + QPointF(0, 20));
    return instance->isSelected();
}

// The first instance of the tab with a line at one of its ports.
ComponentItem* connectedInstance(const DesignWidget& tab)
{
    for (ComponentItem* instance : tab.getInstances())
    {
        for (QGraphicsItem* child : instance->childItems())
        {
            // Child items come as QGraphicsItem, which is no QObject, so qobject_cast cannot be
            // used. Children of other types give null and are passed over.
            auto* port = dynamic_cast<ConnectionEndpoint*>(child);
            if (port && !port->getConnections().isEmpty())
            {
                return instance;
            }
        }
    }
    // Null means that no instance has a line, and the caller checks for it before clicking.
    return nullptr;
}

// The row of the component editor's tree reached through the texts from the top.
QModelIndex treeRow(const QTreeView& tree, const QStringList& texts)
{
    // An invalid index stands for the root of the model, so the first text is looked up among the
    // top rows and each further one among the children of the row just found: "Views", then
    // "structural" below it.
    QModelIndex row;
    for (const QString& text : texts)
    {
        const QModelIndexList found = tree.model()->match(tree.model()->index(0, 0, row), Qt::DisplayRole, text, 1,
            Qt::MatchExactly);
        // Without a match the list is empty and value(0) gives an invalid index, where first()
        // would fail. The caller tests the result with isValid.
        row = found.value(0);
    }
    return row;
}
}

// The main window's undo and redo on the open design tab, and what closing the window asks then.
class tst_MainWindowHistory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void exitAsksOnlyAwayFromTheSavedDesign_data();
    void exitAsksOnlyAwayFromTheSavedDesign();
    void fieldsLeftUnchangedCloseWithoutAQuestion_data();
    void fieldsLeftUnchangedCloseWithoutAQuestion();
    void closingTearsDownTheDesignAndItsHistory_data();
    void closingTearsDownTheDesignAndItsHistory();

private:
    QTemporaryDir pluginFolder_;
    // Filled once in initTestCase and shared by all rows, so the tests answer No to the save
    // question and leave the stored designs as they were.
    QScopedPointer<TestLibrary> library_;
    // A released top level of instances in columns, buses, ad-hoc nets and top-level ports.
    const DesignGenerator generated_ {DesignGenerator::seeded(7)};
};

void tst_MainWindowHistory::initTestCase()
{
    library_.reset(new TestLibrary);
    addBoard(*library_);
    QVERIFY(library_->errors().isEmpty());
    // The generator reports trouble through its own result, separately from the errors checked
    // above for the board.
    QVERIFY(generated_.addTo(*library_));
}

void tst_MainWindowHistory::init()
{
    startFresh(pluginFolder_.path());
}

void tst_MainWindowHistory::cleanup()
{
    QCOMPARE(dialogs().pendingAnswers(), 0);
}

void tst_MainWindowHistory::exitAsksOnlyAwayFromTheSavedDesign_data()
{
    QTest::addColumn<bool>("redone");
    QTest::newRow("deletion undone") << false;
    QTest::newRow("deletion undone and redone") << true;
}

// The user clicks the instance, presses Delete in the tab and Ctrl+Z in the window, and closes the
// window: the design as opened needs no save; redone, it does.
void tst_MainWindowHistory::exitAsksOnlyAwayFromTheSavedDesign()
{
    QFETCH(bool, redone);

    MainWindow window;
    window.onLibrarySearch();
    window.show();
    // Shortcuts such as Ctrl+Z work in the active window alone, so the keys must not be sent
    // before the window is active.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.openDesign(BOARD, QStringLiteral("structural"));
    auto* tab = qobject_cast<DesignWidget*>(currentTab(window));
    QVERIFY(tab);
    QVERIFY(!tab->isProtected());
    QCOMPARE(tab->getInstances().size(), 1);
    // Delete acts on the selection, so the test stops here if the click did not select the
    // instance.
    QVERIFY(clickInstance(*tab, tab->getInstances().first()));

    QTest::keyClick(tab, Qt::Key_Delete);
    QVERIFY(tab->getInstances().isEmpty());
    QVERIFY(tab->isModified());
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(tab->getInstances().size(), 1);
    // Undoing the one change leads back to the design as opened, so the flag has to clear again
    // and not just the instance return.
    QVERIFY(!tab->isModified());
    if (redone)
    {
        // The standard key is used because the redo shortcut differs between platforms.
        QTest::keySequence(&window, QKeySequence(QKeySequence::Redo));
        QVERIFY(tab->getInstances().isEmpty());
        QVERIFY(tab->isModified());
        // Queued for this row alone. In the other one the design matches the saved state, and a
        // question would show up in the list compared below.
        dialogs().answerButton(QMessageBox::No);
    }

    QVERIFY(window.close());
    QStringList asked;
    for (const UserDialogs::Message& message : messages())
    {
        asked.append(message.text);
    }
    QCOMPARE(asked, redone ? QStringList {"Do you want to save changes to board.design (draft)?"} : QStringList());
}

void tst_MainWindowHistory::fieldsLeftUnchangedCloseWithoutAQuestion_data()
{
    // Values from 0 index the list of fields the test builds, line edits first and the plain text
    // edit after them. The value -1 selects the bus definition instead.
    QTest::addColumn<int>("field");
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("view's name, Enter") << 0 << true;
    QTest::newRow("view's name, another field clicked") << 0 << false;
    QTest::newRow("view's display name, Enter") << 1 << true;
    QTest::newRow("view's description, another field clicked") << 2 << false;
    QTest::newRow("signal's name in the bus definition, Enter") << -1 << true;
    QTest::newRow("signal's name in the bus definition, another cell clicked") << -1 << false;
}

// The user clicks into a field of an unlocked tab and leaves it as it was, by Enter or by a
// click elsewhere: the tab stays unmodified, and closing the window asks nothing.
void tst_MainWindowHistory::fieldsLeftUnchangedCloseWithoutAQuestion()
{
    QFETCH(int, field);
    QFETCH(bool, byEnter);
    MainWindow window;
    window.onLibrarySearch();
    window.setWindowState(Qt::WindowNoState);
    // A fixed size in a normal window state keeps the layout the same from run to run, as the
    // clicks below depend on what is visible.
    window.resize(1280, 781);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QWidget* chosen = nullptr;
    QWidget* elsewhere = nullptr;
    if (field >= 0)
    {
        window.openComponent(BOARD);
        auto* tree = currentTab(window)->findChild<QTreeView*>();
        // A row inside a collapsed parent has no visible rectangle, so the tree is expanded and
        // scrolled before the position of the view is asked for.
        tree->expandAll();
        const QModelIndex view = treeRow(*tree, {"Views", "structural"});
        QVERIFY(view.isValid());
        tree->scrollTo(view);
        // Item views take mouse events in their viewport, and visualRect uses the viewport's
        // coordinates, so the click goes there and not to the tree itself.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualRect(view).center());
        QCOMPARE(tree->currentIndex(), view);
        NameGroupEditor* names = nullptr;
        // The tab may hold several name editors for different pages, so the one now visible is
        // picked. Without a visible one, names stays null and the check below stops the test.
        for (NameGroupEditor* shown : currentTab(window)->findChildren<NameGroupEditor*>())
        {
            names = shown->isVisible() ? shown : names;
        }
        QVERIFY(names);
        QList<QWidget*> fields;
        for (QLineEdit* edit : names->findChildren<QLineEdit*>())
        {
            fields.append(edit);
        }
        fields.append(names->findChild<QPlainTextEdit*>());
        chosen = fields.at(field);
        // The next field serves as the other place to click, wrapping round at the end: with three
        // fields, the description at 2 leads to (2 + 1) % 3 = 0, the name.
        elsewhere = fields.at((field + 1) % fields.size());
        QTest::mouseClick(chosen, Qt::LeftButton);
    }
    else
    {
        window.openBus(SignalFixture::bus()->getVlnv(), SignalFixture::abstraction()->getVlnv());
        auto* view = currentTab(window)->findChild<BusPortsView*>();
        QVERIFY(view);
        const QRect cell = view->visualRect(view->model()->index(0, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        // The single click makes the cell current and the double click then opens its editor. That
        // editor is created on demand, so it is found as the focus widget, which has to lie inside
        // the viewport.
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        chosen = QApplication::focusWidget();
        QVERIFY(chosen && view->viewport()->isAncestorOf(chosen));
        elsewhere = view->viewport();
    }
    TabDocument* tab = currentTab(window);
    QVERIFY(!tab->isProtected());
    QVERIFY(chosen->hasFocus());
    // A plain text edit takes Return as a line break, which would change the text, so such a field
    // is left by the click alone.
    if (byEnter && !qobject_cast<QPlainTextEdit*>(chosen))
    {
        QTest::keyClick(chosen, Qt::Key_Return);
    }
    // This click follows in the Enter rows too, so losing the focus is covered there as well. The
    // point lies near the lower left corner: a widget 100 high is clicked at (5, 95).
    QTest::mouseClick(elsewhere, Qt::LeftButton, Qt::NoModifier, QPoint(5, elsewhere->height() - 5));
    // Lets events still in the queue run first, so that a late commit of the field would be
    // noticed by the check below.
    QApplication::processEvents();
    QVERIFY(!tab->isModified());

    QVERIFY(window.close());
    QVERIFY(messages().isEmpty());
}

void tst_MainWindowHistory::closingTearsDownTheDesignAndItsHistory_data()
{
    QTest::addColumn<bool>("deleted");
    // Read inside the branch for deleted alone, so it has no effect in a row that deletes nothing.
    QTest::addColumn<bool>("undone");
    QTest::addColumn<bool>("quit");
    QTest::newRow("tab closed as opened") << false << false << false;
    QTest::newRow("tab closed with an instance and its lines in the history") << true << false << false;
    QTest::newRow("tab closed after the deletion was undone") << true << true << false;
    QTest::newRow("window closed with the tab open and the deletion in the history") << true << false << true;
    QTest::newRow("window closed with the tab open after the deletion was undone") << true << true << true;
}

// The user unlocks a released design, deletes an instance with its lines (and maybe undoes it),
// and closes the tab by its close button or the window with the tab open, answering No to the
// save: every item of the drawing is gone with the tab, but those the history holds, which go
// with the history once nothing holds it (the docks keep the design's edit provider until they
// are given another), so each exactly once.
void tst_MainWindowHistory::closingTearsDownTheDesignAndItsHistory()
{
    QFETCH(bool, deleted);
    QFETCH(bool, undone);
    QFETCH(bool, quit);

    // Held by pointer so that the window can be destroyed in the middle of the test and the
    // remaining objects checked afterwards.
    QScopedPointer<MainWindow> window(new MainWindow);
    window->onLibrarySearch();
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.data()));
    window->openDesign(generated_.topComponent(), QStringLiteral("structural"));
    auto* tab = qobject_cast<DesignWidget*>(currentTab(*window));
    QVERIFY(tab);
    QApplication::processEvents();
    // A QPointer turns null when its object is destroyed, so these lists can be asked later what
    // became of each item. Drawing items that are no QObject cannot be followed this way and are
    // left out.
    QList<QPointer<QObject>> drawn;
    for (QGraphicsItem* item : tab->getDiagram()->items())
    {
        if (auto* object = dynamic_cast<QObject*>(item))
        {
            drawn.append(object);
        }
    }
    QPointer<QObject> diagram = tab->getDiagram();

    if (deleted)
    {
        // Ctrl+L on the released design brings up the unlock question, so its Yes has to be queued
        // first.
        dialogs().answerButton(QMessageBox::Yes);
        QTest::keyClick(window.data(), Qt::Key_L, Qt::ControlModifier);
        QVERIFY(!tab->isProtected());
        ComponentItem* instance = connectedInstance(*tab);
        QVERIFY(instance);
        QVERIFY(clickInstance(*tab, instance));
        QTest::keyClick(tab, Qt::Key_Delete);
        // The deleted instance has left the scene but still exists, kept by the history for an
        // undo, which is why its pointer can still be used here and below.
        QVERIFY(!instance->scene());
        if (undone)
        {
            QTest::keyClick(window.data(), Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(instance->scene(), tab->getDiagram());
        }
    }
    // Collects the items that are out of the scene at this moment. It has to happen before
    // closing, since afterwards the scene is gone and can no longer tell the two groups apart.
    QList<QPointer<QObject>> held;
    for (const QPointer<QObject>& object : drawn)
    {
        if (!dynamic_cast<QGraphicsItem*>(object.data())->scene())
        {
            held.append(object);
        }
    }
    // A deletion still in force must leave something held, and nothing may be held otherwise.
    // Deleted without undo gives false, so held must have entries; deleted and undone gives true,
    // so it must be empty.
    QCOMPARE(held.isEmpty(), !deleted || undone);
    // Whether the save question comes depends on the tab's state: a design as opened, or back
    // there through undo, closes without one, and an answer queued for it would fail cleanup.
    if (tab->isModified())
    {
        dialogs().answerButton(QMessageBox::No);
    }

    if (quit)
    {
        QVERIFY(window->close());
    }
    else
    {
        QTabBar* tabs = window->drawingBoard()->tabBar();
        // Clicks the real close button on the right side of the tab, so the same path runs as for
        // a user.
        QTest::mouseClick(tabs->tabButton(window->drawingBoard()->currentIndex(), QTabBar::RightSide), Qt::LeftButton);
        QCOMPARE(window->drawingBoard()->count(), 0);
    }
    QVERIFY(!diagram);
    for (const QPointer<QObject>& object : drawn)
    {
        // Each item is either destroyed by now or one of those the history kept. An item that was
        // in the scene and lives on would fail here.
        QVERIFY(!object || held.contains(object));
    }
    // Destroying the window takes the docks with it, and so the last holders of the edit provider
    // and its history. The items held until now have to be gone after this line.
    window.reset();
    for (const QPointer<QObject>& object : held)
    {
        QVERIFY(!object);
    }
}

QTEST_MAIN(tst_MainWindowHistory)
#include "tst_MainWindowHistory.moc"
