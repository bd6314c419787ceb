#include "app/CKivApp.h"

#include "app/CKivDlg.h"

CKivDlg& CKivApp::InitInstance(const std::function<void(CKivDlg&)>& sceneReady)
{
    m_dlg = std::make_unique<CKivDlg>(m_platform);
    m_closed = false;
    CKivDlg& dlg = *m_dlg;
    m_dlg->OnInitDialog(sceneReady ? [&sceneReady, &dlg]() { sceneReady(dlg); } : std::function<void()>{});
    return *m_dlg;
}

void CKivApp::ExitInstance()
{
    // The dialog object outlives its window, so what it held at the end can
    // still be looked at; it is destroyed with the application.
    if (m_dlg && !m_closed) {
        m_closed = true;
        m_dlg->OnDestroy();
    }
}
