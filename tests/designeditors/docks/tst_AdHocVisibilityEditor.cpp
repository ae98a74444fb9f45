/*
 * Tests the dock that lists the ports of an instance or of the top component with a tick for ad
 * hoc visibility. The scene is prepared so that one instance has a connected port, a tied-off
 * port, a port its component shows, and free ones, which are the cases the model has to tell
 * apart. Ticks go through the sorted proxy that the table shows, by setData() or by real mouse and
 * key events, and are then checked on the diagram item and on the provider's command count. Ports
 * are found by name, as the sorted rows differ from the order in the component.
 */
#include <designeditors/docks/AdHocVisibilityEditor.h>

#include "AdHocScene.h"

#include <QDockWidget>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QtTest>

namespace
{
// Ports of an instance: c_conn connected in the diagram, d_tied tied off, e_self shown by the
// component, and three free ones.
QSharedPointer<Component> visibilityComponent()
{
    auto component = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "corvena.org", "ip", "vis", "1.0"));
    // Listed in reverse alphabetical order, so the sorted table cannot come out right by chance.
    // One port is an output, to have a second direction to display.
    for (const QString& name : {"h_free", "g_free", "f_free", "e_self", "d_tied", "c_conn"})
    {
        auto port = QSharedPointer<Port>::create(name, name == "g_free" ? DirectionTypes::OUT : DirectionTypes::IN);
        port->setAdHocVisible(name == "e_self");
        component->getPorts()->append(port);
    }
    return component;
}

// The base class builds the instances from the given component before this body runs, so u1 and u2
// can be used here.
struct VisibilityScene : AdHocScene
{
    VisibilityScene() : AdHocScene(visibilityComponent())
    {
        // Both ends are made visible before they are connected, because the connection is drawn
        // between the port items that port() looks up. In contrast, d_tied gets its value without
        // being shown.
        u1->showAdHocPort("c_conn");
        u2->showAdHocPort("c_conn");
        connect(port(u1, "c_conn"), port(u2, "c_conn"));
        tieOff("u1", "d_tied", "1");
    }
};

// The dock gets a fixed size, so that the table has room for its columns and rows when the tests
// aim at cells by position. The dock owns the editor.
struct EditorUnderTest
{
    EditorUnderTest()
    {
        dock.setWidget(editor);
        dock.resize(400, 400);
    }

    QTableView* view() const { return editor->findChild<QTableView*>(); }
    QAbstractItemModel* model() const { return view()->model(); }

    // The proxy row of the port.
    int row(const QString& name) const
    {
        for (int row = 0; row < model()->rowCount(); ++row)
        {
            if (model()->index(row, 0).data().toString() == name)
            {
                return row;
            }
        }
        return -1;
    }

    // For a port that is not listed the row is -1 and the value comes back invalid, which reads as
    // an empty string. A check for an empty tool tip alone therefore does not show that the port
    // is there.
    QVariant cell(const QString& name, int column, int role) const
    {
        return model()->index(row(name), column).data(role);
    }

    // The centre of the tick cell in viewport coordinates. It is meaningful once the table is laid
    // out, so show the dock before using it.
    QPoint checkCentre(const QString& name) const
    {
        return view()->visualRect(model()->index(row(name), 2)).center();
    }

    // Sent to the viewport, since that is where an item view receives its mouse events. The last
    // argument gives the buttons held after the event: the left one for press and move, none for
    // release.
    void mouse(QEvent::Type type, const QPoint& pos, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, pos, view()->viewport()->mapToGlobal(pos), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(view()->viewport(), &event);
    }

    QDockWidget dock;
    AdHocVisibilityEditor* editor = new AdHocVisibilityEditor(nullptr);
};
}

class tst_AdHocVisibilityEditor : public QObject
{
    Q_OBJECT

private slots:
    void listsPortsSortedWithHeaders();
    void fixedRowsAreGreyAndSayWhy_data();
    void fixedRowsAreGreyAndSayWhy();
    void tieOffsCountForTheirOwnSourceOnly();
    void eachTickIsOneUndoStep();
    void dragOverThreeRowsAndSpace();
    void lockedDesignAndClear();
    void nullSourceShowsNothingChecked();
};

