#pragma once

#include <componenteditor/ItemEditor.h>

class EditableTableView;
class ExpressionFormatter;
class ExpressionParser;
class ParameterFinder;
class ParametersModel;
class ParameterValidator2014;
class QSortFilterProxyModel;

// The page of a component's parameters: one editable, sortable row per parameter with
// completion of parameter names, array element editing and where-used requests.
class ParametersEditor : public ItemEditor
{
    Q_OBJECT

public:
    ParametersEditor(QSharedPointer<Component> component, LibraryInterface* handler,
        QSharedPointer<ParameterValidator2014> validator, QSharedPointer<ExpressionParser> expressionParser,
        QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter);
    ~ParametersEditor() override = default;

    void refresh() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    EditableTableView* view_;
    ParametersModel* model_;
};
