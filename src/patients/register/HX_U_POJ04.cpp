// The rate detail: controls, the three modes, the enabling rules, the checks and the write.
#include "patients/register/HX_U_POJ04.h"

#include "codebooks/practice/sluzby_ciselniku.h"
#include "codebooks/practice/vybery_ciselniku.h"
#include "core/data/HX_U_DM.h"
#include "patients/register/ciselniky_registru.h"
#include "patients/register/sazby.h"
#include "patients/register/sluzby_registru.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkMaskEdit.h"
#include "ui/infra/VkValidateEdit.h"
#include "ui/infra/ciselnik_ovladace.h"
#include "ui/session/okna_spravy.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

// Edits one rate of an insurer in three modes. OpravaSazby(), NovaSazba() and ZmenaSazby() prepare
// Akt_Rec_CisPoj and Akt_Rec_CisSaz and open the form through otevri() of the base class. napln()
// puts the record into the controls; kontroluj() reads them back into Rec_CisSaz, which zapis()
// then stores, so the check has to run before the write. poUlozeni() takes over the stored row,
// and the opening method returns it through its Rec argument. A change also keeps the old row in
// Rec_CisSazZmena.
HX_FORMULAR(THX_F_POJ04, HX_F_POJ04)

using namespace hx::ciselniky;

namespace {

/// The codebooks of the two lists, read once when the first detail opens.
const hx::registr::CiselnikyRegistru &ciselniky() {
  static hx::registr::CiselnikyRegistru c;
  static bool nacteno = false;
  // The flag is set only after a successful read, so a missing connection or a database error is
  // tried again at the next call. Until then callers get the lists as they are, without an error.
  if (!nacteno && HX_F_DM && HX_F_DM->jePripojeno()) {
    try {
      c.nactiSazby();
      nacteno = true;
    } catch (const EHX_Databaze &) {
    }
  }
  return c;
}

// Shared by all the amount fields, so that they show and align money alike, with two decimals.
TVkValidateEdit *castka(QWidget *rodic) {
  auto *e = new TVkValidateEdit(rodic);
  e->setDisplayFormat(TVkValidateEdit::dfCurrency);
  e->setDecimalPlaces(2);
  e->setFixedWidth(110);
  e->setAlignment(Qt::AlignRight);
  return e;
}

} // namespace

