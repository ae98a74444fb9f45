#pragma once

#include "Writer.h"

#include <QString>

// Writes its text unchanged, without adding a line break.
class TextBodyWriter : public Writer
{
public:
    explicit TextBodyWriter(const QString& text);

    void write(QTextStream& output) const override;

private:
    QString text;
};
