/*
 * Turns one component instance into data ready to be written as Verilog: parameter values, port
 * ranges and defaults, and the links from bus interface ports to physical ports. parseInstance
 * drives the work and builds two lookup scopes, one over the values as written and one over copies
 * of the values as the documents give them. Parameters are settled first, because port bounds are
 * evaluated from them, and port assignments come last, because they join the interfaces and ports
 * collected before. Problems found on the way are reported as errors, and the faulty value or
 * interface is replaced or left out while parsing goes on.
 */
#include "MetaInstance.h"

#include "MessagePasser.h"
#include "ParameterValues.h"
#include "VerilogExpression.h"

#include <docmodel/common/ConfigurableElementValue.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/common/PortSlice.h>
#include <docmodel/component/AbstractionType.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/PortMap.h>
#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/definitions/PortAbstraction.h>
#include <docmodel/design/ComponentInstance.h>

#include <expressions/ComponentParameterFinder.h>
#include <expressions/ExpressionFormatter.h>
#include <expressions/IPXactSystemVerilogParser.h>
#include <expressions/ListParameterFinder.h>
#include <expressions/MultipleParameterFinder.h>

// The document list is created here and later refilled in place, because parseInstance hands this
// very list to a finder. The component instance and both finders stay null until parseInstance
// runs.
MetaInstance::MetaInstance(LibraryInterface* library, MessagePasser* messages,
                           QSharedPointer<Component> component, QSharedPointer<View> activeView) :
    MetaComponent(messages, component, activeView),
    library(library),
    interfaces(QSharedPointer<QMap<QString, QSharedPointer<MetaInterface>>>::create()),
    documentValues(QSharedPointer<QList<QSharedPointer<Parameter>>>::create())
{
}

// A level's wires point back at the ports of its top, and its interconnections at the top's
// interfaces. The instance is the last to render its ports, so dropping its links when it goes
// lets those cycles go too.
MetaInstance::~MetaInstance()
{
    // The port objects themselves are shared and may outlive the instance; whoever still holds one
    // finds its assignments empty from here on.
    for (const QSharedPointer<MetaPort>& port : *ports)
    {
        port->upperAssignments.clear();
        port->lowerAssignments.clear();
    }
    for (const QSharedPointer<MetaInterface>& metaInterface : *interfaces)
    {
        metaInterface->upperInterconnection.clear();
        metaInterface->lowerInterconnection.clear();
    }
}

