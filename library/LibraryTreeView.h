#pragma once

#include <docmodel/common/VLNV.h>

#include <QPersistentModelIndex>
#include <QPoint>
#include <QTreeView>

class Component;
class LibraryInterface;
class LibraryTreeFilter;
class QAction;
class QMenu;
class QUrl;

// The tree of the "VLNV Tree" tab. Every request leaves it as a signal with a source-model index.
class LibraryTreeView : public QTreeView
{
    Q_OBJECT

public:
    LibraryTreeView(LibraryInterface* handler, LibraryTreeFilter* filter, QWidget* parent = nullptr);

    // The context menu of the current item, owned by the view; null when none opens.
    QMenu* createContextMenu();

    // The MIME data of a drag of the document: its VLNV in the image data.
    static QMimeData* createDragData(const VLNV& vlnv);

public slots:
    virtual void setCurrentIndex(const QModelIndex& index);

    void onOpenDesign();
    void onOpenSWDesign();
    void onOpenMemoryDesign();
    void onOpenSystemDesign();
    void onOpenComponent();
    void onCreateComponent();
    void onCreateDesign();
    void onCreateSWDesign();
    void onCreateSystemDesign();
    void onDeleteAction();
    void onExportAction();
    void onShowErrors();
    void onOpenBus();
    void onOpenCatalog();
    void onAddSignals();
    void onOpenComDef();
    void onOpenApiDef();
    void onCreateBus();
    void onCreateComDef();
    void onCreateApiDef();
    void onOpenXml();
    void onOpenContainingFolder();

signals:
    void openDesign(const QModelIndex& index);
    void openSWDesign(const QModelIndex& index);
    void openMemoryDesign(const QModelIndex& index);
    void openSystemDesign(const QModelIndex& index);
    void openComponent(const QModelIndex& index);
    void createNewComponent(const QModelIndex& index);
    void createNewDesign(const QModelIndex& index);
    void createNewSWDesign(const QModelIndex& index);
    void createNewSystemDesign(const QModelIndex& index);
    void deleteItem(const QModelIndex& index);
    void exportItem(const QModelIndex& index);
    void showErrors(const QModelIndex& index);
    void openBus(const QModelIndex& index);
    void openCatalog(const QModelIndex& index);
    void openComDef(const QModelIndex& index);
    void openApiDef(const QModelIndex& index);
    void createBus(const QModelIndex& index);
    void createAbsDef(const QModelIndex& index);
    void createComDef(const QModelIndex& index);
    void createApiDef(const QModelIndex& index);
    void dragInitiated(const QModelIndex& index);
    void itemSelected(const VLNV& vlnv);
    void errorMessage(const QString& message);
    void noticeMessage(const QString& message);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private slots:
    void onExpandBranches();
    void onCollapseBranches();

private:
    QModelIndex currentSource() const;
    // Opens the file or folder in the desktop's program for it; a failure goes to the Output.
    void openUrl(const QUrl& url);
    VLNV vlnvOf(const QModelIndex& sourceIndex) const;
    void addDocumentEntries(QMenu& menu, const VLNV& vlnv);
    void addComponentEntries(QMenu& menu, const Component& component);
    bool refersToSWDesign(const Component& component);
    void setChildrenExpandStates(const QModelIndex& index, bool expanded);
    QAction* makeAction(const QString& text, const QString& tip, void (LibraryTreeView::*slot)());

    LibraryInterface* handler_;
    LibraryTreeFilter* filter_;
    QPoint startPos_;
    // Persistent, so that a reset of the model while the button is held leaves no stale item.
    QPersistentModelIndex dragIndex_;

    QAction* openHWDesignAction_;
    QAction* openSWDesignAction_;
    QAction* openMemoryDesignAction_;
    QAction* openComponentAction_;
    QAction* createNewDesignAction_;
    QAction* createNewSWDesignAction_;
    QAction* createNewSystemDesignAction_;
    QAction* deleteAction_;
    QAction* exportAction_;
    QAction* showErrorsAction_;
    QAction* openBusAction_;
    QAction* openCatalogAction_;
    QAction* addSignalsAction_;
    QAction* openComDefAction_;
    QAction* openApiDefAction_;
    QAction* openSystemAction_;
    QAction* openXmlAction_;
    QAction* openContainingFolderAction_;
    QAction* expandChilds_;
    QAction* collapseChilds_;
    QAction* expandAllAction_;
    QAction* collapseAllAction_;
};
