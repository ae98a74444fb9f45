#pragma once

#include <componenteditor/memoryMaps/SingleElementEditor.h>

class AddressSpace;
class AddressSpaceGeneralEditor;
class AddressSpaceValidator;
class ExpressionFormatter;
class LocalMemoryMapEditor;
class NameGroupEditor;
class SegmentEditor;

// The page of one address space: names, general values, segments and the local memory map.
class AddressSpaceEditor : public SingleElementEditor
{
    Q_OBJECT

public:
    AddressSpaceEditor(QSharedPointer<Component> component, LibraryInterface* handler,
        QSharedPointer<AddressSpace> addrSpace, QSharedPointer<ParameterFinder> parameterFinder,
        QSharedPointer<ExpressionFormatter> expressionFormatter, QSharedPointer<ExpressionParser> expressionParser,
        QSharedPointer<AddressSpaceValidator> addressSpaceValidator);
    ~AddressSpaceEditor() override = default;

    void refresh() override;

signals:
    // In: the tree's word on the space's address unit bits, passed to the local memory map.
    void assignNewAddressUnitBits(const QString& newAddressUnitBits);
    // Out: the address block rows below the space are to take the new address unit bits.
    void newAddressUnitBitsForAddressSpaceChildItems();

private:
    void connectSignals();
    void setupLayout();

    QSharedPointer<AddressSpace> addrSpace_;
    NameGroupEditor* nameEditor_;
    AddressSpaceGeneralEditor* generalEditor_;
    SegmentEditor* segmentsEditor_;
    LocalMemoryMapEditor* localMemMapEditor_;
};
