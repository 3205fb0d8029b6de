// The dialog of the take-over from Akira2.
#include "takeover/HX_U_PRE07.h"

#include "core/data/HX_U_DM.h"
#include "core/data/records_practice.h"
#include "core/session/HX_U_DMOPR.h"
#include "takeover/prevod_akira.h"
#include "takeover/soubory_dos.h"
#include "takeover/zdroj_mysql.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkMemo.h"
#include "ui/infra/zprava.h"
#include "ui/session/okna_spravy.h"

#include <QtCore/QDir>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

HX_FORMULAR(THX_F_PRE07, HX_F_PRE07)

namespace {
const QString kTitulek = QStringLiteral("HX - Import dat z databáze Akira2");

} // namespace

THX_F_PRE07::THX_F_PRE07(QWidget *parent) : TOknoPrevodu("HX_F_PRE07", kTitulek, parent) {
  auto *svisle = new QVBoxLayout(this);
  auto *strany = new QHBoxLayout;
  auto *praxe = new QFormLayout;
  E_Pracoviste = new TVkComboBox(this);
  E_Pracoviste->setObjectName(QStringLiteral("E_Pracoviste"));
  E_Pracoviste->setEditable(true);
  PridejSpojeni(praxe, "E_UserName", "E_Password", QStringLiteral("Databáze:"));
  praxe->addRow(QStringLiteral("Pracoviště:"), E_Pracoviste);
  auto *zdroj = new QFormLayout;
  E_MySQL_Server = Pole("E_MySQL_Server", false);
  E_MySQL_Server->setText(QStringLiteral("localhost"));
  E_MySQL_Databaze = Pole("E_MySQL_Databaze", false);
  E_MySQL_Databaze->setText(QStringLiteral("akira2"));
  // The source login is typed for the run; no login is built in.
  E_MySQL_User = Pole("E_MySQL_User", false);
  E_MySQL_Password = Pole("E_MySQL_Password", false);
  E_MySQL_Password->setEchoMode(QLineEdit::Password);
  zdroj->addRow(QStringLiteral("Server:"), E_MySQL_Server);
  zdroj->addRow(QStringLiteral("Databáze:"), E_MySQL_Databaze);
  zdroj->addRow(QStringLiteral("Username:"), E_MySQL_User);
  zdroj->addRow(QStringLiteral("Password:"), E_MySQL_Password);
  strany->addLayout(praxe);
  strany->addLayout(zdroj);
  svisle->addLayout(strany);

  auto *nastaveni = new QGroupBox(QStringLiteral("Nastavení importu"), this);
  auto *skupiny = new QHBoxLayout(nastaveni);
  auto *importovat = new QGroupBox(QStringLiteral("Importovat"), nastaveni);
  auto *gImport = new QGridLayout(importovat);
  CB_NahKart = Box(importovat, "CB_NahKart", "Kartotéka");
  CB_NahDek = Box(importovat, "CB_NahDek", "Nálezy");
  CB_NahVzo = Box(importovat, "CB_NahVzo", "Textové vzory");
  CB_NahSku = Box(importovat, "CB_NahSku", "Skupiny pac.");
  CB_NahDekVybrane = Box(importovat, "CB_NahDekVybrane", "Pouze vybrané");
  E_DekRok = new QSpinBox(importovat);
  E_DekRok->setObjectName(QStringLiteral("E_DekRok"));
  E_DekRok->setRange(1900, 2100);
  E_DekRok->setValue(2020);
  E_DekRok->setPrefix(QStringLiteral("Rok: "));
  gImport->addWidget(CB_NahKart, 0, 0);
  gImport->addWidget(CB_NahDek, 1, 0);
  gImport->addWidget(CB_NahDekVybrane, 1, 1);
  gImport->addWidget(E_DekRok, 1, 2);
  gImport->addWidget(CB_NahVzo, 2, 0);
  gImport->addWidget(CB_NahSku, 3, 0);
  auto *smazat = new QGroupBox(QStringLiteral("Smazat předch. převod"), nastaveni);
  auto *vSmazat = new QVBoxLayout(smazat);
  CB_MazKart = Box(smazat, "CB_MazKart", "Kartotéka");
  CB_MazDek = Box(smazat, "CB_MazDek", "Nálezy");
  CB_MazVzo = Box(smazat, "CB_MazVzo", "Textové vzory");
  CB_MazSku = Box(smazat, "CB_MazSku", "Skupiny pac.");
  for (QCheckBox *b : {CB_MazKart, CB_MazDek, CB_MazVzo, CB_MazSku})
    vSmazat->addWidget(b);
  skupiny->addWidget(importovat, 2);
  skupiny->addWidget(smazat, 1);
  svisle->addWidget(nastaveni);

  M_Protokol = Protokol("M_Protokol");
  svisle->addWidget(M_Protokol, 1);
  svisle->addLayout(Tlacitka(b_import, B_konec));
  resize(760, 600);

  connect(b_import, &QPushButton::clicked, this, &THX_F_PRE07::ProvedImport);
  for (QCheckBox *b : {CB_NahKart, CB_NahDek, CB_NahVzo, CB_NahSku, CB_NahDekVybrane})
    connect(b, &QCheckBox::toggled, this, &THX_F_PRE07::povoleni);
  povoleni();
}

THX_F_PRE07::~THX_F_PRE07() = default;

