#pragma once

#include <QAbstractItemView>
#include <QColor>
#include <QImage>

#include <functional>

// The pixels of a shot's picture inside a table cell (its grid lines left out) that match.
inline int countInCell(const QImage& image, QWidget* window, QAbstractItemView* view, int row, int column,
    const std::function<bool(QColor)>& matches)
{
    const QRect cell = view->visualRect(view->model()->index(row, column)).adjusted(2, 2, -2, -2);
    const QRect area(view->viewport()->mapTo(window, cell.topLeft()), cell.size());
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
    {
        for (int x = area.left(); x <= area.right(); ++x)
        {
            count += matches(image.pixelColor(x, y)) ? 1 : 0;
        }
    }
    return count;
}

// The row of the view that shows the text in the column, or -1.
inline int rowShowing(QAbstractItemView* view, int column, const QString& text)
{
    for (int row = 0; row < view->model()->rowCount(); ++row)
    {
        if (view->model()->index(row, column).data().toString() == text)
        {
            return row;
        }
    }
    return -1;
}

inline bool isRedText(const QColor& colour)
{
    return colour.red() > 200 && colour.green() < 90 && colour.blue() < 90;
}

// Light grey text: grey, neither the white of the cell nor the black of valid text.
inline bool isGreyText(const QColor& colour)
{
    return colour.red() == colour.green() && colour.green() == colour.blue() && colour.red() > 150 &&
        colour.red() < 235;
}
