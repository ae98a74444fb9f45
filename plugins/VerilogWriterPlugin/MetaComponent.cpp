/*
 * Turns a component, as one view sees it, into what a Verilog writer needs: a module name, and
 * parameters, port bounds and remap values as text with names in place of ids. Construction picks
 * the name and copies the parameters; formatComponent() then rewrites those copies and fills the
 * ports and remap states. Parameters come first, because the ids and the parser they leave behind
 * steer how the later expressions are written. A value that cannot be written is reported and
 * replaced, while a port range that cannot be kept is also recorded as a refusal.
 */
#include "MetaComponent.h"

#include "MessagePasser.h"
#include "ParameterValues.h"
#include "VerilogExpression.h"
#include "VerilogSyntax.h"

#include <docmodel/common/ModuleParameter.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentInstantiation.h>
#include <docmodel/component/Model.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/RemapPort.h>
#include <docmodel/component/RemapState.h>
#include <docmodel/component/View.h>

#include <expressions/ComponentParameterFinder.h>
#include <expressions/ExpressionFormatter.h>
#include <expressions/ExpressionValues.h>
#include <expressions/IPXactSystemVerilogParser.h>
#include <expressions/ListParameterFinder.h>
#include <expressions/MultipleParameterFinder.h>

#include <QHash>
#include <QSet>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>

namespace
{
// The runs of characters that the formatter takes for ids.
const QRegularExpression ID_RUN(QStringLiteral("[A-Za-z0-9:_.]+"));

// A value written in place of a reference keeps its own precedence.
QString inPlace(const QString& value)
{
    // A name or a number such as 8'hFF goes in bare. With a+1 for id, 2*id becomes 2*(a+1), where
    // bare text would give 2*a+1. A minus sign is outside the set, so -1 is put in parentheses as
    // well.
    static const QRegularExpression singleToken(QStringLiteral("^[A-Za-z0-9_.']*$"));
    return singleToken.match(value).hasMatch() ? value : QLatin1Char('(') + value + QLatin1Char(')');
}

// Every whole run for which the replacement gives a text becomes that text; the others stay.
QString replaceRuns(const QString& expression,
                    const std::function<std::optional<QString>(const QString&)>& replacement)
{
    QString result;
    // End of the last run that was replaced. Runs that stay are not copied at once but go along
    // with the text before the next replacement, or with the rest at the end. In a+b*c with b
    // replaced by 7, the match at b appends a+ and 7 and sets this to 3, and the return adds *c.
    // Text put in is not searched again.
    int last = 0;
    QRegularExpressionMatchIterator runs = ID_RUN.globalMatch(expression);
    while (runs.hasNext())
    {
        const QRegularExpressionMatch run = runs.next();
        const std::optional<QString> replaced = replacement(run.captured());
        if (replaced)
        {
            result += expression.mid(last, run.capturedStart() - last) + *replaced;
            last = run.capturedEnd();
        }
    }
    return result + expression.mid(last);
}

// Every whole run that is the id becomes the value.
QString replaceId(const QString& expression, const QString& id, const QString& value)
{
    // Comparing the whole run keeps an id from matching inside a longer one: replacing p1 in
    // p10+p1 leaves p10 alone.
    return replaceRuns(expression, [&](const QString& run) {
        return run == id ? std::optional<QString>(inPlace(value)) : std::nullopt;
    });
}

// -1 when the parameter's value refers to none of the list.
int indexOfFirstReferredBy(const QList<QSharedPointer<Parameter>>& list,
                           const QSharedPointer<Parameter>& parameter)
{
    for (int i = 0; i < list.size(); ++i)
    {
        if (parameter->getValue().contains(list.at(i)->getValueId()))
        {
            return i;
        }
    }
    return -1;
}
}

