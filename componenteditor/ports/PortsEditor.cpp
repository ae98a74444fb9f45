#include "PortsEditor.h"

#include "PortsDelegate.h"
#include "PortsModel.h"
#include "PortsView.h"

#include <componenteditor/other/SummaryPageFrame.h>
#include <docmodel/component/Component.h>
#include <expressions/IPXactSystemVerilogParser.h>
#include <expressions/editors/ParameterCompleter.h>
#include <expressions/editors/ParameterTableSetup.h>

#include <QSortFilterProxyModel>

PortsEditor::PortsEditor(QSharedPointer<Component> component, LibraryInterface* handler,
    QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter,
    QSharedPointer<PortValidator> portValidator, QWidget* parent) :
    ItemEditor(component, handler, parent),
    component_(component),
    view_(new PortsView(this)),
    proxy_(new QSortFilterProxyModel(this)),
    model_(nullptr),
    delegate_(nullptr)
{
    const QSharedPointer<ExpressionParser> parser(new IPXactSystemVerilogParser(parameterFinder));
    model_ = new PortsModel(component->getModel(), parser, parameterFinder, expressionFormatter, portValidator, this);
    auto* completer = ParameterTableSetup::createCompleter(parameterFinder, parser, this);

    SummaryPageFrame::setCsvFile(view_, handler, component, QStringLiteral("portListing.csv"));
    view_->setAlternatingRowColors(false);
    view_->setSortingEnabled(true);
    view_->setItemsDraggable(false);
    delegate_ = new PortsDelegate(completer, parameterFinder, this);
    view_->setItemDelegate(delegate_);
    proxy_->setSourceModel(model_);
    proxy_->setSortCaseSensitivity(Qt::CaseInsensitive);
    view_->setModel(proxy_);
    view_->resizeColumnsToContents();

    connect(model_, &PortsModel::contentChanged, this, &PortsEditor::contentChanged, Qt::UniqueConnection);
    connect(model_, &PortsModel::dataChanged, this, &PortsEditor::contentChanged, Qt::UniqueConnection);
    connect(model_, &PortsModel::errorMessage, this, &PortsEditor::errorMessage, Qt::UniqueConnection);
    connect(model_, &PortsModel::noticeMessage, this, &PortsEditor::noticeMessage, Qt::UniqueConnection);
    connect(view_, &EditableTableView::addItem, model_, &PortsModel::onAddItem, Qt::UniqueConnection);
    connect(view_, &EditableTableView::removeItem, model_, &PortsModel::onRemoveItem, Qt::UniqueConnection);
    connect(view_, &PortsView::createBus, this, &PortsEditor::onCreateNewInteface, Qt::UniqueConnection);
    connect(view_, &PortsView::createExistingBus, this, &PortsEditor::onCreateInterface, Qt::UniqueConnection);
    connect(delegate_, &PortsDelegate::increaseReferences, this, &PortsEditor::increaseReferences,
        Qt::UniqueConnection);
    connect(delegate_, &PortsDelegate::decreaseReferences, this, &PortsEditor::decreaseReferences,
        Qt::UniqueConnection);
    connect(model_, &PortsModel::decreaseReferences, this, &PortsEditor::decreaseReferences, Qt::UniqueConnection);

    SummaryPageFrame::arrange(this, tr("Ports"), view_);
}

void PortsEditor::refresh()
{
    view_->viewport()->update();
}

void PortsEditor::setComponent(QSharedPointer<Component> component)
{
    if (!component)
    {
        return;
    }
    component_ = component;
    model_->setModelAndLockPorts(component->getModel());
}

void PortsEditor::setImportExportEnabled(bool enabled)
{
    view_->setImportExportEnabled(enabled);
}

void PortsEditor::showEvent(QShowEvent* event)
{
    ItemEditor::showEvent(event);
    emit helpUrlRequested(QStringLiteral("componenteditor/ports.html"));
}

void PortsEditor::onCreateNewInteface(const QStringList& /*selectedPorts*/)
{
    emit noticeMessage(tr("Creating a bus definition from ports is not available in this version."));
}

void PortsEditor::onCreateInterface(const QStringList& /*selectedPorts*/)
{
    emit noticeMessage(tr("Creating a bus interface from ports is not available in this version."));
}
