#include "main/HeadlessSession.h"

#include <cctype>
#include <sstream>

#include "app/CKivApp.h"
#include "app/CKivDlg.h"
#include "main/JsonlTrace.h"
#include "main/StateDump.h"
#include "platform/sdl/SdlImageDecoder.h"

HeadlessSession::HeadlessSession(const HeadlessOptions& options)
    : m_options(options), m_files(options.resourcesDir), m_ini(m_files), m_audio(m_timers),
      m_images(std::make_unique<SdlImageDecoder>())
{
    if (options.trace)
        m_trace = std::make_unique<JsonlTrace>(*options.trace, m_timers);
    Platform p;
    p.timers = &m_timers;
    p.files = &m_files;
    p.ini = &m_ini;
    p.boxes = options.quietMessageBoxes ? static_cast<MessageBoxService*>(&m_silentBoxes) : &m_stderrBoxes;
    p.audio = &m_audio;
    p.images = m_images.get();
    p.trace = m_trace.get();
    p.documentsDir = options.documentsDir ? options.documentsDir : UserDocumentsFolder();
    p.executableDir = options.executableDir ? *options.executableDir : ExecutableFolder();
    m_app = std::make_unique<CKivApp>(p);
    m_app->InitInstance();
}

HeadlessSession::~HeadlessSession()
{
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
    const int64_t until = m_timers.Now() + (ms > 0 ? ms : 0);
    int id = 0;
    while (m_timers.PopDue(until, id))
        Dialog().OnTimer(id);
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
    m_closed = true;
    m_app->ExitInstance();
}

namespace {

bool ParseNumber(const std::string& word, double& value)
{
    try {
        size_t used = 0;
        value = std::stod(word, &used);
        return used == word.size();
    } catch (...) {
        return false;
    }
}

}  // namespace

int RunScript(HeadlessSession& session, std::istream& script, std::ostream& out, std::ostream& err)
{
    std::string line;
    int lineNo = 0;
    while (std::getline(script, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;)
            w.push_back(word);
        if (w.empty() || w[0][0] == '#')
            continue;
        auto fail = [&](const std::string& why) {
            err << "tesmar: script line " << lineNo << ": " << why << ": " << line << '\n';
            return 2;
        };
        const std::string& cmd = w[0];
        double a = 0, b = 0, c = 1;
        if (cmd == "wait") {
            if (w.size() != 2 || !ParseNumber(w[1], a) || a < 0)
                return fail("wait takes one number of milliseconds");
            session.Wait(static_cast<int64_t>(a));
        } else if (cmd == "move" || cmd == "press" || cmd == "release") {
            const size_t maxWords = cmd == "move" ? 3 : 4;
            if (w.size() < 3 || w.size() > maxWords || !ParseNumber(w[1], a) || !ParseNumber(w[2], b))
                return fail(cmd + " takes X Y" + (cmd == "move" ? "" : " [BUTTON]"));
            if (w.size() == 4 && (!ParseNumber(w[3], c) || (c != 1 && c != 2)))
                return fail("BUTTON is 1 (left) or 2 (right)");
            if (cmd == "move")
                session.Move(a, b);
            else if (cmd == "press")
                session.Press(a, b, static_cast<int>(c));
            else
                session.Release(a, b, static_cast<int>(c));
        } else if (cmd == "key") {
            if (w.size() < 2 || w.size() > 3 || (w.size() == 3 && w[2] != "ctrl"))
                return fail("key takes NAME [ctrl]");
            if (!session.Key(w[1], w.size() == 3))
                return fail("unknown key name");
        } else if (cmd == "wheel") {
            if (w.size() != 1)
                return fail("wheel takes nothing");
            session.Wheel();
        } else if (cmd == "state") {
            if (w.size() != 1)
                return fail("state takes nothing");
            out << session.State() << '\n';
        } else if (cmd == "close") {
            if (w.size() != 1)
                return fail("close takes nothing");
            session.Close();
            break;
        } else {
            return fail("unknown command");
        }
    }
    session.Close();
    out.flush();
    return 0;
}
