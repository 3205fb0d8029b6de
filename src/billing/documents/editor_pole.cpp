// The editor's boxes: lists of the codebooks, input masks and upper case, and the codebook pick buttons that
// write into their own box.
#include "billing/documents/HX_U_DOKPOJ01.h"
#include "billing/documents/HX_U_DESK142.h"

#include "codebooks/browse/HX_U_FCE_CIS.h"
#include "codebooks/practice/vybery_ciselniku.h"
#include "core/data/HX_F_Ciselnik.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/ciselnik_ovladace.h"
#include "ui/infra/sluzby.h"

#include <QtCore/QHash>
#include <QtWidgets/QCheckBox>

using namespace hx::doklady;

namespace {

// Creates the editor's boxes by name prefix and document type, and carries codes between boxes and
// codebooks. vytvorPole asks vyberPole which codebook a box picks from and delkaPole how long it
// is, and registers the result under prefix plus type in the maps the other methods look in. A
// pick button leads to vyberKod, which writes into the same box. The choice boxes share
// ciselnikPole, so filling, reading and setting them use the same code list.
bool zacina(const QString &nazev, const char *prefix) { return nazev.startsWith(QLatin1String(prefix)); }

/// The upper-case boxes: codes of diagnoses, specialties, compensations, special rules and the vehicle plate.
bool velkaPismena(const QString &p) {
  // The names are prefixes without the document type, compared whole, so a new box has to be added
  // here by its exact prefix.
  static const QStringList v = {"E_Dia",   "E_ODia1", "E_ODia2", "E_ODia3", "E_ODia4", "E_Odb",  "E_OdbZad", "E_ZvlPol",
                                "E_RodPris", "E_Spz", "E_RDia",  "E_ROdb",  "E_RNah",  "E_RZvl", "E_Pracoviste"};
  return v.contains(p);
}

/// The length of a box's field; 0 for a free text or a date.
int delkaPole(const QString &p, const QString &t) {
  static const QHash<QString, int> d = {
      {"E_Dokl", 7},    {"E_Pracoviste", 10}, {"E_KodPoj", 3},  {"E_ICP", 8},      {"E_Stred", 6},    {"E_PSym", 6},
      {"E_Odb", 3},     {"E_Dia", 5},         {"E_ODia1", 5},   {"E_ODia2", 5},    {"E_ODia3", 5},    {"E_ODia4", 5},
      {"E_ICPZad", 8},  {"E_OdbZad", 3},      {"E_StredZad", 6}, {"E_IndSkupina", 7}, {"E_Spz", 7},    {"E_KodDop", 2},
      {"E_RPocet", 4},  {"E_ROdb", 3},        {"E_RDia", 5},    {"E_RNah", 2},     {"E_RKodPoj", 3},  {"E_RLok", 2},
      {"E_RTyp", 1},
  };
  // The length of a line's code depends on the type: 2 characters for 34 and 36, 7 for 03, 03s, 12
  // and 14, and 5 for the others. So E_RKod03s takes 7 and E_RKod01 takes 5.
  if (p == QLatin1String("E_RKod"))
    return QStringList{"34", "36"}.contains(t) ? 2 : QStringList{"03", "03s", "12", "14"}.contains(t) ? 7 : 5;
  // A prefix that is not listed gives 0, which vytvorPole takes as no limit.
  return d.value(p);
}

/// How many characters a box shows whole: its field's length, its mask's, or a date's; 0 for a free text.
int zobrazenychZnaku(const QString &p, const QLineEdit *e) {
  if (p.startsWith(QLatin1String("E_Dat")) || p.startsWith(QLatin1String("E_RDat")))
    return int(qstrlen("dd.mm.yyyy"));
  // An input mask sets the maximum length to its own, so 99:99 counts as 5. An edit with no limit
  // has Qt's default of 32767, which the bound of 1000 tells apart from a real field length.
  return e->maxLength() < 1000 ? e->maxLength() : 0;
}

} // namespace

