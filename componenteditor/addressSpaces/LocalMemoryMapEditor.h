#pragma once

#include <QGroupBox>
#include <QSharedPointer>

class AddressSpace;
class Component;
class EditableTableView;
class ExpressionFormatter;
class LibraryInterface;
class MemoryMapBase;
class MemoryMapBaseValidator;
class MemoryMapModel;
class NameGroupEditor;
class ParameterFinder;

// The "Local memory map" box of an address space's page. Its check box says whether the space
// has a local memory map; the map it holds survives unticking, so ticking again restores it.
class LocalMemoryMapEditor : public QGroupBox
{
    Q_OBJECT

public:
    LocalMemoryMapEditor(QSharedPointer<AddressSpace> addrSpace, QSharedPointer<Component> component,
        LibraryInterface* handler, QSharedPointer<ParameterFinder> parameterFinder,
        QSharedPointer<ExpressionFormatter> expressionFormatter,
        QSharedPointer<MemoryMapBaseValidator> memoryMapValidator, QWidget* parent = nullptr);
    ~LocalMemoryMapEditor() override = default;

    // Only reads the space: the box is ticked exactly when the space has a local memory map.
    void refresh();

signals:
    void contentChanged();
    void graphicsChanged();
    void itemAdded(int index);
    void itemRemoved(int index);
    void errorMessage(const QString& msg);
    void increaseReferences(const QString& id);
    void decreaseReferences(const QString& id);
    void assignNewAddressUnitBits(const QString& newAddressUnitBits);

public slots:
    // Writes the check state into the space.
    void onCheckStateChanged();

private slots:
    // The rows of the map's blocks and the references its expressions hold go with an untick
    // and come back with a tick.
    void onToggledByUser();

private:
    QSharedPointer<AddressSpace> addressSpace_;
    QSharedPointer<MemoryMapBase> localMemoryMap_;
    NameGroupEditor* nameEditor_;
    EditableTableView* view_;
    MemoryMapModel* model_;
    QSharedPointer<Component> component_;
    LibraryInterface* handler_;
    QSharedPointer<ParameterFinder> parameterFinder_;
};
