#pragma once

/// Before the application is made: its windows go to a 1366×768 screen that nobody sees.
void go_offscreen();
