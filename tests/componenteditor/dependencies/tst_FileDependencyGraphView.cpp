/*
 * Drives the dependency graph view with simulated mouse and key events and checks arrow layout,
 * colours, filtering, drawing, deletion and the context menus. GraphFixture builds the chain that
 * the tests share: a component with stored records, the model that loads them, and a shown widget
 * whose view draws them. A test acts on the view or the model and reads the result back from the
 * view, from the records or from grabbed pixels. Pixel positions rest on the column widths set by
 * the fixture. Tests that edit a loaded record directly follow this with dependenciesReset or
 * setFilters, so that the view works from the new state.
 */
#include "DependencyFixture.h"
#include "support/ScriptedUserDialogs.h"

#include <componenteditor/dependencies/FileDependencyGraphView.h>
#include <componenteditor/dependencies/FileDependencyGraphWidget.h>
#include <componenteditor/dependencies/FileDependencySortFilter.h>
#include <pluginhost/PluginManager.h>

#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QtTest>

namespace
{
// Rows of one fixed height, so that the gaps between arrows are known to the pixel.
class FixedHeightDelegate : public QStyledItemDelegate
{
public:
    explicit FixedHeightDelegate(int height) : height_(height) {}
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return QSize(40, height_); }

private:
    int height_;
};

// Folder rtl with files a to e, a file of its own location and one under "$External$".
struct GraphFixture
{
    // The records go into the component before buildTree, since the load takes them from there.
    // The two outside records are added behind those of the test and give the tree its location
    // rows. The default filter keeps their arrows out of the graph, so column counts speak of the
    // test's own records.
    explicit GraphFixture(const QStringList& records = QStringList())
        : component(newComponent()), model(plugins, component, QStringLiteral("/nowhere/ip/"))
    {
        addFileSet(component, QStringLiteral("rtl"),
            {"rtl/a.vhd", "rtl/b.vhd", "rtl/c.vhd", "rtl/d.vhd", "rtl/e.vhd"});
        QList<QSharedPointer<FileDependency>> stored;
        for (const QString& text : records)
        {
            stored.append(record(text));
        }
        stored.append(record("rtl/a.vhd -> $/opt/lib$/x.vhd"));
        stored.append(record("rtl/a.vhd -> $External$/y.h"));
        component->setFileDependendencies(stored);

        widget.resize(800, 400);
        // With the last section stretched, column 5 would fill the window and ignore the widths
        // the tests give it. A minimum of 0 lets it shrink to the 20 pixels of
        // visibleColumnsFollowTheWidth.
        view()->header()->setStretchLastSection(false);
        view()->header()->setMinimumSectionSize(0);
        // The header has no sections to size before the view has a model. Five widths of 60 put
        // the graph column at x = 300.
        view()->setModel(&model);
        for (int column = 0; column < 5; ++column)
        {
            view()->setColumnWidth(column, 60);
        }
        view()->setColumnWidth(5, 200);
        buildTree(model, component, {}, {"rtl/a.vhd", "rtl/b.vhd", "rtl/c.vhd", "rtl/d.vhd", "rtl/e.vhd"});
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
    }

    FileDependencyGraphView* view() { return widget.getView(); }

    // Gives an index of the view's filter model, not of the source model. A path is tried as a
    // file first and then as a location, which also covers folder rows such as rtl. The index is
    // invalid when the filter hides the row, and filterHidesRowsByStatus relies on that.
    QModelIndex viewIndex(const QString& path, int column = 0)
    {
        FileDependencyItem* item = model.findFileItem(path);
        if (!item)
        {
            item = model.findLocationItem(path);
        }
        return view()->getFilterModel()->mapFromSource(model.indexOf(item, column));
    }

    QPoint cellCentre(const QString& path, int column) { return view()->visualRect(viewIndex(path, column)).center(); }

    // The point on the arrow of the graph column, halfway between the two rows.
    QPoint arrowPoint(int graphColumn, const QString& file1, const QString& file2)
    {
        // Arrow columns are 20 wide with the line in the middle. With the fixture's widths, graph
        // column 0 lies at x = 300 + 10 = 310 and column 1 at 330.
        const int x = view()->columnViewportPosition(5) + 10 + 20 * graphColumn;
        return QPoint(x, (cellCentre(file1, 0).y() + cellCentre(file2, 0).y()) / 2);
    }

