// The billing run's prompt for a diskette before the next batch file: go on when the drive is ready, or stop the run.
#include "billing/run/HX_F_VYUC06.h"

#include "billing/run/zapis_davek.h"

#include "core/common/HX_U_FCE_System.h"
#include "core/data/HX_U_DM.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/zprava.h"

#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

// Asks for the medium before a batch file is written and tells the caller whether the run goes on.
// VyzvaVlozeniMedia stores the batch and the target, fills the labels and opens the window
// modally; the two actions set the result member and close, and the method returns that member.
// Closing by other means counts as an interruption, because the result starts as false.
HX_FORMULAR(THX_F_VYUC06, HX_F_VYUC06)

using namespace hx::billing;

namespace {

const QString kTitulekVyuctovani = QStringLiteral("Vyúčtování péče zdravotním pojišťovnám");

} // namespace

THX_F_VYUC06::THX_F_VYUC06(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_VYUC06"));
  setFormCaption(kTitulekVyuctovani);
  setBorderStyle(bsDialog);
  setPosition(poScreenCenter);
  auto *l = new QVBoxLayout(this);
  L_Vyzva = new QLabel(this);
  L_Vyzva->setObjectName(QStringLiteral("L_Vyzva"));
  QFont f = L_Vyzva->font();
  f.setBold(true);
  L_Vyzva->setFont(f);
  L_Pojistovna = new QLabel(this);
  L_Pojistovna->setObjectName(QStringLiteral("L_Pojistovna"));
  L_Davka = new QLabel(this);
  L_Davka->setObjectName(QStringLiteral("L_Davka"));
  l->addWidget(L_Vyzva);
  l->addWidget(L_Pojistovna);
  l->addWidget(L_Davka);
  Act_Pokracovat = hx::ui::pojmenovanaAkce(this, QStringLiteral("Act_Pokracovat"), QStringLiteral("Pokračovat"),
                                           QStringLiteral("Pokračovat v procesu vyúčtování"));
  Act_Prerusit = hx::ui::pojmenovanaAkce(this, QStringLiteral("Act_Prerusit"), QStringLiteral("Přerušit"),
                                         QStringLiteral("Přerušit proces vyúčtování"));
  auto *t = new QHBoxLayout;
  t->addStretch();
  for (QAction *a : {Act_Pokracovat, Act_Prerusit}) {
    // The actions are added to the window itself as well as being triggered by their buttons.
    addAction(a);
    auto *b = new QPushButton(a->text(), this);
    b->setObjectName(QStringLiteral("B_") + a->objectName().mid(4));
    b->setToolTip(a->toolTip());
    connect(b, &QPushButton::clicked, a, &QAction::trigger);
    t->addWidget(b);
  }
  l->addLayout(t);
  connect(Act_Pokracovat, &QAction::triggered, this, [this] {
    // The drive is tested at the moment of the click. While it is not ready the window stays open
    // after the warning, so the user can insert the diskette and press the button again.
    if (JeDiskPripraven(CilDavek)) {
      VysledekVyzvyVlozeniMedia = true;
      Zavri();
      return;
    }
    hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Příprava média pro zápis souboru dávek"),
                                QStringLiteral("Vložte disketu do mechaniky ") + disk() +
                                    QStringLiteral(" a pokračujte v procesu vyúčtování.")});
  });
  // Without a clear Yes the prompt stays open and the run is still waiting for an answer.
  connect(Act_Prerusit, &QAction::triggered, this, [this] {
    if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Přerušení procesu vyúčtování"),
                                    QStringLiteral("Opravdu si přejete přerušit proces vyúčtování?"),
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) != QMessageBox::Yes)
      return;
    VysledekVyzvyVlozeniMedia = false;
    Zavri();
  });
}

QString THX_F_VYUC06::disk() const {
  // "A:\" names its drive; on this system a folder stands for it.
  const int dvojtecka = CilDavek.indexOf(QLatin1Char(':'));
  // "a:\" has its colon at index 1 and gives "A:"; "/mnt/davky" has none, so indexOf returns -1
  // and the whole path is shown.
  return dvojtecka == 1 ? CilDavek.left(2).toUpper() : CilDavek;
}

bool THX_F_VYUC06::VyzvaVlozeniMedia(const TRec_PojDavky &davka, const QString &cil) {
  Rec_PojDavky = davka;
  // Must be set before the label text is built, since disk() reads this member, and so does the
  // drive test behind the continue action.
  CilDavek = cil;
  VysledekVyzvyVlozeniMedia = false;
  L_Vyzva->setText(QStringLiteral("Vložte disketu do mechaniky ") + disk() +
                   QStringLiteral(" a pokračujte v procesu vyúčtování"));
  // Without the data module an empty record stands in, so the label shows the insurer's code with
  // no name after it.
  const TRec_CisPoj poj = HX_F_DM ? NactiPojistovnu(HX_F_DM->ADO_Spojeni(), davka.kodpoj) : TRec_CisPoj{};
  L_Pojistovna->setText(davka.kodpoj + QStringLiteral(" - ") + poj.nazev);
  L_Davka->setText(QStringLiteral("Typ %1, charakter %2, DP %3, %4, hodnota bodu %5")
                       .arg(davka.typ, davka.charakter, davka.druhpoj, davka.pozn, davka.sazbod.toString(2)));
  QApplication::beep();
  // Blocks until an action or the user closes the window; the result member is read only after
  // that.
  ShowModal();
  return VysledekVyzvyVlozeniMedia;
}
