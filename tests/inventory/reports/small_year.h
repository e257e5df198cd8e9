#pragma once

// One small year, worked out by hand, that all the report tests read. Most ask for March.
//
//  seq  doc  date   what                                   item       quantity     value   stock after
//   1   E1   01/01  receipt, supplier 1, source 1          1-1           100    1000.000   100  1000.000
//                                                          1-10           50     100.000    50   100.000
//                                                          007             3      10.000     3    10.000
//   2   S1   29/02  client 1, project 1, to staff 1        1-1            20     200.000    80   800.000
//                                                          007             1       3.333     2     6.667
//   3   E2   01/03  invoice, supplier 2, source 2          1-1            20     348.000   100  1148.000
//                                                          acid           10     870.000    10   870.000
//   4   S2   10/03  client 1, project 2, to staff 2;       1-1            10     114.800    90  1033.200
//                   modified later, so stored last         007             1       3.333     1     3.334
//   5   S3   10/03  client 1, group exit (4 + 2)           1-1             6      68.880    84   964.320
//   6   S4   20/03  sale 1, invoice, client 2, seller 2    1-1  at 20      4      45.920    80   918.400
//                                                          007  at 0       1       3.333     0     0.001
//                                                          acid at 150     4     348.000     6   522.000
//   7   E3   31/03  receipt, supplier 99 (no record)       acid            4     400.000    10   922.000
//                                                          X-9             5      25.005   (no item)
//                                                          L-1            10      15.000    10    15.000
//   8   S5   25/03  client 99 (no record), to staff 1;     acid            8     737.600     2   184.400
//                   back-dated: by date it overdraws
//   9   S6   31/03  sale 2, receipt, client 1, seller 1    1-1  at 18      5      57.400    75   861.000
//  10   E4   01/04  invoice, supplier 1, source 1          1-1            25     435.000   100  1296.000
//                                                          P-1            10     261.000    10   261.000
//
// 1-10 was renamed after its line was saved, the sub-category of L-1 has no record, and P-2 never moves.

#include "common/data/dictionary.h"
#include "common/data/tables.h"
#include "tests/support/support.h"

namespace small_year {

inline const Period whole{Date(2016, 1, 1), Date(2016, 12, 31)};
inline const Period march{Date(2016, 3, 1), Date(2016, 3, 31)};

/// The code that fills its field.
inline const QString acid = QStringLiteral("ACIDO-SULFURICO-98-X");

/// Writes the year's catalogue, parties and documents as tables of `folder`, in place of any that are there.
void lay_down(const QString& folder);

} // namespace small_year

/// For the tests of rules and layouts.
class SmallYearTest : public testing::Test {
protected:
    SmallYearTest() { small_year::lay_down(folder.path()); }

    ScratchFolder folder;
    Tables tables{folder.path()};
};