MetaComponent::MetaComponent(MessagePasser* messages, QSharedPointer<Component> component,
                             QSharedPointer<View> activeView) :
    messages(messages),
    activeView(activeView),
    component(component),
    parameters(QSharedPointer<QList<QSharedPointer<Parameter>>>::create()),
    ports(QSharedPointer<QMap<QString, QSharedPointer<MetaPort>>>::create()),
    remapStates(QSharedPointer<QList<QSharedPointer<MetaRemapState>>>::create())
{
    // The lists exist by now, so without a component the getters return empty lists, not null
    // pointers, and the module name stays empty.
    if (component.isNull())
    {
        return;
    }

    if (activeView)
    {
        componentInstantiation =
            component->getModel()->findComponentInstantiation(activeView->getComponentInstantiationRef());
    }
    nameModuleAfter(activeView);

    // Has to follow the lookup of componentInstantiation, whose module parameters it adds to the
    // component's own.
    MetaComponent::collectParameters();
}

void MetaComponent::formatComponent()
{
    if (component.isNull())
    {
        return;
    }

    QSharedPointer<ComponentParameterFinder> finder = QSharedPointer<ComponentParameterFinder>::create(component);
    finder->setActiveView(activeView);
    QSharedPointer<ExpressionFormatter> formatter = QSharedPointer<ExpressionFormatter>::create(finder);
    // Setting this finder turns on the literals, the replacement of undeclared ids and the judging
    // of port bounds; the methods below skip those steps while it is null.
    formatFinder = finder;
    checkParser = QSharedPointer<IPXactSystemVerilogParser>::create(finder);

    // The parameters have to come first. They fill declaredIds, without which
    // withUndeclaredValues() would replace references to declared parameters by their values in
    // the port bounds and remap values, and they exchange checkParser for the one that the later
    // checks use.
    formatParameters(formatter);
    formatPorts(formatter);
    formatRemapStates(formatter);
}

void MetaComponent::collectParameters()
{
    for (const QSharedPointer<Parameter>& parameter : *component->getParameters())
    {
        // A copy, since formatting overwrites values, bounds and attributes, and the component's
        // own parameters must keep theirs.
        parameters->append(QSharedPointer<Parameter>::create(*parameter));
    }

    // Module parameters are appended after the component's, which gives them precedence: when two
    // share a name, mergeParametersOfOneName() lets the later value win.
    if (componentInstantiation)
    {
        // Only the parameter part of a module parameter is kept.
        for (const QSharedPointer<ModuleParameter>& parameter : *componentInstantiation->getModuleParameters())
        {
            parameters->append(QSharedPointer<Parameter>::create(static_cast<const Parameter&>(*parameter)));
        }
    }
}

// Rewrites the copies in place. Merging, breaking self-references and sorting all work on value
// ids, so they have to be finished before the loop at the end puts names in place of the ids. The
// sorting also settles the positions that checkedValues shares with the list.
void MetaComponent::formatParameters(QSharedPointer<ExpressionFormatter> formatter)
{
    QSet<QSharedPointer<Parameter>> literals = writeLiterals();
    mergeParametersOfOneName();
    breakSelfReferences(*formatter);
    sortParameters(parameters);

    // The parameters are checked by their values as they stand, with ids, and those that are
    // replaced are seen replaced by the parameters that refer to them.
    const auto checkedValues = QSharedPointer<QList<QSharedPointer<Parameter>>>::create();
    // Separate copies in the same order: entry i here belongs to parameter i, and keeps its ids
    // while the parameter's own value turns into text with names.
    for (const QSharedPointer<Parameter>& parameter : *parameters)
    {
        checkedValues->append(QSharedPointer<Parameter>::create(*parameter));
    }
    if (formatFinder)
    {
        auto checkedFinder = QSharedPointer<ListParameterFinder>::create();
        checkedFinder->setParameterList(checkedValues);
        auto finder = QSharedPointer<MultipleParameterFinder>::create();
        finder->addFinder(checkedFinder);
        finder->addFinder(formatFinder);
        checkParser = QSharedPointer<IPXactSystemVerilogParser>::create(finder);
    }

    for (int i = 0; i < parameters->size(); ++i)
    {
        const QSharedPointer<Parameter> parameter = parameters->at(i);
        bool hasValue = true;
        // A literal is already in its final form and skips written(). The set holds pointers, so
        // it still recognises its parameters after the merging and sorting.
        const std::optional<QString> value =
            literals.contains(parameter) ? parameter->getValue() : written(formatter, parameter->getValue(), &hasValue);
        if (value && hasValue)
        {
            parameter->setValue(*value);
        }
        else
        {
            // Reached in two cases that faultOf() tells apart: no text at all, or a text without a
            // value. The copy takes the replacement too, so that parameters further down are not
            // judged by the refused value.
            parameter->setValue(replacementValue(*formatter, *parameter, faultOf(value)));
            checkedValues->at(i)->setValue(parameter->getValue());
        }
        const QString owner = QStringLiteral("parameter ") + parameter->name();
        parameter->setVectorLeft(formattedBound(formatter, parameter->getVectorLeft(), owner));
        parameter->setVectorRight(formattedBound(formatter, parameter->getVectorRight(), owner));
        for (const QString& bound : {QStringLiteral("corvena:arrayLeft"), QStringLiteral("corvena:arrayRight")})
        {
            // Asking first keeps the attribute from being added to parameters that do not have it.
            if (parameter->hasAttribute(bound))
            {
                parameter->setAttribute(bound, formattedBound(formatter, parameter->getAttribute(bound), owner));
            }
        }
    }
}

