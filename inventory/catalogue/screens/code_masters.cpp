/*
 * Describes the category and unit lists to the generic master screen by table, fields, texts and
 * layout, and offers the categories as a look-up too.
 */
#include "inventory/catalogue/screens/code_masters.h"

#include "common/ui/master.h"
#include "inventory/catalogue/layouts/code_lists.h"

namespace {

Master<IN_CATE> categories() {
    auto master = code_and_name("in_cate", "CATEGORIAS", &IN_CATE::no_cate, &IN_CATE::nom_cate, 60);
    master.layout = category_list;
    return master;
}

} // namespace

ScreenMaker category_screen() {
    return maker<MasterScreen<IN_CATE>>(categories());
}

ScreenMaker unit_screen() {
    auto master = code_and_name("in_unid", "UNIDAD DE MEDIDA", &IN_UNID::no_unid, &IN_UNID::nom_unid, 15);
    master.layout = unit_list;
    master.buttons = MasterButtons::with_plain_pictures();
    return maker<MasterScreen<IN_UNID>>(master);
}

// Starts from a fresh master on each call, so the look set here does not carry over to
// category_screen.
std::optional<IN_CATE> choose_category(const Context& caller, const QString& name) {
    auto master = categories();
    master.look.name = name;
    master.look.frame = Frame::themed;
    master.look.movable = false;
    return MasterLookup<IN_CATE>(caller, master).choose();
}
