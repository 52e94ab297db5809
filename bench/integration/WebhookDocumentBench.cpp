// The production-order document of a large order (5,000 items, 10,000 lot
// entries, 50,000 weighings): the whole build (queries + JSON), the collecting
// queries alone, the converter alone, and the same rows written as JSON by hand
// (fixed columns, no type dispatch). Run with TZ set, like the tests.

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "JsonWriter.h"
#include "TOrdem_Producao.h"
#include "TestDatabase.h"

using namespace integration;

namespace {

// Loads the large order once and keeps what the benchmarks share: the connections, the collected
// rows (dados) and the converter's text (documento), against which the hand-written version is
// checked. conexao is built on *shared, so it is declared after it and destroyed before it.
struct Setup {
    std::unique_ptr<db::Connection> shared;
    std::unique_ptr<TConexao> conexao;
    TOrdem_Producao::Dados dados;
    std::string documento;

    Setup() {
        auto& db = testsupport::TestDatabase::instance();
        // Loading the order and linking the user to company 1 are done over the superuser
        // connection; the measured queries run over the PLANEJADOR connections opened below.
        auto super = db.connectSuper();
        std::ifstream f(std::string(PLANNING_SOURCE_DIR) + "/bench/integration/large_order.sql");
        std::stringstream sql;
        sql << f.rdbuf();
        testsupport::exec(super.get(), sql.str());
        testsupport::exec(super.get(),
                          "insert into tavix.empresa_usuario (usuario, codigo_empresa) values ('PLANEJADOR', 1) "
                          "on conflict do nothing");

        std::vector<std::pair<std::string, std::string>> kw;
        for (auto& [k, v] : db.params("PLANEJADOR", testsupport::passwordOf("PLANEJADOR"))) kw.emplace_back(k, v);
        shared = db::Connection::open(kw);
        // The role is set on this connection only; the second one, handed over to TConexao, is
        // passed on as opened.
        shared->exec("SET ROLE \"TAVIX_USER\"");
        auto own = db::Connection::open(kw);
        conexao = std::make_unique<TConexao>(*shared, std::move(own), 1.0);
        // The order number has to be the same here, in the benchmarks that query, and in the
        // id_integracao that byHand() writes as fixed text.
        dados = TOrdem_Producao::Coleta(*conexao, "600");
        documento = TOrdem_Producao::Serializa(dados, "I");
    }
};

// Each benchmark calls this before its loop, so loading the data is never part of a measured time.
Setup& setup() {
    static Setup s;
    return s;
}

// ---- the same document written by hand -------------------------------------------

void raw(std::string& o, const db::Result& r, int row, int col) { o.append(r.rawText(row, col)); }

// Writes a number in its shortest form, without trailing zeros: "12.500" becomes 12.5 and "3.000"
// becomes 3. Null becomes the JSON word null.
void decimal(std::string& o, const db::Result& r, int row, int col) {
    if (r.isNull(row, col)) {
        o.append("null");
        return;
    }
    const char* t = r.rawText(row, col);
    double v = 0;
    std::from_chars(t, t + r.rawLength(row, col), v);
    char buf[32];
    // Whole numbers go through an integer because to_chars on a double picks the shorter notation
    // and would write 100000 as 1e+05. Below 1e15 a double holds whole numbers exactly and the
    // cast cannot overflow.
    if (v == std::trunc(v) && std::fabs(v) < 1e15) {
        auto e = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(v));
        o.append(buf, e.ptr);
    } else {
        auto e = std::to_chars(buf, buf + sizeof buf, v);
        o.append(buf, e.ptr);
    }
}

// The callers put no quotes around these values, so they have to come from appendEscaped()
// together with the escapes.
void text(std::string& o, const db::Result& r, int row, int col) {
    JsonWriter::appendEscaped(o, std::string_view(r.rawText(row, col), static_cast<size_t>(r.rawLength(row, col))));
}

// codigo, quantidade, peso, almoxarifado, tipo, id_processo
void materiaRows(std::string& o, const char* key, const db::Result& r) {
    if (r.rowCount() == 0) return;
    o.append(",\"").append(key).append("\":[");
    for (int i = 0; i < r.rowCount(); ++i) {
        if (i) o.push_back(',');
        o.append("{\"codigo\":");
        raw(o, r, i, 0);
        o.append(",\"quantidade\":");
        decimal(o, r, i, 1);
        o.append(",\"peso\":");
        decimal(o, r, i, 2);
        o.append(",\"almoxarifado\":");
        raw(o, r, i, 3);
        o.append(",\"tipo\":");
        text(o, r, i, 4);
        o.append(",\"id_processo\":");
        decimal(o, r, i, 5);
        o.push_back('}');
    }
    o.push_back(']');
}

