#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// Asks for the name of a new workspace; a name already stored is refused.
class NewWorkspaceDialog : public QDialog
{
    Q_OBJECT

public:
    explicit NewWorkspaceDialog(QWidget* parent);

    QString getName() const;
    bool okEnabled() const;

public slots:
    void accept() override;
    void onContentChanged();

private:
    QLineEdit* nameEdit_;
    QPushButton* okButton_;
};
