/*
 * Writes instantiation objects as XML in a fixed element order. Each of the three public methods
 * opens its element, attaches what was retained with it, writes the name group and then the known
 * children, each followed by a retained.write call that carries the child's name. Those calls are
 * made whether or not the child itself was written, so an absent child doesn't skip them. The
 * names have to match the reader's lists of known children, which decide what is retained in the
 * first place.
 */
#include "InstantiationsWriter.h"

#include <docmodel/common/FileBuilderWriter.h>
#include <docmodel/common/ModuleParameterWriter.h>
#include <docmodel/common/NameGroupWriter.h>
#include <docmodel/common/XmlUtils.h>

#include <QHash>

namespace
{
// Leaves out the whole element for empty text, so an unset optional name doesn't show up as an
// empty element.
void writeIfNotEmpty(QXmlStreamWriter& writer, const QString& elementName, const QString& text)
{
    if (!text.isEmpty())
        writer.writeTextElement(elementName, text);
}
}

InstantiationsWriter::InstantiationsWriter(QObject* parent) : CommonItemsWriter(parent)
{
}

void InstantiationsWriter::writeComponentInstantiation(QXmlStreamWriter& writer,
                                                       QSharedPointer<ComponentInstantiation> instantiation) const
{
    const RetainedElements& retained = instantiation->getRetainedElements();
    writer.writeStartElement(QStringLiteral("ipxact:componentInstantiation"));
    // Comes straight after the start tag, the only point at which QXmlStreamWriter still accepts
    // attributes for this element.
    retained.attachTo(writer);
    writeNameGroup(writer, instantiation, retained);

    // The standard puts isVirtual before language.
    if (instantiation->isVirtual() || instantiation->isVirtualStated())
    {
        // The text false is written only when the stated flag is set while the virtual flag is
        // not. With neither set, the element is left out.
        writer.writeTextElement(QStringLiteral("ipxact:isVirtual"),
            instantiation->isVirtual() ? QStringLiteral("true") : QStringLiteral("false"));
    }
    // Stands outside the condition, so content retained under this name gets its turn even when
    // isVirtual isn't written.
    retained.write(writer, QStringLiteral("ipxact:isVirtual"));

    writeLanguage(writer, instantiation->getLanguage(), instantiation->isLanguageStrict(),
        instantiation->isLanguageStrictnessStated());
    retained.write(writer, QStringLiteral("ipxact:language"));

    // These four helpers make their own retained.write calls, which is why none stand between
    // them. Their order is the element order of the output.
    writeNameReferences(writer, instantiation);
    writeModuleParameters(writer, instantiation);
    writeDefaultFileBuilders(writer, instantiation);
    writeFileSetReferences(writer, instantiation);

    writeParameters(writer, instantiation->getParameters());
    retained.write(writer, QStringLiteral("ipxact:parameters"));

    writeVendorExtensions(writer, instantiation);
    retained.write(writer, QStringLiteral("ipxact:vendorExtensions"));
    writer.writeEndElement();
}

void InstantiationsWriter::writeDesignInstantiation(QXmlStreamWriter& writer,
                                                    QSharedPointer<DesignInstantiation> instantiation) const
{
    const RetainedElements& retained = instantiation->getRetainedElements();
    writer.writeStartElement(QStringLiteral("ipxact:designInstantiation"));
    retained.attachTo(writer);
    writeNameGroup(writer, instantiation, retained);

    writeReference(writer, instantiation->getDesignReference(), QStringLiteral("ipxact:designRef"));
    retained.write(writer, QStringLiteral("ipxact:designRef"));

    writeVendorExtensions(writer, instantiation);
    retained.write(writer, QStringLiteral("ipxact:vendorExtensions"));
    writer.writeEndElement();
}

// Has a language ahead of the reference and parameters after it, which the design form lacks;
// otherwise the steps are the same.
void InstantiationsWriter::writeDesignConfigurationInstantiation(
    QXmlStreamWriter& writer, QSharedPointer<DesignConfigurationInstantiation> instantiation) const
{
    const RetainedElements& retained = instantiation->getRetainedElements();
    writer.writeStartElement(QStringLiteral("ipxact:designConfigurationInstantiation"));
    retained.attachTo(writer);
    writeNameGroup(writer, instantiation, retained);

    writeLanguage(writer, instantiation->getLanguage(), instantiation->isLangugageStrict(),
        instantiation->isLanguageStrictnessStated());
    retained.write(writer, QStringLiteral("ipxact:language"));

    writeReference(writer, instantiation->getDesignConfigurationReference(),
                   QStringLiteral("ipxact:designConfigurationRef"));
    retained.write(writer, QStringLiteral("ipxact:designConfigurationRef"));

    writeParameters(writer, instantiation->getParameters());
    retained.write(writer, QStringLiteral("ipxact:parameters"));

    writeVendorExtensions(writer, instantiation);
    retained.write(writer, QStringLiteral("ipxact:vendorExtensions"));
    writer.writeEndElement();
}

