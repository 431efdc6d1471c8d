// Windows' app mode, light or dark, and the looks the program takes in each: the
// platform's own style in light mode, Fusion with a dark palette in dark mode. Other
// systems follow their platform theme, which Qt applies itself
// (app_mode_posix.cpp, app_mode_windows.cpp).
#pragma once

#include <QPalette>
#include <optional>

namespace lexon {

enum class AppMode { Light, Dark };

// The mode that the value "AppsUseLightTheme" of the user's personalisation gives: 0
// is dark; any other value, or none (a Windows before the dark mode), is light.
AppMode AppModeOf(std::optional<unsigned long> appsUseLightTheme);

// Fusion's palette for dark mode: light text on dark grey, links and selections in a
// blue that reads on it.
QPalette DarkPalette();

// The application takes the looks of `mode`; light mode goes back to the style and
// palette it started with.
void ApplyAppMode(AppMode mode);

// Before the application exists: Qt is asked to give windows a dark title bar in
// dark mode, unless the user chose a platform.
void PrepareSystemAppMode();

// Once the application exists: the looks follow the system's mode now and whenever
// it changes.
void FollowSystemAppMode();

}  // namespace lexon
