/*
 * Edits a VLNV in four text fields, each completed from the library's documents. The fields form a
 * chain: the text of one picks the tree node whose children the next one offers, so a change
 * re-aims the matchers below it. Changes to types, filter or extensions only mark the tree dirty,
 * and it is rebuilt when the editor is shown or setVLNV is called. A dropped document fills all
 * fields and may also announce the matching bus or abstraction definition by signal.
 */
#include "VLNVEditor.h"

#include "AssistedLineEdit.h"
#include "UiColors.h"
#include "UserDialogs.h"

#include <docmodel/common/LibraryInterface.h>
#include <docmodel/common/NMTokenValidator.h>
#include <docmodel/common/NameValidator.h>
#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <library/LibraryFileName.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaMethod>
#include <QMimeData>

namespace
{
// The library views carry the dragged document's identifier as the image data.
bool droppedVLNV(const QMimeData* data, VLNV& vlnv)
{
    if (!data || !data->hasImage())
    {
        return false;
    }
    const QVariant image = data->imageData();
    // An ordinary picture also counts as image data, so the type is checked; vlnv is written only
    // on success.
    if (!image.canConvert<VLNV>())
    {
        return false;
    }
    vlnv = image.value<VLNV>();
    return true;
}
}

VLNVEditor::VLNVEditor(VLNV::IPXactType type, LibraryInterface* libraryInterface, QWidget* parentWindow,
    QWidget* parent)
    : QGroupBox(tr("VLNV"), parent),
      type_(type),
      contentTypes_{type},
      vendorMatcher_(libraryInterface),
      libraryMatcher_(libraryInterface),
      nameMatcher_(libraryInterface),
      versionMatcher_(libraryInterface),
      vendorEdit_(createField(parentWindow, &vendorMatcher_)),
      libraryEdit_(createField(parentWindow, &libraryMatcher_)),
      nameEdit_(createField(parentWindow, &nameMatcher_)),
      nameExtensionLabel_(new QLabel(this)),
      versionEdit_(createField(parentWindow, &versionMatcher_)),
      fileNameProblemLabel_(new QLabel(this)),
      library_(libraryInterface)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    nameExtensionLabel_->hide();
    fileNameProblemLabel_->setWordWrap(true);
    QPalette problemPalette = fileNameProblemLabel_->palette();
    problemPalette.setColor(QPalette::WindowText, UiColors::ERROR_TEXT);
    fileNameProblemLabel_->setPalette(problemPalette);
    fileNameProblemLabel_->hide();

    // Validators hold back what the user types, not what setText puts in, so a VLNV set by code
    // may contain text that could not be typed. Each validator is a child of its field and goes
    // with it.
    vendorEdit_->setValidator(new NameValidator(vendorEdit_));
    libraryEdit_->setValidator(new NameValidator(libraryEdit_));
    nameEdit_->setValidator(new NMTokenValidator(nameEdit_));
    versionEdit_->setValidator(new NMTokenValidator(versionEdit_));

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(tr("Vendor:"), this), 0, 0);
    layout->addWidget(vendorEdit_, 0, 1);
    layout->addWidget(new QLabel(tr("Library:"), this), 1, 0);
    layout->addWidget(libraryEdit_, 1, 1);
    layout->addWidget(new QLabel(tr("Name:"), this), 2, 0);
    auto* nameLayout = new QHBoxLayout;
    nameLayout->addWidget(nameEdit_, 1);
    nameLayout->addWidget(nameExtensionLabel_);
    layout->addLayout(nameLayout, 2, 1);
    layout->addWidget(new QLabel(tr("Version:"), this), 3, 0);
    layout->addWidget(versionEdit_, 3, 1);
    layout->addWidget(fileNameProblemLabel_, 4, 0, 1, 2);

    for (AssistedLineEdit* field : {vendorEdit_, libraryEdit_, nameEdit_, versionEdit_})
    {
        // The reason stands before the owners hear of the change and ask isValid.
        connect(field, &QLineEdit::textChanged, this, &VLNVEditor::showFileNameProblem);
        connect(field, &QLineEdit::textChanged, this, &VLNVEditor::contentChanged);
        // textEdited comes only from the user's typing, not from setText. Owners can thus tell an
        // edit from a value set by code, for which contentChanged alone is emitted.
        connect(field, &QLineEdit::textEdited, this, &VLNVEditor::vlnvEdited);
    }
    // Version has no such connection, as no field follows it.
    connect(vendorEdit_, &QLineEdit::textChanged, this, &VLNVEditor::updateLibraryMatcherItem);
    connect(libraryEdit_, &QLineEdit::textChanged, this, &VLNVEditor::updateNameMatcherItem);
    connect(nameEdit_, &QLineEdit::textChanged, this, &VLNVEditor::updateVersionMatcherItem);

    // The document model's interface has no signals; the library behind it does.
    if (auto* libraryObject = dynamic_cast<QObject*>(libraryInterface))
    {
        // A connection by text to a signal that does not exist fails only at run time with a
        // warning, so the signal is looked up first.
        if (libraryObject->metaObject()->indexOfSignal("refreshDialer()") >= 0)
        {
            connect(libraryObject, SIGNAL(refreshDialer()), this, SLOT(refresh()));
        }
    }

    setAcceptDrops(true);
    // Set once for good: the root is a member, and a rebuild replaces its children but not the
    // root itself.
    vendorMatcher_.setDataNode(&dataTree_);
}