// Decides by the prefix, and for E_RKod also by the type, which codebook serves a box. Zadny means
// that vytvorPole makes a plain edit without a pick button, as for E_RKod of type 36.
THX_F_DOKPOJ01::TVyber THX_F_DOKPOJ01::vyberPole(const QString &p, const QString &t) {
  if (p == QLatin1String("E_Dia") || p.startsWith(QLatin1String("E_ODia")) || p == QLatin1String("E_RDia"))
    return TVyber::Diagnoza;
  if (p == QLatin1String("E_ICP"))
    return TVyber::Lekar;
  if (p == QLatin1String("E_ICPZad"))
    return TVyber::Zadatel;
  if (p == QLatin1String("E_Odb") || p == QLatin1String("E_OdbZad") || p == QLatin1String("E_ROdb"))
    return TVyber::Odbornost;
  if (p == QLatin1String("E_Stred"))
    return TVyber::Stredisko;
  if (p == QLatin1String("E_PSym"))
    return TVyber::PSymbol;
  if (p == QLatin1String("E_KodPoj") || p == QLatin1String("E_RKodPoj"))
    return TVyber::Pojistovna;
  if (p == QLatin1String("E_Pracoviste"))
    return TVyber::Pracoviste;
  if (p == QLatin1String("E_IndSkupina"))
    return TVyber::Pomucka;
  if (p == QLatin1String("E_KodDop"))
    return TVyber::Doprava;
  if (p == QLatin1String("E_RNah"))
    return TVyber::Nahrada;
  if (p == QLatin1String("E_RKod")) {
    if (QStringList{"01", "01s", "05", "06"}.contains(t))
      return TVyber::Vykon;
    if (QStringList{"03", "03s", "12", "14"}.contains(t))
      return TVyber::Produkt;
    if (t == QLatin1String("34"))
      return TVyber::Doprava;
  }
  return TVyber::Zadny;
}

// Makes one box and registers it as prefix plus type, such as E_Dia01, which is how the other
// methods find it. Each box starts read-only or disabled, so it takes no input until something
// opens it.
QWidget *THX_F_DOKPOJ01::vytvorPole(QWidget *panel, const Pole &d, const QString &t) {
  const QString prefix = QString::fromLatin1(d.prefix);
  const QString nazev = prefix + t;
  // These two are check boxes despite the prefix they share with the choice lists, so they must be
  // sorted out before the general CB_ branch.
  if (prefix == QLatin1String("CB_Doprovod") || prefix == QLatin1String("CB_IndSkupinaNeuctovat")) {
    auto *c = new QCheckBox(panel);
    c->setObjectName(nazev);
    c->setEnabled(false);
    m_zaskrtnuti.insert(nazev, c);
    return c;
  }
  if (prefix.startsWith(QLatin1String("CB_"))) {
    auto *cb = new TVkComboBox(panel);
    cb->setObjectName(nazev);
    const THX_F_Ciselnik *c = ciselnikPole(prefix);
    if (c)
      Napln_ComboBox(*c, cb);
    // Adding items to an empty combo box selects the first one; the index is reset so that an
    // untouched box does not look like a choice.
    cb->setCurrentIndex(-1);
    cb->setCteni(true);
    m_vybery.insert(nazev, cb);
    return cb;
  }
  QLineEdit *e = nullptr;
  const TVyber v = vyberPole(prefix, t);
  if (v != TVyber::Zadny) {
    auto *ce = new TVkComboEdit(panel);
    // The button stays connected while the box is closed to input; vyberKod itself turns the press
    // away then.
    connect(ce, &TVkComboEdit::ButtonClick, this, [this, ce, v] { vyberKod(ce, v); });
    ce->setCteni(true);
    e = ce;
  } else {
    auto *te = new TVkEdit(panel);
    te->setCteni(true);
    e = te;
  }
  e->setObjectName(nazev);
  if (const int n = delkaPole(prefix, t))
    e->setMaxLength(n);
  // The mask keeps its separator in the text even when nothing is typed, so a reader of the number
  // has to remove the dash, as DohledejPojistence does.
  if (prefix == QLatin1String("E_CisPojist") || prefix == QLatin1String("E_RCisPojist"))
    e->setInputMask(QStringLiteral("999999-9999"));
  else if (prefix.endsWith(QLatin1String("Psc")))
    e->setInputMask(QStringLiteral("999 99"));
  else if (prefix.endsWith(QLatin1String("Odjezd")) || prefix.endsWith(QLatin1String("Prijezd")))
    e->setInputMask(QStringLiteral("99:99"));
  // A box of a field of known length is as wide as the field, beside its pick button: a whole code or date stays in
  // sight, and no box asks for more than its field, which a line of many boxes cannot give on a narrow screen.
  if (const int n = zobrazenychZnaku(prefix, e)) {
    // The length and the mask have to be set by now, since the width is worked out from them.
    const QFontMetrics fm = e->fontMetrics();
    // The plain edit's hint is 17 characters x and what it adds around its text: frame, margins, the button.
    const int okraje = e->QLineEdit::sizeHint().width() - fm.horizontalAdvance(QLatin1Char('x')) * 17;
    // The width is reckoned from capitals in upper-case boxes and from digits elsewhere. E_Dia
    // with length 5 gets room for AAAAA plus the margins, and E_ICP with 8 for 00000000.
    const QChar znak = velkaPismena(prefix) ? QLatin1Char('A') : QLatin1Char('0');
    e->setMinimumWidth(std::max(e->minimumSizeHint().width(), okraje + fm.horizontalAdvance(QString(n, znak))));
  }
  if (velkaPismena(prefix))
    connect(e, &QLineEdit::textEdited, e, [e](const QString &text) {
      // textEdited comes only from the user's typing, so setText here does not call the handler
      // again, and text set by the program is not converted. The cursor is put back because
      // setText moves it to the end, which would disturb typing in the middle of a code.
      if (text != text.toUpper()) {
        const int k = e->cursorPosition();
        e->setText(text.toUpper());
        e->setCursorPosition(k);
      }
    });
  if (prefix == QLatin1String("E_Dia") && QStringList{"01", "01s", "06"}.contains(t))
    connect(e, &QLineEdit::editingFinished, this, [this, t] { VazbaDiaS(t); });
  m_pole.insert(nazev, e);
  return e;
}

