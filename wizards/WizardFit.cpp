/*
 * Sizes a wizard to its screen and gives the header enough height for the page's subtitle. One
 * helper object per wizard listens to the wizard's show event, to page changes and to resizes of
 * the subtitle label, and measures again after each.
 */
#include "WizardFit.h"

#include <common/ScreenFit.h>

#include <QEvent>
#include <QLabel>
#include <QWizard>
#include <QWizardPage>

void WizardFit::apply(QWizard& wizard, const QSize& preferred)
{
    // The wizard is the helper's QObject parent and deletes it, so no pointer is kept here.
    auto* fit = new WizardFit(wizard, preferred);
    fit->fitToScreen();
}

QWidget* WizardFit::scrollingBody(QWizardPage* page)
{
    return ScreenFit::scrollingBody(page);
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
        // The height of wrapped text depends on the width, so a new width needs a new measurement.
        showSubTitleWhole();
    }
    return QObject::eventFilter(watched, event);
}

void WizardFit::fitToScreen()
{
    const QRect room = ScreenFit::availableRoom(wizard_);
    if (room.isEmpty())
    {
        wizard_.resize(preferred_);
        return;
    }
    // The dialog centres itself once shown, within the screen.
    const QSize size = preferred_.boundedTo(ScreenFit::clientRoom(wizard_, room));
    // The wizard's minimum size wins over the room. A preferred 800 x 1000 in a room of 1200 x 700
    // gives 800 x 700; a minimum height of 720 raises that to 800 x 720.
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
    // Setting the height resizes the label, and the event filter then calls this method again. The
    // comparison ends that cycle once the minimum already equals the needed height.
    if (needed > 0 && needed != label->minimumHeight())
    {
        // The parent's maximum height is lifted first, as it could otherwise cap the taller label.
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
        // QWizard offers no access to this label, so it is recognised by its text; labels inside
        // the page itself are ruled out.
        if (label->wordWrap() && label->text() == page->subTitle() && !page->isAncestorOf(label))
        {
            return label;
        }
    }
    return nullptr;
}
