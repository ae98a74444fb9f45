#include "DesignConfigurationInstantiationsEditor.h"

#include "DesignInstantiationsDelegate.h"
#include "DesignConfigurationInstantiationsModel.h"

#include <common/EditableTableView.h>
#include <docmodel/component/Component.h>

DesignConfigurationInstantiationsEditor::DesignConfigurationInstantiationsEditor(QSharedPointer<Component> component,
    LibraryInterface* handler, QSharedPointer<InstantiationsValidator> validator, QWidget* parent) :
    InstantiationsSummaryEditor(component, handler, parent)
{
    auto* model = new DesignConfigurationInstantiationsModel(component->getDesignConfigurationInstantiations(), validator, this);
    setUp(tr("Design configuration instantiations summary"), QStringLiteral("designConfigurationInstantiations.html"), model, new DesignInstantiationsDelegate(this));
    view()->setDropIndicatorShown(true);
    view()->setDragDropMode(QAbstractItemView::DropOnly);
    view()->setAcceptDrops(true);

    const auto unique = Qt::UniqueConnection;
    connect(model, &DesignConfigurationInstantiationsModel::designConfigurationInstantiationAdded, this, &DesignConfigurationInstantiationsEditor::childAdded, unique);
    connect(model, &DesignConfigurationInstantiationsModel::designConfigurationInstantiationRemoved, this, &DesignConfigurationInstantiationsEditor::childRemoved,
        unique);
}
