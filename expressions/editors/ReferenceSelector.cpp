/*
 * Keeps a combo box in step with a stored reference while telling listeners only about choices
 * made outside refresh and selectItem. Both of these cut the index signal while they work and
 * restore it at the end. The warning icon on an entry marks it as missing, and the text colour of
 * the widget doubles as the memory of that state.
 */
#include "ReferenceSelector.h"

#include <common/UiColors.h>

#include <QEvent>
#include <QIcon>

namespace
{
QIcon missingReferenceIcon()
{
    return QIcon(QStringLiteral(":/icons/common/graphics/exclamation.png"));
}
}

ReferenceSelector::ReferenceSelector(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    connectIndexChange();
}

void ReferenceSelector::refresh(const QStringList& itemNames)
{
    // Clearing and refilling a combo box moves its current index, which would otherwise be
    // reported as a choice.
    disconnectIndexChange();
    clear();
    addItem(QString());
    addItems(itemNames);
    connectIndexChange();
}

void ReferenceSelector::selectItem(const QString& itemName)
{
    disconnectIndexChange();

    int index = findText(itemName, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!itemName.isEmpty() && index < 0)
    {
        setTextColor(UiColors::ERROR_TEXT);
        // The added entry stays in the list until the next refresh clears it.
        addItem(missingReferenceIcon(), itemName);
        index = count() - 1;
        setItemData(index, UiColors::ERROR_TEXT, Qt::ForegroundRole);
    }
    else
    {
        setTextColor(isEnabled() ? QColor(Qt::black) : QColor(Qt::gray));
    }
    setCurrentIndex(index);

    connectIndexChange();
}

void ReferenceSelector::changeEvent(QEvent* event)
{
    QComboBox::changeEvent(event);
    // Red text is left alone, so a missing reference stays visible when the widget is disabled or
    // enabled.
    if (event->type() == QEvent::EnabledChange && textColor() != UiColors::ERROR_TEXT)
    {
        setTextColor(isEnabled() ? QColor(Qt::black) : QColor(Qt::gray));
    }
}

void ReferenceSelector::onIndexChange(int newIndex)
{
    // Only entries added for missing names carry an icon.
    setTextColor(itemIcon(newIndex).isNull() ? QColor(Qt::black) : UiColors::ERROR_TEXT);
    emit itemSelected(itemText(newIndex));
}

void ReferenceSelector::setTextColor(const QColor& color)
{
    QPalette colors = palette();
    colors.setColor(QPalette::Text, color);
    colors.setColor(QPalette::ButtonText, color);
    setPalette(colors);
}

QColor ReferenceSelector::textColor() const
{
    return palette().color(QPalette::Text);
}

void ReferenceSelector::connectIndexChange()
{
    // The unique connection keeps one change from being reported twice.
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ReferenceSelector::onIndexChange,
        Qt::UniqueConnection);
}

void ReferenceSelector::disconnectIndexChange()
{
    disconnect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ReferenceSelector::onIndexChange);
}
