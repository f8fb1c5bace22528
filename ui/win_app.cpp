#include "ui/win_app.h"

#include "ui/program_title.h"
#include "ui/resources.h"

namespace {
CWinApp* g_app = nullptr;
} // namespace

CWinApp::CWinApp(const char* appName) : m_pszAppName(appName) {
    g_app = this;
}

CWinApp::~CWinApp() {
    if (g_app == this) {
        g_app = nullptr;
    }
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

int CWinApp::Run() {
    return ExitInstance();
}

int CWinApp::ExitInstance() {
    return 0;
}

BOOL CWinApp::OnCmdMsg(UINT /*id*/) {
    return FALSE;
}

ui::Icon CWinApp::LoadIcon(UINT id) const {
    return ui::FindIcon(static_cast<int>(id)) != nullptr ? ui::Icon{static_cast<int>(id)}
                                                         : ui::Icon{};
}

BOOL CWinApp::Enable3dControlsStatic() {
    return FALSE;
}

void CWinApp::OnHelp() {}

CWinApp* AfxGetApp() {
    return g_app;
}

int AfxWinMain(std::string_view modulePath) {
    CWinApp* app = AfxGetApp();
    if (app == nullptr) {
        return -1;
    }
    ui::SetProgramTitle(app->m_pszAppName != nullptr ? std::string(app->m_pszAppName)
                                                     : ui::TitleFromModulePath(modulePath));
    app->m_pszAppName = ui::ProgramTitle().c_str();
    if (app->InitInstance() == FALSE) {
        return app->ExitInstance();
    }
    return app->Run();
}
