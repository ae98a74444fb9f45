/*
 * Declares a writer that puts component, design and design configuration instantiations out
 * through a stream the caller supplies. Every write method is const and takes that stream by
 * reference, so the progress of the document lives in the stream and not in the writer. Elements
 * therefore appear in the output in the order in which the calls are made.
 */
#pragma once

#include "ComponentInstantiation.h"
#include "DesignConfigurationInstantiation.h"
#include "DesignInstantiation.h"

#include <docmodel/common/CommonItemsWriter.h>
#include <docmodel/common/DocmodelExport.h>

#include <QSharedPointer>
#include <QXmlStreamWriter>

// Writes the three kinds of instantiation in the order of the standard.
class DOCMODEL_EXPORT InstantiationsWriter : public CommonItemsWriter
{
    Q_OBJECT
public:
    explicit InstantiationsWriter(QObject* parent = nullptr);
    ~InstantiationsWriter() override = default;

    void writeComponentInstantiation(QXmlStreamWriter& writer,
                                     QSharedPointer<ComponentInstantiation> instantiation) const;
    void writeDesignInstantiation(QXmlStreamWriter& writer, QSharedPointer<DesignInstantiation> instantiation) const;
    void writeDesignConfigurationInstantiation(QXmlStreamWriter& writer,
                                               QSharedPointer<DesignConfigurationInstantiation> instantiation) const;

private:
    void writeNameGroup(QXmlStreamWriter& writer, QSharedPointer<NameGroup> nameGroup,
                        const RetainedElements& retained) const;
    // A single bool cannot tell a strictness stated as false from one that was not stated, so a
    // second flag carries that difference.
    void writeLanguage(QXmlStreamWriter& writer, const QString& language, bool strict, bool strictStatedFalse) const;
    // The element name comes from the caller, so the same helper can write references that differ
    // only in their tag.
    void writeReference(QXmlStreamWriter& writer, QSharedPointer<ConfigurableVLNVReference> reference,
                        const QString& elementName) const;
    // This helper and those below it take the whole component instantiation, so they serve that
    // kind alone.
    void writeNameReferences(QXmlStreamWriter& writer, QSharedPointer<ComponentInstantiation> instantiation) const;
    void writeModuleParameters(QXmlStreamWriter& writer, QSharedPointer<ComponentInstantiation> instantiation) const;
    void writeDefaultFileBuilders(QXmlStreamWriter& writer,
                                  QSharedPointer<ComponentInstantiation> instantiation) const;
    void writeFileSetReferences(QXmlStreamWriter& writer, QSharedPointer<ComponentInstantiation> instantiation) const;
};
