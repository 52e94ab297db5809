#pragma once
// libpq's connection settings on the command line of the project's executables:
// --host, --port, --dbname, --user and --service (also as --name=value), passed to
// PQconnectdbParams under libpq's own names. Whatever is not given comes from libpq's
// environment variables (PGHOST, PGPORT, ...) or the service file; a password never
// comes from the command line.

#include <string>
#include <utility>
#include <vector>

namespace appargs {

using Keywords = std::vector<std::pair<std::string, std::string>>;

// The options as the usage line shows them.
inline constexpr const char* kConnectionUsage = "[--host H] [--port P] [--dbname D] [--user U] [--service S]";

class ConnectionArgs {
public:
    enum class Result {
        NotMine,  // argv[i] is some other option: the caller looks at it
        Taken,    // a connection setting; i now points at its last word
        Bad,      // a connection setting without a usable value: see error()
    };

    // Looks at argv[i]; takes it and its value when it is a connection setting.
    Result take(int argc, char** argv, int& i);

    // The settings in the order given; a setting given twice keeps the later value.
    const Keywords& keywords() const { return keywords_; }
    const std::string& error() const { return error_; }

private:
    Keywords keywords_;
    std::string error_;
};

}  // namespace appargs
