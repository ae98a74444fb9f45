#pragma once

#include <QGroupBox>
#include <QSharedPointer>

class File;
class QLabel;
class QPlainTextEdit;

// The path of a file, shown, and its description, edited.
class FileNameEditor : public QGroupBox
{
    Q_OBJECT

public:
    FileNameEditor(QSharedPointer<File> file, QWidget* parent = nullptr);
    ~FileNameEditor() override = default;

    void refresh();

signals:
    void contentChanged();

private slots:
    void onDescriptionChanged();

private:
    QSharedPointer<File> file_;
    QLabel* nameLabel_;
    QPlainTextEdit* descriptionEdit_;
};
