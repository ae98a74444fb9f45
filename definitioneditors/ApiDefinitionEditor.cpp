/*
 * Shows an API definition in a tab and carries the edits back to the library. showDocument() fills
 * the editors from the held document, and applyChanges() goes the other way before validation and
 * saving. In between, changes to the data types or the COM reference are passed on to the function
 * editor at once. The held document is replaced by refresh() and by a successful saveAs().
 */
#include "ApiDefinitionEditor.h"

#include "ApiFunctionEditor.h"
#include "ApiFunctionModel.h"
#include "DefinitionTabSupport.h"
#include "ViewingLock.h"

#include <common/EditableListView.h>
#include <common/ListManager.h>
#include <common/VLNVEditor.h>
#include <docmodel/designconfiguration/ApiDefinitionValidator.h>
#include <docmodel/designconfiguration/ComDefinition.h>

#include <QGridLayout>

ApiDefinitionEditor::ApiDefinitionEditor(QWidget* parent, LibraryInterface* libHandler,
    QSharedPointer<ApiDefinition> document)
    : TabDocument(parent, ProtectionSupport, 100, 100),
      library_(libHandler),
      apiDef_(document),
      comDefinitionEditor_(new VLNVEditor(VLNV::COMDEFINITION, libHandler, this, this)),
      dataTypesEditor_(new ListManager(tr("Data types"), this)),
      functionEditor_(new ApiFunctionEditor(this))
{
    comDefinitionEditor_->setTitle(tr("COM definition reference"));
    // Runs before the connections below are made, so filling the editors does not reach this tab's
    // contentChanged().
    showDocument();

    connect(dataTypesEditor_, &ListManager::contentChanged, this, &ApiDefinitionEditor::contentChanged,
        Qt::UniqueConnection);
    // The function editor works with the list as it is being edited, not as last saved.
    connect(dataTypesEditor_, &ListManager::contentChanged, this, &ApiDefinitionEditor::updateDataTypeLists,
        Qt::UniqueConnection);
    connect(comDefinitionEditor_, &VLNVEditor::contentChanged, this, &ApiDefinitionEditor::contentChanged,
        Qt::UniqueConnection);
    connect(comDefinitionEditor_, &VLNVEditor::contentChanged, this, &ApiDefinitionEditor::updateComDefinition,
        Qt::UniqueConnection);
    connect(functionEditor_, &ApiFunctionEditor::contentChanged, this, &ApiDefinitionEditor::contentChanged,
        Qt::UniqueConnection);

    auto* layout = new QGridLayout(this);
    layout->addWidget(dataTypesEditor_, 0, 0);
    layout->addWidget(comDefinitionEditor_, 0, 1, Qt::AlignTop);
    layout->addWidget(functionEditor_, 1, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 3);
    layout->setRowStretch(0, 1);
    layout->setRowStretch(1, 4);

    setModified(false);
    setDocumentType(tr("API Definition"));
    // A definition opens locked unless its version is exactly "draft": 1.0 is locked, draft is
    // not. This comes last, when the tab's editors and layout exist.
    if (getDocumentVLNV().getVersion() != QLatin1String("draft"))
    {
        setProtection(true);
    }
}

VLNV ApiDefinitionEditor::getIdentifyingVLNV() const
{
    return getDocumentVLNV();
}

void ApiDefinitionEditor::refresh()
{
    // Null when the library returns nothing or a document of another type. The tab then reports it
    // and keeps what it shows.
    const auto fresh = library_->getModel(getDocumentVLNV()).dynamicCast<ApiDefinition>();
    if (!fresh)
    {
        emit errorMessage(DefinitionTabSupport::missingOnRefresh(getDocumentVLNV()));
        return;
    }
    apiDef_ = fresh;
    showDocument();
    // The shown lists are built anew.
    ViewingLock::apply(this, isProtected());
    // The editors are connected by now, so filling them may have marked the tab as modified,
    // although it shows just what the library holds.
    setModified(false);
    TabDocument::refresh();
}

