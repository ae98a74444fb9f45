/*
 * Turns the selected ports into a table of port name to logical signal, and that table into port
 * maps with bit ranges. initializePage() fills signalMap_ and records in preparation_ how it was
 * filled; while the user edits, portRenamed() and portRemoved() keep the table in step with the
 * editor. validatePage() must check and save the definition before createPortMaps() runs, because
 * the latter loads the abstraction definition from the library again. Whether the definition is
 * the wizard's own is worked out from the interface's current reference each time rather than
 * stored.
 */
#include "BusInterfaceWizardBusDefinitionEditorPage.h"

#include <common/UserDialogs.h>
#include <definitioneditors/BusDefinitionEditor.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/ExpressionParser.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/AbstractionType.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/PortMap.h>
#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/definitions/BusDefinition.h>
#include <docmodel/definitions/PortAbstraction.h>
#include <docmodel/definitions/WireAbstraction.h>
#include <docmodel/definitions/WirePort.h>

#include <QRegularExpression>
#include <QVBoxLayout>
#include <QVector>

#include <algorithm>
#include <cstdlib>

namespace
{
// Matches one bracketed run of digits and captures the number: "[12]" gives 12, while a range such
// as "[7:0]" does not match. The static is built on first use and shared by later calls.
const QRegularExpression& bitIndexPattern()
{
    static const QRegularExpression pattern(QStringLiteral("\\[(\\d+)\\]"));
    return pattern;
}

bool hasMasterAndSlavePorts(General::InterfaceMode mode)
{
    return mode == General::MASTER || mode == General::MIRROREDMASTER || mode == General::SLAVE
        || mode == General::MIRROREDSLAVE;
}

// A width of 0 or less leaves the wire port's width unset instead of writing a number.
QSharedPointer<WirePort> newWirePort(DirectionTypes::Direction direction, int width)
{
    auto port = QSharedPointer<WirePort>::create();
    port->setDirection(direction);
    if (width > 0)
    {
        port->setWidth(QString::number(width));
    }
    return port;
}
}

// The editor starts with null definitions and gets the real ones in initializePage(), since the
// interface's references may still change after the page is built.
BusInterfaceWizardBusDefinitionEditorPage::BusInterfaceWizardBusDefinitionEditorPage(
    QSharedPointer<Component> component, QSharedPointer<BusInterface> busInterface, LibraryInterface* library,
    const QStringList& portNames, const VLNV& absDefVLNV, QSharedPointer<ExpressionParser> expressionParser,
    bool descriptionsNameSignals, QWidget* parent) :
    QWizardPage(parent),
    component_(component),
    busInterface_(busInterface),
    library_(library),
    absDefVLNV_(absDefVLNV),
    portNames_(portNames),
    editor_(new BusDefinitionEditor(this, library, QSharedPointer<BusDefinition>(),
        QSharedPointer<AbstractionDefinition>(), true)),
    descriptionsNameSignals_(descriptionsNameSignals),
    expressionParser_(expressionParser)
{
    setTitle(tr("Bus Definition"));
    setSubTitle(tr("Verify the logical signals in the bus definition."));
    setFinalPage(false);

    connect(editor_, &BusDefinitionEditor::portRenamed,
        this, &BusInterfaceWizardBusDefinitionEditorPage::portRenamed, Qt::UniqueConnection);
    connect(editor_, &BusDefinitionEditor::portRemoved,
        this, &BusInterfaceWizardBusDefinitionEditorPage::portRemoved, Qt::UniqueConnection);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(editor_);
}

// The editor is a child widget of this page and lives no longer than it does.
BusDefinitionEditor* BusInterfaceWizardBusDefinitionEditorPage::editor() const
{
    return editor_;
}

// QWizard calls this each time the page is reached by Next, so everything here must work on a
// repeated visit: the table is rebuilt from nothing and the preparation is chosen again.
void BusInterfaceWizardBusDefinitionEditorPage::initializePage()
{
    QSharedPointer<AbstractionDefinition> absDef = loadAbstraction();
    signalMap_.clear();
    const bool own = isOwnDefinition();
    const General::InterfaceMode mode = busInterface_->getInterfaceMode();

    // NONE stays when the abstraction definition can't be loaded, or when it is a foreign one with
    // no signal or several signals for this mode. No signal is then picked for the ports, and
    // createPortMaps() yields an empty list.
    preparation_ = Preparation::NONE;
    if (own && absDef)
    {
        preparation_ = Preparation::GENERATED;
        createSignalsFromPorts(absDef);
    }
    else if (absDef && absDef->getPortNames(mode).size() == 1)
    {
        preparation_ = Preparation::SINGLE_SIGNAL;
        const QString signalName = absDef->getPortNames(mode).first();
        mapPortsToSingleSignal(signalName, absDef->getPortDirection(signalName, mode));
    }

    // The editor gets the definition after createSignalsFromPorts() has filled it, so that it is
    // handed the new signals and not the earlier content.
    editor_->setAbsDef(absDef);
    if (library_)
    {
        editor_->setBusDef(library_->getModel(busInterface_->getBusType()).dynamicCast<BusDefinition>());
    }
    editor_->setProtection(!own);
}

