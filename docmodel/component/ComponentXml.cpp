#include "ComponentXml.h"

#include <docmodel/common/ChildText.h>
#include <docmodel/common/ItemElements.h>
#include <docmodel/common/XmlUtils.h>

#include <QDomElement>

namespace ComponentXml
{

QStringList textsBelow(const QDomNode& node, const QString& elementName)
{
    QStringList texts;
    for (const QDomElement& element : ItemElements::find(node, elementName))
        texts.append(elementText(element));
    return texts;
}

QStringList childTexts(const QDomNode& node, const QString& elementName)
{
    QStringList texts;
    for (QDomElement element = node.firstChildElement(elementName); !element.isNull();
         element = element.nextSiblingElement(elementName))
        texts.append(elementText(element));
    return texts;
}

bool toFlag(const QString& text, bool otherwise)
{
    const QString value = XmlUtils::collapseWhiteSpace(text);
    if (value == QLatin1String("true") || value == QLatin1String("1"))
        return true;
    if (statesFalse(value))
        return false;
    return otherwise;
}

bool statesFalse(const QString& text)
{
    const QString value = XmlUtils::collapseWhiteSpace(text);
    return value == QLatin1String("false") || value == QLatin1String("0");
}

}
