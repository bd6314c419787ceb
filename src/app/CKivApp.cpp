#include "app/CKivApp.h"

#include "app/CKivDlg.h"

CKivDlg& CKivApp::InitInstance()
{
    m_dlg = std::make_unique<CKivDlg>(m_platform);
    m_dlg->OnInitDialog();
    return *m_dlg;
}

void CKivApp::ExitInstance()
{
    if (m_dlg) {
        m_dlg->OnDestroy();
        m_dlg.reset();
    }
}
