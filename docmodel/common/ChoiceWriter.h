/*
 * Writes a choice and its enumerations at the current position of the caller's stream, keeping no
 * state between calls.
 */
#pragma once

#include "Choice.h"
#include "DocmodelExport.h"

#include <QObject>
#include <QSharedPointer>

class QXmlStreamWriter;

// Writes a choice as an "ipxact:choice" element.
class DOCMODEL_EXPORT ChoiceWriter : public QObject
{
    Q_OBJECT

public:
    explicit ChoiceWriter(QObject* parent = nullptr);

    // A null choice writes nothing.
    void writeChoice(QXmlStreamWriter& writer, QSharedPointer<Choice> choice) const;

private:
    void writeEnumeration(QXmlStreamWriter& writer, QSharedPointer<Enumeration> enumeration) const;
};
