#include "takeover/HX_U_PRE03.h"

#include "core/data/HX_U_DM.h"
#include "core/data/UzivatelParametry.h"
#include "core/data/records_practice.h"
#include "core/session/HX_U_DMOPR.h"
#include "takeover/prevod_dbf.h"
#include "takeover/prevod_mudr.h"
#include "takeover/skript_pascal.h"
#include "ui/infra/VkDirectoryEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkMemo.h"
#include "ui/infra/zprava.h"
#include "ui/session/okna_spravy.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <memory>

HX_FORMULAR(THX_F_PRE03, HX_F_PRE03)

namespace {
const QString kTitulek = QStringLiteral("HX - Import dat z programu MUDr DOS");

TVkEdit *pole(QWidget *rodic, const char *nazev, bool cteni) {
  auto *e = new TVkEdit(rodic);
  e->setObjectName(QString::fromLatin1(nazev));
  e->setCteni(cteni);
  return e;
}
QCheckBox *box(QWidget *rodic, const char *nazev, const char *text, bool zaskrtnuto) {
  auto *b = new QCheckBox(QString::fromUtf8(text), rodic);
  b->setObjectName(QString::fromLatin1(nazev));
  b->setChecked(zaskrtnuto);
  return b;
}
} // namespace

THX_F_PRE03::THX_F_PRE03(QWidget *parent) : TVkForm(parent), SlozkaSkriptu(QDir::currentPath()) {
  setObjectName(QStringLiteral("HX_F_PRE03"));
  setFormCaption(kTitulek);
  setBorderStyle(bsDialog);
  setMinMaxIkony(false);
  setPosition(poScreenCenter);
  auto *svisle = new QVBoxLayout(this);
  auto *formular = new QFormLayout;
  E_Poskytovatel = pole(this, "E_Poskytovatel", true);
  E_Zdroj = pole(this, "E_Zdroj", true);
  E_Databaze = pole(this, "E_Databaze", true);
  E_UserName = pole(this, "E_UserName", true);
  // The run signs in with the session's own login: the password is neither kept nor shown.
  E_Password = pole(this, "E_Password", true);
  E_Password->setEchoMode(QLineEdit::Password);
  E_Directory = new TVkDirectoryEdit(this);
  E_Directory->setObjectName(QStringLiteral("E_Directory"));
  E_Directory->DialogTitle = QStringLiteral("Adresář pro import");
  E_Pracoviste = pole(this, "E_Pracoviste", false);
  E_Lekar = pole(this, "E_Lekar", false);
  E_Ordinace = pole(this, "E_Ordinace", false);
  E_Registrator = pole(this, "E_Registrator", false);
  formular->addRow(QStringLiteral("Poskytovatel:"), E_Poskytovatel);
  formular->addRow(QStringLiteral("Zdroj:"), E_Zdroj);
  formular->addRow(QStringLiteral("Databaze:"), E_Databaze);
  formular->addRow(QStringLiteral("Username:"), E_UserName);
  formular->addRow(QStringLiteral("Password:"), E_Password);
  formular->addRow(QStringLiteral("Adresář pro import:"), E_Directory);
  formular->addRow(QStringLiteral("Pracoviště:"), E_Pracoviste);
  formular->addRow(QStringLiteral("Lékař:"), E_Lekar);
  formular->addRow(QStringLiteral("Ordinace:"), E_Ordinace);
  formular->addRow(QStringLiteral("Registrátor:"), E_Registrator);
  svisle->addLayout(formular);

  auto *nastaveni = new QGroupBox(QStringLiteral("Nastavení importu"), this);
  auto *skupiny = new QHBoxLayout(nastaveni);
  auto *importovat = new QGroupBox(QStringLiteral("Importovat"), nastaveni);
  auto *vImport = new QVBoxLayout(importovat);
  CB_NahKart = box(importovat, "CB_NahKart", "Kartotéka", true);
  CB_NahDek = box(importovat, "CB_NahDek", "Nálezy", true);
  CB_NahOcko = box(importovat, "CB_NahOcko", "Očkování", true);
  CB_NahProh = box(importovat, "CB_NahProh", "Prohlídky", true);
  auto *smazat = new QGroupBox(QStringLiteral("Smazat předch. převod"), nastaveni);
  auto *vSmazat = new QVBoxLayout(smazat);
  CB_MazKart = box(smazat, "CB_MazKart", "Kartotéka + vše", false);
  CB_MazDek = box(smazat, "CB_MazDek", "Nálezy", true);
  CB_MazOcko = box(smazat, "CB_MazOcko", "Očkování", false);
  CB_MazProh = box(smazat, "CB_MazProh", "Prohlídky", false);
  for (QCheckBox *b : {CB_NahKart, CB_NahDek, CB_NahOcko, CB_NahProh})
    vImport->addWidget(b);
  for (QCheckBox *b : {CB_MazKart, CB_MazDek, CB_MazOcko, CB_MazProh})
    vSmazat->addWidget(b);
  skupiny->addWidget(importovat);
  skupiny->addWidget(smazat);
  svisle->addWidget(nastaveni);

  M_Protokol = new TVkMemo(this);
  M_Protokol->setObjectName(QStringLiteral("M_Protokol"));
  M_Protokol->setCteni(true);
  M_Protokol->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  M_Protokol->setMinimumHeight(160);
  svisle->addWidget(M_Protokol, 1);
  auto *tlacitka = new QHBoxLayout;
  tlacitka->addStretch();
  b_import = new QPushButton(QStringLiteral("Import"), this);
  b_import->setObjectName(QStringLiteral("b_import"));
  b_import->setDefault(true);
  B_konec = new QPushButton(QStringLiteral("Konec importu"), this);
  B_konec->setObjectName(QStringLiteral("B_konec"));
  TlacitkoZrusit = B_konec;
  tlacitka->addWidget(b_import);
  tlacitka->addWidget(B_konec);
  svisle->addLayout(tlacitka);
  resize(560, 680);

  m_beh = new hx::prevzeti::BehNaPozadi(M_Protokol, this);
  connect(m_beh, &hx::prevzeti::BehNaPozadi::Skoncil, this, &THX_F_PRE03::konecBehu);
  connect(b_import, &QPushButton::clicked, this, &THX_F_PRE03::ProvedImport);
  connect(B_konec, &QPushButton::clicked, this, [this] { Zavri(); });
  for (QCheckBox *b : {CB_NahKart, CB_NahDek, CB_NahOcko, CB_NahProh})
    connect(b, &QCheckBox::toggled, this, &THX_F_PRE03::povoleni);
  povoleni();
}

