#include "DesignInstantiationsEditor.h"

#include "DesignInstantiationsDelegate.h"
#include "DesignInstantiationsModel.h"

#include <common/EditableTableView.h>
#include <docmodel/component/Component.h>

DesignInstantiationsEditor::DesignInstantiationsEditor(QSharedPointer<Component> component,
    LibraryInterface* handler, QSharedPointer<InstantiationsValidator> validator, QWidget* parent) :
    InstantiationsSummaryEditor(component, handler, parent)
{
    auto* model = new DesignInstantiationsModel(component->getDesignInstantiations(), validator, this);
    setUp(tr("Design instantiations summary"), QStringLiteral("designInstantiations.html"), model, new DesignInstantiationsDelegate(this));
    view()->setDropIndicatorShown(true);
    view()->setDragDropMode(QAbstractItemView::DropOnly);
    view()->setAcceptDrops(true);

    const auto unique = Qt::UniqueConnection;
    connect(model, &DesignInstantiationsModel::designInstantiationAdded, this, &DesignInstantiationsEditor::childAdded, unique);
    connect(model, &DesignInstantiationsModel::designInstantiationRemoved, this, &DesignInstantiationsEditor::childRemoved,
        unique);
}
