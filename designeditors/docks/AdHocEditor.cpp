/*
 * Shows the name, direction and bounds of one ad hoc port and lets its tie-off be edited.
 * setAdHocPort takes the port with its diagram and edit provider, points the shared parameter
 * finder at the port's component and fills the fields. A finished edit goes through
 * onTiedValueChanged to createTieOffCommand, which looks up the design's connection holding the
 * present tie-off and runs an undo command from the old text to the new one. An empty instance
 * name stands for a top-level port throughout, and decides both which ports may be tied off and
 * which references are searched.
 */
#include "AdHocEditor.h"

#include "DockHeight.h"

#include <common/IEditProvider.h>
#include <designeditors/framework/ComponentItem.h>
#include <designeditors/framework/DesignDiagram.h>
#include <designeditors/hwdesign/AdHocItem.h>
#include <designeditors/hwdesign/AdHocPortItem.h>
#include <designeditors/hwdesign/AdHocTieOffChangeCommand.h>
#include <docmodel/common/DirectionTypes.h>
#include <docmodel/common/ValueFormatter.h>
#include <docmodel/component/Port.h>
#include <docmodel/design/AdHocConnection.h>
#include <docmodel/design/Design.h>
#include <docmodel/design/PortReference.h>
#include <expressions/ComponentParameterFinder.h>
#include <expressions/ExpressionFormatter.h>
#include <expressions/IPXactSystemVerilogParser.h>
#include <expressions/editors/ComponentParameterModel.h>
#include <expressions/editors/ExpressionEditor.h>
#include <expressions/editors/ParameterCompleter.h>

#include <QFormLayout>
#include <QLabel>

namespace
{
const QString OPEN_WORD = QStringLiteral("open");
const QString DEFAULT_WORD = QStringLiteral("default");

// Case is ignored, so "Open" and "OPEN" count as the reserved word too.
bool isWord(const QString& text, const QString& word)
{
    return text.compare(word, Qt::CaseInsensitive) == 0;
}

constexpr int FOLDED_HEIGHT = 20;
}

