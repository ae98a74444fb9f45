/*
 * Turns a choice element and the enumerations in it into new objects, keeping no state between
 * calls.
 */
#pragma once

#include "Choice.h"
#include "DocmodelExport.h"

#include <QObject>
#include <QSharedPointer>

class QDomNode;

// Reads an "ipxact:choice" element.
class DOCMODEL_EXPORT ChoiceReader : public QObject
{
    Q_OBJECT

public:
    explicit ChoiceReader(QObject* parent = nullptr);

    // Gives a choice even when the element has neither name nor enumerations.
    QSharedPointer<Choice> createChoiceFrom(const QDomNode& choiceNode) const;

private:
    QSharedPointer<Enumeration> createEnumerationFrom(const QDomNode& enumerationNode) const;
};
