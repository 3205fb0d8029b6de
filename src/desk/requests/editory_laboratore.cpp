// The editors of the requests to outside providers and laboratories: X-ray, the two biochemistry requests, the
// two bacteriology requests and the histology dispatch list.
#include "desk/requests/editory_zadanek.h"

#include "core/common/HX_U_FCE_Text.h"
#include "core/data/HX_U_DM.h"
#include "desk/requests/kontroly_zadanek.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkMaskEdit.h"
#include "ui/infra/VkRichEdit.h"
#include "ui/infra/VkValidateEdit.h"
#include "ui/infra/maska.h"

#include <QtGui/QIntValidator>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QCheckBox>

using namespace hx::desk::zadanky;

// Builds six request forms and moves their values between the widgets and a TObsahZadanky. Each
// constructor calls the base's layout helpers in the order the fields appear, ties widget names to
// content keys and finishes with Dokonci(), so lists such as m_diagnozy must be ready before that
// call. Patient data from the card enters the content in the Vychozi methods. PoNaplneni and
// PoNacteni carry values that no single widget holds, such as the X-ray kind spread over four
// boxes. The two biochemistry forms share their reading and checking, both of which walk
// m_diagnozy.
#define HX_FORMULAR_EDITORU(T) HX_FORMULAR(THX_F_DESK16_##T, HX_F_DESK16_##T)
HX_FORMULAR_EDITORU(RTG)
HX_FORMULAR_EDITORU(OKB)
HX_FORMULAR_EDITORU(OKBEUC)
HX_FORMULAR_EDITORU(BAK)
HX_FORMULAR_EDITORU(BAK1)
HX_FORMULAR_EDITORU(HIS)
#undef HX_FORMULAR_EDITORU

namespace {

/// The sexes codebook, code and value; empty when it cannot be read.
QList<std::pair<QString, QString>> pohlavi(const QSqlDatabase &db) {
  // A std::exception ends here because the list is built inside a form's constructor: when the
  // query fails, the form still opens and merely offers no sexes to choose from.
  QList<std::pair<QString, QString>> out;
  try {
    QSqlQuery q = hx::data::spust(db, QStringLiteral("select kod, hodnota from CisPohlavi order by id"));
    while (q.next())
      out.push_back({q.value(0).toString(), q.value(1).toString()});
  } catch (const std::exception &) {
  }
  return out;
}

} // namespace

// ----- RTG -----

THX_F_DESK16_RTG::THX_F_DESK16_RTG(QWidget *parent)
    : THX_F_DESK16_Zadanka(QStringLiteral("DESK16_RTG"), QStringLiteral("RTG (Medipont)"), parent) {
  Nadpis(QStringLiteral("ŽÁDANKA K RADIODIAGNOSTICKÉMU VYŠETŘENÍ"), {}, QStringLiteral("neplatná"));
  Skupina(QStringLiteral("Typ vyšetření"), "GB_DruhVysetreni");
  Radek({});
  // The null key leaves these boxes unbound: one text, "druhVysetreni", stands for all four. Their
  // position in m_druhy is the index into the lists in PoNaplneni and PoNacteni, so a new or moved
  // box needs the same change in both. Operands of << are evaluated left to right, which keeps the
  // screen order and the list order equal.
  m_druhy << Zaskrt("CB_DruhVysetreniRTG", QStringLiteral("RTG"), nullptr)
          << Zaskrt("CB_DruhVysetreniSONO", QStringLiteral("SONO"), nullptr)
          << Zaskrt("CB_DruhVysetreniMMG", QStringLiteral("MMG"), nullptr)
          << Zaskrt("CB_DruhVysetreniCT", QStringLiteral("CT"), nullptr);
  KonecRadku();
  KonecSkupiny();
  // One kind at most, also while a stored request is shown.
  for (QCheckBox *b : m_druhy)
    connect(b, &QCheckBox::toggled, this, [this, b](bool ano) {
      // Clearing the other boxes emits toggled(false), which this test ignores, so the handlers do
      // not call each other in a circle. Unticking the last box is allowed and leaves no kind
      // chosen.
      if (ano)
        for (QCheckBox *o : m_druhy)
          if (o != b)
            o->setChecked(false);
    });
  Zadatel();
  CisloPojistence();
  Pojistovna();
  Sloupec();
  Text("E_Prijmeni", QStringLiteral("Příjmení:"), "prijmeni");
  Text("E_Jmeno", QStringLiteral("Jméno:"), "jmeno");
  Text("E_Bydliste", QStringLiteral("Bydliště:"), "bydliste");
  Text("E_VyskaVaha", QStringLiteral("Výška / váha:"), "vyskaVaha", 20);
  Diagnozy(0);
  Memo("E_TextVysetreni", QStringLiteral("Žádané vyšetření:"), "textVysetreni", BezEnteru);
  Memo("E_TextKlinickeUdaje", QStringLiteral("Bližší klinické údaje:"), "textKlinickeUdaje", BezEnteru);
  m_nepovinneDiagnozy.clear();
  Dokonci();
}

