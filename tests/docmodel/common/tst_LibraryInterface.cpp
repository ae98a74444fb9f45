/*
 * Guards the binary layout of LibraryInterface, so that plug-ins compiled against its earlier form
 * still reach the right operations. A second class lists the earlier operations in their order; it
 * is never instantiated, and only the addresses of its members are taken. slotOf turns such an
 * address into a position in the table of virtual functions, and the tests compare the positions
 * from both classes.
 */
#include <docmodel/common/LibraryInterface.h>

#include <QtTest>

#include <cstring>

namespace
{
// The class as plug-ins built before it told why a write failed know it: its operations in the
// order of their slots in the table of virtual functions through which a plug-in calls them.
class EarlierLibraryInterface
{
public:
    // The destructor is virtual and comes first, so it takes part in the numbering. In this ABI it
    // fills two slots, which puts getModel in slot 2.
    virtual ~EarlierLibraryInterface() = default;
    virtual QSharedPointer<Document> getModel(const VLNV& vlnv) = 0;
    virtual QSharedPointer<const Document> getModelReadOnly(const VLNV& vlnv) = 0;
    virtual bool contains(const VLNV& vlnv) const = 0;
    virtual QString getPath(const VLNV& vlnv) = 0;
    virtual QString getDirectoryPath(const VLNV& vlnv) = 0;
    // The two overloads differ only in their parameters, so swapping them would still compile
    // while exchanging their slots.
    virtual bool writeModelToFile(QSharedPointer<Document> model) = 0;
    virtual bool writeModelToFile(const QString& directory, QSharedPointer<Document> model) = 0;
    virtual void rescanLibrary() = 0;
    virtual void getNeededVLNVs(const VLNV& vlnv, QList<VLNV>& list) = 0;
    virtual void getDependencyFiles(const VLNV& vlnv, QStringList& list) = 0;
    virtual void getHierarchicalDependencyFiles(const VLNV& vlnv, QStringList& list) = 0;
    virtual LibraryItem* getTreeRoot() const = 0;
    virtual VLNV::IPXactType getDocumentType(const VLNV& vlnv) = 0;
    virtual int getOwnerCount(const VLNV& vlnv) const = 0;
    virtual int getOwners(QList<VLNV>& owners, const VLNV& vlnv) const = 0;
    virtual int getChildren(QList<VLNV>& children, const VLNV& vlnv) const = 0;
    virtual VLNV getDesignVLNV(const VLNV& hierarchyRef) = 0;
    virtual QSharedPointer<Design> getDesign(const VLNV& hierarchyRef) = 0;
    virtual bool isValid(const VLNV& vlnv) = 0;
    virtual void onCheckLibraryIntegrity() = 0;
    virtual void onSelectionChanged(const VLNV& vlnv) = 0;
    virtual void onClearSelection() = 0;
    virtual void onEditItem(const VLNV& vlnv) = 0;
    virtual void onOpenDesign(const VLNV& vlnv) = 0;
    virtual void onCreateNewItem(const VLNV& vlnv) = 0;
    virtual void onCreateDesign(const VLNV& vlnv) = 0;
    virtual void removeObject(const VLNV& vlnv) = 0;
    virtual void removeObjects(const QList<VLNV>& vlnvs) = 0;
    // New operations do not belong in this class. It is the fixed measure, and changing it along
    // with LibraryInterface would make the comparison meaningless.
    virtual void beginSave() = 0;
    virtual void endSave() = 0;
};

// The slot of a virtual function in its class's table. In the C++ ABI of this platform a pointer
// to a virtual member function holds one plus the slot's offset in the table.
template <typename MemberPointer>
qptrdiff slotOf(MemberPointer pointer)
{
    // Mirrors the two words of a member pointer. The second one adjusts the object's address and
    // does not matter for the slot.
    struct Representation
    {
        qptrdiff offset;
        qptrdiff adjustment;
    };
    // Stops the build where member pointers have another size, instead of reading wrong numbers.
    static_assert(sizeof(MemberPointer) == sizeof(Representation), "a member pointer of two words");
    Representation representation;
    // Copying the bytes avoids reading the pointer through an unrelated type, which the language's
    // aliasing rules forbid.
    std::memcpy(&representation, &pointer, sizeof(representation));
    // With pointers of 8 bytes, the third entry of the table has offset 16 and the member pointer
    // holds 17: (17 - 1) / 8 = 2.
    return (representation.offset - 1) / qptrdiff(sizeof(void*));
}

using WriteRegistered = bool (LibraryInterface::*)(QSharedPointer<Document>);
using WriteNew = bool (LibraryInterface::*)(const QString&, QSharedPointer<Document>);
using EarlierWriteRegistered = bool (EarlierLibraryInterface::*)(QSharedPointer<Document>);
using EarlierWriteNew = bool (EarlierLibraryInterface::*)(const QString&, QSharedPointer<Document>);
}

