#pragma once

#include "common/data/dictionary.h"
#include "common/ui/screen.h"

inline const QString kardex_period_title = QStringLiteral("Rango de fechas para el Reporte");

/// The block "Datos del item" of the reports on one item: its code, typed or looked up, its name and unit.
class ItemChoice {
public:
    using Found = std::optional<IN_ITEMS>;

    explicit ItemChoice(const Context& context);

    /// Lays the boxes out, above the screen's own `further` rows.
    QWidget* block(const std::vector<Items>& further = {}) const;

    /// Runs when the code box is left. What to show for that code is for `action` to say.
    void on_typed(std::function<void(const QString& code)> action);
    /// Runs when the look-up's answer is on show: nothing, if the item has been deleted meanwhile.
    void on_looked_up(std::function<void(const Found&)> action) { looked_up_ = std::move(action); }

    /// Nothing empties the three boxes.
    void show(const Found& item);
    /// Nothing when the code is blank or unknown, which the user has then been told.
    Found checked_item();

private:
    void look_up();

    Context context_;
    std::function<void(const Found&)> looked_up_ = [](const Found&) {};
    TextBox* code_ = new TextBox("txtcod_prod", 20);
    TextBox* name_ = display_only(new TextBox("txtnom_prod", 100))->showing_whole();
    TextBox* unit_ = display_only(new TextBox("txtnom_unid", 10));
    Button* search_ = new Button("cmdBusca", {"...", "busca.bmp", "Buscar"}, [this] { look_up(); });
};
