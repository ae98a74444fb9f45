/*
 * Edits a bus definition and an abstraction definition in one tab, where either may be absent.
 * Each has a group widget and an enabled flag, and validate() and save() pass over a part that is
 * disabled or has no document. The abstraction group's model is saved into its document before
 * that document is validated or written. refresh() swaps the held documents for the library's
 * copies, while save as gives them new VLNVs, writes them and restores the old VLNVs if writing
 * fails.
 */
#include "BusDefinitionEditor.h"

#include "ViewingLock.h"
#include "busdefinition/AbsDefGroup.h"
#include "busdefinition/BusDefGroup.h"
#include "busdefinition/BusPortsModel.h"

#include <common/NewObjectDialog.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/definitions/AbstractionDefinitionValidator.h>
#include <docmodel/definitions/BusDefinition.h>
#include <docmodel/definitions/BusDefinitionValidator.h>
#include <expressions/IPXactSystemVerilogParser.h>
#include <expressions/ListParameterFinder.h>

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

// Each validator's parser gets a parameter finder of its own, which validate() later fills from
// the document at hand; that is why the finders are kept as members. With disableBusDef the bus
// definition is still shown, but its part is disabled and so left out of validation and saving.
BusDefinitionEditor::BusDefinitionEditor(QWidget* parent, LibraryInterface* libHandler,
    QSharedPointer<BusDefinition> busDef, QSharedPointer<AbstractionDefinition> absDef, bool disableBusDef)
    : TabDocument(parent, ProtectionSupport, 100, 100),
      library_(libHandler),
      busDef_(busDef),
      absDef_(absDef),
      busDefGroup_(new BusDefGroup(this)),
      absDefGroup_(new AbsDefGroup(this)),
      busParameterFinder_(new ListParameterFinder()),
      absParameterFinder_(new ListParameterFinder()),
      busDefinitionValidator_(new BusDefinitionValidator(
          QSharedPointer<ExpressionParser>(new IPXactSystemVerilogParser(busParameterFinder_)))),
      absDefinitionValidator_(new AbstractionDefinitionValidator(libHandler,
          QSharedPointer<ExpressionParser>(new IPXactSystemVerilogParser(absParameterFinder_))))
{
    if (absDef_)
    {
        absDefGroup_->setAbsDef(absDef_);
    }
    setAbsPartEnabled(!absDef_.isNull());
    if (busDef_)
    {
        busDefGroup_->setBusDef(busDef_);
        absDefGroup_->setBusDef(busDef_);
    }
    setBusPartEnabled(busDef_ && !disableBusDef);

    setDocumentType(tr("Bus Definition"));
    showDocumentName();
    // Only a bus definition of version "draft" opens unlocked. One of version 1.0 opens locked,
    // and so does a tab with just an abstraction definition.
    setProtection(!busDef_ || busDef_->getVlnv().getVersion() != QLatin1String("draft"));

    setupLayout();

    // Connected last: filling the parts above is no edit.
    connect(busDefGroup_, &BusDefGroup::contentChanged, this, &BusDefinitionEditor::contentChanged);
    connect(absDefGroup_, &AbsDefGroup::contentChanged, this, &BusDefinitionEditor::contentChanged);
    connect(absDefGroup_, &AbsDefGroup::errorMessage, this, &BusDefinitionEditor::errorMessage);
    connect(absDefGroup_, &AbsDefGroup::noticeMessage, this, &BusDefinitionEditor::noticeMessage);
    connect(absDefGroup_, &AbsDefGroup::portRenamed, this, &BusDefinitionEditor::portRenamed);
    connect(absDefGroup_, &AbsDefGroup::portRemoved, this, &BusDefinitionEditor::portRemoved);
}

BusDefinitionEditor::~BusDefinitionEditor() = default;

VLNV BusDefinitionEditor::getIdentifyingVLNV() const
{
    return getDocumentVLNV();
}

void BusDefinitionEditor::refresh()
{
    // Override cursors stack, so this call needs its matching restore at the end; a return added
    // in between would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool complete = true;
    if (absDef_)
    {
        if (reload(absDef_))
        {
            // reload() has put a new object into absDef_, so the group must be handed it;
            // otherwise it would go on showing an object that save() no longer writes.
            absDefGroup_->setAbsDef(absDef_);
        }
        else
        {
            complete = false;
        }
    }
    if (busDef_)
    {
        if (reload(busDef_))
        {
            busDefGroup_->setBusDef(busDef_);
            // Both groups use the bus definition, so each has to receive the replacement.
            absDefGroup_->setBusDef(busDef_);
        }
        else
        {
            complete = false;
        }
    }
    // A document kept because the library lost it keeps its edits unsaved.
    if (complete && isModified())
    {
        setModified(false);
    }
    TabDocument::refresh();
    QApplication::restoreOverrideCursor();
}

void BusDefinitionEditor::setProtection(bool locked)
{
    TabDocument::setProtection(locked);
    ViewingLock::apply(this, locked);
}

