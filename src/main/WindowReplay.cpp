/*
 * Plays a script against the game clock. Limit tells how far the clock may run, and RunDue then
 * carries out what is due and moves m_next and m_at on. Commands between two waits share one game
 * time and run in script order.
 */
#include "main/WindowReplay.h"

std::optional<int64_t> WindowReplay::Limit() const
{
    if (Done())
        return std::nullopt;
    const ScriptCommand& cmd = m_commands[m_next];
    // With m_at at 1000 a wait of 500 gives 1500; any other command is due at 1000 already.
    return cmd.op == ScriptCommand::Op::Wait ? m_at + static_cast<int64_t>(cmd.x) : m_at;
}

void WindowReplay::RunDue(int64_t now, const Actions& actions)
{
    while (!Done()) {
        const ScriptCommand& cmd = m_commands[m_next];
        if (cmd.op == ScriptCommand::Op::Wait) {
            const int64_t until = m_at + static_cast<int64_t>(cmd.x);
            if (now < until)
                return;
            // Counted from the planned time, not from `now`, so a late call does not push later
            // commands back.
            m_at = until;
            ++m_next;
            continue;
        }
        // Stepped past before the action runs, so Limit and Done called from inside it already see
        // the next command.
        ++m_next;
        GameInput input;
        input.x = cmd.x;
        input.y = cmd.y;
        input.button = static_cast<int16_t>(cmd.button);
        switch (cmd.op) {
        case ScriptCommand::Op::Wait: break;
        case ScriptCommand::Op::Move: input.kind = GameInput::Kind::Move; actions.input(input); break;
        case ScriptCommand::Op::Press: input.kind = GameInput::Kind::Press; actions.input(input); break;
        case ScriptCommand::Op::Release: input.kind = GameInput::Kind::Release; actions.input(input); break;
        case ScriptCommand::Op::Key:
            input.kind = GameInput::Kind::Key;
            // A key name that is not known is sent as key code 0.
            input.key = KeyCodeOfName(cmd.key).value_or(0);
            input.ctrl = cmd.ctrl;
            actions.input(input);
            break;
        case ScriptCommand::Op::Wheel: input.kind = GameInput::Kind::Wheel; actions.input(input); break;
        case ScriptCommand::Op::State: actions.state(); break;
        case ScriptCommand::Op::Close:
            actions.close();
            // Commands after a close are not run in this call.
            return;
        }
    }
}
