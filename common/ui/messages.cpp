#include "common/ui/messages.h"

#include "base/failure.h"
#include "common/ui/notice.h"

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

int show_box(QWidget* parent, const QString& text, const QString& title, Icon icon,
             QMessageBox::StandardButtons buttons, QMessageBox::StandardButton preset) {
    clear_notice();
    QMessageBox box(stock_icon(icon), title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText); // texts quote what users typed
    box.setDefaultButton(preset);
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
