// The travel logs overview's filter.
#include "economics/HX_U_JIZDY02.h"

#include "codebooks/practice/vybery_ciselniku.h"
#include "core/common/HX_U_FCE_SQL.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/dialogy.h"
#include "ui/infra/zprava.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

// Lets the user edit the filter of the travel logs overview in a modal dialog. FiltrVykazyJizd
// copies the caller's filter into the fields, remembers its address and waits; ok checks the
// period and writes the fields back through that address. Cancelling leaves the caller's filter as
// it was. In between, nastavPovoleni keeps the fields enabled or disabled according to the check
// boxes, with the choice by journey dates excluding the choice by years and months.
HX_FORMULAR(THX_F_JIZDY02, HX_F_JIZDY02)

namespace {

// Returns the widget with its own type, so that creating, naming and assigning fit in one
// expression.
template <class T> T *pojmenuj(T *w, const char *nazev) {
  w->setObjectName(QLatin1String(nazev));
  return w;
}

// Wraps a field in a titled group with hint lines under it. The layout already belongs to the
// group, so adding the field makes the group its parent, whatever parent it was created with.
QGroupBox *skupina(QWidget *rodic, const QString &titulek, QWidget *pole, const QStringList &napovedy) {
  auto *g = new QGroupBox(titulek, rodic);
  auto *l = new QVBoxLayout(g);
  l->addWidget(pole);
  for (const QString &n : napovedy)
    l->addWidget(new QLabel(n, g));
  return g;
}

} // namespace

