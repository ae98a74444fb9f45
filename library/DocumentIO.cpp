/*
 * Matches document types with the classes that read and write them. Reading goes by the type the
 * caller gives, writing by the type in the document's own VLNV, and to be written the object must
 * also be of the matching model class. canWrite and write share dispatchWrite, so their choices
 * can't drift apart, whereas canRead and read each have a switch, and the two must be kept in step
 * by hand.
 */
#include "DocumentIO.h"

#include <docmodel/common/Document.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentReader.h>
#include <docmodel/component/ComponentWriter.h>
#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/definitions/AbstractionDefinitionReader.h>
#include <docmodel/definitions/AbstractionDefinitionWriter.h>
#include <docmodel/definitions/BusDefinition.h>
#include <docmodel/definitions/BusDefinitionReader.h>
#include <docmodel/definitions/BusDefinitionWriter.h>
#include <docmodel/definitions/Catalog.h>
#include <docmodel/definitions/CatalogReader.h>
#include <docmodel/definitions/CatalogWriter.h>
#include <docmodel/design/Design.h>
#include <docmodel/design/DesignReader.h>
#include <docmodel/design/DesignWriter.h>
#include <docmodel/designconfiguration/ApiDefinition.h>
#include <docmodel/designconfiguration/ApiDefinitionReader.h>
#include <docmodel/designconfiguration/ApiDefinitionWriter.h>
#include <docmodel/designconfiguration/ComDefinition.h>
#include <docmodel/designconfiguration/ComDefinitionReader.h>
#include <docmodel/designconfiguration/ComDefinitionWriter.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <docmodel/designconfiguration/DesignConfigurationReader.h>
#include <docmodel/designconfiguration/DesignConfigurationWriter.h>

#include <QDomDocument>
#include <QXmlStreamWriter>

namespace
{
// Writes the document with the writer of its class; false when the document is of another class.
template <class Model, class Writer>
bool writeAs(QXmlStreamWriter& xml, const QSharedPointer<Document>& document,
    void (Writer::*writeFunction)(QXmlStreamWriter&, QSharedPointer<Model>) const, bool dryRun)
{
    // Model and Writer are both deduced from the member function pointer, so a call names just the
    // function. The cast catches a document whose VLNV type doesn't fit its class.
    const QSharedPointer<Model> model = document.dynamicCast<Model>();
    if (!model)
    {
        return false;
    }
    // A dry run ends after the cast, so canWrite also answers false when type and class disagree.
    if (!dryRun)
    {
        (Writer().*writeFunction)(xml, model);
    }
    // Tells that a writer fits, not that the output succeeded: the write functions return nothing,
    // and a failed device shows in the stream writer's hasError().
    return true;
}

bool dispatchWrite(QXmlStreamWriter& xml, const QSharedPointer<Document>& document, bool dryRun)
{
    // Has to come before getVlnv() is called; through it canWrite and write both answer false for
    // null.
    if (!document)
    {
        return false;
    }
    switch (document->getVlnv().getType())
    {
    case VLNV::COMPONENT:
        return writeAs(xml, document, &ComponentWriter::writeComponent, dryRun);
    case VLNV::BUSDEFINITION:
        return writeAs(xml, document, &BusDefinitionWriter::writeBusDefinition, dryRun);
    case VLNV::DESIGN:
        return writeAs(xml, document, &DesignWriter::writeDesign, dryRun);
    case VLNV::DESIGNCONFIGURATION:
        return writeAs(xml, document, &DesignConfigurationWriter::writeDesignConfiguration, dryRun);
    case VLNV::ABSTRACTIONDEFINITION:
        return writeAs(xml, document, &AbstractionDefinitionWriter::writeAbstractionDefinition, dryRun);
    case VLNV::CATALOG:
        return writeAs(xml, document, &CatalogWriter::writeCatalog, dryRun);
    case VLNV::COMDEFINITION:
        return writeAs(xml, document, &ComDefinitionWriter::writeComDefinition, dryRun);
    case VLNV::APIDEFINITION:
        return writeAs(xml, document, &ApiDefinitionWriter::writeApiDefinition, dryRun);
    default:
        return false;
    }
}
}

namespace DocumentIO
{
// Names the same eight types as read. A type added here alone would be promised as readable and
// then come back null.
bool canRead(VLNV::IPXactType type)
{
    switch (type)
    {
    case VLNV::COMPONENT:
    case VLNV::BUSDEFINITION:
    case VLNV::DESIGN:
    case VLNV::DESIGNCONFIGURATION:
    case VLNV::ABSTRACTIONDEFINITION:
    case VLNV::CATALOG:
    case VLNV::COMDEFINITION:
    case VLNV::APIDEFINITION:
        return true;
    default:
        return false;
    }
}

// The given type alone picks the reader; the root element isn't compared with it here. Each reader
// is a temporary that lives for one call.
QSharedPointer<Document> read(VLNV::IPXactType type, const QDomDocument& document)
{
    switch (type)
    {
    case VLNV::COMPONENT:
        return ComponentReader().createComponentFrom(document);
    case VLNV::BUSDEFINITION:
        return BusDefinitionReader().createBusDefinitionFrom(document);
    case VLNV::DESIGN:
        return DesignReader().createDesignFrom(document);
    case VLNV::DESIGNCONFIGURATION:
        return DesignConfigurationReader().createDesignConfigurationFrom(document);
    case VLNV::ABSTRACTIONDEFINITION:
        return AbstractionDefinitionReader().createAbstractionDefinitionFrom(document);
    case VLNV::CATALOG:
        return CatalogReader().createCatalogFrom(document);
    case VLNV::COMDEFINITION:
        return ComDefinitionReader().createComDefinitionFrom(document);
    case VLNV::APIDEFINITION:
        return ApiDefinitionReader().createApiDefinitionFrom(document);
    default:
        return QSharedPointer<Document>();
    }
}

bool canWrite(const QSharedPointer<Document>& document)
{
    // A stream writer without a device will do, as a dry run ends before the call that would use
    // it.
    QXmlStreamWriter unused;
    return dispatchWrite(unused, document, true);
}

bool write(QXmlStreamWriter& writer, const QSharedPointer<Document>& document)
{
    // The type is looked up anew, so an earlier answer of canWrite holds only while the document's
    // VLNV keeps its type.
    return dispatchWrite(writer, document, false);
}
}
