#pragma once

#include "NewPage.h"

// The New dialog's page for a software component.
class NewSWComponentPage : public NewPage
{
    Q_OBJECT

public:
    NewSWComponentPage(LibraryInterface* libraryInterface, QWidget* dialog);

    void apply() override;

signals:
    void createSWComponent(const VLNV& vlnv, const QString& directory);
};
