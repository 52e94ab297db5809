// The order list's statement gives, on the demo plant, exactly what its earlier form gave:
// same columns and types, same rows in the same order, every value the same text (NULLs,
// numeric scale, dates) — for every line (and every line at once, and none), programmed
// windows around several dates, generic pages of every state and industrial periods down
// to single days. The new statement runs prepared, as the screen runs it, so after the
// first executions its generic plan is the one compared.
#include <gtest/gtest.h>

#include <QDate>
#include <map>
#include <set>

#include "OrderListBefore.h"
#include "OrderListSql.h"
#include "TestDatabase.h"
#include "db/Connection.h"
#include "db/Params.h"

namespace {

struct Case {
    QString tipo;
    QVariant line;
    QString situacao;
    QDate base, start, end;
    std::string label() const {
        return QStringLiteral("TIPO %1, line %2, SITUACAO %3, base %4, period %5..%6")
            .arg(tipo, line.isNull() ? QStringLiteral("null") : line.toString(), situacao, base.toString(Qt::ISODate),
                 start.toString(Qt::ISODate), end.toString(Qt::ISODate))
            .toStdString();
    }
    db::Params params() const {
        db::Params p;
        p.set(QStringLiteral("TIPO"), tipo);
        p.set(QStringLiteral("SITUACAO"), situacao);
        p.set(QStringLiteral("ID_LINHA_PRODUCAO"), line);
        p.set(QStringLiteral("DATA_BASE"), base);
        p.set(QStringLiteral("DATA_INICIO"), start);
        p.set(QStringLiteral("DATA_FINAL"), end);
        return p;
    }
};

class OrderListCompare : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        auto kw = testsupport::TestDatabase::instance().params("PLANEJADOR", testsupport::passwordOf("PLANEJADOR"));
        conn = db::Connection::open({kw.begin(), kw.end()}).release();
        conn->exec("set role \"TAVIX_USER\"");
        conn->exec("call tavix.set_nls_parameters()");
        auto su = testsupport::TestDatabase::instance().params("postgres");
        admin = db::Connection::open({su.begin(), su.end()}).release();
    }
    static void TearDownTestSuite() {
        delete conn;
        delete admin;
        conn = admin = nullptr;
    }
    static QList<QVariant> column(const char* sql) {
        db::Result r = admin->query(sql);
        QList<QVariant> out;
        for (int i = 0; i < r.rowCount(); ++i) out << r.value(i, 0);
        return out;
    }
    static inline db::Connection* conn = nullptr;   // the planner's session, as the screen's
    static inline db::Connection* admin = nullptr;  // reads the plant's lines and dates
};

// Compares one case; returns the rows it had, by the list's own state column.
int compare(db::Connection& c, const Case& k, std::map<std::string, int>& states) {
    SCOPED_TRACE(k.label());
    const db::Result before = c.query(orderlisttest::orderListBefore(), k.params());
    const db::Result after = c.queryPrepared(scheduling::sql::orderList(), k.params());
    // The row's version (for saves that must not overwrite another planner's change) came
    // after the old statement; every other column is the old one, by name.
    EXPECT_EQ(after.columnCount(), before.columnCount() + 1);
    EXPECT_GE(after.columnIndex(QStringLiteral("row_version")), 0);
    QList<int> at;  // the new statement's column of each old column
    for (int col = 0; col < before.columnCount(); ++col) {
        at << after.columnIndex(before.columnName(col));
        if (at.back() < 0) {
            ADD_FAILURE() << "column " << before.columnName(col).toStdString() << " is gone";
            return 0;
        }
        EXPECT_EQ(PQftype(after.handle(), at.back()), PQftype(before.handle(), col))
            << before.columnName(col).toStdString();
        EXPECT_EQ(PQfmod(after.handle(), at.back()), PQfmod(before.handle(), col))
            << before.columnName(col).toStdString();
    }
    EXPECT_EQ(after.rowCount(), before.rowCount());
    if (after.rowCount() != before.rowCount()) return 0;
    const int stateColumn = before.columnIndex(QStringLiteral("situacao_tabela_pcp"));
    for (int row = 0; row < before.rowCount(); ++row) {
        for (int col = 0; col < before.columnCount(); ++col) {
            const bool nullBefore = before.isNull(row, col);
            const QString textBefore = nullBefore ? QStringLiteral("<null>") : before.text(row, col);
            const int a = at[col];
            const QString textAfter = after.isNull(row, a) ? QStringLiteral("<null>") : after.text(row, a);
            if (textAfter != textBefore) {
                ADD_FAILURE() << "row " << row << " (order "
                              << before.text(row, before.columnIndex(QStringLiteral("id_tabela_pcp"))).toStdString()
                              << "), column " << before.columnName(col).toStdString() << ": before \""
                              << textBefore.toStdString() << "\", now \"" << textAfter.toStdString() << "\"";
                return 0;
            }
        }
        ++states[before.text(row, stateColumn).toStdString()];
    }
    return before.rowCount();
}

