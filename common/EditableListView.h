#pragma once

#include <QAction>
#include <QListView>
#include <QPoint>

class QMenu;

// The list counterpart of the editable table: add, remove and drag items through signals.
class EditableListView : public QListView
{
    Q_OBJECT

public:
    explicit EditableListView(QWidget* parent = nullptr);

    // The context menu at a position of the viewport; the caller owns it.
    QMenu* createContextMenu(const QPoint& position);
    // A locked list is read and selected but not changed: no editors, no adding, removing or
    // moving items.
    void setEditingLocked(bool locked);
    bool isEditingLocked() const;

    using QListView::edit;

signals:
    void selectionChanged(const QModelIndex& index);
    void addItem(const QModelIndex& index);
    void removeItem(const QModelIndex& index);
    void moveItem(const QModelIndex& originalPos, const QModelIndex& newPos);

protected:
    // An editor left as it was opened writes nothing back (CellEditorSnapshot).
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

protected slots:
    void commitData(QWidget* editor) override;

private slots:
    void onAddAction();
    void onRemoveAction();

private:
    QPoint pressedPoint_;
    QAction addItemAction_;
    QAction removeItemAction_;
    bool editingLocked_ = false;
};
