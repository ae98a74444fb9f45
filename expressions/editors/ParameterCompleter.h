#pragma once

#include <QCompleter>

// Completes parameter names from a table of parameters (name, value, id), shown in a pop-up
// table that reloads its model every time it opens.
class ParameterCompleter : public QCompleter
{
    Q_OBJECT

public:
    explicit ParameterCompleter(QObject* parent = nullptr);
    ~ParameterCompleter() override = default;

    // The model's rows must be sorted by name ignoring case.
    void setModel(QAbstractItemModel* model);
};