// The abstraction definition takes precedence, and with neither document the VLNV is empty. The
// tab's name and its identity both come from here.
VLNV BusDefinitionEditor::getDocumentVLNV() const
{
    if (absDef_)
    {
        return absDef_->getVlnv();
    }
    return busDef_ ? busDef_->getVlnv() : VLNV();
}

// Null is ignored, so a bus definition cannot be taken away through this call. A new one enables
// the bus part even if the constructor was told to disable it.
void BusDefinitionEditor::setBusDef(QSharedPointer<BusDefinition> busDef)
{
    if (!busDef)
    {
        return;
    }
    busDef_ = busDef;
    busDefGroup_->setBusDef(busDef_);
    absDefGroup_->setBusDef(busDef_);
    setBusPartEnabled(true);
    showDocumentName();
}

// Null is accepted here: it drops the document and disables the part, which keeps it out of later
// validation and saving.
void BusDefinitionEditor::setAbsDef(QSharedPointer<AbstractionDefinition> absDef)
{
    absDef_ = absDef;
    if (absDef_)
    {
        absDefGroup_->setAbsDef(absDef_);
    }
    setAbsPartEnabled(!absDef_.isNull());
}

bool BusDefinitionEditor::validate(QVector<QString>& errorList)
{
    if (absPartEnabled_ && absDef_)
    {
        // Brings the model's state into absDef_ first, so that the check sees what save() would
        // write. Validating therefore modifies the document.
        absDefGroup_->model()->save();
        // The documents may have been replaced since the last time: refresh and save as do.
        absParameterFinder_->setParameterList(absDef_->getParameters());
        absDefinitionValidator_->findErrorsIn(errorList, absDef_);
    }
    if (busPartEnabled_ && busDef_)
    {
        busParameterFinder_->setParameterList(busDef_->getParameters());
        busDefinitionValidator_->findErrorsIn(errorList, busDef_);
    }
    // Judges the whole list, so entries that the caller left in it also make the result false.
    return errorList.isEmpty();
}

bool BusDefinitionEditor::save()
{
    bool written = true;
    if (absPartEnabled_ && absDef_)
    {
        absDefGroup_->model()->save();
        written = library_->writeModelToFile(absDef_);
    }
    if (busPartEnabled_ && busDef_)
    {
        // The write stands before the && so that it runs even when the abstraction definition
        // could not be written; the earlier failure still decides the result.
        written = library_->writeModelToFile(busDef_) && written;
    }
    // The library has told what failed; the edits stay marked unsaved.
    if (!written)
    {
        return false;
    }
    return TabDocument::save();
}

bool BusDefinitionEditor::saveAs()
{
    // A disabled bus part is passed over here as well: the tab then saves just the abstraction
    // definition under a new name.
    if (busPartEnabled_ && busDef_)
    {
        VLNV busVLNV;
        QString busDirectory;
        if (!askSaveAsTarget(busDef_->getVlnv(), busVLNV, busDirectory))
        {
            return false;
        }
        busVLNV.setType(VLNV::BUSDEFINITION);
        return absDef_ ? saveBusWithAbsAs(busVLNV, busDirectory) : saveBusAs(busVLNV, busDirectory);
    }
    // Without either document there is nothing to write and no folder to write it to.
    return absDef_ ? saveAbsOnlyAs() : false;
}

void BusDefinitionEditor::showEvent(QShowEvent* event)
{
    TabDocument::showEvent(event);
    emit helpUrlRequested(QStringLiteral("definitions/busdefinition.html"));
}

void BusDefinitionEditor::setupLayout()
{
    auto* scrollArea = new QScrollArea(this);
    scrollArea->setWidgetResizable(true);
    scrollArea->setFrameShape(QFrame::NoFrame);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollArea);

    auto* splitter = new QSplitter(Qt::Vertical, scrollArea);
    splitter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    splitter->addWidget(busDefGroup_);
    splitter->addWidget(absDefGroup_);
    // Index 1 is the abstraction group, which gets the extra height when the tab grows.
    splitter->setStretchFactor(1, 1);
    splitter->setContentsMargins(2, 2, 2, 2);
    splitter->setHandleWidth(10);

    // The handle with index 1 lies between the two groups, so it can be fetched only after both
    // have been added. QSplitter keeps the handle at index 0 hidden.
    QSplitterHandle* handle = splitter->handle(1);
    auto* handleLayout = new QVBoxLayout(handle);
    handleLayout->setSpacing(0);
    handleLayout->setContentsMargins(0, 0, 0, 0);
    auto* line = new QFrame(handle);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setLineWidth(2);
    line->setMidLineWidth(2);
    handleLayout->addWidget(line);

    scrollArea->setWidget(splitter);
}

// Validation and saving read the flag rather than the widget, because QWidget::isEnabled() also
// turns false when a parent widget is disabled.
void BusDefinitionEditor::setBusPartEnabled(bool enabled)
{
    busPartEnabled_ = enabled;
    busDefGroup_->setEnabled(enabled);
}

void BusDefinitionEditor::setAbsPartEnabled(bool enabled)
{
    absPartEnabled_ = enabled;
    absDefGroup_->setEnabled(enabled);
}

