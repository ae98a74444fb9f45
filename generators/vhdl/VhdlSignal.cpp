/*
 * Holds a signal's bounds beside its type and writes its declaration, with the type following the
 * bounds where it is one of the two standard logic types.
 */
#include "VhdlSignal.h"

#include "VhdlGeneral.h"

#include <QTextStream>

// A type that is passed in is kept even where the bounds would suggest another.
VhdlSignal::VhdlSignal(const QString& name, const QString& type, int left, int right, const QString& description) :
    VhdlTypedObject(name, type.isEmpty() ? getVhdlTypeForBounds(left, right) : type, QString(), description),
    left_(left),
    right_(right)
{
}

void VhdlSignal::write(QTextStream& stream) const
{
    if (!getDescription().isEmpty())
    {
        writeVhdlComment(getDescription(), stream, QStringLiteral("  "));
    }
    stream << "  signal " << vhdlPadded(getVhdlLegalName()) << " : " << getVhdlTypeWithRange(getType(), left_, right_)
           << ";\n";
}

int VhdlSignal::getLeft() const { return left_; }
int VhdlSignal::getRight() const { return right_; }

void VhdlSignal::setBounds(int left, int right)
{
    left_ = left;
    right_ = right;
    // Bounds 7 and 0 turn std_logic into std_logic_vector, and 3 and 3 turn it back; other types
    // stay.
    if (getType() == QLatin1String("std_logic") && left != right)
    {
        setType(QStringLiteral("std_logic_vector"));
    }
    else if (getType() == QLatin1String("std_logic_vector") && left == right)
    {
        setType(QStringLiteral("std_logic"));
    }
}
