#pragma once

#include "NewPage.h"

// The New dialog's page for a bus definition, with an abstraction definition made beside it.
class NewBusDefinitionPage : public NewPage
{
    Q_OBJECT

public:
    NewBusDefinitionPage(LibraryInterface* libraryInterface, QWidget* dialog);

    void apply() override;

signals:
    void createBus(const VLNV& vlnv, const QString& directory);
};
