/*
 * Collects a VLNV and a folder and lets the dialog close only when both are usable. An edit of the
 * VLNV first proposes a matching folder and then rechecks the OK button; an edit of the folder
 * only rechecks it. The library is asked when OK is pressed, not while typing.
 */
#include "ExportSWDialog.h"

#include "SystemDocumentNames.h"

#include <common/DialogButtons.h>
#include <common/LibraryPathSelector.h>
#include <common/LibrarySelectorWidget.h>
#include <common/NewObjectDialog.h>
#include <common/UserDialogs.h>
#include <common/VLNVEditor.h>
#include <docmodel/common/LibraryInterface.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ExportSWDialog::ExportSWDialog(LibraryInterface* library, QWidget* parent)
    : QDialog(parent),
      library_(library),
      vlnvEditor_(new VLNVEditor(VLNV::COMPONENT, library, this, this)),
      directoryEditor_(new LibrarySelectorWidget(this)),
      okButton_(new QPushButton(tr("&OK"), this))
{
    auto* introLabel = new QLabel(tr("Exporting SW requires a new system component to be created."), this);

    vlnvEditor_->setTitle(tr("VLNV for the new system component"));
    vlnvEditor_->addNameExtension(SystemDocumentNames::DESIGN_SUFFIX);
    vlnvEditor_->addNameExtension(SystemDocumentNames::CONFIGURATION_SUFFIX);

    directoryEditor_->layout()->setContentsMargins(0, 11, 0, 11);

    auto* separator = new QGroupBox(this);
    separator->setFlat(true);

    QDialogButtonBox* buttons = DialogButtons::createOkCancel(this, okButton_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(introLabel);
    layout->addSpacing(12);
    layout->addWidget(vlnvEditor_);
    layout->addWidget(directoryEditor_);
    layout->addWidget(separator);
    layout->addWidget(buttons);

    // Slots run in the order they were connected, so the folder follows the new VLNV before
    // validate() looks at it.
    connect(vlnvEditor_, &VLNVEditor::contentChanged, this, &ExportSWDialog::updateDirectory);
    connect(vlnvEditor_, &VLNVEditor::contentChanged, this, &ExportSWDialog::validate);
    connect(directoryEditor_, &LibrarySelectorWidget::contentChanged, this, &ExportSWDialog::validate);

    setWindowTitle(tr("Export SW"));
    // The height is taken once the layout is filled; after this the user can change only the
    // width.
    setFixedHeight(sizeHint().height());
    resize(400, height());

    // Sets the OK button's first state, before any edit has triggered a check.
    validate();
}

VLNV ExportSWDialog::getVLNV() const
{
    VLNV vlnv = vlnvEditor_->getVLNV();
    // The type is forced, so the library lookup and the caller get a component VLNV whatever type
    // the editor reports.
    vlnv.setType(VLNV::COMPONENT);
    return vlnv;
}

QString ExportSWDialog::getPath() const
{
    return directoryEditor_->getPath();
}

void ExportSWDialog::accept()
{
    const VLNV component = getVLNV();
    for (const VLNV& vlnv : {component, SystemDocumentNames::designVLNV(component),
             SystemDocumentNames::configurationVLNV(component)})
    {
        // With no library nothing is looked up and all three VLNVs pass. Otherwise the first one
        // taken is reported and the dialog stays open with its input, as QDialog::accept() is not
        // reached.
        if (library_ && library_->contains(vlnv))
        {
            SystemDocumentNames::reportTakenVLNV(parentWidget(), vlnv);
            return;
        }
    }
    QDialog::accept();
}

void ExportSWDialog::updateDirectory()
{
    directoryEditor_->updatePath(NewObjectDialog::relativePath(vlnvEditor_->getVLNV()));
}

void ExportSWDialog::validate()
{
    okButton_->setEnabled(vlnvEditor_->isValid() && directoryEditor_->pathSelector()->isValid());
}
