/*
 * Sorts command-line words, one call of take() at a time, into libpq settings and words left for
 * the caller. A known name gets its value from behind the '=' or from the next word; the value is
 * checked and then stored in keywords_. On failure only error_ changes, so settings taken earlier
 * stay.
 */
#include "ConnectionArgs.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace appargs {
namespace {

constexpr std::array<std::string_view, 5> kNames{"host", "port", "dbname", "user", "service"};

bool validPort(const std::string& v) {
    // At most five digits and no sign or space, so std::stoi can neither throw nor overflow;
    // "65536" gets past this test and fails the range.
    if (v.empty() || v.size() > 5 || !std::all_of(v.begin(), v.end(), [](unsigned char c) { return std::isdigit(c); }))
        return false;
    const int port = std::stoi(v);
    return port >= 1 && port <= 65535;
}

}  // namespace

ConnectionArgs::Result ConnectionArgs::take(int argc, char** argv, int& i) {
    const std::string_view arg = argv[i];
    if (!arg.starts_with("--")) return Result::NotMine;
    const std::string_view body = arg.substr(2);
    const std::size_t eq = body.find('=');
    const std::string name(body.substr(0, eq));
    if (std::find(kNames.begin(), kNames.end(), name) == kNames.end()) return Result::NotMine;

    std::string value;
    if (eq != std::string_view::npos) {
        value = body.substr(eq + 1);
    } else if (i + 1 < argc && !std::string_view(argv[i + 1]).starts_with("--")) {
        // Moves the caller's index too, so its loop does not meet the value as an option.
        value = argv[++i];
    } else {
        // "--host --port 5432": the value was forgotten, "--port" is no host name.
        error_ = "--" + name + " needs a value";
        return Result::Bad;
    }
    // Reached by "--host=" or an empty next word.
    if (value.empty()) {
        error_ = "--" + name + " needs a value";
        return Result::Bad;
    }
    if (name == "port" && !validPort(value)) {
        error_ = "--port takes a port number (1 to 65535), not \"" + value + "\"";
        return Result::Bad;
    }
    const auto given =
        std::find_if(keywords_.begin(), keywords_.end(), [&](const auto& kv) { return kv.first == name; });
    if (given != keywords_.end())
        given->second = std::move(value);
    else
        keywords_.emplace_back(name, std::move(value));
    return Result::Taken;
}

}  // namespace appargs
