/*
 * Draws file dependencies as vertical arrows on top of a tree of folders and files, each arrow
 * running between the rows of its two files. The model's signals bring the records in; those that
 * pass the filters are packed into narrow lanes, held in columns_, so that arrows in the same lane
 * keep apart. Painting, hit testing and partial repaints read the row positions afresh and use the
 * lanes only for the horizontal place. Mouse and keys select an arrow, open menus or draw a new
 * record in two clicks, and changes go back through the model. Indexes kept between events belong
 * to the source model, while those the tree uses belong to the filter, so each crossing needs a
 * mapping.
 */
#include "FileDependencyGraphView.h"

#include "FileDependencyItem.h"
#include "FileDependencyModel.h"
#include "FileDependencySortFilter.h"

#include <common/CellEditorSnapshot.h>
#include <common/UserDialogs.h>
#include <docmodel/designconfiguration/FileDependency.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

namespace
{
// Width in pixels of one lane of arrows within the dependency column.
const int GRAPH_COLUMN_WIDTH = 20;
// Free pixels demanded above and below an arrow before another may share its lane; the heads reach
// 2 pixels beyond the ends.
const int PACKING_MARGIN = 5;
// Pixels to each side of a lane's centre that count as a hit. With lanes 20 apart, zones of 15
// pixels cannot overlap, so a point belongs to one lane at most.
const int HIT_WIDTH = 7;
const int HIT_MARGIN = 4;
const QColor ADDED_COLOUR(0, 222, 0);
const QColor SUMMARY_COLOUR(0, 158, 255);
const QColor ROW_LINE_COLOUR(200, 200, 200);

// Compares in the stored direction only: a record from a to b does not match the pair b, a,
// whether or not it is bidirectional.
bool joinsInOrder(const FileDependency& dependency, const QString& file1, const QString& file2)
{
    return dependency.getFile1() == file1 && dependency.getFile2() == file2;
}
}

