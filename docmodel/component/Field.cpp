/*
 * Stores the properties of a register field, mostly as unevaluated text, along with its resets,
 * enumerated values, parameters and write constraint. Copies duplicate the lists and the
 * constraint through copyContents, whereas the getters and setters share pointers with the caller.
 * The single-reset accessors are a shortcut onto the last entry of the reset list, so both views
 * show the same data. Volatile and testable have an unspecified state besides true and false.
 */
#include "Field.h"

#include "ListCopy.h"

// The enum members start at their _COUNT enumerators, so a new field names no particular access,
// write effect, read action or test constraint.
Field::Field(const QString& name)
    : NameGroup(name, QString(), QString()),
      Extendable(),
      resets_(new QList<QSharedPointer<FieldReset> >()),
      access_(AccessTypes::ACCESS_COUNT),
      enumeratedValues_(new QList<QSharedPointer<EnumeratedValue> >()),
      modifiedWrite_(General::MODIFIED_WRITE_COUNT),
      readAction_(General::READ_ACTION_COUNT),
      testConstraint_(General::TESTCONSTRAINT_COUNT),
      parameters_(new QList<QSharedPointer<Parameter> >())
{
}

// Creates just the empty lists; the plain members get their values in copyContents, so a new
// member has to be added there to be copied.
Field::Field(const Field& other)
    : NameGroup(other),
      Extendable(other),
      resets_(new QList<QSharedPointer<FieldReset> >()),
      enumeratedValues_(new QList<QSharedPointer<EnumeratedValue> >()),
      parameters_(new QList<QSharedPointer<Parameter> >())
{
    copyContents(other);
}

Field& Field::operator=(const Field& other)
{
    // Protects self-assignment, which would otherwise clear the lists and the constraint before
    // they are copied.
    if (this != &other)
    {
        NameGroup::operator=(other);
        Extendable::operator=(other);
        resets_->clear();
        enumeratedValues_->clear();
        parameters_->clear();
        // Needed because copyContents sets the constraint only when the source has one; otherwise
        // the old constraint would survive the assignment.
        writeConstraint_.clear();
        copyContents(other);
    }
    return *this;
}

Field::~Field() = default;

// Expects existing, emptied lists and no write constraint; both callers see to that first. The id
// is copied too, so source and copy carry the same one.
void Field::copyContents(const Field& other)
{
    id_ = other.id_;
    isPresent_ = other.isPresent_;
    bitOffset_ = other.bitOffset_;
    typeIdentifier_ = other.typeIdentifier_;
    bitWidth_ = other.bitWidth_;
    volatile_ = other.volatile_;
    access_ = other.access_;
    modifiedWrite_ = other.modifiedWrite_;
    modifiedWriteModify_ = other.modifiedWriteModify_;
    readAction_ = other.readAction_;
    readActionModify_ = other.readActionModify_;
    testable_ = other.testable_;
    testConstraint_ = other.testConstraint_;
    reserved_ = other.reserved_;

    ListCopy::copyInto(other.resets_, resets_);
    ListCopy::copyInto(other.enumeratedValues_, enumeratedValues_);
    ListCopy::copyInto(other.parameters_, parameters_);
    // Reads the member directly and not through getWriteConstraint, so a constraint that is stated
    // but not in force is copied as well.
    if (other.writeConstraint_)
        writeConstraint_ = QSharedPointer<WriteValueConstraint>(
            new WriteValueConstraint(*other.writeConstraint_));
}

QString Field::getId() const { return id_; }
void Field::setId(const QString& id) { id_ = id; }

QString Field::getIsPresent() const { return isPresent_; }
void Field::setIsPresent(const QString& isPresent) { isPresent_ = isPresent; }

QString Field::getBitOffset() const { return bitOffset_; }
void Field::setBitOffset(const QString& bitOffset) { bitOffset_ = bitOffset; }

QSharedPointer<QList<QSharedPointer<FieldReset> > > Field::getResets() const
{
    return resets_;
}

// Shares the given list. Null becomes an empty list, because the reset accessors dereference the
// pointer without testing it.
void Field::setResets(QSharedPointer<QList<QSharedPointer<FieldReset> > > resets)
{
    resets_ = resets ? resets : QSharedPointer<QList<QSharedPointer<FieldReset> > >(
                                    new QList<QSharedPointer<FieldReset> >());
}

// Gives the setters a reset to write to. Null entries at the end are dropped first: a list of A
// and null shrinks to A, which is returned, while an empty list or one of nulls alone ends up with
// a single new reset.
QSharedPointer<FieldReset> Field::lastOrNewReset()
{
    while (!resets_->isEmpty() && resets_->last().isNull())
        resets_->removeLast();
    if (resets_->isEmpty())
        resets_->append(QSharedPointer<FieldReset>(new FieldReset()));
    return resets_->last();
}

