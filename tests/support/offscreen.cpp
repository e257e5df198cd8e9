/*
 * Sets the locale, the screen and the logging through environment variables.
 */
#include "tests/support/offscreen.h"

#include <QByteArray>

void go_offscreen() {
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SOURCE_FOLDER "/tests/support/screen.json");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
}
