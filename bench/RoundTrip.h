#pragma once

namespace bench {

// Whether the application runs on an X server.
bool onX11();
// Waits for the X server to have handled every request sent so far; nothing elsewhere.
void roundTrip();

} // namespace bench
