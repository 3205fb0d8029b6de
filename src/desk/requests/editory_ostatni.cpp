// The editors of the transport order, the approval request, the aids and spectacles vouchers, the exchange list
// and the spa-care proposal.
#include "desk/requests/editory_zadanek.h"

#include "codebooks/browse/HX_U_FCE_CIS.h"
#include "core/common/HX_U_FCE_Text.h"
#include "core/data/HX_U_DM.h"
#include "core/data/Parametry.h"
#include "core/data/records_vzp.h"
#include "ui/infra/HX_U_FCE_Pacient.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkMaskEdit.h"
#include "ui/infra/VkRichEdit.h"
#include "ui/infra/VkValidateEdit.h"
#include "ui/infra/VkValidateEdit.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/maska.h"

#include <QtGui/QAction>
#include <QtGui/QCursor>
#include <QtGui/QFocusEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QRadioButton>

using namespace hx::desk::zadanky;

// Builds six more request forms and adds behaviour that plain bound fields lack: exclusive boxes,
// codebook lookups and fields that depend on a tick. Constructors lay the widgets, connect the
// signals and end with Dokonci(). Defaults go into a TObsahZadanky in the Vychozi methods,
// PoNaplneni then brings unbound boxes and enabled states into line with the content, and
// PoNacteni writes them back and drops values whose tick is missing. Lookups use the date on the
// request, not today's. Where a code change starts one, PlneniPoli holds it back while the form is
// being filled, so stored names and prices are not replaced.
#define HX_FORMULAR_EDITORU(T) HX_FORMULAR(THX_F_DESK16_##T, HX_F_DESK16_##T)
HX_FORMULAR_EDITORU(TRANS)
HX_FORMULAR_EDITORU(SCHV)
HX_FORMULAR_EDITORU(ORT)
HX_FORMULAR_EDITORU(VYM)
HX_FORMULAR_EDITORU(LAZ)
HX_FORMULAR_EDITORU(OPT)
#undef HX_FORMULAR_EDITORU

namespace {

// Serves the two address buttons of the transport order. The order's "trvalyPobyt" text is put
// together by SestavAdresu instead, so a change of format here does not reach it.
QString trvalaAdresa(const TRec_Kartoteka &p) { return SpojTexty({p.tUlice, p.tObec, p.tPSC}, QStringLiteral(", ")); }

/// The payment boxes "I", "C", "P": the last ticked gives the letter.
QString uhradaZBoxu(const QList<QCheckBox *> &boxy) {
  // The position of a box picks its letter: box 1 alone gives "C". Callers must therefore pass at
  // most three boxes in the order I, C, P, as a fourth ticked one would read past the array. With
  // none ticked the result is empty.
  static const char16_t *pismena[] = {u"I", u"C", u"P"};
  QString u;
  for (int i = 0; i < boxy.size(); ++i)
    if (boxy.at(i)->isChecked())
      u = QString::fromUtf16(pismena[i]);
  return u;
}

// Ticks the box of the stored letter and clears nothing, so callers have to untick all the boxes
// first. An empty or unknown letter leaves them as they are.
void uhradaDoBoxu(const QList<QCheckBox *> &boxy, const QString &uhrada) {
  static const char16_t *pismena[] = {u"I", u"C", u"P"};
  for (int i = 0; i < boxy.size(); ++i)
    if (uhrada == QStringView(pismena[i]))
      boxy.at(i)->setChecked(true);
}

} // namespace

// ----- transport -----

