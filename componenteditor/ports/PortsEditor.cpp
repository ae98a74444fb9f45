/*
 * Builds the port table page and turns selected ports into bus interfaces. Edits travel from the
 * view through a sorting proxy to the model, which writes them into the component's own port list;
 * the model's changes and messages come back as signals that the page passes on. The two bus slots
 * both prepare an interface and end in runBusInterfaceWizard(), one after writing new definitions
 * to the library, the other with an empty abstraction reference. The component is shared state:
 * the model holds its port model, while the bus code reads component_, so setComponent() has to
 * change both.
 */
#include "PortsEditor.h"

#include "PortsDelegate.h"
#include "PortsModel.h"
#include "PortsView.h"

#include <componenteditor/other/SummaryPageFrame.h>
#include <docmodel/component/Component.h>
#include <expressions/IPXactSystemVerilogParser.h>
#include <expressions/editors/ParameterCompleter.h>
#include <expressions/editors/ParameterTableSetup.h>

#include <common/NewBusDialog.h>
#include <common/UserDialogs.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/AbstractionType.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/definitions/BusDefinition.h>
#include <wizards/busInterface/BusInterfaceWizard.h>

#include <QSortFilterProxyModel>

namespace
{
// The abstraction definition of a bus definition made from ports: its name loses every
// ".busDef" and gains ".absDef".
VLNV abstractionFor(const VLNV& busVLNV)
{
    // The search ignores case and removes each match, and the suffix is added in any case:
    // "spi.busDef" and plain "spi" both become "spi.absDef". Vendor, library and version carry
    // over unchanged.
    QString name = busVLNV.getName();
    name.remove(QStringLiteral(".busDef"), Qt::CaseInsensitive);
    return VLNV(VLNV::ABSTRACTIONDEFINITION, busVLNV.getVendor(), busVLNV.getLibrary(),
        name + QStringLiteral(".absDef"), busVLNV.getVersion());
}

// Tries the base name first and then counts up from 1 until the component has no interface of that
// name. With "spi" and "spi_1" taken, the result is "spi_2".
QString freeInterfaceName(const QSharedPointer<Component>& component, const QString& base)
{
    QString name = base;
    for (int suffix = 1; component->hasInterface(name); ++suffix)
    {
        name = base + QStringLiteral("_") + QString::number(suffix);
    }
    return name;
}
}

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
    // One parser serves both the model, which evaluates bounds with it, and the completer of the
    // delegate. It has to exist before either, which is why model_ and delegate_ start as null and
    // are set in the body.
    const QSharedPointer<ExpressionParser> parser(new IPXactSystemVerilogParser(parameterFinder));
    model_ = new PortsModel(component->getModel(), parser, parameterFinder, expressionFormatter, portValidator, this);
    auto* completer = ParameterTableSetup::createCompleter(parameterFinder, parser, this);

    SummaryPageFrame::setCsvFile(view_, handler, component, QStringLiteral("portListing.csv"));
    view_->setAlternatingRowColors(false);
    view_->setSortingEnabled(true);
    view_->setItemsDraggable(false);
    delegate_ = new PortsDelegate(completer, parameterFinder, this);
    // A Qt view does not take ownership of its delegate, so the delegate lives as a child of this
    // page.
    view_->setItemDelegate(delegate_);
    proxy_->setSourceModel(model_);
    // Sorting happens in the proxy alone. The order of the ports in the component stays as it is,
    // and a row in the view need not be the same row in the model.
    proxy_->setSortCaseSensitivity(Qt::CaseInsensitive);
    view_->setModel(proxy_);
    view_->resizeColumnsToContents();

    // Rows added or removed arrive as contentChanged, edits of a cell as dataChanged. Both count
    // as a change of the page, so an edit that emits dataChanged twice is also reported twice.
    connect(model_, &PortsModel::contentChanged, this, &PortsEditor::contentChanged, Qt::UniqueConnection);
    connect(model_, &PortsModel::dataChanged, this, &PortsEditor::contentChanged, Qt::UniqueConnection);
    connect(model_, &PortsModel::errorMessage, this, &PortsEditor::errorMessage, Qt::UniqueConnection);
    connect(model_, &PortsModel::noticeMessage, this, &PortsEditor::noticeMessage, Qt::UniqueConnection);
    connect(view_, &EditableTableView::addItem, model_, &PortsModel::onAddItem, Qt::UniqueConnection);
    connect(view_, &EditableTableView::removeItem, model_, &PortsModel::onRemoveItem, Qt::UniqueConnection);
    connect(view_, &PortsView::createBus, this, &PortsEditor::onCreateNewInteface, Qt::UniqueConnection);
    connect(view_, &PortsView::createExistingBus, this, &PortsEditor::onCreateInterface, Qt::UniqueConnection);
    // Reference counts change from two sides: the delegate reports both directions, and the model
    // reports the decreases.
    connect(delegate_, &PortsDelegate::increaseReferences, this, &PortsEditor::increaseReferences,
        Qt::UniqueConnection);
    connect(delegate_, &PortsDelegate::decreaseReferences, this, &PortsEditor::decreaseReferences,
        Qt::UniqueConnection);
    connect(model_, &PortsModel::decreaseReferences, this, &PortsEditor::decreaseReferences, Qt::UniqueConnection);

    SummaryPageFrame::arrange(this, tr("Ports"), view_);
}

