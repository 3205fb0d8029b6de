// Integration settings of this computer (ECG, imaging, growth diagnostics, PKCS#11), registry and dialog.
#include "app/shell/HX_U_Implementace.h"

#include "app/shell/HX_U_Nastaveni.h"
#include "app/shell/startup.h"
#include "core/data/HX_U_DM.h"
#include "ui/infra/radiogroup.h"
#include "platform/registry.h"
#include "ui/infra/VkDirectoryEdit.h"
#include "ui/infra/VkFilenameEdit.h"
#include "core/common/HX_U_FCE_Text.h"
#include "ui/infra/dialogy.h"
#include "ui/infra/zprava.h"

#include <QtCore/QFileInfo>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

HX_FORMULAR(THX_F_Implementace, HX_F_Implementace)

using hx::platform::Registry;

namespace {

QString zakladniKlic() {
  const QString klic = StartupState().KlicRegistruZakladni;
  return klic.isEmpty() ? QStringLiteral("SOFTWARE\\Tarvin\\HX") : klic;
}

const char *const kFiltrProgramu = "Spustitelné programy (*.exe);;Knihovny (*.dll);;Všechny soubory (*)";

bool bezProgramu(TTypImplementaceRVG typ) {
  return typ == ImplementaceRVG_Digora || typ == ImplementaceRVG_WorklistManager;
}
bool sDatovouSlozkou(TTypImplementaceRVG typ) {
  return typ == ImplementaceRVG_CarestreamDentalImagingSoftware || typ == ImplementaceRVG_WorklistManager;
}

QString vychoziDataRVG(TTypImplementaceRVG typ) {
  return typ == ImplementaceRVG_WorklistManager ? QStringLiteral("C:\\WORKLIST")
                                                : QStringLiteral("C:\\USERS\\PUBLIC\\DOCUMENTS\\CARESTREAM\\DB");
}

const QString kVychoziMailslot = QStringLiteral("C:\\Sidexis\\PDATA\\siomin.sdx");

QString bezUvozovek(const QString &cesta) { return OrizniZnak(cesta.trimmed(), QLatin1Char('"')); }

TVkFilenameEdit *souborovePole(QWidget *rodic, const char *nazev) {
  auto *f = new TVkFilenameEdit(rodic);
  f->setObjectName(QLatin1String(nazev));
  f->Filter = QString::fromUtf8(kFiltrProgramu);
  f->DialogTitle = QStringLiteral("Vyhledání cíle (aplikace)");
  return f;
}

} // namespace

QString VychoziProgramRVG(TTypImplementaceRVG typ) {
  switch (typ) {
  case ImplementaceRVG_PlanmecaDimaxisClassic:
    return QStringLiteral("C:\\Program Files\\Planmeca\\Dimaxis\\Program\\pmbridge.dll");
  case ImplementaceRVG_DrSuni:
    return QStringLiteral("C:\\Program Files\\DrSuni\\DrSuni.exe");
  case ImplementaceRVG_KodakTrophy:
    return QStringLiteral("C:\\TW\\TW.EXE");
  case ImplementaceRVG_Sidexis:
    return QStringLiteral("C:\\Sidexis\\Sidexis.exe");
  case ImplementaceRVG_xVisionViewer:
    return QStringLiteral("C:\\xViewer\\xVision.exe");
  case ImplementaceRVG_VixWin:
    return QStringLiteral("C:\\VixWin\\VixWin.exe");
  case ImplementaceRVG_CarestreamDentalImagingSoftware:
    return QStringLiteral("C:\\Program Files\\Carestream\\Dental Imaging Software\\TW.EXE");
  case ImplementaceRVG_PlanmecaRomexis:
    return QStringLiteral("C:\\Program Files\\Planmeca\\Romexis\\pmbridge\\Program\\pmbridge.dll");
  case ImplementaceRVG_SoproImaging:
    return QStringLiteral("C:\\Program Files (x86)\\Sopro Imaging\\SOPRO Imaging.EXE");
  case ImplementaceRVG_ActeonImagingSuite:
    return QStringLiteral("C:\\AISsoftware\\AISmain\\AIS_pms.exe");
  case ImplementaceRVG_EzDent:
    return QStringLiteral("C:\\Program Files\\LinkEzDent\\LinkEzDent.exe");
  default:
    return {};
  }
}