// The address comes from AdresaPrechodna(), and the surname and first name go to separate keys,
// since this form has no joint patient field.
void THX_F_DESK16_RTG::VychoziObou(TObsahZadanky &obsah) {
  const TRec_Kartoteka p = PacientKarty();
  obsah.NastavText(u"prijmeni", p.prijmeni);
  obsah.NastavText(u"jmeno", p.jmeno);
  obsah.NastavText(u"bydliste", AdresaPrechodna());
}

// The stored text becomes a position: "MMG" gives 2, so box 2 is ticked and 0, 1 and 3 are
// cleared. An empty or unknown text gives -1, which matches no box and clears all four, so nothing
// remains from a request shown before. The comparison is case-sensitive.
void THX_F_DESK16_RTG::PoNaplneni(const TObsahZadanky &obsah) {
  static const QStringList kody{QStringLiteral("RTG"), QStringLiteral("SONO"), QStringLiteral("MMG"), QStringLiteral("CT")};
  const int i = int(kody.indexOf(obsah.Text(u"druhVysetreni")));
  for (int j = 0; j < m_druhy.size(); ++j)
    m_druhy.at(j)->setChecked(j == i);
}

// Writes the code of the first ticked box. With none ticked the text is stored empty, which
// replaces a kind the content may have held.
void THX_F_DESK16_RTG::PoNacteni(TObsahZadanky &obsah) const {
  static const QStringList kody{QStringLiteral("RTG"), QStringLiteral("SONO"), QStringLiteral("MMG"), QStringLiteral("CT")};
  QString druh;
  for (int j = 0; j < m_druhy.size() && druh.isEmpty(); ++j)
    if (m_druhy.at(j)->isChecked())
      druh = kody.at(j);
  obsah.NastavText(u"druhVysetreni", druh);
}

// ----- the biochemistry requests -----

void THX_F_DESK16_Laborator::PoNacteni(TObsahZadanky &obsah) const {
  // The codes are kept from the first field on, without gaps.
  QStringList kody;
  for (TVkComboEdit *e : m_diagnozy)
    if (const QString k = hx::ui::HodnotaMasky(e); !k.isEmpty())
      kody << k;
  // Walking every position, not just the codes found, also clears the tail. With the boxes "J06",
  // empty, "I10", empty, dia1 gets J06, dia2 gets I10, and value(i) returns an empty text for dia3
  // and dia4. Stopping after two codes would leave I10 in dia3 as well.
  for (int i = 0; i < m_diagnozy.size(); ++i)
    obsah.NastavText(QStringLiteral("dia%1").arg(i + 1), kody.value(i));
}