VLNV VLNVEditor::getVLNV() const
{
    // The type is the constructor's, whatever type of document a drop took the texts from.
    return VLNV(type_, vendorEdit_->text(), libraryEdit_->text(), nameEdit_->text(), versionEdit_->text());
}

bool VLNVEditor::isValid() const
{
    // Says nothing of whether the library holds such a document: four filled fields suffice, plus
    // usable file names while file naming is on.
    return !vendorEdit_->text().isEmpty() && !libraryEdit_->text().isEmpty() && !nameEdit_->text().isEmpty()
        && !versionEdit_->text().isEmpty() && fileNameProblem().isEmpty();
}

void VLNVEditor::setFileNaming(bool on)
{
    fileNaming_ = on;
    // The line keeps its place while the fields are fine, so that owners of a fixed height
    // still show a reason that comes later.
    fileNameProblemLabel_->setVisible(on);
    fileNameProblemLabel_->setMinimumHeight(on ? fileNameProblemLabel_->fontMetrics().lineSpacing() : 0);
    // Comes after fileNaming_ is set, since fileNameProblem reads it; switching off thus clears
    // the text.
    showFileNameProblem();
}

QString VLNVEditor::fileNameProblem() const
{
    if (!fileNaming_)
    {
        return QString();
    }
    const QList<QPair<QString, AssistedLineEdit*>> fields{{tr("Vendor"), vendorEdit_},
        {tr("Library"), libraryEdit_}, {tr("Name"), nameEdit_}, {tr("Version"), versionEdit_}};
    // Only the first problem in field order is told: with a bad library and a bad version, the
    // line names the library until that is mended.
    for (const auto& field : fields)
    {
        const QString problem = LibraryFileName::problem(field.second->text());
        if (!problem.isEmpty())
        {
            return tr("%1: %2.").arg(field.first, problem);
        }
    }
    return QString();
}

void VLNVEditor::showFileNameProblem()
{
    fileNameProblemLabel_->setText(fileNameProblem());
}

void VLNVEditor::addNameExtension(const QString& extension)
{
    dataTree_.addNameExtension(extension);
    nameExtensionLabel_->setText(dataTree_.nameExtensions().join(QLatin1Char('/')));
    nameExtensionLabel_->show();
    // Deferred, so that an owner can make several settings in a row at the cost of one parse.
    dirty_ = true;
}

void VLNVEditor::addContentType(VLNV::IPXactType type)
{
    contentTypes_.append(type);
    dirty_ = true;
}

void VLNVEditor::setImplementationFilter(bool on, CorvenaAttribute::Implementation implementation)
{
    dataTree_.setImplementationFilter(on, implementation);
    // Kept here as well because the tree applies the filter to components, while a drop checks
    // designs and design configurations in implementationMatches.
    dropFilterOn_ = on;
    dropFilterValue_ = implementation;
    dirty_ = true;
}

void VLNVEditor::setVLNV(const VLNV& vlnv)
{
    // The tree must be current before the texts change, as each change looks its nodes up there.
    if (dirty_)
    {
        refresh();
    }
    // Each setText that alters a field emits contentChanged at once, so an owner may hear up to
    // four changes and see the new vendor beside the old name in between.
    vendorEdit_->setText(vlnv.getVendor());
    libraryEdit_->setText(vlnv.getLibrary());
    nameEdit_->setText(vlnv.getName());
    versionEdit_->setText(vlnv.getVersion());
}

void VLNVEditor::setMandatory(bool mandatory)
{
    for (AssistedLineEdit* field : {vendorEdit_, libraryEdit_, nameEdit_, versionEdit_})
    {
        field->setProperty("mandatoryField", mandatory);
    }
}

void VLNVEditor::setVendor(const QString& vendor)
{
    // Unlike setVLNV, the setters of a single part do not rebuild a dirty tree; the matchers are
    // aimed again when the rebuild comes.
    vendorEdit_->setText(vendor);
}

void VLNVEditor::setLibrary(const QString& library)
{
    libraryEdit_->setText(library);
}

void VLNVEditor::setName(const QString& name)
{
    nameEdit_->setText(name);
}

void VLNVEditor::setVersion(const QString& version)
{
    versionEdit_->setText(version);
}

void VLNVEditor::updateFiltering()
{
    dataTree_.parse(library_, contentTypes_);
    dirty_ = false;
    // The rebuild dropped the nodes the matchers pointed at.
    updateMatcherItems();
}

void VLNVEditor::updateMatcherItems()
{
    updateLibraryMatcherItem();
}