    // White counts as background, so a white left neighbour passes the question on to the pixel at
    // the point itself. A selected arrow is read in its selection colour.
    QColor colourAt(const QPoint& point)
    {
        const QImage image = view()->viewport()->grab().toImage();
        // A line of width 2 on a whole pixel column covers the pixel left of it and its own.
        const QColor left = image.pixelColor(point - QPoint(1, 0));
        return left == QColor(Qt::white) ? image.pixelColor(point) : left;
    }

    // Direction counts: a -> b and b -> a can be two records, as drawingManualRecords shows. Null
    // if there is no such record.
    FileDependency* find(const QString& file1, const QString& file2) { return model.findDependency(file1, file2); }

    // Column 4 is where a drawing starts and ends. No modifier is sent along, so a held Control
    // key reaches the view through separate key events.
    void click(const QString& path, int column, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(view()->viewport(), button, Qt::NoModifier, cellCentre(path, column));
    }

    // Members are initialised in this order, and the model's constructor takes the plugins and the
    // component, so both stand before it. Destruction runs the other way: the widget goes first,
    // while the model its view shows still exists.
    PluginManager plugins;
    QSharedPointer<Component> component;
    FileDependencyModel model;
    FileDependencyGraphWidget widget;
};
}

class tst_FileDependencyGraphView : public QObject
{
    Q_OBJECT

private slots:
    // QSignalSpy stores arguments as QVariant, which needs this pointer type to be registered.
    // deleteKeyRemovesOnlyUnlockedManualRecords reads such an argument back.
    void initTestCase() { qRegisterMetaType<FileDependency*>(); }
    void arrowsPackByTheirGap_data();
    void arrowsPackByTheirGap();
    void visibleColumnsFollowTheWidth_data();
    void visibleColumnsFollowTheWidth();
    void filterBitsChooseRecords_data();
    void filterBitsChooseRecords();
    void filterHidesRowsByStatus();
    void arrowsAreColouredByKind();
    void drawingManualRecords();
    void drawingIsCancelled_data();
    void drawingIsCancelled();
    void deleteKeyRemovesOnlyUnlockedManualRecords();
    void recordMenuFollowsTheRecord();
    void locationMenuChoosesAFolderThroughTheSeam();
};

void tst_FileDependencyGraphView::arrowsPackByTheirGap_data()
{
    QTest::addColumn<int>("rowHeight");
    QTest::addColumn<int>("columns");
    // The limit lies between 5 and 6 pixels: at a gap of 5 the second arrow moves to a column of
    // its own, at 6 it can follow the first one in the same column.
    QTest::newRow("5 pixels apart: two columns") << 5 << 2;
    QTest::newRow("6 pixels apart: one column") << 6 << 1;
}

void tst_FileDependencyGraphView::arrowsPackByTheirGap()
{
    QFETCH(int, rowHeight);
    QFETCH(int, columns);
    GraphFixture fixture({"rtl/a.vhd -> rtl/b.vhd", "rtl/c.vhd -> rtl/d.vhd"});
    FixedHeightDelegate delegate(rowHeight);
    // New row heights come into force with the layout, and arrow spans depend on row positions. So
    // the layout has to run before dependenciesReset asks for the arrows to be placed again.
    fixture.view()->setItemDelegate(&delegate);
    fixture.view()->doItemsLayout();
    emit fixture.model.dependenciesReset();
    // Rows a to d follow each other: the spans of a-b and c-d are one row height apart.
    QCOMPARE(fixture.view()->getGraphColumnCount(), columns);
    // The view does not own its delegate, and this one, declared after the fixture, is destroyed
    // before it. Taking it off keeps the view from being left with a dead delegate.
    fixture.view()->setItemDelegate(nullptr);
}

