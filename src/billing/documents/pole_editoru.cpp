// The insurer document editor's boxes: the header panel of each type and the line panels, each box made for its
// field (a codebook list, a code with its pick button that writes into its own box, a plain edit, with its mask,
// length and case) and laid out so that a hidden box leaves no hole; their values as texts.
#include "billing/documents/pole_editoru.h"

#include "billing/documents/HX_U_DESK142.h"

#include "codebooks/browse/HX_U_FCE_CIS.h"
#include "codebooks/practice/vybery_ciselniku.h"
#include "core/data/HX_F_Ciselnik.h"
#include "core/data/HX_U_DM.h"
#include "ui/infra/VkComboBox.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/ciselnik_ovladace.h"
#include "ui/infra/maska.h"
#include "ui/infra/sluzby.h"

#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace hx::doklady {

namespace {

bool zacina(const QString &nazev, const char *prefix) { return nazev.startsWith(QLatin1String(prefix)); }

/// The upper-case boxes: codes of diagnoses, specialties, compensations, special rules and the vehicle plate.
bool velkaPismena(const QString &p) {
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
  if (p == QLatin1String("E_RKod"))
    return QStringList{"34", "36"}.contains(t) ? 2 : QStringList{"03", "03s", "12", "14"}.contains(t) ? 7 : 5;
  return d.value(p);
}

bool jeDatum(const QString &p) { return p.startsWith(QLatin1String("E_Dat")) || p.startsWith(QLatin1String("E_RDat")); }

/// How many characters a box shows whole: its field's length, its mask's, or a date's; 0 for a free text.
int zobrazenychZnaku(const QString &p, const QLineEdit *e) {
  if (jeDatum(p))
    return int(qstrlen("dd.mm.yyyy"));
  return e->maxLength() < 1000 ? e->maxLength() : 0;
}

} // namespace

TPoleEditoru::TPoleEditoru(QWidget *okno) : m_okno(okno) {}

TPoleEditoru::~TPoleEditoru() = default;

int TPoleEditoru::pridejPole(QWidget *panel, const QList<TPopisPole> &popisy, const QString &t, int sloupcu) {
  auto *g = new QGridLayout(panel);
  g->setContentsMargins(4, 2, 4, 2);
  RozmisteniPanelu &r = m_rozmisteni[panel];
  r.sloupcu = sloupcu;
  for (const TPopisPole &d : popisy) {
    if (!proTyp(d, t))
      continue;
    QWidget *e = vytvorPole(panel, d, t);
    auto *l = new QLabel(popisekPole(d, t), panel);
    l->setBuddy(e);
    r.pole.append({l, e});
    m_popisky.insert(e, l);
  }
  rozmistiPole(panel);
  const int n = int(r.pole.size());
  // Hidden from the start: a panel shows only with its type, and one counted before that would size the editor
  // as if all of them stood one under another.
  panel->setVisible(false);
  m_panely.insert(panel->objectName(), panel);
  return n / sloupcu + 1;
}

QWidget *TPoleEditoru::panelZahlavi(const QString &t) {
  auto *p = new QWidget(m_okno);
  p->setObjectName(QStringLiteral("P_Zahlavi") + t);
  // Four boxes a row where the type's boxes would not fit five a row on a 1366-pixel screen beside the list.
  const int sloupcu = QStringList{"12", "14", "34", "36"}.contains(t) ? 4 : 5;
  const int radek = pridejPole(p, poleZahlavi(), t, sloupcu);
  auto *g = static_cast<QGridLayout *>(p->layout());
  auto *ulozit = new QPushButton(QStringLiteral("Uložení"), p);
  ulozit->setObjectName(QStringLiteral("B_UlozZahlavi") + t);
  auto *zpet = new QPushButton(QStringLiteral("Zpět"), p);
  zpet->setObjectName(QStringLiteral("B_ZpetZahlavi") + t);
  g->addWidget(ulozit, radek, 2 * sloupcu - 2);
  g->addWidget(zpet, radek, 2 * sloupcu - 1);
  return p;
}

