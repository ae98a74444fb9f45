/*
 * Walks memory maps from the outside in and writes each level as it is reached: a map, its address
 * blocks, their registers and then the fields as table rows. Each level hands its own number down,
 * so a heading carries the numbers of all levels above it. Headings and field cells get their ids
 * through the shared registry, and expressions pass through formatted before they are shown. The
 * stream is written strictly in page order, so a level's own text has to come before the call that
 * writes its children.
 */
#include "MemoryMapSectionWriter.h"

#include "HtmlIdRegistry.h"
#include "HtmlPage.h"
#include "HtmlText.h"

#include <docmodel/common/AccessTypes.h>
#include <docmodel/common/General.h>
#include <docmodel/component/AddressBlock.h>
#include <docmodel/component/Field.h>
#include <docmodel/component/MemoryMap.h>
#include <docmodel/component/Register.h>
#include <expressions/ExpressionFormatter.h>

#include <QStringList>
#include <QTextStream>

using namespace HtmlPage;
using HtmlText::escape;

namespace
{
// Picks the items of one derived type out of a list of base pointers and keeps their order. A null
// list gives an empty result. Null items and items of another type fail the cast and drop out, so
// the loops over the result need no null test and their numbers count only the items kept.
template <typename Target, typename Source>
QList<QSharedPointer<Target>> itemsOfKind(const QSharedPointer<QList<QSharedPointer<Source>>>& items)
{
    QList<QSharedPointer<Target>> result;
    if (items)
    {
        for (const QSharedPointer<Source>& item : *items)
        {
            if (const QSharedPointer<Target> target = item.template dynamicCast<Target>())
            {
                result.append(target);
            }
        }
    }
    return result;
}
}

// The formatter is held as a plain pointer and is not owned, so it must outlive this writer; it
// may be null.
MemoryMapSectionWriter::MemoryMapSectionWriter(QSharedPointer<HtmlIdRegistry> ids, const QString& anchorBase,
    const ExpressionFormatter* formatter, unsigned int componentNumber) :
    ids_(ids),
    anchorBase_(anchorBase),
    formatter_(formatter),
    componentNumber_(componentNumber)
{
}

void MemoryMapSectionWriter::write(const QList<QSharedPointer<MemoryMap>>& memoryMaps, QTextStream& stream,
    unsigned int section)
{
    // Advanced only after a map has been written, so a null entry leaves no gap: a map, a null and
    // another map are numbered 1 and 2.
    unsigned int mapNumber = 1;
    for (const QSharedPointer<MemoryMap>& map : memoryMaps)
    {
        if (!map)
        {
            continue;
        }
        // The call to anchor opens the heading and the link, and this line has to close both. For
        // component 1 and section 2 the first map is headed 1.2.1.
        writeLine(stream, 3, anchor(QStringLiteral("memoryMap"), map->name())
            + headingNumber({componentNumber_, section, mapNumber})
            + QStringLiteral(" ") + escape(map->name()) + QStringLiteral("</a></h3>"));
        writeLine(stream, 3, QStringLiteral("<p>"));
        // The paragraph is opened by hand because the address unit line shares it and is written
        // even when the description is empty.
        writeDescriptionLine(stream, map->description());
        writeLine(stream, 3, INDENT + QStringLiteral("<strong>Address unit bits (AUB):</strong> ")
            + escape(map->getAddressUnitBits()) + QStringLiteral("<br>"));
        writeLine(stream, 3, QStringLiteral("</p>"));
        writeAddressBlocks(itemsOfKind<AddressBlock>(map->getMemoryBlocks()), stream, section, mapNumber);
        ++mapNumber;
    }
}

void MemoryMapSectionWriter::writeAddressBlocks(const QList<QSharedPointer<AddressBlock>>& addressBlocks,
    QTextStream& stream, unsigned int section, unsigned int mapNumber)
{
    unsigned int blockNumber = 1;
    for (const QSharedPointer<AddressBlock>& block : addressBlocks)
    {
        writeLine(stream, 3, anchor(QStringLiteral("addressBlock"), block->name())
            + headingNumber({componentNumber_, section, mapNumber, blockNumber})
            + QStringLiteral(" ") + escape(block->name()) + QStringLiteral("</a></h3>"));
        writeDescriptionParagraph(stream, block->description());
        // The block's name goes into the title unescaped, because writeTableElement escapes it;
        // escaping here would show the entities as text.
        writeTableElement({QStringLiteral("Usage"), QStringLiteral("Base address [AUB]"), QStringLiteral("Range [AUB]"),
            QStringLiteral("Width [AUB]"), QStringLiteral("Access"), QStringLiteral("Volatile")},
            QStringLiteral("List of values in ") + block->name() + QStringLiteral("."), stream);
        // The values must stand in the order of the headers above. They are passed as plain text,
        // since writeRow does the escaping.
        writeRow(stream, {General::usage2Str(block->getUsage()), formatted(block->getBaseAddress()),
            formatted(block->getRange()), formatted(block->getWidth()), AccessTypes::access2Str(block->getAccess()),
            block->getVolatile()});
        endTable(stream);
        writeRegisters(itemsOfKind<Register>(block->getRegisterData()), stream, section, mapNumber, blockNumber);
        ++blockNumber;
    }
}