// When the main diagnosis begins with S, writes the linked code from the settings into the first
// empty one of the four secondary diagnoses. With the linked code W19, the main diagnosis S525 and
// I10 in E_ODia1, an empty E_ODia2 receives W19. If all four are filled, nothing changes.
void THX_F_DOKPOJ01::VazbaDiaS(const QString &t) {
  const QLineEdit *dia = pole(QStringLiteral("E_Dia") + t);
  // Only a diagnosis box open for header editing counts; leaving the box in any other mode must
  // not alter the document.
  if (m_rezim != RezimUpravaZahlaviDokladu || !dia || !dia->isEnabled() || dia->isReadOnly() || !HX_F_DM)
    return;
  const TRec_Param_DokPoj &p = HX_F_DM->Rec_Param_DokPoj;
  const QString vazba = p.VazbaDiaSDia.trimmed();
  if (!p.VazbaDiaS || vazba.isEmpty() || !dia->text().trimmed().startsWith(QLatin1Char('S'), Qt::CaseInsensitive))
    return;
  QList<QLineEdit *> ostatni;
  for (int i = 1; i <= 4; ++i)
    if (QLineEdit *o = pole(QStringLiteral("E_ODia%1").arg(i) + t))
      ostatni << o;
  // All the boxes are searched before any is filled. With a single pass, an empty box ahead of one
  // that already holds the code would get it a second time; the check also makes a repeated
  // editingFinished harmless.
  for (const QLineEdit *o : std::as_const(ostatni))
    if (o->text().trimmed().compare(vazba, Qt::CaseInsensitive) == 0)
      return;
  for (QLineEdit *o : std::as_const(ostatni))
    if (o->text().trimmed().isEmpty()) {
      o->setText(vazba);
      return;
    }
}

// Accepts a bare prefix as well as a full box name, since only the beginning is compared. Any name
// that is neither CB_CharDok nor CB_DruhPojisteni gets the payment list. The editor's own lists
// stay owned by m_ciselniky, so callers must not delete the result.
const THX_F_Ciselnik *THX_F_DOKPOJ01::ciselnikPole(const QString &prefix) {
  const char *jmeno = zacina(prefix, "CB_CharDok")         ? "CisCharakteryDokladu"
                      : zacina(prefix, "CB_DruhPojisteni") ? "CisDruhPojisteni"
                                                           : "CisUhrada";
  if (const auto &f = hx::ui::sluzbyShellu().ciselnik)
    if (const THX_F_Ciselnik *c = f(QString::fromLatin1(jmeno)))
      return c;
  // Without the main window's codebooks (the editor on its own) the lists are the editor's.
  auto &vlastni = m_ciselniky[QString::fromLatin1(jmeno)];
  // A list is built once and then reused. The kinds of insurance come from the database; without
  // the data module that list stays empty and is not tried again later.
  if (!vlastni) {
    vlastni = std::make_shared<THX_F_Ciselnik>();
    if (zacina(prefix, "CB_CharDok")) {
      vlastni->Add(QStringLiteral("P"), QStringLiteral("Původní"), true);
      vlastni->Add(QStringLiteral("O"), QStringLiteral("Opravný"));
    } else if (zacina(prefix, "CB_Uhrada")) {
      vlastni->Add(QStringLiteral("I"), QStringLiteral("Hradí pojišťovna"), true);
      vlastni->Add(QStringLiteral("C"), QStringLiteral("Spoluúčast pacienta"));
      vlastni->Add(QStringLiteral("P"), QStringLiteral("Hradí pacient"));
    } else if (HX_F_DM) {
      vlastni->NactiCiselnik(QStringLiteral("CisDruhPojisteni"), QStringLiteral("druhPojisteni"), QStringLiteral("nazDruhPojisteni"));
    }
  }
  return vlastni.get();
}

