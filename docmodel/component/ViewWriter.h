/*
 * Declares a writer that keeps no data of its own between calls; the stream and the view are both
 * passed in.
 */
#pragma once

#include "View.h"

#include <docmodel/common/DocmodelExport.h>

#include <QObject>
#include <QSharedPointer>
#include <QXmlStreamWriter>

// Writes a view as one "ipxact:view" element.
class DOCMODEL_EXPORT ViewWriter : public QObject
{
    Q_OBJECT
public:
    explicit ViewWriter(QObject* parent = nullptr);
    ~ViewWriter() override = default;

    // The view must not be null. The start and end of the element are both written here, so the
    // calls stay balanced.
    void writeView(QXmlStreamWriter& writer, QSharedPointer<View> view) const;

private:
    void writeNameGroup(QXmlStreamWriter& writer, QSharedPointer<View> view) const;
    void writeIsPresent(QXmlStreamWriter& writer, QSharedPointer<View> view) const;
    void writeEnvIdentifiers(QXmlStreamWriter& writer, QSharedPointer<View> view) const;
    void writeInstantiationReferences(QXmlStreamWriter& writer, QSharedPointer<View> view) const;
};