void tst_FileDependencyGraphView::visibleColumnsFollowTheWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("visible");
    QTest::addColumn<int>("maximum");
    // The three arrow columns less the visible ones give the scroll maximum: 3 - 1 = 2 at width
    // 21. One pixel decides, as 20 still shows none. At 300 there is room for 15, more than the
    // three in use, and the maximum stops at 0.
    QTest::newRow("20: none") << 20 << 0 << 3;
    QTest::newRow("21: one") << 21 << 1 << 2;
    QTest::newRow("41: two") << 41 << 2 << 1;
    QTest::newRow("300: all") << 300 << 15 << 0;
}

void tst_FileDependencyGraphView::visibleColumnsFollowTheWidth()
{
    QFETCH(int, width);
    QFETCH(int, visible);
    QFETCH(int, maximum);
    // Three records sharing file a overlap: three arrow columns.
    GraphFixture fixture({"rtl/a.vhd -> rtl/b.vhd", "rtl/a.vhd -> rtl/c.vhd", "rtl/a.vhd -> rtl/d.vhd"});
    QCOMPARE(fixture.view()->getGraphColumnCount(), 3);

    // The spies start after the fixture is built, so they hold the signals of this one resize. The
    // widths of the table all differ from the fixture's 200, hence the column really changes.
    QSignalSpy maximums(fixture.view(), &FileDependencyGraphView::graphColumnScollMaximumChanged);
    QSignalSpy positions(fixture.view(), &FileDependencyGraphView::dependencyColumnPositionChanged);
    fixture.view()->setColumnWidth(5, width);
    QCOMPARE(fixture.view()->getVisibleColumnCount(), visible);
    QVERIFY(!maximums.isEmpty());
    QCOMPARE(maximums.last().at(0).toInt(), maximum);
    QCOMPARE(fixture.widget.getScrollBar()->maximum(), maximum);
    QCOMPARE(positions.last().at(0).toInt(), fixture.view()->columnViewportPosition(5));
    QCOMPARE(fixture.widget.getWarningLabel()->width(), fixture.view()->columnViewportPosition(5));

    // Columns out of view are summarised by a blue edge line.
    if (visible == 0)
    {
        // At width 20 the point lies at x = 300 + 20 - 2 = 318, close to the right edge of the
        // column and at the height of an arrow that has no room itself.
        const QPoint edge(fixture.view()->columnViewportPosition(5) + width - 2,
            fixture.arrowPoint(0, "rtl/a.vhd", "rtl/b.vhd").y());
        QCOMPARE(fixture.colourAt(edge), QColor(0, 158, 255));
    }
}

void tst_FileDependencyGraphView::filterBitsChooseRecords_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("filters");
    QTest::addColumn<bool>("placed");

    // Bit n is worth 2 to the power of n, so leaving out bit 6 means all & ~64. The default holds
    // bits 3 to 7 but not 8 and 9, hence external and removed records stay out until 256 or 512 is
    // added.
    const int all = FileDependencySortFilter::FILTER_DEFAULT;
    QTest::newRow("analysed, default") << "analysed" << all << true;
    QTest::newRow("analysed without bit 6") << "analysed" << (all & ~64) << false;
    QTest::newRow("manual without bit 5") << "manual" << (all & ~32) << false;
    // Bit 6 shuts out analysed records and leaves a manual one alone. Kind, direction and place
    // are separate conditions that a record has to meet together, so one missing bit is enough to
    // hide it.
    QTest::newRow("manual with bit 5 only of the kinds") << "manual" << (all & ~64) << true;
    QTest::newRow("bidirectional without bit 3") << "bidirectional" << (all & ~8) << false;
    QTest::newRow("unidirectional without bit 4") << "analysed" << (all & ~16) << false;
    QTest::newRow("internal without bit 7") << "analysed" << (all & ~128) << false;
    QTest::newRow("external without bit 8") << "external" << all << false;
    QTest::newRow("external with bit 8") << "external" << (all | 256) << true;
    QTest::newRow("unknown location with bit 8") << "unknown" << (all | 256) << true;
    QTest::newRow("removed, default") << "removed" << all << false;
    QTest::newRow("removed with differences") << "removed" << (all | 512) << true;
    // Bit 9 turns the choice by status round: removed and added records show, while an unchanged
    // one drops out although its other bits are set.
    QTest::newRow("unchanged with differences") << "analysed" << (all | 512) << false;
    QTest::newRow("added with differences") << "added" << (all | 512) << true;
}

