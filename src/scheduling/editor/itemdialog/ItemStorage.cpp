// Storage, tares and destination of the item: the rules and the checks of the controls.
// The controls themselves are built in ItemStorageUi.cpp, the technical sheet is loaded in
// ItemStorageSheet.cpp.
#include "ItemStorage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

#include "ItemDialogHost.h"
#include "ItemStorageSql.h"
#include "TF_ProgramacaoOrdemProducaoDetalheItem.h"
#include "U_TAVIX.h"
#include "db/Connection.h"
#include "db/Values.h"
#include "editor/FormWidgets.h"
#include "framework/core/Messages.h"

namespace itemdialog {

namespace {

// Null is tested first, so an unset flag counts as off, and the numeric comparison lets 1, 1.0 and
// the text "1" all count as on.
bool isOne(const QVariant& v) { return !db::isNullValue(v) && v.toDouble() == 1; }
QString text(const QVariant& v) { return db::isNullValue(v) ? QString() : v.toString().trimmed(); }

// A warehouse number as the messages print it ("104").
QString warehouseText(const QVariant& v) {
    if (db::isNullValue(v)) return {};
    // A code that does not convert to a number is printed as it stands instead of turning into 0.
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? db::formatNumber(d, QString()) : v.toString();
}

}  // namespace

ItemStorage::ItemStorage(TF_ProgramacaoOrdemProducaoDetalheItem& dialog)
    : QObject(nullptr),
      Q_LinhaProducaoDestino(nullptr, QStringLiteral("Q_LinhaProducaoDestino")),
      Q_ProcessoDestino(nullptr, QStringLiteral("Q_ProcessoDestino")),
      qryFichaTecnica(nullptr, QStringLiteral("qryFichaTecnica")),
      Q_Item(nullptr, QStringLiteral("Q_Item")),
      Q_ItemComponente(nullptr, QStringLiteral("Q_ItemComponente")),
      Q_Processo(nullptr, QStringLiteral("Q_Processo")),
      Q_Unidade(nullptr, QStringLiteral("Q_Unidade")),
      dlg_(dialog) {
    // Only the query texts are set here. Each dataset gets its connection and parameters just
    // before it is opened, because the dialog's item may be on another connection by then.
    Q_LinhaProducaoDestino.sql() = sql::linhaProducaoDestino();
    Q_ProcessoDestino.sql() = sql::processoDestino();
    qryFichaTecnica.sql() = sql::fichaTecnica();
    Q_Item.sql() = sql::itensFicha();
    Q_ItemComponente.sql() = sql::itensComponente();
    Q_Processo.sql() = sql::processosFicha();
    Q_Unidade.sql() = sql::unidadesFicha();
}

ItemStorage::~ItemStorage() = default;

// The item's own connection comes first, so the lookups here read through the same connection as
// the item being edited; the host's database serves only when the item has none.
db::Connection* ItemStorage::connection() const {
    db::Connection* c = dlg_.item().connection();
    return c ? c : &host::dataBase();
}

QVariant ItemStorage::item(const char* name) const { return dlg_.itemValue(QLatin1String(name)); }

void ItemStorage::set(const char* name, const QVariant& value) { dlg_.setItem(QLatin1String(name), value); }

// --- storage defaults of the product -----------------------------------------------------------

void ItemStorage::productStorageDefaults() {
    // The product's flag decides both the tick and the lock: 1 ticks the box and disables it, so
    // the user cannot turn it off for this item, while 0 leaves it unticked and open to choice.
    // The item's field is then written as a plain 1 or 0, never null.
    const QVariant automatic = dlg_.produto(QStringLiteral("ENDERECAR_AUTOMATICAMENTE"));
    if (DBCheckEnderecar) {
        DBCheckEnderecar->setChecked(isOne(automatic));
        DBCheckEnderecar->setEnabled(db::toNumber(automatic) == 0);
    }
    set("ENDERECAR_AUTOMATICAMENTE", db::toNumber(automatic) == 1 ? 1 : 0);

    // The three address fields are written together in both branches. Emptying them when the
    // product has no address keeps the address of a previously chosen product from staying on the
    // item.
    if (db::toNumber(dlg_.produto(QStringLiteral("ID_ENDERECO_ALMOXARIFADO"))) != 0) {
        set("ID_ENDERECO_ALMOXARIFADO", dlg_.produto(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")));
        set("DESCRICAO_ENDERECO", dlg_.produto(QStringLiteral("DESCRICAO_ENDERECO")));
        set("CODIGO_ENDERECO", dlg_.produto(QStringLiteral("CODIGO_ENDERECO")));
    } else {
        set("ID_ENDERECO_ALMOXARIFADO", QVariant());
        set("DESCRICAO_ENDERECO", QVariant());
        set("CODIGO_ENDERECO", QVariant());
    }
    // The room is a code: "0" stands for none as an empty one does.
    const QString room = text(dlg_.produto(QStringLiteral("CODIGO_CAMARA")));
    if (!room.isEmpty() && room != QLatin1String("0")) {
        set("CODIGO_CAMARA", dlg_.produto(QStringLiteral("CODIGO_CAMARA")));
        set("DESCRICAO_CAMARA", dlg_.produto(QStringLiteral("DESCRICAO_CAMARA")));
    } else {
        set("CODIGO_CAMARA", QVariant());
        set("DESCRICAO_CAMARA", QVariant());
    }
}

// This only ever locks. With a product flag of 1 an enabled box is disabled, its tick untouched;
// with any other value the box keeps the state it already has, so it can run after other steps
// without undoing them.
void ItemStorage::showAutoAddressLock() {
    if (DBCheckEnderecar && isOne(dlg_.produto(QStringLiteral("ENDERECAR_AUTOMATICAMENTE"))) &&
        DBCheckEnderecar->isEnabled())
        DBCheckEnderecar->setEnabled(false);
}

// --- room -------------------------------------------------------------------------------------------

void ItemStorage::B_CamaraClick() {
    // The enabled state is checked here too, since the handler can be called by something other
    // than a click on the button, and a locked room must then stay as it is.
    if (!B_Camara || !B_Camara->isEnabled()) return;
    TF_ProgramacaoOrdemProducaoDetalheItem::focus(DBEdit_Camara);
    // The choice is limited to rooms of the production line's warehouse. An invalid result means
    // nothing was picked, and the item is left untouched.
    const QVariant code = dlg_.lookup(
        sql::lookupCamara(),
        {{QStringLiteral("CODIGO_ALMOXARIFADO"), dlg_.lineRowValue(QStringLiteral("codigo_almoxarifado_producao"))}});
    if (!code.isValid()) return;
    set("CODIGO_CAMARA", code);
    // Running the field's exit sends the picked code through the same checks as a typed one, which
    // fills in the description and drops an address belonging to another room.
    dlg_.runExit(DBEdit_Camara);
}

// Resolves the room code on leaving the field. There are three outcomes: an empty code clears room
// and address, an unknown code is reported, and a known code brings its description and is then
// compared with the stored address. Nothing is written unless the item is being inserted or
// changed.
void ItemStorage::DBEdit_CamaraExit() {
    if (!dlg_.insertingOrChanging()) return;
    const QString code = dlg_.itemText(QStringLiteral("CODIGO_CAMARA")).trimmed();
    if (code.isEmpty()) {
        // Without a room there is no address either.
        set("DESCRICAO_CAMARA", QVariant());
        set("ID_ENDERECO_ALMOXARIFADO", QVariant());
        set("CODIGO_ENDERECO", QVariant());
        set("DESCRICAO_ENDERECO", QVariant());
        return;
    }
    // Any warehouse of an allowed company: only the lookup keeps to the line's warehouse.
    const db::Result r = connection()->query(sql::camara(), {{QStringLiteral("CODIGO_CAMARA"), code}});
    // The typed code stays in the field so that it can be corrected; only the description, which
    // would belong to another room, is emptied before the focus goes back.
    if (r.rowCount() == 0) {
        fw::Messages::error(
            tr("Atenção! Câmara não encontrada ou não pertence a Empresa conectada. Por favor, verifique!"), {}, &dlg_);
        set("DESCRICAO_CAMARA", QVariant());
        TF_ProgramacaoOrdemProducaoDetalheItem::focus(DBEdit_Camara);
        return;
    }
    set("DESCRICAO_CAMARA", r.value(0, QStringLiteral("descricao")));
    // The item stores the address only: an address of another room would bring the old
    // room back on the next reading, so it goes with the room it belongs to.
    const QVariant address = item("ID_ENDERECO_ALMOXARIFADO");
    // The query gives a row only when the stored address lies in the typed room. For example, with
    // address 50 in room "02" and "03" typed, the scalar comes back null and all three address
    // fields are emptied; with "02" typed it returns 1 and they stay.
    if (!db::isNullValue(address) && db::isNullValue(connection()->scalar(
                                         QStringLiteral("select 1 from tavix_mat.endereco_almoxarifado e\n"
                                                        "  join tavix_mat.camara c on c.id_camara = e.id_camara\n"
                                                        " where e.id_endereco_almoxarifado = cast(:ID as numeric)\n"
                                                        "   and c.codigo_camara = cast(:CODIGO_CAMARA as varchar)"),
                                         {{QStringLiteral("ID"), address}, {QStringLiteral("CODIGO_CAMARA"), code}}))) {
        set("ID_ENDERECO_ALMOXARIFADO", QVariant());
        set("CODIGO_ENDERECO", QVariant());
        set("DESCRICAO_ENDERECO", QVariant());
    }
    // A room that exists but has a blank description is reported as well. By now the item has been
    // updated, so this only warns and returns the focus.
    if (text(r.value(0, QStringLiteral("descricao"))).isEmpty()) {
        fw::Messages::error(tr("Código de Câmara não cadastrado no sistema!"), {}, &dlg_);
        TF_ProgramacaoOrdemProducaoDetalheItem::focus(DBEdit_Camara);
    }
}

// --- address -------------------------------------------------------------------------------------

void ItemStorage::B_EnderecoClick() {
    if (!B_Endereco || !B_Endereco->isEnabled()) return;
    const QString room = dlg_.itemText(QStringLiteral("CODIGO_CAMARA")).trimmed();
    // The room is required before the lookup opens because it is one of the lookup's two filters,
    // next to the line's warehouse.
    if (room.isEmpty()) {
        fw::Messages::error(tr("Atenção! Informe uma Câmara!"), {}, &dlg_);
        TF_ProgramacaoOrdemProducaoDetalheItem::focus(DBEdit_Camara);
        return;
    }
    TF_ProgramacaoOrdemProducaoDetalheItem::focus(DBEdit_Endereco);
    const QVariant code = dlg_.lookup(
        sql::lookupEndereco(),
        {{QStringLiteral("CODIGO_ALMOXARIFADO"), dlg_.lineRowValue(QStringLiteral("codigo_almoxarifado_producao"))},
         {QStringLiteral("CODIGO_CAMARA"), room}});
    if (!code.isValid()) return;
    set("CODIGO_ENDERECO", code);
    // The pick sets only the code. The exit finds the matching address id, which is what the item
    // stores.
    dlg_.runExit(DBEdit_Endereco);
}

// Turns the typed code into an address id, searching with the code, the line's warehouse and the
// item's room together. The room must therefore be filled in first; without one the search is not
// made and the focus goes to the room.
void ItemStorage::DBEdit_EnderecoExit() {
    if (!dlg_.insertingOrChanging()) return;
    const QString code = dlg_.itemText(QStringLiteral("CODIGO_ENDERECO")).trimmed();
    if (code.isEmpty()) {
        // An emptied code takes the stored address away too, or it would still be saved.
        set("DESCRICAO_ENDERECO", QVariant());
        set("ID_ENDERECO_ALMOXARIFADO", QVariant());
        return;
    }
    const QString room = dlg_.itemText(QStringLiteral("CODIGO_CAMARA")).trimmed();
    if (room.isEmpty()) {
        fw::Messages::error(tr("Atenção! É necessário informar a Câmara!"), {}, &dlg_);
        TF_ProgramacaoOrdemProducaoDetalheItem::focus(DBEdit_Camara);
        return;
    }
    const QVariant warehouse = dlg_.lineRowValue(QStringLiteral("codigo_almoxarifado_producao"));
    const db::Result r = connection()->query(sql::endereco(), {{QStringLiteral("BUSCA"), code},
                                                               {QStringLiteral("CODIGO_ALMOXARIFADO"), warehouse},
                                                               {QStringLiteral("CODIGO_CAMARA"), room}});
    // The first row is taken when several match, and description and id come from that same row so
    // that they agree.
    if (r.rowCount() > 0) {
        set("DESCRICAO_ENDERECO", r.value(0, QStringLiteral("descricao")));
        set("ID_ENDERECO_ALMOXARIFADO", r.value(0, QStringLiteral("id_endereco_almoxarifado")));
        return;
    }
    fw::Messages::error(tr("Endereço não cadastrado no sistema ou não pertence ao almoxarifado de produção: ") +
                            warehouseText(warehouse) +
                            tr(" configurado na linha de produção ou não está ativo! Verifique!"),
                        {}, &dlg_);
    // Unlike an unknown room, an unknown address does not keep its typed code: code, description
    // and id are all emptied after the message.
    TF_ProgramacaoOrdemProducaoDetalheItem::focus(DBEdit_Endereco);
    set("CODIGO_ENDERECO", QVariant());
    set("DESCRICAO_ENDERECO", QVariant());
    // The address typed before this one is not kept behind an empty code.
    set("ID_ENDERECO_ALMOXARIFADO", QVariant());
}

// --- tares -------------------------------------------------------------------------------------------

void ItemStorage::productTares() {
    set("TARA_TERCIARIA", dlg_.produto(QStringLiteral("TARA_TERCIARIA")));
    set("TARA_PRIMARIA", dlg_.produto(QStringLiteral("TARA_EMBALAGEM")));
    set("TARA_SECUNDARIA", dlg_.produto(QStringLiteral("TARA_CAIXA")));
}

// The tick is not stored anywhere; it is worked out from the two tares. With TARA_EMBALAGEM at 0
// and TARA_ORDEM_PRODUCAO at 0.35 the box is ticked, and with both at 0 it is not.
void ItemStorage::showTare() {
    if (!chkModificarTara) return;
    chkModificarTara->setChecked(db::toNumber(item("TARA_EMBALAGEM")) > 0 ||
                                 db::toNumber(item("TARA_ORDEM_PRODUCAO")) > 0);
    // Called directly because setChecked() emits no signal when the state stays the same, and the
    // fields must match the box even then.
    tareClickRule();
}

void ItemStorage::chkModificarTaraClick() { tareClickRule(); }

// Shared by the click, by showTare() and by enableTareCheck(). A disabled box ends it at once,
// leaving the fields' read-only state and colour as they were.
void ItemStorage::tareClickRule() {
    if (!chkModificarTara || !chkModificarTara->isEnabled()) return;
    const bool modify = chkModificarTara->isChecked();
    for (QLineEdit* e : {DBEdit11, DBEdit13}) {
        if (!e) continue;
        e->setReadOnly(!modify);
        editor::ui::paint(e, modify ? editor::ui::FieldColour::Window : editor::ui::FieldColour::BtnFace);
    }
    // Clearing the box removes the modified tares, but only while the item is being inserted or
    // changed, so merely showing an item writes nothing to it. A tare of 0.35 becomes null here.
    if (!modify && dlg_.insertingOrChanging()) {
        // A tare already empty (or zero) stays as it is: nothing changed.
        for (const char* column : {"TARA_EMBALAGEM", "TARA_ORDEM_PRODUCAO"})
            if (db::toNumber(item(column)) != 0) set(column, QVariant());
    }
}

void ItemStorage::enableTareCheck() {
    if (!chkModificarTara) return;
    bool enabled = true;
    // Outside read-only mode the box is always enabled. In read-only mode it opens only when
    // SITUACAO is not "C" and the production line has a row whose EDITAR_MODIFICAR_TARA is 1.
    if (dlg_.readOnlyMode()) {
        // A null pointer here stands for no editor, a closed line dataset or a missing column. It
        // is tested before the editor is used again below, so that later call is reached only when
        // an editor exists.
        const db::Field* editable =
            dlg_.editor() && dlg_.editor()->productionLine().isActive()
                ? dlg_.editor()->productionLine().findField(QStringLiteral("EDITAR_MODIFICAR_TARA"))
                : nullptr;
        enabled = dlg_.itemText(QStringLiteral("SITUACAO")) != QLatin1String("C") && editable &&
                  !dlg_.editor()->productionLine().isEmpty() && isOne(editable->value());
    }
    // The state must be set before the rule runs, because tareClickRule() does nothing on a
    // disabled box.
    chkModificarTara->setEnabled(enabled);
    // The tare fields follow the box from here on: on a locked item they open exactly
    // when the line lets its tare be changed and the box is ticked.
    if (enabled) tareClickRule();
}

// --- destination ----------------------------------------------------------------------------------

void ItemStorage::showDestination() {
    // A null flag counts as off, so both combos start out disabled for an item that has never had
    // it set.
    habilitaGeraConsumoAutomaticoOutraOP(isOne(item("GERA_CONSUMO_AUTO_OP_DESTINO")));
}

// The dataset is closed before the connection and parameter change, so that opening it runs the
// query again for the new line instead of keeping the rows of the previous one.
void ItemStorage::openProcessoDestino(const QVariant& line) {
    Q_ProcessoDestino.close();
    Q_ProcessoDestino.setConnection(connection());
    Q_ProcessoDestino.params().set(QStringLiteral("ID_LINHA_PRODUCAO"), line);
    Q_ProcessoDestino.open();
}

// Opens or closes the two destination lists and makes the combos follow. It writes nothing to the
// item, so it serves both for showing a stored item and for a click on the box.
void ItemStorage::habilitaGeraConsumoAutomaticoOutraOP(bool status) {
    Q_ProcessoDestino.close();
    if (status) {
        // The processes are first listed for the line stored in the item; picking another line
        // reloads them through cmbLinhaProducaoDestinoCloseUp().
        openProcessoDestino(item("ID_LINHA_PRODUCAO_DESTINO"));
        Q_LinhaProducaoDestino.close();
        Q_LinhaProducaoDestino.setConnection(connection());
        // Never the order's own line: its production is consumed by another line's order.
        Q_LinhaProducaoDestino.params().set(QStringLiteral("ID_LINHA_PRODUCAO"),
                                            dlg_.orderValue(QStringLiteral("ID_LINHA_PRODUCAO")));
        Q_LinhaProducaoDestino.open();
    } else {
        // The stored destination stays; it is only out of reach.
        Q_LinhaProducaoDestino.close();
    }
    for (QComboBox* c : {cmbLinhaProducaoDestino, cmbProcessoDestino}) {
        if (!c) continue;
        c->setEnabled(status);
        editor::ui::paint(c, status ? editor::ui::FieldColour::Window : editor::ui::FieldColour::BtnFace);
    }
}

void ItemStorage::ckbGeraConsumoAutomaticoOutraOPClick() {
    // Changes of the box before the dialog is visible are ignored; during that time
    // showDestination() sets the state from the item.
    if (!dlg_.isVisible() || !ckbGeraConsumoAutomaticoOutraOP) return;
    habilitaGeraConsumoAutomaticoOutraOP(ckbGeraConsumoAutomaticoOutraOP->isChecked());
}

// Reloads the processes for the line just picked. The line is read from the combo and not from the
// item, so the result does not depend on whether the item has already received the new value. With
// no selection or a null line the current list stays open.
void ItemStorage::cmbLinhaProducaoDestinoCloseUp() {
    if (!cmbLinhaProducaoDestino || cmbLinhaProducaoDestino->currentIndex() < 0) return;
    const QVariant line = cmbLinhaProducaoDestino->currentData();
    if (db::isNullValue(line)) return;
    openProcessoDestino(line);
}

}  // namespace itemdialog
