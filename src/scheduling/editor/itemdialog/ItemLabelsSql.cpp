#include "ItemLabelsSql.h"

#include "db/Connection.h"
#include "db/Values.h"

namespace itemdialog::labelsql {

QString idiomas() {
    return QStringLiteral(R"(select /*PRG# 7180*/ i.id_idioma, i.descricao
  from tavix_pcp.idioma i
  join tavix_ven.produto_pcp pp on pp.id_idioma = i.id_idioma
 where pp.sequencial_produto = :SEQUENCIAL_PRODUTO
union
select i.id_idioma, i.descricao
  from tavix_pcp.idioma i
  join tavix_ven.produto p on p.id_idioma_etiqueta = i.id_idioma
 where p.sequencial_produto = :SEQUENCIAL_PRODUTO
 order by 1)");
}

QString lookupIdioma() {
    return QStringLiteral(R"(select /*PRG# 7180*/ i.id_idioma "Código", i.descricao "Descrição"
  from tavix_pcp.idioma i
  join tavix_ven.produto_pcp pp on pp.id_idioma = i.id_idioma
 where pp.sequencial_produto = :SEQUENCIAL_PRODUTO
union
select i.id_idioma "Código", i.descricao "Descrição"
  from tavix_pcp.idioma i
  join tavix_ven.produto p on p.id_idioma_etiqueta = i.id_idioma
 where p.sequencial_produto = :SEQUENCIAL_PRODUTO)");
}

QString lookupLayout(bool activeOnly) {
    QString sql = QStringLiteral(
        R"(SELECT /*PRG# 7180*/ id_layout_exp "Código", descricao "Descrição", codigo_empresa "Empresa" FROM tavix_ven.layout_exp)");
    if (activeOnly) sql += QStringLiteral(" where ativo = 1");
    return sql;
}

// A sales-order item without a layout still answers (with a null layout): the box-end
// fields are then typed by hand.
QString layoutOrdemVenda() {
    return QStringLiteral(R"(select /*PRG# 7180*/ i.layout_testeira, l.descricao as descricao_layout, l.ativo
  from tavix_ven.ordem_venda_item i
  left join tavix_ven.layout_exp l on l.id_layout_exp = i.layout_testeira
 where i.id_ordem_venda = :ID_ORDEM_VENDA
   and i.sequencial_produto = :SEQUENCIAL_PRODUTO)");
}

// Grouped by date, so counting the non-null dates over all groups counts the distinct
// ones. Raw materials without a date form a group of their own; it comes last, so the
// first row carries a date whenever any raw material has one.
QString datasAbate() {
    return QStringLiteral(R"(select /*PRG #7180*/ o.data_abate,
       count(o.data_abate) over () as quantidade_datas_diferentes
  from tavix_pcp.ordem_producao o
 where o.id_tabela_pcp = :ID_TABELA_PCP
 group by o.data_abate
 order by o.data_abate nulls last)");
}

// At least two digits; a longer lot number is kept whole (cutting it to two digits would
// print another lot's number).
QString loteAbate() {
    return QStringLiteral(
        R"(SELECT lpad(trunc(l.numero_lote)::text, greatest(2, length(trunc(l.numero_lote)::text)), '0') numero_lote
  FROM tavix_pcp.ordem_producao op
  JOIN tavix_pec.lote_abate l ON l.id_lote_abate = op.id_lote_abate
 WHERE op.id_tabela_pcp = :ID_TABELA_PCP
 ORDER BY op.id_ordem_producao
 LIMIT 1)");
}

QString rastreabilidade() {
    return QStringLiteral(
        "SELECT pkg_parametros.formata_cod_rastreabilidade(:CODIGO_EMPRESA::numeric, :SIF::numeric, "
        ":DATA_ABATE::timestamp, :NUMERO_LOTE::text) rastreabilidade");
}

db::Params rastreabilidadeParams(db::Connection& connection, const QVariant& codigoEmpresa, const QVariant& sif,
                                 const QVariant& dataAbate, const QVariant& idTabelaPcp) {
    const QVariant lote = connection.scalar(loteAbate(), {{QStringLiteral("ID_TABELA_PCP"), idTabelaPcp}});
    return {{QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa},
            {QStringLiteral("SIF"), sif},
            {QStringLiteral("DATA_ABATE"), dataAbate},
            {QStringLiteral("NUMERO_LOTE"), db::isNullValue(lote) ? QString() : lote.toString()}};
}

QVariant codigoRastreabilidade(db::Connection& connection, const QVariant& codigoEmpresa, const QVariant& sif,
                               const QVariant& dataAbate, const QVariant& idTabelaPcp) {
    return connection.scalar(rastreabilidade(),
                             rastreabilidadeParams(connection, codigoEmpresa, sif, dataAbate, idTabelaPcp));
}

QString sifMateriaPrima() {
    return QStringLiteral(R"(select o.sif
  from tavix_pcp.ordem_producao o
 where o.id_tabela_pcp = :ID_TABELA_PCP
 order by o.id_ordem_producao
 limit 1)");
}

}  // namespace itemdialog::labelsql
