#pragma once

#include "VhdlTypedObject.h"

#include <docmodel/common/DirectionTypes.h>

#include <QSharedPointer>
#include <QStringList>

class Port;

// A port of an entity or component declaration. It starts commented out; an owner makes it live
// once something connects it.
class VhdlPort : public VhdlTypedObject
{
public:
    // The type is that of the port's type definitions for the views (none for another view's).
    explicit VhdlPort(QSharedPointer<Port> port, const QStringList& viewNames = QStringList());

    void write(QTextStream& stream) const override;

    virtual QString getLeftBound() const;
    virtual QString getRightBound() const;
    virtual void setCommented(bool commented);
    virtual bool isCommented() const;

    DirectionTypes::Direction getDirection() const;

    // The index range written behind an array type, such as "(7 downto 0)"; empty for none.
    void setRangeText(const QString& range);

    // The default expression of the declaration, a VHDL literal; empty for none.
    void setDefaultLiteral(const QString& literal);

    // How the index range is written: its direction, and the offset by which a range that VHDL
    // cannot index is shifted down to start at 0. The model's bit numbers less the offset are
    // the indices of the file.
    void setIndexing(qint64 offset, bool ascending);
    qint64 indexOffset() const;
    bool isAscending() const;

private:
    DirectionTypes::Direction direction_;
    QString leftBound_;
    QString rightBound_;
    bool commented_ = true;
    QString rangeText_;
    QString defaultLiteral_;
    qint64 indexOffset_ = 0;
    bool ascending_ = false;
};