// Entry point that runs the parse steps in their required order. The component may be null, in
// which case just the component instance is stored and parameters, interfaces and ports are left
// as they were.
void MetaInstance::parseInstance(QSharedPointer<ComponentInstance> componentInstance,
                                 QSharedPointer<ParameterFinder> parentFinder,
                                 QSharedPointer<QList<QSharedPointer<ConfigurableElementValue>>> configurableValues,
                                 QSharedPointer<ParameterFinder> parentDocumentFinder)
{
    // Stored before the null check, so that getComponentInstance also answers for an instance
    // whose component is missing.
    this->componentInstance = componentInstance;
    if (component.isNull())
    {
        return;
    }

    // The instance's own list first, shared, so that values set while parsing are seen at once.
    QSharedPointer<ListParameterFinder> ownFinder = QSharedPointer<ListParameterFinder>::create();
    ownFinder->setParameterList(parameters);
    QSharedPointer<MultipleParameterFinder> finder = QSharedPointer<MultipleParameterFinder>::create();
    finder->addFinder(ownFinder);
    // The component's other parameters, those of its bus interfaces say, which ports may refer to.
    QSharedPointer<ComponentParameterFinder> componentFinder = QSharedPointer<ComponentParameterFinder>::create(component);
    componentFinder->setActiveView(activeView);
    finder->addFinder(componentFinder);
    // With the enclosing level's finder in scope, a value configured by the design can refer to a
    // parameter of that level. It is added last, behind the instance's own finders.
    if (parentFinder)
    {
        finder->addFinder(parentFinder);
    }
    QSharedPointer<ExpressionParser> parser = QSharedPointer<IPXactSystemVerilogParser>::create(finder);
    // Set before the steps below, because writeLiterals and namingFormatter read this member
    // instead of taking the scope as an argument.
    scopeFinder = finder;

    // The same scope again, but over the documents' values. The list is still to be filled:
    // parseParameters clears and appends to the same list object, which the finder shares, so
    // replacing the pointer there would leave this finder looking at a stale list.
    auto ownDocumentFinder = QSharedPointer<ListParameterFinder>::create();
    ownDocumentFinder->setParameterList(documentValues);
    auto documentScope = QSharedPointer<MultipleParameterFinder>::create();
    documentScope->addFinder(ownDocumentFinder);
    documentScope->addFinder(componentFinder);
    if (parentDocumentFinder)
    {
        documentScope->addFinder(parentDocumentFinder);
    }
    documentFinder = documentScope;

    // Reset here because the flag is only ever raised while values are written, so a result from
    // an earlier parse would otherwise persist.
    valuesReplaced = false;
    parseParameters(parser, configurableValues);
    // Only where a value in scope was written as 0 do the documents' values judge otherwise.
    if (!valuesReplaced && !parentDocumentFinder)
    {
        documentFinder.clear();
    }
    // Interfaces and ports must both exist before parsePortAssignments, which looks up its ports
    // by name in the one and iterates over the other. parsePorts in turn needs the parameters
    // already settled.
    parseInterfaces();
    parsePorts(parser);
    parsePortAssignments(parser);
    // From here on, messages can name just the instance's own parameters, since namingFormatter
    // falls back to them. Clearing also drops this member's hold on the parent's finder.
    scopeFinder.clear();
}

// Works in passes over the parameter list: configured values are set, self-references broken,
// copies taken, literals written, and then the remaining values evaluated. Values are replaced in
// place, so a parameter evaluated later sees the written value of an earlier one.
void MetaInstance::parseParameters(QSharedPointer<ExpressionParser> parser,
                                   QSharedPointer<QList<QSharedPointer<ConfigurableElementValue>>> configurableValues)
{
    if (configurableValues)
    {
        for (const QSharedPointer<Parameter>& parameter : *parameters)
        {
            for (const QSharedPointer<ConfigurableElementValue>& value : *configurableValues)
            {
                // Matching goes by the parameter's value id, not its name. The first match wins:
                // with two entries for one id, 8 and then 16, the parameter gets 8. A parameter
                // without an entry keeps the value it had.
                if (value && value->getReferenceId() == parameter->getValueId())
                {
                    parameter->setValue(value->getConfigurableValue());
                    break;
                }
            }
        }
    }

    // Evaluated, such a value gives the invalid result, which would be written as 0 unsaid.
    breakSelfReferences(namingFormatter());
    // Taken after the configured values are in and self-references are broken, but before anything
    // is rewritten. The entries are copies, so the setValue calls below do not reach them.
    documentValues->clear();
    for (const QSharedPointer<Parameter>& parameter : *parameters)
    {
        documentValues->append(QSharedPointer<Parameter>::create(*parameter));
    }

    // These parameters already hold their Verilog text, so the loop below must not evaluate their
    // values again. Their bounds are still evaluated.
    const QSet<QSharedPointer<Parameter>> literals = writeLiterals(*parser);
    for (const QSharedPointer<Parameter>& parameter : *parameters)
    {
        // One bound is enough to make a vector; the empty side then takes the empty-expression
        // path of writtenResult. This is determined before the bounds are rewritten.
        const bool vector = !parameter->getVectorLeft().isEmpty() || !parameter->getVectorRight().isEmpty();
        const QString owner = QStringLiteral("parameter ") + parameter->name();
        if (!literals.contains(parameter))
        {
            // Passing the flag records that a 0 stands in for the real value, which makes
            // parseInstance keep the document scope. The bounds below do not pass it, so a bound
            // replaced by 0 is reported without that effect.
            parameter->setValue(
                evaluatedForWriting(parser, parameter->getValue(), QStringLiteral("value"), owner, &valuesReplaced));
            // A one-bit parameter keeps its width; evaluated, a boolean reads as 0 or 1.
            const QString type = parameter->getType();
            // A bit parameter whose value evaluates to 1 becomes 1'b1. A value of 3 is left as 3,
            // and a bit vector with bounds 3 and 0 keeps a plain 1, since its width comes from the
            // bounds.
            if ((type == QLatin1String("bit") || type == QLatin1String("bool")) && !vector)
            {
                if (parameter->getValue() == QLatin1String("0") || parameter->getValue() == QLatin1String("1"))
                {
                    parameter->setValue(QStringLiteral("1'b") + parameter->getValue());
                }
            }
        }
        const QString bound = QStringLiteral("bound");
        if (vector)
        {
            parameter->setVectorLeft(evaluatedForWriting(parser, parameter->getVectorLeft(), bound, owner));
            parameter->setVectorRight(evaluatedForWriting(parser, parameter->getVectorRight(), bound, owner));
        }
        // The module's declaration writes the array bounds as they stand.
        for (const QString& arrayBound : {QStringLiteral("corvena:arrayLeft"), QStringLiteral("corvena:arrayRight")})
        {
            // Absent attributes stay absent; evaluating them regardless would give a scalar
            // parameter array bounds.
            if (parameter->hasAttribute(arrayBound))
            {
                parameter->setAttribute(arrayBound,
                                        evaluatedForWriting(parser, parameter->getAttribute(arrayBound), bound, owner));
            }
        }
    }
}

