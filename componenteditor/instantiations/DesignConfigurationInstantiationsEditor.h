#pragma once

#include "InstantiationsSummaryEditor.h"

class InstantiationsValidator;

// The summary of a component's design configuration instantiations; references are dropped from the library.
class DesignConfigurationInstantiationsEditor : public InstantiationsSummaryEditor
{
    Q_OBJECT

public:
    DesignConfigurationInstantiationsEditor(QSharedPointer<Component> component, LibraryInterface* handler,
        QSharedPointer<InstantiationsValidator> validator, QWidget* parent = nullptr);
    ~DesignConfigurationInstantiationsEditor() override = default;
};
