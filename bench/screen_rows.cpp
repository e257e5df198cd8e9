/*
 * Times what a user waits for on the real screens, driven through Desk: opening the documents,
 * previewing a listing and searching by name. The first two take their time from FirstPaint, which
 * watches the whole application for the first painting of a named control, and are compared with
 * reading the table of lines. The search is timed letter by letter and compared with the same
 * searches in SQLite.
 */
#include "bench/desk.h"
#include "bench/timed_rows.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>

namespace {

/// Notes how long after its making the control of that name was first painted.
class FirstPaint : public QObject {
public:
    // The clock starts here, so the object has to be made right before the work it measures.
    explicit FirstPaint(QString control) : control_(std::move(control)) {
        qApp->installEventFilter(this);
        clock_.start();
    }

    double milliseconds() const {
        require(time_.has_value(), control_ + " was never painted");
        return *time_;
    }

private:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() != QEvent::Paint || time_) return false;
        // A scrolling view paints on its viewport, a child with another name, so the parent's name
        // is tried too.
        if (target->objectName() != control_ &&
            (!target->parent() || target->parent()->objectName() != control_))
            return false;
        // Posted, so that it comes when the painting of the whole window is over.
        const auto note = [this] {
            // Several paintings may be posted before the first note arrives; value_or keeps the
            // earliest.
            time_ = time_.value_or(static_cast<double>(clock_.nsecsElapsed()) / 1e6);
        };
        QMetaObject::invokeMethod(this, note, Qt::QueuedConnection);
        return false;
    }

    QString control_;
    QElapsedTimer clock_;
    std::optional<double> time_;
};

} // namespace

Measurement time_open_documents(const Year& year) {
    Tables tables(year.folder());
    // The preview is the number the next exit would get: 301 means that 300 is the last one saved.
    const Whole last_exit = number_preview(tables, e_s_exit) - 1;
    Desk desk(year);
    const Trial open = [&] {
        const FirstPaint paint("Grid1");
        desk.open("in_pedid");
        // The separators of thousands must go before the conversion, so that "1,234" reads as
        // 1234.
        require(desk.text("txtNo_orden").remove(',').toLongLong() == last_exit && !desk.rows().empty(),
                "The screen does not show the last exit");
        desk.close_screen();
        return paint.milliseconds();
    };
    return compare(9, open, reading(year.lines_file()));
}

Measurement time_listing(const Year& year) {
    Desk desk(year);
    const Trial list_exits = [&] {
        // The time runs from before the screen opens to the painting of the preview. Closing the
        // screen comes later and does not count.
        const FirstPaint paint("page_view");
        desk.open("in_e_s_p");
        desk.click("OpG.Option2");
        desk.click("Command2");
        desk.close_screen();
        return paint.milliseconds();
    };
    return compare(5, list_exits, reading(year.lines_file()));
}

Measurement time_search(const Year& year, SqliteYear& sqlite) {
    // Its first letter is in most names, and the whole of it in one of twenty.
    const QString word = "TORNI";
    Desk desk(year);
    desk.open("in_kardex");
    desk.click("cmdBusca");
    auto* box = desk.find<QLineEdit>("Text1");
    const auto* grid = desk.find<QAbstractItemView>("Grid1");

    const Trial type_word = [&] {
        double time = 0;
        // Emptied outside the sum, so that each trial starts from the same box at no cost.
        desk.fill("Text1", {});
        for (const QChar letter : word)
            desk.act([&] { time += milliseconds_of([&] { QTest::keyClick(box, letter.toLatin1()); }); });
        return time / static_cast<double>(word.size());
    };
    // Holds the rows of the latest query, which at the end of a trial is the one for the whole
    // word.
    std::size_t found = 0;
    const auto planned = [&](SqliteYear::Plan plan) -> Trial {
        return [&, plan] {
            const auto query_word = [&] {
                // One query for each letter typed: T, TO, TOR, TORN, TORNI.
                for (int length = 1; length <= word.size(); ++length)
                    found = sqlite.items_named(word.left(length), plan).rows;
            };
            return milliseconds_of(query_word) / static_cast<double>(word.size());
        };
    };
    const Measurement times =
        compare(21, type_word, {planned(SqliteYear::Plan::by_index), planned(SqliteYear::Plan::by_scan)});
    // The grid still shows the result of the last word typed, so the screen may be closed only
    // after this.
    require(std::cmp_equal(found, grid->model()->rowCount()), "SQLite found other items than we did");
    desk.close_screen();
    return times;
}
