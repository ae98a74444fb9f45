/*
 * Declares a reader that builds a new shared FileBuilder on each call and adds no data members of
 * its own.
 */
#pragma once

#include "CommonItemsReader.h"
#include "DocmodelExport.h"
#include "FileBuilder.h"

#include <QSharedPointer>

class QDomNode;

// Reads an "ipxact:defaultFileBuilder" element.
class DOCMODEL_EXPORT FileBuilderReader : public CommonItemsReader
{
    Q_OBJECT

public:
    explicit FileBuilderReader(QObject* parent = nullptr);

    QSharedPointer<FileBuilder> createDefaultFileBuilderFrom(const QDomNode& fileBuilderNode) const;
};
