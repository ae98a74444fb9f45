#pragma once

#include "DocmodelExport.h"
#include "Enumeration.h"
#include "RetainedElements.h"

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

// A named list of allowed values, referred to by the "choiceRef" of parameters.
class DOCMODEL_EXPORT Choice
{
public:
    Choice();
    Choice(const Choice& other);
    // Keeps this choice's list object, so lists handed out earlier show the new entries.
    Choice& operator=(const Choice& other);
    virtual ~Choice() = default;

    QString name() const;
    void setName(const QString& name);

    // The list itself; callers add and remove entries in place.
    QSharedPointer<QList<QSharedPointer<Enumeration>>> enumerations() const;

    // True when an enumeration's value equals the text exactly (no evaluation).
    bool hasEnumeration(const QString& value) const;

    // Each enumeration's text, or its value when it has no text.
    QStringList getEnumerationValues() const;

    // What the element held when read that the model has no field for.
    RetainedElements& getRetainedElements();
    const RetainedElements& getRetainedElements() const;

private:
    void copyEnumerationsFrom(const Choice& other);

    QString name_;
    QSharedPointer<QList<QSharedPointer<Enumeration>>> enumerations_;
    RetainedElements retained_;
};
