#pragma once

#include "DocmodelExport.h"
#include "RetainedElements.h"

#include <QString>

// One allowed value of a choice, with the text shown in its place and a help text.
class DOCMODEL_EXPORT Enumeration
{
public:
    Enumeration() = default;
    Enumeration(const Enumeration& other) = default;
    Enumeration& operator=(const Enumeration& other) = default;
    ~Enumeration() = default;

    QString getValue() const;
    void setValue(const QString& value);

    QString getText() const;
    void setText(const QString& text);

    QString getHelp() const;
    void setHelp(const QString& help);

    // What the element held when read that the model has no field for.
    RetainedElements& getRetainedElements();
    const RetainedElements& getRetainedElements() const;

private:
    QString value_;
    QString text_;
    QString help_;
    RetainedElements retained_;
};
