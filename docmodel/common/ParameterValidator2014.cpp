/*
 * Judges a Parameter in two parallel forms: validate answers yes or no and stops at the first
 * failed rule, while findErrorsIn goes through its steps to the end and appends messages. They
 * share hasValid methods, so a change to one of those affects both. Values and bounds are
 * expressions, which expressionParser_ evaluates to text before that text is converted to a
 * number. Array expressions are split and judged element by element. The state is the parser, the
 * type pattern and the shared list of choices, which componentChange can swap.
 */
#include "ParameterValidator2014.h"

#include "Parameter.h"
#include "ValueFormatter.h"

#include <QObject>
#include <QRegularExpression>

namespace
{
// Leaves the number types, whose values can be compared with a minimum and maximum. An unknown
// type name also gets through here; hasValidValueForType is what refuses it.
bool isNumericTypeWithBoundaries(const QString& type)
{
    return !type.isEmpty() && type != QLatin1String("bit") && type != QLatin1String("string");
}

// Converts in 64 bits, signed when the text is negative and unsigned otherwise.
bool convertsToLongInteger(const QString& value)
{
    // The sign picks the conversion: -5 needs the signed one, while 18446744073709551615, the
    // largest unsigned 64-bit number, fits only the unsigned one.
    bool ok = false;
    if (value.startsWith(QLatin1Char('-')))
    {
        value.toLongLong(&ok);
    }
    else
    {
        value.toULongLong(&ok);
    }
    return ok;
}
}

// The last alternative of the pattern, ^$, lets an empty type pass. The parser is used without a
// null check, so it must be set; with a null list of choices no choice is ever found.
ParameterValidator2014::ParameterValidator2014(QSharedPointer<ExpressionParser> expressionParser,
    QSharedPointer<QList<QSharedPointer<Choice>>> availableChoices) :
    expressionParser_(expressionParser),
    availableChoices_(availableChoices),
    typeValidator_(QRegularExpression(
        QStringLiteral("bit|byte|shortint|int|longint|shortreal|real|string|^$")))
{
}

ParameterValidator2014::~ParameterValidator2014() = default;

// The list is shared, not copied, so later changes to its contents count in the next check as
// well. A null list makes each parameter that refers to a choice invalid.
void ParameterValidator2014::componentChange(
    QSharedPointer<QList<QSharedPointer<Choice>>> newChoices)
{
    availableChoices_ = newChoices;
}

bool ParameterValidator2014::validate(QSharedPointer<const Parameter> parameter) const
{
    // The type has no term of its own here: a name outside the known ones makes
    // hasValidValueForType return false, and hasValidValue with it.
    return hasValidName(parameter) && hasValidValue(parameter) &&
        hasValidMinimumValue(parameter) && hasValidMaximumValue(parameter) &&
        hasValidChoice(parameter) && hasValidResolve(parameter) && hasValidValueId(parameter) &&
        hasValidVector(parameter);
}

bool ParameterValidator2014::hasValidValue(QSharedPointer<const Parameter> parameter) const
{
    if (parameter->getValue().isEmpty())
    {
        return false;
    }

    // The evaluated text goes to both bound checks, while the type and choice checks start from
    // the text as written, because isBitValue and choiceHoldsValue look at that form too.
    const QString value = expressionParser_->parseExpression(parameter->getValue());
    const QString type = parameter->getType();
    return hasValidValueForType(parameter) &&
        !valueIsLessThanMinimum(parameter, value, type) &&
        !valueIsGreaterThanMaximum(parameter, value, type) &&
        hasValidValueForChoice(parameter);
}

bool ParameterValidator2014::hasValidType(QSharedPointer<const Parameter> parameter) const
{
    // validate() takes both arguments by non-const reference, so they need local variables. A mere
    // beginning such as "sho" gives Intermediate, which counts as invalid here.
    QString type = parameter->getType();
    int position = 0;
    return typeValidator_.validate(type, position) == QValidator::Acceptable;
}

bool ParameterValidator2014::hasValidValueForType(QSharedPointer<const Parameter> parameter) const
{
    return hasValidValueForType(parameter->getValue(), parameter->getType());
}

