/*
 * Declares a group box that shows a shared list of file builders and passes on the signals of its
 * model and delegate. The list is held by shared pointer, so edits in the table act on the owner's
 * builders.
 */
#pragma once

#include <QGroupBox>
#include <QList>
#include <QSharedPointer>
#include <QSortFilterProxyModel>

class EditableTableView;
class ExpressionFormatter;
class ExpressionParser;
class FileBuilder;
class FileBuildersModel;
class ParameterFinder;

// The table of default build commands that file sets and instantiations embed.
class FileBuildersEditor : public QGroupBox
{
    Q_OBJECT

public:
    FileBuildersEditor(QSharedPointer<QList<QSharedPointer<FileBuilder>>> fileBuilders,
        QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionParser> expressionParser,
        QSharedPointer<ExpressionFormatter> expressionFormatter, QWidget* parent = nullptr);
    ~FileBuildersEditor() override = default;

    virtual bool isValid() const;
    EditableTableView* view() const;
    FileBuildersModel* model() const;

public slots:
    void refresh();

signals:
    void errorMessage(const QString& msg);
    void noticeMessage(const QString& msg);
    void contentChanged();
    void increaseReferences(const QString& id);
    void decreaseReferences(const QString& id);

private:
    EditableTableView* view_;
    FileBuildersModel* model_;
    // Held by value, unlike the view and the model, which are child objects: it is destroyed
    // before the base class destructor deletes those two.
    QSortFilterProxyModel proxy_;
};
