#pragma once

#include <QTableView>

// The pop-up of the parameter completer: asks for a fresh list of parameters each time it opens.
class CompleterPopupTable : public QTableView
{
    Q_OBJECT

public:
    explicit CompleterPopupTable(QWidget* parent = nullptr);
    ~CompleterPopupTable() override = default;

signals:
    void resetParameterModel();

protected:
    void showEvent(QShowEvent* event) override;
};
