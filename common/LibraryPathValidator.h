#pragma once

#include <QRegExpValidator>

// Accepts only texts that begin with the unmodifiable path, ignoring case; an intermediate text
// is refused, so no edit may cut into the path.
class LibraryPathValidator : public QRegExpValidator
{
    Q_OBJECT

public:
    explicit LibraryPathValidator(QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;

public slots:
    void setUnmodifiablePath(const QString& path);
};