// Named after the abstraction definition when there is one, as the tab area finds the tab.
void BusDefinitionEditor::showDocumentName()
{
    const VLNV vlnv = getDocumentVLNV();
    // An empty VLNV leaves the name as it was. Name spi with version 1.0 gives "spi (1.0)".
    if (!vlnv.isEmpty())
    {
        setDocumentName(vlnv.getName() + QStringLiteral(" (") + vlnv.getVersion() + QLatin1Char(')'));
    }
}

// A failed write leaves the documents under their old VLNVs: no file is registered under the
// new ones, so later saves and refreshes would find nothing.
bool BusDefinitionEditor::saveBusAs(const VLNV& busVLNV, const QString& busDirectory)
{
    const VLNV oldBusVLNV = busDef_->getVlnv();
    // Set before writing, as the library is handed only the folder and the document, which has to
    // carry its new VLNV by then.
    busDef_->setVlnv(busVLNV);
    if (!library_->writeModelToFile(busDirectory, busDef_))
    {
        busDef_->setVlnv(oldBusVLNV);
        return false;
    }
    finishSaveAs();
    return true;
}

bool BusDefinitionEditor::saveBusWithAbsAs(const VLNV& busVLNV, const QString& busDirectory)
{
    QString name = busVLNV.getName();
    // A bus named spi.busDef leads to spi.absDef, and so does one named plain spi. Only this local
    // copy is cut; the bus definition keeps the name the user chose.
    name.remove(QStringLiteral(".busDef"), Qt::CaseInsensitive);
    absDefGroup_->model()->save();

    VLNV absVLNV(VLNV::ABSTRACTIONDEFINITION, busVLNV.getVendor(), busVLNV.getLibrary(),
        name + QStringLiteral(".absDef"), busVLNV.getVersion());
    QString absDirectory = busDirectory;
    // The user is asked a second time only if the derived VLNV is already taken; otherwise the
    // abstraction definition goes into the bus definition's folder. Cancelling here happens before
    // either VLNV is changed or anything is written.
    if (library_->contains(absVLNV))
    {
        VLNV chosen;
        if (!askSaveAsTarget(absVLNV, chosen, absDirectory))
        {
            return false;
        }
        absVLNV = chosen;
        absVLNV.setType(VLNV::ABSTRACTIONDEFINITION);
    }

    const VLNV oldBusVLNV = busDef_->getVlnv();
    const VLNV oldAbsVLNV = absDef_->getVlnv();
    // The bus type is the abstraction definition's reference to its bus definition, so it has to
    // change along with the bus VLNV and be restored along with it.
    const VLNV oldBusType = absDef_->getBusType();
    busDef_->setVlnv(busVLNV);
    absDef_->setVlnv(absVLNV);
    absDef_->setBusType(busVLNV);
    if (!library_->writeModelToFile(busDirectory, busDef_) || !library_->writeModelToFile(absDirectory, absDef_))
    {
        busDef_->setVlnv(oldBusVLNV);
        absDef_->setVlnv(oldAbsVLNV);
        absDef_->setBusType(oldBusType);
        return false;
    }
    finishSaveAs();
    return true;
}

bool BusDefinitionEditor::saveAbsOnlyAs()
{
    VLNV absVLNV;
    QString directory;
    if (!askSaveAsTarget(absDef_->getVlnv(), absVLNV, directory))
    {
        return false;
    }
    // Done after the dialog, so cancelling leaves the document as it was.
    absDefGroup_->model()->save();
    absVLNV.setType(VLNV::ABSTRACTIONDEFINITION);

    const VLNV oldAbsVLNV = absDef_->getVlnv();
    absDef_->setVlnv(absVLNV);
    if (!library_->writeModelToFile(directory, absDef_))
    {
        absDef_->setVlnv(oldAbsVLNV);
        return false;
    }
    finishSaveAs();
    return true;
}

// The dialog reports its answers through chosen and directory, which callers use only when the
// result is true.
bool BusDefinitionEditor::askSaveAsTarget(const VLNV& proposal, VLNV& chosen, QString& directory)
{
    return NewObjectDialog::saveAsDialog(this, library_, proposal, chosen, directory, tr("Save As"));
}

void BusDefinitionEditor::finishSaveAs()
{
    // Runs once the writes have succeeded and the documents carry their new VLNVs, from which the
    // shown name is built.
    showDocumentName();
    TabDocument::saveAs();
}

// A fresh copy from the library; when the library no longer has one the held document and its
// edits stay, and the user is told.
template <typename DocumentType>
bool BusDefinitionEditor::reload(QSharedPointer<DocumentType>& document)
{
    // The cast gives null both when the library returns no model and when it returns one of
    // another type, so either counts as lost. The template keyword is needed because the
    // expression depends on DocumentType.
    const auto fresh = library_->getModel(document->getVlnv()).template dynamicCast<DocumentType>();
    if (!fresh)
    {
        emit errorMessage(tr("The library holds no readable %1 any more; the tab keeps the document it shows, "
                             "with its changes.").arg(document->getVlnv().toString(QStringLiteral(":"))));
        return false;
    }
    // The parameter is a reference to absDef_ or busDef_, so this replaces the member itself. On
    // failure the member is left alone.
    document = fresh;
    return true;
}
