/*
 * Puts real MainWindow objects on the test platform and measures them: geometry, ribbon groups,
 * docks, status line, icons, and the picture and text files that the screenshot hook writes.
 * initTestCase() builds one library with a small board design, which the tests share; init() then
 * starts every test and data row afresh, and cleanup() fails a row that left a scripted dialog
 * answer unused. The size tests clear the window state, resize, show, wait for exposure and run
 * the event loop before they measure, because layouts change only as events are handled. The
 * helpers at the top build the board and find the point at which a scene item can be clicked.
 */
#include "MainWindowFixture.h"

#include <designeditors/framework/DesignDiagram.h>
#include <designeditors/hwdesign/BusPortItem.h>
#include <designeditors/hwdesign/HWComponentItem.h>
#include <designeditors/hwdesign/HWConnection.h>
#include <designeditors/hwdesign/HWDesignWidget.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/DesignInstantiation.h>
#include <docmodel/component/View.h>
#include <docmodel/design/ActiveInterface.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/design/Interconnection.h>
#include <library/LibraryHandler.h>
#include <library/LibraryTreeWidget.h>
#include <library/VLNVDialer.h>
#include <mainwindow/RibbonGroup.h>
#include <mainwindow/ScreenshotHook.h>

#include <QDockWidget>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

using namespace MainWindowFixture;

namespace
{
// LEAF and BOARD are used both to write the library and to refer to it later, so the design's
// references and openDesign() name the same documents.
const VLNV LEAF = TestLibrary::component("corvena.org:ip:leaf:1.0");
const VLNV BOARD = TestLibrary::component("corvena.org:ip:board:1.0");

// The name is the key by which the design's ActiveInterface entries reach this interface, so "m"
// and "s" must be spelt alike in both places.
QSharedPointer<BusInterface> busInterface(const QString& name, General::InterfaceMode mode)
{
    auto bus = QSharedPointer<BusInterface>::create();
    bus->setName(name);
    bus->setInterfaceMode(mode);
    return bus;
}

// The board's structural design: leaf_0's master interface m joined to leaf_1's slave s by c0.
void addBoard(TestLibrary& library)
{
    // One component carries both a master and a slave, so two instances of it are enough for a
    // connection.
    auto leaf = QSharedPointer<Component>::create(LEAF);
    leaf->setImplementation(CorvenaAttribute::HW);
    leaf->getBusInterfaces()->append({busInterface("m", General::MASTER), busInterface("s", General::SLAVE)});
    library.add(leaf, "leaf");

    const VLNV designVLNV = TestLibrary::design("corvena.org:ip:board.design:1.0");
    auto design = QSharedPointer<Design>::create(designVLNV);
    // The instance names are what the ends of the connection refer to below; a name changed here
    // has to change there too.
    for (const QString& name : {"leaf_0", "leaf_1"})
    {
        design->getComponentInstances()->append(QSharedPointer<ComponentInstance>::create(name,
            QSharedPointer<ConfigurableVLNVReference>::create(LEAF)));
    }
    // The constructor takes the first end, leaf_0's m; the second end, leaf_1's s, has to be
    // appended to the active interfaces separately.
    auto connection = QSharedPointer<Interconnection>::create("c0",
        QSharedPointer<ActiveInterface>::create("leaf_0", "m"));
    connection->getActiveInterfaces()->append(QSharedPointer<ActiveInterface>::create("leaf_1", "s"));
    design->getInterconnections()->append(connection);
    library.add(design, "board");

    auto board = QSharedPointer<Component>::create(BOARD);
    board->setImplementation(CorvenaAttribute::HW);
    // The design is reached in steps: the view "structural" names the instantiation
    // "structural_design", and that holds the design's VLNV. Both strings must match, or the view
    // leads to no design.
    auto view = QSharedPointer<View>::create("structural");
    view->setDesignInstantiationRef("structural_design");
    board->getViews()->append(view);
    auto instantiation = QSharedPointer<DesignInstantiation>::create("structural_design");
    instantiation->setDesignReference(QSharedPointer<ConfigurableVLNVReference>::create(designVLNV));
    board->getDesignInstantiations()->append(instantiation);
    library.add(board, "board");
}

// The three item classes are tried in turn for their name. Any other item, and a null one, gives
// an empty string, so such items never match a name that a test looks for.
QString itemName(QGraphicsItem* item)
{
    if (auto* instance = dynamic_cast<ComponentItem*>(item))
    {
        return instance->name();
    }
    if (auto* endpoint = dynamic_cast<ConnectionEndpoint*>(item))
    {
        return endpoint->name();
    }
    auto* connection = dynamic_cast<GraphicsConnection*>(item);
    return connection ? connection->name() : QString();
}

// A point of the scene where a click selects the item: for a connection, a point of its line
// where no box or port lies on top of it.
QPointF clickPoint(QGraphicsItem* item)
{
    // The connection is recognised as a path item. Anything else, such as a component box or a
    // port, is clicked at the centre of its bounding rectangle.
    auto* connection = dynamic_cast<QGraphicsPathItem*>(item);
    if (!connection)
    {
        return item->sceneBoundingRect().center();
    }
    // Tries 5, 10, ... 95 percent of the line and leaves out its two ends. pointAtPercent() takes
    // a fraction, so 5 becomes 0.05. items(point) lists the topmost item first, and value(0) gives
    // null on an empty list, so the comparison holds only where the connection itself is on top.
    for (int percent = 5; percent < 100; percent += 5)
    {
        const QPointF point = connection->mapToScene(connection->path().pointAtPercent(percent / 100.0));
        if (item->scene()->items(point).value(0) == item)
        {
            return point;
        }
    }
    // With every tried point covered, the result is the scene's origin; the caller's isSelected()
    // check after the click tells whether the item was hit.
    return QPointF();
}
}

