#pragma once

#include <QGroupBox>
#include <QSharedPointer>

class BuildCommand;
class ExpressionEditor;
class ExpressionParser;
class File;
class ParameterFinder;
class QLineEdit;
class QPushButton;

// The build command of a file. While the file has none, a free command takes the edits and
// becomes the file's at the first non-empty field; a command emptied of all four fields leaves
// the file again.
class FileBuildCommand : public QGroupBox
{
    Q_OBJECT

public:
    FileBuildCommand(QSharedPointer<File> file, const QString& componentPath,
        QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionParser> expressionParser,
        QWidget* parent = nullptr);
    ~FileBuildCommand() override = default;

    void refresh();

    QLineEdit* targetEdit() const;
    QLineEdit* commandEdit() const;
    QLineEdit* flagsEdit() const;
    ExpressionEditor* replaceDefaultEditor() const;
    QPushButton* browseButton() const;

signals:
    void contentChanged();
    void increaseReferences(const QString& id);
    void decreaseReferences(const QString& id);

private slots:
    void onCommandChanged();
    void updateFileBuildCommand();
    void onFlagsChanged();
    void onTargetChanged();
    void onReplaceDefaultChanged();
    void onBrowseTarget();

private:
    QString expressionValue(const QString& expression) const;

    QSharedPointer<File> file_;
    QString componentPath_;
    QSharedPointer<BuildCommand> buildCommand_;
    QSharedPointer<ExpressionParser> expressionParser_;
    QLineEdit* targetEdit_;
    QPushButton* browseButton_;
    QLineEdit* commandEdit_;
    QLineEdit* flagsEdit_;
    ExpressionEditor* replaceDefaultEditor_;
};
