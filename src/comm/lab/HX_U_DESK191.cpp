// The filter dialog of the desk's laboratory page.
#include "comm/lab/HX_U_DESK191.h"

#include "codebooks/practice/vybery_ciselniku.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/VkComboEdit.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

// Edits a laboratory filter in a modal dialog. FiltrVysledky keeps a pointer to the caller's
// filter, fills the widgets from it and blocks in ShowModal, and the OK handler connected in the
// constructor writes the widgets back through that pointer. Nothing is written before OK, so
// closing in another way leaves the caller's values as they were.
HX_FORMULAR(THX_F_DESK191, HX_F_DESK191)

THX_F_DESK191::THX_F_DESK191(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_DESK191"));
  setFormCaption(QStringLiteral("Přehled laboratorních výsledků - výběr"));
  setBorderStyle(bsDialog);
  setMinMaxIkony(false);
  setPosition(poScreenCenter);
  auto *l = new QVBoxLayout(this);
  auto *g = new QGroupBox(QStringLiteral("Výběr pracovišť"), this);
  auto *v = new QVBoxLayout(g);
  CB_AktualniPracoviste = new QCheckBox(QStringLiteral("Pouze aktuálně zvolené pracoviště"), g);
  CB_AktualniPracoviste->setObjectName(QStringLiteral("CB_AktualniPracoviste"));
  v->addWidget(CB_AktualniPracoviste);
  E_Pracoviste = new TVkComboEdit(g);
  E_Pracoviste->setObjectName(QStringLiteral("E_Pracoviste"));
  E_Pracoviste->setMinimumWidth(420);
  v->addWidget(E_Pracoviste);
  v->addWidget(new QLabel(QStringLiteral("Zadejte kódy nebo rozsahy kódů oddělené čárkou.\n"
                                         "Například 140010,140015-140020,140030"),
                          g));
  l->addWidget(g);
  CB_NerozlisovatCas = new QCheckBox(QStringLiteral("Nerozlišovat čas výsledku (pouze datum)"), this);
  CB_NerozlisovatCas->setObjectName(QStringLiteral("CB_NerozlisovatCas"));
  l->addWidget(CB_NerozlisovatCas);
  // Ticking the box disables the code field but does not clear it, so typed codes come back into
  // use when the box is unticked.
  connect(CB_AktualniPracoviste, &QCheckBox::toggled, this, [this](bool ano) { E_Pracoviste->setEnabled(!ano); });
  connect(E_Pracoviste, &TVkComboEdit::ButtonClick, this, [this] { hx::ciselniky::PridejKodCisPrac_ComboEdit(E_Pracoviste); });

  auto *tlacitka = new QHBoxLayout;
  auto *ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("B_OK"));
  ok->setDefault(true);
  auto *zavrit = new QPushButton(QStringLiteral("Zavřít"), this);
  zavrit->setObjectName(QStringLiteral("B_Zavrit"));
  TlacitkoZrusit = zavrit;
  tlacitka->addStretch();
  tlacitka->addWidget(ok);
  tlacitka->addWidget(zavrit);
  l->addLayout(tlacitka);
  connect(ok, &QPushButton::clicked, this, [this] {
    // The pointer is set just for the time FiltrVysledky is running; without it OK stores nothing
    // and still closes with mrOk. The codes are trimmed but not checked here.
    if (m_filtr) {
      m_filtr->PouzeAktualniPracoviste = CB_AktualniPracoviste->isChecked();
      m_filtr->Pracoviste = E_Pracoviste->text().trimmed();
      m_filtr->NerozlisovatCas = CB_NerozlisovatCas->isChecked();
    }
    m_vysledek = true;
    setModalResult(mrOk);
  });
  connect(zavrit, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
  resize(sizeHint());
}

THX_F_DESK191::~THX_F_DESK191() { UlozPoziciOkna(this, true); }

bool THX_F_DESK191::FiltrVysledky(THX_F_DESK19_Filtr &filtr) {
  m_vysledek = false;
  m_filtr = &filtr;
  CB_AktualniPracoviste->setChecked(filtr.PouzeAktualniPracoviste);
  E_Pracoviste->setText(filtr.Pracoviste);
  // Needed besides the toggled handler: setChecked emits the signal only when the state changes,
  // so an unchanged box would not bring the field into line.
  E_Pracoviste->setEnabled(!filtr.PouzeAktualniPracoviste);
  CB_NerozlisovatCas->setChecked(filtr.NerozlisovatCas);
  ShowModal();
  // The filter belongs to the caller and may be gone after the return, so the pointer is not kept.
  m_filtr = nullptr;
  return m_vysledek;
}