// How the window looks and fits: its icons, its place on a screen, the ribbon and library dock
// in small windows, and the picture hook.
class tst_MainWindowLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyIconPathLoads_data();
    void everyIconPathLoads();
    void placeOnScreen_data();
    void placeOnScreen();
    void ribbonFitsTheWindow_data();
    void ribbonFitsTheWindow();
    void ribbonSettlesAtEveryWidth();
    // After other windows: the first window a process shows is pictured 50 px too high.
    void screenshotHookWritesImageAndRows();
    void selectionLeavesTheWindowItsSize_data();
    void selectionLeavesTheWindowItsSize();
    void componentPagesLeaveTheWindowItsSize();
    void crampedLibraryFoldsItsFiltersBeforeTheWindowGrows_data();
    void crampedLibraryFoldsItsFiltersBeforeTheWindowGrows();

private:
    // Handed to startFresh() before every test; the folder is deleted with the test object, after
    // the last test has run.
    QTemporaryDir pluginFolder_;
    // Built once in initTestCase() and shared, so a test that changed these documents would change
    // what later tests see.
    QScopedPointer<TestLibrary> library_;
};

void tst_MainWindowLayout::initTestCase()
{
    // The library has to be complete before the first window searches it. The check on errors()
    // stops the run here, since otherwise a bad document would show up only as a puzzling failure
    // in a layout test.
    library_.reset(new TestLibrary);
    addBoard(*library_);
    QVERIFY(library_->errors().isEmpty());
}

void tst_MainWindowLayout::init()
{
    startFresh(pluginFolder_.path());
}

void tst_MainWindowLayout::cleanup()
{
    // An answer still waiting means that a dialog the test expected never opened.
    QCOMPARE(dialogs().pendingAnswers(), 0);
}