void VLNVEditor::updateLibraryMatcherItem()
{
    // The lookup is exact, so a half-typed vendor gives null and the library field offers nothing.
    // With "acme" and "ip" typed and both in the tree, the name field offers the children of "ip".
    libraryMatcher_.setDataNode(dataTree_.findChild(vendorEdit_->text()));
    updateNameMatcherItem();
}

void VLNVEditor::updateNameMatcherItem()
{
    // Reads the node that the step before has just set, so the matchers have to be updated from
    // vendor down to version; a null passes on down the chain.
    VLNVDataNode* vendor = libraryMatcher_.dataNode();
    nameMatcher_.setDataNode(vendor ? vendor->findChild(libraryEdit_->text()) : nullptr);
    updateVersionMatcherItem();
}

void VLNVEditor::updateVersionMatcherItem()
{
    VLNVDataNode* library = nameMatcher_.dataNode();
    versionMatcher_.setDataNode(library ? library->findChild(nameEdit_->text()) : nullptr);
}

void VLNVEditor::refresh()
{
    updateFiltering();
    updateMatcherItems();
}

void VLNVEditor::showEvent(QShowEvent* event)
{
    QGroupBox::showEvent(event);
    // An editor that stays hidden never pays for the parse here, which may load components when
    // the filter is on.
    if (dirty_)
    {
        refresh();
    }
}

void VLNVEditor::dragEnterEvent(QDragEnterEvent* event)
{
    VLNV vlnv;
    // The null check comes first, as the type is asked of the library. The implementation filter
    // is left to the drop, so a document accepted here may still be refused there.
    if (library_ && droppedVLNV(event->mimeData(), vlnv) && contentTypes_.contains(library_->getDocumentType(vlnv)))
    {
        event->acceptProposedAction();
    }
    else
    {
        event->ignore();
    }
}

void VLNVEditor::dropEvent(QDropEvent* event)
{
    VLNV vlnv;
    // A document may vanish between drag and drop: then nothing changes.
    if (!library_ || !droppedVLNV(event->mimeData(), vlnv) || !library_->contains(vlnv))
    {
        return;
    }
    const VLNV::IPXactType type = library_->getDocumentType(vlnv);
    if (dropFilterOn_ && !implementationMatches(vlnv, type))
    {
        return;
    }
    QSharedPointer<AbstractionDefinition> abstraction;
    if (type == VLNV::ABSTRACTIONDEFINITION)
    {
        // Loaded before any field changes, so that a definition that cannot be had leaves the
        // editor as it was.
        abstraction = library_->getModel(vlnv).dynamicCast<AbstractionDefinition>();
        if (!abstraction)
        {
            return;
        }
    }

    // All refusals lie above this line. The signals follow it, so that receivers who ask getVLNV
    // find the dropped values.
    setVLNV(vlnv);
    event->acceptProposedAction();
    if (abstraction)
    {
        emit setBusDef(abstraction->getBusType());
    }
    else if (type == VLNV::BUSDEFINITION)
    {
        announceAbstraction(vlnv);
    }
    // setVLNV works through setText, which emits no textEdited, so the user's drop has to be
    // reported as an edit here.
    emit vlnvEdited();
}

bool VLNVEditor::implementationMatches(const VLNV& vlnv, VLNV::IPXactType type)
{
    if (type == VLNV::DESIGN)
    {
        const QSharedPointer<Design> design = library_->getDesign(vlnv);
        // A design that cannot be loaded does not match, and neither does a configuration below.
        return design && design->getDesignImplementation() == dropFilterValue_;
    }
    if (type == VLNV::DESIGNCONFIGURATION)
    {
        const auto configuration = library_->getModel(vlnv).dynamicCast<DesignConfiguration>();
        return configuration && configuration->getDesignConfigImplementation() == dropFilterValue_;
    }
    return true;
}

void VLNVEditor::announceAbstraction(const VLNV& busDefinition)
{
    QList<VLNV> abstractions;
    library_->getChildren(abstractions, busDefinition);
    // One abstraction is a clear choice and is announced; with none, nothing happens. With several
    // the user has to choose, and is told so only if someone listens to setAbsDef, since otherwise
    // the choice matters to nobody.
    if (abstractions.size() == 1)
    {
        emit setAbsDef(abstractions.first());
    }
    else if (abstractions.size() > 1 && isSignalConnected(QMetaMethod::fromSignal(&VLNVEditor::setAbsDef)))
    {
        UserDialogs::Message message;
        message.icon = QMessageBox::Information;
        message.title = QCoreApplication::applicationName();
        message.text = tr("More than one abstraction definitions exist for the dropped bus definition. "
                          "Select one manually from the library.");
        message.buttons = QMessageBox::Close;
        message.parent = this;
        UserDialogs::instance().showMessage(message);
    }
}

AssistedLineEdit* VLNVEditor::createField(QWidget* parentWindow, VLNVContentMatcher* matcher)
{
    auto* field = new AssistedLineEdit(parentWindow, this);
    field->setContentMatcher(matcher);
    // Fields start out as mandatory until setMandatory says otherwise.
    field->setProperty("mandatoryField", true);
    return field;
}
