#include "LineEditEx.h"

#include "UiColors.h"

#include <QLabel>
#include <QStyle>

LineEditEx::LineEditEx(QWidget* parent) : AssistedLineEdit(parent, parent), message_(tr("'%1' is already in use"))
{
    connect(this, &QLineEdit::textChanged, this, &LineEditEx::validateText);
}

void LineEditEx::setDisallowedInputs(const QStringList& inputs)
{
    disallowedInputs_ = inputs;
    validateText(text());
}

void LineEditEx::setMessage(const QString& message)
{
    message_ = message;
    validateText(text());
}

void LineEditEx::setMessageIcon(const QPixmap& icon)
{
    if (!iconLabel_)
    {
        iconLabel_ = new QLabel(this);
        iconLabel_->setCursor(Qt::ArrowCursor);
        iconLabel_->setStyleSheet(QStringLiteral("QWidget { border: none; padding: 0px; }"));
    }
    iconLabel_->setPixmap(icon);
    iconLabel_->setFixedSize(icon.size());
    placeIcon();
    validateText(text());
}

bool LineEditEx::isInputValid() const
{
    return valid_;
}

void LineEditEx::resizeEvent(QResizeEvent* event)
{
    AssistedLineEdit::resizeEvent(event);
    placeIcon();
}

void LineEditEx::validateText(const QString& text)
{
    if (!iconLabel_)
    {
        return;
    }
    valid_ = !disallowedInputs_.contains(text);
    iconLabel_->setVisible(!valid_);
    iconLabel_->setToolTip(message_.arg(text));

    QPalette editPalette = palette();
    editPalette.setColor(QPalette::Active, QPalette::Base, valid_ ? UiColors::REGULAR_FIELD : UiColors::INVALID_FIELD);
    setPalette(editPalette);
}

void LineEditEx::placeIcon()
{
    if (!iconLabel_)
    {
        return;
    }
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    iconLabel_->move(width() - iconLabel_->width() - frame - 1, height() - iconLabel_->height() - 2);
}
