#include "common/ui/theme.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QPalette>
#include <QRegularExpression>
#include <QStyleFactory>
#include <QTranslator>

static void load_resources() {
    Q_INIT_RESOURCE(ui_resources);
}

namespace {

QString colour(const QString& text, const QString& built_in) {
    static const QRegularExpression form(
        R"(^\s*RGB\s*\(\s*(\d{1,3})\s*,\s*(\d{1,3})\s*,\s*(\d{1,3})\s*\)\s*$)",
        QRegularExpression::CaseInsensitiveOption);
    const auto parts = form.match(text);
    const auto part = [&](int number) { return parts.captured(number).toInt(); };
    if (!parts.hasMatch() || std::max({part(1), part(2), part(3)}) > 255) return colour(built_in, built_in);
    return QColor(part(1), part(2), part(3)).name();
}

/// A fixed light palette: the frames' colours are light whatever the desktop's are.
QPalette light_palette() {
    QPalette palette(QColor(240, 240, 240), QColor(240, 240, 240));
    palette.setColor(QPalette::Highlight, QColor(49, 106, 197));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

} // namespace

void use_installed_plugins_only(const char* program) {
    // As the application object is made, Qt adds the program's own folder to the folders it loads plugins
    // from, unless the folders set before it include that one and leave it out. So it is named through the
    // environment first, and then left out. The qt.conf built in names the installation's folders.
    QString own = QFileInfo("/proc/self/exe").canonicalFilePath();
    if (own.isEmpty()) own = QFileInfo(QString::fromLocal8Bit(program)).absoluteFilePath();
    qputenv("QT_PLUGIN_PATH", QFile::encodeName(QDir(QFileInfo(own).path()).canonicalPath()));
    (void)QCoreApplication::libraryPaths();
    QCoreApplication::setLibraryPaths({QLibraryInfo::path(QLibraryInfo::PluginsPath)});
    qunsetenv("QT_PLUGIN_PATH");
}

void prepare_application() {
    if (qApp->findChild<QTranslator*>()) return;
    load_resources();
    QApplication::setApplicationName("TOL-VUR");
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setPalette(light_palette());
    QApplication::setFont(QFont("Liberation Sans", 10));
    QIcon::setThemeSearchPaths({":/icons"});
    QIcon::setThemeName("tolvur");

    auto* spanish = new QTranslator(qApp);
    if (spanish->load(":/qtbase_es.qm")) QApplication::installTranslator(spanish);
    apply_theme({});
}

void apply_theme(const Theme& theme) {
    QFile file(":/theme.qss");
    file.open(QIODevice::ReadOnly);
    const Theme built_in;
    qApp->setStyleSheet(QString::fromUtf8(file.readAll())
                            .replace("@nom_color_", colour(theme.nom_color_, built_in.nom_color_))
                            .replace("@tima_color_", colour(theme.tima_color_, built_in.tima_color_))
                            .replace("@bogr_color_", colour(theme.bogr_color_, built_in.bogr_color_))
                            .replace("@subt_color_", colour(theme.subt_color_, built_in.subt_color_)));
}