void tst_AdHocVisibilityEditor::listsPortsSortedWithHeaders()
{
    VisibilityScene scene;
    EditorUnderTest test;
    test.editor->setDataSource(scene.u1, scene.design, scene.provider, false);

    QCOMPARE(test.editor->findChild<QLabel*>()->text(), QString("Component: u1"));
    QStringList names;
    for (int row = 0; row < test.model()->rowCount(); ++row)
    {
        names << test.model()->index(row, 0).data().toString();
    }
    QCOMPARE(names, (QStringList {"c_conn", "d_tied", "e_self", "f_free", "g_free", "h_free"}));
    QCOMPARE(test.cell("g_free", 1, Qt::DisplayRole).toString(), QString("out"));
    QCOMPARE(test.model()->headerData(2, Qt::Horizontal).toString(), QString("Ad-hoc"));
    QCOMPARE(test.model()->headerData(0, Qt::Horizontal).toString(), QString("Name"));
    QCOMPARE(test.model()->headerData(1, Qt::Horizontal).toString(), QString("Direction"));
    // The row number is read from the source model, because the proxy would pass the question on
    // to whichever source row sorts first.
    QAbstractItemModel* source = qobject_cast<QSortFilterProxyModel*>(test.model())->sourceModel();
    QCOMPARE(source->headerData(0, Qt::Vertical).toInt(), 1);
    QVERIFY(!source->headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
    QCOMPARE(test.view()->horizontalHeader()->sectionResizeMode(2), QHeaderView::Fixed);
    QCOMPARE(test.view()->columnWidth(2), 70);
    QCOMPARE(test.view()->columnWidth(1), 70);
    QCOMPARE(test.dock.maximumHeight(), QWIDGETSIZE_MAX);
}

void tst_AdHocVisibilityEditor::fixedRowsAreGreyAndSayWhy_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("toolTip");
    // An empty tool tip marks a free port, and the test derives the expected colour and the tick
    // flag from it. The tied-off port is unticked yet fixed: it was not made visible, but its
    // value still locks the row.
    QTest::newRow("connected") << "c_conn" << true << "Connected ad hoc port cannot be disabled.";
    QTest::newRow("tied off") << "d_tied" << false << "Port with a tie off value cannot be disabled.";
    QTest::newRow("shown by the component") << "e_self" << true << "Component determines port e_self to be visible.";
    QTest::newRow("free") << "f_free" << false << "";
}

void tst_AdHocVisibilityEditor::fixedRowsAreGreyAndSayWhy()
{
    QFETCH(QString, port);
    QFETCH(bool, checked);
    QFETCH(QString, toolTip);

    VisibilityScene scene;
    EditorUnderTest test;
    test.editor->setDataSource(scene.u1, scene.design, scene.provider, false);
    const bool free = toolTip.isEmpty();
    // The grey text and the reason cover the whole row, not just the tick column.
    for (int column = 0; column < 3; ++column)
    {
        QCOMPARE(test.cell(port, column, Qt::ForegroundRole).value<QColor>(),
            QColor(free ? Qt::black : Qt::lightGray));
        QCOMPARE(test.cell(port, column, Qt::ToolTipRole).toString(), toolTip);
    }
    QCOMPARE(test.cell(port, 2, Qt::CheckStateRole).toInt(), int(checked ? Qt::Checked : Qt::Unchecked));
    const Qt::ItemFlags flags = test.model()->index(test.row(port), 2).flags();
    QCOMPARE(flags.testFlag(Qt::ItemIsUserCheckable), free);
    QVERIFY(!flags.testFlag(Qt::ItemIsEditable));
}

void tst_AdHocVisibilityEditor::tieOffsCountForTheirOwnSourceOnly()
{
    VisibilityScene scene;
    scene.tieOff("u1", "f_free", "");
    scene.tieOff("", "in_p", "1");
    // An instance reference that happens to spell the name the dock displays for the top
    // component. It must not be taken for a tie-off of the top component itself.
    scene.tieOff("top-level", "out_p", "1");
    EditorUnderTest test;

    // Both instances share one component, so u2 has a d_tied port too; the value stored for u1
    // must not fix it there.
    test.editor->setDataSource(scene.u2, scene.design, scene.provider, false);
    QCOMPARE(test.cell("d_tied", 0, Qt::ToolTipRole).toString(), QString());
    test.editor->setDataSource(scene.u1, scene.design, scene.provider, false);
    // An empty tied value ties nothing off.
    QCOMPARE(test.cell("f_free", 0, Qt::ToolTipRole).toString(), QString());

    // The top component counts external references only, whatever an instance is called.
    test.editor->setDataSource(scene.diagram.data(), scene.design, scene.provider, false);
    QCOMPARE(test.editor->findChild<QLabel*>()->text(), QString("Component: top-level"));
    QCOMPARE(test.cell("in_p", 0, Qt::ToolTipRole).toString(), QString("Port with a tie off value cannot be disabled."));
    // Had the tie-off above been counted, the text would be the one about tie-off values, as it is
    // for in_p.
    QCOMPARE(test.cell("out_p", 0, Qt::ToolTipRole).toString(), QString("Component determines port out_p to be visible."));
    // The opposite mix-up: here an instance really carries that name, and a tie-off of the top
    // component's f_free must not lock the instance's own port.
    VisibilityScene named;
    HWComponentItem* topNamed = named.instance("top-level");
    named.tieOff("", "f_free", "1");
    test.editor->setDataSource(topNamed, named.design, named.provider, false);
    QCOMPARE(test.cell("f_free", 0, Qt::ToolTipRole).toString(), QString());
}

