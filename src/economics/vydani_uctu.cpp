// Issuing an account: the receipt kind and issuer dialogs, the receipt's number and the printout.
#include "economics/vydani_uctu.h"

#include "economics/HX_U_UCTY02.h"

#include "core/data/HX_U_DM.h"
#include "core/session/HX_U_DMOPR.h"
#include "print/HX_U_REP82.h"
#include "ui/infra/zprava.h"

#include <QtCore/QSysInfo>

namespace hx::ucty {

// Takes an account from the choice of receipt kind and issuer to its number and printout. Printing
// a stored account reads it first, and if it is an account without a receipt it asks the kind,
// then the issuer, then draws the number on a connection of its own, and only then opens the print
// settings. Cancelling any choice before the number is drawn ends the path with nothing issued.
// Failures of issuing are turned into message boxes here, so callers only see true or false.
bool VyberTypuUcetDokladu(QWidget *rodic, TTypUcetDoklad &typ) {
  typ = UcetDoklad_Hotovostni;
  if (!HX_F_DM || !(HX_F_DM->Rec_Param_Ucty.OrdinaceVystavujeBezhotovostniDoklady ||
                    HX_F_DM->Rec_Param_Ucty.PracovisteVystavujeBezhotovostniDoklady))
    return true;
  THX_F_UCTY03 dlg(rodic);
  return dlg.VyberTypuDokladu(typ);
}

bool VyberVystavitele(QWidget *rodic, TVystavitel &v) {
  v = AktualniVystavitel();
  if (!HX_F_DM || !HX_F_DM->Rec_Param_Ucty.UctyPtatSeNaUzivatele)
    return true;
  THX_F_UCTY02 dlg(rodic);
  QString jmeno = v.userName;
  if (!dlg.VyberUzivatele(jmeno))
    return false;
  // A name other than the signed-in user's passes only with the right for it; on refusal `v` still
  // holds the signed-in user set above.
  if (!VystavitelDleVolby(jmeno, v)) {
    if (HX_F_DMOPR)
      HX_F_DMOPR->ZobrazChybuOpravneni(QStringLiteral("Účty, cenové plány - Vystavení dokladu jménem jiného uživatele"));
    return false;
  }
  return true;
}

// False covers a cancelled issuer choice as well as every failure handled below; the failures have
// been reported by then, so the caller adds no message.
bool PridelCisloDokladuUctu(QWidget *rodic, const TRec_Ucty &zahlavi, TTypUcetDoklad typ) {
  TUlozeniUctu u;
  if (!VyberVystavitele(rodic, u.vystavitel))
    return false;
  u.rada = AktualniRadaUctu();
  u.pokladna = QSysInfo::machineHostName();
  THX_Spojeni spojeni(QStringLiteral("ucty_vydani"));
  try {
    HX_F_DM->NastavSpojeniForm(spojeni);
    TRec_UctyDoklady d;
    const bool ok = hx::ucty::PridelCisloDokladuUctu(spojeni.db(), zahlavi, typ, u, d);
    HX_F_DM->UkonciSpojeniForm(spojeni);
    if (!ok)
      HX_F_DM->ZobrazInfZamceno();
    return ok;
  } catch (const EHX_RadaUctuVycerpana &) {
    hx::ui::zobrazZpravu(rodic, {QMessageBox::Critical, TitulekChybyCiselneRadyUctu(), TextChybyCiselneRadyUctu()});
  } catch (const EHX_RadaUctuZamcena &e) {
    hx::ui::zobrazZpravu(rodic, {QMessageBox::Critical, TitulekChybyCiselneRadyUctu(), e.zprava()});
  } catch (const EHX_Databaze &e) {
    if (e.jeZamceno())
      HX_F_DM->ZobrazInfZamceno();
    else
      hx::ui::zobrazZpravu(rodic, {QMessageBox::Critical, QStringLiteral("Uložení účtu"),
                                   QStringLiteral("Při pokusu o uložení účtu došlo k chybě!\n") + e.zprava() +
                                       QStringLiteral("\n\nÚčet nebyl uložen!")});
  } catch (const std::logic_error &e) {
    hx::ui::zobrazZpravu(rodic, {QMessageBox::Warning, QStringLiteral("Přidělení čísla příjmového pokladního dokladu"),
                                 QString::fromUtf8(e.what())});
  }
  // Reached only after a handled exception; the normal path has already ended the form's
  // connection before its return.
  HX_F_DM->UkonciSpojeniForm(spojeni);
  return false;
}

bool VytiskniUcet(QWidget *rodic, const TRec_Ucty &z, bool bezhotovostni) {
  THX_F_REP82_Nastaveni n;
  // The plan is tested first, so `bezhotovostni` has no effect on one. A cancelled settings dialog
  // stops the && before anything is printed.
  if (z.typUcet == QLatin1String("P")) {
    THX_F_REP89 dlg(rodic);
    return dlg.ZadejParametry(n) && hx::tisk::TiskCenovehoPlanu(z.id, n);
  }
  if (bezhotovostni) {
    THX_F_REP117 dlg(rodic);
    return dlg.ZadejParametry(n) && hx::tisk::TiskBezhotovostnihoDokladu(z.id, n);
  }
  THX_F_REP81 dlg(rodic);
  return dlg.ZadejParametry(n) && hx::tisk::TiskPokladnihoDokladu(z.id, n);
}

TTiskUctu VytiskniUlozenyUcet(QWidget *rodic, const QSqlDatabase &db, const QUuid &id, const QString &titulek, TRec_Ucty &z) {
  TRec_UctyDoklady d;
  try {
    // The read is committed before any dialog opens, so this transaction does not stay open while
    // the user decides.
    hx::data::Transakce t(db);
    const bool je = NactiUcet(db, id, z, d);
    t.commit();
    if (!je)
      return TTiskUctu::Nenacten;
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(rodic, {QMessageBox::Critical, titulek, e.zprava()});
    return TTiskUctu::Nenacten;
  }
  bool bezhotovostni = d.bezhotovostniDoklad;
  // A null receipt id means no receipt is stored yet. The kind then comes from the user's choice,
  // because `d` has none to give; a plan goes straight to printing.
  if (z.typUcet == QLatin1String("U") && d.id.isNull()) {
    TTypUcetDoklad typ;
    if (!VyberTypuUcetDokladu(rodic, typ) || !PridelCisloDokladuUctu(rodic, z, typ))
      return TTiskUctu::Nevydan;
    bezhotovostni = typ == UcetDoklad_Bezhotovostni;
  }
  // The result is dropped on purpose of the enum: cancelled print settings still count as
  // Vytisten, since the receipt is issued by now.
  VytiskniUcet(rodic, z, bezhotovostni);
  return TTiskUctu::Vytisten;
}

} // namespace hx::ucty