FileDependencyGraphView::FileDependencyGraphView(QWidget* parent)
    : QTreeView(parent), filter_(new FileDependencySortFilter(this)), filters_(FileDependencySortFilter::FILTER_DEFAULT)
{
    setUniformRowHeights(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without tracking, moves arrive only while a button is held, and neither the tool tips nor
    // the arrow being drawn between two clicks would follow the pointer.
    setMouseTracking(true);
    connect(header(), &QHeaderView::sectionResized, this, &FileDependencyGraphView::onSectionResized,
        Qt::UniqueConnection);
    // Opening or closing a folder shifts the rows below it, so the spans by which the arrows were
    // packed no longer hold and all lanes are built again.
    connect(this, &QTreeView::collapsed, this, &FileDependencyGraphView::onDependenciesReset, Qt::UniqueConnection);
    connect(this, &QTreeView::expanded, this, &FileDependencyGraphView::onDependenciesReset, Qt::UniqueConnection);
}

void FileDependencyGraphView::setModel(QAbstractItemModel* model)
{
    // Both directions have to be cut: the first call drops what the old model sends here, the
    // second the signal relayed from this view to it.
    if (model_)
    {
        disconnect(model_, nullptr, this, nullptr);
        disconnect(this, &FileDependencyGraphView::dependencyChanged, model_, &FileDependencyModel::dependencyChanged);
    }

    // A model of another type still shows its rows through the filter, but model_ is then null and
    // no arrows are handled.
    model_ = qobject_cast<FileDependencyModel*>(model);
    if (model_)
    {
        connect(model_, &FileDependencyModel::dependencyAdded, this,
            qOverload<FileDependency*>(&FileDependencyGraphView::onDependencyAdded), Qt::UniqueConnection);
        connect(model_, &FileDependencyModel::dependencyChanged, this, &FileDependencyGraphView::onDependencyChanged,
            Qt::UniqueConnection);
        connect(model_, &FileDependencyModel::dependencyRemoved, this, &FileDependencyGraphView::onDependencyRemoved,
            Qt::UniqueConnection);
        connect(model_, &FileDependencyModel::dependenciesReset, this, &FileDependencyGraphView::onDependenciesReset,
            Qt::UniqueConnection);
        // Relays a change made here into the model's own signal, which comes back to
        // onDependencyChanged(). That slot only repaints, so the round trip ends there.
        connect(this, &FileDependencyGraphView::dependencyChanged, model_, &FileDependencyModel::dependencyChanged,
            Qt::UniqueConnection);
    }

    filter_->setSourceModel(model);
    QTreeView::setModel(filter_);
}

int FileDependencyGraphView::getFilters() const
{
    return filters_;
}

void FileDependencyGraphView::setFilters(int filters)
{
    // Must be stored before the lanes are rebuilt, since isDependencyVisible() reads it for each
    // record.
    filters_ = filters;
    filter_->setFilters(filters);
    filter_->invalidate();
    onDependenciesReset();
}

FileDependencySortFilter* FileDependencyGraphView::getFilterModel() const
{
    return filter_;
}

FileDependency* FileDependencyGraphView::getSelectedDependency() const
{
    return selected_;
}

int FileDependencyGraphView::getGraphColumnCount() const
{
    return columns_.size();
}

int FileDependencyGraphView::getVisibleColumnCount() const
{
    return visibleColumnCount_;
}

// Takes viewport coordinates and returns null where no arrow is hit. Only lanes scrolled into view
// are searched; the summary lines at the edges cannot be picked.
FileDependency* FileDependencyGraphView::findDependencyAt(const QPoint& point) const
{
    const int last = qMin(columns_.size(), scrollIndex_ + visibleColumnCount_);
    for (int column = scrollIndex_; column < last; ++column)
    {
        if (qAbs(point.x() - columnCentre(column)) > HIT_WIDTH)
        {
            continue;
        }
        for (const GraphEntry& entry : columns_.at(column))
        {
            int y1 = 0;
            int y2 = 0;
            if (isDrawn(entry.dependency) && findEndpoints(entry.dependency, y1, y2) &&
                point.y() >= qMin(y1, y2) - HIT_MARGIN && point.y() <= qMax(y1, y2) + HIT_MARGIN)
            {
                return entry.dependency;
            }
        }
        // The point lies in this lane's zone, so no other lane can match.
        return nullptr;
    }
    return nullptr;
}

// Returns null unless the row is a file listed under a location item. The menu is a child of the
// view, and the caller must arrange its deletion.
QMenu* FileDependencyGraphView::createLocationMenu(const QModelIndex& index)
{
    FileDependencyItem* item = model_ ? model_->itemOf(filter_->mapToSource(index)) : nullptr;
    if (!item || !item->isFile() || !item->getParent() || !item->getParent()->isLocation())
    {
        return nullptr;
    }

    // Kept as a persistent index and not as a pointer, because the menu's action runs later, when
    // the row may be gone.
    targetRow_ = QPersistentModelIndex(model_->indexOf(item));
    auto* menu = new QMenu(this);
    if (item->getParent()->getType() == FileDependencyItem::ITEM_TYPE_UNKNOWN_LOCATION)
    {
        menu->addAction(QStringLiteral("Define Location..."), this, &FileDependencyGraphView::onAddLocation);
    }
    else
    {
        menu->addAction(QStringLiteral("Change Location..."), this, &FileDependencyGraphView::onAddLocation);
        menu->addAction(QStringLiteral("Reset"), this, &FileDependencyGraphView::onLocationReset);
    }
    return menu;
}

// Only a manual record gets a menu. While it is locked, everything but unlocking is disabled;
// reversing is also disabled for a bidirectional record, which has no single direction to turn.
QMenu* FileDependencyGraphView::createDependencyMenu()
{
    if (!selected_ || !selected_->isManual())
    {
        return nullptr;
    }

    const bool locked = selected_->isLocked();
    const bool bidirectional = selected_->isBidirectional();
    auto* menu = new QMenu(this);
    menu->addAction(QStringLiteral("Reverse"), this, &FileDependencyGraphView::onMenuReverse)
        ->setEnabled(!locked && !bidirectional);

    QAction* direction = menu->addAction(
        bidirectional ? QStringLiteral("Make unidirectional") : QStringLiteral("Make bidirectional"), this,
        &FileDependencyGraphView::onMenuBidirectional);
    direction->setEnabled(!locked);
    if (locked)
    {
        // The disabled entry names the opposite of the present state, so the tick shows which
        // state the locked record is in.
        direction->setCheckable(true);
        direction->setChecked(bidirectional);
    }

    menu->addSeparator();
    menu->addAction(locked ? QStringLiteral("Unlock") : QStringLiteral("Lock"), this, &FileDependencyGraphView::onMenuLock);
    menu->addSeparator();
    menu->addAction(QStringLiteral("Delete"), this, &FileDependencyGraphView::onMenuDelete)->setEnabled(!locked);
    return menu;
}

// The index counts lanes, not pixels, and must not be negative: painting and hit testing start at
// columns_.at(index).
void FileDependencyGraphView::setGraphColumnScrollIndex(int index)
{
    scrollIndex_ = index;
    viewport()->update();
}

// Runs when the tree's content is replaced. Everything that refers to old rows or records goes
// before the base class resets; the lanes stay empty until records are added or
// onDependenciesReset() runs.
void FileDependencyGraphView::reset()
{
    emit graphColumnScollMaximumChanged(0);
    selected_ = nullptr;
    emit selectionChanged(nullptr);
    // The arrows point at records of the old tree.
    columns_.clear();
    drawing_ = false;
    startRow_ = QPersistentModelIndex();
    endRow_ = QPersistentModelIndex();
    QTreeView::reset();

    // Unhooked while all rows open, so that no opened row can start a rebuild of the lanes.
    disconnect(this, &QTreeView::expanded, this, &FileDependencyGraphView::onDependenciesReset);
    expandAll();
    connect(this, &QTreeView::expanded, this, &FileDependencyGraphView::onDependenciesReset, Qt::UniqueConnection);
}

// Rows are painted first, then the summary lines, then the arrows, so that the arrows lie on top.
// Positions are taken from the current rows, so scrolling needs no update of the stored entries.
void FileDependencyGraphView::paintEvent(QPaintEvent* event)
{
    QTreeView::paintEvent(event);

    QPainter painter(viewport());
    drawSummaryLines(painter);
    painter.setRenderHint(QPainter::Antialiasing);

    const int last = qMin(columns_.size(), scrollIndex_ + visibleColumnCount_);
    for (int column = scrollIndex_; column < last; ++column)
    {
        const int x = columnCentre(column);
        for (const GraphEntry& entry : columns_.at(column))
        {
            const FileDependency* dependency = entry.dependency;
            int y1 = 0;
            int y2 = 0;
            if (!isDrawn(dependency) || !findEndpoints(dependency, y1, y2))
            {
                continue;
            }
            // Covers the line without the full length of the heads and serves only to skip arrows
            // outside the area to be painted.
            const QRect area(QPoint(x - 3, qMin(y1, y2) - 2), QPoint(x + 2, qMax(y1, y2) + 1));
            if (!area.intersects(event->rect()))
            {
                continue;
            }

            // The first match wins: selected, then manual, then the added or removed status, which
            // is coloured only while the difference filter is on. All others are black.
            QColor colour(Qt::black);
            if (dependency == selected_)
            {
                colour = Qt::blue;
            }
            else if (dependency->isManual())
            {
                colour = Qt::magenta;
            }
            else if (filters_ & FileDependencySortFilter::FILTER_DIFFERENCE)
            {
                if (dependency->getStatus() == FileDependency::STATUS_ADDED)
                {
                    colour = ADDED_COLOUR;
                }
                else if (dependency->getStatus() == FileDependency::STATUS_REMOVED)
                {
                    colour = Qt::red;
                }
            }
            painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            painter.setBrush(colour);
            drawArrow(painter, x, y1, y2, dependency->isBidirectional());
        }
    }

    // The arrow being drawn has no record and no lane yet, so it runs down the middle of the
    // create column.
    if (drawing_ && startRow_.isValid() && endRow_.isValid())
    {
        const int x = columnViewportPosition(FileDependencyModel::FILE_DEPENDENCY_COLUMN_CREATE) +
            columnWidth(FileDependencyModel::FILE_DEPENDENCY_COLUMN_CREATE) / 2;
        painter.setPen(QPen(Qt::blue, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(QColor(Qt::blue));
        drawArrow(painter, x, rowCentre(startRow_), rowCentre(endRow_), false);
    }
}

void FileDependencyGraphView::mousePressEvent(QMouseEvent* event)
{
    // A right click gives up a drawing under way and is then still handled as an ordinary click on
    // the column it hit.
    if (event->button() == Qt::RightButton && startRow_.isValid())
    {
        cancelDrawing();
    }

    switch (columnAt(event->pos().x()))
    {
    case FileDependencyModel::FILE_DEPENDENCY_COLUMN_PATH:
        if (event->button() == Qt::RightButton)
        {
            if (QMenu* menu = createLocationMenu(indexAt(event->pos())))
            {
                // popup() returns at once, so the menu must outlive this function and delete
                // itself when it closes.
                menu->setAttribute(Qt::WA_DeleteOnClose);
                menu->popup(viewport()->mapToGlobal(event->pos()));
                return;
            }
        }
        break;
    case FileDependencyModel::FILE_DEPENDENCY_COLUMN_CREATE:
        if (event->button() == Qt::LeftButton)
        {
            handleDrawingClick(event->pos());
            return;
        }
        break;
    case FileDependencyModel::FILE_DEPENDENCY_COLUMN_DEPENDENCIES:
        if ((event->button() == Qt::LeftButton || event->button() == Qt::RightButton) && !drawing_)
        {
            FileDependency* dependency = findDependencyAt(event->pos());
            if (dependency != selected_)
            {
                // A click beside all arrows passes null here and so clears the selection.
                selectDependency(dependency);
            }
            if (event->button() == Qt::RightButton && selected_)
            {
                if (QMenu* menu = createDependencyMenu())
                {
                    menu->setAttribute(Qt::WA_DeleteOnClose);
                    menu->popup(viewport()->mapToGlobal(event->pos()));
                }
            }
            // Returns without the base class, so that picking an arrow does not also change the
            // selected row.
            return;
        }
        break;
    default:
        break;
    }
    QTreeView::mousePressEvent(event);
}

void FileDependencyGraphView::mouseMoveEvent(QMouseEvent* event)
{
    if (drawing_)
    {
        const QModelIndex index = indexAt(event->pos());
        if (index.isValid())
        {
            // The end follows the pointer by rows. Off the rows the last one is kept, so the arrow
            // does not vanish.
            endRow_ = QPersistentModelIndex(filter_->mapToSource(index.sibling(index.row(), 0)));
        }
    }
    else
    {
        QTreeView::mouseMoveEvent(event);
        const FileDependency* dependency = findDependencyAt(event->pos());
        setToolTip(dependency ? dependency->getDescription() : QString());
    }
    viewport()->update();
}

void FileDependencyGraphView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete)
    {
        if (selected_ && selected_->isManual() && !selected_->isLocked())
        {
            removeSelectedDependency();
        }
        // Delete is swallowed even when the selection is missing, automatic or locked, and does
        // not reach the base class.
        return;
    }
    if (event->key() == Qt::Key_Control)
    {
        continue_ = true;
    }
    QTreeView::keyPressEvent(event);
}

void FileDependencyGraphView::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Control)
    {
        continue_ = false;
        // Control keeps a drawing going from the same start row, so letting it go ends the
        // drawing.
        cancelDrawing();
    }
    else if (event->key() == Qt::Key_Escape)
    {
        cancelDrawing();
    }
    QTreeView::keyReleaseEvent(event);
}

