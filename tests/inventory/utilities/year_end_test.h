#pragma once

#include "tests/driver/inventory_test.h"

/// What the tests of the work that rewrites whole tables have in common.
class YearEndTest : public InventoryTest {
protected:
    /// Each record of a table as another program reads it: the blank-separated `fields`, joined by '|'.
    QStringList records(const QString& table, const QString& fields) const;

    /// The bytes of every table that the year was installed with, once an unfinished write has been settled.
    std::map<QString, QByteArray> contents() const;

    /// Cuts the power at each successive file operation of `work`, which opens its own tables. The year must
    /// then be as it was or as `work` leaves it; `when_changed` checks what else must hold in that case.
    void expect_all_or_nothing(
        const std::function<void()>& work, const std::function<void()>& when_changed = [] {});

private:
    QStringList installed_ = QDir(folder).entryList({"*.DBF"});
};