THX_F_PRE03::~THX_F_PRE03() = default;

void THX_F_PRE03::povoleni() {
  const std::pair<QCheckBox *, QCheckBox *> dvojice[] = {
      {CB_NahKart, CB_MazKart}, {CB_NahDek, CB_MazDek}, {CB_NahOcko, CB_MazOcko}, {CB_NahProh, CB_MazProh}};
  for (const auto &[nahrat, smazat] : dvojice) {
    smazat->setEnabled(nahrat->isChecked());
    if (!nahrat->isChecked() && nahrat == CB_NahKart)
      smazat->setChecked(false);
  }
}

void THX_F_PRE03::ImportDat() {
  if (!HX_F_DM || !HX_F_DM->IsUserSysAdmin(HX_F_DM->Rec_Akt_Uzivatel.UserName)) {
    hx::session::Zprava(this, QMessageBox::Critical, kTitulek,
                        QStringLiteral("Import dat z aplikace MUDr. DOS mohou provádět pouze administrátoři databáze!"));
    return;
  }
  if (!hx::session::MaPravo(QStringLiteral("PRE03"), OpravneniAktualizace, kTitulek))
    return;
  E_Poskytovatel->setText(HX_F_DM->DataProvider);
  E_Zdroj->setText(HX_F_DM->DataSource);
  E_Databaze->setText(HX_F_DM->DatabaseName);
  E_UserName->setText(HX_F_DM->Rec_Akt_Uzivatel.UserName);
  E_Directory->setText(QDir::toNativeSeparators(SlozkaVymeny() + QStringLiteral("MUDR/")));
  E_Pracoviste->setText(HX_F_DM->Rec_Akt_Pracoviste.kod);
  E_Lekar->setText(HX_F_DM->Rec_Param_DokPoj.ICP);
  TRec_CisLek lekar;
  lekar.kod_icl = E_Lekar->text();
  lekar.datz = TDateTime::today();
  try {
    if (!lekar.kod_icl.isEmpty() && NactiRec_CisLek(lekar)) {
      E_Ordinace->setText(lekar.ordinace);
      E_Registrator->setText(lekar.registrator);
    }
  } catch (const EHX_Databaze &) {
    E_Ordinace->clear();
    E_Registrator->clear();
  }
  ShowModal();
}