void tst_FileDependencyGraphView::filterBitsChooseRecords()
{
    QFETCH(QString, kind);
    QFETCH(int, filters);
    QFETCH(bool, placed);

    GraphFixture fixture;
    QSharedPointer<FileDependency> dependency = record("rtl/b.vhd -> rtl/d.vhd");
    if (kind == "manual")
    {
        dependency->setManual(true);
    }
    else if (kind == "bidirectional")
    {
        dependency->setBidirectional(true);
    }
    else if (kind == "external")
    {
        dependency->setFile2("$/opt/lib$/x.vhd");
    }
    else if (kind == "unknown")
    {
        dependency->setFile2("$External$/y.h");
    }
    else if (kind == "removed")
    {
        dependency->setStatus(FileDependency::STATUS_REMOVED);
    }
    else if (kind == "added")
    {
        dependency->setStatus(FileDependency::STATUS_ADDED);
    }
    // Only this record counts: the fixture's own two go to outside files and are hidden by
    // default, so the word is applied with them set aside.
    for (const QSharedPointer<FileDependency>& other : fixture.model.getDependencies())
    {
        fixture.model.removeDependency(other.data());
    }
    fixture.model.addDependency(dependency);
    fixture.view()->setFilters(filters);
    QCOMPARE(fixture.view()->getGraphColumnCount(), placed ? 1 : 0);
}

void tst_FileDependencyGraphView::filterHidesRowsByStatus()
{
    GraphFixture fixture;
    // a.vhd keeps its first status and stays in the three lists below, which shows that a cleared
    // bit hides rows of its own status and leaves the rest.
    fixture.model.findFileItem("rtl/b.vhd")->setStatus(FileDependencyItem::STATUS_OK);
    fixture.model.findFileItem("rtl/c.vhd")->setStatus(FileDependencyItem::STATUS_CHANGED);
    fixture.model.findFileItem("rtl/d.vhd")->setStatus(FileDependencyItem::STATUS_DEPENDENCIES_CHANGED);

    auto shown = [&fixture]() {
        QStringList paths;
        for (const QString path : {"rtl/a.vhd", "rtl/b.vhd", "rtl/c.vhd", "rtl/d.vhd"})
        {
            if (fixture.viewIndex(path).isValid())
            {
                paths.append(path);
            }
        }
        return paths;
    };
    // Bits 1, 2 and 4 stand for OK, CHANGED and DEPENDENCIES_CHANGED: clearing 1 takes b.vhd away,
    // clearing 2 takes c.vhd, clearing 4 takes d.vhd.
    fixture.view()->setFilters(FileDependencySortFilter::FILTER_DEFAULT & ~1);
    QCOMPARE(shown(), QStringList({"rtl/a.vhd", "rtl/c.vhd", "rtl/d.vhd"}));
    fixture.view()->setFilters(FileDependencySortFilter::FILTER_DEFAULT & ~2);
    QCOMPARE(shown(), QStringList({"rtl/a.vhd", "rtl/b.vhd", "rtl/d.vhd"}));
    fixture.view()->setFilters(FileDependencySortFilter::FILTER_DEFAULT & ~4);
    QCOMPARE(shown(), QStringList({"rtl/a.vhd", "rtl/b.vhd", "rtl/c.vhd"}));

    // A folder hidden by its own status hides its files.
    fixture.model.findLocationItem("rtl")->setStatus(FileDependencyItem::STATUS_CHANGED);
    fixture.view()->setFilters(FileDependencySortFilter::FILTER_DEFAULT & ~2);
    QVERIFY(!fixture.viewIndex("rtl").isValid());
    // The file is checked by its rectangle instead of its index: a row under a hidden folder has
    // no place in the view.
    QVERIFY(fixture.view()->visualRect(fixture.viewIndex("rtl/a.vhd")).isNull());
}

