// The pick of a codebook kind.
#include "codebooks/import/okno_vyberu_druhu.h"

#include "ui/infra/dialogy.h"

#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace hx::ciselniky {

// Offers the codebook kinds of one family in a list and hands back the code of the chosen one. The
// constructor fills the list, OK or a double click stores the code in m_vybrany, and VyberDruhu
// returns it after the modal run. An empty string stands for no choice.
OknoVyberuDruhu::OknoVyberuDruhu(TRodina rodina, const QString &titulek, bool jenVymaz, QWidget *parent)
    : TVkForm(parent) {
  hx::ui::NastavPevnyDialog(this, QStringLiteral("HX_F_VyberCiselniku"), titulek);
  auto *obsah = new QWidget(this);
  auto *svisle = new QVBoxLayout(obsah);
  svisle->setContentsMargins(0, 0, 0, 0);
  LB_Ciselniky = new QListWidget(obsah);
  LB_Ciselniky->setObjectName(QStringLiteral("LB_Ciselniky"));
  for (const TDruhNacteni &d : DruhyNacteni()) {
    if (d.rodina != rodina || (jenVymaz && !JeDruhVymazu(rodina, d.typ)))
      continue;
    // Giving the list as parent also adds the item to it. The bare code goes into UserRole, so the
    // handler need not cut it out of the displayed text.
    auto *polozka = new QListWidgetItem(QStringLiteral("%1 - %2").arg(d.typ, ZkratkaDruhu(rodina, d.typ)), LB_Ciselniky);
    polozka->setData(Qt::UserRole, d.typ);
  }
  LB_Ciselniky->setCurrentRow(0);
  LB_Ciselniky->setMinimumSize(360, 300);
  svisle->addWidget(LB_Ciselniky);
  hx::ui::PridejTlacitkaOkZavrit(this, obsah, B_OK, B_Zavrit);
  const auto potvrd = [this] {
    // If the filter left no kinds there is no current item, and the result stays empty even after
    // OK.
    if (QListWidgetItem *p = LB_Ciselniky->currentItem())
      m_vybrany = p->data(Qt::UserRole).toString();
    setModalResult(mrOk);
  };
  connect(B_OK, &QPushButton::clicked, this, potvrd);
  connect(LB_Ciselniky, &QListWidget::itemDoubleClicked, this, potvrd);
  connect(B_Zavrit, &QPushButton::clicked, this, [this] { Zavri(); });
  resize(sizeHint());
}

QString OknoVyberuDruhu::VyberDruhu() {
  // Forgets the choice of an earlier run, which would otherwise be returned when this one is
  // closed.
  m_vybrany.clear();
  ShowModal();
  return m_vybrany;
}

QString VyberDruhuCiselniku(TRodina rodina, const QString &titulek, bool jenVymaz) {
  OknoVyberuDruhu okno(rodina, titulek, jenVymaz);
  return okno.VyberDruhu();
}

} // namespace hx::ciselniky
