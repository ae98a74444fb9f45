#pragma once

#include "DocmodelExport.h"

#include <QObject>
#include <QSharedPointer>

class NameGroup;
class QXmlStreamWriter;

// Writes "ipxact:name" always, then display name and description when they are not empty.
class DOCMODEL_EXPORT NameGroupWriter : public QObject
{
    Q_OBJECT
public:
    explicit NameGroupWriter(QObject* parent = nullptr);

    void writeNameGroup(QXmlStreamWriter& writer, QSharedPointer<NameGroup> nameGroup) const;
};
