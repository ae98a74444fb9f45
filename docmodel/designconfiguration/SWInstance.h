#pragma once

#include <docmodel/common/VLNV.h>
#include <docmodel/common/VendorExtension.h>
#include <docmodel/design/ComponentInstance.h>

#include <QList>
#include <QMap>
#include <QPointF>
#include <QSharedPointer>
#include <QString>

class ComInterface;
class ConfigurableElementValue;
class ConfigurableVLNVReference;
class QDomNode;

// One use of a software component in a system design, mapped onto a hardware instance. It has
// an element of its own; its identifier is not stored, so every read makes a new one.
class DOCMODEL_EXPORT SWInstance : public VendorExtension, public ComponentInstance
{
public:
    SWInstance();
    // Deep: the copy keeps the identifier and owns copies of the COM interfaces.
    SWInstance(const SWInstance& other);
    SWInstance& operator=(const SWInstance& other);
    // Reads a "corvena:swInstance" element; a later occurrence of a child wins.
    explicit SWInstance(const QDomNode& node);
    ~SWInstance() override;

    SWInstance* clone() const override;
    QString type() const override;
    void write(QXmlStreamWriter& writer) const override;

    const QString& getFileSetRef() const;
    void setFileSetRef(const QString& fileSetName);
    // The identifier of the hardware instance the software runs on; empty when not mapped.
    const QString& getMapping() const;
    void setMapping(const QString& hardwareInstanceId);

private:
    void readChild(const QDomNode& child);
    QSharedPointer<ConfigurableVLNVReference> createComponentReference(const QDomNode& node) const;
    QSharedPointer<ConfigurableElementValue> parseConfigurableElement(const QDomNode& node) const;
    void parsePropertyValues(const QDomNode& node);
    void parseComInterfaces(const QDomNode& node);
    QMap<QString, QPointF> createMappedPositions(const QDomNode& node, const QString& referenceAttribute) const;
    QPointF parseSinglePoint(const QDomNode& node) const;

    void writeComponentReference(QXmlStreamWriter& writer) const;
    void writeVLNVasAttributes(QXmlStreamWriter& writer, const VLNV& vlnv) const;
    void writeComInterfaces(QXmlStreamWriter& writer) const;
    void writePropertyValues(QXmlStreamWriter& writer) const;
    void writeMappedPosition(QXmlStreamWriter& writer, const QMap<QString, QPointF>& positions,
        const QString& itemName, const QString& referenceAttribute) const;
    void copyComInterfaces(const SWInstance& other);

    QString fileSetRef_;
    QString mapping_;
    QList<QSharedPointer<ComInterface>> comInterfaces_;
};
