/*
 * Narrows the generic document page to design instantiations through its constructor alone;
 * refreshing, editing and help requests are inherited.
 */
#pragma once

#include "DocumentInstantiationEditor.h"

class DesignInstantiation;

// The page of one design instantiation.
class DesignInstantiationEditor : public DocumentInstantiationEditor
{
    Q_OBJECT

public:
    DesignInstantiationEditor(QSharedPointer<Component> component, QSharedPointer<DesignInstantiation> instantiation,
        LibraryInterface* handler, QWidget* parent = nullptr);
    ~DesignInstantiationEditor() override = default;
};
