#pragma once

#include <docmodel/common/Document.h>
#include <docmodel/common/XmlParser.h>
#include <docmodel/component/AddressBlock.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentReader.h>
#include <docmodel/component/ComponentWriter.h>
#include <docmodel/component/Field.h>
#include <docmodel/component/File.h>
#include <docmodel/component/FileSet.h>
#include <docmodel/component/MemoryMap.h>
#include <docmodel/component/Model.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/Register.h>
#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/definitions/AbstractionDefinitionReader.h>
#include <docmodel/definitions/AbstractionDefinitionWriter.h>
#include <docmodel/definitions/PortAbstraction.h>
#include <docmodel/definitions/BusDefinition.h>
#include <docmodel/definitions/BusDefinitionReader.h>
#include <docmodel/definitions/BusDefinitionWriter.h>
#include <docmodel/definitions/Catalog.h>
#include <docmodel/definitions/CatalogReader.h>
#include <docmodel/definitions/CatalogWriter.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/design/DesignReader.h>
#include <docmodel/design/DesignWriter.h>
#include <docmodel/designconfiguration/ApiDefinition.h>
#include <docmodel/designconfiguration/ApiDefinitionReader.h>
#include <docmodel/designconfiguration/ApiDefinitionWriter.h>
#include <docmodel/designconfiguration/ApiFunction.h>
#include <docmodel/designconfiguration/ComDefinition.h>
#include <docmodel/designconfiguration/ComDefinitionReader.h>
#include <docmodel/designconfiguration/ComDefinitionWriter.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <docmodel/designconfiguration/DesignConfigurationReader.h>
#include <docmodel/designconfiguration/DesignConfigurationWriter.h>
#include <docmodel/designconfiguration/ViewConfiguration.h>

#include <QBuffer>
#include <QDomDocument>
#include <QXmlStreamWriter>

// Reading and writing a document of any of the eight kinds, chosen by its root element, the way
// the library writes files (formatted, UTF-8).
namespace DocumentKinds
{
inline QSharedPointer<Document> read(const QByteArray& xml)
{
    QDomDocument document;
    if (!XmlParser::parse(xml, document))
    {
        return {};
    }
    const QString root = document.documentElement().tagName();
    if (root == QLatin1String("ipxact:component"))
        return ComponentReader().createComponentFrom(document);
    if (root == QLatin1String("ipxact:design"))
        return DesignReader().createDesignFrom(document);
    if (root == QLatin1String("ipxact:designConfiguration"))
        return DesignConfigurationReader().createDesignConfigurationFrom(document);
    if (root == QLatin1String("ipxact:busDefinition"))
        return BusDefinitionReader().createBusDefinitionFrom(document);
    if (root == QLatin1String("ipxact:abstractionDefinition"))
        return AbstractionDefinitionReader().createAbstractionDefinitionFrom(document);
    if (root == QLatin1String("ipxact:catalog"))
        return CatalogReader().createCatalogFrom(document);
    if (root == QLatin1String("corvena:apiDefinition"))
        return ApiDefinitionReader().createApiDefinitionFrom(document);
    if (root == QLatin1String("corvena:comDefinition"))
        return ComDefinitionReader().createComDefinitionFrom(document);
    return {};
}

inline QByteArray write(const QSharedPointer<Document>& document)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(-1);
    if (auto component = document.dynamicCast<Component>())
        ComponentWriter().writeComponent(writer, component);
    else if (auto design = document.dynamicCast<Design>())
        DesignWriter().writeDesign(writer, design);
    else if (auto configuration = document.dynamicCast<DesignConfiguration>())
        DesignConfigurationWriter().writeDesignConfiguration(writer, configuration);
    else if (auto busDefinition = document.dynamicCast<BusDefinition>())
        BusDefinitionWriter().writeBusDefinition(writer, busDefinition);
    else if (auto abstraction = document.dynamicCast<AbstractionDefinition>())
        AbstractionDefinitionWriter().writeAbstractionDefinition(writer, abstraction);
    else if (auto catalog = document.dynamicCast<Catalog>())
        CatalogWriter().writeCatalog(writer, catalog);
    else if (auto api = document.dynamicCast<ApiDefinition>())
        ApiDefinitionWriter().writeApiDefinition(writer, api);
    else if (auto com = document.dynamicCast<ComDefinition>())
        ComDefinitionWriter().writeComDefinition(writer, com);
    return bytes;
}
}
