/*
 * Checks the help window and the main window's help dock against the collection that HelpFixture
 * supplies. Each test declares its fixture before its window, so the window is destroyed first,
 * while the help engine still exists. Pages appear at once and are compared directly, but the
 * contents tree fills later, so the tests that look into it wait first. Pages are told by the URL
 * that pageUrl() builds and, in places, by a phrase of their text, which shows that the page was
 * really loaded.
 */
#include "HelpFixture.h"

#include <mainwindow/ContextHelpBrowser.h>
#include <mainwindow/HelpSetup.h>
#include <mainwindow/HelpWindow.h>
#include <mainwindow/DrawingBoard.h>
#include <mainwindow/MainWindow.h>

#include <QAction>
#include <QDockWidget>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QMenuBar>
#include <QSettings>
#include <QtTest>

class tst_HelpWindow : public QObject
{
    Q_OBJECT

private slots:
    void isATopLevelWindowWithFixedContents();
    void closeEntryClosesTheWindow();
    void everyShowReturnsToTheIndexWithTopLevelExpanded();
    void activatingAContentsEntryShowsItsPage_data();
    void activatingAContentsEntryShowsItsPage();
    void f1InTheMainWindowShowsContentsAndIndex();
};

namespace
{
// Null when the central widget is of another type; the first test checks this, the others use the
// result directly.
ContextHelpBrowser* browserOf(HelpWindow& window)
{
    return qobject_cast<ContextHelpBrowser*>(window.centralWidget());
}

QUrl pageUrl(const QString& path)
{
    // The path carries no leading slash, since one is put in here: "index.html" becomes the help
    // base plus "/index.html".
    return QUrl(HelpSetup::helpBase() + QLatin1Char('/') + path);
}

// The engine fills the contents in the background.
bool waitForContents(QHelpEngine* engine)
{
    // Keeps the event loop running, which background filling needs, and returns at the first row.
    // False after ten seconds, so callers wrap it in QVERIFY.
    return QTest::qWaitFor([engine] { return engine->contentModel()->rowCount() > 0; }, 10000);
}
}

void tst_HelpWindow::isATopLevelWindowWithFixedContents()
{
    // With a parent, a plain widget would be embedded in it, so isWindow() below proves something.
    // The owner is declared first because it would otherwise delete the window, which lives on the
    // stack.
    QWidget owner;
    HelpFixture help;
    HelpWindow window(help.engine(), &owner);

    QVERIFY(window.isWindow());
    QCOMPARE(window.windowTitle(), QString("Corvena Help"));
    QCOMPARE(window.size(), QSize(800, 500));
    QVERIFY(browserOf(window));

    QDockWidget* contents = window.findChild<QDockWidget*>();
    QVERIFY(contents);
    QCOMPARE(contents->windowTitle(), QString("Contents"));
    QCOMPARE(contents->features(), QDockWidget::NoDockWidgetFeatures);
    QCOMPARE(window.dockWidgetArea(contents), Qt::LeftDockWidgetArea);
    // Qt gives this corner to the top area by default; with the left area the contents reach up
    // the full height.
    QCOMPARE(window.corner(Qt::TopLeftCorner), Qt::LeftDockWidgetArea);
    // The engine's own widget, not a copy, which is why other tests can drive the contents through
    // the engine.
    QCOMPARE(contents->widget(), help.engine()->contentWidget());
}

void tst_HelpWindow::closeEntryClosesTheWindow()
{
    HelpFixture help;
    HelpWindow window(help.engine());
    window.show();

    const QList<QAction*> menus = window.menuBar()->actions();
    QCOMPARE(menus.size(), 1);
    QCOMPARE(menus.first()->text(), QString("File"));
    const QList<QAction*> entries = menus.first()->menu()->actions();
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first()->text(), QString("Close"));
    // Runs the action without opening the menu and returns when its slots have run, so visibility
    // can be checked at once.
    entries.first()->trigger();
    QVERIFY(!window.isVisible());
}

