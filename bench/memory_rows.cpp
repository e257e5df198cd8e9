/*
 * Measures peaks of memory by starting this same program again for a job and reading the figure
 * from the child's output. largest_peak is the parent's side: it hands over the drive and the
 * job's name and keeps the largest answer. do_job is the child's side: it finds the job by that
 * name, opens the screen, takes the steps in order, waits for the ending and reads its own peak
 * from the system.
 */
#include "bench/memory_rows.h"

#include "bench/desk.h"
#include "tests/driver/empty_year.h"
#include "tests/support/bare_desktop.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QThreadPool>
#include <fstream>
#include <iostream>

namespace {

enum Ending { previewed, announced, screen_closed };

/// A screen, what to do on it, and how the work ends.
struct Job {
    QString screen;
    /// The controls to click, with "box=text" for typing and "list:row" for choosing.
    QString steps;
    Ending ending = previewed;

    // Serves as the key between parent and child, so no two jobs may share both screen and steps:
    // do_job would take the first of them.
    QString name() const { return screen + ' ' + steps; }
};

// The closing space parts this step from the next, for do_job splits the steps at spaces.
const QString of_busy_item = "txtcod_prod=" + busy_item + " ";

/// The longest first, for they run side by side.
const std::vector<Job> reports{
    {"in_p_varios", "CMD_EXP_XLS", announced},
    {"in_e_s_p", "OpG.Option2 Command3", announced},
    {"in_e_s_p", "OpG.Option2 Command2"},
    {"in_p_varios", "OPG_VARIOS.Option2 Command2"},
    {"in_p_varios", "OPG_VARIOS.Option3 CHK_CLIE Command2"},
    {"in_p_varios", "OPG_VARIOS.Option5 CHK_EMPE Command2"},
    {"in_e_s_p", "Command3", announced},
    {"in_e_s_p", "Command2"},
    {"in_rventas", "Command2"},
    {"in_p_varios", "Command2"},
    {"in_p_varios", "OPG_VARIOS.Option4 CHK_PROVE Command2"},
    {"in_p_varios", "OPG_ENTRADA.Option2 Command2"},
    {"in_p_varios", "OPG_VARIOS.Option2 OPG_SALIDA.Option2 Command2"},
    {"in_eys", "CMD_OK"},
    {"in_eys", "CMD_XLS", announced},
    {"in_eys", "OpG.Option2 CMD_OK"},
    {"in_eys", "OpG.Option2 CMD_XLS", announced},
    {"in_kardex", of_busy_item + "CMD_OK"},
    {"in_kardex", of_busy_item + "CMD_XLS", announced},
    {"in_scontrolada", of_busy_item + "CMD_OK"},
    {"in_consulta", of_busy_item + "CMD_OK"},
    {"in_rkard", "CMD_OK"},
    {"in_rkard", "CMD_XLS", announced},
    {"in_catys", "cmbnom_cate:<<TODO>> CMD_OK"},
    {"in_catys", "cmbnom_cate:<<TODO>> CMD_XLS", announced},
    {"in_catys", "cmbnom_cate:<<TODO>> OPG_ca_sca.Option2 CMD_OK"},
    {"in_catys", "cmbnom_cate:<<TODO>> OPG_ca_sca.Option2 CMD_XLS", announced},
    {"in_catys", "cmbnom_cate:<<TODO>> OPG_ca_sca.Option3 CMD_OK"},
    {"in_catys", "cmbnom_cate:<<TODO>> OPG_ca_sca.Option3 CMD_XLS", announced},
    {"in_pers_det", "Grid1 Command2"},
    {"in_item3", "cmd_print"},
    {"in_pvta", "Command2"},
    {"in_minmx", "Command2"},
};

// These hold the tables exclusively, and so run alone.
const Job revaluation{"in_actpu", "Command2"};
const Job recomputation{"in_actpu", "Command3", screen_closed};
const Job import{"in_ddos", "txtrutae_=../2015 Command3", announced};

// The sign decides the kind of step, and '=' is looked for first, so typed text may hold a colon:
// "txtrutae_=../2015" puts "../2015" into txtrutae_. A step with neither sign is a click, or for
// Grid1 a double click on its first cell.
void take_step(Desk& desk, const QString& step) {
    if (step.contains('='))
        desk.fill(step.section('=', 0, 0), step.section('=', 1) + '\n');
    else if (step.contains(':'))
        desk.pick(step.section(':', 0, 0), step.section(':', 1));
    else if (step == "Grid1")
        desk.double_click_cell(0, 0);
    else
        desk.click(step);

    // A step may raise a question, which is answered with Yes here. A box without that button
    // stays for see_to_the_end.
    const auto* box = qobject_cast<QMessageBox*>(desk.front_window());
    if (auto* yes = box ? box->button(QMessageBox::Yes) : nullptr) desk.act([yes] { yes->click(); });
}

void see_to_the_end(Desk& desk, const Job& job) {
    if (job.ending == screen_closed) {
        require(desk.window() == "main", "The screen stayed open");
    } else if (job.ending == previewed) {
        require(desk.window() == "report_preview", "No preview opened");
        // The button goes off at the last page, so a report that opens there is not clicked and
        // the wait ends at once.
        if (desk.enabled("last_page")) desk.click("last_page");
        desk.wait_until([&] { return !desk.enabled("last_page"); });
    } else {
        const QString message = desk.take_message();
        require(message.contains(QRegularExpression("abra la APLICACION|FUE EXPORTADO|COPIA CONCLUIDA")),
                message);
    }
}

// VmHWM is the high-water mark of resident memory, in units of 1024 bytes: 500000 there is 512
// megabytes here. If the label is missing, the stream has failed by the time the number is read,
// and require catches it.
double own_peak() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") {
    }
    double kilobytes = 0;
    require(static_cast<bool>(status >> kilobytes), "The system does not tell the peak of memory");
    return kilobytes * 1024 / 1e6;
}

