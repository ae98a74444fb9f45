#pragma once

#include <docmodel/common/VLNV.h>

#include <QPoint>
#include <QTreeView>

class ComponentEditorItem;
class LibraryInterface;
class QMenu;

// The navigation tree of a component editor. Moving the current row shows its page; a double
// click opens what the row refers to instead of expanding it.
class ComponentTreeView : public QTreeView
{
    Q_OBJECT

public:
    ComponentTreeView(LibraryInterface* handler, const VLNV& componentVLNV, QWidget* parent);
    ~ComponentTreeView() override = default;

    // The item of the row last pressed, or null when no row was there.
    ComponentEditorItem* currentItem() const;

    // The context menu of the row at the position (in viewport coordinates): the row's actions
    // when it can be opened, no entries otherwise; null where there is no row.
    QMenu* createContextMenu(const QPoint& position);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QPoint pressedPoint_;
    LibraryInterface* handler_;
    VLNV componentVLNV_;
};
