/*
 * Declares a writer without data members of its own, which adds one element to a stream the caller
 * supplies and accepts a null builder.
 */
#pragma once

#include "CommonItemsWriter.h"
#include "DocmodelExport.h"
#include "FileBuilder.h"

#include <QSharedPointer>

class QXmlStreamWriter;

// Writes a file builder as an "ipxact:defaultFileBuilder" element.
class DOCMODEL_EXPORT FileBuilderWriter : public CommonItemsWriter
{
    Q_OBJECT

public:
    explicit FileBuilderWriter(QObject* parent = nullptr);

    void writeDefaultFileBuilder(QXmlStreamWriter& writer,
        QSharedPointer<FileBuilder> fileBuilder) const;
};