TEST_F(OrderListCompare, SameRowsAndValuesAsBefore) {
    const QList<QVariant> lines = column("select id_linha_producao from tavix_pcp.linha_producao order by 1");
    const QList<QVariant> situations = column("select distinct situacao from tavix_pcp.tabela_pcp order by 1");
    // Days of industrial orders, some at times other than midnight (the period's last day counts whole).
    const QList<QVariant> industrialDays = column(
        "select distinct cast(data_programacao as date) from tavix_pcp.tabela_pcp "
        "where origem = 'I' and data_programacao is not null order by 1 limit 25");
    const QDate today = admin->scalar("select demo.hoje()").toDate();
    ASSERT_TRUE(today.isValid());
    ASSERT_FALSE(lines.isEmpty());
    ASSERT_FALSE(industrialDays.isEmpty());

    QList<QVariant> lineChoices = lines;
    lineChoices << QVariant(0) << QVariant();
    std::vector<Case> cases;
    for (const QVariant& line : lineChoices) {
        for (int months = -3; months <= 3; ++months) {
            const QDate base = today.addMonths(months);
            cases.push_back(
                {QStringLiteral("P"), line, QStringLiteral("A"), base, base.addMonths(-1), base.addMonths(1)});
        }
        for (const QVariant& day : industrialDays)
            cases.push_back({QStringLiteral("P"), line, QStringLiteral("A"), day.toDate(), day.toDate(), day.toDate()});
        for (const QVariant& s : situations)
            cases.push_back({QStringLiteral("G"), line, s.toString(), today, today, today});
    }

    std::map<std::string, int> states;
    int programmed = 0, generic = 0;
    for (const Case& k : cases) {
        const int rows = compare(*conn, k, states);
        (k.tipo == QLatin1String("P") ? programmed : generic) += rows;
        if (HasFailure()) break;
    }
    // The comparison is only as good as the rows it met.
    EXPECT_GT(programmed, 100);
    EXPECT_GT(generic, 0);
    for (const char* s : {"Programada", "Fechada", "Encerrada", "Cancelada"}) EXPECT_GT(states[s], 0) << s;
}

TEST_F(OrderListCompare, EveryActivityStateAgrees) {
    // An order in each state the history can give, beside the demo's: running, input only,
    // output only, paused by the history, closed period, never run; and the order's own states.
    conn->startTransaction();
    conn->exec(
        R"(insert into tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, origem, descricao, prioridade,
                                          data_programacao, id_linha_producao, quantidade, data_encerramento,
                                          data_fechamento)
select 990000 + k, 1, s, 'P', 'ZZ estado ' || k, k, date '2031-05-10' + k * interval '1 hour', 1, 1,
       case when k in (6, 10) then timestamp '2031-05-11 10:00' end, case when k = 10 then timestamp '2031-05-12 10:00' end
  from unnest(array['A', 'A', 'A', 'A', 'A', 'A', 'P', 'W', 'X', 'A', 'A', 'C'], array[1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12]) as u(s, k))");
    conn->exec(R"(insert into tavix_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio, data_fim)
values (990001, 'A', '2031-05-10 06:00', null),
       (990002, 'A', '2031-05-10 06:00', '2031-05-10 07:00'), (990002, 'E', '2031-05-10 07:00', null),
       (990003, 'S', '2031-05-10 06:00', null),
       (990004, 'A', '2031-05-10 06:00', '2031-05-10 07:00'), (990004, 'P', '2031-05-10 07:00', null),
       (990005, 'A', '2031-05-10 06:00', '2031-05-10 08:00'),
       (990007, 'A', '2031-05-10 06:00', null), (990009, 'E', '2031-05-10 06:00', null),
       (990010, 'A', '2031-05-10 06:00', '2031-05-11 06:00'), (990011, 'A', '2031-05-10 06:00', '2031-05-10 06:00'),
       (990011, 'S', '2031-05-10 06:00', null))");
    std::map<std::string, int> states;
    const QDate base(2031, 5, 10);
    for (const QVariant& line : {QVariant(1), QVariant(0)})
        EXPECT_EQ(compare(*conn, {QStringLiteral("P"), line, QStringLiteral("A"), base, base, base}, states) >= 12,
                  true);
    conn->rollback();
    for (const char* s :
         {"Iniciada", "Programada", "Finalizada", "Pausa", "Ag.Aprovação", "Cancelada", "Encerrada", "Fechada"})
        EXPECT_GT(states[s], 0) << s;
}

}  // namespace
