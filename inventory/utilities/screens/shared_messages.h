#pragma once

#include "common/ui/form.h"

/// The question before work that needs the tables to itself. `further` stands between the warning and the
/// question, with the blanks or line breaks that part it from both.
inline bool confirm_others_have_left(Form& form, const QString& title, const QString& further = "   ") {
    return form.confirm("SI ESTA TRABAJANDO EN RED, DEBEN ABANDONAR LOS DEMAS USUARIOS," + further +
                            "DESEA CONTINUAR ?",
                        title);
}

/// What an import says when it has ended, after what it left out, if anything.
inline void tell_copy_is_done(Form& form, const QString& left_out = {}) {
    if (!left_out.isEmpty()) form.tell(left_out, "COPIA DE DATOS");
    form.tell("COPIA CONCLUIDA ", "COPIA DE DATOS");
}
