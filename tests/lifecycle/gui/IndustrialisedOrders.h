#pragma once
// Orders of an industrialised line made afresh for a test of the shift grid: whatever an
// earlier run left of them (activity, items, raw materials) is gone first.
#include <string>

#include "EditorSession.h"

namespace editortest {

class IndustrialisedOrdersTest : public EditorTest {
protected:
    // A released open order of origin 'P' of company 2, programmed today on `line`.
    static void freshIndustrialisedOrder(int id, int line, const std::string& description, int priority) {
        const std::string o = std::to_string(id);
        for (const char* t :
             {"tavix_pcp.historico_horas_tabela_pcp", "tavix_pcp.item_tabela_pcp", "tavix_pcp.ordem_producao"})
            exec(std::string("delete from ") + t + " where id_tabela_pcp = " + o);
        exec("delete from tavix_pcp.tabela_pcp where id_tabela_pcp = " + o);
        exec(
            "insert into tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, origem, operacao, descricao, "
            "prioridade, data_programacao, id_linha_producao, liberado, turno2) values (" +
            o + ", 2, 'A', 'P', 'P', '" + description + "', " + std::to_string(priority) +
            ", date_trunc('day', localtimestamp), " + std::to_string(line) + ", 1, 0)");
    }
};

}  // namespace editortest
