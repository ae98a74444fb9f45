#include "NewPage.h"

#include <common/CorvenaAttributeEditor.h>
#include <common/LibraryPathSelector.h>
#include <common/LibrarySelectorWidget.h>
#include <common/NewObjectDialog.h>
#include <common/UserDialogs.h>
#include <common/VLNVEditor.h>

#include <docmodel/common/LibraryInterface.h>

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

NewPage::NewPage(LibraryInterface* libraryInterface, VLNV::IPXactType vlnvType, const QString& title,
    const QString& description, QWidget* dialog)
    : PropertyPageView(dialog),
      library_(libraryInterface),
      vlnvEditor_(new VLNVEditor(vlnvType, libraryInterface, dialog, this)),
      directorySelector_(new LibrarySelectorWidget(this)),
      titleLabel_(new QLabel(title, this)),
      descriptionLabel_(new QLabel(description, this)),
      layout_(new QVBoxLayout(this))
{
    QFont font = titleLabel_->font();
    font.setPointSize(12);
    font.setBold(true);
    titleLabel_->setFont(font);

    layout_->addWidget(titleLabel_);
    layout_->addWidget(descriptionLabel_);
    layout_->addSpacing(12);
    layout_->addWidget(vlnvEditor_);
    layout_->addWidget(directorySelector_);

    vlnvEditor_->setFileNaming(true);
    connect(vlnvEditor_, &VLNVEditor::contentChanged, this, &NewPage::contentChanged);
    connect(vlnvEditor_, &VLNVEditor::contentChanged, this, &NewPage::updateDirectory);
    connect(directorySelector_, &LibrarySelectorWidget::contentChanged, this, &NewPage::contentChanged);
}

bool NewPage::prevalidate() const
{
    return baseIsValid();
}

bool NewPage::validate()
{
    for (const VLNV& vlnv : vlnvsToCheck())
    {
        if (library_ && library_->contains(vlnv))
        {
            UserDialogs::Message message;
            message.icon = QMessageBox::Critical;
            message.title = QCoreApplication::applicationName();
            message.text = tr("The %1 cannot be created because the VLNV %2 already exists in the library.")
                               .arg(typeDisplayName(vlnv.getType()), vlnv.toString(QStringLiteral(":")));
            message.buttons = QMessageBox::Ok;
            message.parent = this;
            UserDialogs::instance().showMessage(message);
            return false;
        }
    }
    return true;
}

bool NewPage::onPageChange()
{
    if (attributeEditor_)
    {
        attributeEditor_->setAttributes(CorvenaAttribute::FLAT, CorvenaAttribute::TEMPLATE);
        updateLibraryFromHierarchy();
    }
    // The next visit starts afresh: the folder follows the VLNV again.
    directorySelector_->resetBrowsed();
    directorySelector_->pathSelector()->refresh();
    vlnvEditor_->setVLNV(VLNV());
    return true;
}

VLNVEditor* NewPage::vlnvEditor() const
{
    return vlnvEditor_;
}

LibrarySelectorWidget* NewPage::directorySelector() const
{
    return directorySelector_;
}

CorvenaAttributeEditor* NewPage::attributeEditor() const
{
    return attributeEditor_;
}

QString NewPage::typeDisplayName(VLNV::IPXactType type)
{
    switch (type)
    {
    case VLNV::BUSDEFINITION: return tr("Bus Definition");
    case VLNV::COMPONENT: return tr("Component");
    case VLNV::DESIGN: return tr("Design");
    case VLNV::GENERATORCHAIN: return tr("Generator Chain");
    case VLNV::ABSTRACTOR: return tr("Abstractor");
    case VLNV::DESIGNCONFIGURATION: return tr("Design Configuration");
    case VLNV::ABSTRACTIONDEFINITION: return tr("Abstraction Definition");
    case VLNV::CATALOG: return tr("Catalog");
    case VLNV::COMDEFINITION: return tr("COM Definition");
    case VLNV::APIDEFINITION: return tr("API Definition");
    default: return tr("Invalid");
    }
}

void NewPage::updateDirectory()
{
    directorySelector_->updatePath(NewObjectDialog::relativePath(vlnvEditor_->getVLNV()));
}

QVBoxLayout* NewPage::pageLayout() const
{
    return layout_;
}

LibraryInterface* NewPage::library() const
{
    return library_;
}

QString NewPage::selectedPath() const
{
    return directorySelector_->getPath();
}

QList<VLNV> NewPage::vlnvsToCheck() const
{
    return {vlnvEditor_->getVLNV()};
}

VLNV NewPage::derivedVLNV(VLNV::IPXactType type, const QString& suffix) const
{
    VLNV vlnv = vlnvEditor_->getVLNV();
    vlnv.setType(type);
    QString name = vlnv.getName();
    name.remove(QStringLiteral(".comp"), Qt::CaseSensitive);
    vlnv.setName(name + suffix);
    return vlnv;
}

bool NewPage::baseIsValid() const
{
    return vlnvEditor_->isValid() && directorySelector_->pathSelector()->isValid();
}

void NewPage::addAttributeEditor()
{
    attributeEditor_ = new CorvenaAttributeEditor(this);
    layout_->insertWidget(layout_->indexOf(vlnvEditor_), attributeEditor_);
}

void NewPage::updateLibraryFromHierarchy()
{
    VLNV vlnv = vlnvEditor_->getVLNV();
    vlnv.setLibrary(NewObjectDialog::libraryForHierarchy(vlnv.getLibrary(), attributeEditor_->getProductHierarchy()));
    vlnvEditor_->setVLNV(vlnv);
}
