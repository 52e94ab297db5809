/*
 * Reads an INI-style file into two parallel lists, section names and key-to-text hashes, and
 * answers lookups from the one section picked at load time. Before a first load every lookup
 * returns the caller's fallback. Loading again replaces the earlier texts, while a missing file
 * leaves them as they were.
 */
#include "GridLocalizer.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <filesystem>
#include <stdexcept>

namespace host {

QString GridLocalizer::defaultPath() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    QString dir = ec ? QStringLiteral(".") : QString::fromStdString(exe.parent_path().string());
    return dir + QStringLiteral("/traducaodevexpress.ini");
}

void GridLocalizer::loadIfPresent(const QString& path) {
    if (!QFileInfo::exists(path)) return;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read the grid translation file: " + f.errorString().toStdString());
    QTextStream in(&f);
    languages_.clear();
    texts_.clear();
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';'))) continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            languages_ << line.mid(1, line.size() - 2);
            texts_.append(QHash<QString, QString>());
            continue;
        }
        const int eq = line.indexOf(QLatin1Char('='));
        // Entries before the first section are dropped, and a repeated key keeps its last text.
        // Only the key is trimmed again, so "A = b" stores " b" under "A".
        if (eq > 0 && !texts_.isEmpty()) texts_.last().insert(line.left(eq).trimmed(), line.mid(eq + 1));
    }
    // Three sections give index 1, one gives 0 and none gives -1, where text() still returns the
    // fallback although active_ is true.
    index_ = languages_.isEmpty() ? -1 : std::min<int>(1, languages_.size() - 1);
    active_ = true;
}

QString GridLocalizer::activeLanguage() const { return index_ >= 0 ? languages_.at(index_) : QString(); }

QString GridLocalizer::text(const QString& key, const QString& fallback) const {
    if (!active_ || index_ < 0) return fallback;
    return texts_.at(index_).value(key, fallback);
}

}  // namespace host
