#pragma once

#include "ComponentEditorItem.h"

class ExpressionParser;
class File;
class FileSetValidator;
class FileValidator;
class PluginManager;

// The "File sets" row, with one row per file set of the component.
class ComponentEditorFileSetsItem : public ComponentEditorItem
{
    Q_OBJECT

public:
    ComponentEditorFileSetsItem(ComponentEditorTreeModel* model, LibraryInterface* libHandler,
        PluginManager& pluginMgr, QSharedPointer<Component> component,
        QSharedPointer<ReferenceCounter> referenceCounter, QSharedPointer<ParameterFinder> parameterFinder,
        QSharedPointer<ExpressionParser> expressionParser, QSharedPointer<ExpressionFormatter> expressionFormatter,
        ComponentEditorItem* parent);
    ~ComponentEditorFileSetsItem() override = default;

    QFont getFont() const override;
    QString getTooltip() const override;
    QString text() const override;
    ItemEditor* editor() override;
    void createChildItem(int index) override;

signals:
    void refreshDependencyModel();

private slots:
    void onFileAdded(File* file);

private:
    QSharedPointer<ComponentEditorItem> makeChild(int index);

    PluginManager& pluginMgr_;
    QSharedPointer<ExpressionParser> expressionParser_;
    QSharedPointer<FileValidator> fileValidator_;
    QSharedPointer<FileSetValidator> fileSetValidator_;
};