// Returning false keeps the wizard on this page. The order is check, save, then map; a later step
// relies on the earlier ones having succeeded.
bool BusInterfaceWizardBusDefinitionEditorPage::validatePage()
{
    // Definitions shown locked are not the user's to mend here: their faults never block Next.
    QVector<QString> errors;
    if (!editor_->isProtected() && !editor_->validate(errors))
    {
        UserDialogs::instance().showMessage({QMessageBox::Warning, tr("Warning"),
            tr("Bus definition has the following error(s):\n") + QStringList(errors.toList()).join(QLatin1Char('\n')),
            QString(), QMessageBox::Ok, QMessageBox::NoButton, this, QString(), {}});
        return false;
    }

    // A failed write leaves the library with the definition as it was: port maps made from it
    // would silently lose the signals, so the user stays here (the library has said why).
    if (isOwnDefinition() && !editor_->save())
    {
        return false;
    }
    // This also runs for locked definitions, whose single signal may have been given ports in
    // initializePage().
    createPortMaps();
    return true;
}

// Several ports may share one signal, so the whole table is searched and every match is changed.
// With the old name left in place, createPortMaps() would no longer find the signal and would drop
// those ports.
void BusInterfaceWizardBusDefinitionEditorPage::portRenamed(const QString& oldName, const QString& newName)
{
    for (auto it = signalMap_.begin(); it != signalMap_.end(); ++it)
    {
        if (it.value() == oldName)
        {
            it.value() = newName;
        }
    }
}

// A removal that concerns another mode leaves the table alone, as the signal still exists for this
// interface's mode. INTERFACE_MODE_COUNT names no single mode here and is taken to cover this one
// too.
void BusInterfaceWizardBusDefinitionEditorPage::portRemoved(const QString& portName, General::InterfaceMode mode)
{
    if (mode != busInterface_->getInterfaceMode() && mode != General::INTERFACE_MODE_COUNT)
    {
        return;
    }
    for (auto it = signalMap_.begin(); it != signalMap_.end();)
    {
        // erase() already returns the following entry, so the iterator is advanced by hand only
        // when nothing was erased.
        it = it.value() == portName ? signalMap_.erase(it) : std::next(it);
    }
}

// Only the first abstraction type counts on this page. An interface without one, or one without a
// reference, gives a default VLNV, which callers test with isValid().
VLNV BusInterfaceWizardBusDefinitionEditorPage::abstractionReference() const
{
    QSharedPointer<QList<QSharedPointer<AbstractionType>>> abstractions = busInterface_->getAbstractionTypes();
    if (!abstractions || abstractions->isEmpty() || !abstractions->first()->getAbstractionRef())
    {
        return VLNV();
    }
    return *abstractions->first()->getAbstractionRef();
}

// The validity test keeps an empty VLNV given to the page from matching the empty one that
// abstractionReference() returns when nothing is set. The result decides whether signals are
// generated, the editor is unlocked and the definition is saved.
bool BusInterfaceWizardBusDefinitionEditorPage::isOwnDefinition() const
{
    return absDefVLNV_.isValid() && absDefVLNV_ == abstractionReference();
}

// The result is null without a library, without a valid reference, or when the library's model is
// not an abstraction definition, so callers must test it.
QSharedPointer<AbstractionDefinition> BusInterfaceWizardBusDefinitionEditorPage::loadAbstraction() const
{
    const VLNV reference = abstractionReference();
    if (!library_ || !reference.isValid())
    {
        return QSharedPointer<AbstractionDefinition>();
    }
    return library_->getModel(reference).dynamicCast<AbstractionDefinition>();
}

