/*
 * Constructs the data layer's exception and its ready-made stale-row error.
 */
#include "Error.h"

#include <QCoreApplication>
#include <utility>

namespace db {

// The base is initialised first and copies message, so moving it into message_ afterwards leaves
// what() intact.
Error::Error(std::string sqlstate, std::string message, std::string constraint)
    : std::runtime_error(message),
      sqlstate_(std::move(sqlstate)),
      message_(std::move(message)),
      constraint_(std::move(constraint)) {}

Error staleRowError() {
    return Error(state::kStaleRow,
                 QCoreApplication::translate("db::DataSet",
                                             "Registro alterado por outro usuário. Atualize a tela e tente novamente.")
                     .toStdString());
}

}  // namespace db