// A port ends in one of three ways: refused, with its bounds still written as expressions; moved
// down to start at 0, with its offset in indexOffset; or with its bounds as formatted. Without
// formatFinder nothing is judged and the last case applies.
void MetaComponent::formatPorts(QSharedPointer<ExpressionFormatter> formatter)
{
    if (component.isNull())
    {
        return;
    }

    for (const QSharedPointer<Port>& port : *component->getPorts())
    {
        QSharedPointer<MetaPort> metaPort = QSharedPointer<MetaPort>::create();
        metaPort->port = port;
        metaPort->arrayBounds = qMakePair(formatted(formatter, port->getArrayLeft()),
                                          formatted(formatter, port->getArrayRight()));
        // Entered before its bounds are judged, so a refused port is in the map as well. The map
        // shares the object, and the bounds set below reach it. Of two ports with one name, the
        // later one replaces the earlier.
        ports->insert(port->name(), metaPort);
        // The bounds are judged by the parameters' values as the document gives them.
        const IPXactSystemVerilogParser parser(formatFinder);
        const ExpressionEvaluator::Result left = parser.evaluate(port->getLeftBound());
        const ExpressionEvaluator::Result right = parser.evaluate(port->getRightBound());
        // A refused port skips formattedBound() and fitIndices(), so its fault is reported once
        // and its bounds are not turned into 0.
        if (formatFinder && refuseBoundsWithoutValue(*metaPort, left, right, *formatter))
        {
            metaPort->vectorBounds =
                qMakePair(formatted(formatter, port->getLeftBound()), formatted(formatter, port->getRightBound()));
            continue;
        }
        // Whether the bounds have values was judged above.
        const QString owner = QStringLiteral("port ") + port->name();
        // With the value check off, 0 is used here just for a bound that is no valid expression, a
        // case that refuseBoundsWithoutValue() lets through unless the bound lies beyond the
        // integers.
        metaPort->vectorBounds = qMakePair(formattedBound(formatter, port->getLeftBound(), owner, false),
                                           formattedBound(formatter, port->getRightBound(), owner, false));
        // Tools evaluate the bounds in 32 bits, and would take a wider value for another one.
        if (formatFinder)
        {
            fitIndices(*metaPort, left.value, right.value);
        }
    }
}

