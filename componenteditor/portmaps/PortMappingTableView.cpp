/*
 * Runs drag and drop of port names by hand instead of using the drag support of QTableView. A
 * press records its position, a move far enough from it calls startPortDrag(), and that packs the
 * selected names and waits for the drop. When the drop ends as a move, removeItems() reports the
 * cells that were selected at the start. The receiving side accepts only drags that pass
 * isPortNameDrag().
 */
#include "PortMappingTableView.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>

namespace
{
const QString PLAIN_TEXT = QStringLiteral("text/plain");
}

PortMappingTableView::PortMappingTableView(QWidget* parent) :
    QTableView(parent)
{
    setAlternatingRowColors(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    setWordWrap(true);
    setSortingEnabled(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

QMimeData* PortMappingTableView::createPortDragData() const
{
    QStringList names;
    if (selectionModel())
    {
        for (const QModelIndex& index : selectionModel()->selectedIndexes())
        {
            // Whole rows are selected, so each row turns up once per column; keeping column 0
            // alone gives one name per row, such as "clk;rst" for two rows.
            if (index.isValid() && index.column() == 0)
            {
                names.append(index.data(Qt::DisplayRole).toString());
            }
        }
    }
    auto* mimeData = new QMimeData();
    mimeData->setText(names.join(QLatin1Char(';')));
    return mimeData;
}

void PortMappingTableView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
    {
        pressPosition_ = event->pos();
    }
    QTableView::mousePressEvent(event);
}

void PortMappingTableView::mouseMoveEvent(QMouseEvent* event)
{
    // Dragging never selects by rubber band: it carries the selected names.
    if (event->buttons() == Qt::LeftButton &&
        (event->pos() - pressPosition_).manhattanLength() >= QApplication::startDragDistance())
    {
        startPortDrag();
    }
}

void PortMappingTableView::dragEnterEvent(QDragEnterEvent* event)
{
    if (isPortNameDrag(event))
    {
        // The action is forced to a move because startPortDrag() offers only that and checks for
        // it afterwards.
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
}

void PortMappingTableView::dragMoveEvent(QDragMoveEvent* event)
{
    if (!isPortNameDrag(event))
    {
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    // The row under the mouse becomes current to show the target. Within the source table this is
    // left out, as it would change the selection being dragged.
    if (event->source() != this)
    {
        const QModelIndex underMouse = indexAt(event->pos());
        if (underMouse.isValid())
        {
            setCurrentIndex(underMouse);
        }
    }
}

void PortMappingTableView::startPortDrag()
{
    // Taken before exec(), which returns only when the drag is over; by then the drop may have
    // changed the selection.
    const QModelIndexList selected = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    auto* drag = new QDrag(this);
    // The drag object takes ownership of the mime data.
    drag->setMimeData(createPortDragData());
    if (drag->exec(Qt::MoveAction) == Qt::MoveAction)
    {
        emit removeItems(selected);
    }
}

bool PortMappingTableView::isPortNameDrag(const QDropEvent* event)
{
    return qobject_cast<PortMappingTableView*>(event->source()) && event->mimeData() &&
        event->mimeData()->hasFormat(PLAIN_TEXT);
}

QPoint PortMappingTableView::pressPosition() const
{
    return pressPosition_;
}

void PortMappingTableView::setPressPosition(const QPoint& position)
{
    pressPosition_ = position;
}
