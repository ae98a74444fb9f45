/*
 * Ties the component's list of address spaces to rows of the tree. Rows come from
 * createSpaceItem() alone, both at construction and when a space is added later, so a new
 * constructor argument for the rows needs a change in one place.
 */
#pragma once

#include <componenteditor/treeStructure/ComponentEditorItem.h>

class AddressSpace;
class AddressSpaceValidator;
class ExpressionParser;

// The "Address spaces" row: one row per address space below it, the summary page, and the
// validators that every row of the branch uses.
class ComponentEditorAddrSpacesItem : public ComponentEditorItem
{
    Q_OBJECT

public:
    ComponentEditorAddrSpacesItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler,
        QSharedPointer<Component> component, QSharedPointer<ReferenceCounter> referenceCounter,
        QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter,
        QSharedPointer<ExpressionParser> expressionParser, ComponentEditorItem* parent);
    ~ComponentEditorAddrSpacesItem() override = default;

    QFont getFont() const override;
    void createChildItem(int index) override;
    QString getTooltip() const override;
    QString text() const override;
    ItemEditor* editor() override;

    QSharedPointer<AddressSpaceValidator> addressSpaceValidator() const { return addressSpaceValidator_; }

private slots:
    // The index counts child rows, which follow the order of the address space list.
    void addressUnitBitsChangedInRow(int spaceIndex);

private:
    QSharedPointer<ComponentEditorItem> createSpaceItem(QSharedPointer<AddressSpace> addressSpace);

    // Points to the list the component handed out and is no copy, so spaces added through the
    // component show up here.
    QSharedPointer<QList<QSharedPointer<AddressSpace>>> addressSpaces_;
    QSharedPointer<ExpressionParser> expressionParser_;
    QSharedPointer<AddressSpaceValidator> addressSpaceValidator_;
};
