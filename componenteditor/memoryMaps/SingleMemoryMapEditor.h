#pragma once

#include "SingleElementEditor.h"

class ExpressionEditor;
class ExpressionFormatter;
class MemoryMap;
class MemoryMapBase;
class MemoryMapEditor;
class MemoryMapValidator;
class NameGroupEditor;
class QLabel;
class QLineEdit;
class ReferenceSelector;

// The page of a memory map's own content or of one of its remaps: names, the map's address unit
// bits, presence, the remap state, the slave interfaces bound to the map, and the address blocks.
class SingleMemoryMapEditor : public SingleElementEditor
{
    Q_OBJECT

public:
    SingleMemoryMapEditor(QSharedPointer<Component> component, QSharedPointer<MemoryMapBase> memoryRemap,
        QSharedPointer<MemoryMap> parentMemoryMap, LibraryInterface* library,
        QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter,
        QSharedPointer<ExpressionParser> expressionParser, QSharedPointer<MemoryMapValidator> memoryMapValidator);
    ~SingleMemoryMapEditor() override = default;

    void refresh() override;

signals:
    void addressUnitBitsChanged();
    void assignNewAddressUnitBits(const QString& newAddressUnitBits);

private slots:
    void refreshSlaveBinding();
    void updateAddressUnitBits();
    void onIsPresentEdited();
    void onRemapStateSelected(const QString& newRemapState);

private:
    // Whether the page edits the map's own content rather than a remap.
    bool isMemoryMap() const;
    void connectSignals();
    QGroupBox* createDefinitionBox();
    void refreshRemapStates();

    QSharedPointer<MemoryMapBase> memoryRemap_;
    QSharedPointer<MemoryMap> parentMemoryMap_;
    NameGroupEditor* nameEditor_;
    MemoryMapEditor* memoryMapEditor_;
    QLineEdit* addressUnitBitsEditor_;
    ExpressionEditor* isPresentEditor_;
    QLabel* slaveInterfaceLabel_;
    ReferenceSelector* remapStateSelector_;
};
