#pragma once

#include <QMainWindow>

class ContextHelpBrowser;
class QDockWidget;
class QHelpEngine;
class QModelIndex;

// The manual in a window of its own: the table of contents on the left, the page beside it.
class HelpWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The engine is not owned. The window is a top-level window even with a parent.
    explicit HelpWindow(QHelpEngine* engine, QWidget* parent = nullptr);

signals:
    // Passed on from the page browser.
    void errorMessage(const QString& message);

protected:
    // Every show starts again at the index page with the top-level entries expanded.
    void showEvent(QShowEvent* event) override;

private:
    void expandTopLevel();
    // Shows the page of a contents entry; one click is enough.
    void showEntry(const QModelIndex& index);

    QHelpEngine* engine_;
    QDockWidget* contentsDock_;
    ContextHelpBrowser* browser_;
};
