// The insurer detail: its controls in two columns, the checks with the address question, the write.
#include "patients/register/HX_U_POJ02.h"

#include "codebooks/practice/sluzby_ciselniku.h"
#include "codebooks/practice/vybery_ciselniku.h"
#include "patients/register/pojistovny.h"
#include "patients/register/sluzby_registru.h"
#include "platform/registry.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/VkMaskEdit.h"
#include "ui/infra/maska.h"
#include "ui/infra/radiogroup.h"
#include "ui/session/okna_spravy.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

// Edits one insurer in a detail window built on TDetailCiselniku, which calls the overrides here
// to fill, check and write. Akt_Rec_CisPoj is the record as opened and, after a save, as stored;
// Rec_CisPoj is what the controls hold at the moment of the check. The data go from the first
// record into the controls by napln, back into the second by cti inside kontroluj, then to the
// database by zapis. The order matters, since zapis writes what kontroluj has prepared. Most
// fields travel through name bindings, the rest by hand in napln and cti.
HX_FORMULAR(THX_F_POJ02, HX_F_POJ02)

using namespace hx::ciselniky;

// Builds the suggestions for the gateway address as https, host and path, in the order of the
// table. For example, a host stored under the value 211 gets the path /DavkyServer/DavkyServer. A
// missing or blank host is skipped, so the list may be empty.
QStringList THX_F_POJ02::AdresyBran() {
  // The host names are the installation's (registry key "BranyZP", one value per gateway).
  static const struct {
    const char *nazev;
    const char *cesta;
  } kBrany[] = {{"111", "/kom_brana.phtml"}, {"201", "/kom_brana.phtml"}, {"205", "/kom_brana.phtml"},
                {"207", "/kom_brana.phtml"}, {"209", "/kom_brana.phtml"}, {"213", "/kom_brana.phtml"},
                {"211", "/DavkyServer/DavkyServer"}, {"Pilot", "/kom_brana.phtml"}};
  QStringList out;
  const hx::platform::Registry registr;
  for (const auto &b : kBrany) {
    const QString host = registr.readString(QStringLiteral("SOFTWARE\\Tarvin\\HX\\BranyZP"), QLatin1String(b.nazev)).trimmed();
    if (!host.isEmpty())
      out << QStringLiteral("https://") + host + QLatin1String(b.cesta);
  }
  return out;
}

