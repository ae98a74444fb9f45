/*
 * Reads a boolean word into one of three states, so that text stating nothing stays distinct from
 * false. Both of() overloads go through kept(), which records a numeric word before fromWord()
 * classifies it; fromText() classifies without recording.
 */
#include "XmlBoolean.h"

#include "ChildText.h"
#include "RetentionScope.h"
#include "XmlUtils.h"

#include <QDomElement>

XmlBoolean XmlBoolean::fromText(const QString& text)
{
    return fromWord(XmlUtils::collapseWhiteSpace(text));
}

XmlBoolean XmlBoolean::fromWord(const QString& word)
{
    // The match is exact and case-sensitive: "TRUE" or an empty text ends as NEITHER.
    if (word == QLatin1String("true") || word == QLatin1String("1"))
    {
        return XmlBoolean(State::TRUE_STATED);
    }
    if (word == QLatin1String("false") || word == QLatin1String("0"))
    {
        return XmlBoolean(State::FALSE_STATED);
    }
    return XmlBoolean(State::NEITHER);
}

XmlBoolean XmlBoolean::of(const QDomElement& element)
{
    // The empty attribute name marks the word as the element's own text.
    return kept(element, QString(), elementText(element));
}

XmlBoolean XmlBoolean::of(const QDomElement& element, const QString& attribute)
{
    return kept(element, attribute, element.attribute(attribute));
}

bool XmlBoolean::isTrue() const { return state_ == State::TRUE_STATED; }

bool XmlBoolean::isFalse() const { return state_ == State::FALSE_STATED; }

bool XmlBoolean::isStated() const { return state_ != State::NEITHER; }

// For "0" the result is false whatever otherwise says; for "yes" it is otherwise.
bool XmlBoolean::toBool(bool otherwise) const { return isStated() ? isTrue() : otherwise; }

bool XmlBoolean::operator==(const XmlBoolean& other) const { return state_ == other.state_; }

XmlBoolean::XmlBoolean(State state) : state_(state) {}

XmlBoolean XmlBoolean::kept(const QDomElement& element, const QString& attribute, const QString& text)
{
    const QString word = XmlUtils::collapseWhiteSpace(text);
    if (word == QLatin1String("1") || word == QLatin1String("0"))
    {
        RetentionScope::keepWord(element, attribute, word);
    }
    return fromWord(word);
}
