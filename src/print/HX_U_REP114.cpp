// The data-carrier cover sheet and the insurer invoice.
#include "print/HX_U_REP114.h"

#include "core/common/HX_U_FCE_Cisla.h"
#include "core/common/HX_U_FCE_SQL.h"
#include "core/common/HX_U_FCE_Text.h"
#include "core/data/HX_U_DM.h"
#include "core/data/Parametry.h"
#include "core/data/records_practice.h"
#include "core/data/records_vzp.h"
#include "print/HX_U_FastRep.h"
#include "print/tisk_dokladu.h"
#include "print/tiskove_okno.h"

#include <QtWidgets/QLabel>

namespace hx::tisk {

// Prints the cover sheet for chosen data-carrier files and the invoice for an insurer, and works
// out the money total of a batch. Both print functions open their datasets inside a TTiskoveOkno
// run, let the calculated-field handlers add the texts and amounts that the template shows, and
// open the report in the preview. They report success through a flag set inside the lambda,
// because a run can end without error and still have had nothing to show. Code lists are read
// partly by joins in the query and partly by record lookups in the handlers.
Currency CelkemKcDavky(Currency sazbod, double body, double katb, Currency pma, Currency pau, Currency zum) {
  // Points are added and rounded before they are multiplied by the rate, and each amount is
  // rounded before it joins the sum. With a rate of 1.10, points of 1000 and 50, and amounts of
  // 20, 0 and 30, the result is 1155 + 50 = 1205.
  return sazbod * ZaokrouhliNaHalere(body + katb) + ZaokrouhliNaHalere(pma.toDouble()) + ZaokrouhliNaHalere(pau.toDouble()) +
         ZaokrouhliNaHalere(zum.toDouble());
}

namespace {

// A text shorter than the width comes back unchanged; a longer one loses its end without any mark.
QString zkrat(const QString &s, int sirka) { return s.left(sirka); }

void vypocitejDavku(TDatasetSestavy &d) {
  const auto pole = [&d](const char *p) { return d.FieldByName(QLatin1String(p)); };
  // The fields z_pma, z_pau and z_zum get the same rounding as the terms in CelkemKcDavky, so the
  // amounts shown agree with those inside the total.
  for (const char *p : {"pma", "pau", "zum"})
    d.NastavPole(QStringLiteral("z_") + QLatin1String(p), ZaokrouhliNaHalere(Castka(pole(p)).toDouble()).toDouble());
  const int fakRok = pole("fakRok").toInt(), fakMesic = pole("fakMesic").toInt();
  // The month comes from the left-joined invoice, so a batch without an invoice reads it as 0 and
  // its period stays NULL. Year 2024 with month 3 gives "2024/03".
  d.NastavPole(QStringLiteral("fakObdobi"), fakRok > 0 && fakMesic > 0
                                                ? QVariant(QStringLiteral("%1/%2").arg(fakRok, 4, 10, QLatin1Char('0')).arg(fakMesic, 2, 10, QLatin1Char('0')))
                                                : QVariant());
  const double body = pole("body").toDouble(), katb = pole("katb").toDouble();
  d.NastavPole(QStringLiteral("celkemBody"), body + katb);
  d.NastavPole(QStringLiteral("celkemKc"),
               CelkemKcDavky(Castka(pole("sazbod")), body, katb, Castka(pole("pma")), Castka(pole("pau")), Castka(pole("zum"))).toDouble());
  TRec_CisPoj poj;
  poj.kodpoj = Text(d, "kodpoj");
  // The record serves as both key and result: kodpoj is filled in before the call, and the other
  // members are used only when the lookup succeeds. An empty code is not looked up.
  const bool nalezena = !poj.kodpoj.isEmpty() && NactiRec_CisPoj(poj);
  const QString ic = HX_F_DM && HX_F_DM->Akt_Parametry ? HX_F_DM->Akt_Parametry->Rec_Parametry.ic : QString();
  // The practice's ic replaces the batch's icz only for an insurer that was found and has iczico
  // set. Without loaded parameters that ic is empty.
  d.NastavPole(QStringLiteral("iczico"), zkrat(nalezena && poj.iczico ? ic : Text(d, "icz"), 8));
  QString pojistovna = poj.kodpoj;
  // With export code 222, code 111 and name N the text is "222 (111) - N". An empty or identical
  // export code gives "111 - N", and an insurer that was not found leaves just the code.
  if (nalezena)
    pojistovna = !poj.exportKodpoj.isEmpty() && poj.exportKodpoj != poj.kodpoj
                     ? QStringLiteral("%1 (%2) - %3").arg(poj.exportKodpoj, poj.kodpoj, poj.nazev)
                     : QStringLiteral("%1 - %2").arg(poj.kodpoj, poj.nazev);
  d.NastavPole(QStringLiteral("pojistovna"), zkrat(pojistovna, 70));
  d.NastavPole(QStringLiteral("kodpob"), nalezena ? zkrat(poj.kodpob, 4) : QString());
  d.NastavPole(QStringLiteral("vydFondTxt"), zkrat(Spoj(d, {"vydFond", "vydFondNaz"}, QStringLiteral(" - ")), 40));
  d.NastavPole(QStringLiteral("druhPeceTxt"), zkrat(Spoj(d, {"druhPece", "druhPeceNaz"}, QStringLiteral(" - ")), 60));
}

void vypocitejFakturu(TDatasetSestavy &d) {
  // The two name lines are joined by a line break before the cut, so the break counts towards the
  // width.
  const auto radky = [&d](const char *a, const char *b, int sirka) {
    return zkrat(Spoj(d, {a, b}, QStringLiteral("\n")), sirka);
  };
  d.NastavPole(QStringLiteral("poskytNaz"), radky("poskytNaz1", "poskytNaz2", 255));
  d.NastavPole(QStringLiteral("platceNaz"), radky("platceNaz1", "platceNaz2", 500));
  d.NastavPole(QStringLiteral("prijemceNaz"), radky("prijemceNaz1", "prijemceNaz2", 500));
  // The issue date is placed in the datz of both lookups below, so the names are sought for the
  // day the invoice was issued, not for today.
  const TDateTime datVys = Datum(d.FieldByName(QStringLiteral("datVys")));
  TRec_CisFON fon;
  fon.kod = Text(d, "vydFond");
  fon.datz = datVys;
  // The empty-code test stands first, so no lookup runs without a code. A code that is not found
  // leaves the whole field empty, code included.
  d.NastavPole(QStringLiteral("vydFondTxt"), !fon.kod.isEmpty() && NactiRec_CisFON(fon) ? zkrat(fon.kod + QStringLiteral(" - ") + fon.naz, 50) : QString());
  TRec_CisDPECE pece;
  pece.kod = Text(d, "druhPece");
  pece.datz = datVys;
  d.NastavPole(QStringLiteral("druhPeceTxt"),
               !pece.kod.isEmpty() && NactiRec_CisDPECE(pece) ? zkrat(pece.kod + QStringLiteral(" - ") + pece.vyznam, 50) : QString());
  TRec_CisDruhPojisteni druh;
  druh.druhPojisteni = Text(d, "druhPojisteni");
  // Here the code is kept even when no name is found, because it is passed to SpojTexty separately
  // from the name.
  const QString nazev = !druh.druhPojisteni.isEmpty() && NactiRec_CisDruhPojisteni(druh) ? druh.nazDruhPojisteni : QString();
  d.NastavPole(QStringLiteral("druhPojisteniTxt"), zkrat(SpojTexty({Text(d, "druhPojisteni"), nazev}, QStringLiteral(" - ")), 50));
}

void vypocitejPolozkuFaktury(TDatasetSestavy &d) {
  // Month 3 of 2024 gives "03/2024", month first, unlike the period on the cover sheet.
  d.NastavPole(QStringLiteral("mesicRok"), QStringLiteral("%1/%2")
                                               .arg(d.FieldByName(QStringLiteral("mesic")).toInt(), 2, 10, QLatin1Char('0'))
                                               .arg(d.FieldByName(QStringLiteral("rok")).toInt()));
}

} // namespace

bool TiskProtokolu(const THX_F_REP114_Nastaveni &Nastaveni, bool AutomatickyTisk) {
  // The cover sheet opens in the preview; its print button asks for the printer. No dialog opens by itself over
  // the run that made the files.
  Q_UNUSED(AutomatickyTisk)
  // No file, no condition: nothing to list.
  if (Nastaveni.tisteneProtokoly.isEmpty())
    return false;
  bool vytisteno = false;
  TTiskoveOkno okno(QStringLiteral("Průvodní list datového nosiče"));
  okno.L_Tisk->setText(QStringLiteral("Vytvářím sestavu..."));
  const bool ok = okno.SpustTisk([&] {
    TSpojeniTisku spojeni({QStringLiteral("REP114_Q_Davky")});
    TDatasetSestavy &davky = spojeni[QStringLiteral("REP114_Q_Davky")];
    QStringList podminky;
    QVariantList hodnoty;
    // Each file adds one condition and one value in the same step, so three files give three
    // question marks and three values in matching order.
    for (const QUuid &id : Nastaveni.tisteneProtokoly) {
      podminky << QStringLiteral("(PojDavky.soubor = ?)");
      hodnoty << id;
    }
    davky.OnCalcFields = &vypocitejDavku;
    // Names of the fund and the kind of care are those valid on the batch's datvyt, both ends
    // included. The left joins keep batches that lack such a name or an invoice, and the ordering
    // keeps the batches of one file together.
    davky.SQL = QStringLiteral(
                    "select PojDavky.*, fak.mesic as fakMesic, CisFon.naz as vydFondNaz, CisDPece.vyznam as druhPeceNaz from PojDavky "
                    "left join CisVZP_VydFondy CisFon on PojDavky.vydFond = CisFon.kod and PojDavky.datvyt >= CisFon.datz and "
                    "PojDavky.datvyt <= CisFon.datu "
                    "left join CisVZP_DruhyPece CisDPece on PojDavky.druhPece = CisDPece.kod and PojDavky.datvyt >= CisDPece.datz and "
                    "PojDavky.datvyt <= CisDPece.datu "
                    "left join Faktury fak on fak.rok = PojDavky.fakRok and fak.cisFak = PojDavky.fakCisFak where %1 "
                    "order by PojDavky.soubor, PojDavky.davka")
                    .arg(SpojPodminky(podminky, 1));
    davky.Parametry = hodnoty;
    davky.Open();
    // The template is prepared only when there are rows; with none, the flag stays false and the
    // caller gets false.
    if (davky.pocetRadku() > 0 && PripravVychoziReport(QStringLiteral("REP114_PruvodniListDatovehoNosice"), QStringLiteral("Průvodní list datového nosiče"))) {
      // The pointer is null while no practice parameters are loaded, and Organizace is then an
      // empty text.
      const TRec_Parametry *p = HX_F_DM && HX_F_DM->Akt_Parametry ? &HX_F_DM->Akt_Parametry->Rec_Parametry : nullptr;
      HX_F_FastRep->FR_Report.Variables.insert(QStringLiteral("Organizace"), p ? SpojTexty({p->nazev, p->doplnujiciNazev}, QStringLiteral(" ")) : QString());
      HX_F_FastRep->FR_Report.Variables.insert(QStringLiteral("TextCopyright"), TextCopyright());
      HX_F_FastRep->VytvorReport(AkceReportShow, 0, QString());
      vytisteno = true;
    }
    spojeni.Commit();
  });
  return ok && vytisteno;
}

bool TiskFaktury(const QUuid &fakturaId, bool AutomatickyTisk) {
  // The invoice opens in the preview; its print button asks for the printer, no dialog opens by itself.
  Q_UNUSED(AutomatickyTisk)
  bool vytisteno = false;
  TTiskoveOkno okno(QStringLiteral("Faktura"));
  okno.L_Tisk->setText(QStringLiteral("Vytvářím sestavu..."));
  const bool ok = okno.SpustTisk([&] {
    TSpojeniTisku spojeni({QStringLiteral("REP116_Q_Faktury"), QStringLiteral("REP116_Q_FakturyPolozky")});
    TDatasetSestavy &faktury = spojeni[QStringLiteral("REP116_Q_Faktury")];
    TDatasetSestavy &polozky = spojeni[QStringLiteral("REP116_Q_FakturyPolozky")];
    faktury.OnCalcFields = &vypocitejFakturu;
    polozky.OnCalcFields = &vypocitejPolozkuFaktury;
    // Items follow the current invoice: each scroll closes the item dataset and opens it again
    // with that invoice's id. The handler is attached before the invoices are opened, so it is in
    // place from the first row.
    faktury.AfterScroll = [&polozky](TDatasetSestavy &d) {
      polozky.Close();
      polozky.SQL = QStringLiteral("select * from FakturyPolozky where fakId = ? order by rok, mesic");
      polozky.Parametry = {d.FieldByName(QStringLiteral("id"))};
      polozky.Open();
    };
    faktury.SQL = QStringLiteral("select * from Faktury where id = ?");
    faktury.Parametry = {fakturaId};
    faktury.Open();
    if (faktury.pocetRadku() > 0) {
      const int typ = faktury.FieldByName(QStringLiteral("typFak")).toInt();
      // Only types 1 and 2 have a form. Any other value, including a NULL read as 0, leaves the
      // name empty, so no template is prepared.
      const QString formular = typ == 1 ? QStringLiteral("REP116_FakturaZaDavky") : typ == 2 ? QStringLiteral("REP116_FakturaZaObdobi") : QString();
      const QString nazev = typ == 1 ? QStringLiteral("Faktura za dávky") : QStringLiteral("Faktura za období");
      if (!formular.isEmpty() && PripravVychoziReport(formular, nazev)) {
        HX_F_FastRep->FR_Report.Variables.insert(QStringLiteral("TextCopyright"), TextCopyright());
        HX_F_FastRep->VytvorReport(AkceReportShow, 0, QString());
        vytisteno = true;
      }
    }
    spojeni.Commit();
  });
  // The result is false after a failed run and also when the invoice is missing, its type has no
  // form or the template could not be prepared.
  return ok && vytisteno;
}

} // namespace hx::tisk
