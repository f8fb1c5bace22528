// Whether the process runs under Wine rather than on Windows itself: what the view does to
// make up for Wine's drawing, it does there alone.
#pragma once

namespace win32_view {

// Wine's own export from ntdll says so.
bool UnderWine();

} // namespace win32_view
