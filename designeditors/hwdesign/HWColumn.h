#pragma once

#include <designeditors/framework/GraphicsColumn.h>

// A column of a HW design: top-level interfaces, instances, channels and bridges by its flags;
// a column move takes the routes of the scene's connections along in its undo step.
class HWColumn : public GraphicsColumn
{
    Q_OBJECT

public:
    static constexpr int TYPE = UserType + 5;

    HWColumn(QSharedPointer<ColumnDesc> desc, GraphicsColumnLayout* layout);

    int type() const override;

    bool isItemAllowed(QGraphicsItem* item, unsigned int allowedItems) const override;
    void storeConnectionRoutes() override;
    QSharedPointer<QUndoCommand> createMoveUndoCommand() override;
};
