#include "TechnicalSheetTree.h"

#include <algorithm>
#include <map>

#include "db/Values.h"

namespace itemdialog {

namespace {

// The tree under construction: nodes in the order they were added, linked by index so
// that adding nodes never invalidates a link.
struct Flat {
    SheetItemRow row;
    int parent = -1;
    std::vector<int> children;
};

class Builder {
public:
    explicit Builder(const ComponentRows& component) : component_(component) {}

    void addSheetRows(const std::vector<SheetItemRow>& rows) {
        // The sheet's own rows: the first node with the parent's id takes the row; a row
        // whose parent is elsewhere (another sheet, a row outside the hierarchy) is left out.
        std::map<double, int> byId;
        for (const SheetItemRow& r : rows) {
            int parent = -1;
            if (r.parentId != 0) {
                const auto it = byId.find(r.parentId);
                if (it == byId.end()) continue;
                parent = it->second;
            }
            byId.try_emplace(r.id, add(r, parent));
        }
    }

    // Opens the components in the order the tree lists them (depth first). `sheets` holds
    // the sheets of the node's ancestors and of the node itself.
    void expand(int node, std::vector<double>& sheets) {
        const SheetItemRow row = nodes_[static_cast<size_t>(node)].row;
        sheets.push_back(row.sheet);
        const bool open = row.tipo == QLatin1String("C") && nodes_[static_cast<size_t>(node)].children.empty() &&
                          row.componentSheet != 0 &&
                          std::find(sheets.begin(), sheets.end(), row.componentSheet) == sheets.end();
        if (open) {
            // A row goes under the row of this opening it names as parent, else right
            // under the component: another opening of the same sheet keeps its own rows.
            std::map<double, int> byId;
            for (const SheetItemRow& r : component_(row.componentSheet, row.level)) {
                int parent = node;
                if (r.parentId != 0)
                    if (const auto it = byId.find(r.parentId); it != byId.end()) parent = it->second;
                byId.try_emplace(r.id, add(r, parent));
            }
            sheets.push_back(row.componentSheet);
        }
        // Copied: the children of this node do not change while they are visited.
        const std::vector<int> children = nodes_[static_cast<size_t>(node)].children;
        for (int c : children) expand(c, sheets);
        if (open) sheets.pop_back();
        sheets.pop_back();
    }

    std::vector<int> roots() const {
        std::vector<int> out;
        for (size_t i = 0; i < nodes_.size(); ++i)
            if (nodes_[i].parent < 0) out.push_back(static_cast<int>(i));
        return out;
    }

    SheetNode take(int node) const {
        const Flat& f = nodes_[static_cast<size_t>(node)];
        SheetNode out{f.row, {}};
        out.children.reserve(f.children.size());
        for (int c : f.children) out.children.push_back(take(c));
        return out;
    }

private:
    int add(const SheetItemRow& r, int parent) {
        nodes_.push_back(Flat{r, parent, {}});
        const int n = static_cast<int>(nodes_.size()) - 1;
        if (parent >= 0) nodes_[static_cast<size_t>(parent)].children.push_back(n);
        return n;
    }

    const ComponentRows& component_;
    std::vector<Flat> nodes_;
};

QString quantity(const QVariant& v) {
    if (db::isNullValue(v)) return {};
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok || d == 0) return {};
    return db::formatNumber(d, QString());
}

}  // namespace

std::vector<SheetNode> buildSheetTree(const std::vector<SheetItemRow>& rows, const ComponentRows& component,
                                      double rootSheet) {
    Builder b(component);
    b.addSheetRows(rows);
    std::vector<double> sheets;
    if (rootSheet != 0) sheets.push_back(rootSheet);
    const std::vector<int> roots = b.roots();
    if (component)
        for (int r : roots) b.expand(r, sheets);
    std::vector<SheetNode> out;
    out.reserve(roots.size());
    for (int r : roots) out.push_back(b.take(r));
    return out;
}

QStringList sheetNodeColumns(const SheetItemRow& row) {
    return {row.description, quantity(row.planned), quantity(row.real), row.unit, row.colour};
}

int sheetNodeImage(const SheetItemRow& row) {
    if (row.tipo == QLatin1String("C")) return 0;
    if (row.tipo == QLatin1String("M")) return 2;
    return 1;
}

}  // namespace itemdialog