THX_F_DESK16_TRANS::THX_F_DESK16_TRANS(QWidget *parent)
    : THX_F_DESK16_Zadanka(QStringLiteral("DESK16_TRANS"), QStringLiteral("Příkaz ke zdravotnímu transportu"), parent) {
  Nadpis(QStringLiteral("PŘÍKAZ KE ZDRAVOTNÍMU TRANSPORTU"));
  // The two actions are made before the layout because the address groups further down place them
  // as buttons.
  Act_AdresaOdkud = hx::ui::akceOkna(this, "Act_AdresaOdkud", QStringLiteral("Adresa"), QStringLiteral("Adresa odkud"));
  Act_AdresaKam = hx::ui::akceOkna(this, "Act_AdresaKam", QStringLiteral("Adresa"), QStringLiteral("Adresa kam"));
  Pojistovna();
  Zadatel();
  Pacient();
  CisloPojistence();
  Diagnozy(0);
  Nahrady();
  Radek(QStringLiteral("O. dia.:"));
  Diagnoza("E_ODia1", {}, "oDia1");
  Diagnoza("E_ODia2", {}, "oDia2");
  KonecRadku();
  // This is an assignment, not an append: whatever the list held before, just these two keys
  // remain in it.
  m_nepovinneDiagnozy = {QStringLiteral("oDia1"), QStringLiteral("oDia2")};
  Radek(QStringLiteral("Den:"));
  Datum("E_Den", {}, "den");
  Cas("E_Hodina", QStringLiteral("Hod.:"), "hodina");
  KonecRadku();
  Text("E_Duvod", QStringLiteral("Důvod k trans.:"), "duvod");
  Text("E_TrvalyPobyt", QStringLiteral("Trvalý pobyt:"), "trvalyPobyt");
  Sloupec();
  // The drop-down of the two address boxes offers its two items disabled, as the form has always done.
  auto *menu = new QMenu(this);
  menu->addAction(QStringLiteral("Adresa pacienta"))->setEnabled(false);
  menu->addAction(QStringLiteral("Adresa ZZ"))->setEnabled(false);
  // Lays one address group and returns its box, which the address actions need as the target of
  // their text. Skupina and KonecSkupiny must stay paired inside, since the next group starts
  // right after the call. The menu belongs to the form and is shared by both boxes.
  const auto skupinaAdresy = [this, menu](const QString &titulek, const char *hradi, const char *prvekHradi,
                                          QAction *adresa, const char *box, const char *prvek) {
    Skupina(titulek);
    Radek({});
    Zaskrt(hradi, QStringLiteral("Hradí ZP"), prvekHradi);
    if (adresa)
      Tlacitko(adresa);
    KonecRadku();
    TVkComboEdit *e = Kod(box, {}, prvek);
    e->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
    connect(e, &TVkComboEdit::ButtonClick, this, [menu] { menu->popup(QCursor::pos()); });
    KonecSkupiny();
    return e;
  };
  TVkComboEdit *odkud =
      skupinaAdresy(QStringLiteral("Odkud"), "CB_OdkudHradiZp", "odkudHradiZp", Act_AdresaOdkud, "E_Odkud", "odkud");
  Skupina(QStringLiteral("Nejbližší SZZ"));
  Zaskrt("CB_NejblizsiSzzHradiZp", QStringLiteral("Hradí ZP"), "nejblizsiSzzHradiZp");
  Text("E_NejblizsiSzz", {}, "nejblizsiSzz");
  KonecSkupiny();
  TVkComboEdit *kam = skupinaAdresy(QStringLiteral("Kam"), "CB_KamHradiZp", "kamHradiZp", Act_AdresaKam, "E_Kam", "kam");
  Skupina(QStringLiteral("Pokyny pro posádku"), "GB_Pokyny");
  Radek({});
  // Collects the boxes of two rows into one list, so that the choice is exclusive across all six
  // and not within each row.
  QList<QAbstractButton *> pokyny;
  pokyny << Zaskrt("CB_Dojde", QStringLiteral("Dojde"), "dojde")
         << Zaskrt("CB_DojdeSPomoci", QStringLiteral("Dojde s pomocí"), "dojdeSPomoci")
         << Zaskrt("CB_OdnestVsede", QStringLiteral("Odnést vsedě"), "odnestVsede");
  KonecRadku();
  Radek({});
  pokyny << Zaskrt("CB_OdnestVleze", QStringLiteral("Odnést vleže"), "odnestVleze")
         << Zaskrt("CB_Dvouposadka", QStringLiteral("Dvouposádka"), "dvouposadka");
  CB_JinePokyny = Zaskrt("CB_JinePokyny", QStringLiteral("Jiné"), "jinePokyny");
  pokyny << CB_JinePokyny;
  KonecRadku();
  E_JinePokynyText = Text("E_JinePokynyText", {}, "jinePokynyText");
  KonecSkupiny();
  // The free text is usable just while "Jiné" is ticked. PoNaplneni repeats the same test, so that
  // the field also fits an order that has just been shown.
  Vylucne(pokyny, [this] { E_JinePokynyText->setEnabled(CB_JinePokyny->isChecked()); });
  Skupina(QStringLiteral("Doprovod"), "GB_Doprovod");
  Radek({});
  Vylucne({Zaskrt("CB_DoprovodAno", QStringLiteral("Ano"), "doprovodAno"),
           Zaskrt("CB_DoprovodNe", QStringLiteral("Ne"), "doprovodNe")});
  KonecRadku();
  KonecSkupiny();
  Text("E_DuvodDoprovodu", QStringLiteral("Důvod doprovodu:"), "duvodDoprovodu");
  // The card is read when the action is triggered, not now, so the address belongs to the patient
  // current at that moment. It replaces whatever the box contained.
  connect(Act_AdresaOdkud, &QAction::triggered, this, [this, odkud] { odkud->setText(trvalaAdresa(PacientKarty())); });
  connect(Act_AdresaKam, &QAction::triggered, this, [this, kam] { kam->setText(trvalaAdresa(PacientKarty())); });
  m_diagnozyNove = {QStringLiteral("dia"), QStringLiteral("oDia1"), QStringLiteral("oDia2")};
  Dokonci();
}

// Presets the day of transport to today and leaves the hour alone. The permanent residence is
// taken from the card and can still be edited in the form.
void THX_F_DESK16_TRANS::VychoziObou(TObsahZadanky &obsah) {
  if (TDateTime *d = obsah.Pole<TDateTime>(u"den"))
    *d = TDateTime::today();
  const TRec_Kartoteka p = PacientKarty();
  obsah.NastavText(u"trvalyPobyt", SestavAdresu(p.tUlice, p.tObec, p.tPSC));
}

void THX_F_DESK16_TRANS::PoNaplneni(const TObsahZadanky &) { E_JinePokynyText->setEnabled(CB_JinePokyny->isChecked()); }

// Unticking "Jiné" merely disables the text field and leaves its words in place. Clearing the key
// here keeps those words from being stored with an order they no longer belong to.
void THX_F_DESK16_TRANS::PoNacteni(TObsahZadanky &obsah) const {
  if (!CB_JinePokyny->isChecked())
    obsah.NastavText(u"jinePokynyText", {});
}

// The actions write with setText, which changes even a read-only line edit. They are therefore
// switched off in the detail mode, where an order is just viewed.
void THX_F_DESK16_TRANS::PoNastaveniRezimu() {
  const bool detail = TypOperace == OperaceDetail;
  Act_AdresaOdkud->setEnabled(!detail);
  Act_AdresaKam->setEnabled(!detail);
}

// ----- approval -----