THX_F_JIZDY02::THX_F_JIZDY02(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_JIZDY02"));
  hx::ui::NastavPevnyDialog(this, QStringLiteral("Evidence jízd - výběr"));
  auto *l = new QGridLayout(this);
  E_Lekari = pojmenuj(new TVkComboEdit(this), "E_Lekari");
  E_Strediska = pojmenuj(new TVkComboEdit(this), "E_Strediska");
  E_Pracoviste = pojmenuj(new TVkComboEdit(this), "E_Pracoviste");
  E_Roky = pojmenuj(new QLineEdit(this), "E_Roky");
  E_Mesice = pojmenuj(new QLineEdit(this), "E_Mesice");
  // The casts give the list a single element type, which the loop over a braced list needs.
  for (QLineEdit *e : {static_cast<QLineEdit *>(E_Lekari), static_cast<QLineEdit *>(E_Strediska),
                       static_cast<QLineEdit *>(E_Pracoviste), E_Roky, E_Mesice})
    e->setMinimumWidth(300);
  l->addWidget(skupina(this, QStringLiteral("Výběr lékařů"), E_Lekari,
                       {QStringLiteral("Zadejte kódy nebo rozsahy kódů oddělené čárkou."),
                        QStringLiteral("Například 32000001,32100001-32100999,32102002")}),
               0, 0);
  l->addWidget(skupina(this, QStringLiteral("Výběr středisek"), E_Strediska, {QStringLiteral("Například 140010,140015-140020,140030")}),
               1, 0);
  l->addWidget(skupina(this, QStringLiteral("Výběr pracovišť"), E_Pracoviste, {QStringLiteral("Například 140010,140015-140020,140030")}),
               2, 0);
  auto *roky = new QWidget(this);
  auto *rl = new QVBoxLayout(roky);
  rl->setContentsMargins(0, 0, 0, 0);
  rl->addWidget(E_Roky);
  CB_AktualniRok = pojmenuj(new QCheckBox(QStringLiteral("Pouze aktuální rok dle období zpracování"), roky), "CB_AktualniRok");
  rl->addWidget(CB_AktualniRok);
  l->addWidget(skupina(this, QStringLiteral("Výběr roků"), roky,
                       {QStringLiteral("Zadejte roky nebo rozsahy roků oddělené čárkou."),
                        QStringLiteral("Například 2000-2001,2003-2004,2006")}),
               0, 1);
  l->addWidget(skupina(this, QStringLiteral("Výběr měsíců"), E_Mesice,
                       {QStringLiteral("Zadejte měs. nebo rozsahy měs. oddělené čárkou."), QStringLiteral("Například 1-2,4-5,8")}),
               1, 1);
  auto *obdobi = new QGroupBox(QStringLiteral("Období jízd"), this);
  auto *ol = new QGridLayout(obdobi);
  CB_VyberDleData = pojmenuj(new QCheckBox(QStringLiteral("Výběr dle data jízd"), obdobi), "CB_VyberDleData");
  E_DatumOd = pojmenuj(new TVkDateEdit(obdobi), "E_DatumOd");
  E_DatumDo = pojmenuj(new TVkDateEdit(obdobi), "E_DatumDo");
  ol->addWidget(CB_VyberDleData, 0, 0, 1, 4);
  ol->addWidget(new QLabel(QStringLiteral("Datum od:"), obdobi), 1, 0);
  ol->addWidget(E_DatumOd, 1, 1);
  ol->addWidget(new QLabel(QStringLiteral("do:"), obdobi), 1, 2);
  ol->addWidget(E_DatumDo, 1, 3);
  l->addWidget(obdobi, 2, 1);
  CB_PouzeNezpracovane = pojmenuj(new QCheckBox(QStringLiteral("Nezpracované výkazy jízd"), this), "CB_PouzeNezpracovane");
  CB_JizdySChybejicimVykonem = pojmenuj(
      new QCheckBox(QStringLiteral("Výkazy jízd obsahující jízdy s chybějícím výkonem"), this), "CB_JizdySChybejicimVykonem");
  l->addWidget(CB_PouzeNezpracovane, 3, 0);
  l->addWidget(CB_JizdySChybejicimVykonem, 4, 0);
  auto *pocet = new QGroupBox(QStringLiteral("Počet současně zobrazených záznamů"), this);
  auto *pl = new QHBoxLayout(pocet);
  CB_OmezenyPocetVet = pojmenuj(new QCheckBox(QStringLiteral("Omezit počet záznamů"), pocet), "CB_OmezenyPocetVet");
  E_PocetVet = pojmenuj(new QSpinBox(pocet), "E_PocetVet");
  // The count cannot be 0 here, so a filter without a count gets a replacement value in
  // FiltrVykazyJizd.
  E_PocetVet->setRange(1, 999999);
  pl->addWidget(CB_OmezenyPocetVet);
  pl->addWidget(new QLabel(QStringLiteral("Počet:"), pocet));
  pl->addWidget(E_PocetVet);
  l->addWidget(pocet, 3, 1, 2, 1);
  auto *b = new QHBoxLayout;
  b->addStretch();
  B_OK = pojmenuj(new QPushButton(QStringLiteral("OK"), this), "B_OK");
  B_OK->setDefault(true);
  B_Zavrit = pojmenuj(new QPushButton(QStringLiteral("Zavřít"), this), "B_Zavrit");
  // Without this the button would take over the Enter key from OK when it has the focus.
  B_Zavrit->setAutoDefault(false);
  b->addWidget(B_OK);
  b->addWidget(B_Zavrit);
  l->addLayout(b, 5, 0, 1, 2);
  TlacitkoZrusit = B_Zavrit;
  for (QCheckBox *c : {CB_VyberDleData, CB_PouzeNezpracovane, CB_JizdySChybejicimVykonem, CB_AktualniRok, CB_OmezenyPocetVet})
    connect(c, &QCheckBox::toggled, this, &THX_F_JIZDY02::nastavPovoleni);
  // Adds a picked code to the comma-separated list in the field, and leaves the cursor at the end
  // so that typing can go on. An empty code changes nothing. The handlers below capture this
  // helper by value, because it is local to the constructor and they run after it has ended.
  const auto pridej = [](QLineEdit *e, const QString &kod) {
    if (kod.isEmpty())
      return;
    e->setText(PridejDoCarkovehoSeznamu(e->text(), kod));
    e->setCursorPosition(int(e->text().size()));
    e->setFocus();
  };
  connect(E_Lekari, &TVkComboEdit::ButtonClick, this, [this, pridej] {
    TRec_CisLek r{};
    // The field changes only when the selection is confirmed.
    if (hx::ciselniky::VyberCisLek(r))
      pridej(E_Lekari, r.kod_icl);
  });
  connect(E_Strediska, &TVkComboEdit::ButtonClick, this, [this, pridej] {
    TRec_CisVar r{};
    if (hx::ciselniky::VyberCisVar(r))
      pridej(E_Strediska, r.kod);
  });
  connect(E_Pracoviste, &TVkComboEdit::ButtonClick, this, [this, pridej] {
    TRec_CisPrac r{};
    if (hx::ciselniky::VyberCisPrac(r))
      pridej(E_Pracoviste, r.kod);
  });
  connect(B_OK, &QPushButton::clicked, this, &THX_F_JIZDY02::ok);
  connect(B_Zavrit, &QPushButton::clicked, this, [this] { setModalResult(mrCancel); });
  NactiPoziciOkna(this, true);
}