// One finder, without a component at first, serves the parser, the formatter, the expression
// editor and the parameter model, so a single setComponent call later switches them all. It is
// declared before them in the class and must stay so, since members are built in that order and
// the others take it in their constructors.
AdHocEditor::AdHocEditor(QWidget* parent) :
    QWidget(parent),
    finder_(new ComponentParameterFinder(QSharedPointer<const Component>())),
    parser_(new IPXactSystemVerilogParser(finder_)),
    formatter_(new ExpressionFormatter(finder_)),
    nameLabel_(new QLabel(this)),
    directionLabel_(new QLabel(this)),
    leftBoundLabel_(new QLabel(this)),
    rightBoundLabel_(new QLabel(this)),
    tieOffEditor_(new ExpressionEditor(finder_, this)),
    parameterModel_(new ComponentParameterModel(finder_, this))
{
    // The title and name of the main window's dock that holds the editor.
    setWindowTitle(tr("Ad hoc Port Details"));
    setObjectName(QStringLiteral("Ad hoc Port Details"));

    tieOffEditor_->setFixedHeight(FOLDED_HEIGHT);
    parameterModel_->setExpressionParser(parser_);
    auto* completer = new ParameterCompleter(this);
    completer->setModel(parameterModel_);
    tieOffEditor_->setCompleter(completer);
    tieOffEditor_->setReservedWords({OPEN_WORD, DEFAULT_WORD});
    connect(tieOffEditor_, &ExpressionEditor::editingFinished, this, &AdHocEditor::onTiedValueChanged);

    auto* layout = new QFormLayout(this);
    layout->addRow(tr("Name:"), nameLabel_);
    layout->addRow(tr("Direction:"), directionLabel_);
    layout->addRow(tr("Left bound:"), leftBoundLabel_);
    layout->addRow(tr("Right bound:"), rightBoundLabel_);
    layout->addRow(tr("Tied value:"), tieOffEditor_);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

// A null port, or one that is not ad hoc, leaves the port shown before in place. Otherwise the old
// port is forgotten first, which also ends the connection to its destroyed signal.
void AdHocEditor::setAdHocPort(AdHocItem* port, DesignDiagram* diagram, QSharedPointer<IEditProvider> editProvider)
{
    if (!port || !port->isAdHoc())
    {
        return;
    }

    forgetPort();
    port_ = port;
    diagram_ = diagram;
    editProvider_ = editProvider;
    connect(port_, &QObject::destroyed, this, &AdHocEditor::forgetPort);
    showFields(true);

    QSharedPointer<Port> portModel = port_->getPort();
    // The component has to be set before the bounds and the tie-off are formatted, since the
    // parser resolves parameters through this finder.
    finder_->setComponent(port_->getOwnerComponent());
    // The completion lists the parameters of the shown port's component.
    parameterModel_->resetParameterModel();
    if (!portModel)
    {
        // Nothing of a missing port is evaluated, and no stale texts of another port stay.
        for (QLabel* label : {nameLabel_, directionLabel_, leftBoundLabel_, rightBoundLabel_})
        {
            label->clear();
        }
        tieOffEditor_->setEnabled(false);
        showTieOff(QString());
        DockHeight::release(this);
        return;
    }

    nameLabel_->setText(portModel->name());
    directionLabel_->setText(DirectionTypes::direction2Str(portModel->getDirection()));
    leftBoundLabel_->setText(formatValue(portModel->getLeftBound()));
    rightBoundLabel_->setText(formatValue(portModel->getRightBound()));
    showTieOff(shownTieOff(instanceName()));
    DockHeight::release(this);
}

void AdHocEditor::clear()
{
    // Hiding a focused editor finishes its edit; with the port forgotten first, that edit does
    // nothing.
    forgetPort();
    showFields(false);
    DockHeight::limit(this, DockHeight::FOLDED);
}

void AdHocEditor::onTiedValueChanged()
{
    // The signal can arrive when no port is held, as when clear hides the focused editor.
    if (!port_ || !diagram_ || !port_->getPort())
    {
        return;
    }
    // Commits the word still being typed, so that the expression read next includes it.
    tieOffEditor_->commitCurrentWord();
    const QString newValue = tieOffEditor_->getExpression();
    updateToolTip(newValue);
    createTieOffCommand(newValue);
}

void AdHocEditor::forgetPort()
{
    // Without the disconnect, the destruction of an earlier port would later wipe the port shown
    // by then. When the port's own destruction leads here, the QPointer is already null and the
    // step is skipped.
    if (port_)
    {
        disconnect(port_, nullptr, this, nullptr);
    }
    port_.clear();
    diagram_.clear();
    editProvider_.clear();
}

void AdHocEditor::showFields(bool show)
{
    for (QWidget* field : std::initializer_list<QWidget*> {nameLabel_, directionLabel_, leftBoundLabel_,
             rightBoundLabel_, tieOffEditor_})
    {
        field->setVisible(show);
    }
}

// Inputs of an instance and outputs of the top level may be tied off, and inout ports in both
// places; an instance's output gives an empty text. Besides returning the text, this enables or
// disables the editor: in a protected design an allowed port still shows its value but cannot be
// edited. The port and its model must exist, which setAdHocPort checks before the call.
QString AdHocEditor::shownTieOff(const QString& instance) const
{
    const DirectionTypes::Direction direction = port_->getPort()->getDirection();
    const bool instancePort = !instance.isEmpty();
    const bool allowed = direction == DirectionTypes::INOUT || (instancePort && direction == DirectionTypes::IN) ||
        (!instancePort && direction == DirectionTypes::OUT);
    tieOffEditor_->setEnabled(allowed && diagram_ && !diagram_->isProtected());
    return allowed ? getCurrentTieOff(instance) : QString();
}

void AdHocEditor::showTieOff(const QString& value)
{
    // Filling the editor must not look like an edit by the user, which would lead to an undo
    // command. The previous blocking state is put back instead of plain false, so a block set by a
    // caller survives.
    const bool wasBlocked = tieOffEditor_->blockSignals(true);
    tieOffEditor_->setExpression(value);
    updateToolTip(value);
    tieOffEditor_->blockSignals(wasBlocked);
}

QString AdHocEditor::instanceName() const
{
    auto* instancePort = qobject_cast<AdHocPortItem*>(port_.data());
    if (instancePort && instancePort->getOwnerItem())
    {
        return instancePort->getOwnerItem()->name();
    }
    return QString();
}

// "default" evaluates the port's own default value, "open" has no value and gives an empty text,
// and everything else is parsed as an expression. With a default value of 2+3, "default" is parsed
// as 2+3.
QString AdHocEditor::parseTieOffValue(const QString& value) const
{
    if (isWord(value, DEFAULT_WORD))
    {
        // A port without a default value has nothing to evaluate.
        QSharedPointer<Port> portModel = port_ ? port_->getPort() : QSharedPointer<Port>();
        return portModel && !portModel->getDefaultValue().isEmpty()
            ? parser_->parseExpression(portModel->getDefaultValue())
            : QString();
    }
    if (isWord(value, OPEN_WORD))
    {
        return QString();
    }
    return parser_->parseExpression(value);
}

// Empty and plain values come back untouched. A valid expression is evaluated and shown in the
// base the parser finds for it, and an invalid one becomes "n/a".
QString AdHocEditor::formatValue(const QString& expression) const
{
    if (expression.isEmpty() || parser_->isPlainValue(expression))
    {
        return expression;
    }
    if (parser_->isValidExpression(expression))
    {
        return ValueFormatter().format(parser_->parseExpression(expression), parser_->baseForExpression(expression));
    }
    return tr("n/a");
}

// Returns the first connection with a tied value that refers to the port; connections without one
// are passed over, even when they name the port. For an instance both names must match, so port
// clk of uart_0 does not pick up clk of uart_1. For a top-level port the external references are
// searched by port name alone.
QSharedPointer<AdHocConnection> AdHocEditor::findTieOffConnection(const QString& instance) const
{
    QSharedPointer<Design> design = diagram_ ? diagram_->getDesign() : QSharedPointer<Design>();
    if (!design || !design->getAdHocConnections() || !port_)
    {
        return QSharedPointer<AdHocConnection>();
    }
    const QString portName = port_->name();
    for (const QSharedPointer<AdHocConnection>& connection : *design->getAdHocConnections())
    {
        if (connection->getTiedValue().isEmpty())
        {
            continue;
        }
        const auto references =
            instance.isEmpty() ? connection->getExternalPortReferences() : connection->getInternalPortReferences();
        if (!references)
        {
            continue;
        }
        for (const QSharedPointer<PortReference>& reference : *references)
        {
            if (reference->getPortRef() == portName &&
                (instance.isEmpty() || reference->getComponentRef() == instance))
            {
                return connection;
            }
        }
    }
    return QSharedPointer<AdHocConnection>();
}

QString AdHocEditor::getCurrentTieOff(const QString& instance) const
{
    QSharedPointer<AdHocConnection> connection = findTieOffConnection(instance);
    return connection ? connection->getTiedValue() : QString();
}

void AdHocEditor::updateToolTip(const QString& value)
{
    if (isWord(value, OPEN_WORD))
    {
        tieOffEditor_->setToolTip(tr("Open"));
        return;
    }
    const QString parsed = parseTieOffValue(value);
    // An empty result for "default" means that the port has no default value to show, so the tool
    // tip says that instead.
    if (parsed.isEmpty() && isWord(value, DEFAULT_WORD))
    {
        tieOffEditor_->setToolTip(tr("No default value defined for port ") + (port_ ? port_->name() : QString()));
        return;
    }
    tieOffEditor_->setToolTip(formatValue(parsed));
}

void AdHocEditor::createTieOffCommand(const QString& newValue)
{
    const QString instance = instanceName();
    const QString parsedNew = parseTieOffValue(newValue);
    QSharedPointer<AdHocConnection> connection = findTieOffConnection(instance);
    const QString oldValue = connection ? connection->getTiedValue() : QString();
    const QString parsedOld = connection ? parseTieOffValue(oldValue) : QString();
    // A missing connection counts as an empty old value, so leaving an untied port's field empty
    // creates no command. The texts are compared as written, not as evaluated: changing 4 to 2+2
    // is an edit.
    if (newValue == oldValue)
    {
        return;
    }

    QSharedPointer<QUndoCommand> command(new AdHocTieOffChangeCommand(port_, connection, newValue, parsedNew,
        formatter_->replaceIdsWithNames(newValue), parser_->baseForExpression(newValue), oldValue, parsedOld,
        formatter_->replaceIdsWithNames(oldValue), parser_->baseForExpression(oldValue), diagram_));
    // Without a provider the change is still made by the redo below, but it leaves no undo record.
    if (editProvider_)
    {
        editProvider_->addCommand(command);
    }
    command->redo();
    emit contentChanged();
}
