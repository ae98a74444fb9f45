/*
 * Shows a COM definition in two child editors, one for transfer types and one for properties.
 * Edits stay in those editors until applyChanges() copies them into a definition: comDef_ for
 * validate() and save(), the new copy for saveAs(). showDocument() goes the other way and fills
 * the editors from comDef_, so calling it drops edits not yet applied.
 */
#include "ComDefinitionEditor.h"

#include "ComPropertyEditor.h"
#include "ComPropertyModel.h"
#include "DefinitionTabSupport.h"
#include "ViewingLock.h"

#include <common/ListManager.h>
#include <docmodel/designconfiguration/ComDefinitionValidator.h>
#include <docmodel/designconfiguration/ComProperty.h>

#include <QVBoxLayout>

ComDefinitionEditor::ComDefinitionEditor(QWidget* parent, LibraryInterface* libHandler,
    QSharedPointer<ComDefinition> document)
    : TabDocument(parent, ProtectionSupport, 100, 100),
      library_(libHandler),
      comDef_(document),
      transferTypesEditor_(new ListManager(tr("Transfer types"), this)),
      propertyEditor_(new ComPropertyEditor(this))
{
    // Filled before the signals are connected, so that opening a document is not reported as a
    // change.
    showDocument();

    connect(transferTypesEditor_, &ListManager::contentChanged, this, &ComDefinitionEditor::contentChanged,
        Qt::UniqueConnection);
    connect(propertyEditor_, &ComPropertyEditor::contentChanged, this, &ComDefinitionEditor::contentChanged,
        Qt::UniqueConnection);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(transferTypesEditor_, 0);
    layout->addWidget(propertyEditor_, 1);

    setModified(false);
    setDocumentType(tr("COM Definition"));
    // Version "draft" opens for editing, and any other, such as "1.0", opens locked. This comes
    // last because the lock applies to editors that must already exist and be filled.
    if (getDocumentVLNV().getVersion() != QLatin1String("draft"))
    {
        setProtection(true);
    }
}

VLNV ComDefinitionEditor::getIdentifyingVLNV() const
{
    return getDocumentVLNV();
}

void ComDefinitionEditor::refresh()
{
    const auto fresh = library_->getModel(getDocumentVLNV()).dynamicCast<ComDefinition>();
    if (!fresh)
    {
        emit errorMessage(DefinitionTabSupport::missingOnRefresh(getDocumentVLNV()));
        // Leaves comDef_, the edits and the unsaved mark as they are.
        return;
    }
    comDef_ = fresh;
    showDocument();
    // The shown lists are built anew.
    ViewingLock::apply(this, isProtected());
    // Cleared after the fill, so that a change signal sent meanwhile does not leave the tab
    // marked.
    setModified(false);
    TabDocument::refresh();
}

void ComDefinitionEditor::setProtection(bool locked)
{
    TabDocument::setProtection(locked);
    ViewingLock::apply(this, locked);
}

VLNV ComDefinitionEditor::getDocumentVLNV() const
{
    return comDef_->getVlnv();
}

bool ComDefinitionEditor::validate(QVector<QString>& errorList)
{
    // The edits go into comDef_ even if the check then finds errors; only the file stays
    // unchanged.
    applyChanges(comDef_);
    ComDefinitionValidator().findErrorsIn(errorList, comDef_);
    return errorList.isEmpty();
}

bool ComDefinitionEditor::save()
{
    applyChanges(comDef_);
    if (!library_->writeModelToFile(comDef_))
    {
        // The tab stays marked unsaved, because only the base class's save() is left to run.
        return false;
    }
    return TabDocument::save();
}

bool ComDefinitionEditor::saveAs()
{
    // The edits are applied to the copy and not to comDef_, so a null result leaves the current
    // document as it was.
    const auto copy = DefinitionTabSupport::saveCopyAs(parentWidget(), library_, *comDef_, VLNV::COMDEFINITION,
        [this](QSharedPointer<ComDefinition> target) { applyChanges(target); });
    if (!copy)
    {
        return false;
    }
    comDef_ = copy;
    setDocumentName(DefinitionTabSupport::documentName(comDef_->getVlnv()));
    return TabDocument::saveAs();
}

void ComDefinitionEditor::showEvent(QShowEvent* event)
{
    TabDocument::showEvent(event);
    emit helpUrlRequested(QStringLiteral("definitions/comdefinition.html"));
}

void ComDefinitionEditor::showDocument()
{
    // The transfer type list is dereferenced and must exist, whereas the property model takes a
    // null list as empty.
    transferTypesEditor_->initialize(*comDef_->getTransferTypes());
    propertyEditor_->model()->setProperties(comDef_->getProperties());
    setDocumentName(DefinitionTabSupport::documentName(comDef_->getVlnv()));
}

void ComDefinitionEditor::applyChanges(QSharedPointer<ComDefinition> target) const
{
    ComDefinition::PropertyList properties;
    for (const QSharedPointer<ComProperty>& property : propertyEditor_->getProperties())
    {
        // Copied one by one, because the table hands out its own objects and later typing would
        // otherwise change the target too.
        properties.append(QSharedPointer<ComProperty>::create(*property));
    }
    target->setProperties(properties);
    target->setTransferTypes(transferTypesEditor_->items());
}
