#pragma once

#include <QObject>
#include <QSize>

class QLabel;
class QWidget;
class QWizard;
class QWizardPage;

// Keeps a wizard on the screen it opens on and its texts whole: the wizard takes its preferred
// size where the screen has room for it, its pages scroll where their content needs more than
// the room left to them, so that Back, Next, Finish and Cancel always stay within reach, and the
// header grows where a page's subtitle takes more than the two lines it keeps for one.
class WizardFit : public QObject
{
    Q_OBJECT

public:
    // Sizes the wizard now and again once it is shown, when its window frame is known.
    static void apply(QWizard& wizard, const QSize& preferred);

    // The widget on which the page lays out its content: it lies in a scroll area that fills
    // the page.
    static QWidget* scrollingBody(QWizardPage* page);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WizardFit(QWizard& wizard, const QSize& preferred);

    // The preferred size, or as much of it as the available room of the wizard's screen holds
    // with the window's frame.
    void fitToScreen();
    void showSubTitleWhole();
    QLabel* subTitleLabel() const;

    QWizard& wizard_;
    QSize preferred_;
    QLabel* watchedSubTitle_ = nullptr;
};
