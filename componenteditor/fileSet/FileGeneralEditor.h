/*
 * Declares a group box that edits the general options of a shared file object and reports each
 * stored edit through contentChanged.
 */
#pragma once

#include <QGroupBox>
#include <QSharedPointer>

class File;
class QCheckBox;
class QLineEdit;

// The logical name and the flags of a file.
class FileGeneralEditor : public QGroupBox
{
    Q_OBJECT

public:
    FileGeneralEditor(QWidget* parent, QSharedPointer<File> file);
    ~FileGeneralEditor() override = default;

    void refresh();

signals:
    void contentChanged();

private slots:
    void onLogicalNameChanged();
    void onStructuralFileChanged();
    void onIncludeFileChanged();
    void onExternalDecChanged();

private:
    // Must not be null, since the constructor already reads it through refresh().
    QSharedPointer<File> file_;
    QLineEdit* logicalName_;
    QCheckBox* logicalDefault_;
    QCheckBox* structural_;
    QCheckBox* includeFile_;
    QCheckBox* externalDeclarations_;
};
