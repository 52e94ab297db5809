#pragma once
// The geometry of the printed production order on an A4 landscape page: header with
// logo and title, the order's block, the raw-material table, the items table and the
// footer. Only bands and elements are set here; which rows they show is the sheet's job.

#include <QString>

namespace fw::report {
class Report;
}

namespace scheduling::ordersheet {

// Names of the elements the sheet fills while it prints.
inline constexpr const char* kLogo = "Image_Logo";
inline constexpr const char* kUser = "L_Usuario";
inline constexpr const char* kRawMaterialTotal = "L_TotalQuantidade";
// The field of the items block that holds the sales line's caption on its header rows.
inline constexpr const char* kLineCaptionField = "LINHA_GRUPO";

// The fixed caption of the footer that names the system.
QString systemCaption();

// `sheet` prints the order (one row per order, grouped on ORIGEM); `rawMaterial` and
// `items` are its two blocks.
void layOutSheet(fw::report::Report& sheet);
void layOutRawMaterial(fw::report::Report& rawMaterial);
void layOutItems(fw::report::Report& items);

}  // namespace scheduling::ordersheet
