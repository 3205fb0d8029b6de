// The list filter dialog of the desk's insurer documents page.
#include "billing/documents/HX_U_DESK141.h"

#include "codebooks/practice/vybery_ciselniku.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/radiogroup.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

/// A group of one code list with its help text; the button appends a picked code.
TVkComboEdit *seznamKodu(QWidget *rodic, QVBoxLayout *l, const QString &titulek, const char *nazev, const QString &priklad,
                         bool (*pridej)(QLineEdit *)) {
  auto *g = new QGroupBox(titulek, rodic);
  auto *v = new QVBoxLayout(g);
  auto *e = new TVkComboEdit(g);
  e->setObjectName(QString::fromLatin1(nazev));
  e->setMinimumWidth(420);
  QObject::connect(e, &TVkComboEdit::ButtonClick, e, [e, pridej] { pridej(e); });
  v->addWidget(e);
  v->addWidget(new QLabel(QStringLiteral("Zadejte kódy nebo rozsahy kódů oddělené čárkou.\n") + priklad, g));
  l->addWidget(g);
  return e;
}

} // namespace

THX_F_DESK141::THX_F_DESK141(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_DESK141"));
  setFormCaption(QStringLiteral("Přehled dokladů - výběr"));
  setBorderStyle(bsDialog);
  setMinMaxIkony(false);
  setPosition(poScreenCenter);
  auto *l = new QVBoxLayout(this);
  auto *radio = new QHBoxLayout;
  const auto skupina = [this, radio](hx::ui::RadioGroup *&rg, const char *nazev, const QString &titulek, const QStringList &polozky) {
    rg = new hx::ui::RadioGroup(this);
    rg->setObjectName(QString::fromLatin1(nazev));
    rg->setTitle(titulek);
    rg->setItems(polozky);
    radio->addWidget(rg);
  };
  skupina(RG_Stari, "RG_Stari", QStringLiteral("Stáří dokladů"), {QStringLiteral("Pouze aktuální rok"), QStringLiteral("Všechny doklady")});
  skupina(RG_Platnost, "RG_Platnost", QStringLiteral("Platnost dokladů"),
          {QStringLiteral("Pouze platné doklady"), QStringLiteral("Všechny doklady")});
  skupina(RG_CharDok, "RG_CharDok", QStringLiteral("Charakter dokladů"),
          {QStringLiteral("Původní"), QStringLiteral("Opravné"), QStringLiteral("Všechny")});
  l->addLayout(radio);
  const QString priklad = QStringLiteral("Například 140010,140015-140020,140030");
  E_Lekari = seznamKodu(this, l, QStringLiteral("Výběr lékařů"), "E_Lekari", QStringLiteral("Například 32000001,32100001-32100999,32102002"),
                        hx::ciselniky::PridejKodCisLek_ComboEdit);
  E_Strediska = seznamKodu(this, l, QStringLiteral("Výběr středisek"), "E_Strediska", priklad, hx::ciselniky::PridejKodCisVar_ComboEdit);
  E_PSymboly =
      seznamKodu(this, l, QStringLiteral("Výběr pomocných symbolů"), "E_PSymboly", priklad, hx::ciselniky::PridejKodCisPSym_ComboEdit);
  E_Pracoviste = seznamKodu(this, l, QStringLiteral("Výběr pracovišť"), "E_Pracoviste", priklad, hx::ciselniky::PridejKodCisPrac_ComboEdit);
  CB_AktualniPracoviste = new QCheckBox(QStringLiteral("Pouze aktuálně zvolené pracoviště"), E_Pracoviste->parentWidget());
  CB_AktualniPracoviste->setObjectName(QStringLiteral("CB_AktualniPracoviste"));
  static_cast<QVBoxLayout *>(E_Pracoviste->parentWidget()->layout())->insertWidget(0, CB_AktualniPracoviste);
  connect(CB_AktualniPracoviste, &QCheckBox::toggled, this, [this](bool ano) { E_Pracoviste->setEnabled(!ano); });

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
    PrevezmiFiltr();
    setModalResult(mrOk);
  });
  connect(zavrit, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
}

THX_F_DESK141::~THX_F_DESK141() { UlozPoziciOkna(this, true); }

bool THX_F_DESK141::FiltrDoklady(THX_F_DESK14_Filtr &filtr) {
  m_vysledek = false;
  m_filtr = &filtr;
  ZobrazFiltr();
  ShowModal();
  m_filtr = nullptr;
  return m_vysledek;
}

void THX_F_DESK141::ZobrazFiltr() {
  const THX_F_DESK14_Filtr &f = *m_filtr;
  RG_Stari->setItemIndex(f.TypStari == 2 ? 0 : 1);
  RG_Platnost->setItemIndex(f.Platnost == 2 ? 0 : 1);
  RG_CharDok->setItemIndex(f.Charakter == 1 ? 0 : f.Charakter == 2 ? 1 : 2);
  E_Lekari->setText(f.Lekari);
  E_Strediska->setText(f.Strediska);
  E_PSymboly->setText(f.PSymboly);
  CB_AktualniPracoviste->setChecked(f.PouzeAktualniPracoviste);
  E_Pracoviste->setText(f.Pracoviste);
  E_Pracoviste->setEnabled(!f.PouzeAktualniPracoviste);
}

void THX_F_DESK141::PrevezmiFiltr() {
  THX_F_DESK14_Filtr &f = *m_filtr;
  f.TypStari = RG_Stari->itemIndex() == 0 ? 2 : 1;
  f.Platnost = RG_Platnost->itemIndex() == 0 ? 2 : 1;
  f.Charakter = RG_CharDok->itemIndex() == 0 ? 1 : RG_CharDok->itemIndex() == 1 ? 2 : 0;
  f.Lekari = E_Lekari->text().trimmed();
  f.Strediska = E_Strediska->text().trimmed();
  f.PSymboly = E_PSymboly->text().trimmed();
  f.PouzeAktualniPracoviste = CB_AktualniPracoviste->isChecked();
  f.Pracoviste = E_Pracoviste->text().trimmed();
  m_vysledek = true;
}
