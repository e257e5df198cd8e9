/*
 * Builds the Globals that a session in one fiscal year runs on, and keeps the report header in
 * DIARIO.MEM in step with the EMPRESAS table. start_up reads and checks the year, writes the
 * header file, then reads the settings and updates a flag in CN_CODIG, so a year that is refused
 * stops it before anything is written. load_diario later takes the header from the file if it
 * passes the checks here, and otherwise rebuilds it from EMPRESAS. The objects from the two hold
 * functions must live as long as the work in the year.
 */
#include "inventory/shell/rules/start_up.h"

#include "base/failure.h"
#include "base/file_names.h"
#include "base/text.h"
#include "common/data/dictionary.h"

#include "platform/dbf/disk.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

// Pairs a JSON key with the member it fills. save_diario and sound_diario both walk these two
// lists, so a new header field reaches the file, and comes back from it, once it is listed here.
constexpr std::pair<const char*, QString ReportHeader::*> diario_texts[] = {
    {"diario1", &ReportHeader::diario1}, {"diario2", &ReportHeader::diario2},
    {"diario3", &ReportHeader::diario3}, {"gestione", &ReportHeader::gestione},
    {"ciudade", &ReportHeader::ciudade},
};
// Kept apart from the texts because dates are stored in ISO form and checked against the fiscal
// year when loaded.
constexpr std::pair<const char*, Date ReportHeader::*> diario_dates[] = {
    {"fecha_inie", &ReportHeader::fecha_inie},
    {"fecha_fine", &ReportHeader::fecha_fine},
};

QString diario_path(const Globals& globals) {
    return path_in(globals.folder, "DIARIO.MEM");
}

// Replaced in one step, so that a user who reads it never meets it half written, and a link in its place is
// replaced, never written through.
void save_diario(const Globals& globals) {
    QJsonObject values;
    for (const auto& [name, text] : diario_texts) values[name] = globals.diario.*text;
    // Written as in 2023-01-31, the form that sound_diario parses. Changing one side alone would
    // make each load reject the file and write it again.
    for (const auto& [name, date] : diario_dates) values[name] = (globals.diario.*date).toString(Qt::ISODate);
    dbf::write_whole_file(diario_path(globals), QJsonDocument(values).toJson().toStdString());
}

// The first row stands for the year. An empty table throws, so neither start_up nor load_diario
// goes on with a blank company.
Stored<EMPRESAS> year_record(Tables& tables) {
    const auto year = tables.table<EMPRESAS>().first();
    if (!year) throw Failure("La tabla EMPRESAS de esta gestión está vacía.");
    return *year;
}

// City and country are trimmed before they are joined, so "La Paz   " and "Bolivia  " give "La
// Paz-Bolivia". The name, GESTION and the city on its own go in as stored, padding included.
ReportHeader header_of(const EMPRESAS& year) {
    return {.diario1 = year.empresa,
            .diario2 = year.ciudad.trimmed() + "-" + year.pais.trimmed(),
            .diario3 = date_text(year.fecha_ini) + "  AL  " + date_text(year.fecha_fin),
            .gestione = year.gestion,
            .ciudade = year.ciudad,
            .fecha_inie = year.fecha_ini,
            .fecha_fine = year.fecha_fin};
}

