#pragma once

#include <QPointer>
#include <QString>
#include <QUndoCommand>

class ActiveViewModel;

// The undo record of one active-view pick. The model has applied the pick already when the
// command is recorded; undo and redo go back through the model.
class ComponentActiveViewChangeCommand : public QUndoCommand
{
public:
    ComponentActiveViewChangeCommand(const QString& instanceName, const QString& oldActiveView,
        const QString& newActiveView, ActiveViewModel* model);

    void undo() override;
    void redo() override;

private:
    QString instanceName_;
    QString newViewName_;
    QString oldViewName_;
    // The dock's model may be gone before the tab's history.
    QPointer<ActiveViewModel> model_;
};