// Without descriptions as names, each port gets a signal of its own, named after the port in upper
// case. With them, ports whose descriptions agree apart from the bit index share a signal. For
// example, 1-bit ports described as "data[0]" and "data[3]" both map to DATA, which starts with
// width 0 + 1 = 1 and is widened to 3 + 1 = 4.
void BusInterfaceWizardBusDefinitionEditorPage::createSignalsFromPorts(QSharedPointer<AbstractionDefinition> absDef)
{
    QSharedPointer<QList<QSharedPointer<PortAbstraction>>> logicalPorts = absDef->getLogicalPorts();
    // Earlier signals go first; otherwise a second visit to the page would append the same ones
    // again.
    logicalPorts->clear();
    // Signals made in this run by name, for descriptions that repeat.
    QMap<QString, QSharedPointer<PortAbstraction>> madeByName;
    for (const QString& portName : portNames_)
    {
        QSharedPointer<Port> port = component_->getPort(portName);
        if (!port)
        {
            continue;
        }
        const int width = portWidth(*port);
        QString signalName;
        if (!descriptionsNameSignals_)
        {
            signalName = port->name().toUpper();
            logicalPorts->append(createLogicalSignal(signalName, port->getDirection(), width));
        }
        else
        {
            signalName = port->description().toUpper();
            const QRegularExpressionMatch match = bitIndexPattern().match(signalName);
            // A description without an index places the port at bit 0, so the signal must be at
            // least as wide as the port.
            const int bitIndex = match.hasMatch() ? match.captured(1).toInt() : 0;
            // The index is read before this line strips it from the name. Every bracketed number
            // is removed, though only the first one was read.
            signalName.remove(bitIndexPattern());
            QSharedPointer<PortAbstraction> existing = madeByName.value(signalName);
            if (existing)
            {
                // The signal keeps the direction of the port that created it; later ports can only
                // change its width.
                widenSignal(existing, bitIndex + width);
            }
            else
            {
                QSharedPointer<PortAbstraction> signal =
                    createLogicalSignal(signalName, port->getDirection(), bitIndex + width);
                logicalPorts->append(signal);
                madeByName.insert(signalName, signal);
            }
        }
        signalMap_.insert(portName, signalName);
    }
}

// The port's own direction goes to the side the interface plays, and the mirrored direction to the
// opposite side, so one port describes both ends of the bus. Modes that are neither master nor
// slave get a single system port with the direction unchanged.
QSharedPointer<PortAbstraction> BusInterfaceWizardBusDefinitionEditorPage::createLogicalSignal(const QString& name,
    DirectionTypes::Direction direction, int width) const
{
    auto signal = QSharedPointer<PortAbstraction>::create();
    signal->setLogicalName(name);
    auto wire = QSharedPointer<WireAbstraction>::create();
    const General::InterfaceMode mode = busInterface_->getInterfaceMode();
    const DirectionTypes::Direction mirrored = DirectionTypes::convert2Mirrored(direction);
    if (mode == General::MASTER || mode == General::MIRROREDMASTER)
    {
        wire->setMasterPort(newWirePort(direction, width));
        wire->setSlavePort(newWirePort(mirrored, width));
    }
    else if (mode == General::SLAVE || mode == General::MIRROREDSLAVE)
    {
        wire->setMasterPort(newWirePort(mirrored, width));
        wire->setSlavePort(newWirePort(direction, width));
    }
    else
    {
        wire->addSystemPort(newWirePort(direction, width));
    }
    signal->setWire(wire);
    return signal;
}

// Master and slave modes keep the width in both of their wire ports; the other modes have only
// the one system wire port that the signal was made with.
void BusInterfaceWizardBusDefinitionEditorPage::widenSignal(QSharedPointer<PortAbstraction> signal, int width) const
{
    QSharedPointer<WireAbstraction> wire = signal->getWire();
    QList<QSharedPointer<WirePort>> ports;
    if (hasMasterAndSlavePorts(busInterface_->getInterfaceMode()))
    {
        ports << wire->getMasterPort() << wire->getSlavePort();
    }
    else if (!wire->getSystemPorts()->isEmpty())
    {
        ports << wire->getSystemPorts()->first();
    }
    if (ports.isEmpty() || !ports.first())
    {
        return;
    }
    // The width never shrinks: a signal of width 8 stays at 8 when a port needs only 4 bits. The
    // first port's width stands for both sides, which createLogicalSignal() made equal.
    const QString widened = QString::number(std::max(evaluate(ports.first()->getWidth()), width));
    for (const QSharedPointer<WirePort>& port : ports)
    {
        if (port)
        {
            port->setWidth(widened);
        }
    }
}