// A text names no parameter, so whether it is one does not depend on the order of evaluation.
QSet<QSharedPointer<Parameter>> MetaInstance::writeLiterals(const ExpressionParser& parser) const
{
    // Collected in full before the first value is judged, so that a parameter later in the list is
    // known as a name too.
    QSet<QString> names;
    for (const QSharedPointer<Parameter>& parameter : *parameters)
    {
        names.insert(parameter->name());
    }

    // Called on its own, the instance knows its own parameters alone.
    ListParameterFinder ownFinder;
    ownFinder.setParameterList(parameters);
    // This reference may point at the local finder, which therefore has to live for the whole
    // function.
    const ParameterFinder& finder = scopeFinder ? *scopeFinder : ownFinder;

    QSet<QSharedPointer<Parameter>> literals;
    for (const QSharedPointer<Parameter>& parameter : *parameters)
    {
        const QString literal =
            ParameterValues::literalFor(parameter->getValue(), parameter->getType(), parser, finder, names);
        // An empty result means the value is not a literal; it is left untouched for
        // parseParameters to evaluate.
        if (!literal.isEmpty())
        {
            parameter->setValue(literal);
            literals.insert(parameter);
        }
    }
    return literals;
}

// Keeps an interface only when its first abstraction type leads to an abstraction definition.
// Others are reported and left out, so their port maps produce no assignments.
void MetaInstance::parseInterfaces()
{
    const QString componentName = component->getVlnv().toString();
    for (const QSharedPointer<BusInterface>& busInterface : *component->getBusInterfaces())
    {
        if (busInterface.isNull())
        {
            continue;
        }

        const QSharedPointer<QList<QSharedPointer<AbstractionType>>> types = busInterface->getAbstractionTypes();
        // Further abstraction types are not consulted, even when the first one turns out to be
        // unusable.
        if (types->isEmpty() || types->first().isNull())
        {
            sendError(QStringLiteral("Component %1: Bus interface %2 does not have an abstraction type!")
                          .arg(componentName, busInterface->name()));
            continue;
        }

        const QSharedPointer<AbstractionType> abstractionType = types->first();
        // A read document holds an absent reference as an empty one.
        const QSharedPointer<ConfigurableVLNVReference> reference = abstractionType->getAbstractionRef();
        if (reference.isNull() || reference->isEmpty())
        {
            sendError(QStringLiteral("Component %1: Abstraction type of bus interface %2 does not have "
                                     "abstraction reference!").arg(componentName, busInterface->name()));
            continue;
        }

        // The cast gives null for a document of another type, so that case, a failed lookup and an
        // absent library all end in the same message.
        const QSharedPointer<AbstractionDefinition> definition =
            library ? library->getModel(*reference).dynamicCast<AbstractionDefinition>()
                    : QSharedPointer<AbstractionDefinition>();
        if (definition.isNull())
        {
            sendError(QStringLiteral("Component %1: Abstraction definition for bus interface %2 was not found: %3")
                          .arg(componentName, busInterface->name(), reference->toString()));
            continue;
        }

        QSharedPointer<MetaInterface> metaInterface = QSharedPointer<MetaInterface>::create();
        metaInterface->busInterface = busInterface;
        metaInterface->abstractionType = abstractionType;
        metaInterface->abstractionDefinition = definition;
        // Keyed by name: a second interface of the same name replaces the first.
        interfaces->insert(busInterface->name(), metaInterface);
    }
}

