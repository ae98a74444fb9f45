#include "WizardFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWizard>
#include <QWizardPage>

#include <algorithm>

void WizardFit::apply(QWizard& wizard, const QSize& preferred)
{
    auto* fit = new WizardFit(wizard, preferred);
    fit->fitToScreen();
}

QWidget* WizardFit::scrollingBody(QWizardPage* page)
{
    auto* scrollArea = new QScrollArea(page);
    scrollArea->setWidgetResizable(true);
    scrollArea->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget(scrollArea);
    scrollArea->setWidget(body);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollArea);
    return body;
}

WizardFit::WizardFit(QWizard& wizard, const QSize& preferred) : QObject(&wizard), wizard_(wizard), preferred_(preferred)
{
    wizard.installEventFilter(this);
    // The wizard lays its header out anew for every page, for two lines of subtitle.
    connect(&wizard, &QWizard::currentIdChanged, this, &WizardFit::showSubTitleWhole);
}

bool WizardFit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &wizard_ && event->type() == QEvent::Show)
    {
        fitToScreen();
        showSubTitleWhole();
    }
    else if (watched == watchedSubTitle_ && event->type() == QEvent::Resize)
    {
        showSubTitleWhole();
    }
    return QObject::eventFilter(watched, event);
}

void WizardFit::fitToScreen()
{
    const QScreen* screen = wizard_.screen();
    if (!screen)
    {
        screen = QGuiApplication::primaryScreen();
    }
    if (!screen)
    {
        wizard_.resize(preferred_);
        return;
    }

    // Before the window system has framed the window, the room that a dialog's placement keeps
    // for a title bar, and thin borders. The dialog centres itself once shown, within the screen.
    const QRect frame = wizard_.frameGeometry();
    const QRect inner = wizard_.geometry();
    QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
        frame.bottom() - inner.bottom());
    if (margins.isNull())
    {
        const int border = wizard_.style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        const int titleBar = std::max(40, wizard_.style()->pixelMetric(QStyle::PM_TitleBarHeight) + border);
        margins = QMargins(border, titleBar, border, border);
    }
    const QRect room = screen->availableGeometry();
    const QSize size = preferred_.boundedTo(
        QSize(room.width() - margins.left() - margins.right(), room.height() - margins.top() - margins.bottom()));
    wizard_.resize(size.expandedTo(wizard_.minimumSize()));
}

void WizardFit::showSubTitleWhole()
{
    QLabel* label = subTitleLabel();
    if (!label)
    {
        return;
    }
    if (label != watchedSubTitle_)
    {
        watchedSubTitle_ = label;
        label->installEventFilter(this);
    }
    const int needed = label->heightForWidth(label->width());
    if (needed > 0 && needed != label->minimumHeight())
    {
        label->parentWidget()->setMaximumHeight(QWIDGETSIZE_MAX);
        label->setMinimumHeight(needed);
    }
}

// The label of the wizard's header that shows the current page's subtitle.
QLabel* WizardFit::subTitleLabel() const
{
    const QWizardPage* page = wizard_.currentPage();
    if (!page || page->subTitle().isEmpty())
    {
        return nullptr;
    }
    for (QLabel* label : wizard_.findChildren<QLabel*>())
    {
        if (label->wordWrap() && label->text() == page->subTitle() && !page->isAncestorOf(label))
        {
            return label;
        }
    }
    return nullptr;
}
