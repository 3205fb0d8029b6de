// What the take-over dialogs share.
#include "takeover/okno_prevodu.h"

#include "core/data/HX_U_DM.h"
#include "core/session/HX_U_DMOPR.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkMemo.h"
#include "ui/session/okna_spravy.h"

#include <QtCore/QDir>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>

// Gives the take-over dialogs their common frame, connection fields, log, buttons and guarded
// background run. A dialog calls PridejSpojeni before VyplnSpojeni, and Protokol before Spust or
// UlozProtokol, because Protokol creates both the memo and the runner. When the run ends, the
// runner's signal leads to KonecBehu, which shows a failure and emits PrevodDokoncen.
TOknoPrevodu::TOknoPrevodu(const char *nazev, const QString &titulek, QWidget *parent) : TVkForm(parent) {
  setObjectName(QString::fromLatin1(nazev));
  setFormCaption(titulek);
  setBorderStyle(bsDialog);
  setMinMaxIkony(false);
  setPosition(poScreenCenter);
}

TVkEdit *TOknoPrevodu::Pole(const char *nazev, bool cteni) {
  auto *e = new TVkEdit(this);
  e->setObjectName(QString::fromLatin1(nazev));
  e->setCteni(cteni);
  return e;
}

QCheckBox *TOknoPrevodu::Box(QWidget *rodic, const char *nazev, const char *text, bool zaskrtnuto) {
  auto *b = new QCheckBox(QString::fromUtf8(text), rodic);
  b->setObjectName(QString::fromLatin1(nazev));
  b->setChecked(zaskrtnuto);
  return b;
}

namespace {

// The server as a nurse reads it: a socket folder on this computer is the local server, not a path.
QString popisZdroje(const QString &dataSource) {
  const auto [host, port] = hx::data::RozdelZdrojDat(dataSource);
  if (host.isEmpty() || host.startsWith(QLatin1Char('/')))
    return QStringLiteral("místní databázový server (tento počítač)");
  // The port is named only when it is known: host "srv" with port 5433 reads "server srv, port
  // 5433", with port 0 just "server srv".
  return port > 0 ? QStringLiteral("server %1, port %2").arg(host).arg(port) : QStringLiteral("server %1").arg(host);
}

} // namespace

void TOknoPrevodu::PridejSpojeni(QFormLayout *formular, const char *nazevUzivatele, const char *nazevHesla,
                                 const QString &popisDatabaze) {
  const char *nazvy[] = {"E_Poskytovatel", "E_Zdroj", "E_Databaze", nazevUzivatele, nazevHesla};
  const QString popisy[] = {QStringLiteral("Poskytovatel:"), QStringLiteral("Zdroj:"), popisDatabaze, QStringLiteral("Uživatel:"),
                            QStringLiteral("Heslo:")};
  // The position is the field's meaning from here on: 0 provider, 1 source, 2 database, 3 user, 4
  // password. VyplnSpojeni and the password lines below rely on it, so both arrays must keep this
  // order.
  for (int i = 0; i < 5; ++i) {
    m_spojeni[i] = Pole(nazvy[i], true);
    formular->addRow(popisy[i], m_spojeni[i]);
  }
  m_spojeni[4]->setEchoMode(QLineEdit::Password);
  // The run works over the program's own connection; the password is neither kept nor shown.
  m_spojeni[4]->setPlaceholderText(QStringLiteral("přihlášení programu"));
}

void TOknoPrevodu::VyplnSpojeni(const QString &uzivatel) {
  if (!HX_F_DM || !m_spojeni[0])
    return;
  m_spojeni[0]->setText(HX_F_DM->DataProvider.isEmpty() ? QStringLiteral("PostgreSQL") : HX_F_DM->DataProvider);
  m_spojeni[1]->setText(popisZdroje(HX_F_DM->DataSource));
  // The tooltip keeps the exact source, which the field's text simplifies.
  m_spojeni[1]->setToolTip(HX_F_DM->DataSource);
  m_spojeni[2]->setText(HX_F_DM->DatabaseName);
  m_spojeni[3]->setText(uzivatel);
}

