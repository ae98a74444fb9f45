#pragma once

#include <componenteditor/ItemEditor.h>

#include <QSharedPointer>
#include <QString>

#include <functional>

class ComponentParameterModel;
class ExpressionEditor;
class ExpressionParser;
class NameGroupEditor;
class ParameterFinder;
class QGroupBox;

// The frame of the pages of one memory element: the name editor and the definition form side by
// side at the top, the table of the element's children below them in a splitter, the whole in a
// scroll area.
class SingleElementEditor : public ItemEditor
{
    Q_OBJECT

public:
    ~SingleElementEditor() override = default;

    // The evaluated value in the base the expression is written in, the text itself for a plain
    // value, else "n/a".
    static QString formattedValueFor(QSharedPointer<ExpressionParser> expressionParser, const QString& expression);

protected:
    SingleElementEditor(QSharedPointer<Component> component, LibraryInterface* handler,
        QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionParser> expressionParser,
        const QString& helpUrl);

    void showEvent(QShowEvent* event) override;

    // Lays the frame out around the widgets; an expanding top widget takes its share of the
    // height, otherwise it keeps the default size policy.
    void layOutFrame(QWidget* nameEditor, QGroupBox* definitionBox, QWidget* childTable, bool expandingTop);
    // The same frame around any upper and lower widget.
    void layOutSplitFrame(QWidget* upperWidget, QWidget* lowerWidget);

    // The name editor's changes become the page's content and, for the name, graphics changes.
    void forwardNameEditor(NameGroupEditor* nameEditor);

    // An expression editor with a completer of its own over the page's parameters.
    ExpressionEditor* createCompletingExpressionEditor();
    // An expression editor without completion.
    ExpressionEditor* createExpressionEditor();

    // Passes the references that the editor gains and loses on to the page's counter signals.
    void forwardReferences(ExpressionEditor* editor);

    // The evaluated value in the base the expression is written in, the text itself for a plain
    // value, else "n/a".
    QString formattedValueFor(const QString& expression) const;

    // The choice of a boolean combo: "true" and "false" set the property, anything else clears it.
    static void applyBooleanChoice(const QString& choice, const std::function<void(bool)>& set,
        const std::function<void()>& clear);

    // One decreaseReferences per whole occurrence of a parameter id in an expression that the
    // page drops from the element.
    void releaseReferencesIn(const QString& droppedExpression);

    QSharedPointer<ParameterFinder> parameterFinder() const;
    QSharedPointer<ExpressionParser> expressionParser() const;

    // The child table's signals that the table has are re-emitted by the page under their names.
    template <typename Table>
    void forwardTableSignals(Table* table)
    {
        connect(table, &Table::contentChanged, this, &ItemEditor::contentChanged, Qt::UniqueConnection);
        connect(table, &Table::graphicsChanged, this, &ItemEditor::graphicsChanged, Qt::UniqueConnection);
        connect(table, &Table::childAdded, this, &ItemEditor::childAdded, Qt::UniqueConnection);
        connect(table, &Table::childRemoved, this, &ItemEditor::childRemoved, Qt::UniqueConnection);
        connect(table, &Table::increaseReferences, this, &ItemEditor::increaseReferences, Qt::UniqueConnection);
        connect(table, &Table::decreaseReferences, this, &ItemEditor::decreaseReferences, Qt::UniqueConnection);
    }

private:
    QSharedPointer<ParameterFinder> parameterFinder_;
    QSharedPointer<ExpressionParser> expressionParser_;
    QString helpUrl_;
    ComponentParameterModel* parameterModel_ = nullptr;
};