// Stops at the first failure, in the order shared check, at least one diagnosis, validity of each
// code. The diagnoses are read from the boxes and not from the content, because PoNacteni closes
// the gaps there and a position in the content need not be the box the user typed into.
bool THX_F_DESK16_Laborator::KontrolaZadanky(const TObsahZadanky &obsah) {
  if (!KontrolaSpolecna(obsah, {}, {}))
    return false;
  const TDateTime *datum = obsah.Pole<TDateTime>(u"datZad");
  bool nejaka = false;
  for (TVkComboEdit *e : m_diagnozy)
    nejaka = nejaka || !hx::ui::HodnotaMasky(e).isEmpty();
  if (!nejaka) {
    ZobrazChybuZadanky(QStringLiteral("Alespoň jedna diagnóza musí být zadaná!"));
    // Taking first() requires a filled m_diagnozy; both derived constructors fill it, one with
    // four boxes and the other with two.
    ZobrazPole(m_diagnozy.first(), true);
    return false;
  }
  // A failing code is shown in the box the user typed it into.
  for (TVkComboEdit *e : m_diagnozy)
    if (!KontrolaNepovinneDiagnozyZadanky(hx::ui::HodnotaMasky(e), datum ? *datum : TDateTime())) {
      ZobrazPole(e, true);
      return false;
    }
  return true;
}

THX_F_DESK16_OKB::THX_F_DESK16_OKB(QWidget *parent)
    : THX_F_DESK16_Laborator(QStringLiteral("DESK16_OKB"), QStringLiteral("OKB (Medipont)"), parent) {
  Nadpis(QStringLiteral("ŽÁDANKA NA LABORATORNÍ VYŠETŘENÍ"), {}, QStringLiteral("neplatná"));
  Zadatel();
  CisloPojistence();
  Pojistovna();
  Pacient();
  Radek(QStringLiteral("Diagnózy:"));
  // Gives the boxes E_Dia1 to E_Dia4 the keys dia1 to dia4. PoNacteni rebuilds those keys from the
  // position in m_diagnozy, so numbering must start at 1 and follow the order of the list.
  for (const char *n : {"1", "2", "3", "4"})
    m_diagnozy << Diagnoza((QByteArray("E_Dia") + n).constData(), {}, (QByteArray("dia") + n).constData());
  KonecRadku();
  m_pacientSAdresou = true;
  m_diagnozyNove = {QStringLiteral("dia1"), QStringLiteral("dia2"), QStringLiteral("dia3"), QStringLiteral("dia4")};
  m_hlavniDiagnoza.clear();
  m_prvniPole = m_diagnozy.first();
  Dokonci();
}

THX_F_DESK16_OKBEUC::THX_F_DESK16_OKBEUC(QWidget *parent)
    : THX_F_DESK16_Laborator(QStringLiteral("DESK16_OKBEUC"), QStringLiteral("OKB (Euroclinicum)"), parent) {
  Nadpis(QStringLiteral("ŽÁDANKA NA LABORATORNÍ VYŠETŘENÍ"), {}, QStringLiteral("neplatná"));
  Zadatel();
  Maska("E_RodCis", QStringLiteral("Rodné číslo:"), "rodCis", "999999-9999;0; ");
  CisloPojistence(0);
  Pojistovna();
  Sloupec();
  Text("E_Jmeno", QStringLiteral("Jméno:"), "jmeno");
  Text("E_Prijmeni", QStringLiteral("Příjmení:"), "prijmeni");
  Radek(QStringLiteral("Titul před:"));
  Text("E_Titul", {}, "titul", 20);
  Text("E_TitulZa", QStringLiteral("za:"), "titulZa", 20);
  KonecRadku();
  Datum("E_DatNar", QStringLiteral("Datum nar.:"), "datNar");
  // The codebook is read while the form is being built, so a sex added to it later shows up only
  // in a newly created form.
  CB_Pohlavi = Vyber("CB_Pohlavi", QStringLiteral("Pohlaví:"), "pohlavi", pohlavi(ADO_Spojeni.db()));
  Text("E_Telefon", QStringLiteral("Telefon:"), "telefon", 30);
  Text("E_Fax", QStringLiteral("Fax:"), "fax", 30);
  Radek(QStringLiteral("Diagnózy:"));
  m_diagnozy << Diagnoza("E_Dia1", {}, "dia1") << Diagnoza("E_Dia2", {}, "dia2");
  KonecRadku();
  Radek({});
  Zaskrt("CB_Statim", QStringLiteral("STATIM"), "statim", BezTabu);
  Zaskrt("CB_VysledkyOsobne", QStringLiteral("Výsledky osobně"), "vysledkyOsobne", BezTabu);
  Zaskrt("CB_Samoplatce", QStringLiteral("Samoplátce"), "samoplatce", BezTabu);
  KonecRadku();
  m_diagnozyNove = {QStringLiteral("dia1"), QStringLiteral("dia2")};
  m_hlavniDiagnoza.clear();
  m_prvniPole = m_diagnozy.first();
  Dokonci();
}

