/*
 * Assembles the design summary page by handing a model over the component's own list and a
 * delegate to the inherited set-up.
 */
#include "DesignInstantiationsEditor.h"

#include "DesignInstantiationsDelegate.h"
#include "DesignInstantiationsModel.h"

#include <docmodel/component/Component.h>

DesignInstantiationsEditor::DesignInstantiationsEditor(QSharedPointer<Component> component,
    LibraryInterface* handler, QSharedPointer<InstantiationsValidator> validator, QWidget* parent) :
    InstantiationsSummaryEditor(component, handler, parent)
{
    setUp(tr("Design instantiations summary"), QStringLiteral("designInstantiations.html"),
        new DesignInstantiationsModel(component->getDesignInstantiations(), validator, this), new DesignInstantiationsDelegate(this));
    // Follows setUp(), which also configures dragging on the view, so the drop-only mode is
    // applied last.
    acceptDroppedReferences();
}
