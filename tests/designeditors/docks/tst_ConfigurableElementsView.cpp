/*
 * Checks the tree view of configurable elements over a hand-built item model: its settings, its
 * context menu and the line it draws under rows. ViewUnderTest shows the view with one expanded
 * group, and the tests turn model rows into viewport positions through it.
 */
#include <designeditors/docks/ConfigurableElementsView.h>

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QStandardItemModel>
#include <QtTest>

namespace
{
// A group with a parameter of the component and a value that names no parameter.
struct ViewUnderTest
{
    // Declared before the view so that the model outlives it.
    QStandardItemModel model;
    ConfigurableElementsView view;

    ViewUnderTest()
    {
        auto* group = new QStandardItem(QStringLiteral("Unknown"));
        auto* parameter = new QStandardItem(QStringLiteral("width"));
        auto* stray = new QStandardItem(QStringLiteral("gone"));
        // The view recognises a removable row by true in Qt::UserRole; the width row leaves the
        // role unset.
        stray->setData(true, Qt::UserRole);
        group->appendRow(parameter);
        group->appendRow(stray);
        model.appendRow(group);
        view.setModel(&model);
        view.expandAll();
        view.resize(300, 200);
        view.show();
        QTest::qWaitForWindowExposed(&view);
    }

    // The rectangle is in viewport coordinates and is empty for rows inside a collapsed group,
    // hence expandAll() above.
    QPoint centreOf(int row) const { return view.visualRect(model.index(row, 0, model.index(0, 0))).center(); }
};
}

class tst_ConfigurableElementsView : public QObject
{
    Q_OBJECT

private slots:
    void setUp();
    void menuOnlyOnAStrayRow_data();
    void menuOnlyOnAStrayRow();
    void rowsGetALightGreyLine();
};

void tst_ConfigurableElementsView::setUp()
{
    ConfigurableElementsView view;
    QVERIFY(view.isSortingEnabled());
    QCOMPARE(view.selectionBehavior(), QAbstractItemView::SelectItems);
    QCOMPARE(view.selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(view.indentation(), 10);
}

void tst_ConfigurableElementsView::menuOnlyOnAStrayRow_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("menu");

    QTest::newRow("stray value") << "stray" << true;
    QTest::newRow("component parameter") << "parameter" << false;
    QTest::newRow("group") << "group" << false;
    QTest::newRow("empty space") << "empty" << false;
}

void tst_ConfigurableElementsView::menuOnlyOnAStrayRow()
{
    QFETCH(QString, where);
    QFETCH(bool, menu);

    ViewUnderTest t;
    const QPoint position = where == "stray" ? t.centreOf(1)
        : where == "parameter"               ? t.centreOf(0)
        : where == "group"                   ? t.view.visualRect(t.model.index(0, 0)).center()
                                             : QPoint(5, t.view.viewport()->height() - 5);
    // A null result means no menu for that position; otherwise the test owns the menu and deletes
    // it through the scoped pointer.
    QScopedPointer<QMenu> shown(t.view.createContextMenu(position));
    QCOMPARE(!shown.isNull(), menu);
    if (!menu)
    {
        return;
    }
    QCOMPARE(shown->actions().size(), 1);
    QCOMPARE(shown->actions().first()->text(), QStringLiteral("Remove configurable element"));

    QSignalSpy removed(&t.view, &ConfigurableElementsView::removeItem);
    shown->actions().first()->trigger();
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.first().first().toModelIndex(), t.model.index(1, 0, t.model.index(0, 0)));
}

void tst_ConfigurableElementsView::rowsGetALightGreyLine()
{
    ViewUnderTest t;
    t.view.setStyleSheet(QStringLiteral("QTreeView { background: white; }"));
    const QImage image = t.view.viewport()->grab().toImage();
    const QRect row = t.view.visualRect(t.model.index(0, 0, t.model.index(0, 0)));
    // QRect::bottom() is the last pixel row inside the rectangle, where the line is expected. The
    // second sample lies at mid-height near the right edge, clear of the short text, and shows
    // that the grey is not a fill of the whole row.
    const QColor line = image.pixelColor(row.center().x(), row.bottom());
    const QColor inside = image.pixelColor(row.right() - 2, row.center().y());
    QCOMPARE(line, QColor(Qt::lightGray));
    QVERIFY(inside != QColor(Qt::lightGray));
}

QTEST_MAIN(tst_ConfigurableElementsView)
#include "tst_ConfigurableElementsView.moc"
