/*
 * Walks two documents side by side and collects the names of the parts that differ in one list.
 * Each differences() overload first runs compareDocuments() for the common part and then compares
 * its own members, and the helpers only append to the list they are given. Field names grow on the
 * way down, as in "port DATA wire master timing value", so an entry shows the path to the value.
 * Optional children pass through bothOrNeither() before they are dereferenced. An empty result
 * means that none of the compared parts differ.
 */
#pragma once

// Field-by-field comparison of definition documents for the tests: each function lists the
// differences it finds, so a failed comparison names the field.

#include <docmodel/common/Document.h>
#include <docmodel/common/ParameterWriter.h>
#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/definitions/BusDefinition.h>
#include <docmodel/definitions/Catalog.h>

#include <QStringList>
#include <QXmlStreamWriter>

namespace DefinitionComparison
{
// Needs nothing but operator== from the type, hence the negated form below. Only the field name is
// recorded, so values without a text form can be compared too. Both arguments must have the same
// type, as the template deduces it from each of them.
template <typename T>
void compareValue(const T& first, const T& second, const QString& field, QStringList& differences)
{
    if (!(first == second))
    {
        differences.append(field);
    }
}

// The type is compared apart from the joined text. The entry shows both texts as "first / second"
// but not the types.
inline void compareVlnv(const VLNV& first, const VLNV& second, const QString& field, QStringList& differences)
{
    if (first.toString(QStringLiteral(":")) != second.toString(QStringLiteral(":")) ||
        first.getType() != second.getType())
    {
        differences.append(field + QStringLiteral(": ") + first.toString(QStringLiteral(":")) + QStringLiteral(" / ") +
            second.toString(QStringLiteral(":")));
    }
}

// Extensions are compared by the XML they write. The lists hold shared pointers, whose operator==
// compares addresses, so a deep copy would never equal its source. The order counts, an empty list
// gives an empty text, and the list pointer itself must not be null.
inline QString writtenExtensions(const QSharedPointer<QList<QSharedPointer<VendorExtension>>>& extensions)
{
    QString text;
    // The text has no document start and may hold several top-level elements, which is enough for
    // comparing but not for parsing it again.
    QXmlStreamWriter writer(&text);
    for (const QSharedPointer<VendorExtension>& extension : *extensions)
    {
        extension->write(writer);
    }
    return text;
}

// Compares parameters by their written form for the same reason as the extensions. However many
// parameters differ, the caller gets the single entry "parameters", which does not tell which one
// it was.
inline QString writtenParameters(const QSharedPointer<QList<QSharedPointer<Parameter>>>& parameters)
{
    QString text;
    QXmlStreamWriter writer(&text);
    ParameterWriter parameterWriter;
    for (const QSharedPointer<Parameter>& parameter : *parameters)
    {
        parameterWriter.writeParameter(writer, parameter);
    }
    return text;
}

// Takes the base class, so that each differences() overload can pass its own document type. The
// caller's list is extended, not cleared.
inline void compareDocuments(const Document& first, const Document& second, QStringList& differences)
{
    compareVlnv(first.getVlnv(), second.getVlnv(), QStringLiteral("vlnv"), differences);
    compareValue(first.getDescription(), second.getDescription(), QStringLiteral("description"), differences);
    compareValue(first.getTopComments(), second.getTopComments(), QStringLiteral("top comments"), differences);
    compareValue(first.getXmlProcessingInstructions(), second.getXmlProcessingInstructions(),
        QStringLiteral("processing instructions"), differences);
    compareValue(first.getXmlNameSpaces(), second.getXmlNameSpaces(), QStringLiteral("namespaces"), differences);
    compareValue(writtenParameters(first.getParameters()), writtenParameters(second.getParameters()),
        QStringLiteral("parameters"), differences);
    // Only the number of assertions is compared, not their content.
    compareValue(first.getAssertions()->size(), second.getAssertions()->size(), QStringLiteral("assertions"),
        differences);
    compareValue(writtenExtensions(first.getVendorExtensions()), writtenExtensions(second.getVendorExtensions()),
        QStringLiteral("vendor extensions"), differences);
}

// Guards optional children: it returns true only when both pointers are set, so the caller may
// dereference both. If both are null it returns false without an entry, since nothing differs. If
// just one is null it returns false with one entry, which then stands for the whole child because
// the callers skip the rest.
template <typename T>
bool bothOrNeither(const QSharedPointer<T>& first, const QSharedPointer<T>& second, const QString& field,
    QStringList& differences)
{
    if (first.isNull() != second.isNull())
    {
        differences.append(field + QStringLiteral(" present in one only"));
        return false;
    }
    // Past the check above both pointers are null or both are set, so the first one answers for
    // both.
    return !first.isNull();
}

inline void compareTiming(const QSharedPointer<TimingConstraint>& first, const QSharedPointer<TimingConstraint>& second,
    const QString& field, QStringList& differences)
{
    if (bothOrNeither(first, second, field, differences))
    {
        // The value is compared with operator== and without a tolerance, so it has to survive
        // copying or writing and reading exactly.
        compareValue(first->getValue(), second->getValue(), field + QStringLiteral(" value"), differences);
        compareValue(first->getClockEdge(), second->getClockEdge(), field + QStringLiteral(" edge"), differences);
        compareValue(first->getDelayType(), second->getDelayType(), field + QStringLiteral(" delay"), differences);
        compareValue(first->getClockName(), second->getClockName(), field + QStringLiteral(" clock"), differences);
    }
}

inline void compareCell(const QSharedPointer<CellSpecification>& first, const QSharedPointer<CellSpecification>& second,
    const QString& field, QStringList& differences)
{
    if (bothOrNeither(first, second, field, differences))
    {
        compareValue(first->getCellStrength(), second->getCellStrength(), field + QStringLiteral(" strength"),
            differences);
        compareValue(first->getCellFunction(), second->getCellFunction(), field + QStringLiteral(" function"),
            differences);
        // Compared apart from the function itself: two cells can name the same function and still
        // differ in how it was given.
        compareValue(first->isOtherCellFunction(), second->isOtherCellFunction(),
            field + QStringLiteral(" function named as other"), differences);
        compareValue(first->getCellClass(), second->getCellClass(), field + QStringLiteral(" class"), differences);
    }
}

// Each of the six constraints passes through its own guard in compareTiming() or compareCell().
// One that is missing on one side gives a single entry, and the remaining fields are still
// compared.
inline void compareWirePort(const QSharedPointer<WirePort>& first, const QSharedPointer<WirePort>& second,
    const QString& field, QStringList& differences)
{
    if (!bothOrNeither(first, second, field, differences))
    {
        return;
    }
    compareValue(first->getSystemGroup(), second->getSystemGroup(), field + QStringLiteral(" group"), differences);
    compareValue(first->getPresence(), second->getPresence(), field + QStringLiteral(" presence"), differences);
    compareValue(first->getWidth(), second->getWidth(), field + QStringLiteral(" width"), differences);
    compareValue(first->getDirection(), second->getDirection(), field + QStringLiteral(" direction"), differences);
    compareTiming(first->getTimingConstraint(), second->getTimingConstraint(), field + QStringLiteral(" timing"),
        differences);
    compareCell(first->getDriveConstraint(), second->getDriveConstraint(), field + QStringLiteral(" drive"), differences);
    compareCell(first->getLoadConstraint(), second->getLoadConstraint(), field + QStringLiteral(" load"), differences);
    compareTiming(first->getMirroredTimingConstraint(), second->getMirroredTimingConstraint(),
        field + QStringLiteral(" mirrored timing"), differences);
    compareCell(first->getMirroredDriveConstraint(), second->getMirroredDriveConstraint(),
        field + QStringLiteral(" mirrored drive"), differences);
    compareCell(first->getMirroredLoadConstraint(), second->getMirroredLoadConstraint(),
        field + QStringLiteral(" mirrored load"), differences);
    // The retained constraints are compared as a whole, so an entry tells that they differ but not
    // where.
    compareValue(first->getRetainedModeConstraints(), second->getRetainedModeConstraints(),
        field + QStringLiteral(" retained constraints"), differences);
    compareValue(first->getRetainedMirroredModeConstraints(), second->getRetainedMirroredModeConstraints(),
        field + QStringLiteral(" retained mirrored constraints"), differences);
}

// The qualifier is compared through its four queries. One entry covers them all, so two differing
// flags still give one entry. A further flag would have to be added to the condition to be
// noticed.
inline void compareQualifier(const Qualifier& first, const Qualifier& second, const QString& field,
    QStringList& differences)
{
    if (first.isAddress() != second.isAddress() || first.isData() != second.isData() ||
        first.isClock() != second.isClock() || first.isReset() != second.isReset())
    {
        differences.append(field);
    }
}

// Master and slave are single optional ports, while the system ports form a list. These are paired
// by position and not by group, so the same ports in another order are reported as different.
inline void compareWire(const QSharedPointer<WireAbstraction>& first, const QSharedPointer<WireAbstraction>& second,
    const QString& field, QStringList& differences)
{
    if (!bothOrNeither(first, second, field, differences))
    {
        return;
    }
    compareQualifier(first->getQualifier(), second->getQualifier(), field + QStringLiteral(" qualifier"), differences);
    compareValue(first->getDefaultValue(), second->getDefaultValue(), field + QStringLiteral(" default"), differences);
    compareValue(first->requiresDriver(), second->requiresDriver(), field + QStringLiteral(" requires driver"),
        differences);
    compareValue(first->getDriverType(), second->getDriverType(), field + QStringLiteral(" driver type"), differences);
    compareWirePort(first->getMasterPort(), second->getMasterPort(), field + QStringLiteral(" master"), differences);
    compareWirePort(first->getSlavePort(), second->getSlavePort(), field + QStringLiteral(" slave"), differences);
    // The loop below ends with the shorter list, so a surplus port shows up only here. With three
    // ports against two, the indexes 0 and 1 are compared and the third is told by the count
    // alone.
    compareValue(first->getSystemPorts()->size(), second->getSystemPorts()->size(),
        field + QStringLiteral(" system count"), differences);
    for (int i = 0; i < qMin(first->getSystemPorts()->size(), second->getSystemPorts()->size()); ++i)
    {
        // The index is put into the literal before it is joined to the field, so a "%1" in a port
        // name stays untouched. The width of the second system port becomes "port DATA wire system
        // 1 width".
        compareWirePort(first->getSystemPorts()->at(i), second->getSystemPorts()->at(i),
            field + QStringLiteral(" system %1").arg(i), differences);
    }
}

inline void compareTransactionalPort(const QSharedPointer<TransactionalPort>& first,
    const QSharedPointer<TransactionalPort>& second, const QString& field, QStringList& differences)
{
    if (!bothOrNeither(first, second, field, differences))
    {
        return;
    }
    compareValue(first->getSystemGroup(), second->getSystemGroup(), field + QStringLiteral(" group"), differences);
    compareValue(first->getPresence(), second->getPresence(), field + QStringLiteral(" presence"), differences);
    compareValue(first->getInitiative(), second->getInitiative(), field + QStringLiteral(" initiative"), differences);
    compareValue(first->getKind(), second->getKind(), field + QStringLiteral(" kind"), differences);
    compareValue(first->getBusWidth(), second->getBusWidth(), field + QStringLiteral(" bus width"), differences);
    // A protocol on one side only gives "protocol present in one only", while differing contents
    // give the plain "protocol" entry below.
    if (bothOrNeither(first->getProtocol(), second->getProtocol(), field + QStringLiteral(" protocol"), differences))
    {
        const QSharedPointer<Protocol> a = first->getProtocol();
        const QSharedPointer<Protocol> b = second->getProtocol();
        // Five texts and the flag are packed into one list, so a single comparison and a single
        // entry cover them. The flag is turned into a number to fit in. Both lists must name the
        // fields in the same order.
        const QStringList aFields{a->getProtocolType(), a->getCustomProtocolType(), a->getPayloadName(),
            a->getPayloadType(), a->getPayloadExtension(), QString::number(a->hasMandatoryPayloadExtension())};
        const QStringList bFields{b->getProtocolType(), b->getCustomProtocolType(), b->getPayloadName(),
            b->getPayloadType(), b->getPayloadExtension(), QString::number(b->hasMandatoryPayloadExtension())};
        compareValue(aFields, bFields, field + QStringLiteral(" protocol"), differences);
        // The protocol has extensions of its own, which are told apart from those of the port by
        // the field name.
        compareValue(writtenExtensions(a->getVendorExtensions()), writtenExtensions(b->getVendorExtensions()),
            field + QStringLiteral(" protocol extensions"), differences);
    }
}

// Follows compareWire(), with the system ports again paired by position, but has no default value
// or driver to compare.
inline void compareTransactional(const QSharedPointer<TransactionalAbstraction>& first,
    const QSharedPointer<TransactionalAbstraction>& second, const QString& field, QStringList& differences)
{
    if (!bothOrNeither(first, second, field, differences))
    {
        return;
    }
    compareQualifier(first->getQualifier(), second->getQualifier(), field + QStringLiteral(" qualifier"), differences);
    compareTransactionalPort(first->getMasterPort(), second->getMasterPort(), field + QStringLiteral(" master"),
        differences);
    compareTransactionalPort(first->getSlavePort(), second->getSlavePort(), field + QStringLiteral(" slave"),
        differences);
    compareValue(first->getSystemPorts()->size(), second->getSystemPorts()->size(),
        field + QStringLiteral(" system count"), differences);
    for (int i = 0; i < qMin(first->getSystemPorts()->size(), second->getSystemPorts()->size()); ++i)
    {
        compareTransactionalPort(first->getSystemPorts()->at(i), second->getSystemPorts()->at(i),
            field + QStringLiteral(" system %1").arg(i), differences);
    }
}

// Ports are paired by their position in the list and not by name, so an inserted port makes the
// ones after it differ as well.
inline QStringList differences(const AbstractionDefinition& first, const AbstractionDefinition& second)
{
    // The local list hides the function name from here on, so the body could not call another
    // overload by that plain name.
    QStringList differences;
    compareDocuments(first, second, differences);
    compareVlnv(first.getBusType(), second.getBusType(), QStringLiteral("bus type"), differences);
    compareVlnv(first.getExtends(), second.getExtends(), QStringLiteral("extends"), differences);
    compareValue(first.getLogicalPorts()->size(), second.getLogicalPorts()->size(), QStringLiteral("port count"),
        differences);
    for (int i = 0; i < qMin(first.getLogicalPorts()->size(), second.getLogicalPorts()->size()); ++i)
    {
        const QSharedPointer<PortAbstraction> a = first.getLogicalPorts()->at(i);
        const QSharedPointer<PortAbstraction> b = second.getLogicalPorts()->at(i);
        // The label comes from the first document. If the names at this index differ, the entries
        // still carry the name from the first one.
        const QString field = QStringLiteral("port ") + a->getLogicalName();
        // Four texts share the one entry "names", so a changed description or presence is reported
        // under it too.
        compareValue(QStringList({a->name(), a->displayName(), a->description(), a->isPresent()}),
            QStringList({b->name(), b->displayName(), b->description(), b->isPresent()}), field + QStringLiteral(" names"),
            differences);
        compareValue(writtenExtensions(a->getVendorExtensions()), writtenExtensions(b->getVendorExtensions()),
            field + QStringLiteral(" extensions"), differences);
        // Both kinds are compared for each port. A kind that neither port has adds no entry, so
        // the kind of port need not be asked first.
        compareWire(a->getWire(), b->getWire(), field + QStringLiteral(" wire"), differences);
        compareTransactional(a->getTransactional(), b->getTransactional(), field + QStringLiteral(" transactional"),
            differences);
    }
    return differences;
}

// Has only single values and no nested ports, so each member gets one entry at most. A new member
// of the bus definition needs a line here, or the tests will not notice when it is lost.
inline QStringList differences(const BusDefinition& first, const BusDefinition& second)
{
    QStringList differences;
    compareDocuments(first, second, differences);
    compareValue(first.getDirectConnection(), second.getDirectConnection(), QStringLiteral("direct connection"),
        differences);
    // The broadcast value is compared by its text form.
    compareValue(first.getBroadcast().toString(), second.getBroadcast().toString(), QStringLiteral("broadcast"),
        differences);
    compareValue(first.getIsAddressable(), second.getIsAddressable(), QStringLiteral("addressable"), differences);
    compareValue(first.getMaxMasters(), second.getMaxMasters(), QStringLiteral("max masters"), differences);
    compareValue(first.getMaxSlaves(), second.getMaxSlaves(), QStringLiteral("max slaves"), differences);
    compareValue(first.getSystemGroupNames(), second.getSystemGroupNames(), QStringLiteral("system groups"),
        differences);
    compareVlnv(first.getExtends(), second.getExtends(), QStringLiteral("extends"), differences);
    return differences;
}

// Files are paired by position, but unlike the port entries these carry no index: "components
// name" tells the list and not the file. Two files that differ in their names therefore give the
// same entry twice. Neither list may be null.
inline void compareFiles(const Catalog::FileList& first, const Catalog::FileList& second, const QString& field,
    QStringList& differences)
{
    compareValue(first->size(), second->size(), field + QStringLiteral(" count"), differences);
    for (int i = 0; i < qMin(first->size(), second->size()); ++i)
    {
        const QSharedPointer<IpxactFile> a = first->at(i);
        const QSharedPointer<IpxactFile> b = second->at(i);
        compareVlnv(a->getVlnv(), b->getVlnv(), field + QStringLiteral(" vlnv"), differences);
        compareValue(a->getName(), b->getName(), field + QStringLiteral(" name"), differences);
        compareValue(a->getDescription(), b->getDescription(), field + QStringLiteral(" description"), differences);
        compareValue(writtenExtensions(a->getVendorExtensions()), writtenExtensions(b->getVendorExtensions()),
            field + QStringLiteral(" extensions"), differences);
    }
}

// The eight lists share one type, so one helper serves them all and only the field text tells them
// apart. A further list needs its own call here, or its differences go unseen.
inline QStringList differences(const Catalog& first, const Catalog& second)
{
    QStringList differences;
    compareDocuments(first, second, differences);
    compareFiles(first.getCatalogs(), second.getCatalogs(), QStringLiteral("catalogs"), differences);
    compareFiles(first.getBusDefinitions(), second.getBusDefinitions(), QStringLiteral("bus definitions"), differences);
    compareFiles(first.getAbstractionDefinitions(), second.getAbstractionDefinitions(),
        QStringLiteral("abstraction definitions"), differences);
    compareFiles(first.getComponents(), second.getComponents(), QStringLiteral("components"), differences);
    compareFiles(first.getAbstractors(), second.getAbstractors(), QStringLiteral("abstractors"), differences);
    compareFiles(first.getDesigns(), second.getDesigns(), QStringLiteral("designs"), differences);
    compareFiles(first.getDesignConfigurations(), second.getDesignConfigurations(),
        QStringLiteral("design configurations"), differences);
    compareFiles(first.getGeneratorChains(), second.getGeneratorChains(), QStringLiteral("generator chains"),
        differences);
    return differences;
}
}
