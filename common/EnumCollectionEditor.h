#pragma once

#include <QFrame>
#include <QList>

class QCheckBox;
class QVBoxLayout;

// A pop-up check list for choosing several values in a table cell.
class EnumCollectionEditor : public QFrame
{
    Q_OBJECT
    // What a table cell's editor holds: the cell's view tells by it whether the user changed it.
    Q_PROPERTY(QStringList selectedItems READ getSelectedItems USER true)

public:
    explicit EnumCollectionEditor(QWidget* parent = nullptr);

    void addItem(const QString& text, bool selected);
    QStringList getSelectedItems() const;

    // Moves the editor up when it would reach below its parent's usable area.
    virtual void keepInsideParent();

protected:
    void moveEvent(QMoveEvent* event) override;

private:
    QVBoxLayout* layout_;
    QList<QCheckBox*> boxes_;
};
