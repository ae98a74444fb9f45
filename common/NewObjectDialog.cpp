#include "NewObjectDialog.h"

#include "CorvenaAttributeEditor.h"
#include "DialogButtons.h"
#include "LibraryPathSelector.h"
#include "LibrarySelectorWidget.h"
#include "UserDialogs.h"
#include "VLNVEditor.h"

#include <docmodel/common/LibraryInterface.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

NewObjectDialog::NewObjectDialog(LibraryInterface* libraryInterface, VLNV::IPXactType type, bool showAttributes,
    QWidget* parent)
    : QDialog(parent),
      library_(libraryInterface),
      attributeEditor_(new CorvenaAttributeEditor(this)),
      vlnvEditor_(new VLNVEditor(type, libraryInterface, this, this)),
      directoryEditor_(new LibrarySelectorWidget(this)),
      okButton_(new QPushButton(tr("&OK"), this)),
      layout_(new QVBoxLayout(this))
{
    attributeEditor_->setVisible(showAttributes);
    connect(attributeEditor_, &CorvenaAttributeEditor::productHierarchyChanged, this,
        &NewObjectDialog::onProductHierarchyChanged);

    vlnvEditor_->setFileNaming(true);
    connect(vlnvEditor_, &VLNVEditor::contentChanged, this, &NewObjectDialog::onContentChanged);
    connect(vlnvEditor_, &VLNVEditor::contentChanged, this, &NewObjectDialog::updateDirectory);

    directoryEditor_->layout()->setContentsMargins(0, 0, 0, 0);
    connect(directoryEditor_, &LibrarySelectorWidget::contentChanged, this, &NewObjectDialog::onContentChanged);

    auto* separator = new QGroupBox(this);
    separator->setFlat(true);
    QDialogButtonBox* buttons = DialogButtons::createOkCancel(this, okButton_);

    layout_->addWidget(attributeEditor_);
    layout_->addWidget(vlnvEditor_);
    layout_->addWidget(directoryEditor_);
    layout_->addWidget(separator);
    layout_->addWidget(buttons);
    layout_->addStretch();

    setWindowTitle(tr("New HW Design"));
    setFixedHeight(sizeHint().height());
    resize(400, height());
    okButton_->setDefault(true);

    onProductHierarchyChanged();
}

void NewObjectDialog::setVLNV(const VLNV& vlnv)
{
    vlnvEditor_->setVLNV(vlnv);
}

VLNV NewObjectDialog::getVLNV() const
{
    return vlnvEditor_->getVLNV();
}

QString NewObjectDialog::getPath() const
{
    return directoryEditor_->getPath();
}

void NewObjectDialog::setAttributes(CorvenaAttribute::ProductHierarchy hierarchy, CorvenaAttribute::Firmness firmness)
{
    attributeEditor_->setAttributes(hierarchy, firmness);
}

CorvenaAttribute::ProductHierarchy NewObjectDialog::getProductHierarchy() const
{
    return attributeEditor_->getProductHierarchy();
}

CorvenaAttribute::Firmness NewObjectDialog::getFirmness() const
{
    return attributeEditor_->getFirmness();
}

bool NewObjectDialog::saveAsDialog(QWidget* parent, LibraryInterface* libraryInterface, const VLNV& vlnv,
    CorvenaAttribute::ProductHierarchy& productHierarchy, CorvenaAttribute::Firmness& firmness, VLNV& vlnvOut,
    QString& directory)
{
    VLNV proposal = vlnv;
    proposal.setVersion(QString());
    NewObjectDialog dialog(libraryInterface, vlnv.getType(), vlnv.getType() != VLNV::BUSDEFINITION, parent);
    dialog.setWindowTitle(tr("Save As"));
    dialog.setVLNV(proposal);
    dialog.updateDirectory();
    dialog.setAttributes(productHierarchy, firmness);

    if (UserDialogs::instance().runDialog(dialog) != QDialog::Accepted)
    {
        return false;
    }
    productHierarchy = dialog.getProductHierarchy();
    firmness = dialog.getFirmness();
    vlnvOut = dialog.getVLNV();
    directory = dialog.getPath();
    return true;
}

bool NewObjectDialog::saveAsDialog(QWidget* parent, LibraryInterface* libraryInterface, const VLNV& vlnv,
    VLNV& vlnvOut, QString& directory, const QString& windowTitle)
{
    VLNV proposal = vlnv;
    proposal.setVersion(QString());
    NewObjectDialog dialog(libraryInterface, vlnv.getType(), false, parent);
    dialog.setWindowTitle(windowTitle);
    dialog.setVLNV(proposal);
    dialog.updateDirectory();

    if (UserDialogs::instance().runDialog(dialog) != QDialog::Accepted)
    {
        return false;
    }
    vlnvOut = dialog.getVLNV();
    directory = dialog.getPath();
    return true;
}

QString NewObjectDialog::relativePath(const VLNV& vlnv)
{
    QString path;
    for (const QString& part : {vlnv.getVendor(), vlnv.getLibrary(), vlnv.getName(), vlnv.getVersion()})
    {
        if (part.isEmpty())
        {
            break;
        }
        path += QLatin1Char('/') + part;
    }
    return path;
}

void NewObjectDialog::updateDirectory()
{
    directoryEditor_->updatePath(relativePath(vlnvEditor_->getVLNV()));
}

void NewObjectDialog::onContentChanged()
{
    okButton_->setEnabled(directoryEditor_->pathSelector()->isValid() && vlnvEditor_->isValid());
}

void NewObjectDialog::accept()
{
    if (library_ && library_->contains(getVLNV()))
    {
        UserDialogs::Message message;
        message.icon = QMessageBox::Critical;
        message.title = QCoreApplication::applicationName();
        message.text = tr("The design cannot be created because the VLNV already exists.");
        message.buttons = QMessageBox::Ok;
        message.parent = this;
        UserDialogs::instance().showMessage(message);
        return;
    }
    QDialog::accept();
}

void NewObjectDialog::onProductHierarchyChanged()
{
    VLNV vlnv = vlnvEditor_->getVLNV();
    vlnv.setLibrary(libraryForHierarchy(vlnv.getLibrary(), attributeEditor_->getProductHierarchy()));
    vlnvEditor_->setVLNV(vlnv);
}

QString NewObjectDialog::libraryForHierarchy(const QString& library, CorvenaAttribute::ProductHierarchy hierarchy)
{
    const QString chosen = CorvenaAttribute::hierarchyToString(hierarchy).toLower();
    if (library.isEmpty())
    {
        return chosen;
    }
    for (int i = 0; i < CorvenaAttribute::HIERARCHY_COUNT; ++i)
    {
        const QString known =
            CorvenaAttribute::hierarchyToString(static_cast<CorvenaAttribute::ProductHierarchy>(i)).toLower();
        if (library.compare(known, Qt::CaseInsensitive) == 0)
        {
            return chosen;
        }
    }
    return library;
}

QVBoxLayout* NewObjectDialog::mainLayout() const
{
    return layout_;
}

CorvenaAttributeEditor* NewObjectDialog::attributeEditor() const
{
    return attributeEditor_;
}
