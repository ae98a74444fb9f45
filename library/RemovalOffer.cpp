/*
 * Gathers what a removal of one document may take along and adds it to the dialog. The type that
 * the library records for the document picks the branch. Each branch reads the model or asks the
 * library for children, and passes the related references through one filter before they reach the
 * dialog. Files go to the dialog directly, and a type without a branch adds nothing.
 */
#include "RemovalOffer.h"

#include "LibraryData.h"
#include "LibraryHandler.h"

#include <common/ObjectRemoveDialog.h>
#include <docmodel/common/General.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/FileSet.h>
#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>

RemovalOffer::RemovalOffer(LibraryHandler& library):
    library_(library)
{
}

// Offers, unlocked, what belongs to the chosen document; a document that cannot be read offers
// nothing.
void RemovalOffer::addRelated(ObjectRemoveDialog& dialog, const VLNV& vlnv) const
{
    LibraryData* data = library_.libraryData();
    const auto offer = [data, &dialog](const VLNV& related) {
        // A model can refer to documents that the library does not hold; they are dropped here, so
        // the branches need not check.
        if (data->contains(related))
        {
            dialog.addVLNV(related, false);
        }
    };

    switch (data->getType(vlnv))
    {
    case VLNV::COMPONENT:
    {
        const auto component = library_.getModelReadOnly(vlnv).dynamicCast<const Component>();
        if (!component)
        {
            return;
        }
        for (const VLNV& reference : component->getHierRefs())
        {
            offer(reference);
            // The design can lie one step further: a component that refers to configuration C,
            // whose design is D, gets both C and D offered.
            if (data->contains(reference) && data->getType(reference) == VLNV::DESIGNCONFIGURATION)
            {
                if (const auto configuration = library_.getModelReadOnly(reference).dynamicCast<const DesignConfiguration>())
                {
                    offer(configuration->getDesignRef());
                }
            }
        }
        const QString path = data->getPath(vlnv);
        for (const QSharedPointer<FileSet>& fileSet : *component->getFileSets())
        {
            for (const QString& file : fileSet->getFileNames())
            {
                // The component's own path is the base for the names in its file sets; a name that
                // resolves to an empty path is left out.
                const QString absolute = General::getAbsolutePath(path, file);
                if (!absolute.isEmpty())
                {
                    dialog.addFile(absolute);
                }
            }
        }
        break;
    }
    case VLNV::DESIGNCONFIGURATION:
        if (const auto configuration = library_.getModelReadOnly(vlnv).dynamicCast<const DesignConfiguration>())
        {
            offer(configuration->getDesignRef());
        }
        break;
    case VLNV::BUSDEFINITION:
    {
        QList<VLNV> children;
        library_.getChildren(children, vlnv);
        for (const VLNV& child : children)
        {
            offer(child);
        }
        break;
    }
    case VLNV::ABSTRACTIONDEFINITION:
        if (const auto definition = library_.getModelReadOnly(vlnv).dynamicCast<const AbstractionDefinition>())
        {
            const VLNV bus = definition->getBusType();
            QList<VLNV> children;
            // With a second child the bus definition is still in use, so it is offered only if
            // this document is its sole child. getChildren fills the list before first() reads it.
            if (data->contains(bus) && library_.getChildren(children, bus) == 1 && children.first() == vlnv)
            {
                offer(bus);
            }
        }
        break;
    default:
        break;
    }
}
