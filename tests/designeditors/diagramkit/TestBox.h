#pragma once

#include "TestEndpoint.h"

#include <designeditors/framework/ComponentItem.h>

#include <docmodel/common/VLNV.h>

#include <QPointF>
#include <QSharedPointer>

// A component box of the diagram tests on an instance of its own, with test endpoints on it.
class TestBox : public ComponentItem
{
    Q_OBJECT

public:
    // Qt's user type plus 1, as a HW component's box.
    static constexpr int DEFAULT_TYPE = UserType + 1;

    TestBox(QSharedPointer<ComponentInstance> instance, QSharedPointer<Component> component,
        QGraphicsItem* parent = nullptr);
    // A box on a new instance of that name at the position, of a new component of the VLNV.
    static TestBox* create(const QString& instanceName, const QPointF& position = QPointF(),
        const VLNV& vlnv = VLNV(VLNV::COMPONENT, "corvena.org", "test", "box", "1.0"));

    int type() const override;
    void setItemType(int itemType);

    void setPackaged() override;
    void setDraft() override;
    bool isPackaged() const;
    bool isDraft() const;

    // An endpoint on the box at the position in the box's coordinates.
    TestEndpoint* addEndpoint(const QString& name, const QPointF& position,
        const TestEndpoint::Options& options = TestEndpoint::Options());

protected:
    // A drag step and the drop go to the stack that holds the box, as the editors' boxes do.
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    int itemType_ = DEFAULT_TYPE;
    bool packaged_ = false;
    bool draft_ = false;
};
