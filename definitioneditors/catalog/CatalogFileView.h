#pragma once

#include <QAction>
#include <QModelIndexList>
#include <QTreeView>

class QMenu;

// The catalog's file tree: row actions, cell clipboard, and drops from the library's views.
// Structural changes leave as signals with the view's indexes.
class CatalogFileView : public QTreeView
{
    Q_OBJECT

public:
    explicit CatalogFileView(QWidget* parent = nullptr);

    // The context menu for a position of the viewport; the caller owns it.
    QMenu* createContextMenu(const QPoint& position);

    // The entry rows holding a selected cell, each once by its selected cell of lowest column,
    // category by category and in row order.
    QModelIndexList selectedRows() const;

    using QTreeView::edit;

signals:
    void addItem(const QModelIndex& index);
    void removeItem(const QModelIndex& index);
    void openItem(const QModelIndex& index);

protected:
    // An editor left as it was opened writes nothing back (CellEditorSnapshot).
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& options, const QModelIndex& index) const override;
    void contextMenuEvent(QContextMenuEvent* event) override;

protected slots:
    void commitData(QWidget* editor) override;

private slots:
    void onAddAction();
    void onRemoveAction();
    void onCopyAction();
    void onPasteAction();
    void onCutAction();
    void onClearAction();
    void onOpenAction();

private:
    void setupAction(QAction& action, const QKeySequence& shortcut);
    QModelIndexList selectionInTreeOrder() const;

    QAction addAction_;
    QAction removeAction_;
    QAction openAction_;
    QAction cutAction_;
    QAction copyAction_;
    QAction pasteAction_;
    QAction clearAction_;
    QAction expandAllAction_;
    QAction collapseAllAction_;
};