// Copies the identity piece by piece, as this form has separate fields for names and titles. The
// fax and the three tick boxes are not touched here.
void THX_F_DESK16_OKBEUC::VychoziObou(TObsahZadanky &obsah) {
  const TRec_Kartoteka p = PacientKarty();
  obsah.NastavText(u"rodCis", p.rodCis);
  obsah.NastavText(u"prijmeni", p.prijmeni);
  obsah.NastavText(u"jmeno", p.jmeno);
  obsah.NastavText(u"titul", p.titul);
  obsah.NastavText(u"titulZa", p.titulZa);
  obsah.NastavText(u"pohlavi", p.pohlavi);
  obsah.NastavText(u"telefon", p.pTelefon);
  if (TDateTime *d = obsah.Pole<TDateTime>(u"datNar"))
    *d = p.datNar.datePart();
}

// ----- bacteriology -----

THX_F_DESK16_BAK::THX_F_DESK16_BAK(QWidget *parent)
    : THX_F_DESK16_Zadanka(QStringLiteral("DESK16_BAK"), QStringLiteral("Žádanka o bakteriologické vyšetření"), parent) {
  Nadpis(QStringLiteral("ŽÁDANKA O BAKTERIOLOGICKÉ VYŠETŘENÍ"), {}, QStringLiteral("neplatná"));
  Pacient(0, QStringLiteral("Příjmení a jméno:"));
  Maska("E_RodCis", QStringLiteral("Rodné číslo:"), "rodCis", "999999-9999;0; ", BezTabu);
  // This form lays the insurer's field itself instead of calling Pojistovna(), so the member has
  // to be set here. The same holds for E_DatZad below, which stands in for the date otherwise laid
  // by Zadatel().
  E_KodPoj = Kod("E_KodPoj", QStringLiteral("Pojišťovna:"), "kodPoj", "999;0;_", BezTabu);
  // The validator restricts typing to ages 0 to 130; a text set by the program is not checked by
  // it. The form is its parent and deletes it.
  Cislo("E_Stari", QStringLiteral("Stáří:"), "stari", 0, 3)->setValidator(new QIntValidator(0, 130, this));
  Text("E_Bydliste", QStringLiteral("Bydliště:"), "bydliste");
  auto *diagnoza = Text("E_Diagnoza", QStringLiteral("Diagnóza:"), "diagnoza");
  Text("E_Material", QStringLiteral("Materiál:"), "material");
  Memo("E_Antibiotika", QStringLiteral("Léčen antibiotiky:"), "antibiotika", BezEnteru, 2);
  Skupina(QStringLiteral("Žádáme vyšetření"));
  Zaskrt("CB_VysMikroskopicke", QStringLiteral("Mikroskopické"), "vysMikroskopicke");
  Zaskrt("CB_VysKultivacni", QStringLiteral("Kultivační"), "vysKultivacni");
  Zaskrt("CB_VysCitlivost", QStringLiteral("Citlivost"), "vysCitlivost");
  Memo("E_VysBacilonosicstvi", QStringLiteral("Vyšetření na bacilonosičství"), "vysBacilonosicstvi", BezEnteru, 2);
  KonecSkupiny();
  E_DatZad = Datum("E_DatZad", QStringLiteral("Datum:"), "datZad");
  m_diagnozyNove = {QStringLiteral("diagnoza")};
  m_hlavniDiagnoza.clear();
  m_prvniPole = diagnoza;
  Dokonci();
}

