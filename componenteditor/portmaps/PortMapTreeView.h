#pragma once

#include <designeditors/docks/ConfigurableElementsView.h>

#include <QList>
#include <QPersistentModelIndex>
#include <QStringList>

class QAction;

// The port map tree: its actions and context menu, Delete over the selected cells, and drops of
// physical port names. Every index it hands on belongs to the port map tree model itself.
class PortMapTreeView : public ConfigurableElementsView
{
    Q_OBJECT

public:
    explicit PortMapTreeView(QWidget* parent = nullptr);
    ~PortMapTreeView() override = default;

    QMenu* createContextMenu(const QPoint& position) override;

signals:
    void addItem(const QModelIndex& position);
    void removeAllChildItemsFromIndex(const QModelIndex& position);
    void autoConnecteLogicalSignals(const QStringList& logicalSignals);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Hands moves to the delegate too, so that dragging over check boxes sets them alike.
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;

private slots:
    void onRemoveAllPortMaps();
    void onRemovePortMap();
    void onAddPortMap();
    void onExpandAll();
    void onCollapseAll();
    void onAutoConnect();

private:
    QModelIndex toSource(const QModelIndex& index) const;
    // The selected cells, by row and then column, as indexes of the tree model itself.
    QModelIndexList sortedSourceSelection() const;
    bool isLogicalPortRow(const QModelIndex& sourceIndex) const;

    QAction* removeAllAction_;
    QAction* addAction_;
    QAction* expandAllAction_;
    QAction* collapseAllAction_;
    QAction* autoConnectAction_;
};
