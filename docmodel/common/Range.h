#pragma once

#include "DocmodelExport.h"

#include <QString>

// A left and a right bound, each an expression text.
class DOCMODEL_EXPORT Range
{
public:
    Range(const QString& left = QString(), const QString& right = QString());
    virtual ~Range();

    QString getLeft() const;
    void setLeft(const QString& left);
    QString getRight() const;
    void setRight(const QString& right);

private:
    QString left_;
    QString right_;
};
