#pragma once

#include "NewPage.h"

// The New dialog's page for a hardware component with its hardware design and configuration.
class NewDesignPage : public NewPage
{
    Q_OBJECT

public:
    NewDesignPage(LibraryInterface* libraryInterface, QWidget* dialog);

    void apply() override;

public slots:
    void onProductHierarchyChanged();

signals:
    void createDesign(CorvenaAttribute::ProductHierarchy prodHier, CorvenaAttribute::Firmness firmness,
        const VLNV& vlnv, const QString& directory);

protected:
    QList<VLNV> vlnvsToCheck() const override;
};
