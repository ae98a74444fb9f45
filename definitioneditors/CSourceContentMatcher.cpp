/*
 * Completes C text by matching the end of the text up to the cursor. An unfinished call there
 * leads to argument completion, which looks the function up in the API definitions and offers
 * values of the component's interfaces; otherwise the last word is completed from function and
 * data type names. Filling a list and asking whether completion can go on run the same matching,
 * and lastKind_, set by the last fill, links them. The patterns are shared static objects that
 * keep the captures of their last search, so a capture has to be read before the same pattern
 * searches again.
 */
#include "CSourceContentMatcher.h"

#include <docmodel/component/Component.h>
#include <docmodel/designconfiguration/ApiDefinition.h>
#include <docmodel/designconfiguration/ApiFunction.h>
#include <docmodel/designconfiguration/ApiFunctionParameter.h>
#include <docmodel/designconfiguration/ComInterface.h>

#include <QListWidget>
#include <QRegExp>

// The patterns keep "|" inside their character classes, where it stands for itself: a "|" is
// taken as a part of a name or an argument. QRegExp's "$" is the end of the text alone, so a
// line break before the cursor ends every word.
namespace
{
// Finds a name directly followed by an opening parenthesis and, up to the end, only characters of
// simple arguments. In "x = send(a, &b" the match starts at "send"; a closing parenthesis or a
// semicolon after the call prevents it.
const QRegExp& callPattern()
{
    static const QRegExp pattern(QStringLiteral("[a-z|A-Z|_][a-z|A-Z|0-9|_]*\\([a-z|A-Z|0-9|_|.|,|&|\\s]*$"));
    return pattern;
}

const QRegExp& wordPattern()
{
    static const QRegExp pattern(QStringLiteral("[a-z|A-Z|_][a-z|A-Z|0-9|_]*$"));
    return pattern;
}

// Matches from the last separator to the end. The part after it is optional, so a text that ends
// right after "(" or "," still has a current argument, an empty one.
const QRegExp& currentArgumentPattern()
{
    static const QRegExp pattern(QStringLiteral("[(|,]\\s*(&)?([a-z|A-Z|0-9|_][a-z|A-Z|0-9|_|.]*)?$"));
    return pattern;
}

// The address sign counts as the start of an argument, so that a completion replaces it together
// with the name.
const QRegExp& argumentStartPattern()
{
    static const QRegExp pattern(QStringLiteral("[&|a-z|A-Z|0-9|_]"));
    return pattern;
}

const QRegExp& openingParenthesisPattern()
{
    static const QRegExp pattern(QStringLiteral("\\([a-z|A-Z|0-9|_|,|.|&|\\s]*$"));
    return pattern;
}

// The first group is optional, so an argument left empty between two commas matches with length
// zero and still counts.
const QRegExp& argumentPattern()
{
    static const QRegExp pattern(QStringLiteral("([a-z|A-Z|0-9|_][^,]*)?(?=\\s*[,|$])"));
    return pattern;
}

bool isAsciiLetterOrDigit(QChar character)
{
    return character.unicode() < 128 && character.isLetterOrNumber();
}

// The characters that the classes of the call pattern hold.
bool inCall(QChar character)
{
    // This has to cover each character callPattern accepts: one left out would start the search in
    // the middle of a call and lose the match.
    return isAsciiLetterOrDigit(character) || character.isSpace()
        || QStringLiteral("_|.,&(").contains(character);
}

// The characters that the classes of the word pattern hold.
bool inWord(QChar character)
{
    return isAsciiLetterOrDigit(character) || character == QLatin1Char('_') || character == QLatin1Char('|');
}

// Where the last run of the characters a pattern holds begins. A match of the pattern ends the
// text and holds no other characters, so it lies in that run: the search may start there
// instead of at the start of a long file.
int runBeforeEnd(const QString& text, bool (*holds)(QChar))
{
    // For "int x = foo" and word characters the run starts at 8. When the last character is not
    // held, the result is the text's length and the search finds nothing.
    int start = text.size();
    while (start > 0 && holds(text.at(start - 1)))
    {
        --start;
    }
    return start;
}

// The candidate starts with the typed text, whatever the letter case.
bool startsWithTyped(const QString& candidate, const QString& typedLower)
{
    // An empty typed text is a prefix of everything, so right after a parenthesis or a comma each
    // fitting value is offered.
    return candidate.toLower().startsWith(typedLower);
}

// The interface can carry the parameter: the same direction, or any, and the same transfer
// type, or any.
bool fits(const ComInterface& comInterface, const ApiFunctionParameter& parameter)
{
    // Only the parameter can leave the direction open; an interface's own direction has to be
    // equal to the parameter's otherwise.
    const bool direction = parameter.getComDirection() == comInterface.getDirection()
        || parameter.getComDirection() == DirectionTypes::DIRECTION_INVALID;
    const QString transferType = parameter.getComTransferType();
    return direction
        && (comInterface.getTransferType() == transferType || transferType.isEmpty()
            || transferType == QLatin1String("any"));
}

QString valueFor(const ComInterface& comInterface, const QString& contentSource)
{
    return contentSource == QLatin1String("Name") ? comInterface.name()
                                                  : comInterface.getPropertyValues().value(contentSource);
}
}

