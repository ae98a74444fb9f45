#include "MemoryDesignDocument.h"

#include <common/WaitCursor.h>
#include <componenteditor/PendingEditorForm.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>

#include <QVBoxLayout>

MemoryDesignDocument::MemoryDesignDocument(LibraryInterface* library, QWidget* parent)
    : TabDocument(parent, ZoomSupport | PrintSupport, 30, 300),
      library_(library),
      form_(new PendingEditorForm(QStringLiteral("Memory Design"), this))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(form_);
}

bool MemoryDesignDocument::setDesign(const VLNV& componentVLNV, const QString& viewName)
{
    const WaitCursor waitCursor;
    const QString vlnvText = componentVLNV.toString(QStringLiteral(":"));
    if (!componentVLNV.isValid() || componentVLNV.getType() != VLNV::COMPONENT || viewName.isEmpty())
    {
        emit errorMessage(tr("Selected VLNV %1 is not valid.").arg(vlnvText));
        return false;
    }

    vlnv_ = componentVLNV;
    setDocumentName(PendingEditorForm::documentName(vlnv_));
    setDocumentType(QStringLiteral("Memory Design"));

    const QSharedPointer<const Component> component =
        library_->getModelReadOnly(componentVLNV).dynamicCast<const Component>();
    if (!component)
    {
        emit errorMessage(tr("Could not find component %1.").arg(vlnvText));
        return false;
    }
    if (!component->getHierViews().contains(viewName))
    {
        emit errorMessage(tr("Could not setup memory design from %1.").arg(vlnvText));
        return false;
    }

    viewName_ = viewName;
    form_->showDocument(QStringLiteral("Memory Design"), vlnv_, library_);
    return true;
}

VLNV MemoryDesignDocument::getIdentifyingVLNV() const
{
    return vlnv_;
}

VLNV MemoryDesignDocument::getDocumentVLNV() const
{
    return vlnv_;
}

void MemoryDesignDocument::refresh()
{
    setDesign(vlnv_, viewName_);
    TabDocument::refresh();
}

void MemoryDesignDocument::setZoomLevel(int level)
{
    TabDocument::setZoomLevel(level);
    emit zoomChanged();
}

void MemoryDesignDocument::setProtection(bool)
{
    // Nothing in the memory designer can be edited, so there is nothing to lock.
    TabDocument::setProtection(false);
}

unsigned int MemoryDesignDocument::getSupportedDrawModes() const
{
    return MODE_SELECT;
}

bool MemoryDesignDocument::memoryItemsAreCondensed() const
{
    return condenseMemoryItems_;
}

bool MemoryDesignDocument::addressSpaceChainsAreFiltered() const
{
    return filterAddressSpaceChains_;
}

bool MemoryDesignDocument::addressSpaceSegmentsAreFiltered() const
{
    return filterSegments_;
}

bool MemoryDesignDocument::addressBlocksAreFiltered() const
{
    return filterAddressBlocks_;
}

bool MemoryDesignDocument::addressBlockRegistersAreFiltered() const
{
    return filterRegisters_;
}

bool MemoryDesignDocument::fieldsAreFiltered() const
{
    return filterFields_;
}

int MemoryDesignDocument::getFieldItemWidening() const
{
    return fieldItemWidening_;
}

void MemoryDesignDocument::extendFieldItems()
{
    // No field items are drawn yet, so every field name fits and nothing needs widening.
}

void MemoryDesignDocument::condenseFieldItems()
{
    if (fieldItemsShow() && fieldItemWidening_ > 0)
    {
        fieldItemWidening_ = 0;
    }
}

void MemoryDesignDocument::condenseMemoryItems(bool condense)
{
    condenseMemoryItems_ = condense;
    refresh();
}

void MemoryDesignDocument::filterAddressSpaceChains(bool filterChains)
{
    filterAddressSpaceChains_ = filterChains;
    refresh();
}

void MemoryDesignDocument::filterAddressSpaceSegments(bool filterSegments)
{
    filterSegments_ = filterSegments;
    refresh();
}

void MemoryDesignDocument::filterAddressBlocks(bool filterBlocks)
{
    filterAddressBlocks_ = filterBlocks;
    refresh();
}

void MemoryDesignDocument::filterAddressBlockRegisters(bool filterRegisters)
{
    filterRegisters_ = filterRegisters;
    refresh();
}

void MemoryDesignDocument::filterFields(bool filterFields)
{
    filterFields_ = filterFields;
    refresh();
}

bool MemoryDesignDocument::fieldItemsShow() const
{
    return !filterRegisters_ && !filterFields_;
}