// The texts and codes given to the base class describe the window, its right, its table and its
// messages. ZmenaSazby() reads the right back from there through Popis().
THX_F_POJ04::THX_F_POJ04(QWidget *parent)
    : TDetailCiselniku({QStringLiteral("HX_F_POJ04"), QStringLiteral("Nastavení zpracování, bodové a kapitační hodnoty - detail"),
                        QStringLiteral("CISSAZPOJ"), QStringLiteral("CisSazby"), QStringLiteral("sazby"),
                        QStringLiteral("Sazba nebyla uložena!"), QStringLiteral("Uložení sazby")},
                       parent) {
  Act_Ulozit->setToolTip(QStringLiteral("Uložení záznamu"));
  Act_Zavrit->setToolTip(QStringLiteral("Konec bez uložení"));
  auto *sloupce = new QHBoxLayout;
  auto *levy = new QFormLayout;
  auto *pravy = new QVBoxLayout;
  levy->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  sloupce->addLayout(levy);
  sloupce->addSpacing(12);
  sloupce->addLayout(pravy);
  obsah()->addLayout(sloupce);
  E_PlatnostOd = pridej(levy, QStringLiteral("Platnost od:"), datumovePole(), "E_PlatnostOd");
  E_PlatnostDo = pridej(levy, QStringLiteral("Platnost do:"), datumovePole(), "E_PlatnostDo");
  // The button handlers share one pattern: the typed code goes in as the starting value, and the
  // field is rewritten only when the selection returns true. A cancelled selection leaves the
  // typed text alone.
  E_Lekar = pridej(levy, QStringLiteral("IČL/IČP:"), kodovePoleSTlacitkem(8, ZnakyKodu::Cislice, [](QLineEdit *e) {
                    QString kod = e->text();
                    if (hx::registr::VyberKodCisLek(kod))
                      VlozKod_ComboEdit(e, kod);
                  }),
                  "E_Lekar");
  // The selection is a registered service that may be unset; v is tested before the call, and
  // without it the button does nothing. The fund and kind-of-care fields below do the same.
  E_Odbornost = pridej(levy, QStringLiteral("Odbornost:"), kodovePoleSTlacitkem(3, ZnakyKodu::Alfanumericke, [](QLineEdit *e) {
                        TRec_CisODB r;
                        r.kod = e->text();
                        if (const auto &v = sluzbyCiselniku().vyberCisODB; v && v(r))
                          VlozKod_ComboEdit(e, r.kod);
                      }),
                      "E_Odbornost");
  E_VydFond = pridej(levy, QStringLiteral("Výdajový fond:"), kodovePoleSTlacitkem(3, ZnakyKodu::Alfanumericke, [](QLineEdit *e) {
                      TRec_CisFON r;
                      r.kod = e->text();
                      if (const auto &v = hx::registr::sluzbyRegistru().vyberCisFON; v && v(r))
                        VlozKod_ComboEdit(e, r.kod);
                    }),
                    "E_VydFond");
  E_DruhPece = pridej(levy, QStringLiteral("*) Druh péče:"), kodovePoleSTlacitkem(2, ZnakyKodu::Alfanumericke, [](QLineEdit *e) {
                       TRec_CisDPECE r;
                       r.kod = e->text();
                       if (const auto &v = hx::registr::sluzbyRegistru().vyberCisDPECE; v && v(r))
                         VlozKod_ComboEdit(e, r.kod);
                     }),
                     "E_DruhPece");
  E_Pobocka = pridej(levy, QStringLiteral("*) Pobočka:"), kodovePole(2, ZnakyKodu::Cislice), "E_Pobocka");
  E_ICZ = pridej(levy, QStringLiteral("Exportní IČZ:"), kodovePole(8, ZnakyKodu::Cislice), "E_ICZ");
  CB_DruhUhrady = pridej(levy, QStringLiteral("*) Druh úhrady:"), seznamCiselniku(ciselniky().CisDruhUhrady), "CB_DruhUhrady");
  E_Poznamka = pridej(levy, QStringLiteral("Poznámka:"), textovePole(50), "E_Poznamka");
  E_PoradiZprac = new QSpinBox(this);
  // The processing order starts at 1, so the control cannot show a stored 0; napln() handles that
  // value.
  E_PoradiZprac->setRange(1, 999);
  E_PoradiZprac->setFixedWidth(70);
  pridej(levy, QStringLiteral("Pořadí zpracování:"), E_PoradiZprac, "E_PoradiZprac");
  CB_Registrator = pridej(levy, QStringLiteral("Registrátor:"), seznamCiselniku(ciselniky().CisRegistratori), "CB_Registrator");
  E_SazKap = pridej(levy, QStringLiteral("Kap. sazba:"), castka(this), "E_SazKap");

  GB_TypSaz = new QGroupBox(QStringLiteral("Režim předávání dokladů, fakturace"), this);
  pojmenuj(GB_TypSaz, "GB_TypSaz");
  auto *typ = new QFormLayout(GB_TypSaz);
  RB_TypSaz1 = new QRadioButton(QStringLiteral("Faktura za dávky"), GB_TypSaz);
  pojmenuj(RB_TypSaz1, "RB_TypSaz1");
  typ->addRow(RB_TypSaz1);
  typ->addRow(new QLabel(QStringLiteral("(Úhrada stanovená na základě počtu bodů a sazby za bod)"), GB_TypSaz));
  RB_TypSaz2 = new QRadioButton(QStringLiteral("Faktura za období"), GB_TypSaz);
  pojmenuj(RB_TypSaz2, "RB_TypSaz2");
  typ->addRow(RB_TypSaz2);
  typ->addRow(new QLabel(QStringLiteral("(Paušál, předběžná měsíční úhrada)"), GB_TypSaz));
  // Neither button is checked for a stored type other than 1 or 2; the group must allow that.
  auto *skupina = new QButtonGroup(this);
  // With exclusivity off, the group no longer unchecks the other button, and a click on a checked
  // button would switch it off. The handler below does both jobs itself: it clears the other
  // button and sets the clicked one again.
  skupina->setExclusive(false);
  skupina->addButton(RB_TypSaz1);
  skupina->addButton(RB_TypSaz2);
  connect(skupina, &QButtonGroup::buttonClicked, this, [this](QAbstractButton *b) {
    (b == RB_TypSaz1 ? RB_TypSaz2 : RB_TypSaz1)->setChecked(false);
    b->setChecked(true);
    NastavPristupnost();
  });
  E_MesPau = castka(GB_TypSaz);
  pojmenuj(E_MesPau, "E_MesPau");
  typ->addRow(QStringLiteral("Výše měsíčního paušálu:"), E_MesPau);
  CB_AutFakObdZP = new QCheckBox(QStringLiteral("Nevystavovat měsíční faktury za období (automaticky generované faktury za "
                                                "období ze strany ZP)"),
                                 GB_TypSaz);
  pojmenuj(CB_AutFakObdZP, "CB_AutFakObdZP");
  typ->addRow(CB_AutFakObdZP);
  CB_NeexpAutFakObdZP = new QCheckBox(QStringLiteral("Neodesílat (neexportovat) měsíční faktury za období (automaticky "
                                                     "generované faktury za období ze strany ZP)"),
                                      GB_TypSaz);
  pojmenuj(CB_NeexpAutFakObdZP, "CB_NeexpAutFakObdZP");
  typ->addRow(CB_NeexpAutFakObdZP);
  pravy->addWidget(GB_TypSaz);
  CB_NefakOprDav = new QCheckBox(QStringLiteral("Doúčtovávané a opravné dávky z minulých období nefakturovat"), this);
  pojmenuj(CB_NefakOprDav, "CB_NefakOprDav");
  pravy->addWidget(CB_NefakOprDav);
  auto *sazby = new QFormLayout;
  sazby->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  E_SazBod = pridej(sazby, QStringLiteral("Sazba za bod:"), castka(this), "E_SazBod");
  E_SazBodDoprava = pridej(sazby, QStringLiteral("Sazba za bod za dop.:"), castka(this), "E_SazBodDoprava");
  E_SazBodProvize = pridej(sazby, QStringLiteral("Provizní sazba za bod:"), castka(this), "E_SazBodProvize");
  pravy->addLayout(sazby);
  CB_PovIcpZadDok36 = new QCheckBox(QStringLiteral("U dokladů typu 36 vyžaduje ZP uvedení IČP žadatele"), this);
  pojmenuj(CB_PovIcpZadDok36, "CB_PovIcpZadDok36");
  pravy->addWidget(CB_PovIcpZadDok36);
  pravy->addStretch();
  auto *vysvetlivka = new QLabel(QStringLiteral("*) Údaje jsou nezbytné při použití elektronické faktury (FDAVKA)"), this);
  obsah()->addWidget(vysvetlivka);

  // Controls bound here are filled by naplnOvladace() and read by ctiOvladace(). The amounts, the
  // two lists, the type buttons and CB_NefakOprDav are not bound, so napln() and cti() carry them
  // by hand; a new unbound control needs a line in both.
  for (auto [w, p] : std::initializer_list<std::pair<QWidget *, const char *>>{
           {E_PlatnostOd, "datz"}, {E_PlatnostDo, "datu"}, {E_Lekar, "kod_icl"}, {E_Odbornost, "kod_odb"},
           {E_VydFond, "vydFond"}, {E_DruhPece, "druhPece"}, {E_Pobocka, "pobocka"}, {E_ICZ, "icz"},
           {E_Poznamka, "pozn"}, {E_PoradiZprac, "poradiZprac"}, {CB_AutFakObdZP, "autFakObdZP"},
           {CB_NeexpAutFakObdZP, "neexpAutFakObdZP"}, {CB_PovIcpZadDok36, "povIcpZadDok36"}})
    vaz(w, QString::fromLatin1(p), true);
  // This signal also fires when code changes the list, for example while napln() selects the
  // registrar; PlneniPoli_InProgress keeps that from evaluating a half-filled form.
  connect(CB_Registrator, &QComboBox::currentIndexChanged, this, [this] { NastavPristupnost(); });
  connect(CB_AutFakObdZP, &QCheckBox::clicked, this, [this] { NastavPristupnost(); });
  m_poleKodu = E_Lekar;
  m_poleNazvu = E_Lekar;
  // The IČL/IČP is a value of the row, not its key: a correction may move the row to another doctor.
  m_kodEditovatelny = true;
}

