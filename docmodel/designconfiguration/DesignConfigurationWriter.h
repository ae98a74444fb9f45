#pragma once

#include <docmodel/common/DocumentWriter.h>

#include <QList>
#include <QSharedPointer>

class AbstractorInstance;
class DesignConfiguration;
class InterfaceRef;
class MultipleAbstractorInstances;
class RetainedList;
class VLNV;

// Writes a design configuration document in the order of the standard's schema.
class DOCMODEL_EXPORT DesignConfigurationWriter : public DocumentWriter
{
    Q_OBJECT
public:
    explicit DesignConfigurationWriter(QObject* parent = nullptr);
    ~DesignConfigurationWriter() override;

    // The whole document, from the XML declaration on.
    void writeDesignConfiguration(QXmlStreamWriter& writer, QSharedPointer<DesignConfiguration> configuration) const;

private:
    // The document itself, written into the buffer of a RetainedOutput.
    void writeDocumentContent(QXmlStreamWriter& writer, QSharedPointer<DesignConfiguration> configuration) const;
    void writeDesignConfigurationStart(QXmlStreamWriter& writer,
        QSharedPointer<DesignConfiguration> configuration) const;
    // Only a valid reference is written.
    void writeDesignReference(QXmlStreamWriter& writer, const VLNV& designRef) const;
    void writeGeneratorChainConfiguration(QXmlStreamWriter& writer,
        QSharedPointer<DesignConfiguration> configuration) const;
    void writeInterConnectionConfiguration(QXmlStreamWriter& writer,
        QSharedPointer<DesignConfiguration> configuration) const;
    void writeMultipleAbstractorInstances(QXmlStreamWriter& writer,
        QSharedPointer<MultipleAbstractorInstances> group) const;
    // Each tells the group's list what it wrote.
    void writeInterfaceReferences(QXmlStreamWriter& writer,
        QSharedPointer<QList<QSharedPointer<InterfaceRef>>> references, RetainedList& group) const;
    void writeAbstractorInstances(QXmlStreamWriter& writer,
        QSharedPointer<QList<QSharedPointer<AbstractorInstance>>> instances, RetainedList& group) const;
    void writeViewConfigurations(QXmlStreamWriter& writer, QSharedPointer<DesignConfiguration> configuration) const;
};
