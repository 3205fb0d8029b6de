// The editor's header edit cycle: opening, the check sequence and the take-over into the lines, leaving it; the
// patient of a standalone document and the birth date the checks use.
#include "billing/documents/HX_U_DOKPOJ01.h"
#include "billing/documents/pacient_dokladu.h"
#include "billing/documents/pole_dokladu.h"
#include "billing/documents/pomucky_dokladu.h"
#include "billing/documents/zahlavi_dokladu.h"

#include "core/data/HX_U_DM.h"
#include "ui/infra/HX_U_FCE_Pacient.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/zprava.h"
#include "ui/session/vybery.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QTabWidget>

using namespace hx::doklady;

// Takes the header through its edit: OpravaZahlavi opens it, and UlozeniZahlavi or ZpetZahlavi
// closes it. On saving, the boxes are read into m_doklad, checked by kontrolaZahlavi and only then
// carried into the lines; a failed check puts the former header back and leaves the edit open.
// m_rezim decides which of these steps may run, and the controls are set anew after it changes.
// For a standalone document, DohledejPojistence finds the patient by the insured person's number.
bool THX_F_DOKPOJ01::OpravaZahlavi() {
  // zahajZmenu stands last so that a change is begun only when a document is shown and the editor
  // is browsing.
  if (m_typ.isEmpty() || m_rezim != RezimProhlizeniDokladu || !zahajZmenu())
    return false;
  m_typOperace = OperaceOprava;
  m_rezim = RezimUpravaZahlaviDokladu;
  NastavOvladaniRezimu();
  NastavDostupnostFunkci();
  fokus(polePrvniZahlavi(m_typ, parametry().datoveRozhrani));
  return true;
}

bool THX_F_DOKPOJ01::kontrolaZahlavi(const TDokladEditoru &ulozeny) {
  KontextZahlavi k;
  k.funkcnost = m_funkcnost;
  // The insured person's number may not be dropped from a header that had one while the document
  // has performance lines; the test uses the stored header, since m_doklad already holds what was
  // typed.
  k.cisPojistPovinne05 = !ulozeny.hlavicka.cispojist.isEmpty() && !jeBez(m_doklad.vykony);
  k.kontrolaSmlouvyB2B = HX_F_DM && HX_F_DM->Rec_Param_Kontroly.VZPB2BKontrolaStavuSmlouvyZadatele;
  bool znovu = false;
  // Records in znovu that a requester was really created. The reference is valid because the
  // context lives only within this call.
  k.ZalozZadatele = [this, &znovu](const TRec_CisZad &zadatel) {
    TRec_CisZad r = zadatel;
    const auto &novyZadatel = hx::session::sluzbyVyberu().NovyZadatel;
    if (novyZadatel && novyZadatel(r))
      znovu = true;
  };
  k.pokracovat = [this](const QString &text) {
    return hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Kontrola záhlaví"), text,
                                       QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) == QMessageBox::Yes;
  };
  const VysledekKontroly v = KontrolaZahlaviDokladu(m_doklad, m_typ, k);
  if (!v.ok) {
    fokus(v.pole);
    // A requester just created: the header is saved once more from the start.
    if (znovu) {
      if (m_parentForm)
        m_parentForm->raise();
      // Each round starts with its own znovu set to false, so the checks repeat only as long as a
      // round creates another requester.
      return kontrolaZahlavi(ulozeny);
    }
  }
  return v.ok;
}

bool THX_F_DOKPOJ01::UlozeniZahlavi() {
  if (m_rezim != RezimUpravaZahlaviDokladu || !typDokladu(m_typ))
    return false;
  // The copy has to be taken before prectiZahlavi overwrites the header. It serves to restore the
  // header after a failed check, and then gives the former insured person's number to the
  // take-over into the lines.
  const TDokladEditoru ulozeny = m_doklad;
  prectiZahlavi();
  if (!kontrolaZahlavi(ulozeny)) {
    // The buffers stay as they were; the typed fields stay for the user to mend.
    vratZahlavi(m_doklad, ulozeny);
    return false;
  }
  if (m_typ == QLatin1String("14"))
    ocenIndSkupinu14(m_doklad.hlavicka14, HX_F_DM && HX_F_DM->Rec_Param_DokPoj.VlastniCenyLeciv, [this] {
      return hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Cena léčivého přípravku"), textVlastniCeny(),
                                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) == QMessageBox::Yes;
    });
  // Runs only after the checks have passed, so that lines never receive values from a rejected
  // header.
  prevezmiZahlaviDoRadku(m_doklad, m_typ, ulozeny.hlavicka.cispojist);
  if (m_typ == QLatin1String("14"))
    UrciNeuctovat14(m_doklad, skupinaZCiselniku(), UrciDatNar());
  m_rezim = RezimProhlizeniDokladu;
  zobrazZahlavi();
  NastavOvladaniRezimu();
  NastavDostupnostFunkci();
  const bool bezRadku = jeBez(m_doklad.vykony) && jeBez(m_doklad.pomucky) && jeBez(m_doklad.leciva);
  // All three conditions are needed: correcting the header of a new document that already has
  // lines returns to the grid and does not open another line.
  if (m_typOperace == OperaceNovy && m_priznaky.novy && bezRadku) {
    // A new document goes on to its first line.
    NovyVykon(false, TRec_PojVykony{});
    return true;
  }
  if (m_doklad.pomucky)
    G_Pomucky->setFocus();
  else if (PC_Radky->currentWidget() == TS_Leciva)
    G_Leciva->setFocus();
  else
    G_Vykony->setFocus();
  return true;
}