void tst_AdHocVisibilityEditor::eachTickIsOneUndoStep()
{
    VisibilityScene scene;
    EditorUnderTest test;
    test.editor->setDataSource(scene.u1, scene.design, scene.provider, false);

    QVERIFY(test.model()->setData(test.model()->index(test.row("f_free"), 2), Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(scene.provider->added, 1);
    QVERIFY(scene.u1->isPortAdHocVisible("f_free"));
    AdHocItem* shown = scene.port(scene.u1, "f_free");
    // Also guards the pointer, which is used right after and again following the undo.
    QVERIFY(shown && shown->isVisible());
    // Remembered before the undo, because the redo has to show the same item again in the same
    // place rather than make a new one elsewhere.
    const QPointF place = shown->pos();
    QCOMPARE(test.cell("f_free", 2, Qt::CheckStateRole).toInt(), int(Qt::Checked));

    scene.provider->undo();
    QVERIFY(!scene.u1->isPortAdHocVisible("f_free"));
    QVERIFY(!shown->isVisible());
    QCOMPARE(test.cell("f_free", 2, Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    scene.provider->redo();
    QVERIFY(scene.u1->isPortAdHocVisible("f_free"));
    QCOMPARE(scene.port(scene.u1, "f_free"), shown);
    QVERIFY(shown->isVisible());
    QCOMPARE(shown->pos(), place);
    // Undo and redo change the visibility without recording further commands, so the count stays
    // at the one tick.
    QCOMPARE(scene.provider->added, 1);
}

void tst_AdHocVisibilityEditor::dragOverThreeRowsAndSpace()
{
    VisibilityScene scene;
    EditorUnderTest test;
    test.dock.show();
    QVERIFY(QTest::qWaitForWindowExposed(&test.dock));
    test.editor->setDataSource(scene.u1, scene.design, scene.provider, false);

    // The press ticks the first port and the moves tick the next two while the button is held. The
    // release happens over the last port again and must not toggle it back, so three commands are
    // expected.
    test.mouse(QEvent::MouseButtonPress, test.checkCentre("f_free"), Qt::LeftButton);
    test.mouse(QEvent::MouseMove, test.checkCentre("g_free"), Qt::LeftButton);
    test.mouse(QEvent::MouseMove, test.checkCentre("h_free"), Qt::LeftButton);
    test.mouse(QEvent::MouseButtonRelease, test.checkCentre("h_free"), Qt::NoButton);
    for (const QString& name : {"f_free", "g_free", "h_free"})
    {
        QVERIFY2(scene.u1->isPortAdHocVisible(name), qPrintable(name));
    }
    QCOMPARE(scene.provider->added, 3);

    // Space acts on the current cell, so the tick column has to be current. The drag left g_free
    // ticked, which makes this key press hide it as the fourth command.
    test.view()->setCurrentIndex(test.model()->index(test.row("g_free"), 2));
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(test.view(), &space);
    QVERIFY(!scene.u1->isPortAdHocVisible("g_free"));
    QCOMPARE(scene.provider->added, 4);
}

void tst_AdHocVisibilityEditor::lockedDesignAndClear()
{
    VisibilityScene scene;
    EditorUnderTest test;
    test.editor->setDataSource(scene.u1, scene.design, scene.provider, true);
    QVERIFY(!test.view()->isEnabled());
    // A lock disables the table but leaves it readable, whereas clear() hides it, empties the rows
    // and shrinks the dock.
    QVERIFY(test.view()->isVisibleTo(test.editor));

    test.editor->clear();
    QVERIFY(!test.view()->isVisibleTo(test.editor));
    QCOMPARE(test.dock.maximumHeight(), 20);
    QCOMPARE(test.model()->rowCount(), 0);

    // A source that goes away clears the dock it is shown in.
    HWComponentItem* unconnected = scene.instance("u3");
    test.editor->setDataSource(unconnected, scene.design, scene.provider, false);
    // The lock from the first source must not linger when an unlocked one follows.
    QVERIFY(test.view()->isEnabled());
    delete unconnected;
    QCOMPARE(test.model()->rowCount(), 0);
    QCOMPARE(test.dock.maximumHeight(), 20);
}

void tst_AdHocVisibilityEditor::nullSourceShowsNothingChecked()
{
    VisibilityScene scene;
    EditorUnderTest test;
    // The design and provider are valid, so the missing source is the one thing tested. It must
    // give an empty table, and clearing afterwards must not record a command.
    test.editor->setDataSource(nullptr, scene.design, scene.provider, false);
    QCOMPARE(test.model()->rowCount(), 0);
    test.editor->clear();
    QCOMPARE(scene.provider->added, 0);
}

QTEST_MAIN(tst_AdHocVisibilityEditor)
#include "tst_AdHocVisibilityEditor.moc"
