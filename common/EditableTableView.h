#pragma once

#include <QAction>
#include <QModelIndexList>
#include <QPoint>
#include <QTableView>

class QMenu;

// The table view of the editor pages: row and cell actions, clipboard, CSV files and element
// copying. Structural changes leave as signals with source indexes; only cell texts are read
// and written directly.
class EditableTableView : public QTableView
{
    Q_OBJECT

public:
    explicit EditableTableView(QWidget* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;
    // Opens each column as wide as its header and the cells it holds then.
    void setModel(QAbstractItemModel* model) override;
    // Widens each column to what its header and cells need now, for a table whose rows come
    // after its model; a column the user made wider keeps its width.
    void widenColumnsToContents();

    virtual void setImportExportEnabled(bool enabled);
    void setElementCopyEnabled(bool enabled);
    // A locked table is read, selected and copied but not changed: no cell editors, no row
    // actions, no pasting, clearing, importing or moving rows. The actions a derived view owns
    // go off too, unless it marks them as reading (ActionLock).
    void setEditingLocked(bool locked);
    bool isEditingLocked() const;

    // The context menu at a position of the viewport; the caller owns it.
    virtual QMenu* createContextMenu(const QPoint& position);

    using QTableView::edit;

public slots:
    void setItemsDraggable(bool draggable);
    void onCSVExport(const QString& filePath = QString());
    void onCSVImport(const QString& filePath = QString());
    virtual void setDefaultImportExportPath(const QString& path);

signals:
    void addItem(const QModelIndex& index);
    void removeItem(const QModelIndex& index);
    void moveItem(const QModelIndex& originalPos, const QModelIndex& newPos);
    void copyRows(QModelIndexList indexList);
    void pasteRows();

protected:
    // An editor left as it was opened writes nothing back (CellEditorSnapshot).
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

    enum class TableAction { AddRow, RemoveRow, Cut, Copy, Paste, Clear, Import, Export };
    // For views that compose menus of their own from the shared actions.
    QAction* tableAction(TableAction which);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

protected slots:
    void commitData(QWidget* editor) override;
    virtual void onAddAction();
    virtual void onRemoveAction();
    virtual void onCopyAction();
    virtual void onPasteAction();
    virtual void onClearAction();
    virtual void onCutAction();
    virtual void onCopyElementAction();

private:
    void setupAction(QAction& action, const QString& tip, const QKeySequence& shortcut);
    void setupActions();
    QModelIndex toSource(const QModelIndex& index) const;
    QModelIndex fromSource(const QModelIndex& index) const;
    QAbstractItemModel* sourceModel() const;
    QModelIndexList sortedSelection() const;
    QString uniqueName(const QString& text) const;
    bool clipboardHoldsElements() const;
    void paintCornerButton(class QAbstractButton* button);

    QPoint pressedPoint_;
    QAction addRowAction_;
    QAction removeRowAction_;
    QAction cutAction_;
    QAction copyAction_;
    QAction pasteAction_;
    QAction clearAction_;
    QAction importAction_;
    QAction exportAction_;
    QAction copyElementAction_;
    QAction pasteElementAction_;
    bool importExportEnabled_ = false;
    bool elementCopyEnabled_ = false;
    QString defaultImportExportPath_;
    bool itemsDraggable_ = true;
    bool editingLocked_ = false;
};