void MetaComponent::formatRemapStates(QSharedPointer<ExpressionFormatter> formatter)
{
    if (component.isNull())
    {
        return;
    }

    for (const QSharedPointer<RemapState>& state : *component->getRemapStates())
    {
        QSharedPointer<MetaRemapState> metaState = QSharedPointer<MetaRemapState>::create();
        metaState->state = state;
        remapStates->append(metaState);

        for (const QSharedPointer<RemapPort>& remapPort : *state->getRemapPorts())
        {
            QSharedPointer<MetaRemapPort> metaRemapPort = QSharedPointer<MetaRemapPort>::create();
            metaRemapPort->port = component->getPort(remapPort->getPortNameRef());
            metaRemapPort->value = formattedRemapValue(formatter, *remapPort, state->name());
            metaState->ports.append(metaRemapPort);
        }
    }
}

// Containment of value ids decides references, and an empty id is contained in every value.
// Only the first parameter that P refers to bounds the search for the first one referring to P.
void MetaComponent::sortParameters(QSharedPointer<QList<QSharedPointer<Parameter>>> parameters)
{
    // The loop moves entries of the list it sorts, so it walks over a copy of the original order.
    const QList<QSharedPointer<Parameter>> visitOrder = *parameters;
    for (const QSharedPointer<Parameter>& parameter : visitOrder)
    {
        // When the parameter refers to none, -1 + 1 starts the search at the front. Take A with
        // the value idB, followed by B with the value 1. A refers to index 1, so its search starts
        // at 2, finds nothing, and A goes to the end, giving B, A. B's search starts at 0, finds
        // A, and B is put before it, where it already stands.
        const int searchStart = indexOfFirstReferredBy(*parameters, parameter) + 1;

        QSharedPointer<Parameter> referrer;
        for (int i = searchStart; i < parameters->size() && referrer.isNull(); ++i)
        {
            if (parameters->at(i)->getValue().contains(parameter->getValueId()))
            {
                referrer = parameters->at(i);
            }
        }

        // A parameter found as its own referrer stays where it is: once removed, it could no
        // longer be found as the place to insert before.
        if (referrer == parameter)
        {
            continue;
        }
        parameters->removeOne(parameter);
        if (referrer)
        {
            // The position is looked up again after the removal, which may have shifted the
            // referrer by one.
            parameters->insert(parameters->indexOf(referrer), parameter);
        }
        else
        {
            // Parameters that nothing refers to go to the end in visiting order, so a list without
            // references comes out in its old order.
            parameters->append(parameter);
        }
    }
}

// Works on the merged values, which are the ones that get declared. Setting 0 removes the
// reference before the sorting and the checks see it.
void MetaComponent::breakSelfReferences(const ExpressionFormatter& formatter)
{
    for (const QSharedPointer<Parameter>& parameter : ParameterValues::selfReferring(*parameters))
    {
        sendError(QStringLiteral("Component %1: The value %2 of parameter %3 refers to itself; 0 is used.")
                      .arg(component->getVlnv().toString(), formatter.replaceIdsWithNames(parameter->getValue()),
                           parameter->name()));
        parameter->setValue(QStringLiteral("0"));
    }
}

bool MetaComponent::refuseBoundsWithoutValue(const MetaPort& port, const ExpressionEvaluator::Result& left,
                                             const ExpressionEvaluator::Result& right,
                                             const ExpressionFormatter& formatter)
{
    // An empty bound is not a fault: the port simply has none on that side.
    const auto hasNone = [](const QString& bound, const ExpressionEvaluator::Result& result) {
        return !bound.trimmed().isEmpty() && result.value == ExpressionValues::noValue();
    };
    const bool leftNone = hasNone(port.port->getLeftBound(), left);
    const bool rightNone = hasNone(port.port->getRightBound(), right);
    const bool beyond = (leftNone && left.beyondIntegers) || (rightNone && right.beyondIntegers);
    // A bound that has no value because it is not a valid expression is not refused here. It falls
    // through to formattedBound(), which reports it and writes 0.
    const bool withoutValue = (leftNone && left.valid) || (rightNone && right.valid);
    if (!beyond && !withoutValue)
    {
        return false;
    }

    // A bound with a value is shown by that value, one without by its expression with names. If
    // N-1 has no value and the other bound is 0, the message shows [N-1:0].
    const QString shownLeft = leftNone ? formatter.replaceIdsWithNames(port.port->getLeftBound()).trimmed() : left.value;
    const QString shownRight =
        rightNone ? formatter.replaceIdsWithNames(port.port->getRightBound()).trimmed() : right.value;
    const QString range = QStringLiteral("[%1:%2]").arg(shownLeft, shownRight);
    const QString refusal = beyond
        ? QStringLiteral("Component %1: Port %2 %3 has bounds beyond the signed 64-bit integers; no Verilog tool "
                         "takes them.").arg(component->getVlnv().toString(), port.port->name(), range)
        : QStringLiteral("Component %1: Port %2 %3 has a bound that does not evaluate; no Verilog tool takes it.")
              .arg(component->getVlnv().toString(), port.port->name(), range);
    // Kept in the list besides being sent, so that getRefusals() has it even when there is no
    // message passer.
    refusals.append(refusal);
    sendError(refusal);
    return true;
}

