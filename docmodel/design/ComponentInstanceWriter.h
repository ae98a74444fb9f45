#pragma once

#include <docmodel/common/CommonItemsWriter.h>

class ComponentInstance;
class ConfigurableVLNVReference;

// Writes one "ipxact:componentInstance" element.
class DOCMODEL_EXPORT ComponentInstanceWriter : public CommonItemsWriter
{
    Q_OBJECT
public:
    explicit ComponentInstanceWriter(QObject* parent = nullptr);

    void writeComponentInstance(QXmlStreamWriter& writer, QSharedPointer<ComponentInstance> instance) const;

private:
    // A missing reference is written as an empty one.
    void writeConfigurableVLNVReference(QXmlStreamWriter& writer,
        QSharedPointer<ConfigurableVLNVReference> reference, const QString& elementName) const;
};
