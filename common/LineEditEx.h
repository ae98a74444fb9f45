#pragma once

#include "AssistedLineEdit.h"

#include <QStringList>

class QLabel;

// An assisted line edit that turns pink and shows an explaining icon when its text is one of
// the disallowed inputs. Nothing is checked until an icon is set.
class LineEditEx : public AssistedLineEdit
{
    Q_OBJECT

public:
    explicit LineEditEx(QWidget* parent = nullptr);

    void setDisallowedInputs(const QStringList& inputs);
    // "%1" stands for the entered text.
    void setMessage(const QString& message);
    void setMessageIcon(const QPixmap& icon);
    bool isInputValid() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void validateText(const QString& text);

private:
    void placeIcon();

    QStringList disallowedInputs_;
    QString message_;
    QLabel* iconLabel_ = nullptr;
    bool valid_ = true;
};