TVkMemo *TOknoPrevodu::Protokol(const char *nazev) {
  auto *m = new TVkMemo(this);
  m->setObjectName(QString::fromLatin1(nazev));
  m->setCteni(true);
  m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  m->setMinimumHeight(160);
  m_memo = m;
  // The runner gets the memo and belongs to the dialog, so it is destroyed with it.
  m_beh = new hx::prevzeti::BehNaPozadi(m, this);
  connect(m_beh, &hx::prevzeti::BehNaPozadi::Skoncil, this, &TOknoPrevodu::KonecBehu);
  return m;
}

// Hands both buttons back through the references. Only the closing one is connected here; the
// dialog has to connect Import itself.
QHBoxLayout *TOknoPrevodu::Tlacitka(QPushButton *&import, QPushButton *&konec) {
  auto *radek = new QHBoxLayout;
  radek->addStretch();
  import = new QPushButton(QStringLiteral("Import"), this);
  import->setObjectName(QStringLiteral("b_import"));
  import->setDefault(true);
  konec = new QPushButton(QStringLiteral("Konec importu"), this);
  konec->setObjectName(QStringLiteral("B_konec"));
  TlacitkoZrusit = konec;
  radek->addWidget(import);
  radek->addWidget(konec);
  connect(konec, &QPushButton::clicked, this, [this] { Zavri(); });
  return radek;
}

// Saves the log as it stands in the memo, line by line. An empty folder name means the current
// directory.
void TOknoPrevodu::UlozProtokol(const QString &adresar) {
  hx::prevzeti::ProtokolPrevodu p;
  for (const QString &r : m_memo->toPlainText().split(QLatin1Char('\n')))
    p.Pridej(r);
  p.Uloz(QDir(QDir::fromNativeSeparators(adresar.trimmed())).filePath(QStringLiteral("protokol.txt")));
}

bool TOknoPrevodu::SmiImportovat(const QString &pravo, const QString &textBezSpravce) {
  // Both gates must be passed: administrator first, then the named right. Without the data module
  // the answer is the same refusal.
  if (!HX_F_DM || !HX_F_DM->IsUserSysAdmin(HX_F_DM->Rec_Akt_Uzivatel.UserName)) {
    hx::session::Zprava(this, QMessageBox::Critical, FormCaption(), textBezSpravce);
    return false;
  }
  return hx::session::MaPravo(pravo, OpravneniAktualizace, FormCaption());
}

// True means a run is under way and the user has been told, so the caller must not start another.
bool TOknoPrevodu::Probiha() {
  if (!Bezi())
    return false;
  hx::session::Zprava(this, QMessageBox::Information, FormCaption(), QStringLiteral("Převod dat již probíhá, počkejte na jeho dokončení."));
  return true;
}

void TOknoPrevodu::Spust(hx::prevzeti::BehNaPozadi::Prace prace) { m_beh->Spust(std::move(prace)); }

// Closing is refused during a run, since the runner and its memo belong to this window.
bool TOknoPrevodu::FormCloseQuery() {
  if (!Bezi())
    return true;
  hx::session::Zprava(this, QMessageBox::Information, FormCaption(), QStringLiteral("Převod dat probíhá. Okno lze zavřít po jeho dokončení."));
  return false;
}

void TOknoPrevodu::KonecBehu(bool ok) {
  const hx::prevzeti::VysledekPrevodu v = m_beh->Vysledek();
  // With potvrzeno set, the error is shown alone, because the sentence that the database stayed
  // unchanged is kept for runs without it.
  if (!ok && v.potvrzeno)
    hx::session::Zprava(this, QMessageBox::Critical, FormCaption(), v.chyba);
  else if (!ok)
    hx::session::Zprava(this, QMessageBox::Critical, FormCaption(),
                        QStringLiteral("Převod dat byl přerušen, databáze zůstala beze změny.\n\n") + v.chyba);
  // Emitted after success and failure alike, and only once the message has been closed.
  Q_EMIT PrevodDokoncen(ok);
}
