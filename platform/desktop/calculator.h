#pragma once

/// Starts the installation's own calculator, `calcula`, or else the desktop's, and does not wait for it.
/// False when there is none.
bool start_calculator();
