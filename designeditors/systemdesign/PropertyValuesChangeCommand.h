#pragma once

#include <QMap>
#include <QString>
#include <QUndoCommand>

class SystemComponentItem;

// The property values of a SW instance or HW mapping box changed.
class PropertyValuesChangeCommand : public QUndoCommand
{
public:
    PropertyValuesChangeCommand(SystemComponentItem* item, const QMap<QString, QString>& newValues,
        QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    // Not owned.
    SystemComponentItem* item_;
    QMap<QString, QString> oldValues_;
    QMap<QString, QString> newValues_;
};