// Fills the port map with evaluated arrays, defaults and ranges. The parser must see finished
// parameter values, so this runs after parseParameters.
void MetaInstance::parsePorts(QSharedPointer<ExpressionParser> parser)
{
    // Asked for values only where documentFinder is set; otherwise the bounds are judged by the
    // results from the normal parser.
    const IPXactSystemVerilogParser documentParser(documentFinder);
    for (const QSharedPointer<Port>& port : *component->getPorts())
    {
        if (port.isNull())
        {
            continue;
        }
        QSharedPointer<MetaPort> metaPort = QSharedPointer<MetaPort>::create();
        metaPort->port = port;
        // Unlike the vector bounds below, an array bound that does not evaluate becomes 0 without
        // a message.
        metaPort->arrayBounds = qMakePair(evaluateValue(parser, port->getArrayLeft()),
                                          evaluateValue(parser, port->getArrayRight()));
        const QString owner = QStringLiteral("port ") + port->name();
        metaPort->defaultValue =
            evaluatedForWriting(parser, port->getDefaultValue(), QStringLiteral("default value"), owner);
        // Inserted before the range is known, so a port with a refused range is still in the map.
        // Later changes reach it through the shared pointer.
        ports->insert(port->name(), metaPort);

        // Each bound is evaluated once and the result used both for judging the range and for
        // writing it. If a parameter W could not be evaluated and was written as 0, a bound of W-1
        // gives -1 here, a number that looks usable though W has no value; hence the second
        // judgement in the document scope.
        const ExpressionEvaluator::Result left = evaluated(*parser, port->getLeftBound());
        const ExpressionEvaluator::Result right = evaluated(*parser, port->getRightBound());
        // A parameter whose value does not evaluate is written as 0; a range depending on it is
        // judged by the values the documents give.
        const bool refused = documentFinder
            ? refuseBoundsWithoutValue(*metaPort, documentParser.evaluate(port->getLeftBound()),
                                       documentParser.evaluate(port->getRightBound()), namingFormatter())
            : refuseBoundsWithoutValue(*metaPort, left, right, namingFormatter());
        if (refused)
        {
            // A refused range keeps its expressions, with parameter names in place of ids, instead
            // of numbers, and skips the index fitting.
            metaPort->vectorBounds = qMakePair(named(port->getLeftBound()), named(port->getRightBound()));
            continue;
        }
        metaPort->vectorBounds =
            qMakePair(writtenResult(*parser, left, port->getLeftBound(), QStringLiteral("bound"), owner),
                      writtenResult(*parser, right, port->getRightBound(), QStringLiteral("bound"), owner));
        fitIndices(*metaPort, metaPort->vectorBounds.first, metaPort->vectorBounds.second);
    }
}

