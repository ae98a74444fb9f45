/*
 * Declares the counterpart of EnumeratedValueReader. The caller provides a stream placed where the
 * element belongs and a value that is not null; the writer opens and closes the element itself and
 * holds no data between calls.
 */
#pragma once

#include "EnumeratedValue.h"

#include <docmodel/common/CommonItemsWriter.h>
#include <docmodel/common/DocmodelExport.h>

#include <QSharedPointer>
#include <QXmlStreamWriter>

// Writes an ipxact:enumeratedValue element.
class DOCMODEL_EXPORT EnumeratedValueWriter : public CommonItemsWriter
{
    Q_OBJECT

public:
    explicit EnumeratedValueWriter(QObject* parent = nullptr);
    ~EnumeratedValueWriter() override;

    void writeEnumeratedValue(QXmlStreamWriter& writer, QSharedPointer<EnumeratedValue> value) const;

private:
    void writeUsage(QXmlStreamWriter& writer, QSharedPointer<EnumeratedValue> value) const;
    void writeNameGroup(QXmlStreamWriter& writer, QSharedPointer<EnumeratedValue> value) const;
    void writeValue(QXmlStreamWriter& writer, QSharedPointer<EnumeratedValue> value) const;
};
