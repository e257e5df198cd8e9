#pragma once

/// What the inventory program's exit status tells the launcher.
enum ExitStatus {
    back_to_chooser = 0,
    end_whole_run = 10,
};