THX_F_DESK16_SCHV::THX_F_DESK16_SCHV(QWidget *parent)
    : THX_F_DESK16_Zadanka(QStringLiteral("DESK16_SCHV"), QStringLiteral("Žádanka o schválení (povolení)"), parent) {
  Nadpis(QStringLiteral("ŽÁDANKA O SCHVÁLENÍ (POVOLENÍ)"), {}, QStringLiteral("neplatná"));
  Skupina(QStringLiteral("Druh žádanky"), "RG_Druh");
  Radek({});
  RB_ProPacienta = Prepinac("RB_ProPacienta", QStringLiteral("Pro pacienta"), "proPacienta");
  RB_ProZarizeni = Prepinac("RB_ProZarizeni", QStringLiteral("Pro zařízení"), "proZarizeni");
  KonecRadku();
  KonecSkupiny();
  // zmenaDruhu works with labels and fields that are created further down, so the two buttons must
  // not be switched before the constructor has laid them.
  Vylucne({RB_ProPacienta, RB_ProZarizeni}, [this] { zmenaDruhu(true); });
  Pojistovna();
  connect(E_KodPoj, &TVkComboEdit::ButtonClick, this, [this] {
    // The state is tested at the moment of the click, so that picking from the codebook cannot
    // change a code the user may not edit.
    if (E_KodPoj->isEnabled() && !E_KodPoj->isReadOnly())
      hx::ciselniky::VyberKodCisPoj_ComboEdit(E_KodPoj);
  });
  Zadatel();
  Radek({});
  L_ProPacienta = Popisek(QStringLiteral("Pro pacienta:"));
  L_ProPacienta->setObjectName(QStringLiteral("L_ProPacienta"));
  L_ProZarizeni = Popisek(QStringLiteral("Pro zařízení:"));
  L_ProZarizeni->setObjectName(QStringLiteral("L_ProZarizeni"));
  // Both labels share one place in the row and zmenaDruhu shows one of them. Hiding this one makes
  // the form start out in the patient's kind.
  L_ProZarizeni->hide();
  E_TextPro = Text("E_TextPro", {}, "textPro");
  E_TextPro->setMinimumWidth(fontMetrics().averageCharWidth() * 50);
  KonecRadku();
  CisloPojistence();
  Sloupec();
  // The data values "1", "2" and "3" select the codebook in hledejPolozku and in the click handler
  // of the code. A new group needs a branch in both, otherwise its codes are neither looked up nor
  // offered.
  CB_Skupina = Vyber("CB_Skupina", QStringLiteral("Skupina:"), "skupina",
                     {{QStringLiteral("1"), QStringLiteral("HVLP")},
                      {QStringLiteral("2"), QStringLiteral("IVLP")},
                      {QStringLiteral("3"), QStringLiteral("PZT")}});
  E_Kod = Kod("E_Kod", QStringLiteral("Kód:"), "kod", "9999999;0;_");
  E_Naz = Text("E_Naz", QStringLiteral("Název:"), "naz");
  Skupina(QStringLiteral("Počet"));
  Radek({});
  Cislo("E_PocProvedeni", QStringLiteral("provedení:"), "pocProvedeni");
  Cislo("E_PocBaleni", QStringLiteral("balení:"), "pocBaleni");
  Cislo("E_PocKs", QStringLiteral("ks:"), "pocKs");
  Cislo("E_PocKm", QStringLiteral("km:"), "pocKm");
  KonecRadku();
  KonecSkupiny();
  Datum("E_PlatnostDo", QStringLiteral("Platnost do:"), "platnostDo");
  Memo("E_Specifikace", QStringLiteral("Specifikace požadavku:"), "specifikace");
  Memo("E_Zduvodneni", QStringLiteral("Zdůvodnění:"), "zduvodneni");
  // The full code is looked up; a code not in the group's codebook leaves no name of another item.
  connect(E_Kod, &QLineEdit::textChanged, this, [this] {
    // Seven characters are a complete code and are looked up at once, while typing.
    if (!PlneniPoli && hx::ui::HodnotaMasky(E_Kod).size() == 7)
      hledejPolozku();
  });
  connect(E_Kod, &QLineEdit::editingFinished, this, [this] {
    // Five characters may be an old code or the start of a longer one, so they are looked up on
    // leaving the field. While "0012345" is being typed, nothing happens at "00123"; the search
    // starts with the seventh digit.
    if (!PlneniPoli && !E_Kod->isReadOnly() && hx::ui::HodnotaMasky(E_Kod).size() == 5)
      hledejPolozku();
  });
  connect(E_Kod, &TVkComboEdit::ButtonClick, this, [this] {
    if (!E_Kod->isEnabled() || E_Kod->isReadOnly())
      return;
    // The codebook offered depends on the group, and with no group chosen the click does nothing.
    // A seven-digit code that the picker writes into the box reaches hledejPolozku through
    // textChanged.
    const QString skupina = CB_Skupina->currentData().toString();
    if (skupina == u"1")
      hx::ciselniky::VyberKodCisHVL_ComboEdit(E_Kod);
    else if (skupina == u"2")
      hx::ciselniky::VyberKodCisIVL_ComboEdit(E_Kod);
    else if (skupina == u"3")
      hx::ciselniky::VyberKodCisPZT_ComboEdit(E_Kod);
  });
  m_hlavniDiagnoza.clear();
  m_diagnozyNove.clear();
  m_prvniPole = E_TextPro;
  Dokonci();
}

// For a patient, joins the name and the AdresaPrechodna() address with "; ". For the practice,
// joins its name and the current workplace with ", ". A missing data module or missing parameters
// give empty parts, not a failure.
QString THX_F_DESK16_SCHV::textPro(bool proPacienta) const {
  if (proPacienta)
    return SpojTexty({JmenoPacienta(), AdresaPrechodna()}, QStringLiteral("; "));
  const QString praxe = HX_F_DM && HX_F_DM->Akt_Parametry ? HX_F_DM->Akt_Parametry->Rec_Parametry.nazev : QString();
  return SpojTexty({praxe, HX_F_DM ? HX_F_DM->Rec_Akt_Pracoviste.naz : QString()}, QStringLiteral(", "));
}

