/*
 * Shows or hides the rows of the VLNV tree by searching the items below a row and asking the
 * handler for the type and model of the documents found there.
 */
#include "LibraryTreeFilter.h"

#include "ComponentQueries.h"
#include "LibraryHandler.h"
#include "LibraryItem.h"

#include <docmodel/common/Document.h>

LibraryTreeFilter::LibraryTreeFilter(LibraryHandler* handler, QObject* parent):
    LibraryFilter(parent),
    handler_(handler)
{
}

bool LibraryTreeFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    if (!index.isValid())
    {
        return true;
    }

    // The source model must be a LibraryTreeModel, whose indexes carry their LibraryItem as
    // internal pointer.
    const LibraryItem* item = static_cast<const LibraryItem*>(index.internalPointer());
    // The pattern search comes first, so models are asked for just when some VLNV below the row
    // matches.
    return item->anyVLNV([this](const VLNV& vlnv) { return checkVLNV(vlnv); })
        && item->anyVLNV([this](const VLNV& vlnv) { return handler_->contains(vlnv) && passesOptions(vlnv); });
}

// A component without a model is hidden, since the checks read its document. Without the advanced
// option a design shows just when it is a software one and both the component and software options
// are on. Kinds without a case here, design configurations among them, need the advanced option.
bool LibraryTreeFilter::passesOptions(const VLNV& vlnv) const
{
    const QSharedPointer<const Document> document = handler_->getModelReadOnly(vlnv);
    switch (handler_->getDocumentType(vlnv))
    {
    case VLNV::COMPONENT:
        return type().components_ && document
            && checkImplementation(*document, ComponentQueries::hasSystemViews(*document))
            && checkHierarchy(*document) && checkFirmness(*document);
    case VLNV::CATALOG:
        return type().catalogs_;
    case VLNV::ABSTRACTIONDEFINITION:
    case VLNV::BUSDEFINITION:
        return type().buses_ && implementation().hw_;
    case VLNV::COMDEFINITION:
    case VLNV::APIDEFINITION:
        return type().apis_;
    case VLNV::DESIGN:
    {
        if (type().advanced_)
        {
            return true;
        }
        // A registered design is its own design: the read-only model is the one asked for.
        return type().components_ && implementation().sw_ && document
            && document->getImplementation() == CorvenaAttribute::SW;
    }
    default:
        return type().advanced_;
    }
}