// A port fits when its direction equals the signal's or when either of them is INOUT. Others stay
// out of signalMap_ and so get no port map.
void BusInterfaceWizardBusDefinitionEditorPage::mapPortsToSingleSignal(const QString& signalName,
    DirectionTypes::Direction signalDirection)
{
    for (const QString& portName : portNames_)
    {
        QSharedPointer<Port> port = component_->getPort(portName);
        if (!port)
        {
            continue;
        }
        const DirectionTypes::Direction portDirection = port->getDirection();
        if (signalDirection == DirectionTypes::INOUT || portDirection == DirectionTypes::INOUT
            || signalDirection == portDirection)
        {
            signalMap_.insert(portName, signalName);
        }
    }
}

// Builds one port map for each port whose signal exists in the current mode, joining the whole
// physical port to a slice of the signal. The slice comes from the index in the description, from
// a running offset, or otherwise starts at bit 0.
void BusInterfaceWizardBusDefinitionEditorPage::createPortMaps()
{
    auto portMaps = QSharedPointer<QList<QSharedPointer<PortMap>>>::create();
    QSharedPointer<AbstractionDefinition> absDef =
        preparation_ == Preparation::NONE ? QSharedPointer<AbstractionDefinition>() : loadAbstraction();
    const General::InterfaceMode mode = busInterface_->getInterfaceMode();
    const bool indexFromDescription = preparation_ == Preparation::SINGLE_SIGNAL || descriptionsNameSignals_;
    int offset = 0;
    for (const QString& portName : portNames_)
    {
        QSharedPointer<Port> port = component_->getPort(portName);
        const QString signalName = signalMap_.value(portName);
        // The name is checked against the freshly loaded definition, so a port whose signal is not
        // there for this mode is left out rather than mapped to nothing.
        if (!absDef || !port || !absDef->hasPort(signalName, mode))
        {
            continue;
        }
        const int width = std::max(portWidth(*port), 1);
        const int high = width - 1;
        const QRegularExpressionMatch match = bitIndexPattern().match(port->description());
        int left = high;
        int right = 0;
        if (indexFromDescription && match.hasMatch())
        {
            // The index gives the lowest logical bit: a 4-bit port described as "data[4]" takes
            // bits 7 down to 4. Such a port does not move the running offset.
            right = match.captured(1).toInt();
            left = right + high;
        }
        else if (preparation_ == Preparation::SINGLE_SIGNAL)
        {
            // Ports without an index are stacked in selection order: widths 8 and 4 take bits 7 to
            // 0 and then 11 to 8, leaving the offset at 12.
            right = offset;
            left = offset + width - 1;
            offset += width;
        }

        QSharedPointer<PortAbstraction> signal = absDef->getPort(signalName);
        const QString signalWidth = signal && signal->getWire() ? signal->getWire()->getWidth(mode) : QString();
        // The highest logical bit must lie below the signal's width: with width 8, bit 7 fits and
        // bit 8 does not. The port is then skipped whole, not cut, but the offset has already
        // moved past it. An unset width sets no limit.
        if (!signalWidth.isEmpty() && left >= signalWidth.toInt())
        {
            continue;
        }

        auto portMap = QSharedPointer<PortMap>::create();
        auto logical = QSharedPointer<PortMap::LogicalPort>::create(signalName);
        logical->range = QSharedPointer<Range>::create(QString::number(left), QString::number(right));
        portMap->setLogicalPort(logical);
        auto physical = QSharedPointer<PortMap::PhysicalPort>::create(portName);
        physical->partSelect = QSharedPointer<PartSelect>::create(QString::number(high), QStringLiteral("0"));
        portMap->setPhysicalPort(physical);
        portMaps->append(portMap);
    }

    QSharedPointer<QList<QSharedPointer<AbstractionType>>> abstractions = busInterface_->getAbstractionTypes();
    if (abstractions && !abstractions->isEmpty())
    {
        // The list is replaced even when it is empty, so maps from an earlier visit don't survive.
        abstractions->first()->setPortMaps(portMaps);
    }
}

// The bounds may come in either order: 7 and 0 give 8 bits, and so do 0 and 7. Equal bounds give
// 1.
int BusInterfaceWizardBusDefinitionEditorPage::portWidth(const Port& port) const
{
    const int left = evaluate(port.getLeftBound());
    const int right = evaluate(port.getRightBound());
    return std::abs(left - right) + 1;
}

int BusInterfaceWizardBusDefinitionEditorPage::evaluate(const QString& expression) const
{
    // Text that is no number counts as 0.
    return expressionParser_->parseExpression(expression).toInt();
}