void tst_MainWindowLayout::everyIconPathLoads_data()
{
    QTest::addColumn<QString>("path");
    // Paths occur with and without the slash after the colon, and Qt's resource system takes both.
    // protection-unlocked.png is listed in both spellings, which gives two rows with different
    // names.
    for (const char* path : {":/icons/common/graphics/file-new.png", ":/icons/common/graphics/file-save.png",
             ":/icons/common/graphics/file-save-as.png", ":/icons/common/graphics/file-save_all.png",
             ":/icons/common/graphics/file-save-hierarchical.png", ":/icons/common/graphics/file-print.png",
             ":/icons/common/graphics/library-config.png", ":/icons/common/graphics/library-refresh.png",
             ":/icons/common/graphics/checkIntegrity.png", ":/icons/common/graphics/edit-undo.png",
             ":/icons/common/graphics/edit-redo.png", ":/icons/common/graphics/refresh.png",
             ":icons/common/graphics/documentation.png", ":icons/common/graphics/import.png",
             ":/icons/common/graphics/vhdl_gen.png", ":/icons/common/graphics/tool-select.png",
             ":/icons/common/graphics/diagram-add-column.png", ":/icons/common/graphics/tool-interconnection.png",
             ":/icons/common/graphics/tool-interface.png", ":/icons/common/graphics/tool-drafting.png",
             ":/icons/common/graphics/tool-toggle_offpage.png", ":/icons/common/graphics/balloon.png",
             ":icons/common/graphics/filterSegments.png", ":icons/common/graphics/filterAddressBlocks.png",
             ":icons/common/graphics/filterRegisters.png", ":icons/common/graphics/filterFields.png",
             ":/icons/common/graphics/addressSpaceFilter.png", ":icons/common/graphics/compressMemoryItems.png",
             ":icons/common/graphics/compressFields.png", ":icons/common/graphics/extendFields.png",
             ":/icons/common/graphics/view-zoom_in.png", ":/icons/common/graphics/view-zoom_out.png",
             ":/icons/common/graphics/view-zoom_original.png", ":/icons/common/graphics/view-fit_best.png",
             ":icons/common/graphics/dockSelect.png", ":icons/common/graphics/visibility.png",
             ":icons/common/graphics/memoryDesigner.png", ":/icons/common/graphics/viewConfiguration.png",
             ":icons/common/graphics/workspace.png", ":/icons/common/graphics/protection-unlocked.png",
             ":icons/common/graphics/protection-locked.png", ":icons/common/graphics/protection-unlocked.png",
             ":/icons/common/graphics/system-settings.png", ":/icons/common/graphics/system-help.png",
             ":/icons/common/graphics/system-about.png", ":/icons/common/graphics/system-exit.png",
             ":icons/common/graphics/appicon.png"})
    {
        // The path is also the row's name, so a failure tells at once which icon is meant.
        QTest::newRow(path) << QString::fromLatin1(path);
    }
}

void tst_MainWindowLayout::everyIconPathLoads()
{
    QFETCH(QString, path);
    // QPixmap reports a missing or unreadable file by being null, without any other error.
    QVERIFY(!QPixmap(path).isNull());
}

void tst_MainWindowLayout::placeOnScreen_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<QRect>("place");
    // The window is centred at 1024 x 768: (1920 - 1024) / 2 = 448 and (1080 - 768) / 2 = 156. The
    // next row adds the screen's own offset: 1920 + (1280 - 1024) / 2 = 2048.
    QTest::newRow("wide screen") << QRect(0, 0, 1920, 1080) << false << QRect(448, 156, 1024, 768);
    QTest::newRow("second screen") << QRect(1920, 0, 1280, 1024) << false << QRect(2048, 128, 1024, 768);
    // The test platform frames a window with 2 px on every side; the frame stays on the screen.
    QTest::newRow("screen of the window's size") << QRect(0, 0, 1024, 768) << false << QRect(2, 2, 1020, 764);
    // The screen begins at y = 30 and is 770 high. The frame takes 2 px above and below, which
    // leaves 766 px from y = 32. The width has room, so x is (1280 - 1024) / 2 = 128.
    QTest::newRow("laptop screen below a panel") << QRect(0, 30, 1280, 770) << false << QRect(128, 32, 1024, 766);
    // 800 is less than the 1024 px of width, and in the next row 700 is less than the 768 px of
    // height, so the window is maximised. The empty rectangle is not compared then.
    QTest::newRow("narrow screen") << QRect(0, 0, 800, 600) << true << QRect();
    QTest::newRow("low screen") << QRect(0, 0, 1366, 700) << true << QRect();
}

