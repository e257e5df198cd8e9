#pragma once

// The printed columns that the listings of movement lines are made of.

#include "common/data/figure_formats.h"
#include "inventory/reports/layouts/period_texts.h"
#include "inventory/reports/rules/line_join.h"
#include "platform/print/layout.h"

namespace listed {

using Layout = print::Layout<ListedLine>;
using Column = print::Column<ListedLine>;
using Group = print::Group<ListedLine>;

Column document(Whole e_s);
Column date();
Column invoice_number();
Column party(const QString& heading, double width);
Column code();
Column description(double width);
Column unit();
Column quantity();
Column unit_cost();
Column invoice_amount();
Column tax_credit();
Column value();

print::Report over(const Layout& layout, const Listing& listing);

} // namespace listed
