#include "SqlLiteral.h"

#include <stdexcept>

namespace host {

SqlCondition::SqlCondition(SqlLiteral text, db::Params values) : text_(text), values_(std::move(values)) {
    // Only numbers of the caller's own records are meant to reach a condition.
    for (const auto& [name, v] : values_.items()) {
        switch (v.typeId()) {
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
            case QMetaType::Short:
            case QMetaType::UShort:
            case QMetaType::Double:
            case QMetaType::Float:
                break;
            default:
                throw std::invalid_argument("a lookup condition binds numbers only: " + name);
        }
    }
}

}  // namespace host
