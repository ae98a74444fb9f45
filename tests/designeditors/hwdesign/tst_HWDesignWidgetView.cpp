#include "designeditors/hwdesign/ShownDrawing.h"
#include "designeditors/hwdesign/TallPlatform.h"
#include "support/FakeLibrary.h"

#include <designeditors/hwdesign/BusInterfaceItem.h>
#include <designeditors/hwdesign/HWComponentItem.h>
#include <designeditors/hwdesign/HWDesignDiagram.h>
#include <designeditors/hwdesign/HWDesignWidget.h>

#include <QCursor>
#include <QGraphicsView>
#include <QScrollBar>
#include <QtTest>

namespace
{
using ShownDrawing::drawing;
using ShownDrawing::headersAwayFromTheTop;

// The scene area that the view shows, with the half pixel of a pen on its edge.
QRectF shownArea(const QGraphicsView& view)
{
    return ShownDrawing::shownArea(view).adjusted(-1, -1, 1, 1);
}

enum class Shown
{
    TopLeft,
    Whole,
    Centre
};
}

Q_DECLARE_METATYPE(Shown)

// What the HW design tab shows of a design laid out by the diagram itself: fit and 1:1 always show
// drawing, its top left where the view cannot hold it whole, and the top-level names are whole.
class tst_HWDesignWidgetView : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void fitShowsTheTopLeftOfADrawingTooTallForTheSmallestZoom();
    void originalZoomShowsTheDrawing_data();
    void originalZoomShowsTheDrawing();
    void topLevelNamesStayInTheScene();

private:
    // Opens the platform, or its first instances only, in a shown tab of the size.
    HWDesignWidget* open(const QSize& size, int instanceCount = TallPlatform::instances().size());

    QScopedPointer<FakeLibrary> library_;
    QScopedPointer<HWDesignWidget> tab_;
};

void tst_HWDesignWidgetView::init()
{
    tab_.reset();
    library_.reset(new FakeLibrary);
}

HWDesignWidget* tst_HWDesignWidgetView::open(const QSize& size, int instanceCount)
{
    for (const QSharedPointer<Document>& document : TallPlatform::documents())
    {
        library_->add(document);
    }
    library_->add(TallPlatform::design(instanceCount));
    tab_.reset(new HWDesignWidget(library_.data(), nullptr));
    if (!tab_->setDesign(TallPlatform::topVlnv(), TallPlatform::VIEW))
    {
        return nullptr;
    }
    tab_->resize(size);
    tab_->show();
    if (!QTest::qWaitForWindowExposed(tab_.data()))
    {
        return nullptr;
    }
    // The ribbon's steps come with the pointer away from the view.
    QCursor::setPos(tab_->mapToGlobal(QPoint(-50, -50)));
    return tab_.data();
}

// The view is scrolled away first, as a user looking around does before fitting.
void tst_HWDesignWidgetView::fitShowsTheTopLeftOfADrawingTooTallForTheSmallestZoom()
{
    HWDesignWidget* tab = open(QSize(700, 450));
    QVERIFY(tab);
    QGraphicsView* view = tab->getView();
    view->verticalScrollBar()->setValue(2000);
    view->horizontalScrollBar()->setValue(500);

    tab->fitInView();

    QCOMPARE(tab->getZoomLevel(), tab->getMinZoomLevel());
    const QRectF shown = shownArea(*view);
    const QRectF drawn = drawing(*tab);
    QVERIFY2(drawn.height() > shown.height(), "the platform fits the view at the smallest zoom");
    QVERIFY2(shown.contains(drawn.topLeft()), qPrintable(QString("shown from %1, %2")
        .arg(shown.left()).arg(shown.top())));
    // Narrower than the view at that zoom, the platform shows its whole width.
    QVERIFY(shown.left() <= drawn.left() && shown.right() >= drawn.right());
    QCOMPARE(headersAwayFromTheTop(*tab), QStringList());
}

void tst_HWDesignWidgetView::originalZoomShowsTheDrawing_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("instanceCount");
    QTest::addColumn<int>("before");
    QTest::addColumn<Shown>("shown");

    const int all = TallPlatform::instances().size();
    // 0 as the zoom before: fitted.
    QTest::newRow("after the fit of a drawing too tall for the view") << QSize(700, 450) << all << 0
        << Shown::TopLeft;
    QTest::newRow("after the fit of a flat drawing wider than the view") << QSize(700, 650) << 3 << 0
        << Shown::TopLeft;
    QTest::newRow("after the fit of a drawing 1:1 holds") << QSize(1400, 900) << 3 << 0 << Shown::Whole;
    QTest::newRow("from a zoom at the middle of the drawing") << QSize(700, 450) << all << 200 << Shown::Centre;
}

void tst_HWDesignWidgetView::originalZoomShowsTheDrawing()
{
    QFETCH(QSize, size);
    QFETCH(int, instanceCount);
    QFETCH(int, before);
    QFETCH(Shown, shown);
    HWDesignWidget* tab = open(size, instanceCount);
    QVERIFY(tab);
    QGraphicsView* view = tab->getView();
    const QRectF drawn = drawing(*tab);
    if (before == 0)
    {
        view->verticalScrollBar()->setValue(2000);
        tab->fitInView();
    }
    else
    {
        tab->setZoomLevel(before);
        view->centerOn(drawn.center());
    }
    const QPointF centre = view->mapToScene(view->viewport()->rect().center());

    tab->setZoomLevel(100);

    const QRectF area = shownArea(*view);
    const QString where = QString("shown %1, %2 to %3, %4 of %5, %6 to %7, %8").arg(area.left()).arg(area.top())
        .arg(area.right()).arg(area.bottom()).arg(drawn.left()).arg(drawn.top()).arg(drawn.right()).arg(drawn.bottom());
    switch (shown)
    {
    case Shown::TopLeft:
        QVERIFY2(!area.contains(drawn), "the view holds the whole drawing at 1:1");
        QVERIFY2(area.contains(drawn.topLeft()), qPrintable(where));
        break;
    case Shown::Whole:
        QVERIFY2(area.contains(drawn), qPrintable(where));
        break;
    case Shown::Centre:
        QVERIFY2((view->mapToScene(view->viewport()->rect().center()) - centre).manhattanLength() <= 4,
            qPrintable(where));
        break;
    }
    QCOMPARE(headersAwayFromTheTop(*tab), QStringList());
}

// The IO column stands at the scene's left edge, left of which no view shows anything; names wider
// than the column reach past its middle.
void tst_HWDesignWidgetView::topLevelNamesStayInTheScene()
{
    HWDesignWidget* tab = open(QSize(700, 450));
    QVERIFY(tab);
    QStringList cut;
    int labels = 0;
    for (QGraphicsItem* item : tab->getDiagram()->items())
    {
        if (item->type() != BusInterfaceItem::TYPE)
        {
            continue;
        }
        for (QGraphicsItem* child : item->childItems())
        {
            auto* label = qgraphicsitem_cast<QGraphicsTextItem*>(child);
            if (label && !label->toPlainText().isEmpty())
            {
                ++labels;
                if (label->sceneBoundingRect().left() < tab->getDiagram()->sceneRect().left())
                {
                    cut.append(QString("%1 from %2").arg(label->toPlainText()).arg(label->sceneBoundingRect().left()));
                }
            }
        }
    }
    QCOMPARE(labels, TallPlatform::topInterfaces().size());
    QCOMPARE(cut, QStringList());
}

QTEST_MAIN(tst_HWDesignWidgetView)
#include "tst_HWDesignWidgetView.moc"
