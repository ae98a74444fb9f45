#pragma once

#include <QGroupBox>
#include <QSharedPointer>

class AddressBlockValidator;
class Component;
class EditableTableView;
class ExpressionFormatter;
class ExpressionParser;
class LibraryInterface;
class MemoryMapBase;
class MemoryMapModel;
class ParameterFinder;

// The "Address blocks summary" of a memory map's page: one row per block of the map's default
// content or of a remap.
class MemoryMapEditor : public QGroupBox
{
    Q_OBJECT

public:
    MemoryMapEditor(QSharedPointer<Component> component, LibraryInterface* library,
        QSharedPointer<MemoryMapBase> memoryMapBase, QSharedPointer<ParameterFinder> parameterFinder,
        QSharedPointer<ExpressionFormatter> expressionFormatter, QSharedPointer<ExpressionParser> expressionParser,
        QSharedPointer<AddressBlockValidator> validator, const QString& addressUnitBits, QWidget* parent = nullptr);
    ~MemoryMapEditor() override = default;

    // The model reads the blocks at every paint, so a repaint shows every change.
    virtual void refresh();

signals:
    void contentChanged();
    void graphicsChanged();
    void errorMessage(const QString& msg);
    void noticeMessage(const QString& msg);
    void increaseReferences(const QString& id);
    void decreaseReferences(const QString& id);
    void childAdded(int index);
    void childRemoved(int index);
    void assignNewAddressUnitBits(const QString& newAddressUnitBits);

private:
    EditableTableView* view_;
    MemoryMapModel* model_;
};
