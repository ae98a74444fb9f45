#pragma once

#include <designeditors/framework/GraphicsColumn.h>

// A column of a SW or system design: mapping and SW boxes by the components flag, top-level SW
// interfaces by the interfaces flag; a column move takes the routes of the scene's connections
// along in its undo step.
class SystemColumn : public GraphicsColumn
{
    Q_OBJECT

public:
    static constexpr int TYPE = UserType + 12;

    SystemColumn(QSharedPointer<ColumnDesc> desc, GraphicsColumnLayout* layout);

    int type() const override;

    bool isItemAllowed(QGraphicsItem* item, unsigned int allowedItems) const override;
    void storeConnectionRoutes() override;
    QSharedPointer<QUndoCommand> createMoveUndoCommand() override;
};