// Reads the last reset and changes nothing: an empty list or a null last entry gives an empty
// string, and no reset is created.
QString Field::getResetTypeReference() const
{
    return resets_->isEmpty() || !resets_->last() ? QString()
                                                  : resets_->last()->getResetTypeReference();
}

// On a field without resets this creates one; setting the value and mask afterwards then finds
// that same reset, so the three calls describe one entry.
void Field::setResetTypeReference(const QString& reference)
{
    lastOrNewReset()->setResetTypeReference(reference);
}

QString Field::getResetValue() const
{
    return resets_->isEmpty() || !resets_->last() ? QString() : resets_->last()->getResetValue();
}

// Creates a reset even when the given value is empty.
void Field::setResetValue(const QString& value)
{
    lastOrNewReset()->setResetValue(value);
}

QString Field::getResetMask() const
{
    return resets_->isEmpty() || !resets_->last() ? QString() : resets_->last()->getResetMask();
}

void Field::setResetMask(const QString& mask)
{
    lastOrNewReset()->setResetMask(mask);
}

QString Field::getTypeIdentifier() const { return typeIdentifier_; }
void Field::setTypeIdentifier(const QString& typeIdentifier) { typeIdentifier_ = typeIdentifier; }

QString Field::getBitWidth() const { return bitWidth_; }
void Field::setBitWidth(const QString& bitWidth) { bitWidth_ = bitWidth; }

BooleanValue Field::getVolatile() const { return volatile_; }
// Setting false is a stated value; clearVolatile is what returns the field to unspecified.
void Field::setVolatile(bool isVolatile) { volatile_.setValue(isVolatile); }
void Field::clearVolatile() { volatile_.setUnspecified(); }

AccessTypes::Access Field::getAccess() const { return access_; }
void Field::setAccess(AccessTypes::Access access) { access_ = access; }

QSharedPointer<QList<QSharedPointer<EnumeratedValue> > > Field::getEnumeratedValues() const
{
    return enumeratedValues_;
}

// Shares the given list, with null turned into an empty one. The former list keeps its contents
// for anyone still holding it.
void Field::setEnumeratedValues(QSharedPointer<QList<QSharedPointer<EnumeratedValue> > > values)
{
    enumeratedValues_ = values ? values
                               : QSharedPointer<QList<QSharedPointer<EnumeratedValue> > >(
                                     new QList<QSharedPointer<EnumeratedValue> >());
}

General::ModifiedWrite Field::getModifiedWrite() const { return modifiedWrite_; }
void Field::setModifiedWrite(const General::ModifiedWrite& modifiedWrite)
{
    modifiedWrite_ = modifiedWrite;
}

QString Field::getModifiedWriteModify() const { return modifiedWriteModify_; }
void Field::setModifiedWriteModify(const QString& modify) { modifiedWriteModify_ = modify; }

// Gives null both when there is no constraint and when the stated one is not in force. Use
// getStatedWriteConstraint to tell the two apart.
QSharedPointer<WriteValueConstraint> Field::getWriteConstraint() const
{
    return writeConstraint_ && writeConstraint_->isInForce() ? writeConstraint_
                                                             : QSharedPointer<WriteValueConstraint>();
}

QSharedPointer<WriteValueConstraint> Field::getStatedWriteConstraint() const { return writeConstraint_; }

// The object is shared, not copied, and null removes the constraint.
void Field::setWriteConstraint(QSharedPointer<WriteValueConstraint> constraint)
{
    writeConstraint_ = constraint;
}

General::ReadAction Field::getReadAction() const { return readAction_; }
void Field::setReadAction(const General::ReadAction& readAction) { readAction_ = readAction; }

QString Field::getReadActionModify() const { return readActionModify_; }
void Field::setReadActionModify(const QString& modify) { readActionModify_ = modify; }

BooleanValue Field::getTestable() const { return testable_; }
void Field::setTestable(bool testable) { testable_.setValue(testable); }
// Returns to unspecified, which is not the same as setTestable(false).
void Field::clearTestable() { testable_.setUnspecified(); }

General::TestConstraint Field::getTestConstraint() const { return testConstraint_; }
void Field::setTestConstraint(const General::TestConstraint& constraint)
{
    testConstraint_ = constraint;
}

QString Field::getReserved() const { return reserved_; }
void Field::setReserved(const QString& reserved) { reserved_ = reserved; }

QSharedPointer<QList<QSharedPointer<Parameter> > > Field::getParameters() const
{
    return parameters_;
}

// Works through ListCopy::emptyAndReplace, unlike setResets and setEnumeratedValues, which just
// swap the pointer. Do not count on a list fetched earlier keeping its parameters after this call.
void Field::setParameters(QSharedPointer<QList<QSharedPointer<Parameter> > > parameters)
{
    ListCopy::emptyAndReplace(parameters_, parameters);
}
