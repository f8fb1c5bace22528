#include "view/application.h"

#include <QApplication>

#include <cstdlib>

namespace view {
namespace {

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
}

} // namespace

bool CanOpenWindows() {
    return IsSet("QT_QPA_PLATFORM") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
}

Application::Application(const std::string& programName, const char* desktopFileName)
    : m_name(programName), m_argv{m_name.data(), nullptr} {
    m_app = std::make_unique<QApplication>(m_argc, m_argv);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(desktopFileName));
}

Application::~Application() = default;

} // namespace view
