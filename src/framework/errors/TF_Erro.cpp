#include "TF_Erro.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "TF_ProcessarContabilizacaoInconsistencia.h"
#include "TechnicalMessage.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "framework/core/Guard.h"
#include "framework/core/Screenshots.h"
#include "framework/report/ReportEnvironment.h"

namespace {

QPixmap backgroundPicture(QSize size) {
    QPixmap pix(size);
    pix.fill(Qt::white);
    QPainter p(&pix);
    QLinearGradient band(0, 0, 0, 26);
    band.setColorAt(0, QColor(0x1f, 0x3a, 0x6b));
    band.setColorAt(1, QColor(0x3b, 0x6e, 0xb5));
    p.fillRect(QRect(0, 0, size.width(), 26), band);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(10, 0, size.width() - 20, 26), Qt::AlignVCenter | Qt::AlignLeft, TF_Erro::tr("Mensagem"));
    p.setPen(QColor(0x1f, 0x3a, 0x6b));
    p.drawRect(QRect(0, 0, size.width() - 1, size.height() - 1));
    return pix;
}

}  // namespace

TF_Erro::TF_Erro(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_Erro"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(479, 208);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 479, 208);

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(24, 48, 53, 57);
    Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));
    Image2->setAlignment(Qt::AlignCenter);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(100, 44, 305, 90);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette memoPal = Memo1->palette();
    memoPal.setColor(QPalette::Text, QColor(0, 0, 128));
    memoPal.setColor(QPalette::Base, Qt::white);
    Memo1->setPalette(memoPal);
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    Memo1->installEventFilter(this);

    SpeedButton1 = new QPushButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setGeometry(364, 164, 90, 28);
    SpeedButton1->setFlat(true);
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    SpeedButton1->setDefault(true);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Copiarinformaestcnicas1 = PopupMenu1->addAction(QString());
    Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    Fechar1 = PopupMenu1->addAction(QString());
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    Fechar1->setShortcut(QKeySequence(Qt::Key_Return));

    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(Memo1->mapToGlobal(p)); });
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(Fechar1, &QAction::triggered, this, [this] { SpeedButton1Click(); });
    connect(Copiarinformaestcnicas1, &QAction::triggered, this, [this] { Copiarinformaestcnicas1Click(); });
    retranslateUi();

    showModal_ = fw::execOrCapture;
}

void TF_Erro::retranslateUi() {
    setWindowTitle(tr("Mensagem"));
    Image1->setPixmap(backgroundPicture(QSize(479, 208)));
    SpeedButton1->setText(tr("&OK"));
    Copiarinformaestcnicas1->setText(tr("Copiar informações técnicas"));
    Fechar1->setText(tr("Fechar"));
}

void TF_Erro::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QDialog::changeEvent(event);
}

bool TF_Erro::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Memo1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Fechar1->trigger();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TF_Erro::SpeedButton1Click() { done(QDialog::Accepted); }

QString TF_Erro::technicalInformation() const {
    const QString crlf = QStringLiteral("\r\n");
    QString shown = Memo1->toPlainText();
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), crlf);
    QString technical = sMensagemTecnica;
    technical.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), crlf);
    return QStringLiteral("****** Mensagem Exibida ******") + crlf + shown + crlf + crlf +
           QStringLiteral("****** Mensagem Técnica ******") + crlf + technical;
}

void TF_Erro::Copiarinformaestcnicas1Click() { QApplication::clipboard()->setText(technicalInformation()); }

void TF_Erro::Translate(const std::exception_ptr& error) noexcept {
    if (!error) return;
    try {
        std::rethrow_exception(error);
    } catch (const db::Abort&) {
        return;  // a refusal already told the user why
    } catch (...) {
    }
    Translate(fw::errorText(error));
}

void TF_Erro::Translate(const QString& rawMessage) noexcept {
    try {
        if (rawMessage.contains(QLatin1String("CTB_ONLINE")) && showAccountingInconsistencies()) return;
        showMessage(rawMessage);
    } catch (...) {
        // The last resort must not throw back into the event loop.
    }
}

QString TF_Erro::userText(const QString& raw) const {
    // The translation runs on the shared session. When it cannot (no session,
    // or the session's transaction is already aborted), the user still reads
    // the raw message rather than nothing.
    db::Connection* conn = fw::environmentConnection();
    if (!conn) return raw;
    try {
        const QVariant v = conn->scalar(QStringLiteral("select pkg_erro.mensagem_erro(:MENSAGEM) as mensagem"),
                                        {{QStringLiteral("MENSAGEM"), raw}});
        const QString text = v.toString();
        return text.trimmed().isEmpty() ? raw : text;
    } catch (...) {
        return raw;
    }
}

void TF_Erro::showMessage(const QString& raw) {
    const QString technical = fw::technicalMessage(raw);
    sMensagemTecnica = technical;
    Memo1->setPlainText(userText(technical));
    Memo1->setFocus();
    if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
    showModal_(*this);
}

bool TF_Erro::showAccountingInconsistencies() {
    db::Connection* conn = fw::environmentConnection();
    if (!conn) return false;
    bool shown = false;
    try {
        conn->exec(QStringLiteral("call pkg_inconsistencia_contabil.grava_inconsistencia()"));
        TF_ProcessarContabilizacaoInconsistencia form(*conn, this);
        try {
            if (form.reopen() > 0) {
                showModal_(form);
                shown = true;
            }
        } catch (...) {
            shown = false;
        }
    } catch (...) {
        shown = false;
    }
    // Emptied whatever happened above, so the next failure lists only its own rows.
    try {
        conn->exec(QStringLiteral("call pkg_inconsistencia_contabil.zera_inconsistencia()"));
    } catch (...) {
    }
    try {
        conn->exec(QStringLiteral("delete from tavix_fis.inconsistencia_contabilizacao"));
    } catch (...) {
    }
    return shown;
}
