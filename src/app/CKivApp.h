#pragma once
#include <functional>
#include <memory>

#include "platform/Platform.h"

class CKivDlg;

// The application object: makes the dialog and runs it until it closes.
class CKivApp {
public:
    explicit CKivApp(const Platform& platform) : m_platform(platform) {}
    // Makes the dialog and opens it; the caller then runs events into it.
    // `sceneReady` is called once the scene is set up, before the sounds load
    // (see CKivDlg::OnInitDialog).
    CKivDlg& InitInstance(const std::function<void(CKivDlg&)>& sceneReady = {});
    CKivDlg* Dialog() { return m_dlg.get(); }
    void ExitInstance();  // closes the dialog (the closing order) once

private:
    Platform m_platform;
    std::unique_ptr<CKivDlg> m_dlg;
    bool m_closed = false;
};