CSourceContentMatcher::CSourceContentMatcher()
    : functionIcon_(QStringLiteral(":icons/common/graphics/mcapi-func.png")),
      dataTypeIcon_(QStringLiteral(":icons/common/graphics/mcapi-type.png")),
      argumentIcon_(QStringLiteral(":icons/common/graphics/mcapi-endpoint.png"))
{
}

void CSourceContentMatcher::setComponent(QSharedPointer<const Component> component)
{
    component_ = component;
}

void CSourceContentMatcher::addApiDefinition(QSharedPointer<const ApiDefinition> apiDefinition)
{
    // Null is dropped here because the searches dereference each stored definition without a
    // check.
    if (apiDefinition)
    {
        apiDefinitions_.append(apiDefinition);
    }
}

// True only while the text still gives the kind of the last fill. After a list for "se", typing on
// to "send(" leaves the identifiers, so the answer is false.
bool CSourceContentMatcher::canComplete(const QString& text)
{
    if (lastKind_ == NO_MATCH)
    {
        return false;
    }
    int startIndex = 0;
    return matchContent(text, nullptr, startIndex, nullptr, nullptr) == lastKind_;
}

bool CSourceContentMatcher::fillCompletions(const QString& text, QListWidget& list, int& startIndex,
    QString& toolTipText, int& toolTipIndex)
{
    toolTipText.clear();
    listed_.clear();
    // Rows the caller already put in the list count as offered, so the matching does not add them
    // again.
    for (int row = 0; row < list.count(); ++row)
    {
        listed_.insert(list.item(row)->text());
    }
    lastKind_ = matchContent(text, &list, startIndex, &toolTipText, &toolTipIndex);
    list.sortItems(Qt::AscendingOrder);
    return lastKind_ != NO_MATCH;
}

CSourceContentMatcher::MatchKind CSourceContentMatcher::matchContent(const QString& text, QListWidget* list,
    int& startIndex, QString* hintText, int* hintIndex)
{
    if (callPattern().indexIn(text, runBeforeEnd(text, inCall)) < 0)
    {
        bool exact = false;
        const int count = matchIdentifiers(text, list, startIndex, exact);
        // A word typed out in full, with nothing else to offer, needs no list.
        if (count == 0 || (count == 1 && exact))
        {
            return NO_MATCH;
        }
        return IDENTIFIERS;
    }
    // Inside an argument list only argument values are offered.
    return matchCallArguments(text, list, startIndex, hintText, hintIndex) > 0 ? CALL_ARGUMENTS : NO_MATCH;
}