bool ParameterValidator2014::hasValidValueForType(const QString& value, const QString& type) const
{
    if (!expressionParser_->isValidExpression(value))
    {
        return false;
    }
    // Arrays leave here, before the type tests: isArrayValidForType calls this method again for
    // its elements, so the tests below deal with single values.
    if (expressionParser_->isArrayExpression(value))
    {
        return isArrayValidForType(value, type);
    }

    const QString evaluated = expressionParser_->parseExpression(value);
    bool ok = false;
    if (type.isEmpty())
    {
        // Without a type, a valid expression passes unless it evaluates to the text x, which
        // choiceHoldsValue does not match by value either.
        return evaluated != QLatin1String("x");
    }
    if (type == QLatin1String("bit"))
    {
        return isBitValue(value, evaluated);
    }
    if (type == QLatin1String("byte"))
    {
        // Read in 16 bits and then narrowed: 200 converts but is above 127, and 40000 already
        // fails to convert.
        const short number = evaluated.toShort(&ok);
        return ok && number >= -128 && number <= 127;
    }
    if (type == QLatin1String("shortint"))
    {
        evaluated.toShort(&ok);
        return ok;
    }
    if (type == QLatin1String("int"))
    {
        evaluated.toInt(&ok);
        return ok;
    }
    if (type == QLatin1String("longint"))
    {
        return convertsToLongInteger(evaluated);
    }
    if (type == QLatin1String("shortreal"))
    {
        evaluated.toFloat(&ok);
        return ok;
    }
    if (type == QLatin1String("real"))
    {
        evaluated.toDouble(&ok);
        return ok;
    }
    if (type == QLatin1String("string"))
    {
        // The double quotes are part of the value: "abc" passes with them, also with white space
        // around it, and a bare abc does not.
        return QRegularExpression(QStringLiteral("^\\s*\".*\"\\s*$")).match(evaluated).hasMatch();
    }
    // Reached only with a type name that none of the tests above knows.
    return false;
}

bool ParameterValidator2014::hasValidMinimumValue(QSharedPointer<const Parameter> parameter) const
{
    const QString minimum = parameter->getMinimumValue();
    const QString type = parameter->getType();
    // A minimum that would not be compared is not judged either, so one left on a bit or string
    // parameter does not make it invalid.
    return !shouldCompareValueAndBoundary(minimum, type) || hasValidValueForType(minimum, type);
}

bool ParameterValidator2014::hasValidMaximumValue(QSharedPointer<const Parameter> parameter) const
{
    const QString maximum = parameter->getMaximumValue();
    const QString type = parameter->getType();
    return !shouldCompareValueAndBoundary(maximum, type) || hasValidValueForType(maximum, type);
}

bool ParameterValidator2014::valueIsLessThanMinimum(QSharedPointer<const Parameter> parameter) const
{
    // Evaluates the value for callers that have only the parameter; hasValidValue and
    // findErrorsInValue pass their evaluated text to the other overload instead.
    return valueIsLessThanMinimum(parameter,
        expressionParser_->parseExpression(parameter->getValue()), parameter->getType());
}

bool ParameterValidator2014::valueIsGreaterThanMaximum(
    QSharedPointer<const Parameter> parameter) const
{
    return valueIsGreaterThanMaximum(parameter,
        expressionParser_->parseExpression(parameter->getValue()), parameter->getType());
}

// Appends to what errors already holds, so one list can collect messages for several parameters. A
// step runs whatever the earlier ones found, and one mistake can give two messages: a value with
// an unknown type is reported by both findErrorsInValue and findErrorsInType.
void ParameterValidator2014::findErrorsIn(QVector<QString>& errors,
    QSharedPointer<Parameter> parameter, const QString& context) const
{
    findErrorsInName(errors, parameter, context);
    findErrorsInValue(errors, parameter, context);
    findErrorsInType(errors, parameter, context);
    findErrorsInMinimumValue(errors, parameter, context);
    findErrorsInMaximumValue(errors, parameter, context);
    findErrorsInChoice(errors, parameter, context);
    findErrorsInResolve(errors, parameter, context);
    findErrorsInVector(errors, parameter, context);
}