/// The header that the file holds, provided that it holds all of it and no date outside the fiscal year.
std::optional<ReportHeader> sound_diario(const Globals& globals) {
    std::string bytes;
    try {
        bytes = dbf::read_whole_file(diario_path(globals));
    } catch (const Failure&) {
        // An unreadable file counts the same as an unsound one: load_diario then rebuilds it.
        return std::nullopt;
    }
    // Bytes that are not JSON give an empty object, so the first text looked up below is missing
    // and the file is rejected.
    const QJsonObject values = QJsonDocument::fromJson(QByteArray::fromStdString(bytes)).object();
    ReportHeader header;
    for (const auto& [name, text] : diario_texts) {
        if (!values[name].isString()) return std::nullopt;
        header.*text = values[name].toString();
    }
    const auto in_year = [&](Date date) { return date.isValid() && globals.year().contains(date); };
    for (const auto& [name, date] : diario_dates) {
        // A missing or malformed date parses to an invalid one, which in_year turns down, so no
        // separate test for the key is needed.
        header.*date = Date::fromString(values[name].toString(), Qt::ISODate);
        if (!in_year(header.*date)) return std::nullopt;
    }
    // Both dates can lie in the year and still be the wrong way round.
    if (header.fecha_inie > header.fecha_fine) return std::nullopt;
    // diario3 carries its dates as text that the date fields do not vouch for, so each one found
    // in it is checked too. "31/02/2023" fits the pattern but is no real date, and rejects the
    // file; a text with no such pattern passes.
    static const QRegularExpression shown_date(R"(\d\d/\d\d/\d{4})");
    for (const auto& found : shown_date.globalMatch(header.diario3)) {
        if (!in_year(Date::fromString(found.captured(), "dd/MM/yyyy"))) return std::nullopt;
    }
    return header;
}

/// The fiscal year as the launcher makes it: a start and an end, the start first, at most a year long, and
/// the start year the one that names the folder and GESTION. Another one would let documents of other years
/// be stored in this one.
void check_fiscal_year(const EMPRESAS& year, const QString& folder) {
    const QString file = QDir::toNativeSeparators(dbf::table_path(folder, "EMPRESAS"));
    // Builds the failure without throwing it, so that the throw stays visible at each check. The
    // single arg call fills the four places at once, so a % in a path or value is not taken for a
    // placeholder.
    const auto refuse = [&](const char* field, const QString& value, const QString& why) {
        return Failure(
            QString("No se puede trabajar en esta gestión: el campo %1 del archivo %2 tiene %3, %4.")
                .arg(field, file, value, why));
    };
    const auto shown = [](Date date) {
        return date.isValid() ? date_text(date) : QString("una fecha vacía");
    };
    // Both dates must be known to be valid before the comparisons and addYears below mean
    // anything.
    if (!year.fecha_ini.isValid())
        throw refuse("FECHA_INI", shown(year.fecha_ini), "y la gestión necesita su inicio");
    if (!year.fecha_fin.isValid())
        throw refuse("FECHA_FIN", shown(year.fecha_fin), "y la gestión necesita su fin");
    if (year.fecha_fin < year.fecha_ini)
        throw refuse("FECHA_FIN", shown(year.fecha_fin), "anterior al inicio " + shown(year.fecha_ini));
    // The end must come before the same day of the next year: with a start of 01/01/2023,
    // 31/12/2023 passes and 01/01/2024 is refused.
    if (year.fecha_fin >= year.fecha_ini.addYears(1)) {
        throw refuse("FECHA_FIN", shown(year.fecha_fin),
                     "más de un año después del inicio " + shown(year.fecha_ini));
    }
    const QString start_year = QString::number(year.fecha_ini.year());
    if (year.gestion.trimmed() != start_year) {
        throw refuse("GESTION", printable(year.gestion.trimmed()),
                     "que no es el año de inicio de la gestión " + start_year);
    }
    // cleanPath drops a trailing slash, with which fileName would be empty and a good folder would
    // be refused.
    const QString folder_name = QFileInfo(QDir::cleanPath(folder)).fileName();
    if (folder_name != start_year) {
        throw refuse("FECHA_INI", shown(year.fecha_ini),
                     "cuyo año no es el de la carpeta " + QDir::toNativeSeparators(folder_name));
    }
}

// The check comes before the first assignment, so a refused year leaves globals as it was. The
// copies with a trailing underscore are trimmed, unlike those in the header.
void read_year(Tables& tables, Globals& globals) {
    const Stored<EMPRESAS> year = year_record(tables);
    check_fiscal_year(year, globals.folder);
    globals.diario = header_of(year);
    globals.fecha_inie = year.fecha_ini;
    globals.fecha_fine = year.fecha_fin;
    globals.empresa_ = year.empresa.trimmed();
    globals.gestion_ = year.gestion.trimmed();
    globals.ciudad_ = year.ciudad.trimmed();
    globals.cod_empx_ = year.cod_emp.trimmed();
}

