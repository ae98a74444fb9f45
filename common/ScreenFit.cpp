#include "ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace
{
// Scrolls its content up and down and keeps it at least as wide as the content needs. Qt's
// scroll area keeps the first size hint of its content and always needs the room of its scroll
// bars; this one asks the content anew and needs no more height than the content does, so that a
// panel whose parts show and hide asks for the room its parts need now.
class ContentScrollArea : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

    QSize minimumSizeHint() const override
    {
        if (!widget())
        {
            return QScrollArea::minimumSizeHint();
        }
        const int frame = 2 * frameWidth();
        const QSize content = widget()->minimumSizeHint();
        return QSize(content.width() + frame + verticalScrollBar()->sizeHint().width(),
            std::min(QScrollArea::minimumSizeHint().height(), content.height() + frame));
    }

    QSize sizeHint() const override
    {
        if (!widget())
        {
            return QScrollArea::sizeHint();
        }
        const int frame = 2 * frameWidth();
        const int line = fontMetrics().height();
        return (widget()->sizeHint() + QSize(frame, frame)).boundedTo(QSize(36 * line, 24 * line));
    }
};
}

QRect ScreenFit::availableRoom(const QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen)
    {
        screen = QGuiApplication::primaryScreen();
    }
    return screen ? screen->availableGeometry() : QRect();
}

QMargins ScreenFit::frameMargins(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
        frame.bottom() - inner.bottom());
    if (!margins.isNull())
    {
        return margins;
    }
    const int border = window.style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int titleBar = std::max(40, window.style()->pixelMetric(QStyle::PM_TitleBarHeight) + border);
    return QMargins(border, titleBar, border, border);
}

QSize ScreenFit::clientRoom(const QWidget& window, const QRect& room)
{
    const QMargins margins = frameMargins(window);
    return QSize(room.width() - margins.left() - margins.right(), room.height() - margins.top() - margins.bottom());
}

QRect ScreenFit::centredClient(const QWidget& window, const QSize& size, const QRect& room)
{
    const QMargins margins = frameMargins(window);
    const QSize framed = size.grownBy(margins);
    const QPoint corner(room.left() + (room.width() - framed.width()) / 2,
        room.top() + (room.height() - framed.height()) / 2);
    return QRect(corner + QPoint(margins.left(), margins.top()), size);
}

void ScreenFit::moveFrameIntoRoom(QWidget& window)
{
    const QRect room = availableRoom(window);
    const QRect frame = window.frameGeometry();
    if (room.contains(frame) || frame.width() > room.width() || frame.height() > room.height())
    {
        return;
    }
    // A window's position is that of its frame.
    window.move(std::max(room.left(), std::min(frame.left(), room.right() + 1 - frame.width())),
        std::max(room.top(), std::min(frame.top(), room.bottom() + 1 - frame.height())));
}

QWidget* ScreenFit::scrollingBody(QWidget* holder)
{
    auto* scrollArea = new ContentScrollArea(holder);
    scrollArea->setWidgetResizable(true);
    scrollArea->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget(scrollArea);
    scrollArea->setWidget(body);

    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollArea);
    return body;
}