bool ParameterValidator2014::hasValidVector(QSharedPointer<const Parameter> parameter) const
{
    // Tests the list, not the bounds, so even a vector with empty bounds is refused for a type
    // other than bit. Of several vectors only the first has its bounds checked below.
    if (!parameter->getVectors()->isEmpty() && parameter->getType() != QLatin1String("bit"))
    {
        return false;
    }
    return validateArrayValues(parameter->getVectorLeft(), parameter->getVectorRight());
}

bool ParameterValidator2014::hasValidName(QSharedPointer<const Parameter> parameter) const
{
    // A name of nothing but white space counts as missing.
    return !parameter->name().trimmed().isEmpty();
}

bool ParameterValidator2014::hasValidChoice(QSharedPointer<const Parameter> parameter) const
{
    const QString choiceRef = parameter->getChoiceRef();
    // Having no choice is valid; a reference must name a choice in the current list.
    return choiceRef.isEmpty() || !findChoiceByName(choiceRef).isNull();
}

bool ParameterValidator2014::hasValidValueForChoice(QSharedPointer<const Parameter> parameter) const
{
    const QString choiceRef = parameter->getChoiceRef();
    if (choiceRef.isEmpty())
    {
        return true;
    }

    const QSharedPointer<Choice> choice = findChoiceByName(choiceRef);
    const QString value = parameter->getValue();
    // A value with both braces is matched element by element: {16,32} splits into "{16" and "32}",
    // loses the braces, and needs both 16 and 32 in the choice. With an unknown choice this branch
    // is skipped and the last return gives false.
    if (choice && value.contains(QLatin1Char('{')) && value.contains(QLatin1Char('}')))
    {
        QStringList parts = value.split(QLatin1Char(','));
        parts.first().remove(QLatin1Char('{'));
        parts.last().remove(QLatin1Char('}'));
        for (const QString& part : parts)
        {
            if (!choiceHoldsValue(*choice, part))
            {
                return false;
            }
        }
        return true;
    }

    return choice && choiceHoldsValue(*choice, value);
}

bool ParameterValidator2014::choiceHoldsValue(const Choice& choice, const QString& value) const
{
    // As written (false among false and true), or by value ('h10 among 16 and 32).
    const QString evaluated = expressionParser_->parseExpression(value);
    if (choice.hasEnumeration(value) || choice.hasEnumeration(evaluated))
    {
        return true;
    }
    // Two different expressions can both evaluate to x without being equal, so x must not reach
    // the comparison below. An enumeration written exactly like the value has already matched
    // above.
    if (evaluated == QLatin1String("x"))
    {
        return false;
    }
    // Evaluating the enumerations too makes the match independent of notation on either side: a
    // value of 32 finds an enumeration that is written in another base but evaluates to 32.
    for (const QSharedPointer<Enumeration>& enumeration : *choice.enumerations())
    {
        if (expressionParser_->parseExpression(enumeration->getValue()) == evaluated)
        {
            return true;
        }
    }
    return false;
}

bool ParameterValidator2014::hasValidResolve(QSharedPointer<const Parameter> parameter) const
{
    const QString resolve = parameter->getValueResolve();
    // The words are compared exactly, so "User" is refused. An empty resolve counts as not given.
    return resolve.isEmpty() || resolve == QLatin1String("immediate") ||
        resolve == QLatin1String("user") || resolve == QLatin1String("generated");
}

bool ParameterValidator2014::hasValidValueId(QSharedPointer<const Parameter> parameter) const
{
    const QString resolve = parameter->getValueResolve();
    // Only these two modes need an identifier. A default-constructed Parameter has one from the
    // start, so the test fails once it has been cleared, for example by setValueId with an empty
    // text.
    if (resolve == QLatin1String("user") || resolve == QLatin1String("generated"))
    {
        return !parameter->getValueId().isEmpty();
    }
    return true;
}