int CSourceContentMatcher::matchIdentifiers(const QString& text, QListWidget* list, int& startIndex, bool& exact)
{
    exact = false;
    const int wordStart = wordPattern().indexIn(text, runBeforeEnd(text, inWord));
    if (wordStart < 0)
    {
        return 0;
    }
    startIndex = wordStart;
    const QString word = wordPattern().cap(0);
    const QString wordLower = word.toLower();

    int count = 0;
    // The prefix test ignores case but exact does not: with "Send" as the only candidate, typing
    // "send" still brings up the list, which can correct the case.
    const auto offer = [&](const QString& name, const QIcon& icon) {
        if (!startsWithTyped(name, wordLower))
        {
            return;
        }
        if (list)
        {
            addUniqueItem(*list, name, icon);
        }
        // Counted with or without a list, so that canComplete and fillCompletions arrive at the
        // same kind.
        ++count;
        exact = exact || name == word;
    };
    for (const QSharedPointer<const ApiDefinition>& apiDefinition : apiDefinitions_)
    {
        for (const QSharedPointer<ApiFunction>& function : *apiDefinition->getFunctions())
        {
            offer(function->name(), functionIcon_);
        }
        for (const QString& dataType : *apiDefinition->getDataTypes())
        {
            offer(dataType, dataTypeIcon_);
        }
    }
    return count;
}

int CSourceContentMatcher::matchCallArguments(const QString& text, QListWidget* list, int& startIndex,
    QString* hintText, int* hintIndex)
{
    const int callStart = callPattern().indexIn(text, runBeforeEnd(text, inCall));
    if (callStart < 0)
    {
        return 0;
    }
    // For "x = send(a, &b" the call starts at 4 and the current argument's separator is at 10. The
    // typed text "&b" starts at 12, which becomes startIndex, and the one closed argument "a"
    // makes the parameter with index 1 the one being typed.
    const QRegExp& currentArgument = currentArgumentPattern();
    const int argumentStart = currentArgument.indexIn(text, callStart);
    if (argumentStart < 0)
    {
        // Two words in the current argument, as in "send(a b", end here without completion.
        return 0;
    }
    const int argumentEnd = argumentStart + currentArgument.matchedLength();
    const int typedStart = argumentStartPattern().indexIn(text, argumentStart);
    startIndex = typedStart >= 0 && typedStart < argumentEnd ? typedStart : argumentEnd;
    const QString typed = text.mid(startIndex, argumentEnd - startIndex);

    // The call pattern has matched, so a parenthesis is sure to be found and the result needs no
    // check.
    const int parenthesis = openingParenthesisPattern().indexIn(text, callStart);
    const QString functionName = text.mid(callStart, parenthesis - callStart);
    const QStringList arguments = splitArguments(text.mid(parenthesis + 1));

    const QSharedPointer<const ApiFunction> function = findFunction(functionName);
    // The number of closed arguments is the index of the parameter being typed. With two
    // parameters, "send(a, b, " gives 2, which is past the last one.
    if (!function || arguments.size() >= function->getParamCount())
    {
        return 0;
    }
    // Filled before the candidates are looked up, so the hint is there even when no value fits.
    if (hintText && hintIndex)
    {
        function->generateToolTipText(arguments.size(), *hintText);
        *hintIndex = parenthesis + 1;
    }
    return addArgumentCandidates(*function, arguments, typed, list);
}

// From "a, &b, c" this gives "a" and "b": the search skips the address sign, and "c" has no comma
// after it, so it is still being typed.
QStringList CSourceContentMatcher::splitArguments(const QString& argumentText)
{
    const QRegExp& argument = argumentPattern();
    QStringList arguments;
    int position = 0;
    while (true)
    {
        const int found = argument.indexIn(argumentText, position);
        if (found < 0)
        {
            break;
        }
        const int comma = argumentText.indexOf(QLatin1Char(','), found + argument.matchedLength());
        if (comma < 0)
        {
            break;
        }
        arguments.append(argument.cap(0));
        // Moving past the comma makes each round advance, even after an argument of length zero,
        // so the loop ends.
        position = comma + 1;
    }
    return arguments;
}

