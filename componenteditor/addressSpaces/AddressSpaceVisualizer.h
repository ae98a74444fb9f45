#pragma once

#include <componenteditor/ItemVisualizer.h>

#include <QSharedPointer>

class AddressSpace;
class AddressSpaceScene;
class ExpressionParser;
class QGraphicsView;

// The pane of an address space: its segments and its local address blocks side by side.
class AddressSpaceVisualizer : public ItemVisualizer
{
    Q_OBJECT

public:
    AddressSpaceVisualizer(QSharedPointer<AddressSpace> addressSpace, QSharedPointer<ExpressionParser> expressionParser,
        QWidget* parent = nullptr);
    ~AddressSpaceVisualizer() override = default;

    virtual void refresh();

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

    AddressSpaceScene* scene() const { return scene_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QGraphicsView* view_;
    AddressSpaceScene* scene_;
};