// Runs in two ways. From a switch of the buttons it also rewrites the text and the insured number.
// From PoNaplneni it is called with false and adjusts just the labels and the enabled state;
// without that early return, opening a stored request would replace its text with a newly built
// one.
void THX_F_DESK16_SCHV::zmenaDruhu(bool uzivatel) {
  const bool zarizeni = RB_ProZarizeni->isChecked();
  L_ProPacienta->setVisible(!zarizeni);
  L_ProZarizeni->setVisible(zarizeni);
  E_CisPojist->setEnabled(!zarizeni);
  if (!uzivatel)
    return;
  // A request for the practice carries no patient: the text names the practice and the insured number goes.
  if (zarizeni) {
    E_TextPro->setText(textPro(false));
    E_CisPojist->clear();
  } else if (RB_ProPacienta->isChecked()) {
    E_TextPro->setText(textPro(true));
    // DoplnPojisteni fills a whole content object, so it is given a temporary one and only the
    // insured number is taken over. The rest of what the user has typed stays untouched, and when
    // it reports no success the number field is left alone.
    auto obsah = TObsahZadanky::Vytvor(Typ());
    if (DoplnPojisteni(*obsah))
      E_CisPojist->setText(obsah->Text(u"cisPojist"));
  }
}

// Looks up the name by code, group and date of the request, so an older request finds the item
// valid on its own day. There are two outcomes besides success: an item not found clears the name,
// while an unknown group or a std::exception leaves the name as it was.
void THX_F_DESK16_SCHV::hledejPolozku() {
  const QString kod = hx::ui::HodnotaMasky(E_Kod);
  const QString skupina = CB_Skupina->currentData().toString();
  const TDateTime den = E_DatZad->Datum().datePart();
  QString naz;
  bool nalezeno = false;
  try {
    if (skupina == u"1") {
      TRec_CisHVL r;
      r.kod = kod, r.datz = den;
      // The name is copied even when the lookup fails; that does no harm, because the last line of
      // the method uses it just when nalezeno is true.
      nalezeno = NactiRec_CisHVL(r), naz = r.naz;
    } else if (skupina == u"2") {
      TRec_CisIVL r;
      r.kod = kod, r.datz = den;
      nalezeno = NactiRec_CisIVL(r), naz = r.naz;
    } else if (skupina == u"3") {
      TRec_CisPZT r;
      r.kod = kod, r.datz = den;
      nalezeno = NactiRec_CisPZT(r), naz = r.naz;
    } else {
      return;
    }
  } catch (const std::exception &) {
    return;
  }
  E_Naz->setText(nalezeno ? naz : QString());
}

// A new request starts in the patient's kind with group "1". The text is set here as well, because
// PoNaplneni does not build it.
void THX_F_DESK16_SCHV::VychoziNove(TObsahZadanky &obsah) {
  if (bool *b = obsah.Pole<bool>(u"proPacienta"))
    *b = true;
  obsah.NastavText(u"textPro", textPro(true));
  obsah.NastavText(u"skupina", QStringLiteral("1"));
}

// The text is built anew and not carried over, so a copy names the present patient or practice.
// The practice is tested first, the same precedence PoNaplneni applies, and its copy loses the
// insured number. With neither kind set, the content stays unchanged.
void THX_F_DESK16_SCHV::VychoziKopie(TObsahZadanky &obsah) {
  const bool *zarizeni = obsah.Pole<bool>(u"proZarizeni");
  const bool *pacienta = obsah.Pole<bool>(u"proPacienta");
  if (zarizeni && *zarizeni) {
    obsah.NastavText(u"textPro", textPro(false));
    obsah.NastavText(u"cisPojist", {});
  } else if (pacienta && *pacienta) {
    obsah.NastavText(u"textPro", textPro(true));
  }
}

void THX_F_DESK16_SCHV::PoNaplneni(const TObsahZadanky &obsah) {
  // The practice's kind wins when a stored request holds both.
  const bool *zarizeni = obsah.Pole<bool>(u"proZarizeni");
  if (zarizeni && *zarizeni)
    RB_ProPacienta->setChecked(false);
  zmenaDruhu(false);
}

// Switching the form by PoNaplneni disables the insured number without emptying it, so a number
// stored earlier may still stand in the field. It is dropped from the content here.
void THX_F_DESK16_SCHV::PoNacteni(TObsahZadanky &obsah) const {
  if (RB_ProZarizeni->isChecked())
    obsah.NastavText(u"cisPojist", {});
}

bool THX_F_DESK16_SCHV::KontrolaZadanky(const TObsahZadanky &obsah) { return KontrolaSpolecna(obsah, {}, {}); }

// ----- aids voucher -----

THX_F_DESK16_ORT::THX_F_DESK16_ORT(QWidget *parent)
    : THX_F_DESK16_Zadanka(QStringLiteral("DESK16_ORT"), QStringLiteral("Poukaz na léčebnou a ortopedickou pomůcku"),
                           parent) {
  Nadpis(QStringLiteral("POUKAZ NA LÉČEBNOU<br>A ORTOPEDICKOU POMŮCKU"), {}, QStringLiteral("neplatná"));
  Pojistovna();
  Zadatel();
  Pacient(JenCteni);
  CisloPojistence();
  Text("E_Bydliste", QStringLiteral("Bydliště:"), "bydliste");
  Diagnozy(0);
  m_nepovinneDiagnozy.clear();
  Sloupec();
  Skupina(QStringLiteral("Úhrada"));
  Radek({});
  // These boxes have no key of their own; together they stand for the one letter in "uhrada".
  // Their order must stay I, C, P, because the two helpers at the top go by position.
  m_uhrada << Zaskrt("CB_Uhrada_I", QStringLiteral("hradí ZP"), nullptr, BezTabu)
           << Zaskrt("CB_Uhrada_C", QStringLiteral("spoluúčast pac."), nullptr, BezTabu)
           << Zaskrt("CB_Uhrada_P", QStringLiteral("hradí pacient"), nullptr, BezTabu);
  KonecRadku();
  KonecSkupiny();
  Vylucne({m_uhrada.at(0), m_uhrada.at(1), m_uhrada.at(2)});
  Skupina(QStringLiteral("Pomůcka"));
  Radek({});
  Vylucne({Zaskrt("CB_Trvala", QStringLiteral("trvalá pomůcka"), "trvala"),
           Zaskrt("CB_Docasna", QStringLiteral("dočasná pomůcka"), "docasna")});
  KonecRadku();
  Cislo("E_Mesice", QStringLiteral("Pomůcka dočasná na počet měsíců:"), "mesice", 0, 3);
  Radek({});
  Vylucne({Zaskrt("CB_Nova", QStringLiteral("nová pomůcka"), "nova"),
           Zaskrt("CB_Repasovana", QStringLiteral("repasovaná pom."), "repasovana")});
  KonecRadku();
  KonecSkupiny();
  E_Kod = Kod("E_Kod", QStringLiteral("Kód:"), "kod", "9999999;0;_");
  connect(E_Kod, &TVkComboEdit::ButtonClick, this, [this] {
    if (E_Kod->isEnabled() && !E_Kod->isReadOnly())
      hx::ciselniky::VyberKodCisPZT_ComboEdit(E_Kod);
  });
  // Reacts to each change of the code except while the form is being filled. Without that
  // condition, opening a stored voucher would overwrite its price and name with those of the
  // codebook.
  connect(E_Kod, &QLineEdit::textChanged, this, [this] {
    if (!PlneniPoli)
      doplnUdajePomucky();
  });
  Desetinne("E_Pocet", QStringLiteral("Počet:"), "pocet", 3);
  Castka("E_Cena", QStringLiteral("Cena:"), "cena", JenCteni | BezTabu);
  Castka("E_Doplatek", QStringLiteral("Doplatek:"), "doplatek", JenCteni | BezTabu);
  Text("E_Naz", QStringLiteral("Název:"), "naz", 0, JenCteni | BezTabu);
  Maska("E_Skupina", QStringLiteral("Sk.:"), "skupina", "99;0;_", JenCteni);
  Dokonci();
}

