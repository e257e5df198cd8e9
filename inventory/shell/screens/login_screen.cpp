/*
 * Logs a clerk in and settles the exchange rate and UFV of the working date in the same form. An
 * accepted date leads to propose_day, which fills the two boxes and notes in proposed_ what it
 * offered. log_in checks the entry, finds the account and stores the day against that note, and
 * then fills globals and admitted_, which the main window reads once the form has closed.
 */
#include "inventory/shell/screens/login_screen.h"

#include "common/data/merge.h"
#include "common/data/passwords.h"
#include "common/data/rates.h"
#include "common/ui/pictures.h"

#include <QPainter>

LoginScreen::LoginScreen(Globals& globals, QWidget* main_window, Date working_date)
    : Screen(globals, main_window,
             {.name = "cn_pwytc2", .caption = "TOL-VUR", .heading = "TOL-VUR", .title_bar = false}),
      password_(new TextBox("txtclave", longest_password, Typing::password)),
      backdrop_(installed_picture("panta_abc_637.bmp")) {
    auto* hint = paragraph("Si no cuenta con  datos de  T/C y UFV,  registre cero(0)");
    hint->setFixedWidth(190);
    auto* boxes = fields({{"Fecha :", date_},
                          {"Tipo de Cambio :", rate_},
                          {"Indice UFV :", ufv_},
                          {spanning(3, subtitle("Introduzca usuario y contraseña para acceder"))},
                          {"Usuario :", user_},
                          {"Contraseña :", password_}});
    boxes->addWidget(hint, 1, 2, 2, 1);
    boxes->setRowMinimumHeight(3, 36);
    add_to_body({row({picture_label("candado_llave_116.bmp", 110), boxes})});
    add_to_band({stretch,
                 new Button("CMD_ACEPTAR", {"&Aceptar", "vur_5ok_24a.bmp", "Aceptar"}, [this] { log_in(); }),
                 way_out(new Button("CMD_CANCELAR", {"&Cancelar", "vur_5cancel_24a.bmp", "Cancelar"},
                                    [this] { leave(); }))});

    // A refused date does not reach propose_day, so the rate and UFV boxes keep their values. The
    // explicit this-> picks the member, as the plain name would mean the constructor's parameter,
    // which is not captured.
    on_leave(date_, [this](Leave) {
        if (refused(check_working_date(this->globals.year(), date_->date()))) return false;
        propose_day();
        return true;
    });
    on_leave(user_, [](Leave how) {
        return how == Leave::enter || how == Leave::tab || how == Leave::up || how == Leave::down;
    });

    // The tables must be open and the date set before propose_day, which looks up the rates for
    // that date.
    tables.open<CN_TC, CN_UFV, USUARIO, CN_OPCIO>();
    date_->set_value(working_date);
    propose_day();
}

void LoginScreen::paintEvent(QPaintEvent* /*event*/) {
    QPainter(this).drawPixmap(rect(), backdrop_);
}

void LoginScreen::propose_day() {
    rate_->set_value(latest_rate(tables, date_->date()));
    // A negative figure from the lookup is shown as 0.
    ufv_->set_value(std::max(ufv_of(tables, date_->date()), Decimal<6>{}));
    // Read back from the boxes rather than from the lookups, so that store_day compares like with
    // like: what the boxes held then and what they hold at login.
    proposed_ = {rate_->decimal<2>(), ufv_->decimal<6>(), rate_of(tables, date_->date())};
}

void LoginScreen::log_in() {
    const Attempt attempt{date_->date(), rate_->decimal<2>(), ufv_->decimal<6>(), user_->text(),
                          password_->text()};
    if (refused(check_attempt(globals.year(), attempt))) return;
    const auto account = find_account(tables, attempt);
    // An unknown user or wrong password empties both boxes, while a refusal by check_attempt above
    // leaves what was typed.
    if (refused(account)) {
        user_->clear();
        password_->clear();
        return;
    }
    // Comes before the day is stored, so it is done even if store_day then refuses.
    hash_scrambled_password(tables, *account, attempt.password);
    const Verdict day = store_day(tables, attempt, proposed_);
    // Another user stored the day first: the boxes show it as stored, for the clerk to accept or type again.
    if (is_overtaken(day)) propose_day();
    if (refused(day)) return;
    globals.no_name_usu_ = account->no_usuario;
    // The rights string: OUTPUT_ in the main window reads one character of it for each toolbar
    // button.
    globals.binario_ = account->clave1.trimmed();
    // Must be set before leave(), because the main window tells a login from a cancelled form by
    // whether this holds a value.
    admitted_ = permissions(tables, globals.binario_);
    leave();
}