double largest_peak(const Year& year, const std::vector<Job>& jobs) {
    std::vector<double> peaks(jobs.size());
    QThreadPool pool;
    for (std::size_t at = 0; at < jobs.size(); ++at) {
        // The index is copied, for the loop moves on while the task runs. No lock is needed, as
        // each task writes an element of its own.
        pool.start([&, at] {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            const double time = milliseconds_of([&] {
                child.start(QApplication::applicationFilePath(), {job_option, year.drive, jobs[at].name()});
                child.waitForFinished(-1);
            });
            peaks[at] = child.readAll().trimmed().toDouble();
            std::cerr << QString("%1 MB %2 s  %3\n")
                             .arg(peaks[at], 7, 'f', 0)
                             .arg(time / 1000, 5, 'f', 1)
                             .arg(jobs[at].name())
                             .toStdString();
        });
    }
    pool.waitForDone();
    require(std::ranges::min(peaks) > 0, "A job failed");
    return std::ranges::max(peaks);
}

} // namespace

double report_memory(const Year& year) {
    const double side_by_side = largest_peak(year, reports);
    return std::max(side_by_side, largest_peak(year, {revaluation}));
}

double bulk_memory(const Year& year) {
    const Year next{year.drive + "/next"};
    lay_down_empty_year(next.drive, fiscal_year);
    // The year before is a folder of its own, never a link: the programs follow none.
    const QString previous = QDir::cleanPath(next.folder() + "/../2015");
    require(QDir().rename(year.folder(), previous), "The year could not be moved beside the next one");
    const double imported = largest_peak(next, {import});
    // The recomputation works in the year's usual folder, so the year must be back there first.
    require(QDir().rename(previous, year.folder()), "The year could not be moved back");
    return std::max(imported, largest_peak(year, {recomputation}));
}

double do_job(const Year& year, const QString& name) {
    std::vector<Job> jobs = reports;
    jobs.insert(jobs.end(), {revaluation, recomputation, import});
    const auto job = std::ranges::find(jobs, name, &Job::name);
    require(job != jobs.end(), "There is no job " + name);

    BareDesktop desktop;
    desktop.install("localc", "exit");
    Desk desk(year);
    desk.open(job->screen);
    for (const QString& step : job->steps.split(' ')) take_step(desk, step);
    see_to_the_end(desk, *job);
    desk.close_screen();
    // The mark does not fall when memory is freed, so it can be read after the screen is closed.
    return own_peak();
}
