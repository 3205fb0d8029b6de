// The registration documents: the conditions dialog and the progress window with the build's messages.
#include "patients/register/HX_F_KAP03.h"

#include "core/common/HX_U_FCE_Cisla.h"
#include "core/common/HX_U_FCE_SQL.h"
#include "core/session/HX_U_DMOPR.h"
#include "patients/register/sluzby_registru.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkSpinEdit.h"
#include "ui/session/okna_spravy.h"

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

// Collects the conditions for building registration documents in one window and runs the build in
// a second, modal one. THX_F_KAP03 fills its controls from the current period; its Vytvorit()
// copies them into a THX_F_KAP04_Nastaveni, creates THX_F_KAP04 for that one run and releases it
// afterwards. There VytvorDokladyRegistraci() stores the settings and starts a timer before the
// modal loop, so that sestav() works once the loop runs. sestav() hands the settings to the
// builder in hx::registr, turns the returned state into a message and closes the window, which
// lets the modal call return.
HX_FORMULAR(THX_F_KAP03, HX_F_KAP03)
HX_FORMULAR(THX_F_KAP04, HX_F_KAP04)

namespace {

const QString kTitulek = QStringLiteral("Sestavení registračních dokladů");

QGroupBox *skupina(QWidget *rodic, const QString &titulek, const char *nazev) {
  auto *g = new QGroupBox(titulek, rodic);
  g->setObjectName(QString::fromLatin1(nazev));
  return g;
}

} // namespace

