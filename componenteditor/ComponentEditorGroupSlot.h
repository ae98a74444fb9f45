#pragma once

#include <QPointer>
#include <QWidget>

class QHBoxLayout;

// Shows one page or visualizer of the component editor. The slot never owns what it shows: the
// navigation items do, so a page leaves the slot unparented and alive.
class ComponentEditorGroupSlot : public QWidget
{
    Q_OBJECT

public:
    explicit ComponentEditorGroupSlot(QWidget* parent);
    ~ComponentEditorGroupSlot() override;

    // Hides and unparents the widget shown until now; null shows nothing.
    void setWidget(QWidget* widget);

    // The widget shown, or null.
    QWidget* getWidget() const;

private:
    void releaseWidget();

    QHBoxLayout* layout_;
    // Guarded: the item that owns the page may delete it while it is shown.
    QPointer<QWidget> widget_;
};