// Fills the name, group, prices and payment box from the codebook. Each early return leaves the
// earlier values standing, so they stay visible while a code is incomplete or unknown.
void THX_F_DESK16_ORT::doplnUdajePomucky() {
  const TDateTime den = E_DatZad->Datum().datePart();
  // Without a date neither the expected length of the code nor the valid codebook entry can be
  // determined.
  if (den.isNull())
    return;
  const QString kod = hx::ui::HodnotaMasky(E_Kod);
  // Codes have seven digits since 1 July 2006 and five before.
  const bool nove = den.toDate() >= QDate(2006, 7, 1);
  // A voucher dated 30 June 2006 is looked up with five digits, one dated 1 July 2006 with seven.
  // Other lengths are taken as unfinished typing.
  if (kod.size() != (nove ? 7 : 5))
    return;
  TRec_CisPZT r;
  r.kod = kod;
  r.datz = den;
  try {
    if (!NactiRec_CisPZT(r))
      return;
  } catch (const std::exception &) {
    return;
  }
  // The widgets are found by the names given in the constructor. Renaming one there must be
  // repeated here, since findChild returns null for an unknown name and the result is used at
  // once.
  findChild<QLineEdit *>(QStringLiteral("E_Naz"))->setText(r.naz);
  findChild<QLineEdit *>(QStringLiteral("E_Skupina"))->setText(r.typ);
  // The surcharge is the price less the insurer's share. A price of 1000 with a share of 700
  // leaves 300 and ticks box 1, a share of 1000 leaves 0 and ticks box 0, and a share of 0 leaves
  // 1000 and ticks box 2. An item priced 0 counts as box 0. A share above the price gives a
  // negative result, and no box is ticked.
  const Currency doplatek = r.mfc - r.uhr1;
  findChild<TVkValidateEdit *>(QStringLiteral("E_Cena"))->setAsCurrency(r.mfc);
  findChild<TVkValidateEdit *>(QStringLiteral("E_Doplatek"))->setAsCurrency(doplatek);
  // One box by the surcharge: none paid by the patient, a part, or all of a priced item.
  int box = -1;
  if (doplatek == Currency())
    box = 0;
  else if (doplatek > Currency() && doplatek < r.mfc)
    box = 1;
  else if (doplatek > Currency() && doplatek == r.mfc)
    box = 2;
  for (int i = 0; i < m_uhrada.size(); ++i)
    m_uhrada.at(i)->setChecked(i == box);
}

void THX_F_DESK16_ORT::VychoziObou(TObsahZadanky &obsah) {
  obsah.NastavText(u"bydliste", AdresaTrvala());
  const TDateTime *den = obsah.Pole<TDateTime>(u"datZad");
  // Brings an old code to the present length: "12345" becomes "0012345", which doplnUdajePomucky
  // then accepts. The date must already be in the content, otherwise the code stays as it is.
  // Empty and seven-digit codes are not changed.
  if (const QString kod = obsah.Text(u"kod"); kod.size() == 5 && den && den->toDate() >= QDate(2006, 7, 1))
    obsah.NastavText(u"kod", QStringLiteral("00") + kod);
}

// All three boxes are cleared first because uhradaDoBoxu just adds a tick. Otherwise a voucher
// without a letter would show the payment of the one before.
void THX_F_DESK16_ORT::PoNaplneni(const TObsahZadanky &obsah) {
  for (QCheckBox *b : m_uhrada)
    b->setChecked(false);
  uhradaDoBoxu(m_uhrada, obsah.Text(u"uhrada"));
}

void THX_F_DESK16_ORT::PoNacteni(TObsahZadanky &obsah) const { obsah.NastavText(u"uhrada", uhradaZBoxu(m_uhrada)); }

// ----- exchange list -----