void THX_F_PRE03::showEvent(QShowEvent *event) {
  TVkForm::showEvent(event);
  b_import->setFocus();
}

bool THX_F_PRE03::FormCloseQuery() {
  if (!Bezi())
    return true;
  hx::session::Zprava(this, QMessageBox::Information, kTitulek, QStringLiteral("Převod dat probíhá. Okno lze zavřít po jeho dokončení."));
  return false;
}

void THX_F_PRE03::ulozProtokol() {
  hx::prevzeti::ProtokolPrevodu p;
  for (const QString &r : M_Protokol->toPlainText().split(QLatin1Char('\n')))
    p.Pridej(r);
  p.Uloz(QDir(QDir::fromNativeSeparators(E_Directory->text().trimmed())).filePath(QStringLiteral("protokol.txt")));
}

void THX_F_PRE03::ProvedImport() {
  if (Bezi()) {
    hx::session::Zprava(this, QMessageBox::Information, kTitulek, QStringLiteral("Převod dat již probíhá, počkejte na jeho dokončení."));
    return;
  }
  auto chyba = [this](QWidget *pole, const QString &text) {
    hx::session::Zprava(this, QMessageBox::Critical, QStringLiteral("Chyba zadaných údajů"), text);
    pole->setFocus();
    ulozProtokol();
  };
  hx::prevzeti::NastaveniPrevoduMudr n;
  n.adresar = QDir::fromNativeSeparators(E_Directory->text().trimmed());
  n.pracoviste = E_Pracoviste->text().trimmed();
  n.lekar = E_Lekar->text().trimmed();
  n.ordinace = E_Ordinace->text().trimmed();
  n.registrator = E_Registrator->text().trimmed();
  n.uzivatel = HX_F_DM ? HX_F_DM->Rec_Akt_Uzivatel.UserName : QString();
  try {
    TRec_CisPrac prac;
    prac.kod = n.pracoviste;
    if (prac.kod.isEmpty() || !NactiRec_CisPrac(prac))
      return chyba(E_Pracoviste, QStringLiteral("Zadané pracoviště neexistuje!"));
    TRec_CisOrd ord;
    ord.kod = n.ordinace;
    if (ord.kod.isEmpty() || !NactiRec_CisOrd(ord))
      return chyba(E_Ordinace, QStringLiteral("Zadaná ordinace neexistuje!"));
    TRec_CisLek lekar;
    lekar.kod_icl = n.lekar;
    lekar.datz = TDateTime::today();
    if (lekar.kod_icl.isEmpty() || !NactiRec_CisLek(lekar))
      return chyba(E_Lekar, QStringLiteral("Zadaný lékař neexistuje!"));
    n.odbLekare = lekar.kod_odb;
    n.stredLekare = lekar.kod_var;
    if (!hx::prevzeti::JePlatnyRegistrator(n.registrator))
      return chyba(E_Registrator, QStringLiteral("Chybně zadaný kód registrátora!"));
  } catch (const EHX_Databaze &e) {
    hx::session::Zprava(this, QMessageBox::Critical, QStringLiteral("Chyba databázového spojení"),
                        QStringLiteral("Při pokusu o navázání spojení s databází došlo k chybě!\n") + e.zprava());
    return;
  }
  n.kartoteka = CB_NahKart->isChecked();
  n.dekursy = CB_NahDek->isChecked();
  n.ockovani = CB_NahOcko->isChecked();
  n.prohlidky = CB_NahProh->isChecked();
  n.smazatKartoteku = n.kartoteka && CB_MazKart->isChecked();
  n.smazatDekursy = n.dekursy && CB_MazDek->isChecked();
  n.smazatOckovani = n.ockovani && CB_MazOcko->isChecked();
  n.smazatProhlidky = n.prohlidky && CB_MazProh->isChecked();

  // Both scripts compile before anything is deleted; a script naming anything outside the interpreter does not.
  auto skriptOckovani = std::make_shared<hx::prevzeti::SkriptPascal>();
  auto skriptProhlidky = std::make_shared<hx::prevzeti::SkriptPascal>();
  auto preloz = [&](hx::prevzeti::SkriptPascal &s, const QString &soubor, const char *funkce, QCheckBox *box, const QString &uvod,
                    const QString &zaver) {
    QFile f(QDir(SlozkaSkriptu).filePath(soubor));
    QString chybaPrekladu;
    if (!f.open(QIODevice::ReadOnly))
      chybaPrekladu = QStringLiteral("Soubor %1 nelze otevřít: %2").arg(QDir::toNativeSeparators(f.fileName()), f.errorString());
    else if (!s.Kompiluj(QString::fromUtf8(f.readAll())))
      chybaPrekladu = s.ChybaKompilace();
    else if (!s.MaFunkci(QString::fromLatin1(funkce)))
      chybaPrekladu = QStringLiteral("Skript nemá funkci %1.").arg(QLatin1String(funkce));
    if (chybaPrekladu.isEmpty())
      return true;
    hx::session::Zprava(this, QMessageBox::Critical, QStringLiteral("Chyba kompilace"), uvod + chybaPrekladu + zaver);
    box->setFocus();
    ulozProtokol();
    return false;
  };
  if (n.ockovani &&
      !preloz(*skriptOckovani, hx::prevzeti::SouborSkriptuOckovani(), "PriradOckovani", CB_NahOcko,
              QStringLiteral("Během kompilace skriptovacího kódu pro převod očkování došlo k chybě!\n\n"),
              QStringLiteral("\n\nOpravte skriptovací kód pro převod dat očkování a pokuste se znovu o převod dat.")))
    return;
  if (n.prohlidky &&
      !preloz(*skriptProhlidky, hx::prevzeti::SouborSkriptuProhlidek(), "PriradProhlidku", CB_NahProh,
              QStringLiteral("Během kompilace skriptovacího kódu pro převod prohlídek došlo k chybě!\n\n"),
              QStringLiteral("\n\nOpravte skriptovací kód pro převod dat prohlídek a pokuste se znovu o převod dat.")))
    return;
  try {
    hx::data::VypujceneSpojeni s;
    const hx::prevzeti::PoctyMazani p = hx::prevzeti::SpoctiMazaniMudr(s.db(), n);
    if (!p.nic() && !hx::ui::dotaz(this, kTitulek, hx::prevzeti::OtazkaMazani(QStringLiteral("MUDr DOS"), p), true))
      return;
  } catch (const EHX_Databaze &e) {
    hx::session::Zprava(this, QMessageBox::Critical, kTitulek, e.zprava());
    return;
  }
  b_import->setEnabled(false);
  m_beh->Spust([n, skriptOckovani, skriptProhlidky](const QSqlDatabase &db, hx::prevzeti::ProtokolPrevodu &protokol) {
    hx::prevzeti::NastaveniPrevoduMudr m = n;
    m.skriptOckovani = skriptOckovani.get();
    m.skriptProhlidky = skriptProhlidky.get();
    return hx::prevzeti::ProvedPrevodMudr(db, m, protokol);
  });
}

void THX_F_PRE03::konecBehu(bool ok) {
  b_import->setEnabled(true);
  const hx::prevzeti::VysledekPrevodu v = m_beh->Vysledek();
  if (!ok && v.potvrzeno)
    hx::session::Zprava(this, QMessageBox::Critical, kTitulek, v.chyba);
  else if (!ok)
    hx::session::Zprava(this, QMessageBox::Critical, kTitulek, QStringLiteral("Převod dat byl přerušen, databáze zůstala beze změny.\n\n") + v.chyba);
  Q_EMIT PrevodDokoncen(ok);
}
