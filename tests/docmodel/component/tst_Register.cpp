/*
 * Checks what happens to the lists inside registers, register files and address blocks when these
 * are copied, cloned, assigned or given new lists. The getters hand out shared pointers to the
 * lists, so a test can hold on to a list and see whether an operation refills it or puts another
 * in its place. fullRegister() supplies most tests with a register that has null entries in two of
 * its lists, which copying is expected to leave out.
 */
#include <docmodel/component/AddressBlock.h>
#include <docmodel/component/Register.h>
#include <docmodel/component/RegisterFile.h>

#include <QtTest>

class tst_Register : public QObject
{
    Q_OBJECT

private slots:
    void copiesAreDeep();
    void cloneKeepsTheKindAtAnyDepth();
    void assignmentRefillsItsOwnLists();
    void emptyingSetters();
    void alternateGroupOfTheConstructor();

private:
    // The field and alternate register lists get two entries each, of which the second is null, so
    // a copy ends up with one where the source has two. Each call builds a separate register.
    static QSharedPointer<Register> fullRegister()
    {
        QSharedPointer<Register> target(new Register("r", "4", "32"));
        target->setDimension("2");
        target->getFields()->append(QSharedPointer<Field>(new Field("f")));
        target->getFields()->append(QSharedPointer<Field>());
        target->getParameters()->append(QSharedPointer<Parameter>(new Parameter()));
        target->getAlternateRegisters()->append(QSharedPointer<AlternateRegister>(new AlternateRegister("alt", "g")));
        target->getAlternateRegisters()->append(QSharedPointer<AlternateRegister>());
        return target;
    }
};

void tst_Register::copiesAreDeep()
{
    const QSharedPointer<Register> source = fullRegister();
    Register copy(*source);

    QCOMPARE(copy.getFields()->size(), 1);
    QCOMPARE(copy.getAlternateRegisters()->size(), 1);
    QCOMPARE(copy.getDimension(), QString("2"));

    // From here the copy is changed and the source is read. An entry shared between the two would
    // show the new value on both sides.
    copy.getFields()->first()->setName("changed");
    copy.getParameters()->first()->setName("changed");
    // The group list lies one level deeper than the others, so copying the alternate register's
    // pointer or sharing its group list would fail here.
    copy.getAlternateRegisters()->first()->getAlternateGroups()->append("h");
    QCOMPARE(source->getFields()->first()->name(), QString("f"));
    QCOMPARE(source->getParameters()->first()->name(), QString());
    QCOMPARE(*source->getAlternateRegisters()->first()->getAlternateGroups(), QStringList{"g"});
}

void tst_Register::cloneKeepsTheKindAtAnyDepth()
{
    QSharedPointer<RegisterFile> inner(new RegisterFile("inner"));
    inner->getRegisterData()->append(fullRegister());
    RegisterFile outer("outer");
    outer.getRegisterData()->append(inner);
    // The null entry must be skipped when cloning, which is why the copy holds one entry and not
    // two.
    outer.getRegisterData()->append(QSharedPointer<RegisterBase>());

    // clone() returns a base pointer, so the cast tells whether the object is still a register
    // file. A copy cut down to its base would give null.
    const QSharedPointer<RegisterFile> copy = outer.clone().dynamicCast<RegisterFile>();
    QVERIFY(copy);
    QCOMPARE(copy->getRegisterData()->size(), 1);
    const QSharedPointer<RegisterFile> innerCopy = copy->getRegisterData()->first().dynamicCast<RegisterFile>();
    QVERIFY(innerCopy);
    QVERIFY(innerCopy != inner);
    const QSharedPointer<Register> registerCopy = innerCopy->getRegisterData()->first().dynamicCast<Register>();
    QVERIFY(registerCopy);
    registerCopy->setSize("8");
    QCOMPARE(inner->getRegisterData()->first().dynamicCast<Register>()->getSize(), QString("32"));

    // An address block must keep the kind of its entries in the same way, and clone them rather
    // than share them.
    AddressBlock block("b");
    block.getRegisterData()->append(outer.clone());
    const QSharedPointer<AddressBlock> blockCopy = block.clone().dynamicCast<AddressBlock>();
    QVERIFY(blockCopy->getRegisterData()->first().dynamicCast<RegisterFile>());
    QVERIFY(blockCopy->getRegisterData()->first() != block.getRegisterData()->first());
}

void tst_Register::assignmentRefillsItsOwnLists()
{
    Register target("t");
    target.getFields()->append(QSharedPointer<Field>(new Field("old")));
    // Holds the list as a caller might, to see whether assignment fills this very list.
    const QSharedPointer<QList<QSharedPointer<Field>>> heldFields = target.getFields();

    // The source is a temporary that is gone after this statement, so the target must have its own
    // copies of the entries.
    target = *fullRegister();
    QCOMPARE(target.getFields(), heldFields);
    QCOMPARE(heldFields->size(), 1);
    QCOMPARE(heldFields->first()->name(), QString("f"));
    QCOMPARE(target.name(), QString("r"));

    // A refill that cleared its list first would lose the field here, unless assigning an object
    // to itself is caught.
    target = target;
    QCOMPARE(target.getFields()->size(), 1);

    AddressBlock block("b");
    block.getRegisterData()->append(fullRegister());
    const QSharedPointer<QList<QSharedPointer<RegisterBase>>> heldData = block.getRegisterData();
    AddressBlock other("o");
    other.getRegisterData()->append(QSharedPointer<RegisterBase>(new RegisterFile("rf")));
    block = other;
    QCOMPARE(block.getRegisterData(), heldData);
    QVERIFY(heldData->first().dynamicCast<RegisterFile>());
}

void tst_Register::emptyingSetters()
{
    const QSharedPointer<Register> target = fullRegister();

    const QSharedPointer<QList<QSharedPointer<Field>>> oldFields = target->getFields();
    target->setFields(QSharedPointer<QList<QSharedPointer<Field>>>(new QList<QSharedPointer<Field>>()));
    // Setting an empty list also empties the list held from before, so someone who kept the old
    // pointer loses its entries.
    QVERIFY(oldFields->isEmpty());

    const QSharedPointer<QList<QSharedPointer<AlternateRegister>>> alternates = target->getAlternateRegisters();
    // Passing a register its own list must not trigger that emptying. Both entries remain, the
    // null one too, because nothing is copied.
    target->setAlternateRegisters(alternates);
    QCOMPARE(target->getAlternateRegisters()->size(), 2);

    const QSharedPointer<QList<QSharedPointer<Parameter>>> parameters = target->getParameters();
    target->setParameters(parameters);
    QCOMPARE(target->getParameters()->size(), 1);

    RegisterFile file("rf");
    file.getRegisterData()->append(fullRegister());
    const QSharedPointer<QList<QSharedPointer<RegisterBase>>> oldData = file.getRegisterData();
    file.setRegisterData(QSharedPointer<QList<QSharedPointer<RegisterBase>>>(new QList<QSharedPointer<RegisterBase>>()));
    // A register file acts differently from a register's fields: the old list keeps its entry, and
    // the file goes on with the empty one.
    QCOMPARE(oldData->size(), 1);
    QVERIFY(file.getRegisterData()->isEmpty());
}

void tst_Register::alternateGroupOfTheConstructor()
{
    // With one argument the group list exists but is empty, so it can be dereferenced at once.
    QVERIFY(AlternateRegister("a").getAlternateGroups()->isEmpty());
    QCOMPARE(*AlternateRegister("a", "g").getAlternateGroups(), QStringList{"g"});
}

QTEST_GUILESS_MAIN(tst_Register)
#include "tst_Register.moc"