// The values are those of the evaluator, from the smallest signed to the largest unsigned 64-bit
// integer, which its integer type holds with every difference of two of them.
void MetaComponent::fitIndices(MetaPort& port, const QString& leftValue, const QString& rightValue)
{
    using Integer = ExpressionValues::Integer;
    Integer left = 0;
    Integer right = 0;
    const auto isIndex = [](Integer index) {
        return index >= std::numeric_limits<qint32>::min() && index <= std::numeric_limits<qint32>::max();
    };
    // Nothing changes when a bound is not an integer or both fit into 32 bits: the port keeps its
    // bounds as written, parameter names included.
    if (!ExpressionValues::readInteger(leftValue, &left) || !ExpressionValues::readInteger(rightValue, &right)
        || (isIndex(left) && isIndex(right)))
    {
        return;
    }

    const QString owner = component->getVlnv().toString();
    const QString bounds =
        QStringLiteral("[%1:%2]").arg(ExpressionValues::integerText(left), ExpressionValues::integerText(right));
    const Integer low = std::min(left, right);
    QString refusal;
    // Moving a range cannot narrow it, so the distance between the bounds has to fit by itself.
    // [4294967296:0] spans 4294967296, more than the largest index 2147483647, and is refused.
    if (!isIndex(std::max(left, right) - low))
    {
        refusal = QStringLiteral("Component %1: Port %2 %3 is wider than Verilog tools take.");
    }
    else if (low > std::numeric_limits<qlonglong>::max())
    {
        // Its connections' bits, which are 64-bit integers, cannot be lowered with it.
        refusal = QStringLiteral("Component %1: Port %2 %3 has bounds beyond the signed 64-bit integers; no Verilog "
                                 "tool takes them.");
    }
    if (!refusal.isEmpty())
    {
        refusal = refusal.arg(owner, port.port->name(), bounds);
        refusals.append(refusal);
        sendError(refusal);
        return;
    }

    // The check above keeps this within 64 signed bits. [4294967303:4294967296] gives the offset
    // 4294967296 and the bounds [7:0]. Both bounds move by the same amount, so an ascending range
    // stays ascending, and [-3000000000:-3000000007] becomes [7:0] with a negative offset.
    port.indexOffset = static_cast<qlonglong>(low);
    port.vectorBounds =
        qMakePair(QString::number(qlonglong(left - low)), QString::number(qlonglong(right - low)));
    // Reported but not added to the refusals, since the port can still be written.
    sendError(QStringLiteral("Component %1: Port %2 has the bounds %3, beyond the indices of 32 bits that Verilog "
                             "tools take; it is written as [%4:%5].")
                  .arg(owner, port.port->name(), bounds, port.vectorBounds.first, port.vectorBounds.second));
}

QSharedPointer<Component> MetaComponent::getComponent() const
{
    return component;
}

QSharedPointer<View> MetaComponent::getActiveView() const
{
    return activeView;
}

// Hands out the object's own list, not a copy, so changes made by a caller show up here. Until
// formatComponent() has run, the values still contain ids.
QSharedPointer<QList<QSharedPointer<Parameter>>> MetaComponent::getParameters() const
{
    return parameters;
}