void NactiAktImplementace(const Registry &r, TRec_Implementace &rec) {
  const QString klic = zakladniKlic();
  if (!r.keyExists(klic))
    return;
  if (r.hasValue(klic, QStringLiteral("EKGImplementace"))) {
    rec.ImplementaceEKG = r.readNumber(klic, QStringLiteral("EKGImplementace")) != 0;
    if (r.readNumber(klic, QStringLiteral("EKGTyp")) == 1)
      rec.TypImplementaceEKG = ImplementaceEKG_BTL08;
    rec.ProgramEKG = r.readText(klic, QStringLiteral("EKGProgram"));
  }
  if (r.hasValue(klic, QStringLiteral("RVGImplementace"))) {
    rec.ImplementaceRVG = r.readNumber(klic, QStringLiteral("RVGImplementace")) != 0;
    const qint32 typ = r.readNumber(klic, QStringLiteral("RVGTyp"));
    if (typ >= 1 && typ <= TTypImplementaceRVG_Count)
      rec.TypImplementaceRVG = TTypImplementaceRVG(typ - 1);
    rec.ProgramRVG = r.readText(klic, QStringLiteral("RVGProgram"));
    if (r.hasValue(klic, QStringLiteral("RVGParam1")))
      rec.Param1RVG = r.readText(klic, QStringLiteral("RVGParam1"));
  }
  if (r.hasValue(klic, QStringLiteral("RustImplementace"))) {
    rec.ImplementaceRust = r.readNumber(klic, QStringLiteral("RustImplementace")) != 0;
    if (r.readNumber(klic, QStringLiteral("RustTyp")) == 1)
      rec.TypImplementaceRust = ImplementaceRust_KPA2005;
    rec.ProgramRust = r.readText(klic, QStringLiteral("RustProgram"));
  }
  if (r.hasValue(klic, QStringLiteral("Cesta_PKCS11_ICA")))
    rec.Cesta_PKCS11_ICA = r.readText(klic, QStringLiteral("Cesta_PKCS11_ICA"));
}

bool ZapisAktImplementace(Registry &r, const TRec_Implementace &rec) {
  const QString klic = zakladniKlic();
  bool ok = r.writeBool(klic, QStringLiteral("EKGImplementace"), rec.ImplementaceEKG);
  ok = r.writeInteger(klic, QStringLiteral("EKGTyp"), int(rec.TypImplementaceEKG) + 1) && ok;
  ok = r.writeString(klic, QStringLiteral("EKGProgram"), rec.ProgramEKG) && ok;
  ok = r.writeBool(klic, QStringLiteral("RVGImplementace"), rec.ImplementaceRVG) && ok;
  ok = r.writeInteger(klic, QStringLiteral("RVGTyp"), int(rec.TypImplementaceRVG) + 1) && ok;
  ok = r.writeString(klic, QStringLiteral("RVGProgram"), rec.ProgramRVG) && ok;
  if (!rec.Param1RVG.isEmpty())
    ok = r.writeString(klic, QStringLiteral("RVGParam1"), rec.Param1RVG) && ok;
  else if (r.valueExists(klic, QStringLiteral("RVGParam1")))
    ok = r.deleteValue(klic, QStringLiteral("RVGParam1")) && ok;
  ok = r.writeBool(klic, QStringLiteral("RustImplementace"), rec.ImplementaceRust) && ok;
  ok = r.writeInteger(klic, QStringLiteral("RustTyp"), int(rec.TypImplementaceRust) + 1) && ok;
  ok = r.writeString(klic, QStringLiteral("RustProgram"), rec.ProgramRust) && ok;
  ok = r.writeString(klic, QStringLiteral("Cesta_PKCS11_ICA"), rec.Cesta_PKCS11_ICA) && ok;
  return ok;
}