THX_F_DESK16_VYM::THX_F_DESK16_VYM(QWidget *parent)
    : THX_F_DESK16_Zadanka(QStringLiteral("DESK16_VYM"), QStringLiteral("Výměnný list - poukaz"), parent) {
  Nadpis(QStringLiteral("VÝMĚNNÝ LIST - POUKAZ<br><span style=\"font-weight:normal\">k odbornému vyšetření, ošetření, "
                        "ústavnímu léčení</span>"),
         {}, QStringLiteral("neplatná"));
  Pacient(0, QStringLiteral("Příjmení a jméno:"));
  Maska("E_RodCis", QStringLiteral("Rodné číslo:"), "rodCis", "999999-9999;0; ", BezTabu);
  CisloPojistence();
  Pojistovna();
  Cislo("E_RokNar", QStringLiteral("Rok narození:"), "rokNar", 0, 4);
  Text("E_Bydliste", QStringLiteral("Bydliště:"), "bydliste");
  Text("E_Zamestnavatel", QStringLiteral("Zaměstnavatel:"), "zamestnavatel");
  E_SubjektivniPotize = Memo("E_SubjektivniPotize", QStringLiteral("Subjektivní potíže:"), "subjektivniPotize");
  Sloupec();
  Memo("E_ObjektivniNalez", QStringLiteral("Objektivní nález:"), "objektivniNalez");
  E_DiaText = Memo("E_Dia", QStringLiteral("Dg.:"), "dia", 0, 2);
  Memo("E_DosavadniLecba", QStringLiteral("Dosavadní léčba:"), "dosavadniLecba");
  Memo("E_Pozadovano", QStringLiteral("Požadováno:"), "pozadovano");
  E_DatZad = Datum("E_DatZad", QStringLiteral("Datum:"), "datZad");
  // The key "dia" holds free text on this form, written in a memo, so no coded main diagnosis is
  // named.
  m_hlavniDiagnoza.clear();
  Dokonci();
}

// Decided at each call because it depends on the operation: an edit starts at the diagnosis text,
// other operations at the subjective complaints.
QWidget *THX_F_DESK16_VYM::PrvniPole() const { return TypOperace == OperaceOprava ? E_DiaText : E_SubjektivniPotize; }

void THX_F_DESK16_VYM::VychoziObou(TObsahZadanky &obsah) {
  const TRec_Kartoteka p = PacientKarty();
  obsah.NastavText(u"rodCis", p.rodCis);
  obsah.NastavText(u"pacient", JmenoPacienta());
  obsah.NastavText(u"bydliste", AdresaPrechodna());
  obsah.NastavText(u"zamestnavatel", SpojTexty({p.firma, p.stredisko}, QStringLiteral(", ")));
  // A card without a birth date gives the year 0.
  if (qint32 *r = obsah.Pole<qint32>(u"rokNar"))
    *r = p.datNar.isNull() ? 0 : p.datNar.toDate().year();
}

// ----- spa-care proposal -----

THX_F_DESK16_LAZ::THX_F_DESK16_LAZ(QWidget *parent)
    : THX_F_DESK16_Zadanka(QStringLiteral("DESK16_LAZ"), QStringLiteral("Návrh na lázeňskou péči"), parent) {
  Nadpis(QStringLiteral("NÁVRH NA LÁZEŇSKOU PÉČI"));
  Zalozka(QStringLiteral("Formulář"), "TS_1Strana");
  Pojistovna();
  Zadatel(QStringLiteral("Navrhuje"));
  Skupina(QStringLiteral("Pacient"));
  CisloPojistence();
  Pacient();
  auto *zamest = Text("E_Zamest", QStringLiteral("Zaměstnavatel:"), "zamest");
  Text("E_Bydliste", QStringLiteral("Bydliště:"), "bydliste");
  KonecSkupiny();
  Sloupec();
  Skupina(QStringLiteral("Zákonný zástupce"));
  Text("E_ZasPriJm", QStringLiteral("Příjmení a jméno:"), "zasPriJm");
  Maska("E_ZasCisPojist", QStringLiteral("Č. pojištěnce:"), "zasCisPojist", "999999-9999;0; ");
  Text("E_ZasZamest", QStringLiteral("Zaměstnavatel:"), "zasZamest");
  Text("E_ZasBydliste", QStringLiteral("Bydliště:"), "zasBydliste");
  KonecSkupiny();
  Text("E_Indikace", QStringLiteral("Indikace:"), "indikace");
  Diagnozy(0, 5, QStringLiteral("Dg.:"));
  // Emptied after the diagnosis fields are laid, so no key is left in the list when Dokonci()
  // runs.
  m_nepovinneDiagnozy.clear();
  E_DiaSlovy = Text("E_DiaSlovy", QStringLiteral("Dg. slovy:"), "diaSlovy");
  // The filter lets this form notice when the cursor enters the field; eventFilter below does the
  // work.
  E_DiaSlovy->installEventFilter(this);
  Text("E_DopMisto1", QStringLiteral("Dop. místo 1:"), "dopMisto1");
  Text("E_DopMisto2", QStringLiteral("Dop. místo 2:"), "dopMisto2");
  Zalozka(QStringLiteral("Lékařská zpráva"), "TS_2Strana");
  Memo("E_Zprava", QStringLiteral("Lékařská zpráva:"), "zprava", 0, 18);
  m_prvniPole = zamest;
  Dokonci();
}

// The name is filled just into an empty field, so the doctor's own wording is not overwritten. If
// the text is deleted, the next entry fills it again. The event goes on to the base class in every
// case, so the focus change itself proceeds normally.
bool THX_F_DESK16_LAZ::eventFilter(QObject *watched, QEvent *event) {
  // Entering an empty "Dg. slovy:" names the diagnosis of the code, valid on the date of the proposal.
  if (watched == E_DiaSlovy && event->type() == QEvent::FocusIn && E_DiaSlovy->text().isEmpty()) {
    TRec_CisMKN m;
    m.kod = hx::ui::HodnotaMasky(E_Dia);
    m.datz = E_DatZad->Datum().datePart();
    // An empty code skips the database. A std::exception is stopped here because it must not pass
    // through Qt's event handling; the field then simply stays empty.
    try {
      if (!m.kod.isEmpty() && NactiRec_CisMKN(m))
        E_DiaSlovy->setText(m.naz);
    } catch (const std::exception &) {
    }
  }
  return THX_F_DESK16_Zadanka::eventFilter(watched, event);
}