THX_F_KAP03::THX_F_KAP03(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_KAP03"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFormCaption(kTitulek);
  setFormStyle(fsMDIChild);
  setBorderStyle(bsSingle);
  setMinMaxIkony(false);
  auto *hlavni = new QVBoxLayout(this);

  QGroupBox *obdobi = skupina(this, QStringLiteral("Období zpracování"), "GB_Obdobi");
  auto *o = new QHBoxLayout(obdobi);
  o->addWidget(new QLabel(QStringLiteral("Rok:"), obdobi));
  E_Rok = new TVkSpinEdit(obdobi);
  E_Rok->setObjectName(QStringLiteral("E_Rok"));
  E_Rok->setRange(1900, 9999);
  o->addWidget(E_Rok);
  o->addWidget(new QLabel(QStringLiteral("Měsíc:"), obdobi));
  E_Mesic = new TVkSpinEdit(obdobi);
  E_Mesic->setObjectName(QStringLiteral("E_Mesic"));
  E_Mesic->setRange(1, 12);
  o->addWidget(E_Mesic);
  o->addStretch();
  hlavni->addWidget(obdobi);

  QGroupBox *datum = skupina(this, QStringLiteral("Výběr registrací dle datumu registrace pacienta"), "GB_Datum");
  auto *d = new QHBoxLayout(datum);
  d->addWidget(new QLabel(QStringLiteral("Datum od:"), datum));
  E_DatumOd = new TVkDateEdit(datum);
  E_DatumOd->setObjectName(QStringLiteral("E_DatumOd"));
  d->addWidget(E_DatumOd);
  d->addWidget(new QLabel(QStringLiteral("do:"), datum));
  E_DatumDo = new TVkDateEdit(datum);
  E_DatumDo->setObjectName(QStringLiteral("E_DatumDo"));
  d->addWidget(E_DatumDo);
  d->addStretch();
  for (TVkDateEdit *e : {E_DatumOd, E_DatumDo})
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("31.12.9999")) + 48);
  hlavni->addWidget(datum);

  QGroupBox *stavy = skupina(this, QStringLiteral("Výběr stavů registrací pro sestavení dokladů"), "GB_Stavy");
  auto *s = new QHBoxLayout(stavy);
  const auto stav = [stavy, s](const QString &text, const char *nazev) {
    auto *c = new QCheckBox(text, stavy);
    c->setObjectName(QString::fromLatin1(nazev));
    s->addWidget(c);
    return c;
  };
  CB_Prijate = stav(QStringLiteral("Přijaté"), "CB_Prijate");
  CB_Nevyzadane = stav(QStringLiteral("Nevyžádané"), "CB_Nevyzadane");
  CB_Vyzadane = stav(QStringLiteral("Vyžádané"), "CB_Vyzadane");
  CB_Zamitnute = stav(QStringLiteral("Zamítnuté"), "CB_Zamitnute");
  s->addStretch();
  hlavni->addWidget(stavy);

  // Builds one group with a code list field and returns the field. `pridej` is the action of the
  // field's button; the connection keeps its own copy, because the button is pressed long after
  // this constructor and its locals are gone.
  const auto kody = [this, hlavni](const QString &titulek, const char *skup, const QString &priklad, const char *nazev,
                                   std::function<void(QLineEdit *)> pridej) {
    QGroupBox *g = skupina(this, titulek, skup);
    auto *l = new QVBoxLayout(g);
    l->addWidget(new QLabel(QStringLiteral("Zadejte kódy nebo rozsahy kódů oddělené čárkou."), g));
    l->addWidget(new QLabel(priklad, g));
    auto *e = new TVkComboEdit(g);
    e->setObjectName(QString::fromLatin1(nazev));
    e->setMinimumWidth(420);
    connect(e, &hx::ui::VkEditSTlacitkem::ButtonClick, this, [e, pridej] { pridej(e); });
    l->addWidget(e);
    hlavni->addWidget(g);
    return e;
  };
  // PridejKodCisPoj changes the copy `t` in place; the field is rewritten only when it returns
  // true, so otherwise the typed list stays as it is.
  E_Pojistovny = kody(QStringLiteral("Výběr pojišťoven"), "GB_Pojistovny", QStringLiteral("Například 111,207-217,222"),
                      "E_Pojistovny", [](QLineEdit *e) {
                        QString t = e->text();
                        if (hx::registr::PridejKodCisPoj(t))
                          e->setText(t);
                      });
  // Here the pick yields only a code, which PridejDoCarkovehoSeznamu joins to the text already in
  // the field.
  E_Lekari = kody(QStringLiteral("Výběr lékařů"), "GB_Lekari",
                  QStringLiteral("Například 32000001,32100001-32100999,32102002"), "E_Lekari", [](QLineEdit *e) {
                    QString kod;
                    if (hx::registr::VyberKodCisLek(kod))
                      e->setText(PridejDoCarkovehoSeznamu(e->text(), kod));
                  });

  Act_Vytvorit = hx::ui::akceOkna(this, "Act_Vytvorit", QStringLiteral("Vytvořit registrační doklady"));
  Act_Zavrit = hx::ui::akceOkna(this, "Act_Zavrit", QStringLiteral("Zavřít"));
  connect(Act_Vytvorit, &QAction::triggered, this, [this] { Vytvorit(); });
  connect(Act_Zavrit, &QAction::triggered, this, [this] { Zavri(); });
  auto *tlacitka = new QHBoxLayout;
  tlacitka->addStretch();
  auto *vytvorit = new QPushButton(Act_Vytvorit->text(), this);
  vytvorit->setObjectName(QStringLiteral("B_Vytvorit"));
  vytvorit->setDefault(true);
  connect(vytvorit, &QPushButton::clicked, Act_Vytvorit, &QAction::trigger);
  auto *zavrit = new QPushButton(Act_Zavrit->text(), this);
  zavrit->setObjectName(QStringLiteral("B_Zavrit"));
  connect(zavrit, &QPushButton::clicked, Act_Zavrit, &QAction::trigger);
  tlacitka->addWidget(vytvorit);
  tlacitka->addWidget(zavrit);
  hlavni->addLayout(tlacitka);
  TlacitkoZrusit = zavrit;

  NactiPoziciOkna(this, false);
  // Without the data module the period stays default constructed. The dates are filled only when
  // year and month are both above zero; March 2024 gives 1 March and 31 March 2024.
  const TRec_Obdobi obd = HX_F_DM ? HX_F_DM->Rec_Akt_Obdobi : TRec_Obdobi{};
  E_Rok->setValue(obd.rok);
  E_Mesic->setValue(obd.mesic);
  if (obd.rok > 0 && obd.mesic > 0) {
    E_DatumOd->setDatum(ZjistiPrvniDenMesice(obd.rok, obd.mesic));
    E_DatumDo->setDatum(ZjistiPosledniDenMesice(obd.rok, obd.mesic));
  }
  CB_Nevyzadane->setChecked(true);
}

THX_F_KAP03::~THX_F_KAP03() { UlozPoziciOkna(this, false); }

// The right is checked before the window is shown. Without it the window closes itself, and the
// method must leave at once, since closing also deletes the window.
void THX_F_KAP03::PodminkySestaveniDokladu() {
  if (!hx::session::MaPravo(QStringLiteral("KAP03"), OpravneniProhlizeni, FormCaption())) {
    Zavri();
    return;
  }
  ZobrazMDI();
  E_Rok->setFocus();
}

