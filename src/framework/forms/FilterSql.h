#pragma once
// The statement work of the filter dialog: criteria rows to condition lines with bound
// values, typed by the main query's own columns.

#include <QString>
#include <QStringList>
#include <stdexcept>

#include "db/DataSet.h"
#include "db/Params.h"

namespace fw {

// The operators of the drop-down, sorted as the user sees them.
const QStringList& filterOperators();

// A typed date that cannot be read ("31/02/2024").
class InvalidFilterDate : public std::runtime_error {
public:
    InvalidFilterDate() : std::runtime_error("invalid date") {}
};

struct FilterCriterion {
    QString conector, campo, operador, valor1, valor2;
};

struct FilterConditions {
    QStringList lines;  // empty without criteria; else the WHERE marker, "WHERE " and one line per criterion
    db::Params values;  // :FILTRO_<row>_<n>
};

// The criteria as condition lines over `mainTable`'s columns. A column that the main query
// does not have throws db::Error; a date that cannot be read throws InvalidFilterDate.
FilterConditions buildFilterConditions(const std::vector<FilterCriterion>& criteria, const db::DataSet& mainTable);

// The criteria rows of a criteria table (conector, campo, operador, valor1, valor2).
std::vector<FilterCriterion> criteriaOf(const db::DataSet& table);

}  // namespace fw
