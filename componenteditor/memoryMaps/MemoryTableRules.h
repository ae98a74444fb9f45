#pragma once

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <optional>

class ParameterFinder;
class ReferencingTableModel;

// What the memory tables share in showing and editing their rows.
namespace MemoryTableRules
{
// The name as given when no name of the list equals it; otherwise the name, "_" and a counter,
// raised at every match over repeated passes until a pass finds none (blk beside blk and blk_1
// becomes blk_2).
QString uniqueName(const QString& name, const QStringList& names);

// The first line, followed by "..." when more lines follow.
QString firstLine(const QString& description);

// An element is drawn grey when its presence is set and its value is not the integer 1.
bool isGreyedOut(const QString& isPresent, const QString& presenceValue);

// An evaluated expression as an unsigned 64-bit number, 0 when it is no such number.
quint64 toUnsigned(const QString& value);

// "'h" and the hexadecimal digits of value.
QString hexAddress(quint64 value, bool upperCase);

// The address that follows span addresses from first; none when they reach the top of the 64-bit
// space, where a new row would find no address of its own.
std::optional<quint64> addressAfter(quint64 first, quint64 span);

// The names of the entries, in list order.
template <typename Base>
QStringList namesOf(const QList<QSharedPointer<Base>>& entries)
{
    QStringList names;
    for (const QSharedPointer<Base>& entry : entries)
    {
        names.append(entry->name());
    }
    return names;
}

// Appends a deep copy of the element, named uniquely against the names now in the list.
template <typename Element, typename Base>
QSharedPointer<Element> appendCopy(QList<QSharedPointer<Base>>& entries, const QSharedPointer<Element>& original)
{
    QSharedPointer<Element> copy(new Element(*original));
    copy->setName(uniqueName(copy->name(), namesOf(entries)));
    entries.append(copy);
    return copy;
}

// The entries of the list that are of the kind, in list order.
template <typename Element, typename Base>
QList<QSharedPointer<Element>> entriesOfKind(const QList<QSharedPointer<Base>>& entries)
{
    QList<QSharedPointer<Element>> elements;
    for (const QSharedPointer<Base>& entry : entries)
    {
        if (const QSharedPointer<Element> element = entry.template dynamicCast<Element>())
        {
            elements.append(element);
        }
    }
    return elements;
}

// Whether references enter the component with an element or leave it.
enum class Direction
{
    ENTERING,
    LEAVING
};

// Counts the references to the finder's parameters in the expressions and has the model report
// each once, increased or decreased, ids in ascending order.
void reportReferences(ReferencingTableModel* model, QSharedPointer<ParameterFinder> finder,
    const QStringList& expressions, Direction direction);
}