void tst_MainWindowLayout::placeOnScreen()
{
    QFETCH(QRect, screen);
    QFETCH(bool, maximised);
    QFETCH(QRect, place);
    QWidget window;
    // Starting maximised makes the rows that expect a plain window prove that placeOnScreen()
    // clears the state.
    window.setWindowState(Qt::WindowMaximized);
    MainWindow::placeOnScreen(window, screen);
    QCOMPARE(window.windowState(), maximised ? Qt::WindowMaximized : Qt::WindowNoState);
    if (!maximised)
    {
        // geometry() leaves the frame out and frameGeometry() takes it in, so the second check
        // keeps the frame on the screen as well.
        QCOMPARE(window.geometry(), place);
        QVERIFY(screen.contains(window.frameGeometry()));
    }
}

void tst_MainWindowLayout::ribbonFitsTheWindow_data()
{
    QTest::addColumn<int>("width");
    // A Kind stored as a number, or -1 for a window without a tab.
    QTest::addColumn<int>("kind");
    // Whether every group fits without scrolling; a design's many tools need more than 1024 px.
    QTest::addColumn<bool>("fits");
    for (int width : {1280, 1024})
    {
        const QByteArray size = QByteArray::number(width) + " px, ";
        QTest::newRow(size + "no tab") << width << -1 << true;
        QTest::newRow(size + "component editor") << width << int(ComponentKind) << true;
        // True at 1280 px and false at 1024 px, which makes the narrow row the one case here that
        // expects scroll arrows.
        QTest::newRow(size + "HW design") << width << int(HWDesignKind) << (width >= 1280);
        QTest::newRow(size + "memory design") << width << int(MemoryDesignKind) << true;
    }
}

void tst_MainWindowLayout::ribbonFitsTheWindow()
{
    QFETCH(int, width);
    QFETCH(int, kind);
    QFETCH(bool, fits);
    MainWindow window;
    window.onLibrarySearch();
    if (kind >= 0)
    {
        openKind(window, Kind(kind), "1.0");
    }
    // The state is cleared before resizing, because a maximised window takes its size from the
    // screen and not from resize().
    window.setWindowState(Qt::WindowNoState);
    window.resize(width, 800);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();

    // The ribbon is four parents above a group. The class name is compared next, so a change in
    // the nesting fails there and not in the measurements further down.
    QWidget* ribbon = window.ribbonGroups().first()->parentWidget()->parentWidget()->parentWidget()->parentWidget();
    QCOMPARE(ribbon->metaObject()->className(), "Ribbon");
    // The groups settle: later rounds of events bring them no other level.
    const int level = window.ribbonGroups().first()->compactness();
    // The level is an index into RibbonGroup::ICON_SIZES, where the last index is the most
    // compact. A ribbon that flips between two levels would show another value in one of these
    // rounds.
    for (int round = 0; round < 3; ++round)
    {
        QApplication::processEvents();
        QCOMPARE(window.ribbonGroups().first()->compactness(), level);
    }
    // Arrows come only once the groups are as compact as they get.
    QCOMPARE(ribbon->findChild<QPushButton*>("scrollRight_")->isHidden(), fits);
    for (RibbonGroup* group : window.ribbonGroups())
    {
        // Groups that are hidden for the current tab have no place in the ribbon to check.
        if (group->isHidden())
        {
            continue;
        }
        if (!fits)
        {
            QCOMPARE(group->compactness(), RibbonGroup::ICON_SIZES.size() - 1);
        }
        const QRect place(group->mapTo(ribbon, QPoint(0, 0)), group->size());
        // When the ribbon scrolls, a group may lie beyond its left or right edge. The rectangle
        // then borrows the group's own left and width, so that only top and bottom are really
        // tested.
        const QRect inside = fits ? ribbon->rect() : QRect(place.left(), 0, place.width(), ribbon->height());
        QVERIFY2(inside.contains(place), qPrintable(QString("%1 at %2,%3 %4x%5 in a ribbon %6 wide")
            .arg(group->title()).arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height())
            .arg(ribbon->width())));
        // No button reaches into the title band, which is at least 25 pixels high.
        for (QAction* action : group->actions())
        {
            QWidget* button = group->widgetForAction(action);
            // An action may have no widget in the group, and a hidden button keeps a geometry that
            // says nothing about the picture.
            if (button && !button->isHidden())
            {
                // QRect::bottom() is the last row inside the rectangle. In a group 100 px high a
                // button's bottom must be below 75, so 74 is the lowest row it may touch.
                QVERIFY2(button->geometry().bottom() < group->height() - 25 && button->geometry().right() < group->width(),
                    qPrintable(group->title() + ": " + action->text() + QString(" button %1,%2 %3x%4 group %5x%6").arg(button->geometry().x()).arg(button->geometry().y()).arg(button->width()).arg(button->height()).arg(group->width()).arg(group->height())));
            }
        }
    }
}