void FileDependencyGraphView::resizeEvent(QResizeEvent* event)
{
    QTreeView::resizeEvent(event);
    onSectionResized();
}

void FileDependencyGraphView::drawRow(QPainter* painter, const QStyleOptionViewItem& options,
    const QModelIndex& index) const
{
    QTreeView::drawRow(painter, options, index);
    painter->save();
    // A width of 0 gives a cosmetic pen, one pixel wide under any scaling.
    painter->setPen(QPen(ROW_LINE_COLOUR, 0));
    painter->drawLine(options.rect.left(), options.rect.bottom(), options.rect.right(), options.rect.bottom());
    painter->restore();
}

// The base class must learn of the rows before they can be expanded. The quiet form keeps each
// opening from rebuilding the lanes and dropping the selection.
void FileDependencyGraphView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    QTreeView::rowsInserted(parent, start, end);
    expandQuietly(parent);
    // Rows that a filter shows again come back open, as every row does after a reset.
    for (int row = start; row <= end; ++row)
    {
        expandQuietly(model()->index(row, 0, parent));
    }
}

// Puts the arrow into the first lane with room for its span and opens a new lane if none has.
// Records that the filters hide, or whose files are not both in the tree, are left out. Bulk
// callers pass false for the repaint and update the viewport once at the end.
void FileDependencyGraphView::onDependencyAdded(FileDependency* dependency, bool immediateRepaint)
{
    if (!model_ || !dependency || !isDependencyVisible(dependency) || !model_->findFileItem(dependency->getFile1()) ||
        !model_->findFileItem(dependency->getFile2()))
    {
        return;
    }

    // Adding the scroll offset turns viewport positions into content positions, so that arrows
    // added at different scroll positions can be compared.
    const int offset = verticalOffset();
    const int y1 = fileRowRect(dependency->getFile1()).center().y() + offset;
    const int y2 = fileRowRect(dependency->getFile2()).center().y() + offset;
    const int low = qMin(y1, y2);
    const int high = qMax(y1, y2);

    int column = 0;
    for (; column < columns_.size(); ++column)
    {
        bool overlaps = false;
        for (const GraphEntry& entry : columns_.at(column))
        {
            // With an entry from 10 to 50, an arrow starting at 55 still overlaps, as 50 >= 50;
            // one starting at 56 does not, as 50 < 51, and shares the lane.
            if (high + PACKING_MARGIN >= qMin(entry.y1, entry.y2) && qMax(entry.y1, entry.y2) >= low - PACKING_MARGIN)
            {
                overlaps = true;
                break;
            }
        }
        if (!overlaps)
        {
            break;
        }
    }

    GraphEntry entry;
    entry.dependency = dependency;
    entry.y1 = y1;
    entry.y2 = y2;
    if (column == columns_.size())
    {
        columns_.append(GraphColumn());
        columns_.last().append(entry);
        // One more lane changes how far the graph can be scrolled, so the maximum is worked out
        // and sent again.
        onSectionResized();
    }
    else
    {
        columns_[column].append(entry);
    }

    if (immediateRepaint)
    {
        const int x = columnCentre(column);
        // The offset is taken off again for the viewport, and the margins leave room for the heads
        // and the pen.
        viewport()->update(QRect(QPoint(x - 8, low - offset - 7), QPoint(x + 7, high - offset + 6)));
    }
}

