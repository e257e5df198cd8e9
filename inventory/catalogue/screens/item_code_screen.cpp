/*
 * Lets the clerk choose whether item codes are typed or made automatically, and stores the choice.
 * The setting is read once when the screen opens; saving hands over that reading along with the
 * new choice, then closes the screen.
 */
#include "inventory/catalogue/screens/item_code_screen.h"

#include "inventory/catalogue/rules/item_codes.h"

namespace {

// Options count from 1 in the order in which choice_ lists them, manual first; the numbers and
// that list must change together.
constexpr int manual_option = 1;
constexpr int automatic_option = 2;

const QString manual_coding = QStringLiteral("Codificación Manual");

QWidget* strip(const QString& name, QLabel* title) {
    title->setProperty("role", "heading");
    return block({title}, name);
}

class ItemCodeScreen : public Screen {
public:
    ItemCodeScreen(Globals& globals, QWidget* main_window)
        : Screen(globals, main_window,
                 {.name = "in_codigos",
                  .caption = "Codificación",
                  .frame = Frame::nom,
                  .band = Band::footer,
                  .close_box = true}) {
        add_to_body({
            strip("SHAPE1", label("Codificación de los Items", "LBL_SUBTIT1")), choice_,
            strip("SHAPE2", label(manual_coding, "Label2")),
            paragraph(
                "En la codificación manual permite hasta 20 caracteres Alfanuméricos (letras y números)",
                "Label4"),
            strip("SHAPE3", label("Codificación Automática", "Label3")),
            // clang-format off
            paragraph("En la codificación automática  el código está compuesta por 3 tipos de datos : Categoria+Subcategoria+Correlativo (el correlativo tiene 4 dígitos,  y  corresponde a la subcategoría).  Ejemplo  2 - 3 - 0001", "Label5"),
            // clang-format on
        });
        add_to_band(
            {stretch, new Button("CMD_OK", hover_face("&Grabar", "vur_bs_grabar.bmp"), [this] { save(); }),
             new Button("CMD_NOK", hover_face("&Cancelar", "vur_bs_cancelar.bmp"), [this] { leave(); })});
        choice_->setMinimumWidth(fontMetrics().horizontalAdvance('0') * 76);
        choice_->choose(shown_manual_ ? manual_option : automatic_option);
    }

private:
    void save() {
        set_codes_manual(tables, shown_manual_, choice_->chosen() == manual_option);
        // Read back from the tables instead of taken from the choice, so the running program
        // follows what is stored.
        globals.cod_prod_m_ = codes_are_manual(tables);
        leave();
    }

    OptionGroup* choice_ = new OptionGroup("OpG", {manual_coding, "Codificación Automático"}, Qt::Horizontal);
    // Filled before the constructor's body, which preselects the option by it. It stays as first
    // read, even if another user changes the setting meanwhile.
    bool shown_manual_ = codes_are_manual(tables);
};

} // namespace

ScreenMaker item_code_screen() {
    return maker<ItemCodeScreen>();
}
