#pragma once

#include "DocmodelExport.h"

#include <QRegExpValidator>

// Accepts XML names in line edits.
class DOCMODEL_EXPORT NameValidator : public QRegExpValidator
{
    Q_OBJECT

public:
    explicit NameValidator(QObject* parent = nullptr);
    ~NameValidator() override = default;
};
