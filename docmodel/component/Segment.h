#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/Extendable.h>
#include <docmodel/common/NameGroup.h>

#include <QMap>
#include <QString>

// A named part of an address space.
class DOCMODEL_EXPORT Segment : public NameGroup, public Extendable
{
public:
    Segment(const QString& name = QString(), const QString& addressOffset = QString(),
            const QString& range = QString());
    Segment(const Segment& other);
    Segment& operator=(const Segment& other);
    virtual ~Segment();

    QString getIsPresent() const;
    void setIsPresent(const QString& isPresent);

    QString getAddressOffset() const;
    void setOffset(const QString& addressOffset);

    QString getRange() const;
    void setRange(const QString& range);

    // The attributes of the ipxact:addressOffset element, by name.
    QMap<QString, QString> getOffsetAttributes() const;
    void setOffsetAttributes(QMap<QString, QString> attributes);

    // The attributes of the ipxact:range element, by name.
    QMap<QString, QString> getRangeAttributes() const;
    void setRangeAttributes(QMap<QString, QString> attributes);

private:
    QString isPresent_;
    QString addressOffset_;
    QMap<QString, QString> offsetAttributes_;
    QString range_;
    QMap<QString, QString> rangeAttributes_;
};
