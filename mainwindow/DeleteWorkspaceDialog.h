#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;

// Picks a stored workspace to delete; the caller lists only those that may go.
class DeleteWorkspaceDialog : public QDialog
{
    Q_OBJECT

public:
    explicit DeleteWorkspaceDialog(QWidget* parent);

    void addWorkspaceName(const QString& name);
    QString getName() const;
    bool okEnabled() const;

private:
    QComboBox* workspaceCombo_;
    QPushButton* okButton_;
};
