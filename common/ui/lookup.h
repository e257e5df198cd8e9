#pragma once

// The look-up pattern: a modal list that answers with the row chosen by Enter on it, in any column, or by a
// double-click in its first column, or with nothing after "Salir".

#include "common/ui/grid.h"
#include "common/ui/screen.h"

struct SearchBox {
    QString name;
    QString label;
    QString tooltip;
    int list_column = 0; ///< where Enter in the box leads
    int limit = 100;
    Typing typing = Typing::as_typed;
    QString label_name;
};

/// The part of a look-up that does not depend on what it lists.
class LookupForm : public Form {
public:
    /// Adds a box above the list. `search` runs at each change, with the text trimmed and in capitals.
    TextBox* add_search(const SearchBox& box, std::function<void(const QString&)> search);
    /// Further controls for the row of the search boxes.
    void add_to_search_row(const Items& items) { add(search_row_, items); }
    /// A line over the search boxes.
    void add_search_title(const QString& text) { search_area_->insertWidget(0, subtitle(text)); }

    /// "Salir". It stands at the right end of the band, after whatever else the look-up puts there.
    Button* add_exit(const QString& name, const Face& face);

protected:
    LookupForm(QWidget* caller, const Look& look, GridView* list);

private:
    GridView* list_;
    QHBoxLayout* search_row_ = row({});
    QVBoxLayout* search_area_ = column({search_row_});
};

template <class Row>
class Lookup : public LookupForm {
public:
    Lookup(QWidget* caller, const Look& look, typename Grid<Row>::Columns columns)
        : Lookup(caller, look, new Grid<Row>("Grid1", std::move(columns))) {}

    Grid<Row>* const list;

    std::optional<Row> choose() {
        if (exec() != Accepted || !list->current()) return std::nullopt;
        return *list->current();
    }

private:
    Lookup(QWidget* caller, const Look& look, Grid<Row>* grid) : LookupForm(caller, look, grid), list(grid) {}
};
