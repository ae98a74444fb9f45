#pragma once

class QGroupBox;
class QLineEdit;
class QPlainTextEdit;

// The one form of name, display name and description that the name group boxes share.
namespace NameFields
{
// Lays the fields out in a grid on the box (at most 130 px high), with their tool tips, the
// mandatory mark and the name validator on the name field.
void layOut(QGroupBox* box, QLineEdit* nameEdit, QLineEdit* displayNameEdit, QPlainTextEdit* descriptionEdit);
}
