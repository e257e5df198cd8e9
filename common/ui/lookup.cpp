#include "common/ui/lookup.h"

#include "base/text.h"

LookupForm::LookupForm(QWidget* caller, const Look& look, GridView* list) : Form(caller, look), list_(list) {
    add_to_body({search_area_, list});
    list->on_choose_row({0}, [this] { done(Accepted); });
}

TextBox* LookupForm::add_search(const SearchBox& box, std::function<void(const QString&)> search) {
    auto* text = with_tooltip(new TextBox(box.name, box.limit, box.typing), box.tooltip);
    add_to_search_row({label(box.label, box.label_name), text});
    text->on_change([text, search = std::move(search)] { search(upper(text->text().trimmed())); });
    text->on_filled([] {});
    on_enter(text, [this, column = box.list_column] { list_->focus_column(column); });
    return text;
}

Button* LookupForm::add_exit(const QString& name, const Face& face) {
    auto* button = new Button(name, face, [this] { done(Rejected); });
    add_to_band({stretch, button});
    close_like(button);
    return button;
}