bool ParameterValidator2014::validateArrayValues(const QString& arrayLeft,
    const QString& arrayRight) const
{
    // Two empty bounds mean that there is no range, which is valid.
    if (arrayLeft.isEmpty() && arrayRight.isEmpty())
    {
        return true;
    }

    bool leftOk = false;
    bool rightOk = false;
    // Each bound must evaluate to an integer of 32 bits. Their order is not looked at: 7 and 0
    // pass just as 0 and 7 do.
    expressionParser_->parseExpression(arrayLeft).toInt(&leftOk);
    expressionParser_->parseExpression(arrayRight).toInt(&rightOk);
    return leftOk && rightOk;
}

// Decides for both bounds whether they count at all. When it is false, the bound is neither judged
// by the hasValid methods nor compared with the value.
bool ParameterValidator2014::shouldCompareValueAndBoundary(const QString& boundaryValue,
    const QString& type) const
{
    return expressionParser_->isValidExpression(boundaryValue) && isNumericTypeWithBoundaries(type);
}

// Brings integer and real types to one comparable form. Text that does not convert counts as 0 and
// nothing reports it, so the result says nothing about validity; that is left to
// hasValidValueForType.
double ParameterValidator2014::valueOf(const QString& value, const QString& type) const
{
    bool ok = false;
    if (type == QLatin1String("real") || type == QLatin1String("shortreal"))
    {
        const double number = value.toDouble(&ok);
        return ok ? number : 0;
    }
    const qlonglong number = value.toLongLong(&ok);
    return ok ? static_cast<double>(number) : 0;
}

void ParameterValidator2014::findErrorsInValue(QVector<QString>& errors,
    QSharedPointer<Parameter> parameter, const QString& context) const
{
    const QString storedValue = parameter->getValue();
    if (storedValue.isEmpty())
    {
        errors.append(QObject::tr("No value specified for %1 %2 within %3")
                          .arg(parameter->elementName()).arg(parameter->name()).arg(context));
        // There is nothing to evaluate, so a missing value gives this one message and none about
        // type, bounds or choice from this method.
        return;
    }

    // Used for the checks only; the messages quote storedValue, the text as it was entered.
    const QString value = expressionParser_->parseExpression(storedValue);
    const QString type = parameter->getType();
    if (!hasValidValueForType(value, type))
    {
        errors.append(QObject::tr("Value '%1' is not valid for type %2 in %3 %4 within %5")
                          .arg(storedValue).arg(type).arg(parameter->elementName())
                          .arg(parameter->name()).arg(context));
    }
    if (valueIsLessThanMinimum(parameter, value, type))
    {
        errors.append(QObject::tr("Value '%1' violates minimum value %2 in %3 %4 within %5")
                          .arg(storedValue).arg(parameter->getMinimumValue())
                          .arg(parameter->elementName()).arg(parameter->name()).arg(context));
    }
    if (valueIsGreaterThanMaximum(parameter, value, type))
    {
        errors.append(QObject::tr("Value '%1' violates maximum value %2 in %3 %4 within %5")
                          .arg(storedValue).arg(parameter->getMaximumValue())
                          .arg(parameter->elementName()).arg(parameter->name()).arg(context));
    }
    // Also fails when the choice itself is unknown, and findErrorsInChoice then adds a message of
    // its own.
    if (!hasValidValueForChoice(parameter))
    {
        errors.append(QObject::tr(
            "Value '%1' references unknown enumeration for choice %2 in %3 %4 within %5")
                .arg(storedValue).arg(parameter->getChoiceRef()).arg(parameter->elementName())
                .arg(parameter->name()).arg(context));
    }
}

void ParameterValidator2014::findErrorsInType(QVector<QString>& errors,
    QSharedPointer<Parameter> parameter, const QString& context) const
{
    if (!hasValidType(parameter))
    {
        errors.append(QObject::tr("Invalid type %1 specified for %2 %3 within %4")
                          .arg(parameter->getType()).arg(parameter->elementName())
                          .arg(parameter->name()).arg(context));
    }
}

bool ParameterValidator2014::hasValidValueForFormat(const QString& value) const
{
    // Looks at the expression alone, without regard to a type.
    return expressionParser_->isValidExpression(value);
}

