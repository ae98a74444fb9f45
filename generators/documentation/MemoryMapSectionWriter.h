#pragma once

#include <QList>
#include <QSharedPointer>
#include <QString>

class AddressBlock;
class ExpressionFormatter;
class HtmlIdRegistry;
class MemoryMap;
class QTextStream;
class Register;

// The body of a component's memory map section on the documentation page: each map with its
// address blocks, their registers and the registers' fields, numbered under the section and
// anchored in the page's id registry.
class MemoryMapSectionWriter
{
public:
    // The formatter, when given, shows expressions with parameter names in place of ids.
    MemoryMapSectionWriter(QSharedPointer<HtmlIdRegistry> ids, const QString& anchorBase,
        const ExpressionFormatter* formatter, unsigned int componentNumber);

    void write(const QList<QSharedPointer<MemoryMap>>& memoryMaps, QTextStream& stream,
        unsigned int sectionNumber);

private:
    void writeAddressBlocks(const QList<QSharedPointer<AddressBlock>>& addressBlocks, QTextStream& stream,
        unsigned int sectionNumber, unsigned int mapNumber);
    void writeRegisters(const QList<QSharedPointer<Register>>& registers, QTextStream& stream,
        unsigned int sectionNumber, unsigned int mapNumber, unsigned int blockNumber);
    void writeFields(const QSharedPointer<Register>& reg, QTextStream& stream);

    // The opening of an item's heading, anchored as the kind and name.
    QString anchor(const QString& kind, const QString& name);
    QString formatted(const QString& expression) const;

    QSharedPointer<HtmlIdRegistry> ids_;
    QString anchorBase_;
    const ExpressionFormatter* formatter_;
    unsigned int componentNumber_;
};
