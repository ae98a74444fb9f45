#pragma once

#include "VhdlTypedObject.h"

// One end of a port-map association: the formal (a port, maybe a slice of it) or the actual
// (a signal or a top port, maybe a slice, or a literal value).
class VhdlPortMap : public VhdlTypedObject
{
public:
    VhdlPortMap();
    explicit VhdlPortMap(const QString& name);
    VhdlPortMap(const QString& name, const QString& left, const QString& right,
        const QString& type = QStringLiteral("std_logic"));
    VhdlPortMap(const VhdlPortMap& other) = default;
    VhdlPortMap& operator=(const VhdlPortMap& other) = default;

    // The bounds of an end whose port or signal is scalar: it is written without index or slice.
    static inline const QString SCALAR_BOUND = QStringLiteral("-1");

    // The formal side, padded to 16.
    void write(QTextStream& stream) const override;

    // The name, with the selected index or slice when only part of the object is meant.
    QString getMappingText() const;

    bool operator<(const VhdlPortMap& other) const;

    QString getLeft() const;
    QString getRight() const;

    // Marks the end as a part of its object; the bounds are then written as index or slice.
    void setPartial(bool partial);
    bool isPartial() const;

    // The indexing of the object, as its declaration writes it (VhdlPort::setIndexing): a slice
    // runs in the object's direction, its bounds less the offset. A signal's is the default.
    void setIndexing(qint64 offset, bool ascending);

    // An actual that is a VHDL literal ('0', "0101", -1, 1.5): written as it stands, never as a name.
    static VhdlPortMap literal(const QString& value);
    bool isLiteral() const;

private:
    QString left_;
    QString right_;
    bool partial_ = false;
    bool literal_ = false;
    qint64 indexOffset_ = 0;
    bool ascending_ = false;
};