// Empty until formatComponent() has run. Keyed by port name, so iterating gives the order of the
// names, not that of the component.
QSharedPointer<QMap<QString, QSharedPointer<MetaPort>>> MetaComponent::getPorts() const
{
    return ports;
}

QString MetaComponent::getModuleName() const
{
    return moduleName;
}

// Takes the name as given, without the legality check of nameModuleAfter(), and leaves the refused
// name as it was.
void MetaComponent::setModuleName(const QString& name)
{
    moduleName = name;
}

// Needs a component. The view may differ from the active one: just the module name follows it,
// while the parameters and componentInstantiation remain those of the constructor. A view without
// an instantiation, or an instantiation without a module name, falls back to the name in the
// component's VLNV.
void MetaComponent::nameModuleAfter(const QSharedPointer<View>& view)
{
    moduleName.clear();
    // Cleared so that a refusal from an earlier call does not outlive the name it belonged to.
    refusedModuleName.clear();
    if (view)
    {
        const QSharedPointer<ComponentInstantiation> instantiation =
            component->getModel()->findComponentInstantiation(view->getComponentInstantiationRef());
        if (instantiation)
        {
            moduleName = instantiation->getModuleName();
        }
    }
    if (moduleName.isEmpty())
    {
        moduleName = component->getVlnv().getName();
    }
    useLegalModuleName();
}

QSharedPointer<QList<QSharedPointer<MetaRemapState>>> MetaComponent::getRemapStates() const
{
    return remapStates;
}

QSharedPointer<ComponentInstantiation> MetaComponent::getComponentInstantiation() const
{
    return componentInstantiation;
}

// Empty when the module name could be used as it was; otherwise the name that getModuleName() was
// given a substitute for.
QString MetaComponent::getRefusedModuleName() const
{
    return refusedModuleName;
}

QStringList MetaComponent::getRefusals() const
{
    return refusals;
}

// A VHDL instantiation names its module "entity(architecture)", which no Verilog tool takes. A
// keyword is a name all the same: it is written escaped, and so keeps its file.
void MetaComponent::useLegalModuleName()
{
    if (VerilogSyntax::isSimpleIdentifier(moduleName))
    {
        return;
    }

    // The refused name is kept for the caller. For uart(rtl) in a component named uart, the module
    // becomes uart; if the component's name is no simple identifier either, one is derived from
    // it.
    refusedModuleName = moduleName;
    const QString vlnvName = component->getVlnv().getName();
    moduleName = VerilogSyntax::isSimpleIdentifier(vlnvName) ? vlnvName : VerilogSyntax::legalIdentifier(vlnvName);
}

// Booleans and texts are written as literals before the values are merged, so that a value
// taken in place of a reference is a literal too.
QSet<QSharedPointer<Parameter>> MetaComponent::writeLiterals()
{
    QSet<QSharedPointer<Parameter>> literals;
    if (formatFinder.isNull())
    {
        return literals;
    }

    // Gathered in a pass of its own, so that even the first value is looked at with the names of
    // all the parameters known.
    QSet<QString> names;
    for (const QSharedPointer<Parameter>& parameter : *parameters)
    {
        names.insert(parameter->name());
    }
    const IPXactSystemVerilogParser parser(formatFinder);
    for (const QSharedPointer<Parameter>& parameter : *parameters)
    {
        const QString literal =
            ParameterValues::literalFor(parameter->getValue(), parameter->getType(), parser, *formatFinder, names);
        // An empty result means that the value is not to be written as a literal; it stays an
        // expression for formatParameters() to check.
        if (!literal.isEmpty())
        {
            parameter->setValue(literal);
            literals.insert(parameter);
        }
    }
    return literals;
}