// Connects logical signals to physical ports by walking the port maps of the interfaces that
// parseInterfaces kept. One physical port can collect assignments from several maps and
// interfaces.
void MetaInstance::parsePortAssignments(QSharedPointer<ExpressionParser> parser)
{
    for (const QSharedPointer<MetaInterface>& metaInterface : *interfaces)
    {
        for (const QSharedPointer<PortMap>& portMap : *metaInterface->abstractionType->getPortMaps())
        {
            // An incomplete map, lacking its physical or logical side, is passed over without a
            // message.
            if (portMap.isNull() || portMap->getPhysicalPort().isNull() || portMap->getLogicalPort().isNull())
            {
                continue;
            }

            const QSharedPointer<MetaPort> metaPort = ports->value(portMap->getPhysicalPort()->name);
            // The map names a physical port that the component does not have; this is skipped
            // silently, whereas an unknown logical port is reported below.
            if (metaPort.isNull())
            {
                continue;
            }

            const QString logicalName = portMap->getLogicalPort()->name;
            const QSharedPointer<PortAbstraction> portAbstraction =
                metaInterface->abstractionDefinition->getPort(logicalName);
            if (portAbstraction.isNull())
            {
                sendError(QStringLiteral("Component %1, Bus interface %2: Port abstraction was not found for "
                                         "logical port %3 at abstraction definition %4.")
                              .arg(component->getVlnv().toString(), metaInterface->busInterface->name(), logicalName,
                                   metaInterface->abstractionDefinition->getVlnv().toString()));
                continue;
            }

            // The bits of the port and of the logical signal, by the rule every generator shares.
            const PortSlice physical = writtenSlice(PortSlice::ofPort(portMap->getPhysicalPort()->partSelect,
                metaPort->port->getLeftBound(), metaPort->port->getRightBound(), *parser), *metaPort);
            // Derived from the physical slice after its shift to written indices, so the physical
            // slice has to be computed first.
            const PortSlice logical = PortSlice::ofLogical(portMap->getLogicalPort()->range, physical, *parser);

            // Bounds are stored as decimal text because a slice holds numbers while the assignment
            // holds strings.
            QSharedPointer<MetaPortAssignment> upper = QSharedPointer<MetaPortAssignment>::create();
            upper->defaultValue = writtenDefault(*portAbstraction, *metaInterface, *parser);
            upper->physicalBounds = qMakePair(QString::number(physical.left), QString::number(physical.right));
            upper->logicalBounds = qMakePair(QString::number(logical.left), QString::number(logical.right));
            upper->busInterface = metaInterface->busInterface;

            // Upper serves the design that instantiates this one, lower its own design.
            QSharedPointer<MetaPortAssignment> lower = QSharedPointer<MetaPortAssignment>::create(*upper);
            insertAssignment(metaPort->upperAssignments, logicalName, upper);
            insertAssignment(metaPort->lowerAssignments, logicalName, lower);
            // Listed under the physical port name, while the assignments above are filed under the
            // logical one.
            metaInterface->ports.insert(metaPort->port->name(), metaPort);
        }
    }
}

// The default stands alone in the design, as a tie-off does.
QString MetaInstance::writtenDefault(const PortAbstraction& portAbstraction, const MetaInterface& metaInterface,
                                     const ExpressionParser& parser) const
{
    // A default with no written form is reported and gives an empty string, not 0, so it cannot be
    // mistaken for a real tie to 0.
    const QString defaultValue = portAbstraction.getDefaultValue();
    const std::optional<QString> written = VerilogExpression::writtenValue(defaultValue, parser);
    if (!written)
    {
        sendError(QStringLiteral("Component %1, Bus interface %2: The default value %3 of logical port %4 is no valid "
                                 "expression; it is not written.")
                      .arg(component->getVlnv().toString(), metaInterface.busInterface->name(), defaultValue,
                           portAbstraction.getLogicalName()));
    }
    return written.value_or(QString());
}

