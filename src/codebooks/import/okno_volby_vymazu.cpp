// The confirmation dialog of wiping a codebook.
#include "codebooks/import/okno_volby_vymazu.h"

#include "codebooks/import/okno_prubehu.h"
#include "ui/infra/dialogy.h"
#include "ui/infra/zprava.h"
#include "ui/session/okna_spravy.h"
#include "codebooks/import/volby_udrzby.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace hx::ciselniky {

// Warns that a wipe removes the whole content of a codebook and has the user confirm it by the
// button and again by a question. VymazCiselniku looks up the kind, checks the right and reads the
// register before it shows the window, then returns the answer the buttons left in ZrusitCiselnik.
// Nothing is deleted here; the caller acts on the result.
OknoVolbyVymazu::OknoVolbyVymazu(TRodina rodina, const QString &nazev, QWidget *parent)
    : TVkForm(parent), m_rodina(rodina), m_spojeni(QStringLiteral("vymaz_volba")) {
  hx::ui::NastavPevnyDialog(this, nazev, QStringLiteral("Výmaz obsahu číselníku ") + OznaceniRodiny(rodina));
  auto *obsah = new QWidget(this);
  auto *svisle = new QVBoxLayout(obsah);
  svisle->setContentsMargins(0, 0, 0, 0);
  // "následného": the text shown to users had the letter dropped.
  L_Text = new QLabel(QStringLiteral("Výmaz obsahu číselníku způsobí odstranění veškerého obsahu číselníku za účelem "
                                     "následného načtení nového číselníku."),
                      obsah);
  L_Text->setObjectName(QStringLiteral("L_Text"));
  L_Text->setWordWrap(true);
  svisle->addWidget(L_Text);
  hx::ui::PridejTlacitkaOkZavrit(this, obsah, B_Zrusit, B_Zavrit, "B_Zrusit", "B_Zavrit");
  B_Zrusit->setText(QStringLiteral("Vymazat obsah číselníku"));
  connect(B_Zrusit, &QPushButton::clicked, this, [this] {
    if (!PotvrdUdrzbu(this, QStringLiteral("Výmaz obsahu číselníku"),
                      QStringLiteral("Opravdu si přejete vymazat obsah číselníku %1?").arg(TypCis)))
      return;
    ZrusitCiselnik = true;
    setModalResult(mrOk);
  });
  connect(B_Zavrit, &QPushButton::clicked, this, [this] {
    ZrusitCiselnik = false;
    Zavri();
  });
  // The label wraps, so the width is set to 460 and just the height comes from the size hint.
  resize(QSize(460, sizeHint().height()));
  OtevriSpojeniOkna(m_spojeni);
}

bool OknoVolbyVymazu::VymazCiselniku(const QString &typ) {
  TypCis = typ;
  ZrusitCiselnik = false;
  const TDruhNacteni *druh = NajdiDruhNacteni(m_rodina, typ);
  // An unknown kind is refused without a message, and the order of the two tests keeps druh from
  // being read when it is null.
  if (!druh || !hx::session::MaPravo(druh->pravo, OpravneniZruseni, FormCaption()))
    return false;
  // A local list is enough: a wipe picks no version, it just has to know whether there are any.
  QList<TVerzeRegistru> verze;
  if (!CtiVerzeRegistru(this, m_spojeni, m_rodina, typ, QStringLiteral("Výmaz obsahu číselníku"), verze))
    return false;
  PrazdnyCiselnik = verze.isEmpty();
  if (PrazdnyCiselnik) {
    hx::ui::informace(this, QStringLiteral("Výmaz obsahu číselníku"), QStringLiteral("Číselník je prázdný."));
    return false;
  }
  setFormCaption(QStringLiteral("Výmaz obsahu číselníku %1 - %2").arg(OznaceniRodiny(m_rodina), ZkratkaDruhu(m_rodina, typ)));
  ShowModal();
  return ZrusitCiselnik;
}

} // namespace hx::ciselniky