// Leaves one parameter for each name, at the place of the first and with its id, since a module
// cannot declare a name twice. Later entries pass on their value and data type where these are not
// empty, and are then erased.
void MetaComponent::mergeParametersOfOneName()
{
    declaredIds.clear();
    QHash<QString, QSharedPointer<Parameter>> firstOfName;
    for (auto entry = parameters->begin(); entry != parameters->end();)
    {
        const QSharedPointer<Parameter> parameter = *entry;
        // A parameter without a name cannot be declared. Its id stays out of declaredIds, so
        // references to it are replaced by its value.
        if (parameter->name().isEmpty())
        {
            ++entry;
            continue;
        }
        // Noted before the merging, so the ids of erased parameters count as declared too. A
        // reference to one stays an id for the formatter to name and is not replaced by a value.
        declaredIds.append(parameter->getValueId());

        const QSharedPointer<Parameter> first = firstOfName.value(parameter->name());
        if (first.isNull())
        {
            firstOfName.insert(parameter->name(), parameter);
            ++entry;
            continue;
        }

        if (!parameter->getValue().isEmpty())
        {
            // The later value may build on the first one. With WIDTH (id a) = 8 and a second WIDTH
            // = a*2, the result is 8*2; keeping a would make WIDTH refer to itself.
            first->setValue(replaceId(parameter->getValue(), first->getValueId(), first->getValue()));
        }
        if (!parameter->getAttribute(QStringLiteral("dataType")).isEmpty())
        {
            first->setAttribute(QStringLiteral("dataType"), parameter->getAttribute(QStringLiteral("dataType")));
        }
        entry = parameters->erase(entry);
    }
}

// The order matters. Values put in for undeclared ids may bring further ids, so they come first;
// withNamesWritten() recognises parameters by id and must run before the formatter names the rest.
// Nothing is checked here.
QString MetaComponent::formatted(const QSharedPointer<ExpressionFormatter>& formatter, const QString& expression) const
{
    return formatter->replaceIdsWithNames(withNamesWritten(withUndeclaredValues(expression, 0)));
}

// Without the component's finder, when a caller formats with a formatter of its own, the ids are
// named and nothing is checked.
std::optional<QString> MetaComponent::written(const QSharedPointer<ExpressionFormatter>& formatter,
                                              const QString& expression, bool* hasValue) const
{
    // Takes the result of the evaluation when the caller passes no hasValue.
    bool evaluates = true;
    if (hasValue)
    {
        *hasValue = true;
    }
    // An empty expression counts as having a value, so a bound that is not set stays empty and
    // does not become 0 with a message.
    if (checkParser.isNull() || expression.trimmed().isEmpty())
    {
        return formatted(formatter, expression);
    }
    const std::optional<QString> text =
        VerilogExpression::written(withUndeclaredValues(expression, 0), *checkParser, hasValue ? hasValue : &evaluates);
    // No text means no valid expression. A text with hasValue false means an expression that can
    // be written but not evaluated, and callers word their messages by this difference.
    if (!text)
    {
        return std::nullopt;
    }
    return formatter->replaceIdsWithNames(withNamesWritten(*text));
}

QString MetaComponent::replacementValue(const ExpressionFormatter& formatter, const Parameter& parameter,
                                        const QString& fault) const
{
    const QString shown = formatter.replaceIdsWithNames(parameter.getValue());
    const QString owner = component->getVlnv().toString();
    // For the type string, the text itself is kept as a literal, trimmed and with its ids named;
    // for other types no such text would fit, and 0 stands in.
    if (parameter.getType() == QLatin1String("string"))
    {
        sendError(QStringLiteral("Component %1: The value %2 of parameter %3 %4; it is written as a string.")
                      .arg(owner, shown, parameter.name(), fault));
        return ParameterValues::stringLiteral(shown.trimmed());
    }
    sendError(QStringLiteral("Component %1: The value %2 of parameter %3 %4; 0 is used.")
                  .arg(owner, shown, parameter.name(), fault));
    return QStringLiteral("0");
}