// Same pattern as for the blocks, one number deeper: the third register of block 2 in map 1 of
// section 4 in component 1 is headed 1.4.1.2.3.
void MemoryMapSectionWriter::writeRegisters(const QList<QSharedPointer<Register>>& registers, QTextStream& stream,
    unsigned int section, unsigned int mapNumber, unsigned int blockNumber)
{
    unsigned int registerNumber = 1;
    for (const QSharedPointer<Register>& reg : registers)
    {
        writeLine(stream, 3, anchor(QStringLiteral("register"), reg->name())
            + headingNumber({componentNumber_, section, mapNumber, blockNumber, registerNumber})
            + QStringLiteral(" ") + escape(reg->name()) + QStringLiteral("</a></h3>"));
        writeDescriptionParagraph(stream, reg->description());
        // This model keeps resets on the fields only, so the register table has no reset columns.
        writeTableElement({QStringLiteral("Offset [AUB]"), QStringLiteral("Size [bits]"), QStringLiteral("Dimension"),
            QStringLiteral("Volatile"), QStringLiteral("Access")},
            QStringLiteral("List of values in ") + reg->name() + QStringLiteral("."), stream);
        // Volatile comes before access here, the reverse of the address block table, so the two
        // rows cannot be swapped or copied blindly.
        writeRow(stream, {formatted(reg->getAddressOffset()), formatted(reg->getSize()), formatted(reg->getDimension()),
            reg->getVolatile(), AccessTypes::access2Str(reg->getAccess())});
        endTable(stream);
        writeFields(reg, stream);
        ++registerNumber;
    }
}

void MemoryMapSectionWriter::writeFields(const QSharedPointer<Register>& reg, QTextStream& stream)
{
    // A register without fields gets neither the heading nor an empty table.
    if (reg->getFields()->isEmpty())
    {
        return;
    }

    writeLine(stream, 3, QStringLiteral("<h4>Register ") + escape(reg->name())
        + QStringLiteral(" contains the following fields:</h4>"));
    writeTableElement({QStringLiteral("Field name"), QStringLiteral("Offset [bits]"), QStringLiteral("Width [bits]"),
        QStringLiteral("Volatile"), QStringLiteral("Access"), QStringLiteral("Description")},
        QStringLiteral("List of fields contained within register ") + reg->name() + QStringLiteral("."), stream);
    for (const QSharedPointer<Field>& field : *reg->getFields())
    {
        if (!field)
        {
            continue;
        }
        writeLine(stream, 4, QStringLiteral("<tr>"));
        // The first cell holds a link target, so the row is built with writeCell instead of
        // writeRow and the name is escaped by hand. The id asked for is made of the base,
        // ".field." and the field's name, without the register's name; the id written is the one
        // that defineId returns.
        writeCell(stream, QStringLiteral("<a id=") + Q
            + ids_->defineId(anchorBase_ + QStringLiteral(".field.") + field->name())
            + Q + QStringLiteral(">") + escape(field->name()) + QStringLiteral("</a>"));
        // writeCell does not escape, so each plain value from here on needs its own call to
        // escape.
        writeCell(stream, escape(formatted(field->getBitOffset())));
        writeCell(stream, escape(formatted(field->getBitWidth())));
        writeCell(stream, escape(field->getVolatile().toString()));
        writeCell(stream, escape(AccessTypes::access2Str(field->getAccess())));
        writeCell(stream, escape(field->description()));
        writeLine(stream, 4, QStringLiteral("</tr>"));
    }
    endTable(stream);
}

// Returns an opening only: the caller appends the number, the escaped name and both closing tags.
// With base "top", kind "register" and name "CTRL" the registry is asked for "top.register.CTRL".
QString MemoryMapSectionWriter::anchor(const QString& kind, const QString& name)
{
    return QStringLiteral("<h3><a id=") + Q + ids_->defineId(anchorBase_ + QLatin1Char('.') + kind
        + QLatin1Char('.') + name) + Q + QStringLiteral(">");
}

// Without a formatter the expression is returned unchanged. The result is plain text that still
// has to be escaped.
QString MemoryMapSectionWriter::formatted(const QString& expression) const
{
    return formatter_ ? formatter_->replaceIdsWithNames(expression) : expression;
}