bool ParameterValidator2014::isArrayValidForType(const QString& arrayExpression,
    const QString& type) const
{
    const QStringList elements = splitArrayToList(arrayExpression);
    // For bit, elements of unequal width make the whole array invalid before a single element is
    // judged. Other types pass this step.
    if (!arrayValuesAreSameSize(elements, type))
    {
        return false;
    }

    for (QString element : elements)
    {
        // Works on the loop's own copy of the element. In '{1, 2} the second element arrives with
        // a leading space, which would otherwise go into the type check.
        element.remove(QLatin1Char(' '));
        if (!hasValidValueForType(element, type))
        {
            return false;
        }
    }
    return true;
}

void ParameterValidator2014::findErrorsInName(QVector<QString>& errors,
    QSharedPointer<Parameter> parameter, const QString& context) const
{
    if (!hasValidName(parameter))
    {
        errors.append(QObject::tr("No valid name specified for %1 %2 within %3")
                          .arg(parameter->elementName()).arg(parameter->name()).arg(context));
    }
}

void ParameterValidator2014::findErrorsInMinimumValue(QVector<QString>& errors,
    QSharedPointer<Parameter> parameter, const QString& context) const
{
    if (!hasValidMinimumValue(parameter))
    {
        errors.append(QObject::tr("Invalid minimum value %1 specified for %2 %3 within %4")
                          .arg(parameter->getMinimumValue()).arg(parameter->elementName())
                          .arg(parameter->name()).arg(context));
    }
}

void ParameterValidator2014::findErrorsInMaximumValue(QVector<QString>& errors,
    QSharedPointer<Parameter> parameter, const QString& context) const
{
    if (!hasValidMaximumValue(parameter))
    {
        errors.append(QObject::tr("Invalid maximum value %1 specified for %2 %3 within %4")
                          .arg(parameter->getMaximumValue()).arg(parameter->elementName())
                          .arg(parameter->name()).arg(context));
    }
}

void ParameterValidator2014::findErrorsInChoice(QVector<QString>& errors,
    QSharedPointer<Parameter> parameter, const QString& context) const
{
    if (!hasValidChoice(parameter))
    {
        errors.append(QObject::tr("Choice %1 referenced in %2 %3 is not specified within %4")
                          .arg(parameter->getChoiceRef()).arg(parameter->elementName())
                          .arg(parameter->name()).arg(context));
    }
}

void ParameterValidator2014::findErrorsInResolve(QVector<QString>& errors,
    QSharedPointer<Parameter> parameter, const QString& context) const
{
    if (!hasValidResolve(parameter))
    {
        errors.append(QObject::tr("Invalid resolve %1 specified for %2 %3 within %4")
                          .arg(parameter->getValueResolve()).arg(parameter->elementName())
                          .arg(parameter->name()).arg(context));
    }
}

void ParameterValidator2014::findErrorsInVector(QVector<QString>& errors,
    QSharedPointer<Parameter> parameter, const QString& context) const
{
    // One message covers both causes: a vector on a type other than bit, and bounds that do not
    // evaluate to integers.
    if (!hasValidVector(parameter))
    {
        errors.append(QObject::tr("Invalid bit vector values specified for %1 %2 within %3")
                          .arg(parameter->elementName()).arg(parameter->name()).arg(context));
    }
}

QStringList ParameterValidator2014::splitArrayToList(const QString& arrayValue) const
{
    // '{1,2} splits into "'{1" and "2}"; the first loses its opening, with or without the
    // apostrophe, and the last loses its final character, leaving 1 and 2. For a single element
    // both cuts fall on the same string. The final character goes whatever it is, so the text must
    // end with the closing brace.
    QStringList elements = arrayValue.split(QLatin1Char(','));
    elements.first().remove(QRegularExpression(QStringLiteral("^'?{")));
    elements.last().chop(1);
    return elements;
}

