/*
 * Each call passes the stored instance name with the old or the new view name to the model; once
 * the model is destroyed the guarded pointer is null and both calls do nothing.
 */
#include "ComponentActiveViewChangeCommand.h"

#include "ActiveViewModel.h"

ComponentActiveViewChangeCommand::ComponentActiveViewChangeCommand(const QString& instanceName,
    const QString& oldActiveView, const QString& newActiveView, ActiveViewModel* model)
    : instanceName_(instanceName),
      newViewName_(newActiveView),
      oldViewName_(oldActiveView),
      model_(model)
{
}

void ComponentActiveViewChangeCommand::undo()
{
    if (model_)
    {
        model_->setActiveView(instanceName_, oldViewName_);
    }
}

void ComponentActiveViewChangeCommand::redo()
{
    if (model_)
    {
        model_->setActiveView(instanceName_, newViewName_);
    }
}
