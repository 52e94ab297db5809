#include "Error.h"

#include <utility>

namespace db {

Error::Error(std::string sqlstate, std::string message, std::string constraint)
    : std::runtime_error(message),
      sqlstate_(std::move(sqlstate)),
      message_(std::move(message)),
      constraint_(std::move(constraint)) {}

}  // namespace db
