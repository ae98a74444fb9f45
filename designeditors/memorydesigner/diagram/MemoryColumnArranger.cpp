/*
 * Works on the columns of one shared layout and keeps no list of its own: lookups walk the layout
 * afresh and pick columns by type and by text in their names. The names therefore carry meaning,
 * and the constants below tie creation and lookup together. A new column gets its description,
 * width and x first and is then handed to the layout. Without a layout, lookups come back empty
 * and nothing is created.
 */
#include "MemoryColumnArranger.h"

#include "MemoryColumn.h"

#include <designeditors/framework/GraphicsColumnLayout.h>
#include <designeditors/framework/IHGraphicsLayout.h>
#include <docmodel/designconfiguration/ColumnDesc.h>

namespace
{
const QString ADDRESS_SPACE_NAME = QStringLiteral("Address Space");
// This text is also part of the names below, so a search for it finds "Memory Maps" and "Memory
// Map Overlap" columns alike; renaming either has to keep that.
const QString MEMORY_MAP_NAME = QStringLiteral("Memory Map");
const QString MEMORY_MAPS_NAME = QStringLiteral("Memory Maps");
const QString OVERLAP_NAME = QStringLiteral("Memory Map Overlap");
}

MemoryColumnArranger::MemoryColumnArranger(int addressSpaceColumnWidth, int memoryMapColumnWidth,
    QSharedPointer<GraphicsColumnLayout> layout)
    : addressSpaceColumnWidth_(addressSpaceColumnWidth)
    , memoryMapColumnWidth_(memoryMapColumnWidth)
    , layout_(layout)
{
}

QVector<MemoryColumn*> MemoryColumnArranger::getMemoryColumns() const
{
    QVector<MemoryColumn*> columns;
    if (!layout_)
    {
        return columns;
    }
    const QList<GraphicsColumn*> all = layout_->getColumns();
    for (GraphicsColumn* column : all)
    {
        // Columns of another type in the layout fail the cast and are left out.
        if (auto* memoryColumn = dynamic_cast<MemoryColumn*>(column))
        {
            columns.append(memoryColumn);
        }
    }
    return columns;
}

QVector<MemoryColumn*> MemoryColumnArranger::getAddressSpaceColumns() const
{
    return getColumnsContaining(ADDRESS_SPACE_NAME);
}

QVector<MemoryColumn*> MemoryColumnArranger::getMemoryMapColumns() const
{
    return getColumnsContaining(MEMORY_MAP_NAME);
}

QVector<MemoryColumn*> MemoryColumnArranger::getMemoryMapOverlapColumns() const
{
    return getColumnsContaining(OVERLAP_NAME);
}

QVector<MemoryColumn*> MemoryColumnArranger::getColumnsContaining(const QString& text) const
{
    QVector<MemoryColumn*> found;
    const QVector<MemoryColumn*> columns = getMemoryColumns();
    for (MemoryColumn* column : columns)
    {
        if (column->name().contains(text, Qt::CaseInsensitive))
        {
            found.append(column);
        }
    }
    return found;
}

MemoryColumn* MemoryColumnArranger::findColumnByName(const QString& name) const
{
    const QVector<MemoryColumn*> columns = getMemoryColumns();
    for (MemoryColumn* column : columns)
    {
        if (column->name() == name)
        {
            return column;
        }
    }
    return nullptr;
}

MemoryColumn* MemoryColumnArranger::createAddressSpaceColumn()
{
    if (!layout_)
    {
        return nullptr;
    }
    QString name = ADDRESS_SPACE_NAME;
    int existing = 0;
    const QList<GraphicsColumn*> all = layout_->getColumns();
    // Counts columns of any type, not just memory columns. The first one created gets the bare
    // name, the second "Address Space_1", the third "Address Space_2".
    for (GraphicsColumn* column : all)
    {
        if (column->name().contains(ADDRESS_SPACE_NAME, Qt::CaseInsensitive))
        {
            ++existing;
        }
    }
    if (existing > 0)
    {
        name += QLatin1Char('_') + QString::number(existing);
    }

    MemoryColumn* column = createColumn(name, addressSpaceColumnWidth_, 0);
    layout_->addColumn(column, false);
    column->setPos(0, 0);
    layout_->onReleaseColumn(column);
    // Read again because the list taken above predates the new column.
    QList<GraphicsColumn*> columns = layout_->getColumns();
    layout_->getHorizontalLayout()->setItemPos(columns, column, 0, 0);
    return column;
}