THX_F_POJ02::THX_F_POJ02(QWidget *parent)
    : TDetailCiselniku({QStringLiteral("HX_F_POJ02"), QStringLiteral("Číselník zdravotních pojišťoven - detail"),
                        QStringLiteral("CISPOJ"), QStringLiteral("CisPojistovny"), QStringLiteral("zdravotní pojišťovny"),
                        QStringLiteral("Zdravotní pojišťovna nebyla uložena!"), QStringLiteral("Uložení zdravotní pojišťovny")},
                       parent) {
  auto *sloupce = new QHBoxLayout;
  auto *levy = new QFormLayout;
  auto *pravy = new QFormLayout;
  for (QFormLayout *f : {levy, pravy})
    f->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  sloupce->addLayout(levy);
  sloupce->addSpacing(12);
  sloupce->addLayout(pravy);
  obsah()->addLayout(sloupce);
  // Limits a field to a pattern and turns typed letters into capitals. The pattern has to accept
  // small letters as well, or the keystroke would be refused before it could be converted. setText
  // does not emit textEdited, so the handler does not call itself.
  const auto velka = [](QLineEdit *e, const char *vzor) {
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(vzor)), e));
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
      if (t != t.toUpper())
        e->setText(t.toUpper());
    });
  };

  E_KodPoj = pridej(levy, QStringLiteral("Kód:"), kodovePole(3, ZnakyKodu::Cislice), "E_KodPoj");
  E_KodPob = pridej(levy, QStringLiteral("Pobočka:"), kodovePole(4, ZnakyKodu::Cislice), "E_KodPob");
  E_Nazev = pridej(levy, QStringLiteral("Název:"), textovePole(60), "E_Nazev");
  RG_IczIco = new hx::ui::RadioGroup(this);
  RG_IczIco->setTitle(QStringLiteral("Identifikační číslo"));
  RG_IczIco->setItems({QStringLiteral("Použít IČZ"), QStringLiteral("Použít IČO")});
  RG_IczIco->setColumns(2);
  pridej(levy, QString(), RG_IczIco, "RG_IczIco");
  E_ICO = pridej(levy, QStringLiteral("IČO:"), kodovePole(8, ZnakyKodu::Cislice), "E_ICO");
  E_Dic = pridej(levy, QStringLiteral("DIČ:"), kodovePole(12, ZnakyKodu::Libovolne), "E_Dic");
  E_DicSkupina = pridej(levy, QStringLiteral("DIČ sk.:"), kodovePole(12, ZnakyKodu::Libovolne), "E_DicSkupina");
  for (QLineEdit *e : {static_cast<QLineEdit *>(E_Dic), static_cast<QLineEdit *>(E_DicSkupina)})
    velka(e, "[0-9A-Za-z]{0,2}[0-9]{0,10}");
  E_Adr1 = pridej(levy, QStringLiteral("Adresa:"), textovePole(50), "E_Adr1");
  E_Adr2 = pridej(levy, QString(), textovePole(50), "E_Adr2");
  E_Ulice = pridej(levy, QString(), textovePole(50), "E_Ulice");
  // Serves the buttons of both the postal code and the town. It reads the fields through `this`
  // when clicked, so it can be defined before either exists. A cancelled pick changes neither of
  // them, a finished one sets both, so code and town stay a pair.
  const auto obec = [this](QLineEdit *) {
    QString psc = hx::ui::HodnotaMasky(E_Psc), nazev = E_Mesto->text();
    if (hx::registr::VyberCisObce(psc, nazev)) {
      E_Psc->setText(psc);
      E_Mesto->setText(nazev);
    }
  };
  E_Psc = pridej(levy, QStringLiteral("PSČ:"), kodovePoleSTlacitkem(6, ZnakyKodu::Libovolne, obec), "E_Psc");
  // The pattern has five places and a space, which together make the six characters given to the
  // field above.
  hx::ui::NastavMasku(E_Psc, u"999 99;0;_");
  E_Mesto = pridej(levy, QStringLiteral("Město:"), kodovePoleSTlacitkem(50, ZnakyKodu::Libovolne, obec, false), "E_Mesto");
  // The width is derived from the first address line, so E_Adr1 has to be created earlier.
  E_Mesto->setFixedWidth(E_Adr1->minimumWidth() + 24);
  E_Kontakt = pridej(levy, QStringLiteral("Kontakt:"), textovePole(30), "E_Kontakt");
  E_Tel = pridej(levy, QStringLiteral("Telefon:"), textovePole(30), "E_Tel");
  CB_VychoziPojistovna = pridej(levy, QString(), new QCheckBox(QStringLiteral("Výchozí zdravotní pojišťovna"), this),
                               "CB_VychoziPojistovna");

  E_B_Kod = pridej(pravy, QStringLiteral("Banka:"), kodovePole(4, ZnakyKodu::Cislice), "E_B_Kod");
  E_B_Nazev = pridej(pravy, QString(), textovePole(50), "E_B_Nazev");
  E_B_Ucet = pridej(pravy, QStringLiteral("Účet:"), textovePole(20), "E_B_Ucet");
  E_B_Sidlo = pridej(pravy, QStringLiteral("Sídlo:"), textovePole(20), "E_B_Sidlo");
  E_B_KSym = pridej(pravy, QStringLiteral("K.sym.:"), kodovePole(4, ZnakyKodu::Cislice), "E_B_KSym");
  E_B_DnySp = new QSpinBox(this);
  E_B_DnySp->setRange(0, 99);
  // A spin box shows this text at its minimum, so 0 days appears as a blank field instead of a
  // zero.
  E_B_DnySp->setSpecialValueText(QStringLiteral(" "));
  E_B_DnySp->setFixedWidth(70);
  pridej(pravy, QStringLiteral("Dny splatnosti:"), E_B_DnySp, "E_B_DnySp");
  E_ExportKodPoj = pridej(pravy, QStringLiteral("Exportní kód:"), kodovePole(3, ZnakyKodu::Cislice), "E_ExportKodPoj");
  E_AdresnyBox = pridej(pravy, QStringLiteral("Adresný box:"), kodovePole(2, ZnakyKodu::Libovolne), "E_AdresnyBox");
  velka(E_AdresnyBox, "[A-Za-z]{0,2}");
  E_CisloAdresy = pridej(pravy, QStringLiteral("Číslo adresy v adresném boxu:"), kodovePole(8, ZnakyKodu::Cislice), "E_CisloAdresy");
  // The typed code is passed to the pick as its starting value. The field changes only when the
  // pick service is set and the user has chosen something.
  E_VychoziKodDop = pridej(pravy, QStringLiteral("Výchozí kód dop.:"), kodovePoleSTlacitkem(2, ZnakyKodu::Cislice, [](QLineEdit *e) {
                            TRec_CisDOP r;
                            r.kod = e->text();
                            if (const auto &v = sluzbyCiselniku().vyberCisDOP; v && v(r))
                              VlozKod_ComboEdit(e, r.kod);
                          }),
                          "E_VychoziKodDop");
  CB_ElektronickePodani = pridej(pravy, QString(),
                                new QCheckBox(QStringLiteral("Elektronická komunikace s pojišťovnou (podávání dávek a faktur)"), this),
                                "CB_ElektronickePodani");
  E_TypPortalu = new QComboBox(this);
  // The two entries are only suggestions: another portal type can be typed, up to 10 characters.
  E_TypPortalu->setEditable(true);
  E_TypPortalu->addItems({QStringLiteral("PZP"), QStringLiteral("ZPMV")});
  E_TypPortalu->lineEdit()->setMaxLength(10);
  E_TypPortalu->setFixedWidth(120);
  pridej(pravy, QStringLiteral("Typ portálu:"), E_TypPortalu, "E_TypPortalu");
  E_ZkratkaPoj = pridej(pravy, QStringLiteral("Zkratka:"), textovePole(10), "E_ZkratkaPoj");
  E_AdresaBrany = new QComboBox(this);
  E_AdresaBrany->setEditable(true);
  // The addresses found in the registry are offered, but the box stays editable, so a stored
  // address outside the list can be shown and kept.
  E_AdresaBrany->addItems(AdresyBran());
  E_AdresaBrany->lineEdit()->setMaxLength(250);
  E_AdresaBrany->setMinimumWidth(320);
  pridej(pravy, QStringLiteral("Adresa brány:"), E_AdresaBrany, "E_AdresaBrany");
  CB_ZumVPlneVysi = pridej(pravy, QString(), new QCheckBox(QStringLiteral("Pojišťovna proplácí ZÚM v plné výši"), this),
                          "CB_ZumVPlneVysi");
  CB_NevyzadujeStomRegistrace = new QCheckBox(
      QStringLiteral("Pojišťovna nevyžaduje zasílání registrací stomatologických pacientů - negenerovat doklady 80"), this);
  // Starts disabled, yet it is bound below like the other fields, so its value is still shown and
  // read back.
  CB_NevyzadujeStomRegistrace->setEnabled(false);
  obsah()->addWidget(CB_NevyzadujeStomRegistrace);
  pojmenuj(CB_NevyzadujeStomRegistrace, "CB_NevyzadujeStomRegistrace");

  // Binds the controls to record fields by name for naplnOvladace and ctiOvladace. RG_IczIco,
  // E_Psc, E_B_DnySp, E_CisloAdresy, E_TypPortalu and E_AdresaBrany are not listed, because napln
  // and cti convert them by hand. A new control needs one way or the other, or its value is
  // neither shown nor saved.
  for (auto [w, p] : std::initializer_list<std::pair<QWidget *, const char *>>{
           {E_KodPoj, "kodpoj"},         {E_KodPob, "kodpob"},         {E_Nazev, "nazev"},
           {E_ICO, "ico"},               {E_Dic, "dic"},               {E_DicSkupina, "dicSkupina"},
           {E_Adr1, "adr1"},             {E_Adr2, "adr2"},             {E_Ulice, "ulice"},
           {E_Mesto, "mesto"},           {E_Kontakt, "kontakt"},       {E_Tel, "tel"},
           {E_B_Kod, "b_kod"},           {E_B_Nazev, "b_nazev"},       {E_B_Ucet, "b_ucet"},
           {E_B_Sidlo, "b_sidlo"},       {E_B_KSym, "b_ksym"},         {E_ExportKodPoj, "exportKodpoj"},
           {CB_ZumVPlneVysi, "ZumVPlneVysi"}, {CB_NevyzadujeStomRegistrace, "nevyzadujeStomRegistrace"},
           {E_AdresnyBox, "adresnyBox"}, {E_VychoziKodDop, "vychoziKodDop"},
           {CB_ElektronickePodani, "elektronickePodani"}, {E_ZkratkaPoj, "zkratkaPoj"},
           {CB_VychoziPojistovna, "vychoziPojistovna"}})
    vaz(w, QString::fromLatin1(p));
  // Lets eventFilter see when the first address line gets the focus.
  E_Adr1->installEventFilter(this);
  m_poleKodu = E_KodPoj;
  m_poleNazvu = E_Nazev;
  // A correction may change the code; the save moves the rates along, and refuses a code other tables keep.
  m_kodEditovatelny = true;
}

