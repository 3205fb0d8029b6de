// The SMS control window.
#include "comm/services/HX_U_SMSKOM01.h"

#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/akce_okna.h"

#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

// Builds the SMS control window and ties its widgets to the slots of `hx::sms::ovladaniSms()`,
// which do the real work. A button triggers its action, the action calls a slot, and both refresh
// methods then read the state back from the same control object. The window holds no state of the
// thread itself, so what it shows is as old as the last refresh. A slot that is not installed
// counts as "no" or does nothing. The constructor loads the stored interval but refreshes no
// enabled states; opening through `ParametrySmsKomunikace` does that.
HX_FORMULAR(THX_F_SMSKOM01, HX_F_SMSKOM01)

namespace {

// A slot that was not set reads as false, so the state can be queried before the SMS control is
// installed.
bool ano(const std::function<bool()> &f) { return f && f(); }
// Calling an empty `std::function` would throw, so a click with no slot behind it ends here
// without effect.
void spust(const std::function<void()> &f) {
  if (f)
    f();
}

} // namespace

THX_F_SMSKOM01::THX_F_SMSKOM01(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_SMSKOM01"));
  setFormCaption(QStringLiteral("SMS Komunikace"));
  setWindowFlag(Qt::Tool);
  setWindowFlag(Qt::WindowStaysOnTopHint);
  const hx::sms::TOvladaniSms &o = hx::sms::ovladaniSms();
  // Every action made here refreshes the window after its work, so a new command needs no refresh
  // of its own. `f` is copied into the connection because the parameter is gone once the helper
  // returns.
  const auto akce = [this](const char *nazev, const QString &text, const QString &tip, std::function<void()> f) {
    QAction *a = hx::ui::akceOkna(this, nazev, text);
    a->setToolTip(tip);
    connect(a, &QAction::triggered, this, [this, f] {
      f();
      AktualizujStavSmsKomunikace();
      AktualizaceStavuSms();
    });
    return a;
  };
  // The button takes the action's text and tooltip once, when it is made. It does not follow the
  // action's enabled state; `AktualizujStavSmsKomunikace` copies that over.
  const auto tlacitko = [this](const char *nazev, QAction *a) {
    auto *b = new QPushButton(a->text(), this);
    b->setObjectName(QLatin1String(nazev));
    b->setToolTip(a->toolTip());
    connect(b, &QPushButton::clicked, a, &QAction::trigger);
    return b;
  };
  // `o` is itself a reference, so the lambdas reach the control object and not a local of the
  // constructor. The slot is looked up at the click, so one installed after the window was made
  // still works. The control object must outlive the window.
  Act_SpustitPriStartu = akce("Act_SpustitPriStartu", QStringLiteral("Spustit při startu"),
                              QStringLiteral("Spustit při startu aplikace"), [&o] { spust(o.volbaPoSpusteni); });
  Act_SpustitPriStartu->setCheckable(true);
  Act_UlozeniParametru = akce("Act_UlozeniParametru", QStringLiteral("Uložení, aktivace parametrů"), QString(),
                              [this] { UlozeniParametru(); });
  Act_Spustit = akce("Act_Spustit", QStringLiteral("Spustit"), QStringLiteral("Spustit SMS komunikaci"), [&o] { spust(o.spustit); });
  Act_Zastavit = akce("Act_Zastavit", QStringLiteral("Zastavit"), QStringLiteral("Zastavit SMS komunikaci"), [&o] { spust(o.zastavit); });
  Act_Pokracovat = akce("Act_Pokracovat", QStringLiteral("Pokračovat"), QStringLiteral("Pokračovat v SMS komunikaci"),
                        [&o] { spust(o.pokracovat); });
  Act_Pozastavit = akce("Act_Pozastavit", QStringLiteral("Pozastavit"), QStringLiteral("Pozastavit SMS komunikaci"),
                        [&o] { spust(o.pozastavit); });
  Act_OdeslatPrijmout = akce("Act_OdeslatPrijmout", QStringLiteral("Odeslat, přijmout"), QString(),
                             [&o] { spust(o.odeslatPrijmout); });
  Act_Zavrit = hx::ui::akceOkna(this, "Act_Zavrit", QStringLiteral("Zavřít"));
  Act_Zavrit->setShortcut(Qt::Key_Escape);
  addAction(Act_Zavrit);
  connect(Act_Zavrit, &QAction::triggered, this, [this] { Zavri(); });

  auto *hlavni = new QVBoxLayout(this);
  CB_SpustitPriStartu = new QCheckBox(Act_SpustitPriStartu->text(), this);
  CB_SpustitPriStartu->setObjectName(QStringLiteral("CB_SpustitPriStartu"));
  CB_SpustitPriStartu->setToolTip(Act_SpustitPriStartu->toolTip());
  // `clicked` comes from the user alone, while the refresh uses `setChecked`, which does not emit
  // it. With `toggled` here, a refresh could trigger the action again.
  connect(CB_SpustitPriStartu, &QCheckBox::clicked, Act_SpustitPriStartu, &QAction::trigger);
  hlavni->addWidget(CB_SpustitPriStartu);
  auto *prodleva = new QHBoxLayout;
  prodleva->addWidget(new QLabel(QStringLiteral("Prodleva opakování:"), this));
  E_Prodleva = new QSpinBox(this);
  E_Prodleva->setObjectName(QStringLiteral("E_Prodleva"));
  // The spin box clamps to this range, so a stored interval of 0 is shown as 1 and saved as 1 the
  // next time.
  E_Prodleva->setRange(1, 9999);
  E_Prodleva->setValue(10);
  E_Prodleva->setFixedWidth(E_Prodleva->fontMetrics().horizontalAdvance(QStringLiteral("99999")) + 40);
  prodleva->addWidget(E_Prodleva);
  E_ProdlevaJednotky = new QComboBox(this);
  E_ProdlevaJednotky->setObjectName(QStringLiteral("E_ProdlevaJednotky"));
  // These texts are also the stored form of the unit: `UlozeniParametru` saves the current text
  // and the constructor looks it up again. If an item were renamed, intervals saved earlier would
  // no longer find their unit.
  E_ProdlevaJednotky->addItems({QStringLiteral("Vteřiny"), QStringLiteral("Minuty"), QStringLiteral("Hodiny")});
  E_ProdlevaJednotky->setCurrentText(QStringLiteral("Minuty"));
  prodleva->addWidget(E_ProdlevaJednotky);
  prodleva->addStretch();
  hlavni->addLayout(prodleva);
  B_UlozeniParametru = tlacitko("B_UlozeniParametru", Act_UlozeniParametru);
  hlavni->addWidget(B_UlozeniParametru, 0, Qt::AlignLeft);
  auto *rizeni = new QHBoxLayout;
  B_Spustit = tlacitko("B_Spustit", Act_Spustit);
  B_Zastavit = tlacitko("B_Zastavit", Act_Zastavit);
  B_Pokracovat = tlacitko("B_Pokracovat", Act_Pokracovat);
  B_Pozastavit = tlacitko("B_Pozastavit", Act_Pozastavit);
  for (QPushButton *b : {B_Spustit, B_Zastavit, B_Pokracovat, B_Pozastavit})
    rizeni->addWidget(b);
  hlavni->addLayout(rizeni);
  B_OdeslatPrijmout = tlacitko("B_OdeslatPrijmout", Act_OdeslatPrijmout);
  hlavni->addWidget(B_OdeslatPrijmout, 0, Qt::AlignLeft);
  auto *stav = new QHBoxLayout;
  stav->addWidget(new QLabel(QStringLiteral("Stav komunikace:"), this));
  E_StavSms = new QLineEdit(this);
  E_StavSms->setObjectName(QStringLiteral("E_StavSms"));
  E_StavSms->setReadOnly(true);
  E_StavSms->setMinimumWidth(E_StavSms->fontMetrics().horizontalAdvance(QStringLiteral("Chyba načtení komunikačních parametrů")) + 16);
  stav->addWidget(E_StavSms, 1);
  hlavni->addLayout(stav);

  // Pairs with `UlozPoziciOkna` in the destructor; both must be given the same arguments.
  NactiPoziciOkna(this, false);
  // Without the slot the defaults set above remain, 10 and "Minuty". A stored unit that matches no
  // item leaves "Minuty" selected too, as `setCurrentText` on a list that cannot be edited ignores
  // unknown text.
  if (o.nactiParametry) {
    const hx::sms::TRec_ParametrySmsKomunikace p = o.nactiParametry();
    E_Prodleva->setValue(p.prodleva);
    E_ProdlevaJednotky->setCurrentText(p.prodlevaJednotky);
  }
}

