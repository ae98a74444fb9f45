#pragma once

#include "NewPage.h"

// The New dialog's page for a flat hardware component, with its product hierarchy and firmness.
class NewComponentPage : public NewPage
{
    Q_OBJECT

public:
    NewComponentPage(LibraryInterface* libraryInterface, QWidget* dialog);

    void apply() override;

public slots:
    void onProductHierarchyChanged();

signals:
    void createComponent(CorvenaAttribute::ProductHierarchy prodHier, CorvenaAttribute::Firmness firmness,
        const VLNV& vlnv, const QString& directory);
};
