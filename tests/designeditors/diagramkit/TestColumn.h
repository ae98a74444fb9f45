#pragma once

#include <designeditors/framework/GraphicsColumn.h>

#include <docmodel/designconfiguration/ColumnDesc.h>

// A diagram column of the tests. A box of the kit counts as a component, any other item as an
// interface. With shared routes the column remembers and records connection routes on a drag,
// as the hardware and system columns do.
class TestColumn : public GraphicsColumn
{
    Q_OBJECT

public:
    static constexpr int TYPE = UserType + 5;

    TestColumn(QSharedPointer<ColumnDesc> desc, GraphicsColumnLayout* layout, bool sharedRoutes = false,
        bool itemsCanMoveBetweenColumns = true);
    // A new description of that name, kind and width.
    static TestColumn* create(const QString& name, ColumnTypes::ColumnContentType contentType,
        unsigned int width, GraphicsColumnLayout* layout, bool sharedRoutes = false);

    int type() const override;
    using GraphicsColumn::isItemAllowed;
    bool isItemAllowed(QGraphicsItem* item, unsigned int allowedItems) const override;
    void storeConnectionRoutes() override;
    QSharedPointer<QUndoCommand> createMoveUndoCommand() override;

    using GraphicsColumn::setItemLayout;

private:
    bool sharedRoutes_;
};