THX_F_JIZDY02::~THX_F_JIZDY02() { UlozPoziciOkna(this, true); }

// Choosing by journey dates switches off the year and month fields and switches on the two dates.
// The year text is also off when only the current year is wanted. A disabled field keeps its
// content, and ok stores it as well, so it is there again when the choice is switched back.
void THX_F_JIZDY02::nastavPovoleni() {
  const bool dleData = CB_VyberDleData->isChecked();
  CB_AktualniRok->setEnabled(!dleData);
  E_Roky->setEnabled(!dleData && !CB_AktualniRok->isChecked());
  E_Mesice->setEnabled(!dleData);
  E_DatumOd->setEnabled(dleData);
  E_DatumDo->setEnabled(dleData);
  E_PocetVet->setEnabled(CB_OmezenyPocetVet->isChecked());
}

bool THX_F_JIZDY02::FiltrVykazyJizd(THX_F_JIZDY_Filtr &f) {
  // Only the address is kept, so the filter has to exist until ShowModal returns.
  m_filtr = &f;
  E_Lekari->setText(f.Lekari);
  E_Strediska->setText(f.Strediska);
  E_Pracoviste->setText(f.Pracoviste);
  E_Roky->setText(f.Roky);
  E_Mesice->setText(f.Mesice);
  CB_AktualniRok->setChecked(f.PouzeAktualniRok);
  CB_VyberDleData->setChecked(f.VyberDleData);
  // A missing date is offered as today, which gives the user a valid period to start from.
  E_DatumOd->setDatum(f.DatumOd.isNull() ? TDateTime::today() : f.DatumOd);
  E_DatumDo->setDatum(f.DatumDo.isNull() ? TDateTime::today() : f.DatumDo);
  CB_PouzeNezpracovane->setChecked(f.PouzeNezpracovane);
  CB_JizdySChybejicimVykonem->setChecked(f.JizdySChybejicimVykonem);
  CB_OmezenyPocetVet->setChecked(f.OmezenyPocetVet);
  // A stored count of 50 is shown as 50, while 0 or a negative one becomes 1000.
  E_PocetVet->setValue(f.PocetVet > 0 ? f.PocetVet : 1000);
  // The toggled signal comes only when a box changes. In a new dialog, boxes set to unchecked send
  // nothing, so the state is worked out here once.
  nastavPovoleni();
  return ShowModal() == mrOk;
}

void THX_F_JIZDY02::ok() {
  if (CB_VyberDleData->isChecked()) {
    const TDateTime od = E_DatumOd->Datum(), do_ = E_DatumDo->Datum();
    // Both dates are required and the end must not precede the start; equal values pass. The check
    // is skipped when the choice by dates is off.
    if (od.isNull() || do_.isNull() || do_ < od) {
      // After the message the focus goes to the end date if that alone is missing, otherwise to
      // the start: for a period from the 5th to the 1st it is the start. The return leaves the
      // dialog open and the filter untouched.
      hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Chyba zadaných údajů"),
                                  QStringLiteral("Chybně zadané období jízd!")});
      (!od.isNull() && do_.isNull() ? E_DatumDo : E_DatumOd)->setFocus();
      return;
    }
  }
  // Writing starts only after the check has passed, so the caller never gets a half-changed
  // filter.
  THX_F_JIZDY_Filtr &f = *m_filtr;
  // Surrounding spaces are cut off, so a field with nothing but spaces is stored as empty.
  f.Lekari = E_Lekari->text().trimmed();
  f.Strediska = E_Strediska->text().trimmed();
  f.Pracoviste = E_Pracoviste->text().trimmed();
  f.Roky = E_Roky->text().trimmed();
  f.Mesice = E_Mesice->text().trimmed();
  f.PouzeAktualniRok = CB_AktualniRok->isChecked();
  f.VyberDleData = CB_VyberDleData->isChecked();
  f.DatumOd = E_DatumOd->Datum();
  f.DatumDo = E_DatumDo->Datum();
  f.PouzeNezpracovane = CB_PouzeNezpracovane->isChecked();
  f.JizdySChybejicimVykonem = CB_JizdySChybejicimVykonem->isChecked();
  f.OmezenyPocetVet = CB_OmezenyPocetVet->isChecked();
  f.PocetVet = E_PocetVet->value();
  // Set last, when the filter is complete; FiltrVykazyJizd then returns true and the overview
  // reloads its list.
  setModalResult(mrOk);
}