// Unlike EMPRESAS, these two tables may be empty: no IN_CODIG row gives false, and no CN_CODIG row
// gives the values of a default record.
void read_settings(Tables& tables, Globals& globals) {
    const auto coding = tables.table<IN_CODIG>().first();
    globals.cod_prod_m_ = coding && coding->cod_prod_m;

    const CN_CODIG settings = tables.table<CN_CODIG>().first().value_or(Stored<CN_CODIG>{});
    globals.p_cf_ivae = settings.p_cf_iva;
    globals.money_ = settings.umonetaria.trimmed();
    // The four colours are taken together, and just when the first begins with RGB in upper or
    // lower case. Otherwise the theme that globals already has stays.
    if (settings.nom_color.trimmed().startsWith("RGB", Qt::CaseInsensitive)) {
        globals.theme = {settings.nom_color.trimmed(), settings.tima_color.trimmed(),
                         settings.bogr_color.trimmed(), settings.subt_color.trimmed()};
    }
}

// Derives sw_cfijo from nulo_cfijo: 1 gives 0, and any other value gives 1. Without a settings row
// nothing is updated.
void store_sw_cfijo(Tables& tables) {
    tables.write<CN_CODIG>([](Write& write) {
        auto settings = write.table<CN_CODIG>().first();
        if (!settings) return;
        settings->sw_cfijo = settings->nulo_cfijo == 1 ? 0 : 1;
        write.update(*settings);
    });
}

} // namespace

// For a folder "C:/data/acme/2023/" this holds "C:/data/acme" and then "C:/data/acme/2023".
// Without cleanPath the trailing slash would make path() name the year itself, and the company's
// folder would not be held.
std::vector<dbf::HeldFolder> hold_year_folders(const QString& folder) {
    const QFileInfo year(QDir::cleanPath(folder));
    std::vector<dbf::HeldFolder> held;
    held.emplace_back(year.path());
    held.emplace_back(year.filePath());
    return held;
}

// An empty answer from take means that the hold was not granted; it becomes a Failure here, so the
// caller gets a hold or an exception.
dbf::FolderHold hold_year(const QString& folder) {
    auto hold = dbf::FolderHold::take(folder, dbf::FolderHold::Use::working);
    if (!hold) {
        throw Failure(
            QString("No se puede trabajar en la gestión de la carpeta %1: se está borrando su empresa.")
                .arg(QDir::toNativeSeparators(folder)));
    }
    return *std::move(hold);
}

Globals start_up(Tables& tables) {
    // The folder is set first because read_year compares its name with the year and save_diario
    // builds its path from it.
    Globals globals{.folder = tables.folder(), .drive = Drive::of_year(tables.folder())};
    read_year(tables, globals);
    save_diario(globals);
    read_settings(tables, globals);
    store_sw_cfijo(tables);
    return globals;
}

// Needs globals as start_up left it, since sound_diario measures the dates against globals.year().
// An empty answer means that the file was used as it stood.
std::optional<QString> load_diario(Tables& tables, Globals& globals) {
    if (const auto header = sound_diario(globals)) {
        globals.diario = *header;
        return std::nullopt;
    }
    globals.diario = header_of(year_record(tables));
    save_diario(globals);
    return "El archivo " + QDir::toNativeSeparators(diario_path(globals)) +
           " no se pudo leer o tenía fechas fuera de la gestión: se escribió de nuevo con los datos de la "
           "empresa, que el reporte muestra.";
}

QString starting_caption(const Globals& globals) {
    return globals.diario.diario1.trimmed() + QString(10, ' ') +
           " G  E  S  T  I  O  N  :  " + globals.diario.gestione + QString(5, ' ') + "(" +
           globals.diario.diario3.trimmed() + ")" + QString(16, ' ');
}

// Uses the year's own dates and the names that read_year trimmed, not the header, so reloading
// DIARIO does not alter this caption.
QString working_caption(const Globals& globals) {
    return globals.empresa_ + QString(5, ' ') + "GESTION: " + globals.gestion_ + "  (" +
           date_text(globals.fecha_inie) + " AL " + date_text(globals.fecha_fine) + ")";
}