QString MetaInstance::evaluateValue(QSharedPointer<ExpressionParser> parser, const QString& expression)
{
    // Replaces the invalid result silently; use evaluatedForWriting where the user should be told.
    const QString value = parser->parseExpression(expression);
    return value == QLatin1String("x") ? QStringLiteral("0") : value;
}

PortSlice MetaInstance::writtenSlice(const PortSlice& slice, const MetaPort& port)
{
    // Both ends move by the same amount, so width and direction are kept: with an offset of 4,
    // bits 11 down to 4 become 7 down to 0.
    return PortSlice{slice.left - port.indexOffset, slice.right - port.indexOffset};
}

QSharedPointer<QMap<QString, QSharedPointer<MetaInterface>>> MetaInstance::getInterfaces() const
{
    return interfaces;
}

QSharedPointer<ComponentInstance> MetaInstance::getComponentInstance() const
{
    return componentInstance;
}

QSharedPointer<ParameterFinder> MetaInstance::getDocumentFinder() const
{
    return documentFinder;
}

QString MetaInstance::evaluatedForWriting(const QSharedPointer<ExpressionParser>& parser, const QString& expression,
                                         const QString& kind, const QString& owner, bool* replaced) const
{
    return writtenResult(*parser, evaluated(*parser, expression), expression, kind, owner, replaced);
}

// Chooses between the written value and a reported 0. The result must come from evaluating the
// same expression, since the expression itself serves only to detect emptiness and to word the
// message.
QString MetaInstance::writtenResult(const ExpressionParser& parser, const ExpressionEvaluator::Result& result,
                                   const QString& expression, const QString& kind, const QString& owner,
                                   bool* replaced) const
{
    const bool evaluates = result.value != QLatin1String("x");
    // Handled before validity is looked at, so that an omitted bound or default raises no error.
    if (expression.trimmed().isEmpty())
    {
        return evaluates ? result.value : QStringLiteral("0");
    }
    // The conversion to Verilog form is tried only for a valid result with a value, and it may
    // still yield nothing.
    const std::optional<QString> written =
        result.valid && evaluates ? VerilogExpression::written(result.value, parser) : std::nullopt;
    if (written)
    {
        return *written;
    }
    // The flag is raised but never lowered here, so one variable can gather the outcome of many
    // calls; the caller clears it beforehand.
    if (replaced)
    {
        *replaced = true;
    }
    // A valid expression with the result x is said not to evaluate. The other wording also covers
    // a valid value that has no written form.
    const QString fault = result.valid && !evaluates ? QStringLiteral("does not evaluate")
                                                     : QStringLiteral("is no valid expression");
    sendError(QStringLiteral("Component %1: The %2 %3 of %4 %5; 0 is used.")
                  .arg(component->getVlnv().toString(), kind, named(expression), owner, fault));
    return QStringLiteral("0");
}

ExpressionEvaluator::Result MetaInstance::evaluated(const ExpressionParser& parser, const QString& expression)
{
    // This parser type returns validity and value together. Other parsers are asked twice, once
    // for each, which gives the same kind of result at the cost of a second pass.
    if (const auto* evaluator = dynamic_cast<const SystemVerilogExpressionParser*>(&parser))
    {
        return evaluator->evaluate(expression);
    }
    ExpressionEvaluator::Result result;
    result.valid = parser.isValidExpression(expression);
    result.value = parser.parseExpression(expression);
    return result;
}

QString MetaInstance::named(const QString& expression) const
{
    return namingFormatter().replaceIdsWithNames(expression);
}

ExpressionFormatter MetaInstance::namingFormatter() const
{
    // During parsing the full scope is used, so ids of the enclosing level can be named as well.
    // Outside it, an id that is not the instance's own is unknown to the formatter.
    if (scopeFinder)
    {
        return ExpressionFormatter(scopeFinder);
    }
    auto ownFinder = QSharedPointer<ListParameterFinder>::create();
    ownFinder->setParameterList(parameters);
    return ExpressionFormatter(ownFinder);
}
