#pragma once

#include "DocmodelExport.h"

#include <QList>
#include <QObject>
#include <QSharedPointer>

class ConfigurableElementValue;
class ConfigurableVLNVReference;
class Extendable;
class Parameter;
class RetainedElements;
class QXmlStreamWriter;
class VLNV;

// The base of element writers: the XML forms that recur in all kinds of elements.
class DOCMODEL_EXPORT CommonItemsWriter : public QObject
{
    Q_OBJECT
public:
    explicit CommonItemsWriter(QObject* parent = nullptr);

protected:
    // The four elements, each also when empty.
    void writeVLNVElements(QXmlStreamWriter& writer, const VLNV& vlnv) const;
    // The four attributes on the element just started, each also when empty.
    void writeVLNVAttributes(QXmlStreamWriter& writer, const VLNV& vlnv) const;

    void writeIsPresent(QXmlStreamWriter& writer, const QString& isPresent) const;
    void writeParameters(QXmlStreamWriter& writer, QSharedPointer<QList<QSharedPointer<Parameter>>> parameters) const;
    // The values, and the elements of other kinds the list at listPath of the record held.
    void writeConfigurableElementValues(QXmlStreamWriter& writer,
        QSharedPointer<QList<QSharedPointer<ConfigurableElementValue>>> values, const RetainedElements& retained,
        const QString& listPath) const;
    // Those of a reference to a document.
    void writeConfigurableElementValues(QXmlStreamWriter& writer, const ConfigurableVLNVReference& reference) const;
    void writeVendorExtensions(QXmlStreamWriter& writer, QSharedPointer<Extendable> element) const;
};
