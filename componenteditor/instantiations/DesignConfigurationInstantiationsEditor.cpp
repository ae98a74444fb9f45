/*
 * Sets up the summary page with a model over the component's shared list of design configuration
 * instantiations and a delegate for its cells, both children of the page. It then turns on the
 * dropping of references.
 */
#include "DesignConfigurationInstantiationsEditor.h"

#include "DesignInstantiationsDelegate.h"
#include "DesignConfigurationInstantiationsModel.h"

#include <docmodel/component/Component.h>

DesignConfigurationInstantiationsEditor::DesignConfigurationInstantiationsEditor(QSharedPointer<Component> component,
    LibraryInterface* handler, QSharedPointer<InstantiationsValidator> validator, QWidget* parent) :
    InstantiationsSummaryEditor(component, handler, parent)
{
    setUp(tr("Design configuration instantiations summary"), QStringLiteral("designConfigurationInstantiations.html"),
        new DesignConfigurationInstantiationsModel(component->getDesignConfigurationInstantiations(), validator, this),
        new DesignInstantiationsDelegate(this));
    acceptDroppedReferences();
}
