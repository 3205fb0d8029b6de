// The insurance repair window: conditions, the working panel, the selection and the rewrite in one transaction.
#include "patients/register/HX_U_NAPPOJ01.h"

#include "core/common/HX_U_FCE_Slova.h"
#include "core/session/HX_U_DMOPR.h"
#include "patients/register/naprava_pojisteni.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/VkSpinEdit.h"
#include "ui/session/okna_spravy.h"

#include <QtGui/QAction>
#include <QtGui/QShowEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

// Lets the user choose a range of months in the current year and repairs the insurance data of the
// documents found there. The window switches between two modes, entry and processing, and
// NastavRezim is the one place that shows the matching panel and enables the actions.
// ZpracovaniChyb drives a run: it checks the months, switches to processing, loads the documents,
// repairs them with progress, reports the outcome and returns to entry. Loading and repair share
// the window's own connection, which is requested in the constructor and given back in the
// destructor.
HX_FORMULAR(THX_F_NAPPOJ01, HX_F_NAPPOJ01)

namespace {

const QString kTitulek = QStringLiteral("Náprava informací o pojištění individuálních dokladů");

} // namespace

THX_F_NAPPOJ01::THX_F_NAPPOJ01(QWidget *parent) : TVkForm(parent), ADO_Spojeni(QStringLiteral("HX_F_NAPPOJ01")) {
  setObjectName(QStringLiteral("HX_F_NAPPOJ01"));
  setFormCaption(kTitulek);
  setBorderStyle(bsDialog);
  setMinMaxIkony(false);
  setPosition(poScreenCenter);
  auto *hlavni = new QVBoxLayout(this);
  auto *podminky = new QGroupBox(QStringLiteral("Zadání podmínek pro načtení chyb"), this);
  P_Podminky = podminky;
  P_Podminky->setObjectName(QStringLiteral("P_Podminky"));
  auto *p = new QHBoxLayout(podminky);
  // Adds a caption and a bounded spin box to the conditions row and returns the box. The object
  // name is set here too, so the three fields differ only in their arguments.
  const auto spin = [podminky, p](const QString &popis, const char *nazev, int od, int po) {
    p->addWidget(new QLabel(popis, podminky));
    auto *s = new TVkSpinEdit(podminky);
    s->setObjectName(QString::fromLatin1(nazev));
    s->setRange(od, po);
    p->addWidget(s);
    return s;
  };
  E_Rok = spin(QStringLiteral("Rok:"), "E_Rok", 1900, 9999);
  // The year comes from the current period in showEvent and cannot be typed, so a run stays within
  // that one year.
  E_Rok->setReadOnly(true);
  E_MesicOd = spin(QStringLiteral("Měsíc od:"), "E_MesicOd", 1, 12);
  E_MesicDo = spin(QStringLiteral("do:"), "E_MesicDo", 1, 12);
  p->addStretch();
  hlavni->addWidget(P_Podminky);
  P_Zpracovani = new QWidget(this);
  P_Zpracovani->setObjectName(QStringLiteral("P_Zpracovani"));
  auto *z = new QVBoxLayout(P_Zpracovani);
  z->addWidget(new QLabel(QStringLiteral("Strpení, provádím nápravu pojištění u jednotlivých dokladů..."), P_Zpracovani));
  PB_Strpeni = new QProgressBar(P_Zpracovani);
  PB_Strpeni->setObjectName(QStringLiteral("PB_Strpeni"));
  z->addWidget(PB_Strpeni);
  hlavni->addWidget(P_Zpracovani);
  // The progress keeps its room while hidden, so that the conditions above it do not swell into it.
  QSizePolicy zpracovaniPolitika = P_Zpracovani->sizePolicy();
  zpracovaniPolitika.setRetainSizeWhenHidden(true);
  P_Zpracovani->setSizePolicy(zpracovaniPolitika);

  Act_ZpracovaniChyb = hx::ui::akceOkna(this, "Act_ZpracovaniChyb", QStringLiteral("Zpracování chyb"));
  Act_Konec = hx::ui::akceOkna(this, "Act_Konec", QStringLiteral("Konec"));
  connect(Act_ZpracovaniChyb, &QAction::triggered, this, [this] { ZpracovaniChyb(); });
  connect(Act_Konec, &QAction::triggered, this, [this] { Zavri(); });
  auto *tlacitka = new QHBoxLayout;
  tlacitka->addStretch();
  auto *zpracovani = new QPushButton(Act_ZpracovaniChyb->text(), this);
  zpracovani->setObjectName(QStringLiteral("B_ZpracovaniChyb"));
  zpracovani->setDefault(true);
  connect(zpracovani, &QPushButton::clicked, Act_ZpracovaniChyb, &QAction::trigger);
  // The button follows its action in both directions: a click triggers the action, and the
  // action's enabled state is copied to the button. NastavRezim therefore has to switch only the
  // actions.
  connect(Act_ZpracovaniChyb, &QAction::enabledChanged, zpracovani, &QWidget::setEnabled);
  auto *konec = new QPushButton(Act_Konec->text(), this);
  konec->setObjectName(QStringLiteral("B_Konec"));
  connect(konec, &QPushButton::clicked, Act_Konec, &QAction::trigger);
  connect(Act_Konec, &QAction::enabledChanged, konec, &QWidget::setEnabled);
  tlacitka->addWidget(zpracovani);
  tlacitka->addWidget(konec);
  hlavni->addLayout(tlacitka);
  TlacitkoZrusit = konec;
  // As tall as the conditions, the progress and the buttons, not a general window's size.
  resize(sizeHint());
  if (HX_F_DM) {
    try {
      HX_F_DM->NastavSpojeniForm(ADO_Spojeni);
    } catch (const EHX_Databaze &) {
      // The selection then fails and says why.
    }
  }
}

