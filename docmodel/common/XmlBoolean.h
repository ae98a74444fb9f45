#pragma once

#include "DocmodelExport.h"

#include <QString>

class QDomElement;

// A value of the schema's boolean type as a schema-aware reader reads it: "true" or "1" states
// true and "false" or "0" false, with the blanks around the word collapsed; any other text, a
// missing element or attribute too, states neither, and the reader gives it what the element's
// own rule gives.
//
// The readers of the standard's booleans read them with of(), which also keeps a "1" or "0" with
// the record of the model element being read (RetentionScope): the writers write "true" and
// "false", and the document is written with the file's word wherever the value is still the one
// the file gave.
class DOCMODEL_EXPORT XmlBoolean
{
public:
    // States neither.
    XmlBoolean() = default;
    // The text with its blanks collapsed.
    static XmlBoolean fromText(const QString& text);
    // The text of the element.
    static XmlBoolean of(const QDomElement& element);
    // The value of the element's attribute.
    static XmlBoolean of(const QDomElement& element, const QString& attribute);

    bool isTrue() const;
    bool isFalse() const;
    // Whether the text states true or false.
    bool isStated() const;
    // The value stated, otherwise for a text that states neither.
    bool toBool(bool otherwise) const;

    bool operator==(const XmlBoolean& other) const;

private:
    enum class State
    {
        TRUE_STATED,
        FALSE_STATED,
        NEITHER
    };

    explicit XmlBoolean(State state);
    // The word, its blanks collapsed already.
    static XmlBoolean fromWord(const QString& word);
    // Keeps a "1" or "0" for the save; the words the writers write need no keeping.
    static XmlBoolean kept(const QDomElement& element, const QString& attribute, const QString& text);

    State state_ = State::NEITHER;
};
