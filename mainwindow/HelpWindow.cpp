/*
 * Joins the help engine's contents tree and a page browser in one window. An entry chosen in the
 * tree, by click or activation, sets the browser's source, and the browser's errors go out through
 * the window's own signal. The engine is used throughout the window's life, so it must outlive the
 * window's use of it.
 */
#include "HelpWindow.h"

#include "ContextHelpBrowser.h"
#include "HelpSetup.h"

#include <QAction>
#include <QDockWidget>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QMenuBar>

HelpWindow::HelpWindow(QHelpEngine* engine, QWidget* parent)
    : QMainWindow(parent, Qt::Window),
      engine_(engine),
      contentsDock_(new QDockWidget(tr("Contents"), this)),
      browser_(new ContextHelpBrowser(engine, HelpSetup::helpBase(), this))
{
    setWindowTitle(tr("Corvena Help"));
    resize(800, 500);

    QMenu* fileMenu = menuBar()->addMenu(tr("File"));
    fileMenu->addAction(tr("Close"), this, &QWidget::close);

    QHelpContentWidget* contents = engine_->contentWidget();
    contentsDock_->setObjectName(QStringLiteral("Contents"));
    // Without features the dock cannot be closed, moved or floated.
    contentsDock_->setFeatures(QDockWidget::NoDockWidgetFeatures);
    contentsDock_->setWidget(contents);
    setCorner(Qt::TopLeftCorner, Qt::LeftDockWidgetArea);
    addDockWidget(Qt::LeftDockWidgetArea, contentsDock_);

    setCentralWidget(browser_);

    // This covers entries that are activated, for example by keyboard; a plain click goes through
    // showEntry.
    connect(contents, &QHelpContentWidget::linkActivated, browser_,
        qOverload<const QUrl&>(&ContextHelpBrowser::setSource),
        Qt::UniqueConnection);
    connect(contents, &QHelpContentWidget::clicked, this, &HelpWindow::showEntry, Qt::UniqueConnection);
    connect(browser_, &ContextHelpBrowser::errorMessage, this, &HelpWindow::errorMessage, Qt::UniqueConnection);
    // The engine builds the contents in the background: a window shown before they arrive
    // expands them when they do.
    connect(engine_->contentModel(), &QHelpContentModel::contentsCreated, this, &HelpWindow::expandTopLevel,
        Qt::UniqueConnection);
}

void HelpWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    browser_->setSource(QUrl(HelpSetup::helpBase() + QStringLiteral("/index.html")));
    expandTopLevel();
}

void HelpWindow::expandTopLevel()
{
    // Depth 0 opens the top-level entries and leaves their children closed. On a tree still empty
    // it does nothing, which is why contentsCreated calls it too.
    engine_->contentWidget()->expandToDepth(0);
}

void HelpWindow::showEntry(const QModelIndex& index)
{
    if (QHelpContentItem* item = engine_->contentModel()->contentItemAt(index))
    {
        browser_->setSource(item->url());
    }
}
