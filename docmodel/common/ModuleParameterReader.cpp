/*
 * Fills a new ModuleParameter in two steps: the inherited parseParameter reads what a plain
 * parameter has, including the dataType and usageType attributes, and parseIsPresent then adds the
 * presence. Without an ipxact:isPresent child the setter is not called and the presence stays
 * empty.
 */
#include "ModuleParameterReader.h"

#include "ChildText.h"
#include "ModuleParameter.h"

#include <QDomElement>

ModuleParameterReader::ModuleParameterReader(QObject* parent) : ParameterReader(parent) {}

QSharedPointer<ModuleParameter> ModuleParameterReader::createModuleParameterFrom(
    const QDomNode& moduleParameterNode) const
{
    QSharedPointer<ModuleParameter> moduleParameter(new ModuleParameter());
    parseParameter(moduleParameterNode, moduleParameter);
    parseIsPresent(moduleParameterNode, moduleParameter);
    return moduleParameter;
}

void ModuleParameterReader::parseIsPresent(const QDomNode& moduleParameterNode,
    QSharedPointer<ModuleParameter> moduleParameter) const
{
    const QDomElement isPresent = moduleParameterNode.firstChildElement(QStringLiteral("ipxact:isPresent"));
    if (!isPresent.isNull())
    {
        moduleParameter->setIsPresent(elementText(isPresent));
    }
}