void THX_F_DESK16_LAZ::VychoziObou(TObsahZadanky &obsah) { obsah.NastavText(u"bydliste", AdresaPrechodna()); }

// ----- spectacles voucher -----

THX_F_DESK16_OPT::THX_F_DESK16_OPT(QWidget *parent)
    : THX_F_DESK16_Zadanka(QStringLiteral("DESK16_OPT"), QStringLiteral("Poukaz na brýle a optické pomůcky"), parent) {
  Nadpis(QStringLiteral("POUKAZ NA BRÝLE A OPTICKÉ POMŮCKY"), {}, QStringLiteral("neplatná"));
  Zalozka(QStringLiteral("1. Strana"), "TS_1Strana");
  Pojistovna();
  Zadatel();
  Text("E_Prijmeni", QStringLiteral("Příjmení:"), "prijmeni", 0, JenCteni | BezTabu);
  Text("E_Jmeno", QStringLiteral("Jméno:"), "jmeno", 0, JenCteni | BezTabu);
  CisloPojistence();
  Text("E_Bydliste", QStringLiteral("Bydliště:"), "bydliste");
  Skupina(QStringLiteral("Úhrada"));
  Radek({});
  m_uhrada << Zaskrt("CB_Uhrada_I", QStringLiteral("hradí ZP"), nullptr)
           << Zaskrt("CB_Uhrada_C", QStringLiteral("spoluúčast pac."), nullptr)
           << Zaskrt("CB_Uhrada_P", QStringLiteral("hradí pacient"), nullptr);
  KonecRadku();
  KonecSkupiny();
  // The payment boxes keep to one also while a stored voucher is shown.
  for (QCheckBox *b : m_uhrada)
    connect(b, &QCheckBox::toggled, this, [this, b](bool ano) {
      // Clearing the others emits toggled(false), which is ignored here, so the handlers do not
      // run in a circle.
      if (ano)
        for (QCheckBox *o : m_uhrada)
          if (o != b)
            o->setChecked(false);
    });
  E_Dia = Diagnoza("E_Dia", QStringLiteral("Diagnóza:"), "dia");
  Sloupec();
  Skupina(QStringLiteral("Předpis"));
  // The heads stand over their columns: each as wide as the boxes under it.
  Radek(QStringLiteral(" "));
  QList<QLabel *> hlavicky;
  for (const QString &h : {QStringLiteral("Sféra dioptrie"), QStringLiteral("Cylindr Dp"), QStringLiteral("Osa"),
                           QStringLiteral("Prisma Dp"), QStringLiteral("Basis")})
    hlavicky << Popisek(h);
  KonecRadku();
  // Four eyes times five values make the twenty fields of the prescription. The first part of each
  // pair goes into both the widget name and the content key, so changing it also changes where the
  // value is stored.
  const std::pair<const char *, const char *> oci[] = {{"dalkaPraveOko", "DO DÁLKY pravé oko:"},
                                                       {"dalkaLeveOko", "levé oko:"},
                                                       {"blizkoPraveOko", "NA BLÍZKO pravé oko:"},
                                                       {"blizkoLeveOko", "levé oko:"}};
  for (const auto &[oko, popisek] : oci) {
    Radek(QString::fromUtf8(popisek));
    const QByteArray o(oko);
    QByteArray velke = o;
    // The widget name has a capital letter where the key does not: "dalkaPraveOko" and
    // "_cylindrOsa" give the widget E_DalkaPraveOko_cylindrOsa and the key
    // dalkaPraveOko_cylindrOsa.
    velke[0] = char(std::toupper(velke[0]));
    for (const char *pole : {"_sferaDioptrie", "_cylindrDp", "_cylindrOsa", "_prismaDp", "_prismaBasis"}) {
      const QByteArray prvek = o + pole;
      const QByteArray nazev = "E_" + velke + pole;
      // The axis and the basis are whole numbers; the other three values take two decimals. The
      // endings are compared case-sensitively, so a renamed suffix could silently change the kind
      // of field.
      const bool cele = QByteArray(pole).endsWith("Osa") || QByteArray(pole).endsWith("Basis");
      if (cele)
        Cislo(nazev.constData(), {}, prvek.constData(), NulaPrazdna, 3);
      else
        Desetinne(nazev.constData(), {}, prvek.constData(), 2, NulaPrazdna, 7);
    }
    KonecRadku();
  }
  const char *prvni[] = {"E_DalkaPraveOko_sferaDioptrie", "E_DalkaPraveOko_cylindrDp", "E_DalkaPraveOko_cylindrOsa",
                         "E_DalkaPraveOko_prismaDp", "E_DalkaPraveOko_prismaBasis"};
  // The widths are taken from the first row of boxes, so this must come after the rows are laid.
  // The names in prvni have to follow the order of the heads and the names composed in the loop
  // above.
  for (int i = 0; i < hlavicky.size(); ++i) {
    hlavicky.at(i)->setFixedWidth(pole(QString::fromLatin1(prvni[i]))->minimumWidth());
    hlavicky.at(i)->setAlignment(Qt::AlignCenter);
    hlavicky.at(i)->setWordWrap(true);
  }
  KonecSkupiny();
  Text("E_JinaOptickaPomucka", QStringLiteral("Jiná optická pomůcka:"), "jinaOptickaPomucka");
  Radek({});
  Zaskrt("CB_BifokalniZatavene", QStringLiteral("Bifokální zatavené"), "bifokalniZatavene");
  Zaskrt("CB_BifokalniFranklin", QStringLiteral("Bifokální Franklin"), "bifokalniFranklin");
  KonecRadku();
  Text("E_Vykony", QStringLiteral("Výkony:"), "vykony");
  Radek({});
  Zaskrt("CB_Obruba", QStringLiteral("Obruba"), "obruba");
  Zaskrt("CB_VymenaSkel", QStringLiteral("Výměna skel"), "vymenaSkel");
  Zaskrt("CB_Tvrzeni", QStringLiteral("Tvrzení"), "tvrzeni");
  KonecRadku();
  Radek(QStringLiteral("Absorpční vrstva:"));
  Cislo("E_AbsorpcniVrstva", {}, "absorpcniVrstva", 0, 3);
  Popisek(QStringLiteral("%"));
  KonecRadku();
  Zalozka(QStringLiteral("2. Strana"), "TS_2Strana");
  Skupina(QStringLiteral("Prohlášení"));
  CB_BrylePoprve = Zaskrt("CB_BrylePoprve", QStringLiteral("Brýle včetně obrub dostávám poprvé"), "brylePoprve");
  Radek({});
  QCheckBox *bryle =
      Zaskrt("CB_PosledniBryle", QStringLiteral("Naposledy jsem dostal(a) brýle včetně obrub v roce:"), "posledniBryle");
  QWidget *bryleRok = Cislo("E_PosledniBryleVRoce", {}, "posledniBryleVRoce", NulaPrazdna, 4);
  KonecRadku();
  Radek({});
  QCheckBox *skla = Zaskrt("CB_PosledniVymenaSkel", QStringLiteral("Výměna skel naposledy v roce:"), "posledniVymenaSkel");
  QWidget *sklaRok = Cislo("E_PosledniVymenaSkelVRoce", {}, "posledniVymenaSkelVRoce", NulaPrazdna, 4);
  KonecRadku();
  Radek({});
  QCheckBox *jina = Zaskrt("CB_PosledniJinaOptickaPomucka", QStringLiteral("Naposledy jsem dostal(a) jinou optickou pomůcku:"),
                           "posledniJinaOptickaPomucka");
  QWidget *jinaText = Text("E_PosledniJinaOptickaPomuckaText", {}, "posledniJinaOptickaPomuckaText");
  QWidget *jinaRok = Cislo("E_PosledniJinaOptickaPomuckaVRoce", QStringLiteral("v roce:"),
                           "posledniJinaOptickaPomuckaVRoce", NulaPrazdna, 4);
  KonecRadku();
  KonecSkupiny();
  // Ties each statement to the fields that belong to it. The handlers and NastavPoleProhlaseni go
  // through this list, so a further statement is added here and in the key table of PoNacteni.
  m_posledni = {{bryle, {bryleRok}}, {skla, {sklaRok}}, {jina, {jinaText, jinaRok}}};
  // The declaration: the first spectacles or the last time of each kind, never both.
  connect(CB_BrylePoprve, &QCheckBox::clicked, this, [this](bool ano) {
    if (TypOperace == OperaceDetail)
      return;
    if (ano)
      for (auto &[box, pole] : m_posledni)
        box->setChecked(false);
    NastavPoleProhlaseni();
  });
  // Ticking any of the three statements clears "for the first time", but they do not exclude one
  // another: spectacles and a change of lenses may both be declared. Unticking one does not bring
  // the first statement back.
  for (auto &[box, pole] : m_posledni)
    connect(box, &QCheckBox::clicked, this, [this](bool ano) {
      if (TypOperace == OperaceDetail)
        return;
      if (ano)
        CB_BrylePoprve->setChecked(false);
      NastavPoleProhlaseni();
    });
  m_hlavniDiagnoza.clear();
  Dokonci();
}

