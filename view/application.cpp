#include "view/application.h"

#include <QApplication>

namespace view {

Application::Application(const std::string& programName, const char* desktopFileName)
    : m_name(programName), m_argv{m_name.data(), nullptr} {
    m_app = std::make_unique<QApplication>(m_argc, m_argv);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(desktopFileName));
}

Application::~Application() = default;

} // namespace view
