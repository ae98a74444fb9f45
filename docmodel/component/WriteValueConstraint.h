#pragma once

#include <docmodel/common/DocmodelExport.h>

#include <QString>

// What software may write into a field: the value read, one of the field's enumerated values,
// or a value between a minimum and a maximum.
class DOCMODEL_EXPORT WriteValueConstraint
{
public:
    enum Type
    {
        WRITE_AS_READ = 0,
        USE_ENUMERATED_VALUES,
        MINIMUM_MAXIMUM,
        TYPE_UNSET
    };

    WriteValueConstraint() = default;
    WriteValueConstraint(const WriteValueConstraint& other) = default;
    WriteValueConstraint& operator=(const WriteValueConstraint& other) = default;
    virtual ~WriteValueConstraint();

    Type getType() const;
    // Stores the type and empties both bounds and the flag's word.
    void setType(Type type);

    // The word a document gave the flag of the write-as-read or use-enumerated-values type,
    // "true", "1", "false" or "0", so that it is written back as it stood. Empty for the
    // minimum-maximum type, which has no flag, and for a constraint chosen in the program, whose
    // flag is written "true".
    QString getFlagWord() const;
    // Keeps the word, its blanks collapsed, when it is one of the four that a boolean takes; any
    // other text keeps none.
    void setFlagWord(const QString& word);

    // Whether the constraint limits what may be written. A document may state the flag false,
    // which says that no such constraint holds.
    bool isInForce() const;

    // The bounds are meaningful for the minimum-maximum type only; other types give empty texts.
    QString getMinimum() const;
    QString getMaximum() const;

    // Each stores its bound and makes the type minimum-maximum, which has no flag word.
    void setMinimum(const QString& minimum);
    void setMaximum(const QString& maximum);

private:
    // Whether the type is one of the two that a flag states.
    bool hasFlag() const;

    Type type_ = TYPE_UNSET;
    QString minimum_;
    QString maximum_;
    QString flagWord_;
};