QWidget *TPoleEditoru::panelRadku(const QString &t, QWidget *rodic, QAction *ulozeni, QAction *zpet) {
  auto *p = new QWidget(rodic);
  const bool leky = jeDokladLeciv(t), pomucky = t == QLatin1String("12") || t == QLatin1String("14");
  p->setObjectName((leky ? QStringLiteral("P_LecivaPolozka") : pomucky ? QStringLiteral("P_PomuckyPolozka")
                                                                       : QStringLiteral("P_VykonyPolozka")) + t);
  // The trips have the most boxes of any line: six a row keep them and the buttons within three rows.
  const int sloupcu = t == QLatin1String("36") ? 6 : 8;
  pridejPole(p, poleRadku(), t, sloupcu);
  tlacitkaRadku(p, t, sloupcu, ulozeni, zpet);
  return p;
}

void TPoleEditoru::tlacitkaRadku(QWidget *panel, const QString &t, int sloupcu, QAction *ulozeni, QAction *zpet) {
  static const QHash<QString, QString> nazvyUlozeni = {
      {"03", "BitBtn9"}, {"03s", "BitBtn7"}, {"12", "BitBtn28"}, {"14", "BitBtn27"}, {"36", "BitBtn11"}};
  const auto tlacitko = [panel](const QString &nazev, QAction *a) {
    auto *b = new QPushButton(a->text(), panel);
    b->setObjectName(nazev);
    // Enter in a box presses only the panel's default button, not the one last clicked.
    b->setAutoDefault(false);
    b->setEnabled(a->isEnabled());
    QObject::connect(b, &QPushButton::clicked, a, &QAction::trigger);
    QObject::connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
    return b;
  };
  QPushButton *ulozit = tlacitko(nazvyUlozeni.value(t, QStringLiteral("B_UlozRadek") + t), ulozeni);
  QPushButton *zpatky = tlacitko(QStringLiteral("B_ZpetRadek") + t, zpet);
  // The aid panels' save is their default button: Enter in a box saves the aid.
  ulozit->setDefault(t == QLatin1String("12") || t == QLatin1String("14"));
  auto *h = new QHBoxLayout;
  h->addStretch(1);
  h->addWidget(ulozit);
  h->addWidget(zpatky);
  Q_ASSERT(m_rozmisteni.value(panel).sloupcu == sloupcu);
  m_rozmisteni[panel].tlacitka = h;
  rozmistiPole(panel);
}

void TPoleEditoru::rozmistiPole(QWidget *panel) {
  if (!m_rozmisteni.contains(panel))
    return;
  const RozmisteniPanelu &r = m_rozmisteni[panel];
  auto *g = static_cast<QGridLayout *>(panel->layout());
  for (const auto &[l, e] : r.pole) {
    g->removeWidget(l);
    g->removeWidget(e);
  }
  if (r.tlacitka)
    g->removeItem(r.tlacitka);
  // A hidden box leaves no hole in its row: the boxes after it move up.
  int n = 0;
  for (const auto &[l, e] : r.pole) {
    if (!e->isVisibleTo(panel))
      continue;
    g->addWidget(l, n / r.sloupcu, (n % r.sloupcu) * 2);
    g->addWidget(e, n / r.sloupcu, (n % r.sloupcu) * 2 + 1);
    ++n;
  }
  if (!r.tlacitka)
    return;
  // Beside the boxes of a short line, which keeps the panel's height; under the boxes at the right, as the header
  // has them, where a line of many boxes leaves no width for them on a 1366-pixel screen.
  int radek = n > 0 ? (n - 1) / r.sloupcu : 0, poli = n - radek * r.sloupcu;
  // The two buttons take the room of two boxes; a line of eight a row keeps three free, its boxes being narrower.
  if (poli > (r.sloupcu == 8 ? 5 : r.sloupcu - 2)) {
    ++radek;
    poli = 0;
  }
  g->addLayout(r.tlacitka, radek, 2 * poli, 1, 2 * r.sloupcu - 2 * poli);
}

