// The insurer document editor's header cycle: opening, the check sequence and the take-over into the lines, leaving
// it; the patient of a standalone document and the birth date the checks use.
#include "billing/documents/cyklus_zahlavi.h"
#include "billing/documents/sekvence_kontrol.h"
#include "billing/documents/pacient_dokladu.h"
#include "billing/documents/pole_dokladu.h"
#include "billing/documents/pomucky_dokladu.h"
#include "billing/documents/zahlavi_dokladu.h"

#include "core/data/HX_U_DM.h"
#include "ui/infra/HX_U_FCE_Pacient.h"
#include "ui/infra/zprava.h"
#include "ui/session/vybery.h"

#include <QtWidgets/QLabel>

namespace hx::doklady {

// Moves the editor between browsing a document and editing its header, over the state in m_stav
// and the boxes of the window. OpravaZahlavi opens the edit, which ends either in UlozeniZahlavi,
// where the boxes are read, checked by kontrolaZahlavi and passed on to the lines, or in
// ZpetZahlavi, which drops what was typed. Both exits test the mode first, so outside a header
// edit they leave the document alone. The patient lookup and the birth date work on the same state
// and also read the boxes of the window.
bool TCyklusZahlavi::OpravaZahlavi() {
  if (m_stav.typ.isEmpty() || m_stav.rezim != RezimProhlizeniDokladu || !m_okno.zahajZmenu())
    return false;
  // UlozeniZahlavi goes on to a first line only under OperaceNovy, so a saved correction stays in
  // browsing even when the document has no lines.
  m_stav.typOperace = OperaceOprava;
  m_stav.rezim = RezimUpravaZahlaviDokladu;
  m_okno.NastavOvladaniRezimu();
  m_okno.NastavDostupnostFunkci();
  m_okno.fokus(polePrvniZahlavi(m_stav.typ, parametryRezimu(m_stav).datoveRozhrani));
  return true;
}

// The header to check is already in m_stav.doklad; `ulozeny` is the copy from before the boxes
// were read and supplies only the earlier insured number.
bool TCyklusZahlavi::kontrolaZahlavi(const TDokladEditoru &ulozeny) {
  KontextZahlavi k;
  k.funkcnost = m_stav.funkcnost;
  k.cisPojistPovinne05 = !ulozeny.hlavicka.cispojist.isEmpty() && !jeBez(m_stav.doklad.vykony);
  k.kontrolaSmlouvyB2B = HX_F_DM && HX_F_DM->Rec_Param_Kontroly.VZPB2BKontrolaStavuSmlouvyZadatele;
  bool znovu = false;
  k.ZalozZadatele = [this, &znovu](const TRec_CisZad &zadatel) {
    TRec_CisZad r = zadatel;
    // The service may be unset. `znovu` is raised only when it reports success, so a requester
    // that was not created ends as an ordinary failed check.
    const auto &novyZadatel = hx::session::sluzbyVyberu().NovyZadatel;
    if (novyZadatel && novyZadatel(r))
      znovu = true;
  };
  k.pokracovat = [this](const QString &text) {
    return m_okno.zprava({QMessageBox::Warning, QStringLiteral("Kontrola záhlaví"), text,
                                          QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) == QMessageBox::Yes;
  };
  const VysledekKontroly v = KontrolaZahlaviDokladu(m_stav.doklad, m_stav.typ, k);
  if (!v.ok) {
    m_okno.fokus(v.pole);
    // A requester just created: the header is saved once more from the start.
    if (znovu) {
      if (m_okno.formular())
        m_okno.formular()->raise();
      // The repeated run starts with its own `znovu` at false, so the checks repeat only as long
      // as each failed run has created another requester.
      return kontrolaZahlavi(ulozeny);
    }
  }
  return v.ok;
}

bool TCyklusZahlavi::UlozeniZahlavi() {
  if (m_stav.rezim != RezimUpravaZahlaviDokladu || !typDokladu(m_stav.typ))
    return false;
  // Copied before the boxes are read, because prectiZahlavi overwrites the buffers; the copy
  // serves the rollback and keeps the insured number being replaced.
  const TDokladEditoru ulozeny = m_stav.doklad;
  m_okno.prectiZahlavi();
  if (!kontrolaZahlavi(ulozeny)) {
    // The buffers stay as they were; the typed fields stay for the user to mend.
    vratZahlavi(m_stav.doklad, ulozeny);
    return false;
  }
  if (m_stav.typ == QLatin1String("14"))
    ocenIndSkupinu14(m_stav.doklad.hlavicka14, HX_F_DM && HX_F_DM->Rec_Param_DokPoj.VlastniCenyLeciv, [this] {
      return m_okno.zprava({QMessageBox::Warning, QStringLiteral("Cena léčivého přípravku"), textVlastniCeny(),
                                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) == QMessageBox::Yes;
    });
  // The old insured number goes along because the header buffer already holds the new one.
  prevezmiZahlaviDoRadku(m_stav.doklad, m_stav.typ, ulozeny.hlavicka.cispojist);
  if (m_stav.typ == QLatin1String("14"))
    UrciNeuctovat14(m_stav.doklad, skupinaZCiselniku(), UrciDatNar());
  m_stav.rezim = RezimProhlizeniDokladu;
  m_okno.zobrazZahlavi();
  m_okno.NastavOvladaniRezimu();
  m_okno.NastavDostupnostFunkci();
  const bool bezRadku = jeBez(m_stav.doklad.vykony) && jeBez(m_stav.doklad.pomucky) && jeBez(m_stav.doklad.leciva);
  // All three conditions are needed: a new document that already has one aid line, for example,
  // stays in browsing after its header is saved.
  if (m_stav.typOperace == OperaceNovy && m_stav.priznaky.novy && bezRadku) {
    // A new document goes on to its first line.
    m_okno.NovyVykon(false, TRec_PojVykony{});
    return true;
  }
  if (m_stav.doklad.pomucky)
    m_okno.fokusMrizky(DruhRadku::Pomucky);
  else if (m_okno.strankaRadku() == ZalozkaRadku::Leciva)
    m_okno.fokusMrizky(DruhRadku::Leciva);
  else
    m_okno.fokusMrizky(DruhRadku::Vykony);
  return true;
}

// A new document without lines is dropped whole and the host's list comes back; with at least one
// line only the typed header is lost.
void TCyklusZahlavi::ZpetZahlavi() {
  if (m_stav.rezim != RezimUpravaZahlaviDokladu)
    return;
  const bool bezRadku = jeBez(m_stav.doklad.vykony) && jeBez(m_stav.doklad.leciva) && jeBez(m_stav.doklad.pomucky);
  if (m_stav.priznaky.novy && bezRadku) {
    m_stav.doklad = {};
    m_okno.SkryjPanelyTypu();
    m_okno.ukonciZmenu();
    m_okno.zobrazDokladyHostitele(m_stav.Pre_Rec_PojDoklady);
    if (m_stav.funkcnost == FunkcnostSamostatnyDoklad)
      m_okno.zpetDokladHostitele();
    return;
  }
  // What was typed is not taken over; the header shows the buffer again and the change goes on.
  m_okno.zobrazZahlavi();
  m_okno.prejdiDoProhlizeni();
  if (m_stav.doklad.pomucky)
    m_okno.fokusMrizky(DruhRadku::Pomucky);
  else
    m_okno.fokusMrizky(DruhRadku::Vykony);
}

// Gathers the possible sources of the date: the patient only on the patient card, null elsewhere,
// and the insured number of a line only while a procedure line is being edited, when its box holds
// text not yet in the table.
TDateTime TCyklusZahlavi::UrciDatNar() const {
  const QString radek = m_stav.rezim == RezimUpravaRadkyVykonu ? m_okno.hodnota(QStringLiteral("E_RCisPojist05")) : QString();
  return datumNarozeniDokladu(m_stav.doklad, m_stav.typ,
                              m_stav.funkcnost == FunkcnostKartaPacienta ? &m_stav.Akt_Rec_Kartoteka : nullptr, radek,
                              m_okno.radekMrizky(DruhRadku::Vykony));
}

void TCyklusZahlavi::DohledejPojistence() {
  if (m_stav.funkcnost != FunkcnostSamostatnyDoklad ||
      (m_stav.rezim != RezimProhlizeniDokladu && m_stav.rezim != RezimUpravaZahlaviDokladu))
    return;
  // Emptied before the search, so a search that fails or finds no one leaves no patient instead of
  // the previous one.
  m_stav.Akt_Rec_Kartoteka = {};
  NalezenyPojistenec n;
  QDate konec = HX_F_DM ? QDate(HX_F_DM->Rec_Akt_Obdobi.rok, HX_F_DM->Rec_Akt_Obdobi.mesic, 1) : QDate();
  if (!konec.isValid())
    konec = QDate::currentDate();
  // The insurance is looked up at the last day of the working period: for 2/2024, 1 February plus
  // a month less a day gives 29 February.
  const QDate posledni = QDate(konec.year(), konec.month(), 1).addMonths(1).addDays(-1);
  try {
    // The full qualification is needed, since the plain name would find this method and not the
    // free function.
    n = hx::doklady::DohledejPojistence(
        m_okno.spojeni(), QString(m_okno.hodnota(QStringLiteral("E_CisPojist") + m_stav.typ)).remove(QLatin1Char('-')),
        TDateTime::fromDate(posledni), m_stav.AktEditaceCisPojist && !m_stav.cisloDopsano);
  } catch (const EHX_Databaze &e) {
    m_okno.zprava({QMessageBox::Critical, QStringLiteral("Pojištění pacienta"), e.zprava()});
  }
  if (n.bezPojisteni)
    m_okno.zprava({QMessageBox::Critical, QStringLiteral("Pojištění pacienta"),
                                   QStringLiteral("Pacient nemá nastavené pojištění pro dané období!")});
  m_stav.Akt_Rec_Kartoteka = n.pacient;
  // The insurer and the kind of insurance are overwritten only while the insured number is being
  // edited and an insurance was found.
  if (m_stav.AktEditaceCisPojist && n.pojisteni.pacId != 0) {
    m_okno.nastav(QStringLiteral("E_KodPoj") + m_stav.typ, n.pojisteni.kodPoj);
    m_okno.nastav(QStringLiteral("CB_DruhPojisteni") + m_stav.typ, n.pojisteni.druhPojisteni);
    // The insurance code has no box of its own on the panels; the header carries it to the save.
    m_stav.doklad.hlavicka.kodPojisteni = n.pojisteni.pojisteni;
  }
  m_stav.doklad.hlavicka.pacId = m_stav.Akt_Rec_Kartoteka.id;
  if (auto *l = m_okno.widget()->findChild<QLabel *>(QStringLiteral("L_Pacient")))
    l->setText(m_stav.Akt_Rec_Kartoteka.id ? SestavJmeno(m_stav.Akt_Rec_Kartoteka.titul, m_stav.Akt_Rec_Kartoteka.prijmeni,
                                                         m_stav.Akt_Rec_Kartoteka.jmeno, m_stav.Akt_Rec_Kartoteka.titulZa)
                                           : QString());
}

} // namespace hx::doklady