// Works on a copy, and the caller's record is replaced only after a successful save; a cancel
// leaves it unchanged.
bool THX_F_POJ02::OpravaPojistovny(TRec_CisPoj &Rec) {
  Akt_Rec_CisPoj = Rec;
  if (!otevri(OperaceOprava, Rec.id))
    return false;
  Rec = Akt_Rec_CisPoj;
  return true;
}

bool THX_F_POJ02::NovaPojistovna(TRec_CisPoj &Rec) {
  Akt_Rec_CisPoj = Rec;
  // The id is cleared so that the record counts as new, but the other values brought in remain as
  // defaults, such as the 10 days of maturity set by the list. After a save the caller gets the
  // stored row, including its id.
  Akt_Rec_CisPoj.id = 0;
  if (!otevri(OperaceNovy, QVariant()))
    return false;
  Rec = Akt_Rec_CisPoj;
  return true;
}

void THX_F_POJ02::napln() {
  naplnOvladace(Akt_Rec_CisPoj);
  RG_IczIco->setItemIndex(Akt_Rec_CisPoj.iczico ? 1 : 0);
  E_Psc->setText(Akt_Rec_CisPoj.psc);
  E_B_DnySp->setValue(Akt_Rec_CisPoj.b_dnysp);
  // 0 stands for no number and is shown as an empty field; cti turns the empty text back into 0.
  E_CisloAdresy->setText(Akt_Rec_CisPoj.cisloAdresy == 0 ? QString() : QString::number(Akt_Rec_CisPoj.cisloAdresy));
  E_TypPortalu->setEditText(Akt_Rec_CisPoj.typPortalu);
  E_AdresaBrany->setEditText(Akt_Rec_CisPoj.adresaBrany);
}