THX_F_NAPPOJ01::~THX_F_NAPPOJ01() {
  // The data module may already be gone when the window is destroyed, so the connection is handed
  // back only while it exists.
  if (HX_F_DM)
    HX_F_DM->UkonciSpojeniForm(ADO_Spojeni);
}

void THX_F_NAPPOJ01::NapravaPojisteni() {
  // The right is checked before anything is shown; without it the window does not open at all.
  if (!hx::session::MaPravo(QStringLiteral("NAPPOJ01"), OpravneniAktualizace, FormCaption()))
    return;
  ShowModal();
}

void THX_F_NAPPOJ01::showEvent(QShowEvent *event) {
  TVkForm::showEvent(event);
  // Each showing starts in entry mode, whatever mode the window was left in.
  NastavRezim(RezimZadani);
  // Without the data module a default-constructed period stands in, so the fields are still filled
  // from something defined.
  const TRec_Obdobi o = HX_F_DM ? HX_F_DM->Rec_Akt_Obdobi : TRec_Obdobi{};
  E_Rok->setValue(o.rok);
  E_MesicOd->setValue(o.mesic);
  // Both ends get the same month, so an unchanged form covers exactly one month.
  E_MesicDo->setValue(o.mesic);
  E_MesicOd->setFocus();
}

// The two panels exclude each other, and both actions are off while processing. That matters
// because the run pumps the event loop: a disabled action can neither start a second run nor close
// the window under the first.
void THX_F_NAPPOJ01::NastavRezim(TAktRezim rezim) {
  AktRezim = rezim;
  P_Podminky->setVisible(rezim == RezimZadani);
  P_Zpracovani->setVisible(rezim == RezimZpracovani);
  Act_ZpracovaniChyb->setEnabled(rezim == RezimZadani);
  Act_Konec->setEnabled(rezim == RezimZadani);
}

void THX_F_NAPPOJ01::ZpracovaniChyb() {
  Rec_PodminkyZpracovani = {qint16(E_Rok->value()), qint16(E_MesicOd->value()), qint16(E_MesicDo->value())};
  // Equal months are valid: 3 to 3 is March alone, while 5 to 3 is refused. The check comes before
  // the mode switch, so the window stays in entry mode and the user can correct the field at once.
  if (Rec_PodminkyZpracovani.mesicDo < Rec_PodminkyZpracovani.mesicOd) {
    hx::session::ZobrazChybuZadani(this, {QStringLiteral("Měsíc do musí být větší nebo roven měsíci od!"),
                                          QStringLiteral("E_MesicDo")});
    return;
  }
  NastavRezim(RezimZpracovani);
  // Declared outside the try block, because the handler below reads it to name the document on
  // which the repair failed.
  hx::registr::TOpravaPojisteniDokladu chybny;
  try {
    // The list is read once and the same list is then repaired, so its size also fits as the range
    // of the progress bar.
    const QList<hx::registr::TOpravaPojisteniDokladu> doklady = hx::registr::NactiDokladyKNaprave(
        ADO_Spojeni.db(), Rec_PodminkyZpracovani.rok, Rec_PodminkyZpracovani.mesicOd, Rec_PodminkyZpracovani.mesicDo);
    if (doklady.isEmpty()) {
      hx::session::Zprava(this, QMessageBox::Information, kTitulek,
                          QStringLiteral("Mezi individuálními doklady nebyl nalezen žádný s chybnými informacemi o pojištění."));
    } else {
      PB_Strpeni->setRange(0, int(doklady.size()));
      PB_Strpeni->setValue(0);
      const qint32 pocet = hx::registr::NapravPojisteniDokladu(ADO_Spojeni.db(), doklady, chybny, [this](int i) {
        PB_Strpeni->setValue(i);
        // The loop keeps the GUI thread busy, so the bar is repainted from here. User input is
        // held back until the run has ended.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
      });
      // The sentences stand in the order of the Czech plural forms, as in 1 doklad, 3 doklady and
      // 5 dokladů. CeskyTvarPoctu returns the index into this array, so their order must not
      // change.
      const QString celkem[] = {QStringLiteral("Celkem byl upraven %1 individuální doklad."),
                                QStringLiteral("Celkem byly upraveny %1 individuální doklady."),
                                QStringLiteral("Celkem bylo upraveno %1 individuálních dokladů.")};
      hx::session::Zprava(this, QMessageBox::Information, kTitulek,
                          QStringLiteral("Náprava informací o pojištění u jednotlivých individuálních dokladů bylo "
                                         "provedeno.\n\n") +
                              celkem[CeskyTvarPoctu(pocet)].arg(pocet));
    }
  } catch (const EHX_Databaze &e) {
    // A failed document rolls the run back whole: no document is left half repaired, and none is counted.
    QString text = QStringLiteral("Při nápravě informací o pojištění došlo k chybě");
    // A zero number means that no single document was to blame, for example when the selection
    // itself failed; the message then names none.
    if (chybny.dokl != 0)
      text += QStringLiteral(" u dokladu %1/%2").arg(chybny.dokl).arg(chybny.rok);
    // A lock gets its own sentence about another user editing the document; other database errors
    // show their own text.
    hx::session::Zprava(this, QMessageBox::Critical, kTitulek,
                        text + QStringLiteral("!\n") + (e.jeZamceno() ? QStringLiteral("Doklad právě upravuje jiný uživatel.")
                                                                      : e.zprava()) +
                            QStringLiteral("\n\nŽádný doklad nebyl upraven."));
  }
  // A finished repair, an empty selection and a database error all end here. The conditions are
  // shown again and the window stays open for another range of months.
  NastavRezim(RezimZadani);
}