void InstantiationsWriter::writeNameGroup(QXmlStreamWriter& writer, QSharedPointer<NameGroup> nameGroup,
                                          const RetainedElements& retained) const
{
    // Nothing has been written inside the element yet, so there is no preceding child whose name
    // could be given.
    retained.write(writer, QString());
    NameGroupWriter nameWriter;
    nameWriter.writeNameGroup(writer, nameGroup);
    // NameGroupWriter writes the group in one call, so content retained under any of its three
    // names can only follow the whole group, not the single element.
    retained.write(writer, QStringLiteral("ipxact:name"));
    retained.write(writer, QStringLiteral("ipxact:displayName"));
    retained.write(writer, QStringLiteral("ipxact:description"));
}

void InstantiationsWriter::writeLanguage(QXmlStreamWriter& writer, const QString& language, bool strict,
                                         bool strictStatedFalse) const
{
    // Without a language there is no element to carry the strict attribute, so neither strictness
    // flag is written.
    if (language.isEmpty())
        return;

    writer.writeStartElement(QStringLiteral("ipxact:language"));
    // The attribute has to come before the text, because writeCharacters closes the start tag.
    XmlUtils::writeFlagAttribute(writer, QStringLiteral("strict"), strict, strictStatedFalse);
    writer.writeCharacters(language);
    writer.writeEndElement();
}

// Shared by the design and the design configuration reference. Only null is tested, so a reference
// that the validator would reject is still written.
void InstantiationsWriter::writeReference(QXmlStreamWriter& writer, QSharedPointer<ConfigurableVLNVReference> reference,
                                          const QString& elementName) const
{
    if (!reference)
        return;

    writer.writeStartElement(elementName);
    // The VLNV goes out as attributes, so this call has to precede anything that adds content to
    // the element.
    writeVLNVAttributes(writer, *reference);
    writeConfigurableElementValues(writer, *reference);
    writer.writeEndElement();
}

void InstantiationsWriter::writeNameReferences(QXmlStreamWriter& writer,
                                               QSharedPointer<ComponentInstantiation> instantiation) const
{
    const RetainedElements& retained = instantiation->getRetainedElements();
    // The row order is the order in the output, and it follows the reader's list of known
    // children. A name added in one place is needed in the other.
    const QList<QPair<QString, QString>> names = {
        {QStringLiteral("ipxact:libraryName"), instantiation->getLibraryName()},
        {QStringLiteral("ipxact:packageName"), instantiation->getPackageName()},
        {QStringLiteral("ipxact:moduleName"), instantiation->getModuleName()},
        {QStringLiteral("ipxact:architectureName"), instantiation->getArchitectureName()},
        {QStringLiteral("ipxact:configurationName"), instantiation->getConfigurationName()}};

    for (const auto& name : names)
    {
        writeIfNotEmpty(writer, name.first, name.second);
        retained.write(writer, name.first);
    }
}

void InstantiationsWriter::writeModuleParameters(QXmlStreamWriter& writer,
                                                 QSharedPointer<ComponentInstantiation> instantiation) const
{
    const auto parameters = instantiation->getModuleParameters();
    // An empty list writes no moduleParameters element at all; the retained content after the
    // block is still written.
    if (!parameters->isEmpty())
    {
        ModuleParameterWriter parameterWriter;
        writer.writeStartElement(QStringLiteral("ipxact:moduleParameters"));
        for (const auto& parameter : *parameters)
        {
            if (parameter)
                parameterWriter.writeModuleParameter(writer, parameter);
        }
        writer.writeEndElement();
    }
    instantiation->getRetainedElements().write(writer, QStringLiteral("ipxact:moduleParameters"));
}

void InstantiationsWriter::writeDefaultFileBuilders(QXmlStreamWriter& writer,
                                                    QSharedPointer<ComponentInstantiation> instantiation) const
{
    FileBuilderWriter builderWriter;
    for (const auto& builder : *instantiation->getDefaultFileBuilders())
    {
        if (builder)
            builderWriter.writeDefaultFileBuilder(writer, builder);
    }
    // Builders have no list element around them, so retained content is written once after the
    // last builder, not after each one.
    instantiation->getRetainedElements().write(writer, QStringLiteral("ipxact:defaultFileBuilder"));
}

void InstantiationsWriter::writeFileSetReferences(QXmlStreamWriter& writer,
                                                  QSharedPointer<ComponentInstantiation> instantiation) const
{
    // Counts how often each name has come up so far. The [] operator starts a new name at 0 and
    // the postfix increment passes on the old value, so the references a, b, a ask for (a, 0), (b,
    // 0) and (a, 1).
    QHash<QString, int> occurrences;
    for (const QString& reference : *instantiation->getFileSetReferences())
    {
        // One name can be referenced twice with different retained children, so the name alone
        // wouldn't single out the right content.
        const RetainedElements content = instantiation->getFileSetRefContent(reference, occurrences[reference]++);
        writer.writeStartElement(QStringLiteral("ipxact:fileSetRef"));
        content.write(writer, QString());
        writer.writeTextElement(QStringLiteral("ipxact:localName"), reference);
        content.write(writer, QStringLiteral("ipxact:localName"));
        writer.writeEndElement();
    }
    // This is the content retained by the instantiation itself, written after the last reference;
    // the content used in the loop belongs to one fileSetRef and goes inside it.
    instantiation->getRetainedElements().write(writer, QStringLiteral("ipxact:fileSetRef"));
}