void TPoleEditoru::nastavUpravitelne(const QSet<QString> &nazvy) {
  for (auto it = m_pole.cbegin(); it != m_pole.cend(); ++it) {
    const bool e = nazvy.contains(it.key());
    it.value()->setReadOnly(!e);
    it.value()->setFocusPolicy(e ? Qt::StrongFocus : Qt::ClickFocus);
  }
  for (auto it = m_vybery.cbegin(); it != m_vybery.cend(); ++it) {
    const bool e = nazvy.contains(it.key());
    it.value()->setCteni(!e);
    it.value()->setFocusPolicy(e ? Qt::StrongFocus : Qt::ClickFocus);
  }
  for (auto it = m_zaskrtnuti.cbegin(); it != m_zaskrtnuti.cend(); ++it)
    it.value()->setEnabled(nazvy.contains(it.key()));
}

void TPoleEditoru::ukazPole(const QStringList &nazvy, bool ukazat) {
  QWidget *panel = nullptr;
  // The labels are looked up among the panels' own label and box pairs, from the box up through what holds it: a
  // search of the whole window, or of every pair, would walk every page of the desk at each change of the mode.
  for (const QString &n : nazvy)
    if (QLineEdit *e = pole(n))
      for (QWidget *b = e; b && b != m_okno; b = b->parentWidget())
        if (QLabel *l = m_popisky.value(b); l && l->buddy() == b) {
          if (b->isVisibleTo(b->parentWidget()) != ukazat)
            panel = b->parentWidget();
          l->setVisible(ukazat);
          b->setVisible(ukazat);
        }
  // The boxes that follow close up, or move aside again, only when this changes which ones show.
  if (panel)
    rozmistiPole(panel);
}

QString TPoleEditoru::hodnota(const QString &nazev) const {
  if (m_vybery.contains(nazev))
    return hodnotaVyberu(nazev);
  if (const QCheckBox *c = m_zaskrtnuti.value(nazev))
    return c->isChecked() ? QStringLiteral("1") : QString();
  const QLineEdit *e = pole(nazev);
  if (!e)
    return {};
  return e->inputMask().isEmpty() ? e->text() : hx::ui::HodnotaMasky(e);
}

void TPoleEditoru::nastav(const QString &nazev, const QString &text) {
  if (m_vybery.contains(nazev))
    nastavVyber(nazev, text);
  else if (QCheckBox *c = m_zaskrtnuti.value(nazev))
    c->setChecked(text == QLatin1String("1"));
  else if (QLineEdit *e = pole(nazev))
    e->setText(text);
}