void tst_FileDependencyGraphView::arrowsAreColouredByKind()
{
    GraphFixture fixture({"rtl/a.vhd -> rtl/c.vhd", "rtl/d.vhd -> rtl/e.vhd"});
    fixture.find("rtl/d.vhd", "rtl/e.vhd")->setManual(true);
    emit fixture.model.dependenciesReset();
    QCOMPARE(fixture.view()->getGraphColumnCount(), 1);

    const QPoint analysed = fixture.arrowPoint(0, "rtl/a.vhd", "rtl/c.vhd");
    const QPoint manual = fixture.arrowPoint(0, "rtl/d.vhd", "rtl/e.vhd");
    QCOMPARE(fixture.colourAt(analysed), QColor(Qt::black));
    QCOMPARE(fixture.colourAt(manual), QColor(Qt::magenta));

    QSignalSpy selections(fixture.view(), &FileDependencyGraphView::selectionChanged);
    QTest::mouseClick(fixture.view()->viewport(), Qt::LeftButton, Qt::NoModifier, analysed);
    QCOMPARE(fixture.view()->getSelectedDependency(), fixture.find("rtl/a.vhd", "rtl/c.vhd"));
    QCOMPARE(selections.size(), 1);
    QCOMPARE(fixture.colourAt(analysed), QColor(Qt::blue));
    // 7 pixels beside the arrow still hits it, 8 do not.
    QTest::mouseClick(fixture.view()->viewport(), Qt::LeftButton, Qt::NoModifier, analysed + QPoint(8, 0));
    // The click beside the arrow also clears the selection, so the colours checked further down
    // are not the blue of a selected arrow.
    QVERIFY(!fixture.view()->getSelectedDependency());
    QCOMPARE(fixture.view()->findDependencyAt(analysed + QPoint(7, 0)), fixture.find("rtl/a.vhd", "rtl/c.vhd"));
    const int top = fixture.cellCentre("rtl/a.vhd", 5).y();
    // At its upper end the arrow can still be hit 4 pixels above the centre of the row, but not 5.
    QCOMPARE(fixture.view()->findDependencyAt(QPoint(analysed.x(), top - 4)), fixture.find("rtl/a.vhd", "rtl/c.vhd"));
    QVERIFY(!fixture.view()->findDependencyAt(QPoint(analysed.x(), top - 5)));

    // Differences: the added record green, the removed one red.
    fixture.find("rtl/a.vhd", "rtl/c.vhd")->setStatus(FileDependency::STATUS_ADDED);
    QSharedPointer<FileDependency> removed = record("rtl/b.vhd -> rtl/e.vhd");
    removed->setStatus(FileDependency::STATUS_REMOVED);
    // b-e overlaps a-c between the rows b and c, so it takes column 1, at x = 330. The unchanged
    // d-e has no arrow under the difference filter and takes no part in the placing.
    fixture.model.addDependency(removed);
    fixture.view()->setFilters(FileDependencySortFilter::FILTER_DEFAULT | FileDependencySortFilter::FILTER_DIFFERENCE);
    QCOMPARE(fixture.colourAt(fixture.arrowPoint(0, "rtl/a.vhd", "rtl/c.vhd")), QColor(0, 222, 0));
    QCOMPARE(fixture.colourAt(fixture.arrowPoint(1, "rtl/b.vhd", "rtl/e.vhd")), QColor(Qt::red));
}

