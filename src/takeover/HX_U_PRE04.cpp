// The dialogs of the take-overs from Dent, Dentist and J.H.Ambulance.
#include "takeover/HX_U_PRE04.h"

#include "core/data/HX_U_DM.h"
#include "core/data/UzivatelParametry.h"
#include "core/data/records_practice.h"
#include "core/session/HX_U_DMOPR.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkDirectoryEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkMemo.h"
#include "ui/infra/zprava.h"
#include "ui/session/okna_spravy.h"

#include <QtCore/QDir>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <QtSql/QSqlQuery>

HX_FORMULAR(THX_F_PRE04, HX_F_PRE04)
HX_FORMULAR(THX_F_PRE05, HX_F_PRE05)
HX_FORMULAR(THX_F_PRE06, HX_F_PRE06)

using hx::prevzeti::ZdrojDbf;

THX_F_PRE04::THX_F_PRE04(QWidget *parent)
    : TOknoPrevoduDbf(ZdrojDbf::Dent, "HX_F_PRE04", QStringLiteral("HX - Import dat z programu Dent"), parent) {}
THX_F_PRE05::THX_F_PRE05(QWidget *parent)
    : TOknoPrevoduDbf(ZdrojDbf::Dentist, "HX_F_PRE05", QStringLiteral("HX - Import dat z programu Dentist"), parent) {}
THX_F_PRE06::THX_F_PRE06(QWidget *parent)
    : TOknoPrevoduDbf(ZdrojDbf::JHAmbulance, "HX_F_PRE06", QStringLiteral("HX - Import dat z programu J.H.Ambulance"), parent) {}

TOknoPrevoduDbf::TOknoPrevoduDbf(ZdrojDbf zdroj, const char *nazev, const QString &titulek, QWidget *parent)
    : TOknoPrevodu(nazev, titulek, parent), m_zdroj(zdroj) {
  const bool jha = zdroj == ZdrojDbf::JHAmbulance;
  auto *svisle = new QVBoxLayout(this);
  auto *formular = new QFormLayout;
  PridejSpojeni(formular, "E_UserName", "E_Password", QStringLiteral("Databáze:"));
  E_Directory = new TVkDirectoryEdit(this);
  E_Directory->setObjectName(QStringLiteral("E_Directory"));
  E_Directory->DialogTitle = QStringLiteral("Adresář pro import");
  E_Pracoviste = new TVkComboBox(this);
  E_Pracoviste->setObjectName(QStringLiteral("E_Pracoviste"));
  E_Pracoviste->setEditable(true);
  E_CodePage = new TVkComboBox(this);
  E_CodePage->setObjectName(QStringLiteral("E_CodePage"));
  E_CodePage->addItems({QStringLiteral("CP 1250"), QStringLiteral("CP 852"), QStringLiteral("Kamenických")});
  E_CodePage->setCurrentIndex(jha ? 1 : 0);
  formular->addRow(QStringLiteral("Adresář pro import:"), E_Directory);
  formular->addRow(QStringLiteral("Pracoviště:"), E_Pracoviste);
  if (!jha) {
    E_Lekar = Pole("E_Lekar", false);
    E_Lekar->setMaxLength(8);
    E_Registrator = Pole("E_Registrator", false);
    E_Registrator->setMaxLength(3);
    formular->addRow(QStringLiteral("Lékař:"), E_Lekar);
    formular->addRow(QStringLiteral("Registrátor:"), E_Registrator);
  }
  formular->addRow(QStringLiteral("Kódová stránka:"), E_CodePage);
  svisle->addLayout(formular);

  auto *nastaveni = new QGroupBox(QStringLiteral("Nastavení importu"), this);
  auto *skupiny = new QHBoxLayout(nastaveni);
  auto *importovat = new QGroupBox(QStringLiteral("Importovat"), nastaveni);
  auto *vImport = new QVBoxLayout(importovat);
  CB_NahKart = new QCheckBox(QStringLiteral("Kartotéka"), importovat);
  CB_NahKart->setObjectName(QStringLiteral("CB_NahKart"));
  CB_NahKart->setChecked(true);
  vImport->addWidget(CB_NahKart);
  auto *smazat = new QGroupBox(QStringLiteral("Smazat předch. převod"), nastaveni);
  auto *vSmazat = new QVBoxLayout(smazat);
  CB_MazKart = new QCheckBox(QStringLiteral("Kartotéka"), smazat);
  CB_MazKart->setObjectName(QStringLiteral("CB_MazKart"));
  vSmazat->addWidget(CB_MazKart);
  skupiny->addWidget(importovat);
  skupiny->addWidget(smazat);
  svisle->addWidget(nastaveni);

  M_Protokol = Protokol("M_Protokol");
  svisle->addWidget(M_Protokol, 1);
  svisle->addLayout(Tlacitka(b_import, B_konec));
  resize(560, 600);

  connect(b_import, &QPushButton::clicked, this, &TOknoPrevoduDbf::b_importClick);
  connect(CB_NahKart, &QCheckBox::toggled, this, &TOknoPrevoduDbf::CB_NahKartClick);
}

void TOknoPrevoduDbf::CB_NahKartClick() {
  CB_MazKart->setEnabled(CB_NahKart->isChecked());
  if (!CB_NahKart->isChecked())
    CB_MazKart->setChecked(false);
}

