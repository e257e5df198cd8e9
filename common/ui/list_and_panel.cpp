#include "common/ui/list_and_panel.h"

#include <QSpacerItem>

namespace {

/// Holds across the form the room that the panel takes, shown or hidden, so that opening it changes neither
/// the form's size nor its place. It takes no room down, and no spacing either.
class PanelRoom : public QSpacerItem {
public:
    explicit PanelRoom(QWidget* panel)
        : QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), panel_(panel) {}

    QSize sizeHint() const override { return {panel_->sizeHint().width(), 0}; }
    QSize minimumSize() const override { return {panel_->minimumSizeHint().width(), 0}; }

private:
    QWidget* panel_;
};

} // namespace

MasterButtons MasterButtons::with_plain_pictures() {
    MasterButtons buttons;
    buttons.add.face.picture = "vur_adiciona.bmp";
    buttons.modify.face.picture = "vur_edita.bmp";
    buttons.remove.face.picture = "vur_borra.bmp";
    buttons.print.face.picture = "wzver1.bmp";
    buttons.exit.face.picture = "wz_salir_s.bmp";
    return buttons;
}

ListAndPanel::ListAndPanel(Form& form, GridView* list, const Items& panel_contents,
                           const MasterButtons& buttons, Actions actions)
    : list_(list), print_(new Button(buttons.print.name, buttons.print.face, actions.print)) {
    const auto button = [](const NamedFace& named, std::function<void()> action) {
        return new Button(named.name, named.face, std::move(action));
    };
    auto* add = button(buttons.add, actions.add);
    auto* modify = button(buttons.modify, actions.modify);
    auto* remove = button(buttons.remove, actions.remove);
    auto* exit = button(buttons.exit, [&form] { form.done(QDialog::Rejected); });
    save_ = button(buttons.save, [this, save = actions.save] {
        if (save()) close();
    });
    auto* cancel = button(buttons.cancel, [this] { close(); });

    auto* shape = panel({title_, column(panel_contents), row({stretch, save_, cancel})}, "shape_mar");
    QVBoxLayout* room = column({shape});
    room->addItem(new PanelRoom(shape));
    form.add_to_body({room});
    form.add_to_band({add, modify, remove, print_, stretch, exit});
    form.close_like(exit);

    states_.enable({list, add, modify, print_, exit}, {Operation::none});
    states_.enable({remove}, actions.remove ? std::vector{Operation::none} : std::vector<Operation>{});
    states_.show({shape}, {Operation::add, Operation::modify, Operation::remove});
    close();
}

void ListAndPanel::open(Operation operation) {
    static const std::map<Operation, QString> titles{
        {Operation::add, "Adicionar"}, {Operation::modify, "Modificar"}, {Operation::remove, "Borrar"}};
    title_->setText(titles.at(operation));
    states_.enter(operation);
}

void ListAndPanel::close() {
    states_.enter(Operation::none);
    if (list_->isVisible()) list_->focus_column(0);
}
