// SPDX-License-Identifier: MIT
#pragma once

#include "links/NetworkLinks.h"

// A local network whose tables the test names, and which says when it goes.
class ListedTables : public TableFinder {
public:
    explicit ListedTables(QList<TableOffer> tables, bool* gone = nullptr)
        : tables_(std::move(tables)), gone_(gone)
    {
    }
    ~ListedTables() override
    {
        if (gone_)
            *gone_ = true;
    }

    QList<TableOffer> Tables() const override { return tables_; }
    void Set(QList<TableOffer> tables)
    {
        tables_ = std::move(tables);
        OnChanged();
    }

private:
    QList<TableOffer> tables_;
    bool* gone_;
};