void NactiAktImplementace() {
  if (!HX_F_DM)
    return;
  const Registry registr;
  NactiAktImplementace(registr, HX_F_DM->Rec_Akt_Implementace);
}

THX_F_Implementace::THX_F_Implementace(QWidget *parent) : TVkForm(parent) {
  hx::ui::NastavPevnyDialog(this, QStringLiteral("HX_F_Implementace"), QStringLiteral("Nastavení implementace aplikace"));
  SouborRegistru = Registry::defaultFilePath();

  PC_Implementace = new QTabWidget(this);
  PC_Implementace->setObjectName(QStringLiteral("PC_Implementace"));
  auto stranka = [this](const char *nazev, const QString &titulek) {
    auto *w = new QWidget(PC_Implementace);
    w->setObjectName(QLatin1String(nazev));
    PC_Implementace->addTab(w, titulek);
    return w;
  };
  auto skupina = [](QWidget *rodic, const char *nazev, const QStringList &polozky) {
    auto *g = new hx::ui::RadioGroup(rodic);
    g->setObjectName(QLatin1String(nazev));
    g->setTitle(QStringLiteral("Typ software"));
    g->setItems(polozky);
    return g;
  };
  TS_EKG = stranka("TS_EKG", QStringLiteral("EKG"));
  TS_RVG = stranka("TS_RVG", QStringLiteral("RVG"));
  TS_Rust = stranka("TS_Rust", QStringLiteral("Růstová diagnostika"));
  TS_Certifikaty = stranka("TS_Certifikaty", QStringLiteral("Certifikáty na tokenech"));

  ChB_ImplementaceEKG = new QCheckBox(QStringLiteral("Implementace software EKG"), TS_EKG);
  ChB_ImplementaceEKG->setObjectName(QStringLiteral("ChB_ImplementaceEKG"));
  RG_TypEKG = skupina(TS_EKG, "RG_TypEKG", {NazevImplementaceEKG(ImplementaceEKG_BTL08)});
  FE_ProgramEKG = souborovePole(TS_EKG, "FE_ProgramEKG");
  auto *fe = new QFormLayout(TS_EKG);
  fe->addRow(ChB_ImplementaceEKG);
  fe->addRow(RG_TypEKG);
  fe->addRow(QStringLiteral("Soubor:"), FE_ProgramEKG);

  QStringList typy;
  for (int i = 0; i < TTypImplementaceRVG_Count; ++i)
    typy.append(NazevImplementaceRVG(TTypImplementaceRVG(i)));
  ChB_ImplementaceRVG = new QCheckBox(QStringLiteral("Implementace software RVG"), TS_RVG);
  ChB_ImplementaceRVG->setObjectName(QStringLiteral("ChB_ImplementaceRVG"));
  RG_TypRVG = skupina(TS_RVG, "RG_TypRVG", typy);
  RG_TypRVG->setColumns(2);
  L_ProgramRVG = new QLabel(QStringLiteral("Soubor aplikace:"), TS_RVG);
  L_ProgramRVG->setObjectName(QStringLiteral("L_ProgramRVG"));
  FE_ProgramRVG = souborovePole(TS_RVG, "FE_ProgramRVG");
  L_MailslotRVG = new QLabel(QStringLiteral("Komunikační soubor (mailslot):"), TS_RVG);
  L_MailslotRVG->setObjectName(QStringLiteral("L_MailslotRVG"));
  FE_MailslotRVG = souborovePole(TS_RVG, "FE_MailslotRVG");
  FE_MailslotRVG->Filter = QStringLiteral("Všechny soubory (*)");
  L_DataRVG = new QLabel(QStringLiteral("Složka dat:"), TS_RVG);
  L_DataRVG->setObjectName(QStringLiteral("L_DataRVG"));
  DE_DataRVG = new TVkDirectoryEdit(TS_RVG);
  DE_DataRVG->setObjectName(QStringLiteral("DE_DataRVG"));
  auto *fr = new QFormLayout(TS_RVG);
  fr->addRow(ChB_ImplementaceRVG);
  fr->addRow(RG_TypRVG);
  fr->addRow(L_ProgramRVG, FE_ProgramRVG);
  fr->addRow(L_MailslotRVG, FE_MailslotRVG);
  fr->addRow(L_DataRVG, DE_DataRVG);

  ChB_ImplementaceRust = new QCheckBox(QStringLiteral("Implementace software růstové diagnostiky"), TS_Rust);
  ChB_ImplementaceRust->setObjectName(QStringLiteral("ChB_ImplementaceRust"));
  RG_TypRust = skupina(TS_Rust, "RG_TypRust", {NazevImplementaceRust(ImplementaceRust_KPA2005)});
  FE_ProgramRust = souborovePole(TS_Rust, "FE_ProgramRust");
  auto *fg = new QFormLayout(TS_Rust);
  fg->addRow(ChB_ImplementaceRust);
  fg->addRow(RG_TypRust);
  fg->addRow(QStringLiteral("Soubor:"), FE_ProgramRust);

  DE_PKCS11 = new TVkDirectoryEdit(TS_Certifikaty);
  DE_PKCS11->setObjectName(QStringLiteral("DE_PKCS11"));
  auto *fc = new QFormLayout(TS_Certifikaty);
  fc->addRow(QStringLiteral("Cesta ke knihovně PKCS11 certifikátů ICA"), DE_PKCS11);

  hx::ui::PridejTlacitkaOkZavrit(this, PC_Implementace, B_OK, B_Zavrit);
  resize(560, 420);

  connect(ChB_ImplementaceEKG, &QCheckBox::toggled, this, &THX_F_Implementace::PovolEKG);
  connect(ChB_ImplementaceRust, &QCheckBox::toggled, this, &THX_F_Implementace::PovolRust);
  connect(ChB_ImplementaceRVG, &QCheckBox::toggled, this, [this](bool zapnuto) {
    PovolRVG();
    if (zapnuto && FE_ProgramRVG->text().isEmpty())
      NastavTypRVG();
  });
  connect(RG_TypRVG, &hx::ui::RadioGroup::itemIndexChanged, this, &THX_F_Implementace::NastavTypRVG);
  connect(B_OK, &QPushButton::clicked, this, &THX_F_Implementace::potvrd);
  connect(B_Zavrit, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
}

TTypImplementaceRVG THX_F_Implementace::typRVG() const {
  const int i = RG_TypRVG->itemIndex();
  return i >= 0 && i < TTypImplementaceRVG_Count ? TTypImplementaceRVG(i) : ImplementaceRVG_PlanmecaDimaxisClassic;
}

bool THX_F_Implementace::NastaveniImplementace() {
  Rec_Implementace = HX_F_DM ? HX_F_DM->Rec_Akt_Implementace : TRec_Implementace{};
  VysledekImplementace = false;
  ZobrazImplementaci();
  PC_Implementace->setCurrentWidget(TS_EKG);
  ShowModal();
  if (!VysledekImplementace)
    return false;
  if (HX_F_DM)
    HX_F_DM->Rec_Akt_Implementace = Rec_Implementace;
  return true;
}

void THX_F_Implementace::ZobrazImplementaci() {
  const TRec_Implementace &r = Rec_Implementace;
  ChB_ImplementaceEKG->setChecked(r.ImplementaceEKG);
  RG_TypEKG->setItemIndex(int(r.TypImplementaceEKG));
  FE_ProgramEKG->setText(r.ProgramEKG);
  // The stored paths replace the defaults a type change would put in.
  const QSignalBlocker blokuj(RG_TypRVG);
  ChB_ImplementaceRVG->blockSignals(true);
  ChB_ImplementaceRVG->setChecked(r.ImplementaceRVG);
  ChB_ImplementaceRVG->blockSignals(false);
  RG_TypRVG->setItemIndex(int(r.TypImplementaceRVG));
  FE_ProgramRVG->setText(r.ProgramRVG);
  FE_MailslotRVG->setText(r.TypImplementaceRVG == ImplementaceRVG_Sidexis ? r.Param1RVG : QString());
  DE_DataRVG->setText(sDatovouSlozkou(r.TypImplementaceRVG) ? r.Param1RVG : QString());
  ChB_ImplementaceRust->setChecked(r.ImplementaceRust);
  RG_TypRust->setItemIndex(int(r.TypImplementaceRust));
  FE_ProgramRust->setText(r.ProgramRust);
  DE_PKCS11->setText(r.Cesta_PKCS11_ICA);
  ukazPoleRVG(r.TypImplementaceRVG);
  PovolEKG();
  PovolRVG();
  PovolRust();
}

void THX_F_Implementace::NastavTypRVG() {
  const TTypImplementaceRVG typ = typRVG();
  if (typ == ImplementaceRVG_Digora)
    FE_ProgramRVG->clear();
  else if (typ != ImplementaceRVG_WorklistManager)
    FE_ProgramRVG->setText(VychoziProgramRVG(typ));
  if (typ == ImplementaceRVG_Sidexis && FE_MailslotRVG->text().isEmpty())
    FE_MailslotRVG->setText(kVychoziMailslot);
  if (sDatovouSlozkou(typ))
    DE_DataRVG->setText(vychoziDataRVG(typ));
  ukazPoleRVG(typ);
}

void THX_F_Implementace::ukazPoleRVG(TTypImplementaceRVG typ) {
  L_ProgramRVG->setVisible(!bezProgramu(typ));
  FE_ProgramRVG->setVisible(!bezProgramu(typ));
  L_MailslotRVG->setVisible(typ == ImplementaceRVG_Sidexis);
  FE_MailslotRVG->setVisible(typ == ImplementaceRVG_Sidexis);
  L_DataRVG->setVisible(sDatovouSlozkou(typ));
  DE_DataRVG->setVisible(sDatovouSlozkou(typ));
}

void THX_F_Implementace::PovolEKG() {
  RG_TypEKG->setEnabled(ChB_ImplementaceEKG->isChecked());
  FE_ProgramEKG->setEnabled(ChB_ImplementaceEKG->isChecked());
}

void THX_F_Implementace::PovolRVG() {
  RG_TypRVG->setEnabled(ChB_ImplementaceRVG->isChecked());
  FE_ProgramRVG->setEnabled(ChB_ImplementaceRVG->isChecked());
}

void THX_F_Implementace::PovolRust() {
  RG_TypRust->setEnabled(ChB_ImplementaceRust->isChecked());
  FE_ProgramRust->setEnabled(ChB_ImplementaceRust->isChecked());
}

TRec_Implementace THX_F_Implementace::PrevezmiImplementaci() const {
  TRec_Implementace r;
  const TTypImplementaceRVG typ = typRVG();
  r.ImplementaceEKG = ChB_ImplementaceEKG->isChecked();
  r.TypImplementaceEKG = ImplementaceEKG_BTL08;
  r.ProgramEKG = bezUvozovek(FE_ProgramEKG->text());
  r.ImplementaceRVG = ChB_ImplementaceRVG->isChecked();
  r.TypImplementaceRVG = typ;
  r.ProgramRVG = bezProgramu(typ) ? QString() : bezUvozovek(FE_ProgramRVG->text());
  if (typ == ImplementaceRVG_Sidexis)
    r.Param1RVG = FE_MailslotRVG->text().trimmed();
  else if (sDatovouSlozkou(typ))
    r.Param1RVG = DE_DataRVG->text().trimmed();
  r.ImplementaceRust = ChB_ImplementaceRust->isChecked();
  r.TypImplementaceRust = ImplementaceRust_KPA2005;
  r.ProgramRust = bezUvozovek(FE_ProgramRust->text());
  r.Cesta_PKCS11_ICA = DE_PKCS11->text();
  return r;
}

void THX_F_Implementace::ZobrazChybuImplementace(const QString &text, QWidget *stranka, QWidget *pole) {
  hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Chyba zadaných údajů"), text});
  PC_Implementace->setCurrentWidget(stranka);
  pole->setFocus();
}

bool THX_F_Implementace::KontrolaImplementace(const TRec_Implementace &r) {
  auto chyba = [this](const QString &text, QWidget *stranka, QWidget *pole) {
    ZobrazChybuImplementace(text, stranka, pole);
    return false;
  };
  const QString nevyplnenaA = QStringLiteral("Cesta k programu/knihovně musí být zadána!");
  const QString neplatna = QStringLiteral("Zadaná cesta k programu/knihovně je neplatná!");
  if (r.ImplementaceEKG && r.ProgramEKG.isEmpty())
    return chyba(nevyplnenaA, TS_EKG, FE_ProgramEKG);
  if (r.ImplementaceEKG && !QFileInfo(r.ProgramEKG).isFile())
    return chyba(neplatna, TS_EKG, FE_ProgramEKG);
  if (r.ImplementaceRVG && !bezProgramu(r.TypImplementaceRVG)) {
    if (r.ProgramRVG.isEmpty())
      return chyba(QStringLiteral("Cesta k programu/knihovně musí být zadaná!"), TS_RVG, FE_ProgramRVG);
    if (!QFileInfo(r.ProgramRVG).isFile())
      return chyba(neplatna, TS_RVG, FE_ProgramRVG);
  }
  if (r.ImplementaceRVG && r.TypImplementaceRVG == ImplementaceRVG_Sidexis && r.Param1RVG.isEmpty())
    return chyba(QStringLiteral("Cesta ke komunikačnímu souboru (mailslotu) musí být zadaná!"), TS_RVG, FE_MailslotRVG);
  if (r.ImplementaceRVG && r.TypImplementaceRVG == ImplementaceRVG_CarestreamDentalImagingSoftware &&
      r.Param1RVG.isEmpty())
    return chyba(QStringLiteral("Cesta k datům musí být zadaná!"), TS_RVG, DE_DataRVG);
  if (r.ImplementaceRVG && r.TypImplementaceRVG == ImplementaceRVG_WorklistManager && r.Param1RVG.isEmpty())
    return chyba(QStringLiteral("Cesta k datovému souboru worklistu musí být zadaná!"), TS_RVG, DE_DataRVG);
  if (r.ImplementaceRust && r.ProgramRust.isEmpty())
    return chyba(nevyplnenaA, TS_Rust, FE_ProgramRust);
  if (r.ImplementaceRust && !QFileInfo(r.ProgramRust).isFile())
    return chyba(neplatna, TS_Rust, FE_ProgramRust);
  if (!r.Cesta_PKCS11_ICA.isEmpty() && !QFileInfo(bezUvozovek(r.Cesta_PKCS11_ICA)).isDir())
    return chyba(QStringLiteral("Zadaná cesta ke knihovně je neplatná!"), TS_Certifikaty, DE_PKCS11);
  return true;
}

void THX_F_Implementace::potvrd() {
  const TRec_Implementace r = PrevezmiImplementaci();
  if (!KontrolaImplementace(r))
    return;
  // The running program takes over only what the settings file holds.
  Registry registr(SouborRegistru);
  if (!ZapisAktImplementace(registr, r)) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Nastavení implementace aplikace"),
                                QStringLiteral("Nastavení implementace se nepodařilo zapsat.\n\nSoubor: ") +
                                    SouborRegistru + QStringLiteral("\n\nZměny nebyly použity.")});
    return;
  }
  Rec_Implementace = r;
  VysledekImplementace = true;
  setModalResult(mrOk);
}

void NastaveniImplementaceAplikace() {
  Vytvor_HX_F_Implementace();
  if (HX_F_Implementace)
    HX_F_Implementace->NastaveniImplementace();
  Uvolni_HX_F_Implementace();
}
