/*
 * A column that sorts items into boxes and everything else, and whose handling of connection
 * routes hangs on one flag fixed at construction. The flag steers both the storing of routes and
 * the kind of undo command, so the two stay in step.
 */
#include "TestColumn.h"

#include "TestBox.h"

#include <QUndoCommand>

TestColumn::TestColumn(QSharedPointer<ColumnDesc> desc, GraphicsColumnLayout* layout, bool sharedRoutes,
    bool itemsCanMoveBetweenColumns)
    : GraphicsColumn(desc, layout, itemsCanMoveBetweenColumns)
    , sharedRoutes_(sharedRoutes)
{
}

TestColumn* TestColumn::create(const QString& name, ColumnTypes::ColumnContentType contentType,
    unsigned int width, GraphicsColumnLayout* layout, bool sharedRoutes)
{
    auto desc = QSharedPointer<ColumnDesc>::create(name, contentType, 0, width);
    desc->setMinimumWidth(119);
    desc->setWidth(width);
    return new TestColumn(desc, layout, sharedRoutes);
}

int TestColumn::type() const
{
    return TYPE;
}

bool TestColumn::isItemAllowed(QGraphicsItem* item, unsigned int allowedItems) const
{
    const bool isBox = dynamic_cast<TestBox*>(item) != nullptr;
    // The mask is tested for one bit: a mask with just the INTERFACE bit refuses a TestBox and
    // accepts any other item. A null item fails the cast and so counts as an interface.
    return (allowedItems & (isBox ? ColumnTypes::COMPONENT : ColumnTypes::INTERFACE)) != 0;
}

void TestColumn::storeConnectionRoutes()
{
    if (sharedRoutes_)
    {
        storeAllConnectionRoutes();
    }
}

QSharedPointer<QUndoCommand> TestColumn::createMoveUndoCommand()
{
    // The command with routes relies on storeConnectionRoutes having done its work, which it does
    // under the same flag.
    return sharedRoutes_ ? createMoveUndoCommandWithRoutes() : GraphicsColumn::createMoveUndoCommand();
}