// Enables the year and text fields of ticked statements and disables the rest. In the detail mode
// it returns at once; otherwise the fields of a ticked statement would become editable in a
// voucher that is just viewed.
void THX_F_DESK16_OPT::NastavPoleProhlaseni() {
  if (TypOperace == OperaceDetail)
    return;
  for (auto &[box, pole] : m_posledni)
    for (QWidget *w : pole)
      w->setEnabled(box->isChecked());
}

// Both vouchers take the address from AdresaTrvala(), whereas the exchange list and the spa-care
// proposal use AdresaPrechodna().
void THX_F_DESK16_OPT::VychoziObou(TObsahZadanky &obsah) {
  const TRec_Kartoteka p = PacientKarty();
  obsah.NastavText(u"prijmeni", p.prijmeni);
  obsah.NastavText(u"jmeno", p.jmeno);
  obsah.NastavText(u"bydliste", AdresaTrvala());
}

void THX_F_DESK16_OPT::PoNaplneni(const TObsahZadanky &obsah) {
  for (QCheckBox *b : m_uhrada)
    b->setChecked(false);
  uhradaDoBoxu(m_uhrada, obsah.Text(u"uhrada"));
  // Needed after each filling, because the ticks set by the program do not emit clicked and the
  // dependent fields would keep the state of the previous voucher.
  NastavPoleProhlaseni();
}

void THX_F_DESK16_OPT::PoNacteni(TObsahZadanky &obsah) const {
  obsah.NastavText(u"uhrada", uhradaZBoxu(m_uhrada));
  // A year typed for a statement that is not ticked is not kept.
  const std::pair<const char16_t *, QList<const char16_t *>> vazby[] = {
      {u"posledniBryle", {u"posledniBryleVRoce"}},
      {u"posledniVymenaSkel", {u"posledniVymenaSkelVRoce"}},
      {u"posledniJinaOptickaPomucka", {u"posledniJinaOptickaPomuckaText", u"posledniJinaOptickaPomuckaVRoce"}}};
  for (const auto &[box, pole] : vazby) {
    const bool *b = obsah.Pole<bool>(box);
    // A missing field counts as not ticked, so its dependent values are cleared as well.
    if (b && *b)
      continue;
    for (const char16_t *p : pole) {
      // One loop serves both kinds of value: texts are emptied, and where the key is a qint16 the
      // year is set to 0. With the change of lenses unticked and 2004 left in its disabled field,
      // the stored year is 0.
      obsah.NastavText(p, {});
      if (qint16 *r = obsah.Pole<qint16>(p))
        *r = 0;
    }
  }
}
