#pragma once

#include <designeditors/docks/ConfigurableElementsView.h>

#include <QModelIndexList>
#include <QPoint>
#include <QString>

class QAction;

// The tree view of the memory maps summary: rows and remaps added, removed, copied and pasted,
// cells copied, pasted and cleared as text, and the memory maps written to and read from CSV
// files. Structural changes leave as signals with indexes of the model behind the sort proxy.
class MemoryMapsView : public ConfigurableElementsView
{
    Q_OBJECT

public:
    explicit MemoryMapsView(QWidget* parent = nullptr);
    ~MemoryMapsView() override = default;

    virtual void setAllowImportExport(bool allow);

    // The menu of the row kind at the position, with the paste offer the clipboard allows.
    QMenu* createContextMenu(const QPoint& position) override;

public slots:
    void onCSVExport(const QString& filePath);
    void onCSVExport();
    void onCSVImport(const QString& filePath);
    void onCSVImport();
    virtual void setDefaultImportExportPath(const QString& path);

signals:
    void addItem(const QModelIndex& index);
    void addMemoryRemapItem(const QModelIndex& index);
    void copyRows(const QModelIndexList& indexList);
    void pasteRows(const QModelIndex& targetIndex);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private slots:
    virtual void onAddAction();
    virtual void onRemoveAction();
    virtual void onCopyAction();
    virtual void onPasteAction();
    virtual void onClearAction();
    virtual void onAddMemoryRemapAction();
    void onCopyRowsAction();
    void onPasteRowsAction();

private:
    void setUpAction(QAction* action, const QString& tip);
    QModelIndexList sortedSelection() const;
    // The count of row numbers along the sorted selection: one and one more at every change.
    static int rowCountOf(const QModelIndexList& sortedIndexes);
    QModelIndex toSource(const QModelIndex& index) const;
    QAbstractItemModel* sourceModel() const;
    bool clipboardAllowsPaste(bool onRow) const;
    static QString uniqueTopLevelName(QAbstractItemModel* model, const QString& name);

    QAction* addRemapAction_;
    QAction* addAction_;
    QAction* copyAction_;
    QAction* pasteAction_;
    QAction* clearAction_;
    QAction* importAction_;
    QAction* exportAction_;
    QAction* copyRowsAction_;
    QAction* pasteRowsAction_;
    QPoint pressedPoint_;
    bool importExportAllowed_ = false;
    QString defaultImportExportPath_;
};
