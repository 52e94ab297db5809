#pragma once
// The rules of manual raw-material weighings (tavix_pec.pesagem_desossa rows with
// forma_entrada 'M') that do not need a window: when Enter in the weight field stores the
// weighing, which production lots a user may weigh into, and how a weighing is stored with
// its piece number.
//
// The piece number is the raw material's highest number plus one, taken when the row is
// stored and under a lock of the raw material: floor terminals weigh the same raw material
// at the same time, and a number read earlier (when the product was typed) could already be
// theirs.
#include <QCoreApplication>
#include <QString>
#include <QVariant>

namespace db {
class Connection;
}

namespace rawmaterials::manual {

// Enter in the weight field stores the weighing when the lot and the product are typed and
// the weight reads as a number above 0 ("2,5" as the plant types it, or "2.5").
bool enterStoresWeighing(const QString& lotText, const QString& productText, const QString& weightText);

// The lot lookup of the manual dialog: the active production lots of :CODIGO_EMPRESA that the
// user :USUARIO may use (compared as a value, bound), and with `byFamily` only the lots of the
// family :ID_FAMILIA.
QString lotLookupSql(bool byFamily);

struct LotCheck {
    Q_DECLARE_TR_FUNCTIONS(TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual)
public:
    // A typed lot number: its id when it is an active lot of the company open to the user
    // (and of the family, with `byFamily`); otherwise an invalid QVariant and, in `message`,
    // why it is refused.
    static QVariant accept(db::Connection& connection, const QVariant& company, const QVariant& lotNumber,
                           const QString& user, bool byFamily, const QVariant& family, QString* message);
};

struct Weighing {
    QVariant idOrdemProducao;  // the raw material weighed
    QVariant sequencialProduto;
    QVariant idParametroLote;
    double peso = 0;
    QString usuario;
};

// Stores a manual weighing in the caller's transaction (or in one of its own) and returns the
// piece number it got.
int storeWeighing(db::Connection& connection, const Weighing& weighing);

}  // namespace rawmaterials::manual
