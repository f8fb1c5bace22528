// The face a dialog template names, made present where the system lacks it but ships it.
//
// The templates ask for "MS Sans Serif" 8, and their rectangles were made for that face's
// bitmap at those metrics. Wine ships a bitmap face of that name and lists its file in the
// registry's list of fonts, but looks for the file only in the prefix's own Fonts folder;
// where a distribution keeps Wine's faces in Wine's data folder alone (Debian's Wine 8),
// Wine draws the templates with another face, whose words are wider than their rectangles,
// and captions are cut. On Windows the face is the system's own and nothing is done.
#pragma once

namespace win32_view {

// Whether a face of this name is present now, as the system names its faces.
bool FaceIsPresent(const char* face);

// Makes the face present for this process when it is not: under Wine only, from the file
// that the registry's list of fonts names for it, in Wine's data folder
// (`WINEDATADIR\fonts`), added for this process alone. True when the face is present
// afterwards, whether or not anything was added; false elsewhere (the system then draws
// the face it chooses, as before).
bool ProvideFace(const char* face);

} // namespace win32_view
