#include "ComponentInstantiationsEditor.h"

#include "ComponentInstantiationsModel.h"

ComponentInstantiationsEditor::ComponentInstantiationsEditor(QSharedPointer<Component> component,
    LibraryInterface* handler, QSharedPointer<ParameterFinder> parameterFinder,
    QSharedPointer<InstantiationsValidator> validator, QWidget* parent) :
    InstantiationsSummaryEditor(component, handler, parent)
{
    auto* model = new ComponentInstantiationsModel(component, parameterFinder, validator, this);
    setUp(tr("Component instantiations summary"), QStringLiteral("componentInstantiations.html"), model, nullptr);

    const auto unique = Qt::UniqueConnection;
    connect(model, &ComponentInstantiationsModel::componentInstantiationAdded, this,
        &ComponentInstantiationsEditor::childAdded, unique);
    connect(model, &ComponentInstantiationsModel::componentInstantiationRemoved, this,
        &ComponentInstantiationsEditor::childRemoved, unique);
    connect(model, &ComponentInstantiationsModel::decreaseReferences, this,
        &ComponentInstantiationsEditor::decreaseReferences, unique);
}
