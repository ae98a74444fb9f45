#pragma once

#include "InstantiationsSummaryEditor.h"

class InstantiationsValidator;

// The summary of a component's design instantiations; references are dropped from the library.
class DesignInstantiationsEditor : public InstantiationsSummaryEditor
{
    Q_OBJECT

public:
    DesignInstantiationsEditor(QSharedPointer<Component> component, LibraryInterface* handler,
        QSharedPointer<InstantiationsValidator> validator, QWidget* parent = nullptr);
    ~DesignInstantiationsEditor() override = default;
};
