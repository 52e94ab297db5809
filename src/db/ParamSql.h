#pragma once
// Named parameters in SQL text.
//
// Screens write statements with Oracle-style named parameters (":ID_TABELA_PCP");
// libpq wants positional ones ($1). compileParams() rewrites the text once:
//   - ":NAME" (letters, digits, '_', '$', '#') becomes $n; names are case-insensitive and a
//     repeated name reuses its number, so one value is bound once (and has one type: where
//     the contexts differ, cast it, ":X::text");
//   - nothing inside '...' / E'...' literals, "quoted identifiers", $tag$ bodies $tag$,
//     -- line comments or /* nested block comments */ (program tags included) is touched;
//   - "::" casts, ":=" assignments and a colon that follows a name or a closing bracket
//     (array slices a[1:2]) are left as they are.
// The result keeps the text byte for byte apart from the parameters, so server
// messages that quote a position still point at the same place.

#include <string>
#include <string_view>
#include <vector>

namespace db {

struct CompiledSql {
    std::string text;                // the statement with $1, $2, ...
    std::vector<std::string> names;  // upper-cased parameter names; names[n-1] is $n

    // Position (0-based) of a name, or -1. The name is compared case-insensitively.
    int indexOf(std::string_view name) const;
};

CompiledSql compileParams(std::string_view sql);

// True when the text holds nothing but white space and comments (the "no-op" update
// statements that make an in-memory dataset editable).
bool isBlankSql(std::string_view sql);

// ASCII upper case, the way parameter and field names are compared.
std::string upperAscii(std::string_view s);

}  // namespace db
