#pragma once
// Texts of the grids (group panel, filter row, menus) that a plant may
// translate in a "traducaodevexpress.ini" beside the host executable. The file
// holds one [section] per language, each with KEY=text lines; the localizer
// uses the second language the file defines (or the last one, when it has
// fewer).

#include <QHash>
#include <QString>
#include <QStringList>

namespace host {

class GridLocalizer {
public:
    // Loads `path`. A missing file is not an error (the grids keep their own
    // texts); a file that exists but cannot be read throws std::runtime_error.
    void loadIfPresent(const QString& path);
    bool active() const { return active_; }
    QStringList languages() const { return languages_; }
    QString activeLanguage() const;
    QString text(const QString& key, const QString& fallback) const;

    // Folder of the running executable followed by the file name.
    static QString defaultPath();

private:
    QStringList languages_;
    QList<QHash<QString, QString>> texts_;
    int index_ = -1;
    bool active_ = false;
};

}  // namespace host
