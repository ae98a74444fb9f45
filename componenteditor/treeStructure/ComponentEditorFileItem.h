#pragma once

#include "ComponentEditorItem.h"

class ExpressionParser;
class File;
class FileValidator;

// The row of one file: red while the file is missing, and opened, run or located from its
// context menu and its page.
class ComponentEditorFileItem : public ComponentEditorItem
{
    Q_OBJECT

public:
    ComponentEditorFileItem(QSharedPointer<File> file, ComponentEditorTreeModel* model, LibraryInterface* libHandler,
        QSharedPointer<Component> component, QSharedPointer<FileValidator> validator,
        QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionParser> expressionParser,
        QSharedPointer<ReferenceCounter> referenceCounter, ComponentEditorItem* parent);
    ~ComponentEditorFileItem() override = default;

    QString getTooltip() const override;
    QString text() const override;
    // Checks the disk on every call.
    bool isValid() const override;
    ItemEditor* editor() override;
    bool canBeOpened() const override;
    QList<QAction*> getActions() const override;

    virtual bool usesBuiltInEditor() const;
    // The first configured executable of the file's types that can be run; empty for none.
    QString getExecutable() const;
    QString fileAbsolutePath() const;
    // Only the first variable reference of the text is expanded, all its occurrences.
    static QString expandEnvironmentVariables(const QString& text);

public slots:
    void openItem() override;
    virtual void openWith();
    virtual void run();

protected slots:
    void onEditorChanged() override;
    void onOpenContainingFolder();

private:
    bool fileExists(const QString& fileName) const;
    bool isUrl() const;
    void runExecutable(const QString& executable);
    void openUrl(const QUrl& url);

    QSharedPointer<File> file_;
    QSharedPointer<FileValidator> validator_;
    QSharedPointer<ExpressionParser> expressionParser_;
    QAction* editAction_;
    QAction* editWithAction_;
    QAction* runAction_;
    QAction* openFolderAction_;
};
