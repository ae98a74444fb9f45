#pragma once

#include <QBrush>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QObject>

// A selectable labelled rectangle of the memory and address space pictures: a name and four corner
// texts, laid out so that they never overlap; texts that do not fit are shortened.
class VisualizerItem : public QObject, public QGraphicsRectItem
{
    Q_OBJECT

public:
    enum HorizontalNamePosition { NAME_LEFT = 0, NAME_CENTERED = 1, NAME_RIGHT = 2 };
    enum VerticalNamePosition { NAME_TOP = 0, NAME_MIDDLE = 1, NAME_BOTTOM = 2 };

    explicit VisualizerItem(QGraphicsItem* parent = nullptr);
    ~VisualizerItem() override = default;

    virtual void refresh() = 0;
    virtual QRectF itemTotalRect() const;
    virtual QString getName() const;
    virtual void setWidth(qreal width);
    virtual qreal itemTotalWidth() const;
    virtual void setNamePosition(int horizontal, int vertical);

    virtual void setName(const QString& name);
    virtual void setLeftTopCorner(const QString& text);
    virtual void setLeftBottomCorner(const QString& text);
    virtual void setRightTopCorner(const QString& text);
    virtual void setRightBottomCorner(const QString& text);

    virtual void positionLeftTopCorner();
    virtual void positionLeftBottomCorner();
    virtual void positionRightTopCorner();
    virtual void positionRightBottomCorner();
    virtual void positionName();
    virtual QRectF minimumRect() const;

    virtual void setDefaultBrush(QBrush brush);
    virtual QBrush getDefaultBrush() const;

    void updateLabelPositions();

    // The text t cut to k characters, the last three of them "...".
    static QString shortenText(const QString& text, int characters);

    // How many characters of the font fit into the space (the width of "x" a character).
    static int charactersInSpace(qreal space, const QFont& font);

    // The text shortened to the characters that fit the space, and further until it is drawn
    // within the space.
    static QString fitText(const QString& text, qreal space, const QFont& font);

    // The labels as drawn, for the pictures' checks.
    const QGraphicsTextItem& nameLabel() const { return nameLabel_; }
    const QGraphicsSimpleTextItem& leftTopLabel() const { return leftTop_; }
    const QGraphicsSimpleTextItem& leftBottomLabel() const { return leftBottom_; }
    const QGraphicsSimpleTextItem& rightTopLabel() const { return rightTop_; }
    const QGraphicsSimpleTextItem& rightBottomLabel() const { return rightBottom_; }

protected slots:
    virtual void reorganizeChildren();

private:
    void positionCorners();
    void fitRightLabels(qreal limit, qreal rightEdge);
    qreal availableNameWidth(qreal leftEdge, qreal rightStart) const;

    QBrush defaultBrush_;
    QString name_;
    int horizontalNamePosition_ = NAME_LEFT;
    int verticalNamePosition_ = NAME_MIDDLE;
    QGraphicsTextItem nameLabel_;
    QGraphicsSimpleTextItem leftTop_;
    QGraphicsSimpleTextItem leftBottom_;
    QGraphicsSimpleTextItem rightTop_;
    QGraphicsSimpleTextItem rightBottom_;

    // The corner texts as set: every layout shortens from these, so that a wider item shows
    // again what a narrower one had to cut.
    QString leftTopText_;
    QString leftBottomText_;
    QString rightTopText_;
    QString rightBottomText_;
};
