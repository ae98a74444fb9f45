#pragma once

class QDialog;
class QDialogButtonBox;
class QPushButton;

namespace DialogButtons
{
// A horizontal row of the dialog's disabled default OK button and "&Cancel", both in the action
// role; releasing them accepts (through the dialog's own accept) or rejects the dialog.
QDialogButtonBox* createOkCancel(QDialog* dialog, QPushButton* okButton);
}
