// The Qt side of the program's start: the Qt application object for the life of the
// program.
#pragma once

#include <memory>
#include <string>

class QApplication;

namespace view {

class Application {
public:
    // Qt sees the program's name and nothing else of its command line: the program has
    // no options, Qt's own included. The desktop file's name ties the windows to the
    // program's entry and icon on the desktop.
    Application(const std::string& programName, const char* desktopFileName);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

private:
    std::string m_name;
    int m_argc = 1;
    char* m_argv[2];
    std::unique_ptr<QApplication> m_app;
};

} // namespace view
