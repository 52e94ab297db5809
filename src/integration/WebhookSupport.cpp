/*
 * Parses id text and wraps finished JSON in the common envelope.
 */
#include "WebhookSupport.h"

#include <charconv>

namespace integration {

long long idNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    long long v = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole trimmed text must parse: "12a", "+5" and an overflowing value give 0, just like
    // "0".
    if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size()) return 0;
    return v;
}

std::string envelope(std::string_view documento, std::string_view operacao, long long id, std::string_view dados) {
    JsonWriter w;
    w.beginObject();
    w.key("documento");
    w.string(documento);
    w.key("operacao");
    w.string(operacao);
    w.key("id_integracao");
    w.integer(id);
    w.key("dados");
    // Inserted as it stands, so `dados` must already be one complete JSON value.
    w.raw(dados);
    w.endObject();
    return w.take();
}

}  // namespace integration