void MemoryColumnArranger::createMemoryMapColumn()
{
    if (!layout_)
    {
        return;
    }
    // The width is summed before the column is added, so x is the total width of the columns
    // already there: 200 and 150 give 350. totalBoundingWidth uses the layout unchecked, which is
    // why the guard comes first.
    MemoryColumn* column = createColumn(MEMORY_MAPS_NAME, memoryMapColumnWidth_, totalBoundingWidth());
    layout_->addColumn(column, false);
    // Has to follow addColumn: the overlap column sums the widths in the layout and would
    // otherwise get the same x as the map column.
    createMemoryMapOverlapColumn();
}

MemoryColumn* MemoryColumnArranger::createMemoryMapOverlapColumn()
{
    if (!layout_)
    {
        return nullptr;
    }
    QString name = OVERLAP_NAME;
    int existing = 0;
    int x = 0;
    const QList<GraphicsColumn*> all = layout_->getColumns();
    for (GraphicsColumn* column : all)
    {
        if (column->name().contains(OVERLAP_NAME))
        {
            ++existing;
        }
        // The sum is cut to a whole number at each step, so widths of 100.6 and 100.6 give 200,
        // not 201.
        x = int(x + column->boundingRect().width());
    }
    if (existing > 0)
    {
        name += QLatin1Char('_') + QString::number(existing);
    }

    MemoryColumn* column = createColumn(name, memoryMapColumnWidth_, x);
    layout_->addColumn(column, false);
    return column;
}

void MemoryColumnArranger::changeMemoryMapColumnWidth(qreal delta)
{
    const QVector<MemoryColumn*> columns = getMemoryColumns();
    for (MemoryColumn* column : columns)
    {
        // Case matters here, unlike in getMemoryMapColumns. The stored width stays as it is, so
        // columns created later still start with memoryMapColumnWidth_.
        if (column->name().contains(MEMORY_MAP_NAME))
        {
            column->changeWidth(delta);
        }
    }
}

int MemoryColumnArranger::getAddressSpaceColumnWidth() const
{
    return addressSpaceColumnWidth_;
}

int MemoryColumnArranger::getMemoryMapColumnWidth() const
{
    return memoryMapColumnWidth_;
}

void MemoryColumnArranger::setMemoryMapColumnWidth(int width)
{
    // Takes effect for columns created from now on; those already in the layout keep their width.
    memoryMapColumnWidth_ = width;
}

QSharedPointer<GraphicsColumnLayout> MemoryColumnArranger::getColumnLayout() const
{
    return layout_;
}

void MemoryColumnArranger::setColumnLayout(QSharedPointer<GraphicsColumnLayout> layout)
{
    layout_ = layout;
}

// Only builds the column; the caller checks the layout beforehand and adds the column afterwards.
// The starting width is also the minimum width.
MemoryColumn* MemoryColumnArranger::createColumn(const QString& name, int width, qreal x)
{
    QSharedPointer<ColumnDesc> description(new ColumnDesc());
    description->setName(name);
    description->setMinimumWidth(width);
    description->setWidth(width);
    auto* column = new MemoryColumn(description, layout_.data());
    column->setPos(x, 0);
    return column;
}

qreal MemoryColumnArranger::totalBoundingWidth() const
{
    qreal width = 0;
    const QList<GraphicsColumn*> all = layout_->getColumns();
    for (GraphicsColumn* column : all)
    {
        width += column->boundingRect().width();
    }
    return width;
}
