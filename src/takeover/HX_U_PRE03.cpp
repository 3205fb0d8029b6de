// The dialog of the take-over from MUDr DOS.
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

} // namespace

THX_F_PRE03::THX_F_PRE03(QWidget *parent) : TOknoPrevodu("HX_F_PRE03", kTitulek, parent), SlozkaSkriptu(QDir::currentPath()) {
  auto *svisle = new QVBoxLayout(this);
  auto *formular = new QFormLayout;
  E_Directory = new TVkDirectoryEdit(this);
  E_Directory->setObjectName(QStringLiteral("E_Directory"));
  E_Directory->DialogTitle = QStringLiteral("Adresář pro import");
  E_Pracoviste = Pole("E_Pracoviste", false);
  E_Lekar = Pole("E_Lekar", false);
  E_Ordinace = Pole("E_Ordinace", false);
  E_Registrator = Pole("E_Registrator", false);
  PridejSpojeni(formular, "E_UserName", "E_Password", QStringLiteral("Databáze:"));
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
  CB_NahKart = Box(importovat, "CB_NahKart", "Kartotéka", true);
  CB_NahDek = Box(importovat, "CB_NahDek", "Nálezy", true);
  CB_NahOcko = Box(importovat, "CB_NahOcko", "Očkování", true);
  CB_NahProh = Box(importovat, "CB_NahProh", "Prohlídky", true);
  auto *smazat = new QGroupBox(QStringLiteral("Smazat předch. převod"), nastaveni);
  auto *vSmazat = new QVBoxLayout(smazat);
  CB_MazKart = Box(smazat, "CB_MazKart", "Kartotéka + vše", false);
  CB_MazDek = Box(smazat, "CB_MazDek", "Nálezy", true);
  CB_MazOcko = Box(smazat, "CB_MazOcko", "Očkování", false);
  CB_MazProh = Box(smazat, "CB_MazProh", "Prohlídky", false);
  for (QCheckBox *b : {CB_NahKart, CB_NahDek, CB_NahOcko, CB_NahProh})
    vImport->addWidget(b);
  for (QCheckBox *b : {CB_MazKart, CB_MazDek, CB_MazOcko, CB_MazProh})
    vSmazat->addWidget(b);
  skupiny->addWidget(importovat);
  skupiny->addWidget(smazat);
  svisle->addWidget(nastaveni);

  M_Protokol = Protokol("M_Protokol");
  svisle->addWidget(M_Protokol, 1);
  svisle->addLayout(Tlacitka(b_import, B_konec));
  resize(560, 680);

  connect(b_import, &QPushButton::clicked, this, &THX_F_PRE03::ProvedImport);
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
  if (!SmiImportovat(QStringLiteral("PRE03"), QStringLiteral("Import dat z aplikace MUDr. DOS mohou provádět pouze administrátoři databáze!")))
    return;
  VyplnSpojeni(HX_F_DM->Rec_Akt_Uzivatel.UserName);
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

void THX_F_PRE03::ProvedImport() {
  if (Probiha())
    return;
  auto chyba = [this](QWidget *pole, const QString &text) {
    hx::session::Zprava(this, QMessageBox::Critical, QStringLiteral("Chyba zadaných údajů"), text);
    pole->setFocus();
    UlozProtokol(E_Directory->text());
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
    UlozProtokol(E_Directory->text());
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
  Spust([n, skriptOckovani, skriptProhlidky](const QSqlDatabase &db, hx::prevzeti::ProtokolPrevodu &protokol) {
    hx::prevzeti::NastaveniPrevoduMudr m = n;
    m.skriptOckovani = skriptOckovani.get();
    m.skriptProhlidky = skriptProhlidky.get();
    return hx::prevzeti::ProvedPrevodMudr(db, m, protokol);
  });
}

void THX_F_PRE03::KonecBehu(bool ok) {
  b_import->setEnabled(true);
  TOknoPrevodu::KonecBehu(ok);
}
