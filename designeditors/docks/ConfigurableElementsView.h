#pragma once

#include <QModelIndex>
#include <QTreeView>

class QAction;
class QMenu;

// The tree view of configurable element values: a grid of light grey row lines, and removal of
// the values that name no parameter of the component. Views of other trees derive from it for
// the same look.
class ConfigurableElementsView : public QTreeView
{
    Q_OBJECT

public:
    explicit ConfigurableElementsView(QWidget* parent = nullptr);
    ~ConfigurableElementsView() override = default;

    // The context menu at a position of the viewport, or null where no menu opens; the caller
    // owns it. Keeps the index at the position as the one the remove action aims at.
    virtual QMenu* createContextMenu(const QPoint& position);

    using QTreeView::edit;

signals:
    void removeItem(const QModelIndex& index);

public slots:
    virtual void onRemoveItem();

protected:
    // An editor left as it was opened writes nothing back (CellEditorSnapshot).
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& options, const QModelIndex& index) const override;

    QAction* removeAction() const;
    QModelIndex clickedIndex() const;

protected slots:
    void commitData(QWidget* editor) override;

private:
    QModelIndex clickedIndex_;
    QAction* removeAction_;
};