QSharedPointer<const ApiFunction> CSourceContentMatcher::findFunction(const QString& name) const
{
    // A later definition with the same function overrides an earlier one.
    QSharedPointer<const ApiFunction> found;
    for (const QSharedPointer<const ApiDefinition>& apiDefinition : apiDefinitions_)
    {
        for (const QSharedPointer<ApiFunction>& function : *apiDefinition->getFunctions())
        {
            if (function->name() == name)
            {
                found = function;
                // This leaves only the inner loop; the remaining definitions are still searched,
                // which lets a later one win.
                break;
            }
        }
    }
    return found;
}

int CSourceContentMatcher::addArgumentCandidates(const ApiFunction& function, const QStringList& arguments,
    const QString& typed, QListWidget* list)
{
    // Without a component there are no interfaces to take values from, though names of functions
    // and types still complete.
    if (!component_)
    {
        return 0;
    }
    const QString typedLower = typed.toLower();
    const QSharedPointer<const ApiFunctionParameter> parameter = function.getParam(arguments.size());
    const QList<QSharedPointer<ComInterface>> comInterfaces = component_->getComInterfaces();
    const int dependency = parameter->getDependentParameterIndex();

    int count = 0;
    const auto offer = [&](const ComInterface& comInterface) {
        // The value already has its address sign when it is compared, so for a pointer parameter
        // "&b" finds "&buf" but "b" does not.
        const QString value = argumentValue(comInterface, *parameter);
        if (startsWithTyped(value, typedLower))
        {
            if (list)
            {
                addUniqueItem(*list, value, argumentIcon_);
            }
            ++count;
        }
    };

    // A negative index means the parameter stands alone, and every interface that fits it is a
    // candidate.
    if (dependency < 0)
    {
        if (parameter->getContentSource().isEmpty())
        {
            return 0;
        }
        for (const QSharedPointer<ComInterface>& comInterface : comInterfaces)
        {
            if (fits(*comInterface, *parameter))
            {
                offer(*comInterface);
            }
        }
        return count;
    }

    // A dependent parameter follows the interface that the earlier argument named.
    if (dependency >= arguments.size() || dependency >= function.getParamCount())
    {
        // The argument depended on has to be closed already, so a parameter that refers to itself
        // or to a later one gets no values.
        return 0;
    }
    const QSharedPointer<const ApiFunctionParameter> dependsOn = function.getParam(dependency);
    // If the earlier parameter takes its content from "Name" and its argument is "portA", the
    // interface named portA supplies the value. The fit is tested against the earlier parameter,
    // and only the first such interface is used, so at most one value is offered.
    for (const QSharedPointer<ComInterface>& comInterface : comInterfaces)
    {
        if (valueFor(*comInterface, dependsOn->getContentSource()) == arguments.at(dependency)
            && fits(*comInterface, *dependsOn))
        {
            offer(*comInterface);
            break;
        }
    }
    return count;
}

QString CSourceContentMatcher::argumentValue(const ComInterface& comInterface,
    const ApiFunctionParameter& parameter) const
{
    const QString value = valueFor(comInterface, parameter.getContentSource());
    // A pointer parameter takes the value's address.
    return parameter.getType().contains(QLatin1Char('*')) ? QStringLiteral("&") + value : value;
}

void CSourceContentMatcher::addUniqueItem(QListWidget& list, const QString& text, const QIcon& icon)
{
    if (!listed_.contains(text))
    {
        listed_.insert(text);
        // Creating the item with the list as its parent appends it and hands it over to the list.
        new QListWidgetItem(icon, text, &list);
    }
}
