/*
 * Shows a fixed-size splash dialog that closes by itself. The constructor lays out the texts over
 * the picture, and the show event starts a one-second timer. Each tick lowers countdown_ and
 * rewrites the label until accept() ends the dialog. The check box works apart from this and
 * writes its setting as soon as it is toggled.
 */
#include "ExitScreen.h"

#include <QCheckBox>
#include <QLabel>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

namespace
{
const char* const FEEDBACK_ADDRESS = "https://corvena.org/feedback";

QLabel* boldLabel(const QString& text, int pixelSize, QWidget* parent)
{
    QLabel* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setBold(true);
    font.setPixelSize(pixelSize);
    label->setFont(font);
    return label;
}
}

ExitScreen::ExitScreen(QWidget* parent)
    : QDialog(parent),
      countdownLabel_(new QLabel(this)),
      hideBox_(new QCheckBox(tr("Do not show this window again"), this))
{
    setFixedSize(600, 400);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint |
        Qt::X11BypassWindowManagerHint);

    QPalette background = palette();
    background.setBrush(QPalette::Window, QBrush(QPixmap(QStringLiteral(":/common/graphics/splash.png"))));
    setPalette(background);

    QLabel* thanks = boldLabel(tr("Thank you for using Corvena.<br >Please give us 3 minutes and help us make "
        "Corvena even better. Visit our feedback page at:<br>"), 12, this);
    // The sentence is wider than the screen.
    thanks->setWordWrap(true);
    const QString address = QString::fromLatin1(FEEDBACK_ADDRESS);
    QLabel* link = boldLabel(QStringLiteral("<a href=\"%1\">%1</a>").arg(address), 14, this);
    link->setOpenExternalLinks(true);
    connect(hideBox_, &QCheckBox::toggled, this, &ExitScreen::onShowHideToggled);

    QVBoxLayout* layout = new QVBoxLayout(this);
    // The top 220 pixels stay free of widgets, so the background picture shows there.
    layout->addSpacing(220);
    layout->addWidget(thanks);
    layout->addWidget(link);
    layout->addStretch(0);
    layout->addWidget(countdownLabel_, 1, Qt::AlignHCenter | Qt::AlignBottom);
    layout->addWidget(hideBox_);
}

void ExitScreen::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    QTimer* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &ExitScreen::onTimerExpired);
    timer->start(1000);
}

void ExitScreen::onTimerExpired()
{
    // countdown_ starts at 11, so the first text, one second after showing, says 10, and the
    // eleventh tick reaches 0 and accepts. Until the first tick the label is empty.
    --countdown_;
    if (countdown_ <= 0)
    {
        accept();
    }
    countdownLabel_->setText(tr("This window will close in %1 seconds").arg(countdown_));
}

void ExitScreen::onShowHideToggled(bool checked)
{
    // The box says "do not show" while the setting says "show", hence the negation: checked stores
    // false.
    QSettings().setValue(QStringLiteral("General/showExitScreen"), !checked);
}
