// One of the users that soak.py starts and kills.
//
//     soak_worker prepare FOLDER             lays down a year
//     soak_worker work FOLDER DESK TICKET    saves until it is killed
//     soak_worker open FOLDER                opens a table, as the next user would
//
// Every attempt to save has a ticket of its own, which goes into `no_fact`. A document is known by its
// concept, and only the desk that made it changes it, so its versions follow one another. The worker tells
// on its standard output what it is about to try, and afterwards what it was answered.

#include "inventory/documents/rules/line_typing.h"
#include "inventory/documents/rules/saving.h"
#include "inventory/modification/rules/modification.h"
#include "setup/template.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QThread>
#include <iostream>

namespace {

/// Few, so that the desks keep meeting on the same items.
constexpr int item_count = 40;
const Period year{{2016, 1, 1}, {2016, 12, 31}};

int random_up_to(qsizetype highest) {
    return QRandomGenerator::global()->bounded(static_cast<int>(highest)) + 1;
}

QString item_code(int number) {
    return QString("ART-%1").arg(number);
}

void prepare(const QString& folder) {
    lay_down_year_tables(folder, {});
    Tables(folder).write<IN_ITEMS, IN_PROV, IN_CLIE, IN_PERSO>([](Write& write) {
        for (int number = 1; number <= item_count; ++number)
            write.append(IN_ITEMS{.cod_prod = item_code(number), .nom_prod = "CAÑERÍA", .pvta_bs = 25});
        write.append(IN_PROV{1, "IMPORTADORA ANDINA"});
        write.append(IN_CLIE{1, "CONSTRUCTORA ILLIMANI"});
        write.append(IN_PERSO{1, "MAMANI", "QUISPE", "JUAN"});
    });
}

void say(const QJsonObject& fact) {
    std::cout << QJsonDocument(fact).toJson(QJsonDocument::Compact).toStdString() + '\n' << std::flush;
}

class Desk {
public:
    Desk(const QString& folder, const QString& name, Whole first_ticket)
        : tables_(folder, [] { QThread::usleep(random_up_to(4'000)); }),
          prefix_(name + '/'),
          ticket_(first_ticket) {
        globals_.fecha_inie = year.first;
        globals_.fecha_fine = year.last;
        globals_.p_cf_ivae = 13;
        // Under the locks, so that whatever this desk was doing when it died has been finished or dropped.
        tables_.write<IN_GLOSA>([&](Write& write) {
            write.table<IN_GLOSA>().scan([&](const Record<IN_GLOSA>& header) {
                if (header.get<&IN_GLOSA::ref>().startsWith(prefix_))
                    own_.emplace_back(header.get<&IN_GLOSA::e_s>(), header.get<&IN_GLOSA::no_orden>());
            });
        });
    }

    [[noreturn]] void work() {
        for (;; ++ticket_) {
            switch (random_up_to(own_.empty() ? 3 : 5)) {
            case 1: add("entry", Movement::entry); break;
            case 2: add("exit", Movement::exit); break;
            case 3: add("sale", Movement::sale); break;
            case 4: correct(); break;
            default: modify();
            }
        }
    }

private:
    void add(const QString& work, Movement movement) {
        Document document{{.e_s = kind_of(movement),
                           .no_orden = number_preview(tables_, kind_of(movement)),
                           .fecha = year.last,
                           .tc = 6.96_d,
                           .ref = prefix_ + QString::number(ticket_),
                           .no_fuente = 1,
                           .no_tmov = 1,
                           .no_empa = 1,
                           .no_empe = 1}};
        (movement == Movement::entry ? document.header.no_prov : document.header.no_clie) = 1;
        if (movement != Movement::exit) document.header.f_r = f_r_invoice;
        for (int left = random_up_to(10); left > 0; --left) type_line(movement, document);

        attempt(work, document, [&] {
            const auto number = save_document(tables_, globals_, movement, document);
            if (!number.refusal()) own_.emplace_back(document.header.e_s, document.header.no_orden = *number);
            return number.refusal();
        });
    }

    void correct() {
        const Document shown = any_own();
        Document document = shown;
        attempt("correction", document, [&] {
            return correct_header(tables_, globals_, movement_of(document), shown.header, document.header);
        });
    }

    void modify() {
        const Document shown = any_own();
        Document document = shown;
        document.lines.erase(document.lines.begin() + random_up_to(std::ssize(document.lines)) - 1);
        for (int left = random_up_to(2); left > 0; --left) type_line(movement_of(document), document);
        attempt("modification", document,
                [&] { return modify_document(tables_, shown, document, globals_.p_cf_ivae); });
    }

    static Movement movement_of(const Document& document) {
        if (document.header.e_s == e_s_entry) return Movement::entry;
        return document.header.no_venta > 0 ? Movement::sale : Movement::exit;
    }

    Document any_own() {
        const auto [e_s, number] = own_[random_up_to(std::ssize(own_)) - 1];
        return load_document(tables_, e_s, number, year.last);
    }

    /// About as much goes out as comes in, so that some exits and modifications find too little.
    void type_line(Movement movement, Document& document) {
        IN_TRANS line{.cod_prod = item_code(random_up_to(item_count)),
                      .cantidad =
                          Decimal<2>::from_units(random_up_to(movement == Movement::entry ? 2'200 : 1'000))};
        if (quantity_held(document.lines, line.cod_prod) > 0) return;
        if (movement == Movement::entry)
            line.imp_fac_bs = multiply<2>(line.cantidad, Decimal<0>{10 + random_up_to(10)});
        if (const Verdict unknown = cod_seek(tables_, movement, line)) throw Failure(unknown->text);
        subtotal(movement, line, globals_.p_cf_ivae);
        document.lines.push_back(line);
    }

    void attempt(const QString& work, Document& document, const std::function<Verdict()>& save) {
        QJsonArray lines;
        for (const IN_TRANS& line : document.lines)
            lines.append(
                QJsonArray{line.cod_prod, qint64{line.cantidad.units()}, qint64{line.imp_fac_bs.units()}});
        const qint64 replaced = std::exchange(document.header.no_fact, ticket_);
        say({{"work", work},
             {"document", document.header.ref},
             {"ticket", qint64{ticket_}},
             {"replaces", replaced},
             {"lines", lines}});
        const bool saved = !save();
        say({{"ticket", qint64{ticket_}}, {"saved", saved}, {"number", qint64{document.header.no_orden}}});
    }

    Tables tables_;
    Globals globals_;
    QString prefix_;
    Whole ticket_;
    std::vector<std::pair<Whole, Whole>> own_; ///< kind and number
};

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString command = arguments.value(1);
    const QString folder = arguments.value(2);
    try {
        if (command == "prepare")
            prepare(folder);
        else if (command == "open")
            Tables(folder).open<IN_GLOSA>();
        else if (command == "work")
            Desk(folder, arguments.value(3), arguments.value(4).toLongLong()).work();
        else
            throw Failure("Unknown command: " + command);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
