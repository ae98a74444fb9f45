#pragma once

#include <QHeaderView>

// The port map tree's header, with the thicker lines that part the logical, physical and
// tie-off columns as the delegate's grid does.
class PortMapHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    explicit PortMapHeaderView(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~PortMapHeaderView() override = default;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};
