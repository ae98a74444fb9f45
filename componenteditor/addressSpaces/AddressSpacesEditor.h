#pragma once

#include <componenteditor/ItemEditor.h>

#include <QModelIndex>
#include <QSharedPointer>

class AddressSpaceValidator;
class AddressSpacesModel;
class EditableTableView;
class ExpressionFormatter;
class ExpressionParser;
class ParameterFinder;
class QSortFilterProxyModel;

// The "Address spaces summary" page: every address space of the component in one table.
class AddressSpacesEditor : public ItemEditor
{
    Q_OBJECT

public:
    AddressSpacesEditor(QSharedPointer<Component> component, LibraryInterface* handler,
        QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter,
        QSharedPointer<ExpressionParser> expressionParser, QSharedPointer<AddressSpaceValidator> addressSpaceValidator);
    ~AddressSpacesEditor() override = default;

    // The model reads the component at every paint, so a repaint shows every change.
    void refresh() override;

signals:
    void selectBusInterface(const QString& interfaceName);
    void aubChangedOnRow(int spaceIndex);

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    // Jumps to the bound master interface when the binding cell names exactly one.
    virtual void onDoubleClick(const QModelIndex& index);

private:
    EditableTableView* view_;
    AddressSpacesModel* model_;
    QSortFilterProxyModel* proxy_;
};
