/*
 * Checks the ribbon's scrolling, its arrows and the sizing of its groups on real widgets, because
 * the expected numbers depend on laid-out geometry. Three tests share the six-group ribbon from
 * makeRibbon(), in a window that is either wide enough for it or too narrow; the other two build
 * their own group. Inner widgets are looked up by object name, so the strings here must stay in
 * step with the names the ribbon gives them.
 */
#include <mainwindow/Ribbon.h>
#include <mainwindow/RibbonGroup.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

class tst_Ribbon : public QObject
{
    Q_OBJECT

private slots:
    void wideWindowShowsNoArrows();
    void arrowsBringCutGroupsIntoView();
    void wheelOverAToolButtonScrollsTheRibbon();
    void longTitleWidensTheGroup();
    void everyButtonFitsInsideItsGroup();

private:
    // A ribbon of six groups, each 120 pixels wide, in a window of the given width.
    Ribbon* makeRibbon(QWidget& window, int width);
};

// Returns null if the window is not exposed in time, as QVERIFY contains a plain return and cannot
// be used in a function that returns a pointer. Callers therefore verify the result first. The
// ribbon is a child of window and is deleted with it.
Ribbon* tst_Ribbon::makeRibbon(QWidget& window, int width)
{
    Ribbon* ribbon = new Ribbon(&window);
    for (int index = 0; index < 6; ++index)
    {
        RibbonGroup* group = ribbon->addGroup(QStringLiteral("Group %1").arg(index));
        group->setFixedWidth(120);
        QAction* action = group->addAction(QStringLiteral("Action %1").arg(index));
        // Lets the ribbon see the button's events before the button does, which the wheel test
        // needs.
        group->widgetForAction(action)->installEventFilter(ribbon);
    }
    window.resize(width, 78);
    ribbon->resize(width, 78);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
    {
        return nullptr;
    }
    // Delivers pending layout events, so that positions and the scroll range are settled before a
    // test reads them.
    QApplication::processEvents();
    return ribbon;
}

void tst_Ribbon::wideWindowShowsNoArrows()
{
    QWidget window;
    // Six groups with gaps of 3 end at 6 * 120 + 5 * 3 = 735, well within 1200.
    Ribbon* ribbon = makeRibbon(window, 1200);
    QVERIFY(ribbon);
    QCOMPARE(ribbon->height(), 78);
    QVERIFY(ribbon->findChild<QPushButton*>("scrollLeft_")->isHidden());
    QVERIFY(ribbon->findChild<QPushButton*>("scrollRight_")->isHidden());
}

void tst_Ribbon::arrowsBringCutGroupsIntoView()
{
    QWidget window;
    Ribbon* ribbon = makeRibbon(window, 400);
    QVERIFY(ribbon);
    QPushButton* left = ribbon->findChild<QPushButton*>("scrollLeft_");
    QPushButton* right = ribbon->findChild<QPushButton*>("scrollRight_");
    QScrollBar* bar = ribbon->findChild<QScrollArea*>("ribbonScrollArea_")->horizontalScrollBar();
    QVERIFY(left->isVisible() && right->isVisible());
    QVERIFY(!left->isEnabled());
    QCOMPARE(bar->value(), 0);

    // The view shows [0, width); the group cut by its right edge ends 3 pixels inside after ">".
    const int viewWidth = ribbon->findChild<QScrollArea*>("ribbonScrollArea_")->viewport()->width();
    // With a viewport of 360, for example, the right edges 120, 243 and 366 give cutEnd 366 and a
    // distance of 366 - 360 + 3 = 9.
    int cutEnd = 120;
    while (cutEnd <= viewWidth)
    {
        cutEnd += 123;
    }
    QCOMPARE(ribbon->rightScrollDistance(), cutEnd - viewWidth + 3);
    right->click();
    QCOMPARE(bar->value(), cutEnd - viewWidth + 3);

    bar->setValue(bar->maximum());
    QEvent containerEvent(QEvent::LayoutRequest);
    // sendEvent() returns after the event has been handled, so the arrows can be checked at once.
    QApplication::sendEvent(ribbon->findChild<QWidget*>("ribbonGroupContainer_"), &containerEvent);
    QVERIFY(!right->isEnabled());
    QVERIFY(left->isEnabled());

    // "<" brings the group cut by the left edge into view, its left edge 3 pixels inside.
    const int offset = bar->value();
    // At offset 375, for example, the groups ending at 120, 243 and 366 are passed over, cutStart
    // becomes 369 and the bar should land on 366.
    int cutStart = 0;
    while (cutStart + 120 < offset)
    {
        cutStart += 123;
    }
    left->click();
    QCOMPARE(bar->value(), cutStart - 3);
}

void tst_Ribbon::wheelOverAToolButtonScrollsTheRibbon()
{
    QWidget window;
    Ribbon* ribbon = makeRibbon(window, 400);
    QVERIFY(ribbon);
    QScrollBar* bar = ribbon->findChild<QScrollArea*>("ribbonScrollArea_")->horizontalScrollBar();
    RibbonGroup* group = ribbon->findChildren<RibbonGroup*>().first();
    QWidget* button = group->widgetForAction(group->actions().first());
    QVERIFY(qobject_cast<QToolButton*>(button));

    // A delta of -120 is one notch of a common wheel, turned towards the user.
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QApplication::sendEvent(button, &wheel);
    QCOMPARE(bar->value(), 20);
}

void tst_Ribbon::longTitleWidensTheGroup()
{
    RibbonGroup group(QStringLiteral("A title much longer than any of the buttons"));
    // No action has been added, so the title alone determines this width.
    QCOMPARE(group.minimumWidth(), QFontMetrics(group.font()).horizontalAdvance(group.title()) + 20);
    QCOMPARE(group.iconSize(), QSize(32, 32));
}

void tst_Ribbon::everyButtonFitsInsideItsGroup()
{
    QWidget window;
    Ribbon* ribbon = new Ribbon(&window);
    RibbonGroup* group = ribbon->addGroup(QStringLiteral("File"));
    for (int index = 0; index < 4; ++index)
    {
        group->addAction(QIcon(QStringLiteral(":/icons/common/graphics/file-new.png")), QStringLiteral("New"));
    }
    window.resize(1200, 78);
    ribbon->resize(1200, 78);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (QAction* action : group->actions())
    {
        // QRect::right() is left + width - 1: in a group 100 wide the button may reach column 97,
        // which leaves 98 and 99 free.
        const QRect button = group->widgetForAction(action)->geometry();
        // Inside the group, clear of its outline.
        QVERIFY2(button.left() >= 2 && button.right() < group->width() - 2,
            qPrintable(QStringLiteral("button at %1..%2 in a group %3 wide")
                           .arg(button.left()).arg(button.right()).arg(group->width())));
    }
}

QTEST_MAIN(tst_Ribbon)
#include "tst_Ribbon.moc"