THX_F_SMSKOM01::~THX_F_SMSKOM01() { UlozPoziciOkna(this, false); }

// Serves the first opening and a repeated call alike: a window already open is refreshed and
// brought to the front.
void THX_F_SMSKOM01::ParametrySmsKomunikace() {
  show();
  AktualizaceStavuSms();
  AktualizujStavSmsKomunikace();
  raise();
  activateWindow();
}

void THX_F_SMSKOM01::Konec() { Zavri(); }

void THX_F_SMSKOM01::AktualizaceStavuSms() {
  const hx::sms::TOvladaniSms &o = hx::sms::ovladaniSms();
  // The condition groups as (thread runs and slot set) ? text : empty, so the last status text is
  // wiped as soon as the thread no longer runs.
  E_StavSms->setText(ano(o.beziVlakno) && o.stavSms ? o.stavSms() : QString());
}

void THX_F_SMSKOM01::AktualizujStavSmsKomunikace() {
  const hx::sms::TOvladaniSms &o = hx::sms::ovladaniSms();
  const bool vlakno = ano(o.beziVlakno), pozastaveno = ano(o.pozastaveno);
  // An installed `spustit` stands for the whole SMS module being present; without it neither
  // starting nor sending is offered.
  const bool modul = bool(o.spustit);
  Act_Spustit->setEnabled(modul && !vlakno);
  Act_Zastavit->setEnabled(vlakno);
  // Continue and pause exclude each other and both need the thread. With a thread that runs and is
  // paused, Zastavit and Pokračovat are enabled while Spustit and Pozastavit are not.
  Act_Pokracovat->setEnabled(vlakno && pozastaveno);
  Act_Pozastavit->setEnabled(vlakno && !pozastaveno);
  // Sending now does not depend on the thread, only on no cycle being in progress.
  Act_OdeslatPrijmout->setEnabled(modul && !ano(o.beziCyklus));
  // The click has already flipped the check mark; here it is set to what the control reports, so a
  // choice that was not taken over jumps back.
  Act_SpustitPriStartu->setChecked(ano(o.poSpusteni));
  CB_SpustitPriStartu->setChecked(Act_SpustitPriStartu->isChecked());
  for (auto [b, a] : {std::pair{B_Spustit, Act_Spustit}, std::pair{B_Zastavit, Act_Zastavit},
                      std::pair{B_Pokracovat, Act_Pokracovat}, std::pair{B_Pozastavit, Act_Pozastavit},
                      std::pair{B_OdeslatPrijmout, Act_OdeslatPrijmout}})
    b->setEnabled(a->isEnabled());
}

// Number and unit go out as one record, for example 10 with "Minuty", with no conversion to
// seconds here. Without the slot the input is dropped silently.
void THX_F_SMSKOM01::UlozeniParametru() {
  const hx::sms::TOvladaniSms &o = hx::sms::ovladaniSms();
  hx::sms::TRec_ParametrySmsKomunikace p;
  p.prodleva = E_Prodleva->value();
  p.prodlevaJednotky = E_ProdlevaJednotky->currentText();
  if (o.ulozParametry)
    o.ulozParametry(p);
}