void THX_F_POJ02::naplnZeZaznamu(const QSqlRecord &radek) {
  // The row from the database replaces the copy the caller passed in. Its code later serves as the
  // old code when the save looks for a change.
  hx::data::NaplnRec(radek, Akt_Rec_CisPoj);
  napln();
}

void THX_F_POJ02::naplnNovy() { napln(); }

void THX_F_POJ02::cti(TRec_CisPoj &rec) const {
  // Starts from the opened record, so that values without a control, such as the id, are not lost.
  rec = Akt_Rec_CisPoj;
  ctiOvladace(rec);
  rec.iczico = RG_IczIco->itemIndex() == 1;
  rec.psc = hx::ui::HodnotaMasky(E_Psc);
  rec.b_dnysp = E_B_DnySp->value();
  // At most eight digits can be entered, so the largest number, 99999999, fits into an int.
  rec.cisloAdresy = E_CisloAdresy->text().toInt();
  rec.typPortalu = E_TypPortalu->currentText().trimmed();
  rec.adresaBrany = E_AdresaBrany->currentText().trimmed();
  // Runs last, because it adjusts the complete record and would miss any field read after it.
  hx::registr::UpravPojistovnuProUlozeni(rec);
}

ChybaZadani THX_F_POJ02::kontroluj() {
  // Fills Rec_CisPoj, which the checks below and then zapis use.
  cti(Rec_CisPoj);
  // For a correction the insurer's own id and former code go along, so that the check can tell it
  // from the others. A new insurer passes 0 and an empty code.
  if (ChybaZadani ch = hx::registr::KontrolaPojistovny(dbZapisu(), Rec_CisPoj, jeOprava() ? Akt_Rec_CisPoj.id : 0,
                                                       jeOprava() ? Akt_Rec_CisPoj.kodpoj : QString());
      !ch.ok())
    return ch;
  // Asked only after the first checks have passed. An incomplete address is not an error: No
  // continues with it as it is, while Yes returns to the form.
  if (hx::registr::JeNeuplnaAdresaPojistovny(Rec_CisPoj) &&
      hx::session::Zprava(this, QMessageBox::Warning, QStringLiteral("Chyba adresy zdravotní pojišťovny"),
                          QStringLiteral("Při kontrole údajů zdravotní pojišťovny byla zjištěna nekompletní adresa, důležitá "
                                         "při účtování péče zdravotní pojišťovně.\n\nPřejete si doplnit adresu zdravotní "
                                         "pojišťovny?"),
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes) {
    E_Adr1->setFocus();
    // The returned result is empty and carries no error, so this flag is what marks the refusal.
    // No message is due, as the user has just answered the question.
    odmitnoutBezZpravy = true;
    return {};
  }
  return hx::registr::KontrolaPojistovnyDalsi(Rec_CisPoj);
}

QSqlRecord THX_F_POJ02::zapis(const QSqlDatabase &db) {
  // The id comes from the record that was opened, so the correction writes to the same row even
  // when the code has changed.
  if (jeOprava())
    Rec_CisPoj.id = Akt_Rec_CisPoj.id;
  // The former code goes along with the new record. If 111 was opened and 222 typed, the save gets
  // both and can recognise the change; for a new insurer the former code is empty.
  return hx::registr::UlozPojistovnu(db, Rec_CisPoj, jeOprava() ? Akt_Rec_CisPoj.kodpoj : QString());
}

// Takes over the row as stored, which OpravaPojistovny and NovaPojistovna then hand to their
// callers.
void THX_F_POJ02::poUlozeni(const QSqlRecord &radek) { hx::data::NaplnRec(radek, Akt_Rec_CisPoj); }

// Acts on each focus while the line is empty, so a line that was cleared is filled again on the
// next visit. Text already there is never overwritten, and a read-only field is left alone.
bool THX_F_POJ02::eventFilter(QObject *watched, QEvent *event) {
  // The first address line starts as the name, so that the addressee need not be typed twice.
  if (watched == E_Adr1 && event->type() == QEvent::FocusIn && E_Adr1->text().isEmpty() && !E_Adr1->isReadOnly())
    E_Adr1->setText(E_Nazev->text().trimmed());
  // The event is passed on in every case, so the field still receives its focus normally.
  return TDetailCiselniku::eventFilter(watched, event);
}
