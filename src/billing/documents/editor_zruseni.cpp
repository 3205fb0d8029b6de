// The editor's edit guard and the cancellation of the document it shows.
#include "billing/documents/HX_U_DOKPOJ01.h"
#include "billing/documents/zruseni_dokladu.h"

#include "core/session/HX_U_DMOPR.h"
#include "ui/infra/zprava.h"

using namespace hx::doklady;

// Opens the edit once: a repeated call while `m_zmena` is set returns true without asking the
// database again. On a refusal or a database error the user gets a message and the flag stays
// false, so callers just stop on false.
bool THX_F_DOKPOJ01::zahajZmenu() {
  if (m_zmena)
    return true;
  const TRec_PojDoklady &h = m_doklad.hlavicka;
  StavZmeny stav = StavZmeny::Povolena;
  try {
    stav = ZahajZmenuDokladu(ADO_SpojeniUpdate.db(), h, *Q_Doklady_Update);
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Změna dokladu"), e.zprava()});
    return false;
  }
  // A refusal is an ordinary state with its own title and text, shown as a warning, whereas a
  // database failure was reported as an error above.
  if (stav != StavZmeny::Povolena) {
    const auto [titulek, text] = textStavuZmeny(stav);
    hx::ui::zobrazZpravu(this, {QMessageBox::Warning, titulek, text});
    return false;
  }
  // `h` refers to the live header, so this assignment is what takes the copy of the values before
  // the edit. It must happen before anything changes the header.
  Pre_Rec_PojDoklady = h;
  m_zmena = true;
  return true;
}

// Runs rights, edit guard, question, cancellation and clean-up in that order. It refuses while an
// edit is already open, so the edit closed at the end is the one opened here; a null id means
// there is no document to cancel.
bool THX_F_DOKPOJ01::ZruseniDokladu() {
  if (m_zmena || m_doklad.hlavicka.id.isNull())
    return false;
  // The overview checks the delete right of the documents; cancelling from the editor needs it as well.
  if (!HX_F_DMOPR || !HX_F_DM || !HX_F_DMOPR->OpravneniFce(HX_F_DM->Rec_Akt_Uzivatel.UserName, QStringLiteral("DOK")).z) {
    if (HX_F_DMOPR)
      HX_F_DMOPR->ZobrazChybuOpravneni(QStringLiteral("Zrušení dokladu pro pojišťovnu"));
    return false;
  }
  // The guard precedes the question, so the user is not asked to confirm a cancellation that the
  // document's state forbids.
  if (!zahajZmenu())
    return false;
  // A copy, not a reference: the shown header is emptied after a successful cancellation, yet the
  // callback at the end still needs the old values.
  const TRec_PojDoklady h = m_doklad.hlavicka;
  bool zruseno = false;
  if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Zrušení dokladu pro pojišťovnu"),
                           QStringLiteral("Opravdu si přejete zrušit vybraný doklad?"), QMessageBox::Yes | QMessageBox::No,
                           QMessageBox::No}) == QMessageBox::Yes) {
    try {
      // The full qualification is required, since the plain name would find this member function
      // instead of the one in the namespace. `zruseno` is set after the call returns, so an
      // exception leaves it false.
      hx::doklady::ZruseniDokladu(ADO_SpojeniUpdate.db(), h, *Q_Doklady_Update);
      zruseno = true;
    } catch (const EHX_Databaze &e) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Zrušení dokladu"), textChybyZruseni(e.zprava())});
    }
  }
  if (zruseno) {
    m_doklad.hlavicka = {};
    SkryjPanelyTypu();
  }
  // Reached after Yes, No and a reported database error alike, so the edit opened above does not
  // stay open.
  ukonciZmenu();
  // The overview callback runs also when nothing was cancelled. The lambda holds its own copy of
  // the header.
  if (ParentObject_ZobrazDoklady)
    zavolej([this, h] { ParentObject_ZobrazDoklady(h); });
  return zruseno;
}