// Derives what is enabled from the current state of the controls, so it can be called after any
// change. It never changes values: a disabled field keeps its content.
void THX_F_POJ04::NastavPristupnost() {
  if (PlneniPoli_InProgress)
    return;
  CB_Registrator->setEnabled(true);
  // An index of -1 means that no registrar is chosen; without one there is no capitation rate, and
  // cti() stores zero to match.
  E_SazKap->setEnabled(CB_Registrator->currentIndex() >= 0);
  // Type 1 closes the flat-rate controls. Type 2 opens them, but with CB_AutFakObdZP checked no
  // monthly invoices are issued, so the choice not to export them is disabled. With neither button
  // checked the three controls stay as they were.
  if (RB_TypSaz1->isChecked()) {
    E_MesPau->setEnabled(false);
    CB_AutFakObdZP->setEnabled(false);
    CB_NeexpAutFakObdZP->setEnabled(false);
  } else if (RB_TypSaz2->isChecked()) {
    E_MesPau->setEnabled(true);
    CB_AutFakObdZP->setEnabled(true);
    CB_NeexpAutFakObdZP->setEnabled(!CB_AutFakObdZP->isChecked());
  }
}

// The passed record mainly supplies the id: naplnZeZaznamu() replaces Akt_Rec_CisSaz with the row
// as read. Rec is changed only after a save, so a cancelled correction leaves the caller's record
// as it was.
bool THX_F_POJ04::OpravaSazby(TRec_CisSaz &Rec, const TRec_CisPoj &Poj) {
  Akt_Rec_CisPoj = Poj;
  Akt_Rec_CisSaz = Rec;
  if (!otevri(OperaceOprava, Rec.id))
    return false;
  Rec = Akt_Rec_CisSaz;
  return true;
}

