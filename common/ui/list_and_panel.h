#pragma once

// The frame of the master pattern: five buttons over a list, and under the list a panel that opens to add,
// modify or delete one record. What the panel holds and saves is its owner's business.

#include "common/data/masters.h"
#include "common/ui/form.h"
#include "common/ui/grid_view.h"
#include "common/ui/state_table.h"

struct NamedFace {
    QString name;
    Face face;
};

struct MasterButtons {
    NamedFace add{"cmd_add", {"&Adicionar", "vur_adiciona_.bmp", "Adiciona una Cuenta"}};
    NamedFace modify{"cmd_mod", {"&Editar", "vur_edita4_.bmp", "Editar"}};
    NamedFace remove{"cmd_del", {"&Baja", "vur_borra_.bmp", "Borrar"}};
    NamedFace print{"cmd_VER", {"&Visualizar", "vur_ver1_.bmp"}};
    NamedFace exit{"Cmd_salir", {"&Salir", "vur_salir_.bmp"}};
    NamedFace save{"CMD_OK", hover_face("&Grabar", "vur_bs_grabar.bmp")};
    NamedFace cancel{"CMD_NOK", hover_face("&Cancelar", "vur_bs_cancelar.bmp")};

    /// The same buttons with the older set of pictures.
    static MasterButtons with_plain_pictures();
};

class ListAndPanel {
public:
    struct Actions {
        std::function<void()> add;
        std::function<void()> modify;
        std::function<void()> remove; ///< without it the button is never enabled
        std::function<void()> print;
        /// True when the record was written, which closes the panel.
        std::function<bool()> save;
    };

    /// The list must already stand in the form's body. "Salir" closes the form without a choice.
    ListAndPanel(Form& form, GridView* list, const Items& panel_contents, const MasterButtons& buttons,
                 Actions actions);

    void open(Operation operation);
    void close();
    Operation sw_op() const { return states_.current(); }

    Button* print_button() const { return print_; }
    Button* save_button() const { return save_; }
    /// For the owner's own rules, which hold over the frame's from the next `open` or `close`.
    StateTable<Operation>& states() { return states_; }

private:
    GridView* list_;
    QLabel* title_ = panel_title({}, "lbl_tit");
    Button* print_;
    Button* save_ = nullptr;
    StateTable<Operation> states_;
};
