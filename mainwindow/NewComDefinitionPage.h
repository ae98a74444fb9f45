#pragma once

#include "NewPage.h"

// The New dialog's page for a COM definition.
class NewComDefinitionPage : public NewPage
{
    Q_OBJECT

public:
    NewComDefinitionPage(LibraryInterface* libraryInterface, QWidget* dialog);

    void apply() override;

signals:
    void createComDefinition(const VLNV& vlnv, const QString& directory);
};
