/*
 * Runs the game's app and dialog without a window, on a clock that moves only when told to. The
 * constructor gathers the services into a Platform, starts the app with it and sets the
 * difficulty. Inputs then go straight to the dialog's handlers, and Wait fires the timers that
 * come due. Close ends the app once; after it, waits and inputs do nothing.
 */
#include "main/HeadlessSession.h"

#include <cctype>
#include <filesystem>

#include "app/CKivApp.h"
#include "app/CKivDlg.h"
#include "main/JsonlTrace.h"
#include "main/PictureOutcomesFile.h"
#include "main/StateDump.h"
#include "platform/sdl/SdlImageDecoder.h"

HeadlessSession::HeadlessSession(const HeadlessOptions& options)
    : m_options(options), m_files(options.resourcesDir), m_ini(m_files), m_audio(m_timers),
      m_images(std::make_unique<SdlImageDecoder>())
{
    if (options.trace)
        m_trace = std::make_unique<JsonlTrace>(*options.trace, m_timers);
    // Filled with pointers to this object's own members, so these must outlive the app's use of
    // them.
    Platform p;
    p.timers = &m_timers;
    p.files = &m_files;
    p.ini = &m_ini;
    p.boxes = options.quietMessageBoxes ? static_cast<MessageBoxService*>(&m_silentBoxes) : &m_stderrBoxes;
    p.audio = &m_audio;
    p.images = m_images.get();
    p.trace = m_trace.get();
    p.documentsDir = options.documentsDir ? options.documentsDir : UserDocumentsFolder();
    // The game joins its data folder onto this path; a relative one would then
    // be taken below the resources folder rather than the current one.
    if (p.documentsDir && !p.documentsDir->empty()) {
        // The error code keeps absolute() from throwing; on failure the path stays as it was
        // given.
        std::error_code ec;
        const auto absolute = std::filesystem::absolute(*p.documentsDir, ec);
        if (!ec)
            p.documentsDir = absolute.string();
    }
    p.executableDir = options.executableDir ? *options.executableDir : ExecutableFolder();
    // Comes after the documents folder was made absolute, because the file's path is derived from
    // it. An empty result means that no outcomes are kept.
    if (const std::string kept = PictureOutcomesFile(options.resourcesDir, p.documentsDir); !kept.empty())
        static_cast<SdlImageDecoder&>(*m_images).KeepOutcomesIn(kept);  // made one above
    if (const std::string kept = SoundOutcomesFile(options.resourcesDir, p.documentsDir); !kept.empty())
        m_audio.KeepOutcomesIn(kept);
    m_app = std::make_unique<CKivApp>(p);
    m_app->InitInstance();
    // Read only when an enemy arrives, so setting it after the start-up is in time.
    Dialog().m_state.m_difficulty = options.difficulty;
}

HeadlessSession::~HeadlessSession()
{
    // Runs the closing order even when the caller never closed the session; a second call does
    // nothing.
    Close();
}

CKivDlg& HeadlessSession::Dialog()
{
    return *m_app->Dialog();
}

void HeadlessSession::Wait(int64_t ms)
{
    if (m_closed)
        return;
    // A negative wait counts as zero, which still fires what is due now. At clock 1000, Wait(250)
    // asks for timers up to 1250, one at a time, so a timer that OnTimer sets within that span can
    // fire in the same wait.
    const int64_t until = m_timers.Now() + (ms > 0 ? ms : 0);
    int id = 0;
    while (m_timers.PopDue(until, id))
        Dialog().OnTimer(id);
    // The last timer may have come before the end of the wait, so the clock is moved on to the end
    // itself.
    m_timers.AdvanceClock(until);
}

void HeadlessSession::Move(double x, double y)
{
    if (!m_closed)
        Dialog().OnMouseMoveCtrl(0, 0, 0, 0, x, y, 0);
}

void HeadlessSession::Press(double x, double y, int button)
{
    if (!m_closed)
        Dialog().OnMouseDownCtrl(static_cast<int16_t>(button), 0, 0, 0, x, y, 0);
}

void HeadlessSession::Release(double x, double y, int button)
{
    if (!m_closed)
        Dialog().OnMouseUpCtrl(static_cast<int16_t>(button), 0, 0, 0, x, y, 0);
}

bool HeadlessSession::Key(const std::string& name, bool ctrl)
{
    // The name is checked before m_closed, so an unknown name gives false and a known one true
    // even after Close. Letters are raised to upper case: "q" sends 0x51.
    WindowMessage msg;
    msg.kind = WindowMessage::Kind::KeyDown;
    msg.ctrl = ctrl;
    if (name == "enter")
        msg.key = 0x0D;
    else if (name == "escape")
        msg.key = 0x1B;
    else if (name == "delete")
        msg.key = 0x2E;
    else if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0])))
        msg.key = std::toupper(static_cast<unsigned char>(name[0]));
    else
        return false;
    if (!m_closed)
        Dialog().PreTranslateMessage(msg);
    return true;
}

void HeadlessSession::Wheel()
{
    WindowMessage msg;
    msg.kind = WindowMessage::Kind::Wheel;
    if (!m_closed)
        Dialog().PreTranslateMessage(msg);
}

std::string HeadlessSession::State() const
{
    return DumpState(*m_app->Dialog(), m_timers);
}

void HeadlessSession::Close()
{
    if (m_closed)
        return;
    // Set before ExitInstance, so a Close reached while the app is shutting down returns at once.
    m_closed = true;
    m_app->ExitInstance();
}
