#pragma once

#include "NewPage.h"

// The New dialog's page for a catalog.
class NewCatalogPage : public NewPage
{
    Q_OBJECT

public:
    NewCatalogPage(LibraryInterface* libraryInterface, QWidget* dialog);

    void apply() override;

signals:
    void createCatalog(const VLNV& vlnv, const QString& directory);
};