QString MetaComponent::formattedBound(const QSharedPointer<ExpressionFormatter>& formatter, const QString& bound,
                                      const QString& owner, bool checkValue) const
{
    bool hasValue = true;
    const std::optional<QString> text = written(formatter, bound, &hasValue);
    if (text && (hasValue || !checkValue))
    {
        return *text;
    }
    sendError(QStringLiteral("Component %1: The bound %2 of %3 %4; 0 is used.")
                  .arg(component->getVlnv().toString(), formatter->replaceIdsWithNames(bound), owner, faultOf(text)));
    return QStringLiteral("0");
}

QString MetaComponent::faultOf(const std::optional<QString>& written)
{
    return written ? QStringLiteral("does not evaluate") : QStringLiteral("is no valid expression");
}

// A define ends at the end of its line, and no preprocessor takes a string in it.
QString MetaComponent::formattedRemapValue(const QSharedPointer<ExpressionFormatter>& formatter,
                                           const RemapPort& remapPort, const QString& stateName) const
{
    bool hasValue = true;
    const std::optional<QString> text = written(formatter, remapPort.getValue(), &hasValue);
    // No define holds a string, which counts as no valid expression.
    const bool string = checkParser && text && text->contains(QLatin1Char('"'));
    if (text && hasValue && !string)
    {
        return *text;
    }
    // A string does have a text, so faultOf(text) would say that it does not evaluate; passing no
    // text words it as no valid expression.
    const QString fault = string ? faultOf(std::nullopt) : faultOf(text);
    sendError(QStringLiteral("Component %1: The value %2 of port %3 in remap state %4 %5; 0 is used.")
                  .arg(component->getVlnv().toString(), formatter->replaceIdsWithNames(remapPort.getValue()),
                       remapPort.getPortNameRef(), stateName, fault));
    return QStringLiteral("0");
}

void MetaComponent::sendError(const QString& message) const
{
    // Without a message passer the report is dropped, but the replacement that it describes is
    // still made.
    if (messages)
    {
        emit messages->errorMessage(message);
    }
}

// A parameter whose name Verilog refuses is referred to by the name it is declared as.
QString MetaComponent::withNamesWritten(const QString& expression) const
{
    if (formatFinder.isNull())
    {
        return expression;
    }

    return replaceRuns(expression, [this](const QString& run) -> std::optional<QString> {
        // Just the ids whose declared form differs from their name are replaced; the others are
        // left for the formatter.
        const QString name = formatFinder->hasId(run) ? formatFinder->nameForId(run) : QString();
        const QString written = VerilogSyntax::identifier(name);
        return written != name ? std::optional<QString>(written) : std::nullopt;
    });
}

// A boolean or a text stands in place of its reference as the literal it is declared as.
QString MetaComponent::undeclaredValue(const QString& id, int depth) const
{
    const QString value = formatFinder->valueForId(id);
    // The finder may know a value without having a parameter for it, in which case the type is
    // left empty.
    const QSharedPointer<Parameter> parameter = formatFinder->getParameterWithID(id);
    const IPXactSystemVerilogParser parser(formatFinder);
    const QString literal = ParameterValues::literalFor(value, parameter ? parameter->getType() : QString(), parser,
                                                        *formatFinder, QSet<QString>());
    // Calls back into withUndeclaredValues(), since the value may itself refer to undeclared
    // parameters. A literal is taken as it is, so its characters are not searched for ids.
    return literal.isEmpty() ? withUndeclaredValues(value, depth + 1) : literal;
}

QString MetaComponent::withUndeclaredValues(const QString& expression, int depth) const
{
    // Deeper than any real chain of references: a cycle stops here with its ids unchanged.
    const int maximumDepth = 24;
    if (formatFinder.isNull() || depth > maximumDepth)
    {
        return expression;
    }

    // Declared ids stay, because the module has a parameter to refer to. With u undeclared and
    // worth v+1, and v undeclared and worth 4, 2*u turns into 2*(4+1): v is resolved one level
    // deeper, and the parentheses come from inPlace().
    return replaceRuns(expression, [this, depth](const QString& id) -> std::optional<QString> {
        if (!formatFinder->hasId(id) || declaredIds.contains(id))
        {
            return std::nullopt;
        }
        return inPlace(undeclaredValue(id, depth));
    });
}