TPoleEditoru::TVyber TPoleEditoru::vyberPole(const QString &p, const QString &t) {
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

QWidget *TPoleEditoru::vytvorPole(QWidget *panel, const TPopisPole &d, const QString &t) {
  const QString prefix = QString::fromLatin1(d.prefix);
  const QString nazev = prefix + t;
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
    cb->setCurrentIndex(-1);
    cb->setCteni(true);
    m_vybery.insert(nazev, cb);
    return cb;
  }
  QLineEdit *e = nullptr;
  const TVyber v = vyberPole(prefix, t);
  if (v != TVyber::Zadny) {
    auto *ce = new TVkComboEdit(panel);
    QObject::connect(ce, &TVkComboEdit::ButtonClick, m_okno, [this, ce, v] { vyberKod(ce, v); });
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
  if (prefix == QLatin1String("E_CisPojist") || prefix == QLatin1String("E_RCisPojist"))
    hx::ui::NastavMasku(e, u"999999-9999;0; ");
  else if (prefix.endsWith(QLatin1String("Psc")))
    hx::ui::NastavMasku(e, u"999 99;0; ");
  else if (prefix.endsWith(QLatin1String("Odjezd")) || prefix.endsWith(QLatin1String("Prijezd")))
    hx::ui::NastavMasku(e, u"00:00;1; ");
  else if (jeDatum(prefix))
    hx::ui::NastavPoleData(e, QStringLiteral("dd.MM.yyyy"));
  // A box of a field of known length is as wide as the field, beside its pick button: a whole code or date stays in
  // sight, and no box asks for more than its field, which a line of many boxes cannot give on a narrow screen.
  if (const int n = zobrazenychZnaku(prefix, e)) {
    const QFontMetrics fm = e->fontMetrics();
    // The plain edit's hint is 17 characters x and what it adds around its text: frame, margins, the button.
    const int okraje = e->QLineEdit::sizeHint().width() - fm.horizontalAdvance(QLatin1Char('x')) * 17;
    const QChar znak = velkaPismena(prefix) ? QLatin1Char('A') : QLatin1Char('0');
    e->setMinimumWidth(std::max(e->minimumSizeHint().width(), okraje + fm.horizontalAdvance(QString(n, znak))));
  }
  if (velkaPismena(prefix))
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString &text) {
      if (text != text.toUpper()) {
        const int k = e->cursorPosition();
        e->setText(text.toUpper());
        e->setCursorPosition(k);
      }
    });
  if (prefix == QLatin1String("E_Dia") && QStringList{"01", "01s", "06"}.contains(t))
    QObject::connect(e, &QLineEdit::editingFinished, m_okno, [this, t] {
      if (poOpusteniDiagnozy)
        poOpusteniDiagnozy(t);
    });
  m_pole.insert(nazev, e);
  return e;
}

const THX_F_Ciselnik *TPoleEditoru::ciselnikPole(const QString &prefix) {
  const char *jmeno = zacina(prefix, "CB_CharDok")         ? "CisCharakteryDokladu"
                      : zacina(prefix, "CB_DruhPojisteni") ? "CisDruhPojisteni"
                                                           : "CisUhrada";
  if (const auto &f = hx::ui::sluzbyShellu().ciselnik)
    if (const THX_F_Ciselnik *c = f(QString::fromLatin1(jmeno)))
      return c;
  // Without the main window's codebooks (the editor on its own) the lists are the editor's.
  auto &vlastni = m_ciselniky[QString::fromLatin1(jmeno)];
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

QString TPoleEditoru::hodnotaVyberu(const QString &nazev) const {
  const TVkComboBox *cb = m_vybery.value(nazev);
  if (!cb)
    return {};
  const THX_F_Ciselnik *c = const_cast<TPoleEditoru *>(this)->ciselnikPole(nazev);
  const QString kod = c ? ZjistiKod_ComboBox(*c, cb) : QString();
  if (zacina(nazev, "CB_CharDok"))
    return kod == QLatin1String("P") ? QStringLiteral("1") : kod == QLatin1String("O") ? QStringLiteral("2") : QString();
  return kod;
}

void TPoleEditoru::nastavVyber(const QString &nazev, const QString &hodnota) {
  TVkComboBox *cb = m_vybery.value(nazev);
  if (!cb)
    return;
  QString kod = hodnota.trimmed();
  if (zacina(nazev, "CB_CharDok"))
    kod = kod == QLatin1String("1") ? QStringLiteral("P") : kod == QLatin1String("2") ? QStringLiteral("O") : QString();
  const THX_F_Ciselnik *c = ciselnikPole(nazev);
  cb->setCurrentIndex(c && !kod.isEmpty() ? c->indexKodu(kod) : -1);
}

void TPoleEditoru::vyberKod(QLineEdit *e, TVyber v) {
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
    THX_F_DESK142 okno(c ? c->Kody : QStringList(), c ? c->Hodnoty : QStringList(), m_okno);
    QString nah = e->text().trimmed();
    if (okno.VyberNahradu(nah))
      VlozKod_ComboEdit(e, nah);
    break;
  }
  case TVyber::Zadny:
    break;
  }
}

} // namespace hx::doklady