// Returns the code to be kept in the document, or an empty string for an unknown box or no
// recognised choice. The document character is translated: P in the list is 1 in the document and
// O is 2. nastavVyber does the reverse, so the two must be changed together.
QString THX_F_DOKPOJ01::hodnotaVyberu(const QString &nazev) const {
  const TVkComboBox *cb = m_vybery.value(nazev);
  if (!cb)
    return {};
  // The cast is needed because ciselnikPole may have to create the editor's own list on first use.
  const THX_F_Ciselnik *c = const_cast<THX_F_DOKPOJ01 *>(this)->ciselnikPole(nazev);
  const QString kod = c ? ZjistiKod_ComboBox(*c, cb) : QString();
  if (zacina(nazev, "CB_CharDok"))
    return kod == QLatin1String("P") ? QStringLiteral("1") : kod == QLatin1String("O") ? QStringLiteral("2") : QString();
  return kod;
}

void THX_F_DOKPOJ01::nastavVyber(const QString &nazev, const QString &hodnota) {
  TVkComboBox *cb = m_vybery.value(nazev);
  if (!cb)
    return;
  QString kod = hodnota.trimmed();
  if (zacina(nazev, "CB_CharDok"))
    kod = kod == QLatin1String("1") ? QStringLiteral("P") : kod == QLatin1String("2") ? QStringLiteral("O") : QString();
  const THX_F_Ciselnik *c = ciselnikPole(nazev);
  // An empty value, or a document character other than 1 or 2, clears the choice, so the previous
  // document's value does not stay on show.
  cb->setCurrentIndex(c && !kod.isEmpty() ? c->indexKodu(kod) : -1);
}

// Opens the codebook that belongs to the box and lets it write the chosen code there. A disabled
// or read-only box is left alone, which is what keeps the button without effect while browsing.
void THX_F_DOKPOJ01::vyberKod(QLineEdit *e, TVyber v) {
  if (!e->isEnabled() || e->isReadOnly())
    return;
  using namespace hx::ciselniky;
  switch (v) {
  case TVyber::Diagnoza:
    VyberKodCisMKN_ComboEdit(e);
    break;
  case TVyber::Lekar:
    VyberKodCisLek_ComboEdit(e);
    break;
  case TVyber::Zadatel:
    VyberKodCisZad_ComboEdit(e);
    break;
  case TVyber::Odbornost:
    VyberKodCisODB_ComboEdit(e);
    break;
  case TVyber::Stredisko:
    VyberKodCisVar_ComboEdit(e);
    break;
  case TVyber::PSymbol:
    VyberKodCisPSym_ComboEdit(e);
    break;
  case TVyber::Pojistovna:
    VyberKodCisPoj_ComboEdit(e);
    break;
  case TVyber::Pracoviste:
    VyberKodCisPrac_ComboEdit(e);
    break;
  case TVyber::Vykon:
    VyberKodCisVYK_ComboEdit(e);
    break;
  case TVyber::Doprava:
    VyberKodCisDOP_ComboEdit(e);
    break;
  case TVyber::Pomucka:
    VyberKodCisPZT_ComboEdit(e);
    break;
  case TVyber::Produkt: {
    // The line's kind box says which codebook the product comes from.
    const QString typ = e->objectName().mid(QStringLiteral("E_RKod").size());
    // The type is cut from the box's own name: E_RKod03s gives 03s, so the kind is read from
    // E_RTyp03s. An empty kind, or one outside 1 to 4, opens no codebook.
    const QString druh = hodnota(QStringLiteral("E_RTyp") + typ).trimmed();
    if (druh == QLatin1String("1"))
      VyberKodCisHVL_ComboEdit(e);
    else if (druh == QLatin1String("2"))
      VyberKodCisIVL_ComboEdit(e);
    else if (druh == QLatin1String("3"))
      VyberKodCisPZT_ComboEdit(e);
    else if (druh == QLatin1String("4")) {
      TRec_CisSTO s{};
      if (VyberCisSTO(s))
        VlozKod_ComboEdit(e, s.kod);
    }
    break;
  }
  case TVyber::Nahrada: {
    const THX_F_Ciselnik *c =
        hx::ui::sluzbyShellu().ciselnik ? hx::ui::sluzbyShellu().ciselnik(QStringLiteral("CisAktNahrady")) : nullptr;
    // Without the main window's codebooks the dialog is given empty lists. The present code goes
    // in through nah, and the box is rewritten only when the dialog confirms a choice.
    THX_F_DESK142 okno(c ? c->Kody : QStringList(), c ? c->Hodnoty : QStringList(), this);
    QString nah = e->text().trimmed();
    if (okno.VyberNahradu(nah))
      VlozKod_ComboEdit(e, nah);
    break;
  }
  case TVyber::Zadny:
    break;
  }
}