bool THX_F_POJ04::NovaSazba(TRec_CisSaz &Rec, const TRec_CisPoj &Poj) {
  Akt_Rec_CisPoj = Poj;
  // Without the data module the initial values are worked out from an empty period.
  const TRec_Obdobi obdobi = HX_F_DM ? HX_F_DM->Rec_Akt_Obdobi : TRec_Obdobi{};
  // The qualified call goes to the registry function, not to this method of the same name. Its
  // result must be in Akt_Rec_CisSaz before otevri(), because naplnNovy() shows that record.
  Akt_Rec_CisSaz = hx::registr::NovaSazba(Rec, obdobi, Poj.kodpoj);
  if (!otevri(OperaceNovy, QVariant()))
    return false;
  Rec = Akt_Rec_CisSaz;
  return true;
}

bool THX_F_POJ04::ZmenaSazby(TRec_CisSaz &Rec, const TRec_CisPoj &Poj) {
  // A change ends the old row: it needs the update right, as a correction does.
  if (!hx::session::MaPravo(Popis().pravo, OpravneniAktualizace, FormCaption()))
    return false;
  Akt_Rec_CisPoj = Poj;
  // The old row is read again, as the caller's list may be out of date. If it cannot be read, the
  // caller's copy serves instead.
  TRec_CisSaz stara;
  if (HX_F_DM && HX_F_DM->jePripojeno() && hx::registr::NactiSazbu(HX_F_DM->ADO_Spojeni(), Rec.id, stara))
    Rec_CisSazZmena = stara;
  else
    Rec_CisSazZmena = Rec;
  // The form edits the successor derived from the old row and today's date. The old row stays
  // apart in Rec_CisSazZmena for the check and the write, and otevri() gets an empty id because
  // the successor is not stored yet.
  Akt_Rec_CisSaz = hx::registr::ZmenaSazby(Rec_CisSazZmena, TDateTime::today());
  if (!otevri(OperaceZmena, QVariant()))
    return false;
  Rec = Akt_Rec_CisSaz;
  return true;
}

void THX_F_POJ04::napln(const TRec_CisSaz &r) {
  // Set for the whole filling, since the signals of the controls would otherwise call
  // NastavPristupnost() between two fields.
  PlneniPoli_InProgress = true;
  naplnOvladace(r);
  // An order of 0 is shown as 1, the lowest value the control allows.
  if (r.poradiZprac == 0)
    E_PoradiZprac->setValue(1);
  // Both buttons are set explicitly, since the group is not exclusive. Type 1 gives on and off,
  // type 2 off and on, and a value such as 0 leaves both off.
  RB_TypSaz1->setChecked(r.typSaz == 1);
  RB_TypSaz2->setChecked(r.typSaz == 2);
  // The check box states the opposite of the stored flag: fakOprDav true means unchecked. cti()
  // turns it back the same way.
  CB_NefakOprDav->setChecked(!r.fakOprDav);
  E_MesPau->setAsCurrency(r.mesPau);
  E_SazBod->setAsCurrency(r.sazBod);
  E_SazBodDoprava->setAsCurrency(r.sazBodDoprava);
  E_SazBodProvize->setAsCurrency(r.sazBodProvize);
  E_SazKap->setAsCurrency(r.sazKap);
  NastavKod_ComboBox(ciselniky().CisDruhUhrady, CB_DruhUhrady, r.druhUhrady);
  NastavKod_ComboBox(ciselniky().CisRegistratori, CB_Registrator, r.kodReg);
  // Must be cleared before the next call, which would otherwise return at once and leave the
  // enabling of the previous record.
  PlneniPoli_InProgress = false;
  NastavPristupnost();
}

