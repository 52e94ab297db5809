/*
 * Appends JSON to one string and places the commas through separator(), which runs before each key
 * or value. It reads one flag per open container in first_, while afterKey_ suppresses the comma
 * between a key and its value. The caller must keep the calls in document order and close what it
 * opens.
 */
#include "JsonWriter.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace integration {

// The separator must run before the push, while the top flag still belongs to the parent.
void JsonWriter::beginObject() {
    separator();
    out_->push_back('{');
    first_.push_back(1);
}

void JsonWriter::endObject() {
    out_->push_back('}');
    first_.pop_back();
}

void JsonWriter::beginArray() {
    separator();
    out_->push_back('[');
    first_.push_back(1);
}

void JsonWriter::endArray() {
    out_->push_back(']');
    first_.pop_back();
}

void JsonWriter::key(std::string_view name) {
    separator();
    appendEscaped(*out_, name);
    out_->push_back(':');
    afterKey_ = true;
}

std::string JsonWriter::keyText(std::string_view name) {
    std::string k;
    appendEscaped(k, name);
    k.push_back(':');
    return k;
}

void JsonWriter::string(std::string_view utf8) {
    separator();
    appendEscaped(*out_, utf8);
}

void JsonWriter::integer(std::int64_t v) {
    separator();
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out_->append(buf, r.ptr);
}

// Going through an integer prints 100000.0 as 100000, where the shortest double form would be
// 1e+05. From 1e15 upwards that shortest form is used.
void JsonWriter::number(double v) {
    separator();
    if (!std::isfinite(v)) {
        out_->append("null");
        return;
    }
    // Whole values print without a fraction, as the external ERP has always seen them.
    if (v == std::trunc(v) && std::fabs(v) < 1e15) {
        char buf[24];
        auto r = std::to_chars(buf, buf + sizeof buf, static_cast<std::int64_t>(v));
        out_->append(buf, r.ptr);
        return;
    }
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out_->append(buf, r.ptr);
}

void JsonWriter::boolean(bool v) {
    separator();
    out_->append(v ? "true" : "false");
}

void JsonWriter::raw(std::string_view json) {
    separator();
    out_->append(json);
}

JsonWriter::Mark JsonWriter::mark() const {
    return {out_->size(), first_.size(), first_.empty() ? true : static_cast<bool>(first_.back())};
}

// Restoring the flag matters as much as cutting the text: if the dropped key was the first member,
// the next one must again get no comma. Take the mark before the key, since a pending key is
// forgotten here.
void JsonWriter::rollback(const Mark& m) {
    if (m.depth > first_.size()) throw std::logic_error("JsonWriter::rollback past a closed container");
    out_->resize(m.size);
    first_.resize(m.depth);
    if (!first_.empty()) first_.back() = m.first;
    afterKey_ = false;
}

// Plain bytes are copied in runs: for a"b, the quote at index 1 flushes a, sets run to 2 and
// writes its escape, and the final append adds b. UTF-8 bytes pass unchanged because the unsigned
// cast keeps them above 0x20.
void JsonWriter::appendEscaped(std::string& out, std::string_view s) {
    static constexpr char hex[] = "0123456789abcdef";
    out.push_back('"');
    std::size_t run = 0;  // start of the pending run of plain bytes
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(s.data() + run, i - run);
        run = i + 1;
        switch (c) {
            case '"':
                out.append("\\\"");
                break;
            case '\\':
                out.append("\\\\");
                break;
            case '\n':
                out.append("\\n");
                break;
            case '\r':
                out.append("\\r");
                break;
            case '\t':
                out.append("\\t");
                break;
            case '\b':
                out.append("\\b");
                break;
            case '\f':
                out.append("\\f");
                break;
            default:
                out.append("\\u00");
                out.push_back(hex[c >> 4]);
                out.push_back(hex[c & 0xF]);
        }
    }
    out.append(s.data() + run, s.size() - run);
    out.push_back('"');
}

}  // namespace integration
