#pragma once

#include "ComponentEditorItem.h"

class ExpressionParser;
class View;
class ViewValidator;

// One view; a hierarchical view carries an icon, sorts first and opens its design.
class ComponentEditorViewItem : public ComponentEditorItem
{
    Q_OBJECT

public:
    ComponentEditorViewItem(QSharedPointer<View> view, ComponentEditorTreeModel* model, LibraryInterface* libHandler,
        QSharedPointer<Component> component, QSharedPointer<ParameterFinder> parameterFinder,
        QSharedPointer<ExpressionFormatter> expressionFormatter, QSharedPointer<ExpressionParser> expressionParser,
        QSharedPointer<ViewValidator> viewValidator, ComponentEditorItem* parent);
    ~ComponentEditorViewItem() override = default;

    QString getTooltip() const override;
    QString text() const override;
    bool isValid() const override;
    ItemEditor* editor() override;
    bool canBeOpened() const override;
    QList<QAction*> getActions() const override;
    bool hasIcon() const override;
    QIcon getIcon() const override;

    // The view refers to a design or a design configuration instantiation.
    virtual bool isHierarchical() const;

    // The views row hands its counter on right after construction.
    void setReferenceCounter(QSharedPointer<ReferenceCounter> referenceCounter);

public slots:
    void openItem() override;

private:
    QSharedPointer<View> view_;
    QAction* editAction_;
    QSharedPointer<ExpressionParser> expressionParser_;
    QSharedPointer<ViewValidator> viewValidator_;
};