void tst_FileDependencyGraphView::drawingManualRecords()
{
    GraphFixture fixture({"rtl/c.vhd -> rtl/a.vhd"});
    QSignalSpy warnings(fixture.view(), &FileDependencyGraphView::warningMessage);
    // The dash tells "no signal yet" from a signal with an empty text, which is what a successful
    // drawing sends.
    auto lastWarning = [&warnings]() { return warnings.isEmpty() ? QString("-") : warnings.last().at(0).toString(); };

    fixture.click("rtl/a.vhd", 4);
    fixture.click("rtl/b.vhd", 4);
    FileDependency* drawn = fixture.find("rtl/a.vhd", "rtl/b.vhd");
    QVERIFY(drawn);
    QVERIFY(drawn->isManual());
    QCOMPARE(drawn->getStatus(), FileDependency::STATUS_ADDED);
    QCOMPARE(fixture.view()->getSelectedDependency(), drawn);
    QCOMPARE(lastWarning(), QString());
    QCOMPARE(fixture.component->getFileDependencies().size(), 4);
    QCOMPARE(fixture.widget.getWarningLabel()->text(), QString());

    fixture.click("rtl/a.vhd", 4);
    fixture.click("rtl/b.vhd", 4);
    QCOMPARE(lastWarning(), QString("Manually created dependency was discarded because it already exists."));
    QVERIFY(fixture.widget.getWarningLabel()->text().contains("color=\"red\""));

    // Drawing against an existing manual record turns that same object bidirectional, so the old
    // pointer still holds and is selected. No second record is made.
    fixture.click("rtl/b.vhd", 4);
    fixture.click("rtl/a.vhd", 4);
    QCOMPARE(lastWarning(), QString("An existing manual dependency was changed to bidirectional."));
    QVERIFY(drawn->isBidirectional());
    QCOMPARE(fixture.view()->getSelectedDependency(), drawn);

    // The reverse of an analysed record is a second record, a manual one.
    fixture.click("rtl/a.vhd", 4);
    fixture.click("rtl/c.vhd", 4);
    QVERIFY(fixture.find("rtl/a.vhd", "rtl/c.vhd")->isManual());
    QVERIFY(!fixture.find("rtl/c.vhd", "rtl/a.vhd")->isManual());

    fixture.click("rtl/a.vhd", 4);
    fixture.click("rtl/a.vhd", 4);
    QVERIFY(!fixture.find("rtl/a.vhd", "rtl/a.vhd"));
    QVERIFY(lastWarning().contains("itself"));

    // Refused as a start, this click leaves no drawing open, so d.vhd below is a start and not an
    // end.
    fixture.click("$External$/y.h", 4);
    QCOMPARE(lastWarning(), QString("Cannot create manual dependency from external or unknown file location."));
    fixture.click("rtl/d.vhd", 4);
    fixture.click("$/opt/lib$/x.vhd", 4);
    QCOMPARE(lastWarning(), QString("Cannot create manual dependency to external or unknown file location."));
    // The drawing goes on to a file of a folder.
    fixture.click("rtl/e.vhd", 4);
    QVERIFY(fixture.find("rtl/d.vhd", "rtl/e.vhd"));

    // With Control held several records start at one file.
    QTest::keyPress(fixture.view(), Qt::Key_Control);
    fixture.click("rtl/e.vhd", 4);
    // The first click set the start. With Control down, b.vhd and c.vhd both end a record at e.vhd
    // without closing the drawing.
    fixture.click("rtl/b.vhd", 4);
    fixture.click("rtl/c.vhd", 4);
    QTest::keyRelease(fixture.view(), Qt::Key_Control);
    QVERIFY(fixture.find("rtl/e.vhd", "rtl/b.vhd"));
    QVERIFY(fixture.find("rtl/e.vhd", "rtl/c.vhd"));
    // Releasing Control closed the drawing from e.vhd, so this click opens a new one at d.vhd.
    fixture.click("rtl/d.vhd", 4);
    QVERIFY(!fixture.find("rtl/e.vhd", "rtl/d.vhd"));
}

void tst_FileDependencyGraphView::drawingIsCancelled_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("escape") << "escape";
    QTest::newRow("control released") << "control";
    QTest::newRow("right click") << "right";
}

void tst_FileDependencyGraphView::drawingIsCancelled()
{
    QFETCH(QString, how);
    GraphFixture fixture;
    fixture.click("rtl/a.vhd", 4);
    if (how == "escape")
    {
        QTest::keyRelease(fixture.view(), Qt::Key_Escape);
    }
    else if (how == "control")
    {
        QTest::keyPress(fixture.view(), Qt::Key_Control);
        QTest::keyRelease(fixture.view(), Qt::Key_Control);
    }
    else
    {
        fixture.click("rtl", 2, Qt::RightButton);
    }
    // The next click starts a new drawing instead of ending the old one.
    fixture.click("rtl/b.vhd", 4);
    QVERIFY(!fixture.find("rtl/a.vhd", "rtl/b.vhd"));
    // The two checks belong together: b.vhd did not end the old drawing, and it did begin the new
    // one.
    fixture.click("rtl/c.vhd", 4);
    QVERIFY(fixture.find("rtl/b.vhd", "rtl/c.vhd"));
}