// Where the roomier buttons miss by a few pixels, an estimate of their width taken from the
// smaller ones says they fit; the groups must not flip between the two levels.
void tst_MainWindowLayout::ribbonSettlesAtEveryWidth()
{
    MainWindow window;
    window.setWindowState(Qt::WindowNoState);
    window.resize(1300, 800);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    RibbonGroup* first = window.ribbonGroups().first();
    // Asks for 1300, 1297, ... down to 601 px. The small step matters, because the flip appears
    // only where the buttons miss by a few pixels.
    for (int width = 1300; width >= 600; width -= 3)
    {
        window.resize(width, 800);
        // Two rounds of events are granted for settling; after them the level must stay the same
        // through three more.
        QApplication::processEvents();
        QApplication::processEvents();
        const int level = first->compactness();
        for (int round = 0; round < 3; ++round)
        {
            QApplication::processEvents();
            QVERIFY2(first->compactness() == level, qPrintable(QString("at %1 px").arg(width)));
        }
    }
}

void tst_MainWindowLayout::screenshotHookWritesImageAndRows()
{
    // The exit screen is switched on before the window exists. The hook has to close the window
    // without a message all the same, and leave this setting as it was.
    QSettings().setValue("General/showExitScreen", true);
    QTemporaryDir folder;
    const QString image = folder.filePath("shot.png");
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto hook = new ScreenshotHook(&window, image, VLNV(), QSize(1280, 800));
    // The answer is queued before the hook starts, since the dialog opens while the hook is at
    // work and is rejected there. Its class is checked further down.
    dialogs().answerDialog([](QDialog& dialog) { dialog.reject(); });
    hook->afterScan(60000);
    // Nothing here closes the window: the hook does, and the macro runs the event loop until the
    // window is gone or 20 seconds have passed.
    QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 20000);
    QVERIFY(messages().isEmpty());
    QCOMPARE(dialogs().requests().last().dialogClass, QString("PropertyPageDialog"));
    QCOMPARE(QImage(image).size(), QSize(1280, 800));
    QVERIFY(!QImage(image).isNull());
    // The text files lie beside the picture and add their ending to its full name, as in
    // shot.png.rows.txt.
    QFile rows(image + ".rows.txt");
    QVERIFY(rows.open(QIODevice::ReadOnly));
    const QStringList texts = QString::fromUtf8(rows.readAll()).split('\n');
    QVERIFY(texts.contains("acme"));
    QVERIFY2(texts.contains("apb.absDef"), qPrintable(texts.join(",")));
    // The user's own choice survives the closing for the picture.
    QCOMPARE(QSettings().value("General/showExitScreen").toBool(), true);

    QFile ribbon(image + ".ribbon.txt");
    QVERIFY(ribbon.open(QIODevice::ReadOnly));
    // The first line gives the window's size, the second the first group with its title at the
    // end; the scroll arrows have lines of their own.
    const QStringList places = QString::fromUtf8(ribbon.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(places.first(), QString("window 1280 800"));
    QVERIFY2(places.at(1).startsWith("group ") && places.at(1).endsWith(" File"), qPrintable(places.join('|')));
    QVERIFY(places.contains("arrow scrollRight_ hidden"));
    QFile icons(image + ".icons.txt");
    QVERIFY(icons.open(QIODevice::ReadOnly));
    const QStringList sources = QString::fromUtf8(icons.readAll()).split('\n', Qt::SkipEmptyParts);
    QVERIFY(sources.contains("New (Ctrl+N)\tbreeze actions/32/document-new.svg: icons/common/graphics/file-new.png"));
    // A line holds the action's text, a tab and the source of its icon. An icon whose source was
    // not found ends in "unknown", and the line itself is the failure message.
    for (const QString& line : sources)
    {
        QVERIFY2(!line.endsWith("\tunknown"), qPrintable(line));
    }
}