class tst_LibraryInterface : public QObject
{
    Q_OBJECT

private slots:
    void operationsKeepTheirSlots_data();
    void operationsKeepTheirSlots();
    void addedOperationsFollowTheEarlierOnes();
};

// The name of the operation also becomes the name of the row. The macro works only for names that
// are not overloaded, because the type of the member pointer is deduced from the name.
#define SLOTS_OF(operation) \
    QTest::newRow(#operation) << slotOf(&LibraryInterface::operation) << slotOf(&EarlierLibraryInterface::operation)

// An operation inserted or removed in the middle moves those behind it, so many rows fail at once
// and the first failing one shows where the change is. A virtual function added before
// rescanLibrary, for instance, would raise its slot and the later ones by one.
void tst_LibraryInterface::operationsKeepTheirSlots_data()
{
    QTest::addColumn<qptrdiff>("slot");
    QTest::addColumn<qptrdiff>("earlier");
    SLOTS_OF(getModel);
    SLOTS_OF(getModelReadOnly);
    SLOTS_OF(contains);
    SLOTS_OF(getPath);
    SLOTS_OF(getDirectoryPath);
    // The name is overloaded, so a conversion to the exact pointer type has to pick the overload
    // before slotOf can deduce its parameter.
    QTest::newRow("writeModelToFile to the registered file")
        << slotOf(WriteRegistered(&LibraryInterface::writeModelToFile))
        << slotOf(EarlierWriteRegistered(&EarlierLibraryInterface::writeModelToFile));
    QTest::newRow("writeModelToFile to a new file") << slotOf(WriteNew(&LibraryInterface::writeModelToFile))
        << slotOf(EarlierWriteNew(&EarlierLibraryInterface::writeModelToFile));
    SLOTS_OF(rescanLibrary);
    SLOTS_OF(getNeededVLNVs);
    SLOTS_OF(getDependencyFiles);
    SLOTS_OF(getHierarchicalDependencyFiles);
    SLOTS_OF(getTreeRoot);
    SLOTS_OF(getDocumentType);
    SLOTS_OF(getOwnerCount);
    SLOTS_OF(getOwners);
    SLOTS_OF(getChildren);
    SLOTS_OF(getDesignVLNV);
    SLOTS_OF(getDesign);
    SLOTS_OF(isValid);
    SLOTS_OF(onCheckLibraryIntegrity);
    SLOTS_OF(onSelectionChanged);
    SLOTS_OF(onClearSelection);
    SLOTS_OF(onEditItem);
    SLOTS_OF(onOpenDesign);
    SLOTS_OF(onCreateNewItem);
    SLOTS_OF(onCreateDesign);
    SLOTS_OF(removeObject);
    SLOTS_OF(removeObjects);
    SLOTS_OF(beginSave);
    SLOTS_OF(endSave);
}

// A plug-in built against the earlier class calls each operation through the slot it had there.
void tst_LibraryInterface::operationsKeepTheirSlots()
{
    QFETCH(qptrdiff, slot);
    QFETCH(qptrdiff, earlier);
    QCOMPARE(slot, earlier);
}

// endSave has the last slot of the earlier class. Anything added must lie beyond it, since a slot
// further up is one that earlier plug-ins already call for another purpose.
void tst_LibraryInterface::addedOperationsFollowTheEarlierOnes()
{
    QVERIFY(slotOf(&LibraryInterface::lastWriteFailure) > slotOf(&EarlierLibraryInterface::endSave));
}

QTEST_MAIN(tst_LibraryInterface)
#include "tst_LibraryInterface.moc"
