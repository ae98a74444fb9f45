#pragma once

class QWidget;

// What the pages of one element set up alike.
namespace SinglePageFrame
{
// A frameless scroll area filling the page without margins; the returned widget inside it
// takes the page's own layout.
QWidget* scrolledContent(QWidget* page);
// The same with a content that expands both ways, for pages whose fields fill the view.
QWidget* expandingScrolledContent(QWidget* page);

// The program's main window, which parents the pop-ups of the pages' fields; none when it is
// not open. The component editor does not link it, so it is found by its class name.
QWidget* mainWindow();
}
