/*
 * Builds a Cpu from one DOM node. The public method creates the object, opens a retention scope on
 * it and then passes it through one helper per kind of child, each of which adds its part to the
 * same shared object. Missing children leave the values of a new Cpu as they are, so the result is
 * never null.
 */
#include "CPUReader.h"

#include "ComponentXml.h"
#include "Cpu.h"

#include <docmodel/common/ChildText.h>
#include <docmodel/common/ItemElements.h>
#include <docmodel/common/NameGroupReader.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/common/ParameterReader.h>
#include <docmodel/common/RetentionScope.h>

#include <QDomElement>

CPUReader::CPUReader(QObject* parent) : CommonItemsReader(parent)
{
}

CPUReader::~CPUReader() = default;

QSharedPointer<Cpu> CPUReader::createCPUFrom(const QDomNode& cpuNode) const
{
    QSharedPointer<Cpu> cpu(new Cpu());
    // A named local on purpose: it lives until the function returns and so spans all the parse
    // calls below. An unnamed temporary would be destroyed at the end of this statement.
    const RetentionScope retention(cpuNode.toElement(), cpu->getRetainedElements());
    parseNameGroup(cpuNode, cpu);
    parseIsPresent(cpuNode, cpu);
    parseAddressSpaceRefs(cpuNode, cpu);
    parseParameters(cpuNode, cpu);
    parseVendorExtensions(cpuNode, cpu);
    return cpu;
}

void CPUReader::parseNameGroup(const QDomNode& cpuNode, QSharedPointer<Cpu> cpu) const
{
    NameGroupReader().parseNameGroup(cpuNode, cpu);
}

void CPUReader::parseIsPresent(const QDomNode& cpuNode, QSharedPointer<Cpu> cpu) const
{
    const QString isPresent = childText(cpuNode, QStringLiteral("ipxact:isPresent"));
    // An absent and an empty element look the same here; both leave the presence of the new Cpu
    // untouched.
    if (!isPresent.isEmpty())
    {
        cpu->setIsPresent(isPresent);
    }
}

void CPUReader::parseAddressSpaceRefs(const QDomNode& cpuNode, QSharedPointer<Cpu> cpu) const
{
    for (const QDomElement& referenceElement : ItemElements::find(cpuNode, QStringLiteral("ipxact:addressSpaceRef")))
    {
        // A missing attribute yields an empty name. The reference is still added, and CPUValidator
        // later reports it as not found.
        QSharedPointer<Cpu::AddressSpaceRef> reference(
            new Cpu::AddressSpaceRef(referenceElement.attribute(QStringLiteral("addressSpaceRef"))));
        // Opened while the scope of the whole cpu is still alive, and closed at the end of each
        // iteration, so each reference has its own scope and its own retained content.
        const RetentionScope retention(referenceElement, reference->retained_);

        const QDomElement isPresent = referenceElement.firstChildElement(QStringLiteral("ipxact:isPresent"));
        if (!isPresent.isNull())
        {
            reference->isPresent_ = elementText(isPresent);
        }
        cpu->getAddressSpaceReferences()->append(reference);
    }
}

void CPUReader::parseParameters(const QDomNode& cpuNode, QSharedPointer<Cpu> cpu) const
{
    // Only parameter elements: a comment among them is no parameter.
    const ParameterReader reader;
    const QDomElement list = cpuNode.firstChildElement(QStringLiteral("ipxact:parameters"));
    // Without a parameters element the list is a null element, whose first child is null as well,
    // so the loop does not run.
    for (QDomElement parameter = list.firstChildElement(QStringLiteral("ipxact:parameter")); !parameter.isNull();
         parameter = parameter.nextSiblingElement(QStringLiteral("ipxact:parameter")))
    {
        cpu->getParameters()->append(reader.createParameterFrom(parameter));
    }
}
