#pragma once

#include <common/ListManager.h>

// The group identifiers of a file set, with suggestions while typing.
class GroupManager : public ListManager
{
    Q_OBJECT

public:
    explicit GroupManager(const QString& title, QWidget* parent = nullptr);
    ~GroupManager() override = default;

    void initialize(const QStringList& items = QStringList()) override;
};
