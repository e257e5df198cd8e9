#include "common/ui/messages.h"

#include "base/failure.h"
#include "common/ui/notice.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>

namespace {

QMessageBox::Icon stock_icon(Icon icon) {
    switch (icon) {
    case Icon::none: break;
    case Icon::stop: return QMessageBox::Critical;
    case Icon::exclamation: return QMessageBox::Warning;
    case Icon::information: return QMessageBox::Information;
    case Icon::question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

/// Qt leaves too little for a bold title beside the title bar's buttons.
void make_room_for_title(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) * 5 / 4 + 90;
    if (grid) grid->addItem(new QSpacerItem(std::min(width, 490), 0), grid->rowCount(), 0, 1, -1);
}

int show_box(QWidget* parent, const QString& text, const QString& title, Icon icon,
             QMessageBox::StandardButtons buttons, QMessageBox::StandardButton preset) {
    clear_notice();
    QMessageBox box(stock_icon(icon), title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText); // texts quote what users typed
    box.setDefaultButton(preset);
    make_room_for_title(box);
    return box.exec();
}

} // namespace

void tell(QWidget* parent, const QString& text, const QString& title, Icon icon) {
    show_box(parent, text, title, icon, QMessageBox::Ok, QMessageBox::Ok);
}

bool confirm(QWidget* parent, const QString& text, const QString& title, Icon icon) {
    return show_box(parent, text, title, icon, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

bool guarded(QWidget* parent, const std::function<void()>& action) {
    const QPointer<QWidget> owner = parent;
    QString problem;
    try {
        action();
        return true;
    } catch (const Failure& failure) {
        problem = failure.text();
    } catch (const std::bad_alloc&) {
        problem = "No hay memoria suficiente para completar la operación.";
    } catch (const std::exception& error) {
        problem = QString("La operación no se completó por un error inesperado:\n") + error.what();
    }
    tell(owner, problem, "TOL-VUR", Icon::stop);
    return false;
}