void tst_FileDependencyGraphView::deleteKeyRemovesOnlyUnlockedManualRecords()
{
    GraphFixture fixture({"rtl/a.vhd -> rtl/b.vhd", "rtl/c.vhd -> rtl/d.vhd", "rtl/d.vhd -> rtl/e.vhd"});
    // One record of each sort: a-b stays analysed, c-d becomes manual, d-e manual and locked.
    fixture.find("rtl/c.vhd", "rtl/d.vhd")->setManual(true);
    fixture.find("rtl/d.vhd", "rtl/e.vhd")->setManual(true);
    fixture.find("rtl/d.vhd", "rtl/e.vhd")->setLocked(true);
    emit fixture.model.dependenciesReset();

    auto selectAndDelete = [&fixture](const QString& file1, const QString& file2) {
        FileDependency* dependency = fixture.find(file1, file2);
        // c-d and d-e meet at row d and so lie in different columns. The helper asks column by
        // column where the wanted record is and clicks there, which makes it the selection that
        // the Delete key acts on.
        for (int column = 0; column < fixture.view()->getGraphColumnCount(); ++column)
        {
            const QPoint point = fixture.arrowPoint(column, file1, file2);
            if (fixture.view()->findDependencyAt(point) == dependency)
            {
                QTest::mouseClick(fixture.view()->viewport(), Qt::LeftButton, Qt::NoModifier, point);
            }
        }
        QCOMPARE(fixture.view()->getSelectedDependency(), dependency);
        QTest::keyClick(fixture.view(), Qt::Key_Delete);
    };
    selectAndDelete("rtl/a.vhd", "rtl/b.vhd");
    QVERIFY(fixture.find("rtl/a.vhd", "rtl/b.vhd"));
    selectAndDelete("rtl/d.vhd", "rtl/e.vhd");
    QVERIFY(fixture.find("rtl/d.vhd", "rtl/e.vhd"));

    QSignalSpy selections(fixture.view(), &FileDependencyGraphView::selectionChanged);
    selectAndDelete("rtl/c.vhd", "rtl/d.vhd");
    QVERIFY(!fixture.find("rtl/c.vhd", "rtl/d.vhd"));
    QVERIFY(!fixture.view()->getSelectedDependency());
    QCOMPARE(selections.last().at(0).value<FileDependency*>(), nullptr);
    // Three records of the test and two of the fixture, less the deleted one: the component is
    // kept in step with the model.
    QCOMPARE(recordTexts(fixture.component->getFileDependencies()).size(), 4);
}

void tst_FileDependencyGraphView::recordMenuFollowsTheRecord()
{
    GraphFixture fixture({"rtl/a.vhd -> rtl/b.vhd", "rtl/c.vhd -> rtl/d.vhd"});
    FileDependency* manual = fixture.find("rtl/c.vhd", "rtl/d.vhd");
    manual->setManual(true);
    emit fixture.model.dependenciesReset();

    auto menuOf = [&fixture](const QString& file1, const QString& file2) {
        // The menu is built for the selected record, so the arrow is clicked first. a-b and c-d
        // lie apart and share column 0.
        QTest::mouseClick(fixture.view()->viewport(), Qt::LeftButton, Qt::NoModifier,
            fixture.arrowPoint(0, file1, file2));
        return QScopedPointer<QMenu>(fixture.view()->createDependencyMenu());
    };
    auto entries = [](QMenu* menu) {
        QStringList texts;
        for (QAction* action : menu->actions())
        {
            // Separators are actions too and count in the index: Lock is number 3 and Delete
            // number 5.
            texts.append(action->isSeparator() ? QString("-")
                                               : action->text() + (action->isEnabled() ? "" : " (off)") +
                                                     (action->isChecked() ? " (checked)" : ""));
        }
        return texts;
    };

    QVERIFY(!menuOf("rtl/a.vhd", "rtl/b.vhd"));

    QSignalSpy changes(&fixture.model, &FileDependencyModel::dependencyChanged);
    // QScopedPointer cannot be copied, so take() hands the menu over to one that outlives the
    // statement. The caller owns what createDependencyMenu returns.
    QScopedPointer<QMenu> menu(menuOf("rtl/c.vhd", "rtl/d.vhd").take());
    QCOMPARE(entries(menu.data()), QStringList({"Reverse", "Make bidirectional", "-", "Lock", "-", "Delete"}));
    menu->actions().at(0)->trigger();
    QCOMPARE(manual->getFile1(), QString("rtl/d.vhd"));
    QCOMPARE(changes.size(), 1);
    menu->actions().at(1)->trigger();
    QVERIFY(manual->isBidirectional());
    menu->actions().at(3)->trigger();
    QVERIFY(manual->isLocked());
    QCOMPARE(changes.size(), 3);
    // A changed record goes into the component like an added one.
    bool stored = false;
    for (const QSharedPointer<FileDependency>& dependency : fixture.component->getFileDependencies())
    {
        // Compared by address: the component has to hold the model's own object and not an equal
        // copy.
        stored = stored || dependency.data() == manual;
    }
    QVERIFY(stored);

    // A new menu is made to see the record's present state. The lock turns reverse, direction and
    // delete off and leaves Unlock as the way back.
    menu.reset(fixture.view()->createDependencyMenu());
    QCOMPARE(entries(menu.data()),
        QStringList({"Reverse (off)", "Make unidirectional (off) (checked)", "-", "Unlock", "-", "Delete (off)"}));
    menu->actions().at(3)->trigger();
    menu.reset(fixture.view()->createDependencyMenu());
    // Without the lock the record can be deleted again, but Reverse stays off because the record
    // is bidirectional.
    QCOMPARE(entries(menu.data()), QStringList({"Reverse (off)", "Make unidirectional", "-", "Lock", "-", "Delete"}));
    menu->actions().at(5)->trigger();
    QVERIFY(!fixture.find("rtl/c.vhd", "rtl/d.vhd"));
    QVERIFY(!fixture.view()->getSelectedDependency());
}

