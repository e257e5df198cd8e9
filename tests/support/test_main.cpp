/*
 * Runs the registered tests under one QApplication, built after go_offscreen and InitGoogleMock.
 */
#include "tests/support/offscreen.h"

#include <QApplication>
#include <gmock/gmock.h>

int main(int argc, char** argv) {
    go_offscreen();
    testing::InitGoogleMock(&argc, argv);
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
