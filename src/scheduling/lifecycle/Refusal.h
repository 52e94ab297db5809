#pragma once
// Why an operation on an order was refused: the text the user reads, how it is shown, and
// whether a batch walking many orders stops there or goes on with the next one.

#include <QString>
#include <stdexcept>

namespace lifecycle {

class Refusal : public std::runtime_error {
public:
    enum class Kind { Warning, Error };

    Refusal(QString text, Kind kind = Kind::Warning, bool stopsBatch = true)
        : std::runtime_error(text.toStdString()), text_(std::move(text)), kind_(kind), stopsBatch_(stopsBatch) {}

    const QString& text() const noexcept { return text_; }
    Kind kind() const noexcept { return kind_; }
    // False for a refusal that concerns this order only (an ended order in an undo batch).
    bool stopsBatch() const noexcept { return stopsBatch_; }

private:
    QString text_;
    Kind kind_;
    bool stopsBatch_;
};

}  // namespace lifecycle
