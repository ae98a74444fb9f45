#pragma once

#include "ComponentEditorItem.h"

class ExpressionParser;
class FileSet;
class FileSetValidator;
class FileValidator;

// The row of one file set, with one row per file.
class ComponentEditorFileSetItem : public ComponentEditorItem
{
    Q_OBJECT

public:
    ComponentEditorFileSetItem(QSharedPointer<FileSet> fileSet, ComponentEditorTreeModel* model,
        LibraryInterface* libHandler, QSharedPointer<Component> component,
        QSharedPointer<ReferenceCounter> referenceCounter, QSharedPointer<ParameterFinder> parameterFinder,
        QSharedPointer<ExpressionParser> expressionParser, QSharedPointer<ExpressionFormatter> expressionFormatter,
        QSharedPointer<FileSetValidator> fileSetValidator, QSharedPointer<FileValidator> fileValidator,
        ComponentEditorItem* parent);
    ~ComponentEditorFileSetItem() override = default;

    QString getTooltip() const override;
    QString text() const override;
    // The set's own checks, then every dependent directory found, then every file valid.
    bool isValid() const override;
    ItemEditor* editor() override;
    void createChildItem(int index) override;

    QSharedPointer<FileSet> fileSet() const;
    // A file that arrived in the set elsewhere gets its row.
    void addFileChild(int index);

signals:
    void childRemoved(int index);

private:
    QSharedPointer<FileSet> fileSet_;
    QSharedPointer<ExpressionParser> expressionParser_;
    QSharedPointer<FileSetValidator> fileSetValidator_;
    QSharedPointer<FileValidator> fileValidator_;
};
