#pragma once

class QWidget;

// The design docks fold to a title bar while they have nothing to show, and open again when
// they do.
namespace DockHeight
{
constexpr int FOLDED = 20;

// Limits the height of the dock that holds the editor. Only a dock: any other parent, such as
// the main window that makes the editor before placing it in its dock, keeps its height.
void limit(const QWidget* editor, int height);
// Lets the dock that holds the editor take any height again; a folded dock of a main window
// opens to the height that its content asks for, as far as the docks beside it allow.
void release(const QWidget* editor);
}
