#pragma once

#include <QComboBox>
#include <QStringList>

// Chooses the name of another element that an element refers to. A stored reference that names
// no existing element is still shown, in red with a warning icon, instead of being replaced.
class ReferenceSelector : public QComboBox
{
    Q_OBJECT

public:
    explicit ReferenceSelector(QWidget* parent = nullptr);
    ~ReferenceSelector() override = default;

public slots:
    // An empty choice first, then the names in the given order.
    void refresh(const QStringList& itemNames);
    // Selects the name without emitting itemSelected.
    void selectItem(const QString& itemName);

signals:
    // Only for the user's choices; empty for the empty choice.
    void itemSelected(const QString& memoryMapName);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void onIndexChange(int newIndex);

private:
    void setTextColor(const QColor& color);
    QColor textColor() const;
    void connectIndexChange();
    void disconnectIndexChange();
};
