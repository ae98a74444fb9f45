#pragma once

#include "EnumeratedValue.h"
#include "FieldReset.h"
#include "WriteValueConstraint.h"

#include <docmodel/common/AccessTypes.h>
#include <docmodel/common/BooleanValue.h>
#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/Extendable.h>
#include <docmodel/common/General.h>
#include <docmodel/common/NameGroup.h>
#include <docmodel/common/Parameter.h>

#include <QList>
#include <QSharedPointer>
#include <QString>

// A named run of bits inside a register.
class DOCMODEL_EXPORT Field : public NameGroup, public Extendable
{
public:
    explicit Field(const QString& name = QString());
    Field(const Field& other);
    Field& operator=(const Field& other);
    virtual ~Field();

    QString getId() const;
    void setId(const QString& id);

    QString getIsPresent() const;
    void setIsPresent(const QString& isPresent);

    QString getBitOffset() const;
    void setBitOffset(const QString& bitOffset);

    // Every reset of the field, in document order.
    QSharedPointer<QList<QSharedPointer<FieldReset> > > getResets() const;
    void setResets(QSharedPointer<QList<QSharedPointer<FieldReset> > > resets);

    // The single-reset accessors act on the last reset; the setters add one when there is none.
    QString getResetTypeReference() const;
    void setResetTypeReference(const QString& reference);
    QString getResetValue() const;
    void setResetValue(const QString& value);
    QString getResetMask() const;
    void setResetMask(const QString& mask);

    QString getTypeIdentifier() const;
    void setTypeIdentifier(const QString& typeIdentifier);

    QString getBitWidth() const;
    void setBitWidth(const QString& bitWidth);

    BooleanValue getVolatile() const;
    void setVolatile(bool isVolatile);
    void clearVolatile();

    AccessTypes::Access getAccess() const;
    void setAccess(AccessTypes::Access access);

    QSharedPointer<QList<QSharedPointer<EnumeratedValue> > > getEnumeratedValues() const;
    void setEnumeratedValues(QSharedPointer<QList<QSharedPointer<EnumeratedValue> > > values);

    General::ModifiedWrite getModifiedWrite() const;
    void setModifiedWrite(const General::ModifiedWrite& modifiedWrite);
    QString getModifiedWriteModify() const;
    void setModifiedWriteModify(const QString& modify);

    // The write value constraint in force, null when the field has none. A document may hold the
    // element with its flag stated false, which says that no such constraint holds: it is none.
    QSharedPointer<WriteValueConstraint> getWriteConstraint() const;
    // The write value constraint as it was read or set, also one whose flag a document states
    // false, so that the element is written back as it stood.
    QSharedPointer<WriteValueConstraint> getStatedWriteConstraint() const;
    void setWriteConstraint(QSharedPointer<WriteValueConstraint> constraint);

    General::ReadAction getReadAction() const;
    void setReadAction(const General::ReadAction& readAction);
    QString getReadActionModify() const;
    void setReadActionModify(const QString& modify);

    BooleanValue getTestable() const;
    void setTestable(bool testable);
    void clearTestable();

    General::TestConstraint getTestConstraint() const;
    void setTestConstraint(const General::TestConstraint& constraint);

    QString getReserved() const;
    void setReserved(const QString& reserved);

    QSharedPointer<QList<QSharedPointer<Parameter> > > getParameters() const;
    // Empties the list held until now (unless it is the given one) and holds the given one.
    void setParameters(QSharedPointer<QList<QSharedPointer<Parameter> > > parameters);

private:
    void copyContents(const Field& other);
    QSharedPointer<FieldReset> lastOrNewReset();

    QString id_;
    QString isPresent_;
    QString bitOffset_;
    QSharedPointer<QList<QSharedPointer<FieldReset> > > resets_;
    QString typeIdentifier_;
    QString bitWidth_;
    BooleanValue volatile_;
    AccessTypes::Access access_;
    QSharedPointer<QList<QSharedPointer<EnumeratedValue> > > enumeratedValues_;
    General::ModifiedWrite modifiedWrite_;
    QString modifiedWriteModify_;
    QSharedPointer<WriteValueConstraint> writeConstraint_;
    General::ReadAction readAction_;
    QString readActionModify_;
    BooleanValue testable_;
    General::TestConstraint testConstraint_;
    QString reserved_;
    QSharedPointer<QList<QSharedPointer<Parameter> > > parameters_;
};