void FileDependencyGraphView::onDependencyAdded(FileDependency* dependency)
{
    onDependencyAdded(dependency, true);
}

// The record keeps its lane. Reversing it or making it bidirectional leaves the span between its
// two rows as it was, so a repaint is enough.
void FileDependencyGraphView::onDependencyChanged(FileDependency* dependency)
{
    repaintDependency(dependency);
}

void FileDependencyGraphView::onDependencyRemoved(FileDependency* dependency)
{
    for (GraphColumn& column : columns_)
    {
        for (int index = 0; index < column.size(); ++index)
        {
            if (column.at(index).dependency == dependency)
            {
                // Must come before the removal, because repaintDependency() looks the record up in
                // the lanes. The remaining arrows stay in their lanes, and the gap is open to the
                // next one that fits.
                repaintDependency(dependency);
                column.removeAt(index);
                if (dependency == selected_)
                {
                    clearSelectedDependency();
                }
                return;
            }
        }
    }
}

// Rebuilds all lanes from the model's records. The selection is dropped too, so collapsing a
// folder or changing a filter also deselects. The scroll maximum starts at 0 and grows with each
// lane added.
void FileDependencyGraphView::onDependenciesReset()
{
    selected_ = nullptr;
    emit selectionChanged(nullptr);
    columns_.clear();
    emit graphColumnScollMaximumChanged(0);
    if (model_)
    {
        for (const QSharedPointer<FileDependency>& dependency : model_->getDependencies())
        {
            onDependencyAdded(dependency.data(), false);
        }
    }
    viewport()->update();
}