void THX_F_DESK16_BAK::VychoziObou(TObsahZadanky &obsah) { DoplnIdentitu(obsah); }

THX_F_DESK16_BAK1::THX_F_DESK16_BAK1(QWidget *parent)
    : THX_F_DESK16_Zadanka(QStringLiteral("DESK16_BAK1"), QStringLiteral("Žádanka o bakteriologické vyšetření (Nem.ČB)"),
                           parent) {
  Nadpis(QStringLiteral("ŽÁDANKA O BAKTERIOLOGICKÉ VYŠETŘENÍ (Nem.ČB)"), {}, QStringLiteral("neplatná"));
  Zadatel();
  Maska("E_RodCis", QStringLiteral("Rodné číslo:"), "rodCis", "999999-9999;0; ", BezTabu);
  E_KodPoj = Kod("E_KodPoj", QStringLiteral("Pojišťovna:"), "kodPoj", "999;0;_", BezTabu);
  Text("E_Prijmeni", QStringLiteral("Příjmení:"), "prijmeni");
  Text("E_Jmeno", QStringLiteral("Jméno:"), "jmeno");
  Radek(QStringLiteral("Titul před:"));
  Text("E_Titul", {}, "titul", 20);
  Text("E_TitulZa", QStringLiteral("za:"), "titulZa", 20);
  KonecRadku();
  Sloupec();
  Text("E_Ulice", QStringLiteral("Ulice:"), "ulice");
  Kod("E_Psc", QStringLiteral("PSČ:"), "psc", "999 99;0; ");
  Kod("E_Obec", QStringLiteral("Obec:"), "obec")->setMinimumWidth(fontMetrics().averageCharWidth() * 30);
  auto *material = Kod("E_DiaKMaterialu", QStringLiteral("Dg. k mat.:"), "diaKMaterialu", "aaaaa;0; ", Velka);
  Kod("E_DiaZakladni", QStringLiteral("Dg. základní:"), "diaZakladni", "aaaaa;0; ", Velka);
  Memo("E_KlinickeUdaje", QStringLiteral("Klinické údaje, ATB terapie:"), "klinickeUdaje", BezEnteru, 3);
  Zaskrt("CB_Samoplatce", QStringLiteral("Samoplátce"), "samoplatce");
  Radek(QStringLiteral("Datum a čas odběru:"));
  Datum("E_DatOdberu", {}, "datOdberu");
  Cas("E_CasOdberu", {}, "casOdberu");
  KonecRadku();
  Text("E_Odebral", QStringLiteral("Odebral/a:"), "odebral");
  // Of the two diagnosis codes only the basic one is listed here. The code for the material stays
  // out of the list and is the first field instead.
  m_diagnozyNove = {QStringLiteral("diaZakladni")};
  m_hlavniDiagnoza.clear();
  m_prvniPole = material;
  Dokonci();
}