bool ParameterValidator2014::arrayValuesAreSameSize(const QStringList& values,
    const QString& type) const
{
    // Width matters only for bit, and fewer than two elements cannot differ.
    if (type != QLatin1String("bit") || values.size() <= 1)
    {
        return true;
    }

    const ValueFormatter formatter;
    // Widths are the lengths of the base 2 texts of the evaluated elements, so the notation in
    // which an element was written does not count by itself.
    const int firstSize =
        formatter.format(expressionParser_->parseExpression(values.first()), 2).size();
    for (const QString& value : values)
    {
        if (formatter.format(expressionParser_->parseExpression(value), 2).size() != firstSize)
        {
            return false;
        }
    }
    return true;
}

QSharedPointer<Choice> ParameterValidator2014::findChoiceByName(const QString& choiceName) const
{
    if (availableChoices_)
    {
        for (const QSharedPointer<Choice>& choice : *availableChoices_)
        {
            // The first choice with the name wins, and the comparison is case-sensitive. Entries
            // of the list are used without a null check, so they must be set.
            if (choice->name() == choiceName)
            {
                return choice;
            }
        }
    }
    return QSharedPointer<Choice>();
}

bool ParameterValidator2014::valueIsLessThanMinimum(QSharedPointer<const Parameter> parameter,
    const QString& value, const QString& type) const
{
    const QString minimum = parameter->getMinimumValue();
    const QString boundary = expressionParser_->parseExpression(minimum);

    // A single element below the minimum is enough: with type int, minimum 3 and value {5,2}, 5
    // passes and 2 gives true. True means a violation here, the opposite sense of the hasValid
    // methods.
    if (expressionParser_->isArrayExpression(value) && isNumericTypeWithBoundaries(type))
    {
        for (const QString& element : splitArrayToList(value))
        {
            if (shouldCompareValueAndBoundary(minimum, type) &&
                valueOf(element, type) < valueOf(boundary, type))
            {
                return true;
            }
        }
        return false;
    }
    // A value equal to the minimum is allowed. For bit, string and untyped parameters this is
    // false without a comparison.
    return shouldCompareValueAndBoundary(minimum, type) &&
        valueOf(value, type) < valueOf(boundary, type);
}

bool ParameterValidator2014::valueIsGreaterThanMaximum(QSharedPointer<const Parameter> parameter,
    const QString& value, const QString& type) const
{
    const QString maximum = parameter->getMaximumValue();
    const QString boundary = expressionParser_->parseExpression(maximum);

    // Mirrors valueIsLessThanMinimum: with maximum 3, the array {2,5} is refused because of its 5,
    // whereas {2,3} stays within the bound.
    if (expressionParser_->isArrayExpression(value) && isNumericTypeWithBoundaries(type))
    {
        for (const QString& element : splitArrayToList(value))
        {
            if (shouldCompareValueAndBoundary(maximum, type) &&
                valueOf(element, type) > valueOf(boundary, type))
            {
                return true;
            }
        }
        return false;
    }
    return shouldCompareValueAndBoundary(maximum, type) &&
        valueOf(value, type) > valueOf(boundary, type);
}

// The given text or its base-2 form must read as a bit literal. Conversions are 64 bits wide,
// so values beyond 32 bits are judged by their digits instead of failing.
bool ParameterValidator2014::isBitValue(const QString& value, const QString& evaluated) const
{
    // Comes before the pattern, so a text that looks like a literal but does not evaluate to an
    // integer is refused.
    if (!convertsToLongInteger(evaluated))
    {
        return false;
    }

    // Takes a bare 0 or 1, or a binary or hexadecimal literal whose size may be left out: 4'b1010
    // and 'hff match, while 4'b12 does not because 2 is no binary digit. Underscores may stand
    // among the digits.
    const QRegularExpression bitPattern(
        QStringLiteral("^([01]|[1-9]?[0-9]*'([bB][01_]+|[hH][0-9a-fA-F_]+))$"));
    // The second test lets in values written in another way, such as a plain decimal number, if
    // their base 2 text fits the pattern.
    return bitPattern.match(value).hasMatch() ||
        bitPattern.match(ValueFormatter().format(evaluated, 2)).hasMatch();
}
