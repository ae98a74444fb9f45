#pragma once

#include <QSharedPointer>
#include <QString>
#include <QUndoCommand>

class ComponentItem;
class Design;

// An instance renamed, with what names it in the design: connection references, connections
// still named by default, and tied ad-hoc connections that have no item.
class ComponentChangeNameCommand : public QUndoCommand
{
public:
    ComponentChangeNameCommand(ComponentItem* item, const QString& newName, QSharedPointer<Design> design,
        QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void rename(const QString& from, const QString& to);

    // Not owned.
    ComponentItem* item_;
    QString oldName_;
    QString newName_;
    QSharedPointer<Design> design_;
};
