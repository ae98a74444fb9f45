#pragma once

#include <QLabel>

// A one-line label that, given less room than its text needs, shows the text cut with "…" and
// holds the whole of it in its tool tip. Its size hint stays that of the whole text.
class ElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget* parent = nullptr);
    explicit ElidedLabel(const QString& text, QWidget* parent = nullptr);

    // Hides QLabel's: the tool tip follows the text.
    void setText(const QString& text);

    bool isElided() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateToolTip();
};
