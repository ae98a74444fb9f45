#pragma once

#include <docmodel/common/VLNV.h>

#include <QPersistentModelIndex>
#include <QPoint>
#include <QTreeView>

class Component;
class HierarchyFilter;
class HierarchyItem;
class LibraryInterface;
class QAction;
class QMenu;
class QUrl;

// The tree of the "Hierarchy" tab. Requests leave it as signals with hierarchy-model indexes.
class HierarchyView : public QTreeView
{
    Q_OBJECT

public:
    HierarchyView(QWidget* parent, LibraryInterface* library, HierarchyFilter* filter);

    // The context menu of the current item, owned by the view; null when none opens.
    QMenu* createContextMenu();

public slots:
    virtual void setCurrentIndex(const QModelIndex& index);

    void onOpenItem();
    void onOpenDesign();
    void onOpenMemoryDesign();
    void onExportAction();
    void onCreateDesign();
    void onCreateSWDesign();
    void onCreateSystemDesign();
    void onAddSignals();
    void onDeleteAction();
    void onShowErrors();
    void onOpenXml();
    void onOpenContainingFolder();

signals:
    void openItem(const QModelIndex& index);
    void openDesign(const QModelIndex& index);
    void openMemoryDesign(const QModelIndex& index);
    void createNewDesign(const QModelIndex& index);
    void createNewSWDesign(const QModelIndex& index);
    void createNewSystemDesign(const QModelIndex& index);
    void createNewAbsDef(const QModelIndex& index);
    void deleteItem(const QModelIndex& index);
    void exportItem(const QModelIndex& index);
    void showErrors(const QModelIndex& index);
    void componentSelected(const VLNV& vlnv);
    void errorMessage(const QString& message);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    HierarchyItem* itemOf(const QModelIndex& sourceIndex) const;
    void addKindEntries(QMenu& menu, const HierarchyItem& item, const VLNV& vlnv);
    void addComponentEntries(QMenu& menu, const VLNV& vlnv);
    void emitForSelected(void (HierarchyView::*signal)(const QModelIndex&));
    QString currentPath() const;
    // Opens the file or folder in the desktop's program for it; a failure goes to the Output.
    void openUrl(const QUrl& url);
    QAction* makeAction(const QString& text, const QString& tip, void (HierarchyView::*slot)());

    LibraryInterface* library_;
    HierarchyFilter* filter_;
    QPoint startPos_;
    // Persistent, so that a reset of the model while the button is held leaves no stale item.
    QPersistentModelIndex pressedIndex_;

    QAction* openHWDesignAction_;
    QAction* openMemoryDesignAction_;
    QAction* openSWDesignAction_;
    QAction* openComponentAction_;
    QAction* openCatalogAction_;
    QAction* createNewDesignAction_;
    QAction* createNewSWDesignAction_;
    QAction* createNewSystemDesignAction_;
    QAction* deleteAction_;
    QAction* exportAction_;
    QAction* showErrorsAction_;
    QAction* openBusAction_;
    QAction* addSignalsAction_;
    QAction* openComDefAction_;
    QAction* openApiDefAction_;
    QAction* openSystemAction_;
    QAction* openXmlAction_;
    QAction* openContainingFolderAction_;
};
