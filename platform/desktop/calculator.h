#pragma once

/// Starts the calculator `calcula`, or else the desktop's, as the search path finds them, and does not wait
/// for it. False when there is none.
bool start_calculator();
