// The connection settings of the executables' command lines, on lists of arguments as a
// shell hands them over: the settings libpq receives, or the mistake the user is told.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConnectionArgs.h"

namespace {

using appargs::ConnectionArgs;
using appargs::Keywords;

// The outcome of one command line. After a mistake, keywords stays empty and others holds just
// what was passed over before it.
struct Parsed {
    Keywords keywords;
    std::vector<std::string> others;  // what was left for the executable's own options
    std::string error;
};

// Works on its own copy of the arguments, with a program name put in front because the options
// start at index 1.
Parsed parse(std::vector<std::string> args) {
    args.insert(args.begin(), "planning-host");
    // These pointers lead into the strings of args, so the program name has to be inserted first:
    // a later insertion could move the strings and leave the pointers dangling.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // Counts the arguments without the closing null pointer, as main receives them.
    const int argc = static_cast<int>(args.size());
    ConnectionArgs conn;
    Parsed out;
    // The loop moves on by one, so take has to advance i itself when the value is a separate
    // argument. For "--host db", i goes from 1 to 2 inside take, then to 3 here.
    for (int i = 1; i < argc; ++i) {
        switch (conn.take(argc, argv.data(), i)) {
            case ConnectionArgs::Result::Taken:
                break;
            case ConnectionArgs::Result::Bad:
                out.error = conn.error();
                return out;
            case ConnectionArgs::Result::NotMine:
                // A foreign option's value arrives on the next turn as an argument of its own,
                // which is how "--company" and "2" both end up here in order.
                out.others.push_back(argv[i]);
                break;
        }
    }
    out.keywords = conn.keywords();
    return out;
}

struct Case {
    const char* what;
    std::vector<std::string> args;
    Keywords keywords;
    std::vector<std::string> others;
    std::string error;  // empty: accepted
};

TEST(ConnectionArgs, TakesLibpqSettingsAndLeavesTheRest) {
    const std::vector<Case> cases = {
        {"nothing given: libpq's environment decides", {}, {}, {}, ""},
        {"every setting, in the order given",
         {"--host", "db.plant", "--port", "5433", "--dbname", "erp", "--user", "PLANEJADOR", "--service", "erp-prod"},
         {{"host", "db.plant"}, {"port", "5433"}, {"dbname", "erp"}, {"user", "PLANEJADOR"}, {"service", "erp-prod"}},
         {},
         ""},
        {"name=value form", {"--host=/var/run/pg", "--port=5432"}, {{"host", "/var/run/pg"}, {"port", "5432"}}, {}, ""},
        {"other options are left, with their values",
         {"--company", "2", "--host", "db", "--modeless"},
         {{"host", "db"}},
         {"--company", "2", "--modeless"},
         ""},
        {"a setting given twice keeps the later value",
         {"--host", "a", "--user", "U", "--host", "b"},
         {{"host", "b"}, {"user", "U"}},
         {},
         ""},
        {"a look-alike is not a setting", {"--hostname", "x"}, {}, {"--hostname", "x"}, ""},
        {"value missing at the end", {"--dbname"}, {}, {}, "--dbname needs a value"},
        {"value forgotten before the next option", {"--host", "--port", "5432"}, {}, {}, "--host needs a value"},
        {"empty value", {"--user="}, {}, {}, "--user needs a value"},
        {"port that is no number", {"--port", "pg"}, {}, {}, "--port takes a port number (1 to 65535), not \"pg\""},
        {"port out of range", {"--port=70000"}, {}, {}, "--port takes a port number (1 to 65535), not \"70000\""},
        {"port zero", {"--port", "0"}, {}, {}, "--port takes a port number (1 to 65535), not \"0\""},
    };
    for (const Case& c : cases) {
        // Names the failing case, since all of them run through the same checks.
        SCOPED_TRACE(c.what);
        const Parsed p = parse(c.args);
        EXPECT_EQ(p.error, c.error);
        // For a rejected command line the message alone is compared; the empty lists in those
        // cases are not checked.
        if (!c.error.empty()) continue;
        EXPECT_EQ(p.keywords, c.keywords);
        EXPECT_EQ(p.others, c.others);
    }
}

}  // namespace
