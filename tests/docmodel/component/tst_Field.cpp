/*
 * Checks the value semantics of Field and WriteValueConstraint without going through XML. Copying
 * and assignment are probed by changing one side and looking at the other, the single reset
 * accessors by putting a second reset beside the first, and the constraint by changing its type
 * and bounds in turn. Each test builds its own objects, so the order of the tests does not matter.
 */
#include <docmodel/component/Field.h>

#include <QtTest>

class tst_Field : public QObject
{
    Q_OBJECT

private slots:
    void copiesAreDeep();
    void singleResetAccessorsUseTheLastReset();
    void writeValueConstraintBounds();
};

void tst_Field::copiesAreDeep()
{
    Field source("f");
    source.getEnumeratedValues()->append(QSharedPointer<EnumeratedValue>(new EnumeratedValue("e", "1")));
    // The null entry is left out of a copy, so the copy holds 1 value where the source holds 2.
    source.getEnumeratedValues()->append(QSharedPointer<EnumeratedValue>());
    source.getParameters()->append(QSharedPointer<Parameter>(new Parameter()));
    source.setResetValue("1");
    QSharedPointer<WriteValueConstraint> constraint(new WriteValueConstraint());
    constraint->setMinimum("1");
    source.setWriteConstraint(constraint);

    Field copy(source);
    QCOMPARE(copy.getEnumeratedValues()->size(), 1);
    copy.getEnumeratedValues()->first()->setValue("2");
    copy.getParameters()->first()->setName("changed");
    copy.getWriteConstraint()->setMaximum("9");
    copy.setResetValue("7");
    QCOMPARE(source.getEnumeratedValues()->first()->getValue(), QString("1"));
    QCOMPARE(source.getParameters()->first()->name(), QString());
    QCOMPARE(constraint->getMaximum(), QString());
    QCOMPARE(source.getResetValue(), QString("1"));

    Field target("t");
    // Assignment refills the list that target already has, so a pointer taken earlier sees the new
    // content.
    const QSharedPointer<QList<QSharedPointer<Parameter>>> heldParameters = target.getParameters();
    target = source;
    QCOMPARE(target.getParameters(), heldParameters);
    QCOMPARE(heldParameters->size(), 1);
    QVERIFY(target.getWriteConstraint() != constraint);

    // Setting another list empties the old one, even for code that still holds it.
    target.setParameters(QSharedPointer<QList<QSharedPointer<Parameter>>>(new QList<QSharedPointer<Parameter>>()));
    QVERIFY(heldParameters->isEmpty());
}

void tst_Field::singleResetAccessorsUseTheLastReset()
{
    Field field("f");
    QCOMPARE(field.getResetValue(), QString());
    // With no reset in the list yet, the setter makes one.
    field.setResetMask("3");
    QCOMPARE(field.getResets()->size(), 1);
    QCOMPARE(field.getResetValue(), QString());

    QSharedPointer<FieldReset> soft(new FieldReset());
    soft->setResetTypeReference("SOFT");
    soft->setResetValue("5");
    field.getResets()->append(soft);
    QCOMPARE(field.getResetTypeReference(), QString("SOFT"));
    QCOMPARE(field.getResetMask(), QString());

    field.setResetMask("1");
    QCOMPARE(soft->getResetMask(), QString("1"));
    QCOMPARE(field.getResets()->first()->getResetMask(), QString("3"));
}

void tst_Field::writeValueConstraintBounds()
{
    WriteValueConstraint constraint;
    constraint.setType(WriteValueConstraint::USE_ENUMERATED_VALUES);
    constraint.setMinimum("1");
    // Giving a bound switches the type by itself.
    QCOMPARE(constraint.getType(), WriteValueConstraint::MINIMUM_MAXIMUM);
    QCOMPARE(constraint.getMinimum(), QString("1"));
    QCOMPARE(constraint.getMaximum(), QString());

    constraint.setMaximum("4");
    // Setting the type drops both bounds, even when it is the type already held.
    constraint.setType(WriteValueConstraint::MINIMUM_MAXIMUM);
    QCOMPARE(constraint.getMinimum(), QString());
    QCOMPARE(constraint.getMaximum(), QString());

    constraint.setMinimum("2");
    constraint.setType(WriteValueConstraint::WRITE_AS_READ);
    QCOMPARE(constraint.getMinimum(), QString());
}

QTEST_GUILESS_MAIN(tst_Field)
#include "tst_Field.moc"