void tst_MainWindowLayout::selectionLeavesTheWindowItsSize_data()
{
    QTest::addColumn<int>("itemType");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("dock");
    QTest::newRow("instance") << int(HWComponentItem::TYPE) << "leaf_0" << int(InstanceWindow);
    // Both instances of the leaf have a port m, so two items match this row. The search keeps the
    // last one it meets, and either will do.
    QTest::newRow("bus port") << int(BusPortItem::TYPE) << "m" << int(InterfaceWindow);
    QTest::newRow("connection") << int(HWConnection::TYPE) << "c0" << int(ConnectionWindow);
}

// Selecting an item opens its dock beside the other design docks of the right area; a window as
// large as a laptop's maximised one keeps its size and its status line, the dock scrolling in
// the height it gets.
void tst_MainWindowLayout::selectionLeavesTheWindowItsSize()
{
    QFETCH(int, itemType);
    QFETCH(QString, name);
    QFETCH(int, dock);
    MainWindow window;
    window.onLibrarySearch();
    window.setWindowState(Qt::WindowNoState);
    window.resize(1280, 781);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.openDesign(BOARD, "structural");
    auto* tab = qobject_cast<HWDesignWidget*>(currentTab(window));
    QVERIFY(tab);
    QApplication::processEvents();
    // The size is read again after the design has opened, so growth caused by the new tab is not
    // mistaken for growth caused by the selection.
    const QSize size = window.size();
    QCOMPARE(size, QSize(1280, 781));

    QGraphicsItem* item = nullptr;
    for (QGraphicsItem* candidate : tab->getDiagram()->items())
    {
        // The name alone is not enough to pick an item, so the type must agree too.
        if (candidate->type() == itemType && itemName(candidate) == name)
        {
            item = candidate;
        }
    }
    QVERIFY(item);
    QGraphicsView* view = tab->getView();
    // The view is scrolled first, because a click outside the viewport would not reach the item.
    // clickPoint() works in scene coordinates, so scrolling does not move its result.
    view->centerOn(clickPoint(item));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->mapFromScene(clickPoint(item)));
    QVERIFY(item->isSelected());
    // The dock and the layout react through events; without this the old size would be measured.
    QApplication::processEvents();

    QCOMPARE(window.size(), size);
    QStatusBar* statusLine = window.statusBar();
    QVERIFY(window.rect().contains(QRect(statusLine->mapTo(&window, QPoint()), statusLine->size())));
    // The dock shows the selected item's name.
    QDockWidget* shown = window.dock(DockWindowFlag(dock));
    QLineEdit* nameField = nullptr;
    for (QLineEdit* field : shown->findChildren<QLineEdit*>())
    {
        // Other fields may hold the same text, so only one in this dock counts. isVisible() stays
        // true for a field that is scrolled out of sight, which is why the visible region is
        // checked afterwards.
        if (field->text() == name && field->isVisible())
        {
            nameField = field;
        }
    }
    QVERIFY(nameField);
    QVERIFY(!nameField->visibleRegion().isEmpty());
}