void FileDependencyGraphView::onSectionResized()
{
    const int width = columnWidth(FileDependencyModel::FILE_DEPENDENCY_COLUMN_DEPENDENCIES);
    // Counts the lanes that fit in full: 39 pixels give 19 / 20 + 1 = 1, 40 give 2 and 100 give 5,
    // while 20 or fewer give none. With 8 lanes and 5 visible, the scroll maximum becomes 3.
    visibleColumnCount_ = width >= GRAPH_COLUMN_WIDTH + 1 ? (width - GRAPH_COLUMN_WIDTH) / GRAPH_COLUMN_WIDTH + 1 : 0;
    emit graphColumnScollMaximumChanged(qMax(0, columns_.size() - visibleColumnCount_));
    emit dependencyColumnPositionChanged(dependencyColumnLeft());
}

void FileDependencyGraphView::onAddLocation()
{
    FileDependencyItem* item = itemOf(targetRow_);
    if (!item)
    {
        return;
    }
    const QString folder = UserDialogs::instance().existingDirectory(this, tr("Choose Source Directory"), QString());
    // An empty folder means that nothing was chosen. The row is looked up again in case the tree
    // changed while the dialog was open, as the item pointer could then be stale.
    if (!folder.isEmpty() && itemOf(targetRow_) == item)
    {
        model_->defineLocation(item, QFileInfo(folder).filePath());
    }
}

void FileDependencyGraphView::onLocationReset()
{
    if (FileDependencyItem* item = itemOf(targetRow_))
    {
        model_->resetLocation(item);
    }
}

void FileDependencyGraphView::onMenuReverse()
{
    if (selected_ && !selected_->isLocked())
    {
        selected_->reverse();
        // The arrow is repainted by way of this signal, which the model relays back to
        // onDependencyChanged().
        emit dependencyChanged(selected_);
    }
}

