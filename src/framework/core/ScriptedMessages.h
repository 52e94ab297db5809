#pragma once
// A message sink for tests: records every message and answers from a script
// (Ok / Yes by default when the script is empty).

#include <deque>
#include <vector>

#include "Messages.h"

namespace fw {

class ScriptedMessages final : public MessageSink {
public:
    Answer show(const Message& message, QWidget*) override {
        shown.push_back(message);
        if (answers.empty())
            return message.buttons == Buttons::YesNo || message.buttons == Buttons::YesNoCancel ? Answer::Yes
                                                                                                : Answer::Ok;
        Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    std::vector<Message> shown;
    std::deque<Answer> answers;
};

// Installs a scripted sink for the lifetime of the object and restores the
// previous one afterwards.
class ScopedScriptedMessages {
public:
    ScopedScriptedMessages() {
        auto s = std::make_unique<ScriptedMessages>();
        script_ = s.get();
        previous_ = Messages::setSink(std::move(s));
    }
    ~ScopedScriptedMessages() { Messages::setSink(std::move(previous_)); }
    ScriptedMessages* operator->() { return script_; }
    ScriptedMessages& operator*() { return *script_; }

private:
    ScriptedMessages* script_;
    std::unique_ptr<MessageSink> previous_;
};

}  // namespace fw
