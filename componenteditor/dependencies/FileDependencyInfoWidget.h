/*
 * Declares the form for a single dependency record: the owner passes a record in, the private
 * slots write edits to it, and dependencyChanged reports them.
 */
#pragma once

#include <QGroupBox>

class FileDependency;
class QCheckBox;
class QPlainTextEdit;
class QPushButton;

// The description, direction and lock of the selected dependency record.
class FileDependencyInfoWidget : public QGroupBox
{
    Q_OBJECT

public:
    explicit FileDependencyInfoWidget(QWidget* parent = nullptr);

    FileDependency* getEditedDependency() const;
    QPlainTextEdit* getDescriptionEdit() const;
    QCheckBox* getBidirectionalCheck() const;
    QCheckBox* getLockedCheck() const;
    QPushButton* getReverseButton() const;

public slots:
    void setEditedDependency(FileDependency* dependency);
    // Shows a change of the record that came from elsewhere.
    void onDependencyChanged(FileDependency* dependency);

signals:
    // Emitted after the record already holds the new value.
    void dependencyChanged(FileDependency* dependency);

private slots:
    void directionChanged(int state);
    void lockedCheckChanged(int state);
    void descriptionChanged();
    void directionReversed();

private:
    void connectChanges();
    void disconnectChanges();
    void applyLockState(bool locked);
    void showDirection();
    void emitChanged();

    QPlainTextEdit* descriptionEdit_;
    QCheckBox* bidirectionalCheck_;
    QCheckBox* lockedCheck_;
    QPushButton* reverseButton_;
    // Not owned, and null when no record is shown. Pass null or another record to
    // setEditedDependency before this one is deleted.
    FileDependency* dependency_ = nullptr;
    // True only during the emit in emitChanged.
    bool emitting_ = false;
};