// Leaves the edit without saving. A new document with no lines is dropped whole and the host is
// told; any other keeps its buffer and returns to browsing.
void THX_F_DOKPOJ01::ZpetZahlavi() {
  if (m_rezim != RezimUpravaZahlaviDokladu)
    return;
  const bool bezRadku = jeBez(m_doklad.vykony) && jeBez(m_doklad.leciva) && jeBez(m_doklad.pomucky);
  if (m_priznaky.novy && bezRadku) {
    m_doklad = {};
    SkryjPanelyTypu();
    // The change is ended before the host is called, because the host may answer by choosing a
    // row, and NactiAktDoklad refuses one while a change is under way.
    ukonciZmenu();
    if (ParentObject_ZobrazDoklady) {
      // A copy is passed on, as NactiAktDoklad overwrites Pre_Rec_PojDoklady when the host picks a
      // document.
      const TRec_PojDoklady p = Pre_Rec_PojDoklady;
      zavolej([this, p] { ParentObject_ZobrazDoklady(p); });
    }
    if (m_funkcnost == FunkcnostSamostatnyDoklad)
      zavolej(ParentObject_ZpetDoklad);
    return;
  }
  // What was typed is not taken over; the header shows the buffer again and the change goes on.
  zobrazZahlavi();
  prejdiDoProhlizeni();
  if (m_doklad.pomucky)
    G_Pomucky->setFocus();
  else
    G_Vykony->setFocus();
}

TDateTime THX_F_DOKPOJ01::UrciDatNar() const {
  // The number typed in the line counts only while a performance line is being edited; in other
  // modes an empty text is passed on.
  const QString radek = m_rezim == RezimUpravaRadkyVykonu ? hodnota(QStringLiteral("E_RCisPojist05")) : QString();
  return datumNarozeniDokladu(m_doklad, m_typ, m_funkcnost == FunkcnostKartaPacienta ? &Akt_Rec_Kartoteka : nullptr, radek,
                              G_Vykony ? G_Vykony->currentIndex().row() : -1);
}

void THX_F_DOKPOJ01::DohledejPojistence() {
  if (m_funkcnost != FunkcnostSamostatnyDoklad || (m_rezim != RezimProhlizeniDokladu && m_rezim != RezimUpravaZahlaviDokladu))
    return;
  // The former patient is cleared first, so a failed or empty search does not leave someone else's
  // record with the document.
  Akt_Rec_Kartoteka = {};
  NalezenyPojistenec n;
  QDate konec = HX_F_DM ? QDate(HX_F_DM->Rec_Akt_Obdobi.rok, HX_F_DM->Rec_Akt_Obdobi.mesic, 1) : QDate();
  if (!konec.isValid())
    konec = QDate::currentDate();
  // The insurance is sought as of the last day of the period: for February 2024, the first of
  // March less one day gives 29 February. Without a valid period the current month is used.
  const QDate posledni = QDate(konec.year(), konec.month(), 1).addMonths(1).addDays(-1);
  try {
    // The namespace is written out because the method of the same name would hide the free
    // function.
    n = hx::doklady::DohledejPojistence(ADO_Spojeni.db(), QString(hodnota(QStringLiteral("E_CisPojist") + m_typ)).remove(QLatin1Char('-')),
                           TDateTime::fromDate(posledni), AktEditaceCisPojist && !m_cisloDopsano);
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Pojištění pacienta"), e.zprava()});
  }
  if (n.bezPojisteni)
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Pojištění pacienta"),
                                QStringLiteral("Pacient nemá nastavené pojištění pro dané období!")});
  Akt_Rec_Kartoteka = n.pacient;
  // The insurer and the kind of insurance are overwritten only while the number is being edited
  // and an insurance was found; otherwise the document keeps its own values.
  if (AktEditaceCisPojist && n.pojisteni.pacId != 0) {
    nastav(QStringLiteral("E_KodPoj") + m_typ, n.pojisteni.kodPoj);
    nastav(QStringLiteral("CB_DruhPojisteni") + m_typ, n.pojisteni.druhPojisteni);
    // The insurance code has no box of its own on the panels; the header carries it to the save.
    m_doklad.hlavicka.kodPojisteni = n.pojisteni.pojisteni;
  }
  m_doklad.hlavicka.pacId = Akt_Rec_Kartoteka.id;
  if (auto *l = findChild<QLabel *>(QStringLiteral("L_Pacient")))
    l->setText(Akt_Rec_Kartoteka.id ? SestavJmeno(Akt_Rec_Kartoteka.titul, Akt_Rec_Kartoteka.prijmeni, Akt_Rec_Kartoteka.jmeno,
                                                  Akt_Rec_Kartoteka.titulZa)
                                    : QString());
}
