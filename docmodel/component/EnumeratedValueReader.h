/*
 * Declares the reader for one enumerated value. A single public call makes the object and runs the
 * private steps on it; the reader keeps no data between calls, so one instance can read many
 * elements.
 */
#pragma once

#include "EnumeratedValue.h"

#include <docmodel/common/CommonItemsReader.h>
#include <docmodel/common/DocmodelExport.h>

#include <QDomNode>
#include <QSharedPointer>

// Reads an ipxact:enumeratedValue element.
class DOCMODEL_EXPORT EnumeratedValueReader : public CommonItemsReader
{
    Q_OBJECT

public:
    explicit EnumeratedValueReader(QObject* parent = nullptr);
    ~EnumeratedValueReader() override;

    QSharedPointer<EnumeratedValue> createEnumeratedValueFrom(const QDomNode& node) const;

private:
    void parseUsage(const QDomElement& element, QSharedPointer<EnumeratedValue> value) const;
    void parseNameGroup(const QDomNode& node, QSharedPointer<EnumeratedValue> value) const;
    void parseValue(const QDomNode& node, QSharedPointer<EnumeratedValue> value) const;
};