void FileDependencyGraphView::onMenuBidirectional()
{
    if (selected_ && !selected_->isLocked())
    {
        selected_->setBidirectional(!selected_->isBidirectional());
        emit dependencyChanged(selected_);
    }
}

// The one change allowed on a locked record, as it could not be unlocked otherwise.
void FileDependencyGraphView::onMenuLock()
{
    if (selected_)
    {
        selected_->setLocked(!selected_->isLocked());
        repaintDependency(selected_);
        emit dependencyChanged(selected_);
    }
}

void FileDependencyGraphView::onMenuDelete()
{
    if (selected_ && !selected_->isLocked())
    {
        removeSelectedDependency();
    }
}

// The filters come in pairs, and a record must pass each pair: automatic or manual, two-way or
// one-way, internal or external. With both of a pair off, nothing shows. Needs a model, so callers
// check model_ first.
bool FileDependencyGraphView::isDependencyVisible(const FileDependency* dependency) const
{
    const int filters = filters_;
    const bool manual = dependency->isManual();
    if (!((filters & FileDependencySortFilter::FILTER_AUTOMATIC) && !manual) &&
        !((filters & FileDependencySortFilter::FILTER_MANUAL) && manual))
    {
        return false;
    }

    const bool bidirectional = dependency->isBidirectional();
    if (!((filters & FileDependencySortFilter::FILTER_TWO_WAY) && bidirectional) &&
        !((filters & FileDependencySortFilter::FILTER_ONE_WAY) && !bidirectional))
    {
        return false;
    }

    const FileDependencyItem* target = model_->findFileItem(dependency->getFile2());
    // Only the second file decides. A target that is missing from the tree or is an untracked file
    // counts as external.
    const bool internal = target && (target->isFolder() || target->isTracked());
    if (!((filters & FileDependencySortFilter::FILTER_INTERNAL) && internal) &&
        !((filters & FileDependencySortFilter::FILTER_EXTERNAL) && !internal))
    {
        return false;
    }

    // The difference filter shows only records whose status is not unchanged; without it, all but
    // the removed ones show.
    const bool differences = filters & FileDependencySortFilter::FILTER_DIFFERENCE;
    if (differences && dependency->getStatus() == FileDependency::STATUS_UNCHANGED)
    {
        return false;
    }
    return differences || dependency->getStatus() != FileDependency::STATUS_REMOVED;
}

// Reads the status at the time of painting, so a record that becomes removed after it was packed
// disappears without a rebuild of the lanes.
bool FileDependencyGraphView::isDrawn(const FileDependency* dependency) const
{
    return (filters_ & FileDependencySortFilter::FILTER_DIFFERENCE) ||
        dependency->getStatus() != FileDependency::STATUS_REMOVED;
}

// Returns viewport coordinates. A file without a visible row, for instance in a collapsed folder,
// is stood for by its parent's row; the result is null if that has none either.
QRect FileDependencyGraphView::fileRowRect(const QString& path) const
{
    const FileDependencyItem* item = model_ ? model_->findFileItem(path) : nullptr;
    if (!item)
    {
        return QRect();
    }
    const QRect own = visualRect(filter_->mapFromSource(model_->indexOf(item)));
    if (!own.isNull())
    {
        return own;
    }
    return visualRect(filter_->mapFromSource(model_->indexOf(item->getParent())));
}

bool FileDependencyGraphView::findEndpoints(const FileDependency* dependency, int& y1, int& y2) const
{
    const QRect first = fileRowRect(dependency->getFile1());
    const QRect second = fileRowRect(dependency->getFile2());
    // Equal tops mean that both ends fall on one row, as when both files lie in the same collapsed
    // folder, and there is nothing to draw between them.
    if (first.isNull() || second.isNull() || first.top() == second.top())
    {
        return false;
    }
    y1 = first.center().y();
    y2 = second.center().y();
    return true;
}

int FileDependencyGraphView::columnCentre(int column) const
{
    // With the column's left edge at 300 and a scroll index of 2, lane 3 is centred at 300 + 10 +
    // 20 = 330.
    return dependencyColumnLeft() + GRAPH_COLUMN_WIDTH / 2 + GRAPH_COLUMN_WIDTH * (column - scrollIndex_);
}

int FileDependencyGraphView::dependencyColumnLeft() const
{
    return columnViewportPosition(FileDependencyModel::FILE_DEPENDENCY_COLUMN_DEPENDENCIES);
}

