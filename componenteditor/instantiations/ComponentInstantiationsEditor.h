/*
 * Declares a summary page that adds only a constructor to its base class; the parameter finder it
 * takes is for the model, which needs it when rows are removed.
 */
#pragma once

#include "InstantiationsSummaryEditor.h"

class InstantiationsValidator;
class ParameterFinder;

// The summary of a component's component instantiations.
class ComponentInstantiationsEditor : public InstantiationsSummaryEditor
{
    Q_OBJECT

public:
    ComponentInstantiationsEditor(QSharedPointer<Component> component, LibraryInterface* handler,
        QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<InstantiationsValidator> validator,
        QWidget* parent = nullptr);
    ~ComponentInstantiationsEditor() override = default;
};
