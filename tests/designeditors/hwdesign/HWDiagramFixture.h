/*
 * Sets up a hardware diagram, an edit provider and a view around one test library, so that a test
 * can build a design, load it and drive it with the mouse. Instances go into the design through
 * addInstance(), then open() hands top component and design to the diagram. show() is needed only
 * when a test wants the window on screen. The finders then scan the scene's items for what was
 * drawn.
 */
#pragma once

#include "HWFixtures.h"

#include "designeditors/diagramkit/SceneMouse.h"
#include "support/ScriptedUserDialogs.h"
#include "support/TestLibrary.h"

#include <common/GenericEditProvider.h>
#include <designeditors/framework/GraphicsColumn.h>
#include <designeditors/framework/GraphicsColumnLayout.h>
#include <designeditors/hwdesign/BusInterfaceItem.h>
#include <designeditors/hwdesign/BusPortItem.h>
#include <designeditors/hwdesign/HWComponentItem.h>
#include <designeditors/hwdesign/HWDesignDiagram.h>
#include <library/LibraryHandler.h>

#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/ColumnDesc.h>

#include <QGraphicsView>
#include <QtTest>

// A hardware diagram on the test library, shown in a view whose pixels are scene units from the
// origin. The top component and the design start empty; open() loads them.
struct HWDiagramFixture
{
    HWDiagramFixture()
    {
        ScriptedUserDialogs::current().reset();
        design->setVlnv(VLNV(VLNV::DESIGN, "corvena.org", "ip", "top.design", "1.0"));
        top->setImplementation(CorvenaAttribute::HW);
        // A view centres a scene smaller than its viewport by default, which would shift pixels
        // against scene coordinates; scroll bars would also take room from the viewport.
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.resize(1220, 920);
    }

    // Undone commands own items whose QObject parent is the diagram: they go first, as in a tab.
    ~HWDiagramFixture()
    {
        provider->clear();
    }

    void open()
    {
        // The null configuration means the diagram gets the design alone.
        diagram.setDesign(top, design, QSharedPointer<DesignConfiguration>());
    }

    bool show()
    {
        view.show();
        // False when the window is not exposed before the wait times out, so the caller has to
        // check it.
        return QTest::qWaitForWindowExposed(&view);
    }

    GraphicsColumn* column(int index) const
    {
        // An index outside the columns gives null, since value() falls back to a default.
        return diagram.getLayout()->getColumns().value(index);
    }

    // An instance of the component, stored in the library, placed at the point.
    QSharedPointer<ComponentInstance> addInstance(const QString& name, QSharedPointer<Component> component,
        const QPointF& position)
    {
        library.add(component);
        auto instance = QSharedPointer<ComponentInstance>::create(name,
            QSharedPointer<ConfigurableVLNVReference>::create(component->getVlnv()));
        instance->setPosition(position);
        // Only the design learns of the instance here, not the diagram, so call this before
        // open().
        design->getComponentInstances()->append(instance);
        return instance;
    }

    HWComponentItem* instanceItem(const QString& name) const
    {
        for (QGraphicsItem* item : diagram.items())
        {
            // The type is compared first because the static cast is valid only for that item
            // class.
            if (item->type() == HWComponentItem::TYPE && static_cast<HWComponentItem*>(item)->name() == name)
            {
                return static_cast<HWComponentItem*>(item);
            }
        }
        return nullptr;
    }

    BusInterfaceItem* topItem(const QString& name) const
    {
        for (QGraphicsItem* item : diagram.items())
        {
            if (item->type() == BusInterfaceItem::TYPE && static_cast<BusInterfaceItem*>(item)->name() == name)
            {
                return static_cast<BusInterfaceItem*>(item);
            }
        }
        return nullptr;
    }

    template <typename T>
    int countOf() const
    {
        int count = 0;
        for (QGraphicsItem* item : diagram.items())
        {
            // Counts exact type matches, nested child items included.
            count += item->type() == T::TYPE ? 1 : 0;
        }
        return count;
    }

    // Members are built in this order and each later one uses earlier ones: the diagram takes
    // library and provider, the view the diagram, the mouse the view.
    TestLibrary library;
    QSharedPointer<GenericEditProvider> provider {new GenericEditProvider(50)};
    QSharedPointer<Component> top {QSharedPointer<Component>::create(
        VLNV(VLNV::COMPONENT, "corvena.org", "ip", "top", "1.0"))};
    QSharedPointer<Design> design {QSharedPointer<Design>::create()};
    HWDesignDiagram diagram {library.handler(), provider};
    QGraphicsView view {&diagram};
    SceneMouse mouse {view};
};
