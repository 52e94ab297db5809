#pragma once
// Compact JSON text written straight into one growing string. The webhook
// documents of a large order hold tens of thousands of rows; building them as a
// tree first would cost more than the collecting queries themselves.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace integration {

class JsonWriter {
public:
    JsonWriter() = default;
    explicit JsonWriter(std::string& out) : out_(&out) {}

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();

    // A key inside an object; the next value call writes its value.
    void key(std::string_view name);
    // A key already in its written form: "\"name\":" (see keyText).
    void writtenKey(std::string_view keyText) {
        separator();
        out_->append(keyText);
        afterKey_ = true;
    }
    static std::string keyText(std::string_view name);

    void string(std::string_view utf8);
    void integer(std::int64_t v);
    // Finite doubles in their shortest exact form; NaN and infinities have no
    // JSON form and are written as null.
    void number(double v);
    // A number already in JSON syntax (for example an exact decimal read as text).
    void rawNumber(std::string_view digits) {
        separator();
        out_->append(digits);
    }
    void boolean(bool v);
    void null() {
        separator();
        out_->append("null", 4);
    }
    // Pastes text that is already valid JSON (a nested document built elsewhere).
    void raw(std::string_view json);

    // Rolls back everything written since `mark` (used to drop a key whose value
    // turned out to be nothing, such as an empty array).
    struct Mark {
        std::size_t size;
        std::size_t depth;
        bool first;
    };
    Mark mark() const;
    void rollback(const Mark& m);

    const std::string& text() const { return *out_; }
    std::string take() { return std::move(*out_); }

    static void appendEscaped(std::string& out, std::string_view utf8);

private:
    void separator() {
        if (afterKey_) {
            afterKey_ = false;
        } else if (!first_.empty()) {
            if (!first_.back()) out_->push_back(',');
            first_.back() = 0;
        }
    }

    std::string own_;
    std::string* out_ = &own_;
    // One entry per open container: true while it has no member yet.
    std::vector<unsigned char> first_;
    bool afterKey_ = false;
};

}  // namespace integration
