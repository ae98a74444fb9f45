#pragma once

#include "SuggestingLineDelegate.h"

// Suggests the file types configured in the settings, or the standard ones when none is.
class FileTypeEditorDelegate : public SuggestingLineDelegate
{
    Q_OBJECT

public:
    explicit FileTypeEditorDelegate(QObject* parent = nullptr);
    ~FileTypeEditorDelegate() override = default;

    static QStringList fileTypeSuggestions();

protected:
    QStringList suggestions() const override;
};