// Repaints the strip around one arrow. Null, a record without a lane and one whose ends cannot be
// placed are ignored, so callers need not check.
void FileDependencyGraphView::repaintDependency(const FileDependency* dependency)
{
    if (!dependency)
    {
        return;
    }
    for (int column = 0; column < columns_.size(); ++column)
    {
        for (const GraphEntry& entry : columns_.at(column))
        {
            int y1 = 0;
            int y2 = 0;
            if (entry.dependency != dependency || !findEndpoints(dependency, y1, y2))
            {
                continue;
            }
            if (column < scrollIndex_ || column >= scrollIndex_ + visibleColumnCount_)
            {
                // A lane scrolled out of view shows only as a summary line at the column's edge,
                // which the strip around its centre would miss.
                viewport()->update();
                return;
            }
            const int x = columnCentre(column);
            viewport()->update(QRect(QPoint(x - 8, qMin(y1, y2) - 7), QPoint(x + 7, qMax(y1, y2) + 6)));
            return;
        }
    }
}

// The head at y2 points at the second file. A one-way arrow gets a dot at y1, a bidirectional one
// a second head. For y1 = 10 and y2 = 50 the tips lie at 52 and 8, with their bases at 46 and 14.
void FileDependencyGraphView::drawArrow(QPainter& painter, int x, int y1, int y2, bool bidirectional) const
{
    painter.drawLine(x, y1, x, y2);
    const int direction = y2 >= y1 ? 1 : -1;
    auto head = [&painter, x](int tipY, int towards) {
        painter.drawPolygon(QPolygon({QPoint(x - 3, tipY - 6 * towards), QPoint(x + 3, tipY - 6 * towards),
            QPoint(x, tipY)}));
    };
    // The tip lies 2 pixels beyond the end, the base 4 pixels before it.
    head(y2 + 2 * direction, direction);
    if (bidirectional)
    {
        head(y1 - 2 * direction, -direction);
    }
    else
    {
        painter.drawEllipse(QPoint(x, y1), 2, 2);
    }
}

// Stands in for lanes scrolled out of view: arrows in lanes further left become plain lines at the
// column's left edge, those further right at its right edge. Lines from several lanes fall on top
// of each other there.
void FileDependencyGraphView::drawSummaryLines(QPainter& painter) const
{
    const int left = dependencyColumnLeft();
    const int right = left + columnWidth(FileDependencyModel::FILE_DEPENDENCY_COLUMN_DEPENDENCIES) - 2;
    painter.setPen(QPen(SUMMARY_COLOUR, 2));
    for (int column = 0; column < columns_.size(); ++column)
    {
        const bool before = column < scrollIndex_;
        const bool after = column >= scrollIndex_ + visibleColumnCount_;
        if (!before && !after)
        {
            continue;
        }
        const int x = before ? left + 2 : right;
        for (const GraphEntry& entry : columns_.at(column))
        {
            int y1 = 0;
            int y2 = 0;
            if (isDrawn(entry.dependency) && findEndpoints(entry.dependency, y1, y2))
            {
                painter.drawLine(x, y1, x, y2);
            }
        }
    }
}

FileDependencyItem* FileDependencyGraphView::itemAt(const QPoint& position) const
{
    return model_ ? model_->itemOf(filter_->mapToSource(indexAt(position))) : nullptr;
}

// A persistent index turns invalid when its row is removed, so the result is null instead of a
// stale item.
FileDependencyItem* FileDependencyGraphView::itemOf(const QPersistentModelIndex& sourceIndex) const
{
    return model_ && sourceIndex.isValid() ? model_->itemOf(sourceIndex) : nullptr;
}

int FileDependencyGraphView::rowCentre(const QPersistentModelIndex& sourceIndex) const
{
    return visualRect(filter_->mapFromSource(sourceIndex)).center().y();
}

void FileDependencyGraphView::selectDependency(FileDependency* dependency)
{
    FileDependency* previous = selected_;
    selected_ = dependency;
    repaintDependency(previous);
    repaintDependency(selected_);
    emit selectionChanged(selected_);
}

// Does not repaint. A caller that leaves the record in its lane has to repaint it, or it stays
// blue until the next paint.
void FileDependencyGraphView::clearSelectedDependency()
{
    selected_ = nullptr;
    emit selectionChanged(nullptr);
}

void FileDependencyGraphView::removeSelectedDependency()
{
    FileDependency* dependency = selected_;
    model_->removeDependency(dependency);
    // Also covers a record that has no lane, for which onDependencyRemoved() leaves the selection
    // alone. The pointer may be dead by now and is not read.
    clearSelectedDependency();
}

