#pragma once

#include "NewPage.h"

// The New dialog's page for a software component with its software design.
class NewSWDesignPage : public NewPage
{
    Q_OBJECT

public:
    NewSWDesignPage(LibraryInterface* libraryInterface, QWidget* dialog);

    void apply() override;

protected:
    QList<VLNV> vlnvsToCheck() const override;

signals:
    void createSWDesign(const VLNV& vlnv, const QString& directory);
};
