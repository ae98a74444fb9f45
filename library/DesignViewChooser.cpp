/*
 * Finds the name of one view in a component that the library hands out read-only. viewToOpen
 * checks the document, then takes the first name of a list or leaves the search to
 * firstSoftwareDesignView, which asks the library for the document behind each view in turn. An
 * empty string stands for no view.
 */
#include "DesignViewChooser.h"

#include <docmodel/common/CorvenaAttribute.h>
#include <docmodel/common/Document.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Model.h>
#include <docmodel/component/View.h>

DesignViewChooser::DesignViewChooser(LibraryInterface* library) : library_(library)
{
}

QString DesignViewChooser::viewToOpen(const VLNV& vlnv, Kind kind, bool& readable) const
{
    const QSharedPointer<const Document> document = library_->getModelReadOnly(vlnv);
    // Set ahead of the type check, so a document that was read but is no component still gives
    // true here.
    readable = !document.isNull();
    const QSharedPointer<const Component> component = document.dynamicCast<const Component>();
    if (!document || document->getVlnv().getType() != VLNV::COMPONENT || !component)
    {
        return QString();
    }

    switch (kind)
    {
    case Kind::Hierarchical:
        // value(0) answers an empty string for an empty list, where first() would need an entry.
        return component->getHierViews().value(0);
    case Kind::System:
        return component->getSystemViewNames().value(0);
    case Kind::Software:
        return firstSoftwareDesignView(*component);
    }
    return QString();
}

QString DesignViewChooser::firstSoftwareDesignView(const Component& component) const
{
    const QSharedPointer<Model> model = component.getModel();
    if (!model)
    {
        return QString();
    }
    for (const QSharedPointer<View>& view : *component.getViews())
    {
        if (!view)
        {
            continue;
        }
        const QSharedPointer<const Document> reference = library_->getModelReadOnly(model->getHierRef(view->name()));
        if (reference && reference->getImplementation() == CorvenaAttribute::SW)
        {
            return view->name();
        }
    }
    return QString();
}
