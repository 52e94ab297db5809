/*
 * Turns a Sheet into the bytes of an .xls file and saves them. workbookStream() writes two runs of
 * records, the workbook globals and then the sheet, and compoundFile() wraps them in 512-byte
 * sectors with a header, a directory and an allocation table. The whole file is built in memory
 * before writeXls() touches the disk. Cells refer to texts and formats by position, so the order
 * of the records is part of the data.
 */
#include "XlsWriter.h"

#include <QFile>
#include <QSaveFile>
#include <cstring>
#include <stdexcept>

namespace fw::xls {
namespace {

// A longer record body has to go on in CONTINUE records; only sst() can reach this limit.
constexpr int kMaxRecordData = 8224;
constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kFreeSect = 0xFFFFFFFF;
constexpr quint32 kFatSect = 0xFFFFFFFD;
constexpr quint32 kNoStream = 0xFFFFFFFF;
constexpr int kSector = 512;

// A growing buffer that puts the low byte first on any machine: u16(0x0809) appends 09 08.
class Bytes {
public:
    void u8(quint8 v) { b_.append(static_cast<char>(v)); }
    void u16(quint16 v) {
        u8(v & 0xFF);
        u8(v >> 8);
    }
    void u32(quint32 v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    }
    void f64(double v) {
        quint64 bits;
        std::memcpy(&bits, &v, sizeof bits);
        u32(static_cast<quint32>(bits));
        u32(static_cast<quint32>(bits >> 32));
    }
    void raw(const QByteArray& a) { b_.append(a); }
    void utf16(const QString& s) {
        for (QChar c : s) u16(c.unicode());
    }
    // Short form: 8-bit length, flags, UTF-16 characters.
    void string8(const QString& s) {
        // The cast keeps 8 bits, so a caller must pass at most 255 characters; the sheet name is
        // cut to 31 beforehand.
        u8(static_cast<quint8>(s.size()));
        u8(1);
        utf16(s);
    }
    void string16(const QString& s) {
        u16(static_cast<quint16>(s.size()));
        u8(1);
        utf16(s);
    }
    void patch32(int at, quint32 v) {
        for (int i = 0; i < 4; ++i) b_[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    }
    int size() const { return static_cast<int>(b_.size()); }
    const QByteArray& data() const { return b_; }

private:
    QByteArray b_;
};

void record(Bytes& out, quint16 type, const Bytes& body) {
    out.u16(type);
    out.u16(static_cast<quint16>(body.size()));
    out.raw(body.data());
}

void bof(Bytes& out, quint16 kind) {
    Bytes b;
    b.u16(0x0600);
    b.u16(kind);
    b.u16(0x0DBB);
    b.u16(0x07CC);
    b.u32(0);
    b.u32(0x06);
    record(out, 0x0809, b);
}

void eof(Bytes& out) { record(out, 0x000A, Bytes()); }

void font(Bytes& out, bool bold) {
    Bytes b;
    b.u16(200);  // 10 points
    b.u16(0);
    b.u16(0x7FFF);
    b.u16(bold ? 700 : 400);
    b.u16(0);
    b.u8(0);
    b.u8(0);
    b.u8(0);
    b.u8(0);
    b.string8(QStringLiteral("Arial"));
    record(out, 0x0031, b);
}

// Cells name these records by position, counted over style and cell XFs together, so inserting one
// shifts the numbers that label() and number() are given.
void xf(Bytes& out, quint16 fontIndex, quint16 format, bool style) {
    Bytes b;
    b.u16(fontIndex);
    b.u16(format);
    b.u16(style ? 0xFFF5 : 0x0001);  // style XF / cell XF locked, parent 0
    b.u8(0x20);                      // bottom aligned
    b.u8(0);
    b.u8(0);
    b.u8(style ? 0 : 0xF8);  // cell XFs carry their own attributes
    b.u32(0);
    b.u32(0);
    b.u16(0x20C0);
    record(out, 0x00E0, b);
}

// The shared strings table, split into CONTINUE records as the format requires.
void sst(Bytes& out, const QStringList& strings, int total) {
    std::vector<Bytes> parts(1);
    parts[0].u32(static_cast<quint32>(total));
    parts[0].u32(static_cast<quint32>(strings.size()));
    auto room = [&] { return kMaxRecordData - parts.back().size(); };
    for (const QString& s : strings) {
        // The 3-byte string header may not be split, and one character must fit behind it, hence 5
        // bytes.
        if (room() < 5) parts.emplace_back();
        parts.back().u16(static_cast<quint16>(s.size()));
        parts.back().u8(1);
        int i = 0;
        while (i < s.size()) {
            // Only whole UTF-16 units are placed, so an odd byte stays unused: 7 free bytes hold 3
            // characters.
            int fit = room() / 2;
            if (fit <= 0) {
                parts.emplace_back();
                parts.back().u8(1);  // a string continued in a CONTINUE record repeats its flags
                fit = room() / 2;
            }
            const int n = std::min<int>(fit, static_cast<int>(s.size()) - i);
            parts.back().utf16(s.mid(i, n));
            i += n;
        }
    }
    record(out, 0x00FC, parts[0]);
    for (size_t k = 1; k < parts.size(); ++k) record(out, 0x003C, parts[k]);
}

// Excel holds at most 32767 characters in a cell. label() clips again before its lookup, so that
// it finds the interned key.
QString clip(const QString& s) { return s.size() > 32767 ? s.left(32767) : s; }

}  // namespace

QByteArray workbookStream(const Sheet& sheet) {
    const int columns = static_cast<int>(sheet.titles.size());
    const int rows = static_cast<int>(sheet.rows.size()) + 1;
    // The title row counts, so 65535 data rows fit. The limits also keep the 16-bit row and column
    // casts below in range.
    if (rows > 65536 || columns > 256)
        throw std::runtime_error(
            "O grid excede o tamanho de uma planilha do Excel 97-2003 (65.536 linhas, 256 colunas).");

    // Texts go once into the shared table.
    QStringList strings;
    QHash<QString, int> index;
    int references = 0;
    // Returns a text's position in the table, adding it on first sight, and counts each use. Texts
    // A, B, A give positions 0, 1, 0 and 3 references.
    auto intern = [&](const QString& s) {
        ++references;
        auto it = index.find(s);
        if (it != index.end()) return *it;
        strings << s;
        index.insert(s, static_cast<int>(strings.size()) - 1);
        return static_cast<int>(strings.size()) - 1;
    };
    // The table comes before the sheet in the stream, so the texts are collected before any cell
    // is written.
    for (const auto& t : sheet.titles) intern(clip(t));
    for (const auto& row : sheet.rows)
        for (const auto& v : row)
            if (!v.isNull() && v.typeId() == QMetaType::QString) intern(clip(v.toString()));

    Bytes g;
    bof(g, 0x0005);
    {
        Bytes b;
        b.u16(1200);  // UTF-16
        record(g, 0x0042, b);
    }
    {
        Bytes b;  // WINDOW1
        b.u16(0);
        b.u16(0);
        b.u16(0x3000);
        b.u16(0x2000);
        b.u16(0x0038);
        b.u16(0);
        b.u16(0);
        b.u16(1);
        b.u16(0x0258);
        record(g, 0x003D, b);
    }
    for (int i = 0; i < 4; ++i) font(g, false);
    font(g, true);  // index 5 (4 is never used by the format)
    {
        Bytes b;
        b.u16(164);
        b.string16(QStringLiteral("dd/mm/yyyy"));
        record(g, 0x041E, b);
        Bytes c;
        c.u16(165);
        c.string16(QStringLiteral("dd/mm/yyyy hh:mm:ss"));
        record(g, 0x041E, c);
    }
    // The fifteen style XFs take positions 0 to 14, which puts the first cell XF at 15.
    for (int i = 0; i < 15; ++i) xf(g, 0, 0, true);
    xf(g, 0, 0, false);    // 15: general
    xf(g, 5, 0, false);    // 16: titles, bold
    xf(g, 0, 164, false);  // 17: dates
    xf(g, 0, 165, false);  // 18: date-times
    {
        Bytes b;
        b.u16(0x8000);
        b.u8(0);
        b.u8(0xFF);
        record(g, 0x0293, b);
    }
    // The offset is written as 0 and patched later; the 4 skips the type and length of the next
    // record, which therefore must stay the next one written.
    const int sheetOffsetAt = g.size() + 4;  // position of lbPlyPos in the BOUNDSHEET record
    {
        Bytes b;
        b.u32(0);
        b.u16(0);
        b.string8(sheet.name.left(31));
        record(g, 0x0085, b);
    }
    sst(g, strings, references);
    eof(g);

    Bytes s;
    bof(s, 0x0010);
    {
        Bytes b;
        b.u32(0);
        b.u32(static_cast<quint32>(rows));
        b.u16(0);
        b.u16(static_cast<quint16>(columns));
        b.u16(0);
        record(s, 0x0200, b);
    }
    // index.value() gives 0, the first text, for a string that was not interned, so the passes
    // above must cover each text written here.
    auto label = [&](int r, int c, quint16 xfIndex, const QString& text) {
        Bytes b;
        b.u16(static_cast<quint16>(r));
        b.u16(static_cast<quint16>(c));
        b.u16(xfIndex);
        b.u32(static_cast<quint32>(index.value(clip(text))));
        record(s, 0x00FD, b);
    };
    auto number = [&](int r, int c, quint16 xfIndex, double v) {
        Bytes b;
        b.u16(static_cast<quint16>(r));
        b.u16(static_cast<quint16>(c));
        b.u16(xfIndex);
        b.f64(v);
        record(s, 0x0203, b);
    };
    for (int c = 0; c < columns; ++c) label(0, c, 16, sheet.titles[c]);
    for (int r = 0; r < static_cast<int>(sheet.rows.size()); ++r) {
        const auto& row = sheet.rows[static_cast<size_t>(r)];
        // Cells beyond the last title are not written, which keeps the rest inside the column
        // range declared above.
        for (int c = 0; c < static_cast<int>(row.size()) && c < columns; ++c) {
            const QVariant& v = row[static_cast<size_t>(c)];
            if (v.isNull()) continue;
            switch (v.typeId()) {
                case QMetaType::QString:
                    label(r + 1, c, 15, v.toString());
                    break;
                case QMetaType::QDate:
                    number(r + 1, c, 17, dateSerial(v.toDate().startOfDay()));
                    break;
                case QMetaType::QDateTime:
                    number(r + 1, c, 18, dateSerial(v.toDateTime()));
                    break;
                default:
                    number(r + 1, c, 15, v.toDouble());
            }
        }
    }
    {
        Bytes b;  // WINDOW2: the sheet is selected and shown
        b.u16(0x06B6);
        b.u16(0);
        b.u16(0);
        b.u16(0x40);
        b.u16(0);
        b.u16(0);
        b.u32(0);
        record(s, 0x023E, b);
    }
    eof(s);

    // The sheet's records start right after the globals, so the present size of g is their offset
    // in the joined stream.
    g.patch32(sheetOffsetAt, static_cast<quint32>(g.size()));
    QByteArray out = g.data();
    out.append(s.data());
    return out;
}

// The file is a 512-byte header followed by numbered sectors: the stream from 0, one directory
// sector, then the allocation table. For the smallest stream of 4096 bytes these are sectors 0 to
// 7, 8 and 9, which makes 5632 bytes with the header.
QByteArray compoundFile(const QByteArray& workbook) {
    // Streams under 4096 bytes would belong in the mini stream; padding keeps
    // this writer to regular sectors, and readers stop at the last EOF record.
    QByteArray stream = workbook;
    if (stream.size() < 4096) stream.append(QByteArray(4096 - stream.size(), '\0'));
    const quint32 streamSectors = static_cast<quint32>((stream.size() + kSector - 1) / kSector);
    // The table also lists its own sectors, so its size is raised until it covers them; one sector
    // holds 128 entries. With 126 stream sectors the total is 126 + 1 + 1 = 128 and one is enough;
    // with 127 it is 129 and a second is added.
    quint32 fatSectors = 1;
    while ((streamSectors + 1 + fatSectors + 127) / 128 > fatSectors) ++fatSectors;
    // The header has room for 109 table sectors and no further list is written, which limits the
    // file to 109 * 128 sectors, about 7 MB.
    if (fatSectors > 109) throw std::runtime_error("O grid é grande demais para o formato Excel 97-2003.");
    const quint32 dirSector = streamSectors;
    const quint32 firstFat = streamSectors + 1;

    Bytes h;
    h.raw(QByteArray::fromHex("D0CF11E0A1B11AE1"));
    h.raw(QByteArray(16, '\0'));
    h.u16(0x003E);
    h.u16(0x0003);
    h.u16(0xFFFE);
    h.u16(9);
    h.u16(6);
    h.raw(QByteArray(6, '\0'));
    h.u32(0);
    h.u32(fatSectors);
    h.u32(dirSector);
    h.u32(0);
    h.u32(4096);
    h.u32(kEndOfChain);
    h.u32(0);
    h.u32(kEndOfChain);
    h.u32(0);
    for (quint32 i = 0; i < 109; ++i) h.u32(i < fatSectors ? firstFat + i : kFreeSect);

    QByteArray body = stream;
    body.append(QByteArray(static_cast<int>(streamSectors * kSector) - stream.size(), '\0'));

    Bytes dir;
    // Each entry comes to 128 bytes, so the four below fill one sector. The name takes a fixed 64
    // bytes and its length counts the closing zero: Workbook gives (8 + 1) * 2 = 18.
    auto entry = [&](const QString& name, quint8 type, quint32 child, quint32 start, quint32 size) {
        Bytes e;
        e.utf16(name);
        if (!name.isEmpty()) e.u16(0);
        e.raw(QByteArray(64 - e.size(), '\0'));
        e.u16(name.isEmpty() ? 0 : static_cast<quint16>((name.size() + 1) * 2));
        e.u8(type);
        e.u8(1);
        e.u32(kNoStream);
        e.u32(kNoStream);
        e.u32(child);
        e.raw(QByteArray(16 + 4 + 8 + 8, '\0'));
        e.u32(start);
        e.u32(size);
        e.u32(0);
        dir.raw(e.data());
    };
    entry(QStringLiteral("Root Entry"), 5, 1, kEndOfChain, 0);
    entry(QStringLiteral("Workbook"), 2, kNoStream, 0, static_cast<quint32>(stream.size()));
    entry(QString(), 0, kNoStream, 0, 0);
    entry(QString(), 0, kNoStream, 0, 0);
    body.append(dir.data());

    Bytes fat;
    // Entry i names the sector that follows i: 8 stream sectors give 1 to 7 and then the end mark.
    for (quint32 i = 0; i < streamSectors; ++i) fat.u32(i + 1 < streamSectors ? i + 1 : kEndOfChain);
    fat.u32(kEndOfChain);
    for (quint32 i = 0; i < fatSectors; ++i) fat.u32(kFatSect);
    while (fat.size() < static_cast<int>(fatSectors * kSector)) fat.u32(kFreeSect);
    body.append(fat.data());

    QByteArray out = h.data();
    out.append(body);
    return out;
}

void writeXls(const Sheet& sheet, const QString& fileName) {
    const QByteArray bytes = compoundFile(workbookStream(sheet));
    // QSaveFile writes to a temporary file and replaces the target in commit(), so a failed export
    // leaves an existing file as it was.
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw std::runtime_error(
            QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(fileName, f.errorString()).toStdString());
}

}  // namespace fw::xls