// Shared by new and copied requests. The flag matters for the address alone: when the card has
// none, a new request gets blank fields while a copy keeps the address it was copied with. The
// names, the self-payer tick, the sampling date and the signature are replaced in both cases.
void THX_F_DESK16_BAK1::doplnPacienta(TObsahZadanky &obsah, bool kopie) const {
  const TRec_Kartoteka p = PacientKarty();
  obsah.NastavText(u"rodCis", p.rodCis);
  obsah.NastavText(u"prijmeni", p.prijmeni);
  obsah.NastavText(u"jmeno", p.jmeno);
  obsah.NastavText(u"titul", p.titul);
  obsah.NastavText(u"titulZa", p.titulZa);
  // This hospital's form asks for the permanent address first.
  const bool trvala = !p.tUlice.isEmpty() || !p.tObec.isEmpty();
  // One address is taken whole, so street, town and postcode come from the same set. A card with
  // just a permanent town and a full temporary address yields the permanent town with a blank
  // street. A postcode alone does not count as an address.
  const bool prechodna = !p.pUlice.isEmpty() || !p.pObec.isEmpty();
  if (trvala || prechodna || !kopie) {
    obsah.NastavText(u"ulice", trvala ? p.tUlice : prechodna ? p.pUlice : QString());
    obsah.NastavText(u"obec", trvala ? p.tObec : prechodna ? p.pObec : QString());
    obsah.NastavText(u"psc", trvala ? p.tPSC : prechodna ? p.pPSC : QString());
  }
  // Without an insurance valid today the patient pays.
  TRec_KartotekaPojisteni poj;
  poj.pacId = p.id;
  poj.datz = TDateTime::today();
  // With no patient, id 0, the box is ticked without asking the database, because || stops at the
  // first true operand. Otherwise the lookup by patient and today's date decides.
  if (bool *s = obsah.Pole<bool>(u"samoplatce"))
    *s = p.id == 0 || !NactiRec_KartotekaPojisteni(poj);
  if (TDateTime *d = obsah.Pole<TDateTime>(u"datOdberu"))
    *d = TDateTime::now();
  obsah.NastavText(u"odebral", HX_F_DM ? HX_F_DM->Rec_Akt_Uzivatel.podpis : QString());
}

// The card's values go in before the base class adds its own, so the base has the last word on a
// key that both write. The copy below does not call the base.
void THX_F_DESK16_BAK1::VychoziNove(TObsahZadanky &obsah) {
  doplnPacienta(obsah, false);
  THX_F_DESK16_Zadanka::VychoziNove(obsah);
}

void THX_F_DESK16_BAK1::VychoziKopie(TObsahZadanky &obsah) { doplnPacienta(obsah, true); }

// ----- histology -----

THX_F_DESK16_HIS::THX_F_DESK16_HIS(QWidget *parent)
    : THX_F_DESK16_Zadanka(QStringLiteral("DESK16_HIS"), QStringLiteral("Průvodní list k zásilce histologického materiálu"),
                           parent) {
  Nadpis(QStringLiteral("PRŮVODNÍ LIST K ZÁSILCE HISTOLOGICKÉHO MATERIÁLU"));
  Zadatel();
  Pacient(0, QStringLiteral("Příjmení a jméno:"));
  Maska("E_RodCis", QStringLiteral("Rodné číslo:"), "rodCis", "999999-9999;0; ", BezTabu);
  E_KodPoj = Kod("E_KodPoj", QStringLiteral("Pojišťovna:"), "kodPoj", "999;0;_", BezTabu);
  Cislo("E_Stari", QStringLiteral("Stáří:"), "stari", 0, 3)->setValidator(new QIntValidator(0, 130, this));
  Text("E_Bydliste", QStringLiteral("Bydliště:"), "bydliste");
  Sloupec();
  Text("E_CisloChorobopisu", QStringLiteral("Číslo chorobopisu:"), "cisloChorobopisu", 30);
  auto *predmet = Memo("E_PredmetVysetreni", QStringLiteral("Předmět vyšetření:"), "predmetVysetreni", 0, 3);
  Text("E_TrvaniNemoci", QStringLiteral("Trvání nemoci:"), "trvaniNemoci");
  Text("E_PredchoziOzarovani", QStringLiteral("Předchozí ozařování:"), "predchoziOzarovani");
  Text("E_PredchoziHisVysetreni", QStringLiteral("Předchozí histolog. vyšetření:"), "predchoziHisVysetreni");
  Text("E_FixacniTekutina", QStringLiteral("Fixační tekutina:"), "fixacniTekutina");
  Memo("E_KlinickaDiagnoza", QStringLiteral("Klinická diagnóza:"), "klinickaDiagnoza", 0, 3);
  // Both lists stay empty because the clinical diagnosis on this form is free text in a memo, not
  // a code.
  m_diagnozyNove.clear();
  m_hlavniDiagnoza.clear();
  m_prvniPole = predmet;
  Dokonci();
}

void THX_F_DESK16_HIS::VychoziObou(TObsahZadanky &obsah) { DoplnIdentitu(obsah); }