void PortsEditor::refresh()
{
    // The table is painted on the viewport, so that is the widget to update. The model is not
    // reset, which leaves selection and sorting alone.
    view_->viewport()->update();
}

void PortsEditor::setComponent(QSharedPointer<Component> component)
{
    // A null component is ignored and the page keeps the one it has.
    if (!component)
    {
        return;
    }
    component_ = component;
    // The model is reset here and emits contentChanged, so a caller sees the page report a change
    // although nobody edited a cell.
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

// Works in a fixed order: ask for the names, settle the abstraction name, write the bus
// definition, write the abstraction definition that refers to it, then run the wizard. A cancelled
// dialog or a failed write ends the slot before the component is touched.
void PortsEditor::onCreateNewInteface(const QStringList& selectedPorts)
{
    NewBusDialog dialog(handler(), this);
    if (UserDialogs::instance().runDialog(dialog) != QDialog::Accepted)
    {
        return;
    }

    VLNV busVLNV = dialog.getVLNV();
    busVLNV.setType(VLNV::BUSDEFINITION);
    VLNV absVLNV = abstractionFor(busVLNV);
    QString directory = dialog.getPath();
    QString absDirectory = directory;

    // The derived name may belong to an object already in the library. The user then picks another
    // name and possibly another directory, so absDirectory can differ from the directory of the
    // bus definition. Cancelling here leaves nothing written.
    if (handler()->contains(absVLNV))
    {
        VLNV chosen;
        if (!NewObjectDialog::saveAsDialog(this, handler(), absVLNV, chosen, absDirectory,
                tr("Set VLNV for abstraction definition")))
        {
            return;
        }
        absVLNV = chosen;
        // The type is set again so that the chosen name is written and referenced as an
        // abstraction definition.
        absVLNV.setType(VLNV::ABSTRACTIONDEFINITION);
    }

    QSharedPointer<BusDefinition> busDefinition(new BusDefinition());
    busDefinition->setVlnv(busVLNV);
    if (!handler()->writeModelToFile(directory, busDefinition))
    {
        emit errorMessage(tr("Could not write model to %1").arg(directory));
        return;
    }

    QSharedPointer<AbstractionDefinition> abstractionDefinition(new AbstractionDefinition());
    abstractionDefinition->setVlnv(absVLNV);
    abstractionDefinition->setBusType(busVLNV);
    if (!handler()->writeModelToFile(absDirectory, abstractionDefinition))
    {
        emit errorMessage(tr("Could not write model to %1").arg(absDirectory));
        return;
    }

    QSharedPointer<BusInterface> busInterface(new BusInterface());
    // The name has to be found before the interface joins the component; afterwards hasInterface()
    // would meet the interface itself.
    busInterface->setName(freeInterfaceName(component_, busVLNV.getName()));
    QSharedPointer<AbstractionType> abstraction(new AbstractionType());
    abstraction->setAbstractionRef(
        QSharedPointer<ConfigurableVLNVReference>(new ConfigurableVLNVReference(absVLNV)));
    busInterface->getAbstractionTypes()->append(abstraction);
    busInterface->setBusType(ConfigurableVLNVReference(busVLNV));

    runBusInterfaceWizard(busInterface, selectedPorts, absVLNV,
        dialog.getSignalSelection() == NewBusDialog::DESCRIPTION);
}

// Starts from an interface without name or bus type. Its one abstraction reference carries only
// the type, and the empty VLNV tells the wizard that no abstraction definition was made
// beforehand.
void PortsEditor::onCreateInterface(const QStringList& selectedPorts)
{
    QSharedPointer<BusInterface> busInterface(new BusInterface());
    QSharedPointer<AbstractionType> abstraction(new AbstractionType());
    QSharedPointer<ConfigurableVLNVReference> emptyReference(new ConfigurableVLNVReference());
    emptyReference->setType(VLNV::ABSTRACTIONDEFINITION);
    abstraction->setAbstractionRef(emptyReference);
    busInterface->getAbstractionTypes()->append(abstraction);

    runBusInterfaceWizard(busInterface, selectedPorts, VLNV(), false);
}

void PortsEditor::runBusInterfaceWizard(QSharedPointer<BusInterface> busInterface, const QStringList& selectedPorts,
    const VLNV& absVLNV, bool descriptionsNameSignals)
{
    BusInterfaceWizard wizard(component_, busInterface, handler(), selectedPorts, this, absVLNV,
        descriptionsNameSignals);

    QSharedPointer<QList<QSharedPointer<BusInterface>>> busInterfaces = component_->getBusInterfaces();
    // The interface is in the component's list while the wizard runs. That is why a rejected
    // wizard has to take it out again below.
    busInterfaces->append(busInterface);
    // The wizard lives on the stack, so these connections end with it when the method returns.
    connect(&wizard, &BusInterfaceWizard::increaseReferences, this, &PortsEditor::increaseReferences,
        Qt::UniqueConnection);
    connect(&wizard, &BusInterfaceWizard::decreaseReferences, this, &PortsEditor::decreaseReferences,
        Qt::UniqueConnection);

    if (UserDialogs::instance().runDialog(wizard) == QDialog::Accepted)
    {
        emit createInterface();
        emit contentChanged();
    }
    else
    {
        // Removal compares the shared pointers, so this very interface goes, even when another one
        // has the same name.
        busInterfaces->removeOne(busInterface);
    }
}
