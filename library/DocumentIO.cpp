#include "DocumentIO.h"

#include <docmodel/common/Document.h>
#include <docmodel/designconfiguration/ApiDefinition.h>
#include <docmodel/designconfiguration/ApiDefinitionReader.h>
#include <docmodel/designconfiguration/ApiDefinitionWriter.h>
#include <docmodel/designconfiguration/ComDefinition.h>
#include <docmodel/designconfiguration/ComDefinitionReader.h>
#include <docmodel/designconfiguration/ComDefinitionWriter.h>

#include <QDomDocument>
#include <QXmlStreamWriter>

namespace DocumentIO
{
QSharedPointer<Document> read(VLNV::IPXactType type, const QDomDocument& document)
{
    switch (type)
    {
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
    if (!document)
    {
        return false;
    }
    switch (document->getVlnv().getType())
    {
    case VLNV::COMDEFINITION:
        return !document.dynamicCast<ComDefinition>().isNull();
    case VLNV::APIDEFINITION:
        return !document.dynamicCast<ApiDefinition>().isNull();
    default:
        return false;
    }
}

bool write(QXmlStreamWriter& writer, const QSharedPointer<Document>& document)
{
    if (!canWrite(document))
    {
        return false;
    }
    switch (document->getVlnv().getType())
    {
    case VLNV::COMDEFINITION:
        ComDefinitionWriter().writeComDefinition(writer, document.dynamicCast<ComDefinition>());
        return true;
    case VLNV::APIDEFINITION:
        ApiDefinitionWriter().writeApiDefinition(writer, document.dynamicCast<ApiDefinition>());
        return true;
    default:
        return false;
    }
}
}
