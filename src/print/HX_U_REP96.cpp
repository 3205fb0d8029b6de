// The price-list printout.
#include "print/HX_U_REP96.h"

#include "core/common/HX_U_FCE_Cisla.h"
#include "core/data/HX_U_FCE_Platnost.h"
#include "print/HX_U_DM_REP.h"
#include "print/HX_U_FastRep.h"
#include "print/katalog_sablon.h"

#include <QtWidgets/QLabel>

// Prints the price list valid on one day. The free TiskCeniku gets the settings from a dialog and,
// once they are confirmed, hands them to a second window whose lifetime frames the print: its
// constructor lends a connection to the shared Q_Cenik dataset, its method fills the dataset and
// runs the report, and its destructor takes the connection back. Both windows are reached through
// global pointers, so creating, using and releasing them must keep this order.
HX_FORMULAR(THX_F_REP96, HX_F_REP96)

THX_F_REP96::THX_F_REP96(QWidget *parent)
    : TTiskoveOkno(QStringLiteral("Tisk ceníku"), parent), ADO_SpojeniTisk(QStringLiteral("HX_F_REP96")) {
  setObjectName(QStringLiteral("HX_F_REP96"));
  L_Tisk->setText(QStringLiteral("Probíhá tisk ceníku"));
  if (HX_F_DM) {
    try {
      HX_F_DM->NastavSpojeniForm(ADO_SpojeniTisk);
    } catch (const EHX_Databaze &) {
      // The printout then reports the lost connection.
    }
  }
  if (HX_F_DM_REP)
    if (TDatasetSestavy *q = HX_F_DM_REP->Komponenta(QStringLiteral("Q_Cenik")))
      q->Connection = ADO_SpojeniTisk.nazev();
}

THX_F_REP96::~THX_F_REP96() {
  if (HX_F_DM_REP)
    if (TDatasetSestavy *q = HX_F_DM_REP->Komponenta(QStringLiteral("Q_Cenik"))) {
      // The dataset belongs to the shared module and outlives this window, so it is closed and
      // detached before the connection it names is ended.
      q->Close();
      q->Connection.clear();
    }
  if (HX_F_DM)
    HX_F_DM->UkonciSpojeniForm(ADO_SpojeniTisk);
}

void THX_F_REP96::TiskCeniku(const THX_F_REP96_Nastaveni &Rec_NastaveniTisku) {
  SpustTisk([this, Rec_NastaveniTisku] {
    TDatasetSestavy *q = HX_F_DM_REP ? HX_F_DM_REP->Komponenta(QStringLiteral("Q_Cenik")) : nullptr;
    if (!q || !HX_F_FastRep)
      throw EHX_Databaze(QStringLiteral("Tiskový modul není k dispozici."));
    const TDateTime den = Rec_NastaveniTisku.PlatnostKeDni.datePart();
    q->Close();
    // Both limits are inclusive: an item whose datz and datu both equal the day is listed. The day
    // is bound twice, once for each limit; a Trideni other than 1 sorts by code.
    q->SQL = QStringLiteral("select Cenik.*, CisMeny.symbol as symbolMeny from Cenik as Cenik left join CisMeny as "
                            "CisMeny on Cenik.kodMeny = CisMeny.kodMeny where Cenik.datz <= ? and Cenik.datu >= ? %1")
                 .arg(Rec_NastaveniTisku.Trideni == 1 ? QStringLiteral("order by Cenik.naz")
                                                      : QStringLiteral("order by Cenik.kod"));
    q->Parametry = {hx::data::zacatekDneSql(den), hx::data::zacatekDneSql(den)};
    q->Open();
    QByteArray sablona;
    if (!NactiTiskovouSablonu(Rec_NastaveniTisku.IdSablony, sablona))
      throw EHX_Databaze(QStringLiteral("Zvolenou tiskovou šablonu nelze načíst."));
    HX_F_FastRep->NastavTiskovouSablonu(sablona);
    HX_F_FastRep->DoplnUdajeOrganizace();
    HX_F_FastRep->FR_Report.Variables.insert(QStringLiteral("PlatnostKeDni"), den.toDate());
    HX_F_FastRep->FR_Report.Name = QStringLiteral("Ceník");
    HX_F_FastRep->VytvorReport(AkceReportShow, 1, QString());
  });
}

namespace hx::tisk {

void TiskCeniku() {
  THX_F_REP96_Nastaveni nastaveni;
  Vytvor_HX_F_REP95();
  const bool ok = HX_F_REP95 && HX_F_REP95->ZadejParametry(nastaveni);
  Uvolni_HX_F_REP95();
  if (!ok)
    return;
  Vytvor_HX_F_REP96();
  if (HX_F_REP96)
    HX_F_REP96->TiskCeniku(nastaveni);
  Uvolni_HX_F_REP96();
}

} // namespace hx::tisk
