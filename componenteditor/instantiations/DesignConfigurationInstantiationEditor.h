/*
 * Declares a page whose behaviour comes entirely from its base class; the constructor, the one
 * thing added, supplies what is particular to design configurations.
 */
#pragma once

#include "DocumentInstantiationEditor.h"

class DesignConfigurationInstantiation;

// The page of one design configuration instantiation.
class DesignConfigurationInstantiationEditor : public DocumentInstantiationEditor
{
    Q_OBJECT

public:
    DesignConfigurationInstantiationEditor(QSharedPointer<Component> component, QSharedPointer<DesignConfigurationInstantiation> instantiation,
        LibraryInterface* handler, QWidget* parent = nullptr);
    ~DesignConfigurationInstantiationEditor() override = default;
};
