// planning-webhook-tool: prints the production-order or reclassification
// document of an order exactly as the webhooks send it, and with --enviar posts
// it through the same code path (integration log included), e.g. to resend
// after an outage of the external ERP.
//
// The database login comes from the usual libpq settings (--host, --port,
// --dbname, --user, --service or PGHOST, PGPORT, PGDATABASE, PGUSER, PGSERVICE); the
// password from PGPASSWORD, ~/.pgpass or the service file, never from the command line.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "ConnectionArgs.h"
#include "HttpClient.h"
#include "TOrdem_Producao.h"
#include "TReclassificacao.h"
#include "WebhookSupport.h"
#include "db/Connection.h"
#include "db/SessionParams.h"

namespace {

struct Options {
    appargs::Keywords conn;
    std::string company = "1";
    std::string ordem;
    std::string reclassificacao;
    std::string tipo = "OP";
    std::string operacao = "I";
    bool enviar = false;
};

void usage() {
    std::fprintf(stderr,
                 "uso: planning-webhook-tool %s [--company N]\n"
                 "                           (--ordem ID | --reclassificacao ID [--tipo OP|EP|NF|FAT])\n"
                 "                           [--operacao I|D] [--enviar]\n"
                 "  Sem --enviar mostra o documento JSON como seria enviado; com --enviar envia-o\n"
                 "  (mesmo caminho do fechamento, com o log de integração) e mostra a resposta.\n"
                 "  A senha vem de PGPASSWORD, ~/.pgpass ou do arquivo de serviços (--service).\n",
                 appargs::kConnectionUsage);
}

bool parse(int argc, char** argv, Options& o) {
    appargs::ConnectionArgs conn;
    for (int i = 1; i < argc; ++i) {
        switch (conn.take(argc, argv, i)) {
            case appargs::ConnectionArgs::Result::Taken:
                continue;
            case appargs::ConnectionArgs::Result::Bad:
                std::fprintf(stderr, "planning-webhook-tool: %s\n", conn.error().c_str());
                return false;
            case appargs::ConnectionArgs::Result::NotMine:
                break;
        }
        std::string a = argv[i];
        auto next = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        if (a == "--company") {
            if (!next(o.company)) return false;
        } else if (a == "--ordem") {
            if (!next(o.ordem)) return false;
        } else if (a == "--reclassificacao") {
            if (!next(o.reclassificacao)) return false;
        } else if (a == "--tipo") {
            if (!next(o.tipo)) return false;
        } else if (a == "--operacao") {
            if (!next(o.operacao)) return false;
        } else if (a == "--enviar") {
            o.enviar = true;
        } else {
            return false;
        }
    }
    o.conn = conn.keywords();
    return o.ordem.empty() != o.reclassificacao.empty();
}

// "host=... port=... dbname=..." of the session, without credentials, quoted for libpq.
std::string serverNameOf(PGconn* c) {
    auto quoted = [](const char* v) {
        std::string out = "'";
        for (const char* p = v; *p; ++p) {
            if (*p == '\'' || *p == '\\') out += '\\';
            out += *p;
        }
        return out + "'";
    };
    std::string s;
    if (const char* h = PQhost(c); h && *h) s += "host=" + quoted(h) + " ";
    if (const char* p = PQport(c); p && *p) s += "port=" + quoted(p) + " ";
    s += "dbname=" + quoted(PQdb(c));
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!parse(argc, argv, opt)) {
        usage();
        return 2;
    }
    try {
        auto kw = opt.conn;
        kw.emplace_back("application_name", "planning-webhook-tool");
        auto shared = db::Connection::open(kw);
        // The same preparation the ERP gives its session before the module uses it.
        shared->exec("SET ROLE \"TAVIX_USER\"");
        shared->exec(shared->dialect().callProcedure(QStringLiteral("TAVIX.SET_NLS_PARAMETERS"), {}));
        shared->exec(
            shared->dialect().callProcedure(QStringLiteral("TAVIX.PKG_TAVIX.SET_EMPRESA"), {QStringLiteral("empresa")}),
            {{QStringLiteral("empresa"), QString::fromStdString(opt.company)}});

        // The integration session logs in as the same user; libpq finds the
        // password where it found it for the first one.
        db::SessionParams params;
        params.set("SERVER NAME", serverNameOf(shared->handle()));
        params.set("USER NAME", PQuser(shared->handle()));
        params.set("DEFAULT COMPANY", opt.company);
        const auto http = integration::HttpSettings::fromEnvironment();
        if (opt.enviar) {
            integration::TConexao console(*shared, params, http);
            const char* recurso = opt.ordem.empty() ? "Reclassificacao" : "OrdemProducao";
            if (!console.RecursoHabilitado(integration::kApiWebhooks, recurso))
                std::fprintf(stderr, "Webhook %s desabilitado no console de integração: nada será enviado.\n", recurso);
        }

        if (!opt.ordem.empty()) {
            integration::TOrdem_Producao webhook(*shared, params, http);
            if (opt.enviar) {
                const std::string r = webhook.Post_Ordem_Producao(opt.ordem, opt.operacao, "N");
                std::printf("%s\n", r.c_str());
                return r == "OK" ? 0 : 1;
            }
            auto conexao = webhook.novaConexao();
            std::printf("%s\n",
                        integration::TOrdem_Producao::MontaDocumento(*conexao, opt.ordem, opt.operacao).c_str());
            return 0;
        }
        integration::TReclassificacao webhook(*shared, params, http);
        if (opt.enviar) {
            const std::string r = webhook.Post_Reclassificacao(opt.reclassificacao, opt.operacao, opt.tipo, "N");
            std::printf("%s\n", r.c_str());
            return r == "OK" ? 0 : 1;
        }
        auto doc = integration::TReclassificacao::MontaDocumento(*shared, opt.reclassificacao, opt.operacao, opt.tipo);
        if (!doc) {
            std::fprintf(stderr, "Reclassificação %s (%s) sem cabeçalho: nada seria enviado.\n",
                         opt.reclassificacao.c_str(), opt.tipo.c_str());
            return 0;
        }
        std::printf("%s\n", doc->c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
