#pragma once

#include "NewPage.h"

// The New dialog's page for an API definition.
class NewApiDefinitionPage : public NewPage
{
    Q_OBJECT

public:
    NewApiDefinitionPage(LibraryInterface* libraryInterface, QWidget* dialog);

    void apply() override;

signals:
    void createApiDefinition(const VLNV& vlnv, const QString& directory);
};
