// The editors of the insurer's vouchers: the general, K, Z and FT referrals and the two nursing referrals.
#include "desk/requests/editory_zadanek.h"

#include "codebooks/browse/HX_U_FCE_CIS.h"
#include "core/common/HX_U_FCE_Text.h"
#include "core/data/Parametry.h"
#include "core/data/records_practice.h"
#include "core/data/records_vzp.h"
#include "desk/requests/radky_zadanek.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkMaskEdit.h"
#include "ui/infra/VkRichEdit.h"
#include "ui/infra/VkValidateEdit.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/maska.h"
#include "ui/infra/zprava.h"

#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>

using namespace hx::desk::zadanky;

#define HX_FORMULAR_EDITORU(T) HX_FORMULAR(THX_F_DESK16_##T, HX_F_DESK16_##T)
HX_FORMULAR_EDITORU(OB)
HX_FORMULAR_EDITORU(K)
HX_FORMULAR_EDITORU(Z)
HX_FORMULAR_EDITORU(FT)
HX_FORMULAR_EDITORU(OP)
HX_FORMULAR_EDITORU(DP)
#undef HX_FORMULAR_EDITORU

namespace {

bool zavritSDotazem(QWidget *okno) {
  return hx::ui::zobrazZpravu(okno, {QMessageBox::Warning, QStringLiteral("Uzavření rozepsané žádanky"),
                                     QStringLiteral("Opravdu si přejete uzavřít rozepsanou žádanku bez uložení?"),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) == QMessageBox::Yes;
}

} // namespace

// ----- OB -----

THX_F_DESK16_OB::THX_F_DESK16_OB(QWidget *parent)
    : THX_F_DESK16_Zadanka(QStringLiteral("DESK16_OB"), QStringLiteral("Poukaz na vyšetření/ošetření"), parent) {
  Nadpis(QStringLiteral("POUKAZ NA VYŠETŘENÍ/OŠETŘENÍ"));
  Pojistovna();
  Zadatel();
  Pacient();
  CisloPojistence();
  Nahrady();
  Diagnozy(4);
  Sloupec();
  E_OdeslanAd = Text("E_OdeslanAd", QStringLiteral("<b>Odeslán ad:</b>"), "odeslanAd");
  Memo("E_Pozadovano", QStringLiteral("<b>Požadováno:</b>"), "pozadovano", 0, 6);
  Text("E_Poznamka", QStringLiteral("<b>Poznámka:</b>"), "poznamka");
  m_pacientSAdresou = true;
  m_diagnozyNove = {QStringLiteral("dia"), QStringLiteral("oDia1"), QStringLiteral("oDia2"), QStringLiteral("oDia3"),
                    QStringLiteral("oDia4")};
  m_prvniPole = E_OdeslanAd;
  Dokonci();
}

// ----- K -----

THX_F_DESK16_K::THX_F_DESK16_K(QWidget *parent)
    : THX_F_DESK16_Zadanka(QStringLiteral("DESK16_K"), QStringLiteral("Poukaz na vyšetření/ošetření K"), parent) {
  Nadpis(QStringLiteral("POUKAZ NA VYŠETŘENÍ/OŠETŘENÍ"), QStringLiteral("K"), QStringLiteral("neplatná"));
  Zalozka(QStringLiteral("1. strana"), "TS_1Strana");
  Pojistovna();
  Zadatel();
  Pacient();
  CisloPojistence();
  Diagnozy(2);
  Nahrady();
  Sloupec();
  E_OdeslanAd = Text("E_OdeslanAd", QStringLiteral("Odeslán ad:"), "odeslanAd");
  Skupina(QStringLiteral("Požadováno"), "GB_Pozadovano");
  Zaskrt("CB_KonsVys", QStringLiteral("Konsiliární vyšetření"), "konsVys");
  // Each tick with its own text beside it; the two are independent.
  const auto sTextem = [this](const char *box, const QString &text, const char *prvek, const char *pole,
                              const char *prvekPole) {
    Radek({});
    Zaskrt(box, text, prvek);
    Text(pole, {}, prvekPole);
    KonecRadku();
  };
  sTextem("CB_Vysetreni", QStringLiteral("Vyšetření"), "vysetreni", "E_TextVysetreni", "textVysetreni");
  sTextem("CB_Osetreni", QStringLiteral("Ošetření"), "osetreni", "E_TextOsetreni", "textOsetreni");
  KonecSkupiny();
  Skupina(QStringLiteral("Doporučeno"), "GB_Doporuceno");
  sTextem("CB_prevzeti", QStringLiteral("Převzetí do péče"), "prevzeti", "E_TextPrevzeti", "textPrevzeti");
  sTextem("CB_Hospitalizace", QStringLiteral("Hospitalizace"), "hospitalizace", "E_TextHospitalizace",
          "textHospitalizace");
  KonecSkupiny();
  Memo("E_Duvod", QStringLiteral("Důvod požadavku (doporučení):"), "duvod", 0, 5);
  Zalozka(QStringLiteral("2. strana"), "TS_2Strana");
  Popisek(QStringLiteral("<b>Poznámka:</b>"));
  Memo("E_Anamneza", QStringLiteral("Závažná anamnestická data:"), "anamneza", 0, 4);
  Memo("E_Vysledky", QStringLiteral("Výsledky provedených vyšetření:"), "vysledky", 0, 4);
  Memo("E_Rozvaha", QStringLiteral("Diferenciálně diagnostická rozvaha:"), "rozvaha", 0, 4);
  Memo("E_Lecba", QStringLiteral("Současná léčba, medikace včetně dávkování:"), "lecba", 0, 4);
  Memo("E_Dokumentace", QStringLiteral("Zapůjčená dokumentace:"), "dokumentace", 0, 4);
  m_pacientSAdresou = true;
  m_diagnozyNove = {QStringLiteral("dia"), QStringLiteral("oDia1"), QStringLiteral("oDia2")};
  m_prvniPole = E_OdeslanAd;
  Dokonci();
}

// ----- Z -----

THX_F_DESK16_Z::THX_F_DESK16_Z(QWidget *parent)
    : THX_F_DESK16_Zadanka(QStringLiteral("DESK16_Z"), QStringLiteral("Poukaz na vyšetření/ošetření Z"), parent) {
  Nadpis(QStringLiteral("POUKAZ NA VYŠETŘENÍ/OŠETŘENÍ"), QStringLiteral("Z"));
  Pojistovna();
  Pacient();
  CisloPojistence();
  Nahrady();
  Diagnozy(2, 4);
  Zadatel();
  auto *odeslan = Text("E_OdeslanAd", QStringLiteral("Odeslán ad:"), "odeslanAd");
  Sloupec();
  Skupina(QStringLiteral("Požadováno"), "GB_Pozadovano");
  Radek({});
  QList<QAbstractButton *> metody;
  metody << Zaskrt("CB_PozadRTG", QStringLiteral("RTG"), "pozadRTG") << Zaskrt("CB_PozadCT", QStringLiteral("CT"), "pozadCT")
         << Zaskrt("CB_PozadMR", QStringLiteral("MR"), "pozadMR")
         << Zaskrt("CB_PozadNM", QStringLiteral("nuk. medicína"), "pozadNM")
         << Zaskrt("CB_PozadUS", QStringLiteral("US"), "pozadUS");
  KonecRadku();
  Radek({});
  CB_PozadOst = Zaskrt("CB_PozadOst", {}, "pozadOst");
  metody << CB_PozadOst;
  E_PozadOstText = Text("E_PozadOstText", {}, "pozadOstText");
  E_PozadOstText->setEnabled(false);
  KonecRadku();
  KonecSkupiny();
  Vylucne(metody, [this] { E_PozadOstText->setEnabled(CB_PozadOst->isChecked()); });
  Memo("E_Specifikace", QStringLiteral("Jednoznačná specifikace požadovaného vyšetření:"), "specifikace");
  Text("E_SpecialniPozadavek", QStringLiteral("Speciální požadavek:"), "specialniPozadavek");
  Text("E_KlinickaDiagnoza", QStringLiteral("Klinická diagnóza:"), "klinickaDiagnoza");
  Memo("E_DuvodPozadavku", QStringLiteral("Důvod požadavku, ev. užší otázka:"), "duvodPozadavku");
  Text("E_AdresaPojistence", QStringLiteral("Adresa pojištěnce:"), "adresaPojistence");
  Sloupec();
  Skupina(QStringLiteral("Poslední podobné vyšetření"));
  Datum("E_PosVysKdy", QStringLiteral("Kdy:"), "posVysKdy");
  Text("E_PosVysKde", QStringLiteral("Kde:"), "posVysKde");
  Text("E_PosVysVykon", QStringLiteral("Provedený výkon:"), "posVysVykon");
  KonecSkupiny();
  Radek(QStringLiteral("Zapůjčená obrazová dokumentace:"));
  Vylucne({Zaskrt("CB_ZapujcenaDokumAno", QStringLiteral("Ano"), "zapujcenaDokumAno"),
           Zaskrt("CB_ZapujcenaDokumNe", QStringLiteral("Ne"), "zapujcenaDokumNe")});
  KonecRadku();
  Radek(QStringLiteral("Pacient:"));
  Vylucne({Zaskrt("CB_PacientChodi", QStringLiteral("Chodí"), "pacientChodi"),
           Zaskrt("CB_PacientNechodi", QStringLiteral("Nechodí"), "pacientNechodi")});
  KonecRadku();
  Cislo("E_Hmotnost", QStringLiteral("Hmotnost:"), "hmotnost", NulaPrazdna, 4);
  Cislo("E_Vyska", QStringLiteral("Výška:"), "vyska", NulaPrazdna, 4);
  Memo("E_AlergieVAnamneze", QStringLiteral("Alergie v anamnéze:"), "alergieVAnamneze");
  Memo("E_DalsiInformace", QStringLiteral("Další informace:"), "dalsiInformace");
  m_pacientSAdresou = true;
  m_diagnozyNove = {QStringLiteral("dia"), QStringLiteral("oDia1"), QStringLiteral("oDia2")};
  m_prvniPole = odeslan;
  Dokonci();
}

void THX_F_DESK16_Z::VychoziKopie(TObsahZadanky &obsah) {
  // The card's diagnosis replaces the copied one; a card without one keeps the copied code.
  const QString karta = KartaPacienta().dia.trimmed();
  if (!karta.isEmpty())
    obsah.NastavText(u"dia", karta);
}

void THX_F_DESK16_Z::PoNaplneni(const TObsahZadanky &) { E_PozadOstText->setEnabled(CB_PozadOst->isChecked()); }

bool THX_F_DESK16_Z::KontrolaZadanky(const TObsahZadanky &obsah) {
  // The date decides; a diagnosis typed in must exist and be usable.
  return KontrolaSpolecna(obsah, {}, {QStringLiteral("dia"), QStringLiteral("oDia1"), QStringLiteral("oDia2")});
}

// ----- FT -----

THX_F_DESK16_FT::THX_F_DESK16_FT(QWidget *parent)
    : THX_F_DESK16_Zadanka(QStringLiteral("DESK16_FT"), QStringLiteral("Poukaz na vyšetření/ošetření FT"), parent) {
  Nadpis(QStringLiteral("POUKAZ NA VYŠETŘENÍ/OŠETŘENÍ"), QStringLiteral("FT"), QStringLiteral("neplatná"));
  Act_AdresaPac = hx::ui::akceOkna(this, "Act_AdresaPac", QStringLiteral("Adresa pacienta"), QStringLiteral("Adresa pacienta"));
  Act_AdresaZar = hx::ui::akceOkna(this, "Act_AdresaZar", QStringLiteral("Adresa zařízení"), QStringLiteral("Adresa zařízení"));
  Pojistovna();
  Zadatel();
  Pacient();
  CisloPojistence();
  Diagnozy(2);
  Nahrady();
  // Each address button stands beside the box it fills.
  Radek(QStringLiteral("<b>Odeslán ad:</b>"));
  auto *odeslan = Text("E_OdeslanAd", {}, "odeslanAd");
  Tlacitko(Act_AdresaZar);
  KonecRadku();
  Radek(QStringLiteral("Adresa poskytnutí FT:"));
  auto *adresa = Text("E_AdresaPoskytnuti", {}, "adresaPoskytnuti");
  Tlacitko(Act_AdresaPac);
  KonecRadku();
  Datum("E_KontrolaDne", QStringLiteral("Lékařská kontrola dne:"), "kontrolaDne");
  Text("E_Stav", QStringLiteral("Stav vyžadující FT:"), "stav");
  Text("E_Cil", QStringLiteral("Cíl:"), "cil");
  Text("E_Upozorneni", QStringLiteral("Upozornění:"), "upozorneni");
  Sloupec();
  Popisek(QStringLiteral("<b>Požadováno:</b>"));
  for (int i = 1; i <= 6; ++i) {
    const QByteArray n = QByteArray::number(i);
    Radek({});
    auto *kod = Kod(("E_Kod" + n).constData(), {}, ("kod" + n).constData(), "99999;0;_");
    auto *popis = Memo(("E_Popis" + n).constData(), {}, ("popis" + n).constData(), BezEnteru, 2);
    KonecRadku();
    connect(kod, &QLineEdit::textChanged, this, [this, kod, popis] {
      // A complete code brings its name from the codebook valid on the date of issue, replacing the text.
      const QString k = hx::ui::HodnotaMasky(kod);
      if (PlneniPoli || k.size() != 5)
        return;
      TRec_CisVYK v;
      v.kod = k;
      v.datz = E_DatZad->Datum().datePart();
      try {
        popis->setPlainText(NactiRec_CisVYK(v) ? v.naz : QString());
      } catch (const std::exception &) {
      }
    });
    connect(kod, &TVkComboEdit::ButtonClick, this, [kod] {
      if (kod->isEnabled() && !kod->isReadOnly())
        hx::ciselniky::VyberKodCisVYK_ComboEdit(kod);
    });
  }
  connect(Act_AdresaPac, &QAction::triggered, this, [this, adresa] { adresa->setText(AdresaPrechodna()); });
  connect(Act_AdresaZar, &QAction::triggered, this, [odeslan] {
    const TParametry *p = HX_F_DM ? HX_F_DM->Akt_Parametry : nullptr;
    odeslan->setText(p ? SpojTexty({p->Rec_Parametry.nazev, p->Rec_Parametry.doplnujiciNazev}, QStringLiteral(", "))
                       : QString());
  });
  m_diagnozyNove = {QStringLiteral("dia"), QStringLiteral("oDia1"), QStringLiteral("oDia2")};
  m_prvniPole = odeslan;
  Dokonci();
}

void THX_F_DESK16_FT::VychoziZadatel(TObsahZadanky &obsah, bool kopie) const {
  // A practice whose own doctor has the specialty 902 writes the request on behalf of the registered doctor.
  TRec_CisLek lek;
  lek.kod_icl = HX_F_DM ? HX_F_DM->Rec_Param_DokPoj.ICP : QString();
  lek.datz = TDateTime::today();
  if (lek.kod_icl.isEmpty() || !NactiRec_CisLek(lek) || lek.kod_odb != u"902") {
    THX_F_DESK16_Zadanka::VychoziZadatel(obsah, kopie);
    return;
  }
  const QString icp = KartaPacienta().osLekarICL;
  obsah.NastavText(u"icpZad", icp);
  TRec_CisZad zad;
  zad.kod_icl = icp;
  zad.datz = TDateTime::today();
  if (!icp.isEmpty() && NactiRec_CisZad(zad)) {
    obsah.NastavText(u"odbZad", zad.kod_odb);
    obsah.NastavText(u"stredZad", zad.kod_var);
  } else if (!kopie) {
    obsah.NastavText(u"odbZad", {});
    obsah.NastavText(u"stredZad", {});
  }
}

void THX_F_DESK16_FT::PoNastaveniRezimu() {
  const bool detail = TypOperace == OperaceDetail;
  Act_AdresaPac->setEnabled(!detail);
  Act_AdresaZar->setEnabled(!detail);
}

bool THX_F_DESK16_FT::PredZavrenim() {
  if (!zavritSDotazem(this))
    return false;
  ZapomenZmeny();
  return true;
}

// ----- the nursing referrals -----

void THX_F_DESK16_Osetrovatelska::Vykony(int pocet) {
  for (int i = 1; i <= pocet; ++i) {
    const QByteArray n = QByteArray::number(i);
    Radek({});
    auto *kod = Kod(("E_Kod" + n).constData(), {}, ("kod" + n).constData(), "99999;0;_");
    auto *text = Memo(("E_TextKod" + n).constData(), {}, ("textKod" + n).constData(), 0, 2);
    KonecRadku();
    const auto nazev = [this](const QString &k, QString &naz) {
      TRec_CisVYK v;
      v.kod = k;
      v.datz = E_DatZad->Datum().datePart();
      try {
        if (!NactiRec_CisVYK(v))
          return false;
      } catch (const std::exception &) {
        return false;
      }
      naz = v.naz;
      return true;
    };
    connect(kod, &QLineEdit::textChanged, this, [this, kod, text, nazev] {
      // A complete code names an empty row; a row's own text stays.
      const QString k = hx::ui::HodnotaMasky(kod);
      QString naz;
      if (!PlneniPoli && k.size() == 5 && text->toPlainText().isEmpty() && nazev(k, naz))
        text->setPlainText(naz);
    });
    connect(kod, &TVkComboEdit::ButtonClick, this, [kod, text, nazev] {
      if (!kod->isEnabled() || kod->isReadOnly() || !hx::ciselniky::VyberKodCisVYK_ComboEdit(kod))
        return;
      QString naz;
      if (!text->isReadOnly() && nazev(hx::ui::HodnotaMasky(kod), naz))
        text->setPlainText(naz);
      kod->setFocus();
    });
  }
}

void THX_F_DESK16_Osetrovatelska::Schopnosti() {
  Radek(QStringLiteral("Mobilita pacienta:"));
  Vylucne({Prepinac("RB_MobilitaPlna", QStringLiteral("Plná"), "mobilitaPlna"),
           Prepinac("RB_MobilitaOmezena", QStringLiteral("Omezená"), "mobilitaOmezena")});
  KonecRadku();
  Text("E_Mobilita", {}, "mobilita");
  Text("E_SmyslovaOmezeni", QStringLiteral("Smyslová omezení:"), "smyslovaOmezeni");
  Radek(QStringLiteral("Schopnost základní sebeobsluhy:"));
  Vylucne({Prepinac("RB_SebeobsluhaPlna", QStringLiteral("Plná"), "sebeobsluhaPlna"),
           Prepinac("RB_SebeobsluhaOmezena", QStringLiteral("Omezená"), "sebeobsluhaOmezena")});
  KonecRadku();
  Text("E_Sebeobsluha", {}, "sebeobsluha");
}

void THX_F_DESK16_Osetrovatelska::VychoziZadatel(TObsahZadanky &obsah, bool kopie) const {
  // The patient's own doctor asks for the care, with the requesters codebook's specialty and cost centre.
  const QString icp = KartaPacienta().osLekarICL;
  obsah.NastavText(u"icpZad", icp);
  TRec_CisZad zad;
  zad.kod_icl = icp;
  zad.datz = TDateTime::today();
  bool nalezen = false;
  try {
    nalezen = !icp.isEmpty() && NactiRec_CisZad(zad);
  } catch (const std::exception &) {
  }
  if (nalezen) {
    obsah.NastavText(u"odbZad", zad.kod_odb);
    obsah.NastavText(u"stredZad", zad.kod_var);
  } else if (!kopie) {
    obsah.NastavText(u"odbZad", {});
    obsah.NastavText(u"stredZad", {});
  }
}

QWidget *THX_F_DESK16_Osetrovatelska::FokusNove(const TObsahZadanky &obsah) const {
  if (obsah.Text(u"dia").isEmpty())
    return E_Dia;
  return PrvniPole();
}

THX_F_DESK16_OP::THX_F_DESK16_OP(QWidget *parent)
    : THX_F_DESK16_Osetrovatelska(QStringLiteral("DESK16_OP"), QStringLiteral("Poukaz na vyšetření/ošetření OP"), parent) {
  Nadpis(QStringLiteral("POUKAZ NA VYŠETŘENÍ/OŠETŘENÍ"), QStringLiteral("OP"));
  Zalozka(QStringLiteral("&Záhlaví žádanky"), "TS_1Strana");
  Pojistovna();
  Pacient();
  CisloPojistence();
  Diagnozy(2);
  Nahrady();
  Zadatel();
  E_PlatnostDo = Datum("E_PlatnostDo", QStringLiteral("Platnost do:"), "platnostDo");
  Cislo("E_CisDok", QStringLiteral("Číslo:"), "cisDok", 0, 9);
  Sloupec();
  auto *adresa = Text("E_AdresaPoskytnuti", QStringLiteral("Adresa poskytnutí:"), "adresaPoskytnuti");
  Schopnosti();
  Text("E_StupenZavislosti", QStringLiteral("Přiznaný stupeň závislosti:"), "stupenZavislosti");
  Memo("E_Medikace", QStringLiteral("Významné údaje o současné medikaci, včetně aplikace inzulinu a diety:"), "medikace");
  Memo("E_DalsiInformace", QStringLiteral("Další informace (alergie, kontinence, atd...):"), "dalsiInformace");
  Memo("E_Cil", QStringLiteral("Cíl předepsané péče, kterého má být dosaženo:"), "cil");
  Zalozka(QStringLiteral("&Požadované výkony"), "TS_2Strana");
  Vykony(9);
  // Every change of the date of issue sets the validity anew; a stored request's own is filled after its date.
  connect(E_DatZad, &QDateEdit::dateChanged, this, [this] {
    const TRec_Obdobi o = HX_F_DM ? HX_F_DM->Rec_Akt_Obdobi : TRec_Obdobi{};
    E_PlatnostDo->setDatum(VypocitejPlatnostDo(E_DatZad->Datum(), o.rok, o.mesic));
  });
  m_diagnozyNove = {QStringLiteral("dia"), QStringLiteral("oDia1"), QStringLiteral("oDia2")};
  m_prvniPole = adresa;
  Dokonci();
}

void THX_F_DESK16_OP::VychoziNove(TObsahZadanky &obsah) {
  THX_F_DESK16_Zadanka::VychoziNove(obsah);
  const TRec_Obdobi o = HX_F_DM ? HX_F_DM->Rec_Akt_Obdobi : TRec_Obdobi{};
  if (TDateTime *p = obsah.Pole<TDateTime>(u"platnostDo"))
    *p = VypocitejPlatnostDo(TDateTime::today(), o.rok, o.mesic);
  if (qint32 *c = obsah.Pole<qint32>(u"cisDok"))
    *c = 1;
  for (const char16_t *b : {u"mobilitaPlna", u"sebeobsluhaPlna"})
    if (bool *v = obsah.Pole<bool>(b))
      *v = true;
}

void THX_F_DESK16_OP::VychoziKopie(TObsahZadanky &obsah) {
  const TRec_Obdobi o = HX_F_DM ? HX_F_DM->Rec_Akt_Obdobi : TRec_Obdobi{};
  if (TDateTime *p = obsah.Pole<TDateTime>(u"platnostDo"))
    *p = VypocitejPlatnostDo(TDateTime::today(), o.rok, o.mesic);
}

THX_F_DESK16_DP::THX_F_DESK16_DP(QWidget *parent)
    : THX_F_DESK16_Osetrovatelska(QStringLiteral("DESK16_DP"), QStringLiteral("Poukaz na vyšetření/ošetření DP"), parent) {
  Nadpis(QStringLiteral("POUKAZ NA VYŠETŘENÍ/OŠETŘENÍ"), QStringLiteral("DP"));
  Zalozka(QStringLiteral("&Záhlaví žádanky"), "TS_1Strana");
  Pojistovna();
  Pacient();
  CisloPojistence();
  Diagnozy(4);
  Nahrady();
  Zadatel();
  E_PlatnostDo = Datum("E_PlatnostDo", QStringLiteral("Platnost do:"), "platnostDo");
  Text("E_AdZarizeniDP", QStringLiteral("Ad zařízení domácí péče:"), "adZarizeniDP");
  auto *adresa =
      Text("E_AdresaPoskytnuti", QStringLiteral("Adresa pacienta (místo poskytování DP) a telefon:"), "adresaPoskytnuti");
  Sloupec();
  Radek(QStringLiteral("Další příslušníci domácnosti na této adrese:"));
  Vylucne({Prepinac("RB_DalsiPrislusniciAno", QStringLiteral("Ano"), "dalsiPrislusniciAno"),
           Prepinac("RB_DalsiPrislusniciNe", QStringLiteral("Ne"), "dalsiPrislusniciNe")});
  KonecRadku();
  Text("E_KontaktProDP",
       QStringLiteral("Kontaktní osoba pro DP (jméno, vztah k pacientovi, adresa a telefon - je-li rozdílná od adresy "
                      "pacienta):"),
       "kontaktProDP");
  Radek(QStringLiteral("Pacient v péči ošetřovatelské služby:"));
  Vylucne({Prepinac("RB_VPeciOsSluzbyAno", QStringLiteral("Ano"), "vPeciOsSluzbyAno"),
           Prepinac("RB_VPeciOsSluzbyNe", QStringLiteral("Ne"), "vPeciOsSluzbyNe")});
  KonecRadku();
  Schopnosti();
  Memo("E_Medikace", QStringLiteral("Významné údaje o současné medikaci, včetně aplikace inzulinu a diety:"), "medikace", 0, 2);
  Memo("E_DalsiInformace", QStringLiteral("Další informace (alergie, kontinence, atd...):"), "dalsiInformace", 0, 2);
  Memo("E_Cil", QStringLiteral("Cíl předepsané péče, kterého má být dosaženo:"), "cil", 0, 2);
  Zalozka(QStringLiteral("&Požadované výkony"), "TS_2Strana");
  Vykony(5);
  m_diagnozyNove = {QStringLiteral("dia"), QStringLiteral("oDia1"), QStringLiteral("oDia2"), QStringLiteral("oDia3"),
                    QStringLiteral("oDia4")};
  m_prvniPole = adresa;
  Dokonci();
}

void THX_F_DESK16_DP::VychoziNove(TObsahZadanky &obsah) {
  THX_F_DESK16_Zadanka::VychoziNove(obsah);
  const TParametry *p = HX_F_DM ? HX_F_DM->Akt_Parametry : nullptr;
  if (p) {
    const TRec_Parametry &r = p->Rec_Parametry;
    obsah.NastavText(u"adZarizeniDP",
                     SpojTexty({SpojTexty({r.nazev, r.doplnujiciNazev}, QStringLiteral(" ")), r.ulice, r.obec},
                               QStringLiteral("; ")));
  }
  obsah.NastavText(u"adresaPoskytnuti", AdresaPrechodna());
  for (const char16_t *b : {u"dalsiPrislusniciNe", u"vPeciOsSluzbyNe", u"mobilitaOmezena", u"sebeobsluhaOmezena"})
    if (bool *v = obsah.Pole<bool>(b))
      *v = true;
}

void THX_F_DESK16_DP::VychoziKopie(TObsahZadanky &obsah) {
  if (TDateTime *p = obsah.Pole<TDateTime>(u"platnostDo"))
    *p = TDateTime();
}

bool THX_F_DESK16_DP::PredZavrenim() {
  if (!zavritSDotazem(this))
    return false;
  ZapomenZmeny();
  return true;
}