void ApiDefinitionEditor::setProtection(bool locked)
{
    TabDocument::setProtection(locked);
    ViewingLock::apply(this, locked);
}

VLNV ApiDefinitionEditor::getDocumentVLNV() const
{
    return apiDef_->getVlnv();
}

bool ApiDefinitionEditor::validate(QVector<QString>& errorList)
{
    // Validation looks at the state of the editors, so that state is written into the held
    // document first. The file is left alone.
    applyChanges(apiDef_);
    ApiDefinitionValidator().findErrorsIn(errorList, apiDef_);
    // Errors already in the list also make the result false, so callers should pass an empty one.
    return errorList.isEmpty();
}

bool ApiDefinitionEditor::save()
{
    applyChanges(apiDef_);
    // If writing fails, the base class's save is skipped and the edits stay in the held document.
    if (!library_->writeModelToFile(apiDef_))
    {
        return false;
    }
    return TabDocument::save();
}

bool ApiDefinitionEditor::saveAs()
{
    // The callback puts the editors' state into the target that saveCopyAs() supplies; the held
    // document is not changed by applyChanges() here.
    const auto copy = DefinitionTabSupport::saveCopyAs(parentWidget(), library_, *apiDef_, VLNV::APIDEFINITION,
        [this](QSharedPointer<ApiDefinition> target) { applyChanges(target); });
    if (!copy)
    {
        return false;
    }
    // From here on the tab works on the copy, and its name follows the new VLNV. Without a copy it
    // stays on the former document.
    apiDef_ = copy;
    setDocumentName(DefinitionTabSupport::documentName(apiDef_->getVlnv()));
    return TabDocument::saveAs();
}

void ApiDefinitionEditor::updateDataTypeLists()
{
    functionEditor_->setDataTypeList(dataTypesEditor_->items());
}

void ApiDefinitionEditor::updateComDefinition()
{
    const VLNV reference = comDefinitionEditor_->getVLNV();
    QSharedPointer<const ComDefinition> comDefinition;
    // An invalid reference, or one that does not lead to a COM definition, passes null on, which
    // replaces the definition set before.
    if (reference.isValid())
    {
        comDefinition = library_->getModelReadOnly(reference).dynamicCast<const ComDefinition>();
    }
    functionEditor_->setComDefinition(comDefinition);
}

void ApiDefinitionEditor::showEvent(QShowEvent* event)
{
    TabDocument::showEvent(event);
    emit helpUrlRequested(QStringLiteral("definitions/apidefinition.html"));
}

// The order matters: the functions are read before the details are loaded for the list's current
// index, since a function shown until now may belong to the document just replaced.
void ApiDefinitionEditor::showDocument()
{
    dataTypesEditor_->initialize(*apiDef_->getDataTypes());
    functionEditor_->setDataTypeList(*apiDef_->getDataTypes());
    functionEditor_->functionModel()->readFunctions(apiDef_);
    functionEditor_->selectionFunctionChanged(functionEditor_->functionList()->currentIndex());

    // Showing the reference is no edit; the COM data follows the shown reference at once.
    const QSignalBlocker blocker(comDefinitionEditor_);
    comDefinitionEditor_->setVLNV(apiDef_->getComDefinitionRef());
    // The blocked signal would have triggered this, so it is called directly.
    updateComDefinition();

    setDocumentName(DefinitionTabSupport::documentName(apiDef_->getVlnv()));
}

// The target is the held document or a fresh copy; the tab itself is not changed.
void ApiDefinitionEditor::applyChanges(QSharedPointer<ApiDefinition> target) const
{
    target->setComDefinitionRef(comDefinitionEditor_->getVLNV());
    target->setDataTypes(dataTypesEditor_->items());
    functionEditor_->functionModel()->writeFunctions(target);
}
