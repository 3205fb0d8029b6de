// The insurer document editor's header cycle: opening, the check sequence and the take-over into the lines, leaving
// it; the patient of a standalone document and the birth date the checks use.
#include "billing/documents/cyklus_zahlavi.h"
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

namespace hx::doklady {

bool TCyklusZahlavi::OpravaZahlavi() {
  if (m_okno.m_typ.isEmpty() || m_okno.m_rezim != RezimProhlizeniDokladu || !m_okno.zahajZmenu())
    return false;
  m_okno.m_typOperace = OperaceOprava;
  m_okno.m_rezim = RezimUpravaZahlaviDokladu;
  m_okno.NastavOvladaniRezimu();
  m_okno.NastavDostupnostFunkci();
  m_okno.fokus(polePrvniZahlavi(m_okno.m_typ, m_okno.parametry().datoveRozhrani));
  return true;
}

bool TCyklusZahlavi::kontrolaZahlavi(const TDokladEditoru &ulozeny) {
  KontextZahlavi k;
  k.funkcnost = m_okno.m_funkcnost;
  k.cisPojistPovinne05 = !ulozeny.hlavicka.cispojist.isEmpty() && !jeBez(m_okno.m_doklad.vykony);
  k.kontrolaSmlouvyB2B = HX_F_DM && HX_F_DM->Rec_Param_Kontroly.VZPB2BKontrolaStavuSmlouvyZadatele;
  bool znovu = false;
  k.ZalozZadatele = [this, &znovu](const TRec_CisZad &zadatel) {
    TRec_CisZad r = zadatel;
    const auto &novyZadatel = hx::session::sluzbyVyberu().NovyZadatel;
    if (novyZadatel && novyZadatel(r))
      znovu = true;
  };
  k.pokracovat = [this](const QString &text) {
    return hx::ui::zobrazZpravu(&m_okno, {QMessageBox::Warning, QStringLiteral("Kontrola záhlaví"), text,
                                          QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) == QMessageBox::Yes;
  };
  const VysledekKontroly v = KontrolaZahlaviDokladu(m_okno.m_doklad, m_okno.m_typ, k);
  if (!v.ok) {
    m_okno.fokus(v.pole);
    // A requester just created: the header is saved once more from the start.
    if (znovu) {
      if (m_okno.m_parentForm)
        m_okno.m_parentForm->raise();
      return kontrolaZahlavi(ulozeny);
    }
  }
  return v.ok;
}

bool TCyklusZahlavi::UlozeniZahlavi() {
  if (m_okno.m_rezim != RezimUpravaZahlaviDokladu || !typDokladu(m_okno.m_typ))
    return false;
  const TDokladEditoru ulozeny = m_okno.m_doklad;
  m_okno.prectiZahlavi();
  if (!kontrolaZahlavi(ulozeny)) {
    // The buffers stay as they were; the typed fields stay for the user to mend.
    vratZahlavi(m_okno.m_doklad, ulozeny);
    return false;
  }
  if (m_okno.m_typ == QLatin1String("14"))
    ocenIndSkupinu14(m_okno.m_doklad.hlavicka14, HX_F_DM && HX_F_DM->Rec_Param_DokPoj.VlastniCenyLeciv, [this] {
      return hx::ui::zobrazZpravu(&m_okno, {QMessageBox::Warning, QStringLiteral("Cena léčivého přípravku"), textVlastniCeny(),
                                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) == QMessageBox::Yes;
    });
  prevezmiZahlaviDoRadku(m_okno.m_doklad, m_okno.m_typ, ulozeny.hlavicka.cispojist);
  if (m_okno.m_typ == QLatin1String("14"))
    UrciNeuctovat14(m_okno.m_doklad, skupinaZCiselniku(), UrciDatNar());
  m_okno.m_rezim = RezimProhlizeniDokladu;
  m_okno.zobrazZahlavi();
  m_okno.NastavOvladaniRezimu();
  m_okno.NastavDostupnostFunkci();
  const bool bezRadku = jeBez(m_okno.m_doklad.vykony) && jeBez(m_okno.m_doklad.pomucky) && jeBez(m_okno.m_doklad.leciva);
  if (m_okno.m_typOperace == OperaceNovy && m_okno.m_priznaky.novy && bezRadku) {
    // A new document goes on to its first line.
    m_okno.NovyVykon(false, TRec_PojVykony{});
    return true;
  }
  if (m_okno.m_doklad.pomucky)
    m_okno.G_Pomucky->setFocus();
  else if (m_okno.PC_Radky->currentWidget() == m_okno.TS_Leciva)
    m_okno.G_Leciva->setFocus();
  else
    m_okno.G_Vykony->setFocus();
  return true;
}

void TCyklusZahlavi::ZpetZahlavi() {
  if (m_okno.m_rezim != RezimUpravaZahlaviDokladu)
    return;
  const bool bezRadku = jeBez(m_okno.m_doklad.vykony) && jeBez(m_okno.m_doklad.leciva) && jeBez(m_okno.m_doklad.pomucky);
  if (m_okno.m_priznaky.novy && bezRadku) {
    m_okno.m_doklad = {};
    m_okno.SkryjPanelyTypu();
    m_okno.ukonciZmenu();
    if (m_okno.ParentObject_ZobrazDoklady) {
      const TRec_PojDoklady p = m_okno.Pre_Rec_PojDoklady;
      m_okno.zavolej([this, p] { m_okno.ParentObject_ZobrazDoklady(p); });
    }
    if (m_okno.m_funkcnost == FunkcnostSamostatnyDoklad)
      m_okno.zavolej(m_okno.ParentObject_ZpetDoklad);
    return;
  }
  // What was typed is not taken over; the header shows the buffer again and the change goes on.
  m_okno.zobrazZahlavi();
  m_okno.prejdiDoProhlizeni();
  if (m_okno.m_doklad.pomucky)
    m_okno.G_Pomucky->setFocus();
  else
    m_okno.G_Vykony->setFocus();
}

TDateTime TCyklusZahlavi::UrciDatNar() const {
  const QString radek = m_okno.m_rezim == RezimUpravaRadkyVykonu ? m_okno.hodnota(QStringLiteral("E_RCisPojist05")) : QString();
  return datumNarozeniDokladu(m_okno.m_doklad, m_okno.m_typ,
                              m_okno.m_funkcnost == FunkcnostKartaPacienta ? &m_okno.Akt_Rec_Kartoteka : nullptr, radek,
                              m_okno.G_Vykony ? m_okno.G_Vykony->currentIndex().row() : -1);
}

void TCyklusZahlavi::DohledejPojistence() {
  if (m_okno.m_funkcnost != FunkcnostSamostatnyDoklad ||
      (m_okno.m_rezim != RezimProhlizeniDokladu && m_okno.m_rezim != RezimUpravaZahlaviDokladu))
    return;
  m_okno.Akt_Rec_Kartoteka = {};
  NalezenyPojistenec n;
  QDate konec = HX_F_DM ? QDate(HX_F_DM->Rec_Akt_Obdobi.rok, HX_F_DM->Rec_Akt_Obdobi.mesic, 1) : QDate();
  if (!konec.isValid())
    konec = QDate::currentDate();
  const QDate posledni = QDate(konec.year(), konec.month(), 1).addMonths(1).addDays(-1);
  try {
    n = hx::doklady::DohledejPojistence(
        m_okno.ADO_Spojeni.db(), QString(m_okno.hodnota(QStringLiteral("E_CisPojist") + m_okno.m_typ)).remove(QLatin1Char('-')),
        TDateTime::fromDate(posledni), m_okno.AktEditaceCisPojist && !m_okno.m_cisloDopsano);
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(&m_okno, {QMessageBox::Critical, QStringLiteral("Pojištění pacienta"), e.zprava()});
  }
  if (n.bezPojisteni)
    hx::ui::zobrazZpravu(&m_okno, {QMessageBox::Critical, QStringLiteral("Pojištění pacienta"),
                                   QStringLiteral("Pacient nemá nastavené pojištění pro dané období!")});
  m_okno.Akt_Rec_Kartoteka = n.pacient;
  if (m_okno.AktEditaceCisPojist && n.pojisteni.pacId != 0) {
    m_okno.nastav(QStringLiteral("E_KodPoj") + m_okno.m_typ, n.pojisteni.kodPoj);
    m_okno.nastav(QStringLiteral("CB_DruhPojisteni") + m_okno.m_typ, n.pojisteni.druhPojisteni);
    // The insurance code has no box of its own on the panels; the header carries it to the save.
    m_okno.m_doklad.hlavicka.kodPojisteni = n.pojisteni.pojisteni;
  }
  m_okno.m_doklad.hlavicka.pacId = m_okno.Akt_Rec_Kartoteka.id;
  if (auto *l = m_okno.findChild<QLabel *>(QStringLiteral("L_Pacient")))
    l->setText(m_okno.Akt_Rec_Kartoteka.id ? SestavJmeno(m_okno.Akt_Rec_Kartoteka.titul, m_okno.Akt_Rec_Kartoteka.prijmeni,
                                                         m_okno.Akt_Rec_Kartoteka.jmeno, m_okno.Akt_Rec_Kartoteka.titulZa)
                                           : QString());
}

} // namespace hx::doklady
