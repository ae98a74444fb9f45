/*
 * Adds mouse and drop handling to the shared port table. A press stores its position, a move far
 * enough from it starts the drag, and a drop from a similar table ends without moving anything.
 */
#include "PhysicalPortMappingTableView.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>

PhysicalPortMappingTableView::PhysicalPortMappingTableView(QWidget* parent) :
    PortMappingTableView(parent)
{
}

void PhysicalPortMappingTableView::onFilterNameChanged(const QString& portName)
{
    // The rows counted are those left by the filter, so there may be none to select.
    if (!model() || model()->rowCount() == 0)
    {
        return;
    }
    int closestRow = 0;
    int closestValue = 0;
    for (int row = 0; row < model()->rowCount(); ++row)
    {
        const QString name = model()->index(row, 0).data(Qt::DisplayRole).toString();
        const int value = QString::compare(name, portName, Qt::CaseInsensitive);
        if (row == 0 || value < closestValue)
        {
            closestRow = row;
            closestValue = value;
        }
    }
    clearSelection();
    selectRow(closestRow);
}

void PhysicalPortMappingTableView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton || event->buttons() == Qt::RightButton)
    {
        setPressPosition(event->pos());
    }
    QTableView::mousePressEvent(event);
}

void PhysicalPortMappingTableView::mouseMoveEvent(QMouseEvent* event)
{
    // Waits for the platform's drag distance, so a slight shake during a click starts no drag.
    // Moves are not passed to the base class, so dragging does not sweep a selection over the
    // rows.
    if ((event->buttons() == Qt::LeftButton || event->buttons() == Qt::RightButton) &&
        (event->pos() - pressPosition()).manhattanLength() >= QApplication::startDragDistance())
    {
        startPortDrag();
    }
}

void PhysicalPortMappingTableView::dropEvent(QDropEvent* event)
{
    // Names dropped here make no port map: the source keeps its rows.
    if (!qobject_cast<PortMappingTableView*>(event->source()))
    {
        return;
    }
    // The action is set before accepting, and accept keeps it, whereas acceptProposedAction would
    // put the proposed action back.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
}