void THX_F_PRE07::povoleni() {
  const std::pair<QCheckBox *, QCheckBox *> dvojice[] = {
      {CB_NahKart, CB_MazKart}, {CB_NahDek, CB_MazDek}, {CB_NahVzo, CB_MazVzo}, {CB_NahSku, CB_MazSku}};
  for (const auto &[nahrat, smazat] : dvojice) {
    smazat->setEnabled(nahrat->isChecked());
    if (!nahrat->isChecked())
      smazat->setChecked(false);
  }
  CB_NahDekVybrane->setEnabled(CB_NahDek->isChecked());
  E_DekRok->setEnabled(CB_NahDek->isChecked() && CB_NahDekVybrane->isChecked());
}

void THX_F_PRE07::ImportDat() {
  if (!SmiImportovat(QStringLiteral("PRE07"), QStringLiteral("Import dat z databáze Akira2 mohou provádět pouze administrátoři databáze!")))
    return;
  VyplnSpojeni(HX_F_DM->jmenoLoginu(HX_F_DM->Rec_Akt_Uzivatel.UserName));
  try {
    hx::data::VypujceneSpojeni s;
    QSqlQuery q = hx::data::spust(s.db(), QStringLiteral("select kod from CisPracoviste order by kod"));
    while (q.next())
      E_Pracoviste->addItem(q.value(0).toString());
  } catch (const EHX_Databaze &) {
    // The list stays empty; the code can still be typed and is checked when the run starts.
  }
  E_Pracoviste->setEditText(HX_F_DM->Rec_Akt_Pracoviste.kod);
  ShowModal();
}

void THX_F_PRE07::showEvent(QShowEvent *event) {
  TVkForm::showEvent(event);
  b_import->setFocus();
}

void THX_F_PRE07::ProvedImport() {
  if (Probiha())
    return;
  hx::prevzeti::NastaveniPrevoduAkira n;
  n.protokol = QDir::current().filePath(QStringLiteral("protokol.txt"));
  n.pracoviste = E_Pracoviste->currentText().trimmed();
  try {
    TRec_CisPrac prac;
    prac.kod = n.pracoviste;
    if (prac.kod.isEmpty() || !NactiRec_CisPrac(prac)) {
      hx::session::Zprava(this, QMessageBox::Critical, QStringLiteral("Chyba zadaných údajů"), QStringLiteral("Zadané pracoviště neexistuje!"));
      E_Pracoviste->setFocus();
      return;
    }
  } catch (const EHX_Databaze &e) {
    hx::session::Zprava(this, QMessageBox::Critical, QStringLiteral("Chyba databázového spojení"),
                        QStringLiteral("Při pokusu o navázání spojení s databází došlo k chybě!\n") + e.zprava());
    return;
  }
  n.kartoteka = CB_NahKart->isChecked();
  n.dekursy = CB_NahDek->isChecked();
  n.vzory = CB_NahVzo->isChecked();
  n.skupiny = CB_NahSku->isChecked();
  n.pouzeRok = n.dekursy && CB_NahDekVybrane->isChecked();
  n.rok = E_DekRok->value();
  n.smazatKartoteku = n.kartoteka && CB_MazKart->isChecked();
  n.smazatDekursy = n.dekursy && CB_MazDek->isChecked();
  n.smazatVzory = n.vzory && CB_MazVzo->isChecked();
  n.smazatSkupiny = n.skupiny && CB_MazSku->isChecked();
  try {
    hx::data::VypujceneSpojeni s;
    hx::prevzeti::PoctyMazani p;
    if (n.smazatKartoteku)
      p = hx::prevzeti::SpoctiMazaniKartoteky(s.db(), QStringLiteral("AKIRA2"));
    auto pocet = [&](const char *sql) {
      QSqlQuery q = hx::data::spust(s.db(), QString::fromLatin1(sql));
      return q.next() ? q.value(0).toLongLong() : 0;
    };
    if (n.smazatDekursy && !n.smazatKartoteku)
      p.nalezu = pocet("select count(*) from Dekursy where prevod = 'AKIRA2'");
    if (n.smazatVzory)
      p.ostatnich += pocet("select count(*) from TextoveVzory where prevod = 'AKIRA2'");
    if (n.smazatSkupiny)
      p.ostatnich += pocet("select count(*) from CisSkupinyPacientu where prevod = 'AKIRA2'");
    if (!p.nic() && !hx::ui::dotaz(this, kTitulek, hx::prevzeti::OtazkaMazani(QStringLiteral("Akira2"), p), true))
      return;
  } catch (const EHX_Databaze &e) {
    hx::session::Zprava(this, QMessageBox::Critical, kTitulek, e.zprava());
    return;
  }
  const QString server = E_MySQL_Server->text().trimmed(), databaze = E_MySQL_Databaze->text().trimmed();
  const QString uzivatel = E_MySQL_User->text(), heslo = E_MySQL_Password->text();
  b_import->setEnabled(false);
  Spust([n, server, databaze, uzivatel, heslo](const QSqlDatabase &db, hx::prevzeti::ProtokolPrevodu &protokol) {
    hx::prevzeti::VysledekPrevodu v;
    try {
      hx::prevzeti::ZdrojMySql zdroj(server, databaze, uzivatel, heslo);
      return hx::prevzeti::ProvedPrevodAkira(db, zdroj, n, protokol);
    } catch (const hx::prevzeti::ChybaSouboruDos &e) {
      v.chyba = e.zprava();
      protokol.Pridej(v.chyba);
      protokol.Uloz(n.protokol);
    }
    return v;
  });
}

void THX_F_PRE07::KonecBehu(bool ok) {
  b_import->setEnabled(true);
  TOknoPrevodu::KonecBehu(ok);
}
