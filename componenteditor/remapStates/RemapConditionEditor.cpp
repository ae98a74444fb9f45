/*
 * Builds the group box around the remap condition table and wires its parts together. The view
 * shows the model through a sorting proxy, and the delegate edits the cells. The model sends the
 * delegate the port names still free, and changes, messages and reference counts from both are
 * passed on as signals of this widget. The rows write into the remap port list given to the
 * constructor.
 */
#include "RemapConditionEditor.h"

#include "RemapConditionDelegate.h"
#include "RemapConditionModel.h"

#include <common/EditableTableView.h>
#include <docmodel/component/Component.h>
#include <expressions/IPXactSystemVerilogParser.h>
#include <expressions/editors/ComponentParameterModel.h>
#include <expressions/editors/ParameterCompleter.h>

#include <QSortFilterProxyModel>
#include <QVBoxLayout>

// Members are initialised in the order the class declares them, so expressionParser_ has to stay
// declared before model_, which receives it. The component must not be null, because its ports are
// read here.
RemapConditionEditor::RemapConditionEditor(QSharedPointer<QList<QSharedPointer<RemapPort>>> remapPorts,
    QSharedPointer<Component> component, QSharedPointer<ParameterFinder> parameterFinder,
    QSharedPointer<ExpressionFormatter> expressionFormatter, QWidget* parent) :
    QGroupBox(tr("Remap State Condition"), parent),
    view_(new EditableTableView(this)),
    proxy_(new QSortFilterProxyModel(this)),
    component_(component),
    expressionParser_(new IPXactSystemVerilogParser(parameterFinder)),
    model_(new RemapConditionModel(remapPorts, component->getPorts(), expressionParser_, parameterFinder,
        expressionFormatter, this))
{
    proxy_->setDynamicSortFilter(true);

    connect(model_, &RemapConditionModel::contentChanged, this, &RemapConditionEditor::contentChanged,
        Qt::UniqueConnection);
    connect(model_, &QAbstractItemModel::dataChanged, this, &RemapConditionEditor::contentChanged,
        Qt::UniqueConnection);
    connect(model_, &RemapConditionModel::errorMessage, this, &RemapConditionEditor::errorMessage,
        Qt::UniqueConnection);
    connect(model_, &RemapConditionModel::noticeMessage, this, &RemapConditionEditor::noticeMessage,
        Qt::UniqueConnection);
    connect(view_, &EditableTableView::addItem, model_, &RemapConditionModel::onAddItem, Qt::UniqueConnection);
    connect(view_, &EditableTableView::removeItem, model_, &RemapConditionModel::onRemoveItem,
        Qt::UniqueConnection);
    connect(model_, &RemapConditionModel::decreaseReferences, this, &RemapConditionEditor::decreaseReferences,
        Qt::UniqueConnection);

    view_->setSortingEnabled(true);
    view_->setItemsDraggable(false);
    auto* parameterModel = new ComponentParameterModel(parameterFinder, this);
    parameterModel->setExpressionParser(expressionParser_);
    auto* completer = new ParameterCompleter(this);
    completer->setModel(parameterModel);

    delegate_ = new RemapConditionDelegate(component->getPortNames(), completer, parameterFinder, expressionParser_,
        expressionFormatter, this);
    // A view does not take ownership of its delegate; the parent given to the delegate keeps it
    // alive as long as this widget.
    view_->setItemDelegate(delegate_);
    connect(delegate_, &RemapConditionDelegate::increaseReferences, this, &RemapConditionEditor::increaseReferences,
        Qt::UniqueConnection);
    connect(delegate_, &RemapConditionDelegate::decreaseReferences, this, &RemapConditionEditor::decreaseReferences,
        Qt::UniqueConnection);
    connect(model_, &RemapConditionModel::newAvailablePorts, delegate_, &RemapConditionDelegate::setNewPortNames,
        Qt::UniqueConnection);

    proxy_->setSourceModel(model_);
    view_->setModel(proxy_);
    view_->sortByColumn(RemapConditionModel::NAME, Qt::AscendingOrder);
    view_->setAlternatingRowColors(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_);
}

// The model needs the new ports before it announces the free names, since it works them out from
// that list. Swapping the ports emits no dataChanged, so the proxy is invalidated and the viewport
// repainted to bring bounds and validity colours up to date.
void RemapConditionEditor::refresh()
{
    delegate_->setAllPortNames(component_->getPortNames());
    model_->setComponentPorts(component_->getPorts());
    model_->announceAvailablePorts();
    proxy_->invalidate();
    view_->viewport()->update();
}
