#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

// Keeps windows and panels within the room of their screen: a window takes a size that the
// screen's available room holds with the window's frame, and a panel whose content needs more
// room than it gets scrolls instead of growing its window.
class ScreenFit
{
public:
    // The available room of the window's screen, or of the primary screen before the window has
    // one; empty without any screen.
    static QRect availableRoom(const QWidget& window);

    // The frame that the window system draws around the window: the real one once the window is
    // framed; before that, the room that a placement keeps for a title bar and thin borders.
    static QMargins frameMargins(const QWidget& window);

    // The largest client size that the room holds with the window's frame.
    static QSize clientRoom(const QWidget& window, const QRect& room);

    // The client geometry of the given size whose framed window stands centred in the room.
    static QRect centredClient(const QWidget& window, const QSize& size, const QRect& room);

    // Moves a window whose frame sticks out of its screen's room, but would fit in it, inside:
    // the frame that the window system draws may differ from the one a placement assumed.
    static void moveFrameIntoRoom(QWidget& window);

    // The widget on which the holder lays out its content: it lies in a frameless scroll area
    // that fills the holder, so that the holder needs little room of its own.
    static QWidget* scrollingBody(QWidget* holder);
};
