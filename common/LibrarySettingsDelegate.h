#pragma once

#include <QStyledItemDelegate>

// Draws the check boxes of the Default and Active columns centred and toggles them on a press.
class LibrarySettingsDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit LibrarySettingsDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
        const QModelIndex& index) override;

private:
    static int margin(const QStyleOptionViewItem& option);
};