void tst_FileDependencyGraphView::locationMenuChoosesAFolderThroughTheSeam()
{
    GraphFixture fixture;
    QVERIFY(!fixture.view()->createLocationMenu(fixture.viewIndex("rtl/a.vhd", 2)));

    QScopedPointer<QMenu> menu(fixture.view()->createLocationMenu(fixture.viewIndex("$External$/y.h", 2)));
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(menu->actions().at(0)->text(), QString("Define Location..."));

    // current() gives access to a shared object, so old answers and requests are cleared before
    // the new answer is set. The menu action then gets its directory from the script, without a
    // window.
    ScriptedUserDialogs& dialogs = ScriptedUserDialogs::current();
    dialogs.reset();
    dialogs.answerPath("/usr/include");
    menu->actions().at(0)->trigger();
    QCOMPARE(dialogs.requests().size(), 1);
    QCOMPARE(dialogs.requests().at(0).kind, ScriptedUserDialogs::Directory);
    QCOMPARE(dialogs.requests().at(0).caption, QString("Choose Source Directory"));
    // The chosen folder becomes a location named by its path between dollar signs, and the record
    // from a.vhd follows its file there.
    QVERIFY(fixture.model.findFileItem("$/usr/include$/y.h"));
    QVERIFY(fixture.find("rtl/a.vhd", "$/usr/include$/y.h"));

    menu.reset(fixture.view()->createLocationMenu(fixture.viewIndex("$/opt/lib$/x.vhd", 2)));
    QStringList texts;
    for (QAction* action : menu->actions())
    {
        texts.append(action->text());
    }
    QCOMPARE(texts, QStringList({"Change Location...", "Reset"}));
    menu->actions().at(1)->trigger();
    // Reset takes the file back to the unspecified location. The old location has no file left and
    // goes too.
    QVERIFY(fixture.model.findFileItem("$External$/x.vhd"));
    QVERIFY(!fixture.model.findLocationItem("$/opt/lib$"));

    // A chooser closed without an answer moves nothing.
    dialogs.answerPath(QString());
    menu.reset(fixture.view()->createLocationMenu(fixture.viewIndex("$External$/x.vhd", 2)));
    menu->actions().at(0)->trigger();
    QVERIFY(fixture.model.findFileItem("$External$/x.vhd"));
    dialogs.reset();
}

QTEST_MAIN(tst_FileDependencyGraphView)
#include "tst_FileDependencyGraphView.moc"