// Every page of the component editor, chosen by a click on its row, fits a window as large as a
// laptop's maximised one: the General page's fields scroll where they need more height.
void tst_MainWindowLayout::componentPagesLeaveTheWindowItsSize()
{
    MainWindow window;
    window.onLibrarySearch();
    window.setWindowState(Qt::WindowNoState);
    window.resize(1280, 781);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.openComponent(BOARD);
    // The single tab is the board's, so currentTab() below is certain to be its editor.
    QTabWidget* tabs = window.findChild<QTabWidget*>();
    QVERIFY(tabs && tabs->count() == 1);
    auto* tree = currentTab(window)->findChild<QTreeView*>();
    QVERIFY(tree);
    // indexBelow() steps through expanded rows only, so the nested pages would be left out without
    // this.
    tree->expandAll();

    int rows = 0;
    // The loop ends when indexBelow() returns an invalid index after the last row. The index is
    // held across the click, so choosing a page must not rebuild the tree's rows.
    for (QModelIndex row = tree->model()->index(0, 0); row.isValid(); row = tree->indexBelow(row))
    {
        // visualRect() is empty for a row outside the viewport, and the click would then miss it.
        tree->scrollTo(row);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualRect(row).center());
        QApplication::processEvents();
        QCOMPARE(tree->currentIndex(), row);
        QVERIFY2(window.size() == QSize(1280, 781), qPrintable(QString("%1: %2 x %3").arg(row.data().toString())
            .arg(window.width()).arg(window.height())));
        QStatusBar* statusLine = window.statusBar();
        QVERIFY(window.rect().contains(QRect(statusLine->mapTo(&window, QPoint()), statusLine->size())));
        ++rows;
    }
    // Keeps the test from passing on a tree that is empty or showed only its top rows.
    QVERIFY(rows > 10);
}

void tst_MainWindowLayout::crampedLibraryFoldsItsFiltersBeforeTheWindowGrows_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("folded");
    QTest::newRow("default size") << 768 << true;
    QTest::newRow("tall window") << 1600 << false;
}

void tst_MainWindowLayout::crampedLibraryFoldsItsFiltersBeforeTheWindowGrows()
{
    QFETCH(int, height);
    QFETCH(bool, folded);
    // A stored choice would decide the folding in place of the height, so it is removed before the
    // window is built.
    QSettings().remove("FilterWidget/Hidden");
    MainWindow window;
    window.setWindowState(Qt::WindowNoState);
    window.resize(1024, height);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The folding may come some events after the window is shown, so the value is polled until it
    // matches.
    QTRY_COMPARE(window.findChild<VLNVDialer*>()->optionsHidden(), folded);
    // The unfolded panels' minimum does not grow the window past the size it was given.
    QCOMPARE(window.size(), QSize(1024, height));
    if (folded)
    {
        const QTreeView* tree = window.library()->treeWidget()->view();
        // The folded panels leave the tree room for many rows.
        QTRY_VERIFY2(tree->viewport()->height() >= 200, qPrintable(QString::number(tree->viewport()->height())));
    }
}

// Supplies the QApplication that the widgets need. The moc file is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_MainWindowLayout)
#include "tst_MainWindowLayout.moc"
