/*
 * Sets up the summary page with a model over the component's instantiations and no delegate of its
 * own. The model's decreaseReferences signal is passed on, so that the references of a removed
 * instantiation can be given back outside the page.
 */
#include "ComponentInstantiationsEditor.h"

#include "ComponentInstantiationsModel.h"

ComponentInstantiationsEditor::ComponentInstantiationsEditor(QSharedPointer<Component> component,
    LibraryInterface* handler, QSharedPointer<ParameterFinder> parameterFinder,
    QSharedPointer<InstantiationsValidator> validator, QWidget* parent) :
    InstantiationsSummaryEditor(component, handler, parent)
{
    auto* model = new ComponentInstantiationsModel(component, parameterFinder, validator, this);
    setUp(tr("Component instantiations summary"), QStringLiteral("componentInstantiations.html"), model, nullptr);
    connect(model, &ComponentInstantiationsModel::decreaseReferences, this,
        &ComponentInstantiationsEditor::decreaseReferences, Qt::UniqueConnection);
}