// The row is kept in Akt_Rec_CisSaz as well as shown, because cti() starts from that record and
// kontroluj() takes the id from it.
void THX_F_POJ04::naplnZeZaznamu(const QSqlRecord &radek) {
  hx::data::NaplnRec(radek, Akt_Rec_CisSaz);
  napln(Akt_Rec_CisSaz);
}

void THX_F_POJ04::naplnNovy() { napln(Akt_Rec_CisSaz); }

void THX_F_POJ04::poOtevreni() {
  if (TypOperace != OperaceZmena)
    return;
  // The changed row is held until the save, so that nobody corrects it meanwhile.
  QSqlRecord r;
  // A database error and a row held by someone else both leave this false and end the same way:
  // with the message and a closed form.
  bool zamceno = false;
  try {
    zamceno = hx::data::zamkniRadek(dbZapisu(), QStringLiteral("CisSazby"), QStringLiteral("id"), Rec_CisSazZmena.id, r);
  } catch (const EHX_Databaze &) {
  }
  if (!zamceno) {
    if (HX_F_DM)
      HX_F_DM->ZobrazInfZamceno();
    Zavri();
  }
}

void THX_F_POJ04::cti(TRec_CisSaz &r) const {
  // Starts from the record the form was filled with, so values without a control, such as the id,
  // survive the save.
  r = Akt_Rec_CisSaz;
  ctiOvladace(r);
  // The insurer's code comes from the insurer passed at opening, whatever the record held before.
  r.kod_poj = Akt_Rec_CisPoj.kodpoj;
  // With neither button checked typSaz keeps its former value: a row stored with type 0 is saved
  // with 0 again.
  if (RB_TypSaz1->isChecked())
    r.typSaz = 1;
  else if (RB_TypSaz2->isChecked())
    r.typSaz = 2;
  r.fakOprDav = !CB_NefakOprDav->isChecked();
  r.mesPau = E_MesPau->AsCurrency();
  r.sazBod = E_SazBod->AsCurrency();
  r.sazBodDoprava = E_SazBodDoprava->AsCurrency();
  r.sazBodProvize = E_SazBodProvize->AsCurrency();
  r.druhUhrady = ZjistiKod_ComboBox(ciselniky().CisDruhUhrady, CB_DruhUhrady);
  r.kodReg = ZjistiKod_ComboBox(ciselniky().CisRegistratori, CB_Registrator);
  // A capitation rate counts only with a registrar: with 45.00 in the field and no registrar
  // chosen, zero is stored.
  r.sazKap = r.kodReg.isEmpty() ? Currency() : E_SazKap->AsCurrency();
}

// Besides checking, this fills Rec_CisSaz, the record zapis() stores. Rec_CisSazZmena is set only
// by ZmenaSazby(), so it has a meaning only when TypOperace is OperaceZmena.
ChybaZadani THX_F_POJ04::kontroluj() {
  cti(Rec_CisSaz);
  return hx::registr::KontrolaSazby(dbZapisu(), Rec_CisSaz, TypOperace, Akt_Rec_CisSaz.id, &Rec_CisSazZmena);
}

// Writes the values kontroluj() has read, not the controls, so that exactly the checked record is
// stored.
QSqlRecord THX_F_POJ04::zapis(const QSqlDatabase &db) {
  return hx::registr::UlozSazbu(db, Rec_CisSaz, TypOperace, &Rec_CisSazZmena);
}

// Replaces the edited values with the stored row. The opening method then copies it to the caller,
// which is how the rates list learns the id of a new row.
void THX_F_POJ04::poUlozeni(const QSqlRecord &radek) { hx::data::NaplnRec(radek, Akt_Rec_CisSaz); }
