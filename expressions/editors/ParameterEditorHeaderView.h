#pragma once

#include <QHeaderView>

// The horizontal header of parameter tables: a light grey line closes each group of columns.
class ParameterEditorHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    ParameterEditorHeaderView(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~ParameterEditorHeaderView() override = default;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

    virtual int valueColumn() const;
    virtual int maximumColumn() const;
    virtual int arrayRightColumn() const;
};
