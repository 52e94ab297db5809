// libFuzzer: the :param compiler must accept any bytes, and what it leaves must be the
// input with each parameter replaced (no byte lost, none invented).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "db/ParamSql.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view in(reinterpret_cast<const char*>(data), size);
    db::CompiledSql out = db::compileParams(in);
    // Put the names back and compare with the input, byte for byte (ASCII case aside).
    std::string back;
    for (size_t i = 0; i < out.text.size(); ++i) {
        if (out.text[i] == '$' && i + 1 < out.text.size() && out.text[i + 1] >= '1' && out.text[i + 1] <= '9') {
            size_t j = i + 1;
            while (j < out.text.size() && out.text[j] >= '0' && out.text[j] <= '9') ++j;
            size_t n = std::strtoul(out.text.substr(i + 1, j - i - 1).c_str(), nullptr, 10);
            std::string candidate = ":" + (n >= 1 && n <= out.names.size() ? out.names[n - 1] : std::string());
            if (db::upperAscii(in.substr(back.size(), candidate.size())) == candidate) {
                back += in.substr(back.size(), candidate.size());
                i = j - 1;
                continue;
            }
        }
        back += out.text[i];
    }
    if (back != in) std::abort();
    return 0;
}
