#include "NewBusDialog.h"

#include <QGroupBox>
#include <QVBoxLayout>

NewBusDialog::NewBusDialog(LibraryInterface* libraryInterface, QWidget* parent)
    : NewObjectDialog(libraryInterface, VLNV::BUSDEFINITION, false, parent),
      nameButton_(tr("Name"), this),
      descriptionButton_(tr("Description"), this)
{
    setWindowTitle(tr("New bus interface"));
    auto* sourceBox = new QGroupBox(tr("Select source for logical signal generation"), this);
    auto* sourceLayout = new QVBoxLayout(sourceBox);
    sourceLayout->addWidget(&nameButton_);
    sourceLayout->addWidget(&descriptionButton_);
    nameButton_.setChecked(true);
    mainLayout()->insertWidget(0, sourceBox);

    setFixedHeight(sizeHint().height());
    resize(400, height());
}

NewBusDialog::SignalSelection NewBusDialog::getSignalSelection() const
{
    return nameButton_.isChecked() ? NAME : DESCRIPTION;
}
