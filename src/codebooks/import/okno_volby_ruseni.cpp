// The choice dialog of dropping a codebook version.
#include "codebooks/import/okno_volby_ruseni.h"

#include "codebooks/import/okno_prubehu.h"
#include "ui/infra/dialogy.h"
#include "ui/infra/zprava.h"
#include "ui/session/okna_spravy.h"
#include "codebooks/import/volby_udrzby.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

namespace hx::ciselniky {

// Lets the user choose from which end of a codebook's history a version is dropped.
// RuseniCiselniku checks the kind, the right and the register, keeps the versions in m_verze and
// shows the window; the radio buttons go through NastavRuseni, which turns the chosen end into
// Verze. The buttons leave the answer in ZrusitCiselnik. The dialog itself deletes nothing, it
// hands the version number to the caller.
OknoVolbyRuseni::OknoVolbyRuseni(TRodina rodina, const QString &nazev, QWidget *parent)
    : TVkForm(parent), m_rodina(rodina), m_spojeni(QStringLiteral("ruseni_volba")) {
  hx::ui::NastavPevnyDialog(this, nazev, QStringLiteral("Rušení číselníku ") + OznaceniRodiny(rodina));
  auto *obsah = new QWidget(this);
  auto *svisle = new QVBoxLayout(obsah);
  svisle->setContentsMargins(0, 0, 0, 0);
  auto *formular = new QFormLayout;
  L_Verze = hx::ui::VytvorPopisek(obsah, "L_Verze");
  formular->addRow(QStringLiteral("Verze číselníku:"), L_Verze);
  svisle->addLayout(formular);
  RB_Zacatek = new QRadioButton(QStringLiteral("Rušit číselník od počátku platnosti"), obsah);
  RB_Zacatek->setObjectName(QStringLiteral("RB_Zacatek"));
  RB_Konec = new QRadioButton(QStringLiteral("Rušit číselník od konce platnosti"), obsah);
  RB_Konec->setObjectName(QStringLiteral("RB_Konec"));
  svisle->addWidget(RB_Zacatek);
  svisle->addWidget(RB_Konec);
  hx::ui::PridejTlacitkaOkZavrit(this, obsah, B_Zrusit, B_Zavrit, "B_Zrusit", "B_Zavrit");
  B_Zrusit->setText(QStringLiteral("Zrušit verzi číselníku"));
  connect(RB_Zacatek, &QRadioButton::clicked, this, [this] { NastavRuseni(false); });
  connect(RB_Konec, &QRadioButton::clicked, this, [this] { NastavRuseni(true); });
  // Refusing the question leaves the dialog open with the chosen end unchanged.
  connect(B_Zrusit, &QPushButton::clicked, this, [this] {
    if (!PotvrdUdrzbu(this, QStringLiteral("Rušení verze číselníku"),
                      QStringLiteral("Opravdu si přejete zrušit verzi %1 číselníku %2?").arg(Verze).arg(TypCis)))
      return;
    ZrusitCiselnik = true;
    setModalResult(mrOk);
  });
  connect(B_Zavrit, &QPushButton::clicked, this, [this] {
    ZrusitCiselnik = false;
    Zavri();
  });
  resize(sizeHint().expandedTo(QSize(420, 0)));
  OtevriSpojeniOkna(m_spojeni);
}

bool OknoVolbyRuseni::RuseniCiselniku(const QString &typ, qint32 &verzeOut) {
  TypCis = typ;
  // Cleared before the first early return and before the window opens, so a yes from an earlier
  // call cannot pass for an answer to this one.
  ZrusitCiselnik = false;
  const TDruhNacteni *druh = NajdiDruhNacteni(m_rodina, typ);
  if (!druh || !hx::session::MaPravo(druh->pravo, OpravneniZruseni, FormCaption()))
    return false;
  if (!CtiVerzeRegistru(this, m_spojeni, m_rodina, typ, QStringLiteral("Rušení číselníku"), m_verze))
    return false;
  PrazdnyCiselnik = m_verze.isEmpty();
  // NastavRuseni takes the first and last entry of m_verze, so an empty list must not get past
  // this point.
  if (PrazdnyCiselnik) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Rušení číselníku"), QStringLiteral("Číselník je prázdný.")});
    return false;
  }
  setFormCaption(QStringLiteral("Rušení číselníku %1 - %2").arg(OznaceniRodiny(m_rodina), ZkratkaDruhu(m_rodina, typ)));
  NastavRuseni(true);
  ShowModal();
  // Without confirmation the caller's variable keeps the value it came with.
  if (ZrusitCiselnik)
    verzeOut = Verze;
  return ZrusitCiselnik;
}

// The list runs from newest to oldest: versions 30, 20, 10 give 30 when dropping from the end and
// 10 when dropping from the start. setChecked does not emit clicked, so the radio button handlers
// do not call back into this method.
void OknoVolbyRuseni::NastavRuseni(bool odKonce) {
  (odKonce ? RB_Konec : RB_Zacatek)->setChecked(true);
  Verze = odKonce ? m_verze.first().verze : m_verze.last().verze;
  L_Verze->setText(TextVerze(m_rodina, Verze));
}

} // namespace hx::ciselniky
