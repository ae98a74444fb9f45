/*
 * Builds a choice from the child nodes of its element, taking the name and adding the enumerations
 * in document order. While an element is read, a retention scope is open on it, tied to the
 * retained elements of the object being filled.
 */
#include "ChoiceReader.h"

#include "ChildText.h"
#include "RetentionScope.h"
#include "XmlUtils.h"

#include <QDomElement>
#include <QDomNode>

ChoiceReader::ChoiceReader(QObject* parent) : QObject(parent)
{
}

QSharedPointer<Choice> ChoiceReader::createChoiceFrom(const QDomNode& choiceNode) const
{
    QSharedPointer<Choice> choice(new Choice());
    // Held in a named local so that it lasts until the return; the scopes of the enumerations open
    // and close within it.
    const RetentionScope retention(choiceNode.toElement(), choice->getRetainedElements());
    for (QDomNode child = choiceNode.firstChild(); !child.isNull(); child = child.nextSibling())
    {
        if (child.nodeName() == QLatin1String("ipxact:name"))
        {
            choice->setName(XmlUtils::removeWhiteSpace(elementText(child)));
        }
        else if (child.nodeName() == QLatin1String("ipxact:enumeration"))
        {
            choice->enumerations()->append(createEnumerationFrom(child));
        }
    }
    return choice;
}

QSharedPointer<Enumeration> ChoiceReader::createEnumerationFrom(
    const QDomNode& enumerationNode) const
{
    const QDomElement element = enumerationNode.toElement();

    QSharedPointer<Enumeration> enumeration(new Enumeration());
    const RetentionScope retention(element, enumeration->getRetainedElements());
    // Unlike the name, the value is stored as written, blanks included.
    enumeration->setValue(elementText(element));
    enumeration->setText(element.attribute(QStringLiteral("text")));
    enumeration->setHelp(element.attribute(QStringLiteral("help")));
    return enumeration;
}