// Reads the controls into a fresh settings record, so the build works on a copy and not on the
// dialog's fields.
void THX_F_KAP03::Vytvorit() {
  THX_F_KAP04_Nastaveni n;
  // The narrowing casts lose nothing, because the controls are limited to 1900 to 9999 and 1 to
  // 12.
  n.rok = qint16(E_Rok->value());
  n.mesic = qint8(E_Mesic->value());
  n.datumOd = E_DatumOd->Datum().datePart();
  n.datumDo = E_DatumDo->Datum().datePart();
  n.pojistovny = E_Pojistovny->text().trimmed();
  n.lekari = E_Lekari->text().trimmed();
  n.stavPrijate = CB_Prijate->isChecked();
  n.stavNevyzadane = CB_Nevyzadane->isChecked();
  n.stavVyzadane = CB_Vyzadane->isChecked();
  n.stavZamitnute = CB_Zamitnute->isChecked();
  n.datGen = TDateTime::today();
  // Quiet mode leaves out only the success message in sestav(); failures are still reported there.
  n.tichyRezim = true;
  // Equal dates pass: 5 March to 5 March is accepted, 6 March to 5 March is refused before the
  // progress window is created. The object name tells which field is wrong.
  if (n.datumOd > n.datumDo) {
    hx::session::ZobrazChybuZadani(this, {QStringLiteral("Datum do musí být větší nebo roven datumu od!"),
                                          QStringLiteral("E_DatumDo")});
    return;
  }
  // The build call blocks until the progress window has closed, so the window can be released
  // straight after it.
  Vytvor_HX_F_KAP04();
  if (HX_F_KAP04)
    HX_F_KAP04->VytvorDokladyRegistraci(n);
  Uvolni_HX_F_KAP04();
  E_DatumOd->setFocus();
}

THX_F_KAP04::THX_F_KAP04(QWidget *parent) : TOknoPrubehu(QStringLiteral("HX_F_KAP04"), kTitulek, parent) {
  L_Stav = pridejPopisek("L_Stav", 440);
  PB_Strpeni = pridejPruh("PB_Strpeni");
  otevriSpojeni();
  L_Stav->setText(QStringLiteral("Strpení, probíhá sestavení registračních dokladů..."));
  // The build cannot be called directly around ShowModal(): before it the window is not up yet,
  // and after it the window has already closed. The single shot of 200 ms fires inside the modal
  // loop instead.
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setSingleShot(true);
  Timer1->setInterval(200);
  connect(Timer1, &QTimer::timeout, this, [this] { sestav(); });
}

THX_F_KAP04::~THX_F_KAP04() = default;

// Clears the previous result and arms the timer first, because ShowModal() returns only when the
// window closes. Vysledek then holds the outcome until the window is released.
void THX_F_KAP04::VytvorDokladyRegistraci(const THX_F_KAP04_Nastaveni &n) {
  Nastaveni = n;
  Vysledek = {};
  Timer1->start();
  ShowModal();
}

void THX_F_KAP04::sestav() {
  Timer1->stop();
  hx::registr::TKontextSestaveni k;
  if (HX_F_DM) {
    k.pracoviste = HX_F_DM->Rec_Akt_Pracoviste.kod;
    k.rada = HX_F_DM->Rec_CisRada_Doklady;
  }
  // Receives progress as `i` out of `n`. The upper bound is at least 1, because a QProgressBar
  // with the range 0 to 0 shows a busy indicator; n = 0 gives 0 to 1. At i = 0 pending events are
  // processed so that the window can paint itself, with user input held back so that no click is
  // handled in the middle of the build.
  k.prubeh = [this](int i, int n) {
    PB_Strpeni->setRange(0, qMax(n, 1));
    PB_Strpeni->setValue(i);
    if (i == 0)
      QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  };
  Vysledek = hx::registr::VytvorDokladyRegistraci(spojeni(), Nastaveni, k);
  using V = hx::registr::TVysledekSestaveni;
  // The states differ only in their message; all of them go on to the reset and close below, so
  // the modal call returns after a failure too.
  switch (Vysledek.stav) {
  case V::Dokonceno:
    if (!Nastaveni.tichyRezim)
      hx::session::Zprava(this, QMessageBox::Information, kTitulek,
                          QStringLiteral("Sestavení registračních dokladů bylo úspěšně dokončeno.\n\nPočet zpracovaných "
                                         "registrací: %1\nPočet vytvořených dokladů: %2")
                              .arg(Vysledek.ZpracovanychRegistraci)
                              .arg(Vysledek.VytvorenychDokladu));
    break;
  case V::Zamceno:
    if (HX_F_DM)
      HX_F_DM->ZobrazInfZamceno();
    break;
  case V::CiselnaRada:
    hx::session::Zprava(this, QMessageBox::Critical, QStringLiteral("Přidělení čísla dokladu"),
                        QStringLiteral("Není možné přidělit číslo dokladu.\n\nPravděpodobně došlo k překročení nastavené "
                                       "číselné řady dokladů!"));
    break;
  case V::ChybaUlozeni:
    hx::session::Zprava(this, QMessageBox::Critical, QStringLiteral("Uložení dokladu"),
                        QStringLiteral("Při pokusu o uložení dokladu došlo k chybě!\n") + Vysledek.chyba +
                            QStringLiteral("\n\nDoklad nebyl uložen!"));
    break;
  case V::ChybaServeru:
    hx::session::Zprava(this, QMessageBox::Critical, kTitulek,
                        QStringLiteral("Při čtení registrací došlo k chybě!\n") + Vysledek.chyba);
    break;
  }
  PB_Strpeni->reset();
  Zavri();
}