void TOknoPrevoduDbf::ImportDat() {
  if (!SmiImportovat(hx::prevzeti::PravoZdroje(m_zdroj),
                     QStringLiteral("Import dat z aplikace %1 mohou provádět pouze administrátoři databáze!")
                         .arg(hx::prevzeti::NazevZdroje(m_zdroj))))
    return;
  VyplnSpojeni(HX_F_DM->Rec_Akt_Uzivatel.UserName);
  E_Directory->setText(QDir::toNativeSeparators(SlozkaVymeny() + hx::prevzeti::VychoziAdresar(m_zdroj)));
  E_Pracoviste->setEditText(HX_F_DM->Rec_Akt_Pracoviste.kod);
  if (m_zdroj == ZdrojDbf::JHAmbulance) {
    try {
      hx::data::VypujceneSpojeni s;
      QSqlQuery q = hx::data::spust(s.db(), QStringLiteral("select kod, naz from CisPracoviste order by kod"));
      while (q.next())
        E_Pracoviste->addItem(q.value(0).toString());
    } catch (const EHX_Databaze &e) {
      hx::session::Zprava(this, QMessageBox::Critical, QStringLiteral("Chyba databázového spojení"),
                          QStringLiteral("Při pokusu o navázání spojení s databází došlo k chybě!\n") + e.zprava());
    }
    E_Pracoviste->setEditText(HX_F_DM->Rec_Akt_Pracoviste.kod);
  } else {
    E_Lekar->setText(HX_F_DM->Rec_Param_DokPoj.ICP);
    TRec_CisLek lekar;
    lekar.kod_icl = E_Lekar->text();
    lekar.datz = TDateTime::today();
    try {
      E_Registrator->setText(!lekar.kod_icl.isEmpty() && NactiRec_CisLek(lekar) ? lekar.registrator : QString());
    } catch (const EHX_Databaze &) {
      E_Registrator->clear();
    }
  }
  ShowModal();
}

void TOknoPrevoduDbf::showEvent(QShowEvent *event) {
  TVkForm::showEvent(event);
  b_import->setFocus();
}

bool TOknoPrevoduDbf::KontrolaPoli() {
  auto chyba = [this](QWidget *pole, const QString &text) {
    hx::session::Zprava(this, QMessageBox::Critical, QStringLiteral("Chyba zadaných údajů"), text);
    pole->setFocus();
    return false;
  };
  try {
    TRec_CisPrac prac;
    prac.kod = E_Pracoviste->currentText().trimmed();
    if (prac.kod.isEmpty() || !NactiRec_CisPrac(prac))
      return chyba(E_Pracoviste, QStringLiteral("Zadané pracoviště neexistuje!"));
    if (m_zdroj == ZdrojDbf::JHAmbulance)
      return true;
    TRec_CisLek lekar;
    lekar.kod_icl = E_Lekar->text().trimmed();
    lekar.datz = TDateTime::today();
    if (lekar.kod_icl.isEmpty() || !NactiRec_CisLek(lekar))
      return chyba(E_Lekar, QStringLiteral("Zadaný lékař neexistuje!"));
    if (!hx::prevzeti::JePlatnyRegistrator(E_Registrator->text().trimmed()))
      return chyba(E_Registrator, QStringLiteral("Chybně zadaný kód registrátora!"));
  } catch (const EHX_Databaze &e) {
    hx::session::Zprava(this, QMessageBox::Critical, QStringLiteral("Chyba databázového spojení"),
                        QStringLiteral("Při pokusu o navázání spojení s databází došlo k chybě!\n") + e.zprava());
    return false;
  }
  return true;
}

void TOknoPrevoduDbf::b_importClick() { ProvedImport(); }

void TOknoPrevoduDbf::ProvedImport() {
  if (Probiha())
    return;
  if (!KontrolaPoli()) {
    UlozProtokol(E_Directory->text());
    return;
  }
  hx::prevzeti::NastaveniPrevoduDbf n;
  n.zdroj = m_zdroj;
  n.adresar = QDir::fromNativeSeparators(E_Directory->text().trimmed());
  n.pracoviste = E_Pracoviste->currentText().trimmed();
  if (E_Lekar) {
    n.lekar = E_Lekar->text().trimmed();
    n.registrator = E_Registrator->text().trimmed();
  }
  n.stranka = E_CodePage->currentIndex() == 1   ? hx::prevzeti::KodovaStrankaDos::Latin2
              : E_CodePage->currentIndex() == 2 ? hx::prevzeti::KodovaStrankaDos::Kamenicky
                                                : hx::prevzeti::KodovaStrankaDos::Win1250;
  n.smazat = CB_NahKart->isChecked() && CB_MazKart->isChecked();
  if (n.smazat) {
    try {
      hx::data::VypujceneSpojeni s;
      const hx::prevzeti::PoctyMazani pocty = hx::prevzeti::SpoctiMazaniKartoteky(s.db(), hx::prevzeti::ZnackaZdroje(m_zdroj));
      if (!pocty.nic() &&
          !hx::ui::dotaz(this, FormCaption(), hx::prevzeti::OtazkaMazani(hx::prevzeti::NazevZdroje(m_zdroj), pocty), true))
        return;
    } catch (const EHX_Databaze &e) {
      hx::session::Zprava(this, QMessageBox::Critical, FormCaption(), e.zprava());
      return;
    }
  }
  b_import->setEnabled(false);
  Spust([n](const QSqlDatabase &db, hx::prevzeti::ProtokolPrevodu &protokol) {
    return hx::prevzeti::ProvedPrevodDbf(db, n, protokol);
  });
}

void TOknoPrevoduDbf::KonecBehu(bool ok) {
  b_import->setEnabled(true);
  TOknoPrevodu::KonecBehu(ok);
}
