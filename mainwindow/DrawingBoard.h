#pragma once

#include <QTabWidget>

class TabDocument;

// The main window's central widget: one tab per open document. It takes in the tabs the window
// opens, locks them unless they are drafts, forwards their signals, and carries out the
// document commands that work on tabs with the questions that guard them.
class DrawingBoard : public QTabWidget
{
    Q_OBJECT

public:
    explicit DrawingBoard(QWidget* parent = nullptr);

    void addAndOpenDocument(TabDocument* document);
    void applySettingsToDocuments();
    // Asks whether to save a document that does not validate; true when it may be saved.
    bool validateBeforeSave(TabDocument* document);

    bool eventFilter(QObject* watched, QEvent* event) override;

    // The actions of the tab bar's context menu.
    QList<QAction*> tabBarMenuActions();

public slots:
    void saveCurrentDocument();
    void saveCurrentDocumentAs();
    void saveAll();
    void printCurrentDocument();
    void refreshCurrentDocument();
    void closeAndRemoveDocument(int index);
    void closeAll();

signals:
    void errorMessage(const QString& message);
    void noticeMessage(const QString& message);
    void helpUrlRequested(const QString& url);
    void documentContentChanged();
    void documentModifiedChanged(bool modified);
    void documentEditStateChanged();
    void lastDocumentClosed();

protected:
    bool event(QEvent* event) override;

private slots:
    void onDocumentTitleChanged(TabDocument* document, const QString& newTitle);
    void onDocumentSaved(TabDocument* document);

private:
    TabDocument* documentAt(int index) const;
    TabDocument* currentDocument() const;
    // Closes the tab as the close command does; false when it stays open.
    bool closeDocument(int index);

    QAction* closeAllAction_;
};