// The first click fixes the start row, the second the end. The start must be a file outside the
// location items. A second click on a folder or on a file under a location creates nothing and
// leaves the drawing open for another try.
void FileDependencyGraphView::handleDrawingClick(const QPoint& position)
{
    if (!model_)
    {
        return;
    }

    if (!drawing_)
    {
        if (selected_)
        {
            FileDependency* previous = selected_;
            clearSelectedDependency();
            repaintDependency(previous);
        }
        FileDependencyItem* start = itemAt(position);
        if (!start || !start->isFile())
        {
            return;
        }
        if (start->getParent()->isLocation())
        {
            emit warningMessage(tr("Cannot create manual dependency from external or unknown file location."));
            return;
        }
        startRow_ = QPersistentModelIndex(model_->indexOf(start));
        endRow_ = startRow_;
        drawing_ = true;
        emit warningMessage(QString());
        return;
    }

    // A click below the last row keeps the end that the pointer last moved over.
    if (FileDependencyItem* pointed = itemAt(position))
    {
        endRow_ = QPersistentModelIndex(model_->indexOf(pointed));
    }
    FileDependencyItem* start = itemOf(startRow_);
    FileDependencyItem* end = itemOf(endRow_);
    if (!start || !end)
    {
        cancelDrawing();
        return;
    }
    if (end->getParent() && end->getParent()->isLocation())
    {
        emit warningMessage(tr("Cannot create manual dependency to external or unknown file location."));
        return;
    }
    if (!end->isFile())
    {
        return;
    }

    completeDrawing(start, end);
    // The modifiers are asked as well because the key press may have gone to another widget. With
    // Control held the start stays, so clicks on b and then c after a give a to b and a to c.
    if (continue_ || (QGuiApplication::keyboardModifiers() & Qt::ControlModifier))
    {
        endRow_ = startRow_;
    }
    else
    {
        drawing_ = false;
        startRow_ = QPersistentModelIndex();
        endRow_ = QPersistentModelIndex();
    }
    viewport()->update();
}

// Turns a finished drawing into a record, unless both ends are the same file or the model already
// finds one for the pair. Drawing b to a where a manual record runs from a to b makes that record
// bidirectional instead of adding a second.
void FileDependencyGraphView::completeDrawing(FileDependencyItem* start, FileDependencyItem* end)
{
    const QString from = start->getPath();
    const QString to = end->getPath();
    if (from == to)
    {
        emit warningMessage(tr("A file cannot depend on itself: no dependency was created."));
        return;
    }
    if (model_->findDependency(from, to))
    {
        emit warningMessage(tr("Manually created dependency was discarded because it already exists."));
        return;
    }

    for (const QSharedPointer<FileDependency>& dependency : model_->getDependencies())
    {
        // Automatic records are passed over, so one that runs the other way is never altered here.
        if (dependency->isManual() && joinsInOrder(*dependency, to, from))
        {
            dependency->setBidirectional(true);
            emit dependencyChanged(dependency.data());
            selectDependency(dependency.data());
            emit warningMessage(tr("An existing manual dependency was changed to bidirectional."));
            return;
        }
    }

    QSharedPointer<FileDependency> dependency(new FileDependency());
    dependency->setFile1(from);
    dependency->setFile2(to);
    dependency->setManual(true);
    dependency->setStatus(FileDependency::STATUS_ADDED);
    // Added before it is selected: the repaint on selection finds only records in a lane, and the
    // selection is a raw pointer that relies on the model holding the record.
    model_->addDependency(dependency);
    selectDependency(dependency.data());
    emit warningMessage(QString());
}

void FileDependencyGraphView::cancelDrawing()
{
    drawing_ = false;
    startRow_ = QPersistentModelIndex();
    endRow_ = QPersistentModelIndex();
    viewport()->update();
}

// Opens a row without the rebuild that a user's click on it would cause. The invalid index, which
// stands for the root, is skipped.
void FileDependencyGraphView::expandQuietly(const QModelIndex& index)
{
    if (!index.isValid())
    {
        return;
    }
    disconnect(this, &QTreeView::expanded, this, &FileDependencyGraphView::onDependenciesReset);
    expand(index);
    connect(this, &QTreeView::expanded, this, &FileDependencyGraphView::onDependenciesReset, Qt::UniqueConnection);
}

bool FileDependencyGraphView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // The lambda captures the arguments by reference, so it may be called only before this
    // function returns.
    return CellEditorSnapshot::edit(this, index, trigger, event,
        [&] { return QTreeView::edit(index, trigger, event); });
}

void FileDependencyGraphView::commitData(QWidget* editor)
{
    CellEditorSnapshot::commit(editor, [&] { QTreeView::commitData(editor); });
}