// The result is compared byte for byte with the converter's, so the order of keys, the missing
// empty lists and the number format all have to follow it. Columns are addressed by position,
// which ties this code to the select lists behind Dados.
std::string byHand(const TOrdem_Producao::Dados& d) {
    // Same room up front as the converter takes, so both pay the same for memory.
    std::string o;
    // 110 bytes for each row of the five lists plus 1024 for the header: 100 rows reserve 12,024
    // bytes.
    o.reserve(static_cast<size_t>(d.materiaPrima.rowCount() + d.insumosGerais.rowCount() + d.produtos.rowCount() +
                                  d.insumos.rowCount() + d.consumo.rowCount()) *
                  110 +
              1024);
    const db::Result& h = d.cabecalho;
    // Opens two objects, the envelope and "dados"; the "}}" at the end closes both.
    o.append("{\"documento\":\"OP\",\"operacao\":\"insert\",\"id_integracao\":600,\"dados\":{\"codigo_empresa\":");
    raw(o, h, 0, 0);
    o.append(",\"id_linha_producao\":");
    raw(o, h, 0, 1);
    o.append(",\"numero_op\":");
    raw(o, h, 0, 2);
    o.append(",\"data_programacao\":\"");
    // The first 19 characters are date and time to the second, as in "2024-01-01 06:00:00";
    // fractions behind them are cut off. The text must be at least that long.
    o.append(h.rawText(0, 3), 19);
    o.append("\",\"data_producao\":\"");
    o.append(h.rawText(0, 4), 19);
    o.append("\",\"origem\":");
    text(o, h, 0, 5);
    o.append(",\"operacao\":");
    text(o, h, 0, 6);
    materiaRows(o, "materia_prima", d.materiaPrima);
    const db::Result& g = d.insumosGerais;
    // Written out apart from materiaRows() because these rows have no peso, which shifts the later
    // columns by one.
    if (g.rowCount()) {
        o.append(",\"insumos_gerais\":[");
        for (int i = 0; i < g.rowCount(); ++i) {
            if (i) o.push_back(',');
            o.append("{\"codigo\":");
            raw(o, g, i, 0);
            o.append(",\"quantidade\":");
            decimal(o, g, i, 1);
            o.append(",\"almoxarifado\":");
            raw(o, g, i, 2);
            o.append(",\"tipo\":");
            text(o, g, i, 3);
            o.append(",\"id_processo\":");
            decimal(o, g, i, 4);
            o.push_back('}');
        }
        o.push_back(']');
    }
    const db::Result& p = d.produtos;
    const db::Result& in = d.insumos;
    if (p.rowCount()) {
        o.append(",\"produtos\":[");
        for (int i = 0; i < p.rowCount(); ++i) {
            if (i) o.push_back(',');
            o.append("{\"produto\":");
            // Output starts at column 1; column 0 of the products is not written, and the same
            // goes for the inputs below.
            raw(o, p, i, 1);
            o.append(",\"quantidade\":");
            decimal(o, p, i, 2);
            o.append(",\"peso\":");
            decimal(o, p, i, 3);
            o.append(",\"almoxarifado\":");
            raw(o, p, i, 4);
            o.append(",\"id_processo\":");
            decimal(o, p, i, 5);
            // The pair is a half-open range of rows in d.insumos that belong to product i: first =
            // 3 and end = 5 write rows 3 and 4. An equal pair means no inputs, and the key is left
            // out.
            if (const auto [first, end] = d.insumosDoProduto[static_cast<size_t>(i)]; first < end) {
                o.append(",\"insumos_produto\":[");
                for (int k = first; k < end; ++k) {
                    // Compared with first and not with 0, since a product's range can start
                    // anywhere in the shared result.
                    if (k > first) o.push_back(',');
                    o.append("{\"codigo\":");
                    raw(o, in, k, 1);
                    o.append(",\"quantidade\":");
                    decimal(o, in, k, 2);
                    o.append(",\"almoxarifado\":");
                    raw(o, in, k, 3);
                    o.append(",\"tipo\":");
                    text(o, in, k, 4);
                    o.push_back('}');
                }
                o.push_back(']');
            }
            o.push_back('}');
        }
        o.push_back(']');
    }
    materiaRows(o, "consumo_consolidado", d.consumo);
    o.append("}}");
    return o;
}

// ---- benchmarks -------------------------------------------------------------------

void BM_DocumentoCompleto(benchmark::State& state) {
    auto& s = setup();
    // Queries and conversion run again in each pass; the size reported below is that of the
    // document built in Setup.
    for (auto _ : state) benchmark::DoNotOptimize(TOrdem_Producao::MontaDocumento(*s.conexao, "600", "I"));
    state.counters["bytes"] = static_cast<double>(s.documento.size());
}

void BM_SoConsultas(benchmark::State& state) {
    auto& s = setup();
    for (auto _ : state) benchmark::DoNotOptimize(TOrdem_Producao::Coleta(*s.conexao, "600"));
}

void BM_Conversor(benchmark::State& state) {
    auto& s = setup();
    // Works on the rows already in memory, so no query is in this time.
    for (auto _ : state) benchmark::DoNotOptimize(TOrdem_Producao::Serializa(s.dados, "I"));
    state.counters["produtos"] = s.dados.produtos.rowCount();
}

void BM_JsonAMao(benchmark::State& state) {
    auto& s = setup();
    // Checked once before timing: a faster time would mean nothing if the texts differed. The
    // return is needed because SkipWithError() does not leave the function.
    if (byHand(s.dados) != s.documento) {
        state.SkipWithError("the hand-written document differs from the converter's");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(byHand(s.dados));
}

}  // namespace

// The two benchmarks that query the database run for at least 2 seconds, the two that work only in
// memory for at least 1.
BENCHMARK(BM_DocumentoCompleto)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_SoConsultas)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Conversor)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_JsonAMao)->Unit(benchmark::kMillisecond)->MinTime(1);

BENCHMARK_MAIN();