void tst_HelpWindow::everyShowReturnsToTheIndexWithTopLevelExpanded()
{
    HelpFixture help;
    REQUIRE_BUILT_COLLECTION(help);
    HelpWindow window(help.engine());
    QHelpContentWidget* contents = help.engine()->contentWidget();

    window.show();
    QCOMPARE(browserOf(window)->source(), pageUrl("index.html"));
    QVERIFY(waitForContents(help.engine()));
    // Taken only after the wait, as there is no row to point at before. It is used again after the
    // second show, so the model must not be rebuilt by then.
    const QModelIndex manual = contents->model()->index(0, 0);
    QTRY_VERIFY(contents->isExpanded(manual));

    // Moves away from the index and closes the tree, so that the second show has something to
    // restore.
    browserOf(window)->onHelpRequested("componenteditor/ports.html");
    contents->collapseAll();
    window.hide();
    window.show();

    QCOMPARE(browserOf(window)->source(), pageUrl("index.html"));
    QVERIFY(browserOf(window)->toPlainText().contains("Corvena manual"));
    // No waiting this time: the contents are already there, so the tree must be expanded as soon
    // as show() returns.
    QVERIFY(contents->isExpanded(manual));
    // Only the top level: the groups below it stay closed.
    QVERIFY(!contents->isExpanded(contents->model()->index(1, 0, manual)));
}

void tst_HelpWindow::activatingAContentsEntryShowsItsPage_data()
{
    QTest::addColumn<bool>("click");
    QTest::newRow("return key") << false;
    QTest::newRow("one click") << true;
}

void tst_HelpWindow::activatingAContentsEntryShowsItsPage()
{
    QFETCH(bool, click);
    HelpFixture help;
    REQUIRE_BUILT_COLLECTION(help);
    HelpWindow window(help.engine());
    window.show();
    QVERIFY(waitForContents(help.engine()));

    QHelpContentWidget* contents = help.engine()->contentWidget();
    const QModelIndex manual = contents->model()->index(0, 0);
    QTRY_VERIFY(contents->model()->rowCount(manual) > 1);
    const QModelIndex welcome = contents->model()->index(0, 0, manual);
    QCOMPARE(welcome.data().toString(), QString("Welcome to Corvena"));

    if (click)
    {
        // visualRect() is in viewport coordinates, so the click goes to the viewport. The
        // rectangle is empty while the parent is closed, so this row also depends on the window
        // expanding the top level.
        QTest::mouseClick(contents->viewport(), Qt::LeftButton, Qt::NoModifier, contents->visualRect(welcome).center());
    }
    else
    {
        // The key acts on the current entry, so that is set first.
        contents->setCurrentIndex(welcome);
        QTest::keyClick(contents, Qt::Key_Return);
    }
    QCOMPARE(browserOf(window)->source(), pageUrl("welcome.html"));
    QVERIFY(browserOf(window)->toPlainText().contains("Getting started"));
}

void tst_HelpWindow::f1InTheMainWindowShowsContentsAndIndex()
{
    HelpFixture help;
    REQUIRE_BUILT_COLLECTION(help);
    // No plug-ins: the collection's folder holds none.
    QSettings().setValue("Platform/PluginsPath", QStringList{help.folder()});
    MainWindow window;
    window.show();
    // A window shortcut such as F1 fires only in the active window.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // The dock starts at the welcome page and follows the editors' requests.
    auto dockBrowser = qobject_cast<ContextHelpBrowser*>(window.dock(ContextHelpWindow)->widget());
    QVERIFY(dockBrowser);
    QCOMPARE(dockBrowser->source(), pageUrl("welcome.html"));
    QVERIFY(dockBrowser->toPlainText().contains("Getting started"));
    // Emitted on behalf of an editor; the dock must have changed its page when the emit returns.
    emit window.drawingBoard()->helpUrlRequested("componenteditor/ports.html");
    QCOMPARE(dockBrowser->source(), pageUrl("componenteditor/ports.html"));

    // The help window exists as a hidden descendant of the main window before the first F1.
    auto helpWindow = window.findChild<HelpWindow*>();
    QVERIFY(helpWindow);
    QVERIFY(!helpWindow->isVisible());
    QTest::keyClick(&window, Qt::Key_F1);
    QVERIFY(helpWindow->isVisible());
    QVERIFY(helpWindow->isWindow());
    QCOMPARE(browserOf(*helpWindow)->source(), pageUrl("index.html"));
    QVERIFY(browserOf(*helpWindow)->toPlainText().contains("Corvena manual"));
    QHelpContentWidget* contents = qobject_cast<QHelpContentWidget*>(helpWindow->findChild<QDockWidget*>()->widget());
    QVERIFY(contents);
    QVERIFY(contents->isVisible());
    // The row count is asked first, so that the index is only taken from a filled model.
    QTRY_VERIFY(contents->model()->rowCount() > 0 && contents->isExpanded(contents->model()->index(0, 0)));
    // The dock keeps its own page.
    QCOMPARE(dockBrowser->source(), pageUrl("componenteditor/ports.html"));
    QSettings().remove("Platform/PluginsPath");
}

QTEST_MAIN(tst_HelpWindow)
#include "tst_HelpWindow.moc"
