#pragma once

#include "DocmodelExport.h"

#include <QRegExpValidator>

// Accepts XML name tokens in line edits.
class DOCMODEL_EXPORT NMTokenValidator : public QRegExpValidator
{
    Q_OBJECT

public:
    explicit NMTokenValidator(QObject* parent = nullptr);
    ~NMTokenValidator() override = default;
};
