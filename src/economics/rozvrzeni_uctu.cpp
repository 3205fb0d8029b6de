// The controls of the accounts frame's two layouts, the account and the price plan: the header, the items with
// their editor and the foot; laid out here, wired by the frame.
#include "economics/rozvrzeni_uctu.h"

#include "core/data/HX_F_Ciselnik.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/VkEdit.h"
#include "ui/infra/sluzby.h"

#include <QtGui/QAction>
#include <QtGui/QRegularExpressionValidator>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

void TRozvrzeniUctu::postav(const QString &typ, QStackedWidget *zasobnik, const QList<QAction *> &zahlavi,
                            const QList<QAction *> &polozky, const QList<QAction *> &ulozeniRadku, const QList<QAction *> &ucet) {
  TRozvrzeniUctu &r = *this;
  const bool plan = typ == QLatin1String("Plan");
  r.Panel = new QWidget(zasobnik);
  r.Panel->setObjectName(QStringLiteral("P_") + typ);
  zasobnik->addWidget(r.Panel);
  const auto jmeno = [&](const char *n) { return QString::fromLatin1(n) + typ; };
  const auto edit = [&](const char *n, int delka, const QString &vzor = {}) {
    auto *e = new TVkEdit(r.Panel);
    e->setObjectName(jmeno(n));
    if (delka > 0)
      e->setMaxLength(delka);
    if (!vzor.isEmpty())
      e->setValidator(new QRegularExpressionValidator(QRegularExpression(vzor), e));
    return e;
  };
  const auto kodovy = [&](const char *n, int delka, const QString &vzor) {
    auto *e = new TVkComboEdit(r.Panel);
    e->setObjectName(jmeno(n));
    e->setMaxLength(delka);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(vzor), e));
    return e;
  };
  auto *l = new QVBoxLayout(r.Panel);
  auto *horni = new QToolBar(r.Panel);
  horni->addActions(zahlavi);
  l->addWidget(horni);
  r.L_Titulek = new QLabel(plan ? QStringLiteral("CENOVÝ PLÁN OŠETŘENÍ PACIENTA") : QStringLiteral("ÚČET ZA OŠETŘENÍ PACIENTA"),
                           r.Panel);
  r.L_Titulek->setObjectName(jmeno("L_Titulek"));
  QFont f = r.L_Titulek->font();
  f.setBold(true);
  r.L_Titulek->setFont(f);
  l->addWidget(r.L_Titulek);
  auto *g = new QGridLayout;
  l->addLayout(g);
  int radek = 0;
  const auto pridej = [&](int sloupec, const QString &popis, QWidget *w, int sirka = 1) {
    g->addWidget(new QLabel(popis, r.Panel), radek, sloupec);
    g->addWidget(w, radek, sloupec + 1, 1, sirka);
  };
  if (!plan) {
    r.E_CisDok = edit("E_CisDok", 10);
    r.E_CisDok->setCteni(true);
    pridej(0, QStringLiteral("Doklad:"), r.E_CisDok);
  }
  r.E_Pracoviste = kodovy("E_Pracoviste", 10, QStringLiteral("[A-Za-z0-9]{0,10}"));
  r.E_Ordinace = kodovy("E_Ordinace", 10, QStringLiteral("[A-Za-z0-9]{0,10}"));
  r.E_CisPojist = edit("E_CisPojist", 11, QStringLiteral("[0-9]{0,6}-?[0-9]{0,4}"));
  pridej(2, QStringLiteral("Prac.:"), r.E_Pracoviste);
  pridej(4, QStringLiteral("Ord.:"), r.E_Ordinace);
  ++radek;
  pridej(0, QStringLiteral("Č. pojišt.:"), r.E_CisPojist);
  r.E_ICP = kodovy("E_ICP", 8, QStringLiteral("[0-9]{0,8}"));
  r.E_Odb = kodovy("E_Odb", 3, QStringLiteral("[0-9]{0,3}"));
  r.E_Stred = kodovy("E_Stred", 6, QStringLiteral("[0-9]{0,6}"));
  pridej(2, QStringLiteral("IČP/IČL:"), r.E_ICP);
  pridej(4, QStringLiteral("Odb.:"), r.E_Odb);
  ++radek;
  pridej(0, QStringLiteral("V. symbol:"), r.E_Stred);
  r.E_CenaPrace = edit("E_CenaPrace", 15, QStringLiteral("-?[0-9 ]*([,.][0-9]{0,2})?"));
  r.E_CenaMaterial = edit("E_CenaMaterial", 15, QStringLiteral("-?[0-9 ]*([,.][0-9]{0,2})?"));
  pridej(2, QStringLiteral("Cena práce:"), r.E_CenaPrace);
  pridej(4, QStringLiteral("Cena materiálu:"), r.E_CenaMaterial);
  ++radek;
  r.E_Poznamka = edit("E_Poznamka", 1000);
  pridej(0, QStringLiteral("Poznámka/diagnóza:"), r.E_Poznamka, 5);
  // Code edits as wide as their codes; the note takes the rest of the row.
  for (QWidget *w : std::initializer_list<QWidget *>{r.E_CisDok, r.E_Pracoviste, r.E_Ordinace, r.E_CisPojist, r.E_ICP,
                                                     r.E_Odb, r.E_Stred, r.E_CenaPrace, r.E_CenaMaterial})
    if (w)
      w->setFixedWidth(130);
  g->setColumnStretch(6, 1);

  auto *listaPolozek = new QToolBar(r.Panel);
  listaPolozek->addActions(polozky);
  l->addWidget(listaPolozek);
  r.G_Polozky = new TVkDBGrid(r.Panel);
  r.G_Polozky->setObjectName(jmeno("G_Polozky"));
  r.Model = new QStandardItemModel(0, 10, r.G_Polozky);
  r.Model->setHorizontalHeaderLabels({QStringLiteral("Poř.č."), QStringLiteral("Datum"), QStringLiteral("Typ"),
                                      QStringLiteral("Kód"), QStringLiteral("Var."), QStringLiteral("Lok."),
                                      QStringLiteral("Text"), QStringLiteral("Dph"), QStringLiteral("Mno."),
                                      QStringLiteral("Cena")});
  r.G_Polozky->setModel(r.Model);
  r.G_Polozky->setSelectionBehavior(QAbstractItemView::SelectRows);
  r.G_Polozky->setEditTriggers(QAbstractItemView::NoEditTriggers);
  r.G_Polozky->setContextMenuPolicy(Qt::CustomContextMenu);
  for (int i = 0; const int s : {45, 80, 35, 65, 35, 35, 200, 45, 60, 80})
    r.G_Polozky->NastavSirkuSloupce(i++, s);
  l->addWidget(r.G_Polozky, 1);

  auto *p = new QGridLayout;
  l->addLayout(p);
  r.E_RDatPol = new TVkDateEdit(r.Panel);
  r.E_RDatPol->setObjectName(jmeno("E_RDatPol"));
  r.CB_RTypPol = new QComboBox(r.Panel);
  r.CB_RTypPol->setObjectName(jmeno("CB_RTypPol"));
  const THX_F_Ciselnik *typy =
      hx::ui::sluzbyShellu().ciselnik ? hx::ui::sluzbyShellu().ciselnik(QStringLiteral("CisTypyCenikovychPolozek")) : nullptr;
  if (typy && !typy->IsEmpty()) {
    for (int i = 0; i < typy->PocetPolozek(); ++i)
      r.CB_RTypPol->addItem(typy->Hodnoty.at(i), typy->Kody.at(i));
  } else {
    r.CB_RTypPol->addItem(QStringLiteral("Vlastní ceníková položka"), QString());
    r.CB_RTypPol->addItem(QStringLiteral("Zdravotní výkon"), QStringLiteral("V"));
    r.CB_RTypPol->addItem(QStringLiteral("Stomatologický výrobek"), QStringLiteral("4"));
  }
  r.E_RKodPol = kodovy("E_RKodPol", 7, QStringLiteral("[A-Za-z0-9]{0,7}"));
  r.E_RVarPol = edit("E_RVarPol", 1, QStringLiteral("[A-Za-z0-9]?"));
  r.E_RLokPol = edit("E_RLokPol", 2, QStringLiteral("[0-9]{0,2}"));
  r.E_RTextPol = edit("E_RTextPol", 50);
  r.E_RMnoPol = edit("E_RMnoPol", 12, QStringLiteral("-?[0-9 ]*([,.][0-9]{0,3})?"));
  r.E_RCenaPol = edit("E_RCenaPol", 15, QStringLiteral("-?[0-9 ]*([,.][0-9]{0,2})?"));
  r.E_RDphPol = edit("E_RDphPol", 5);
  r.E_RDphPol->setCteni(true);
  p->addWidget(new QLabel(QStringLiteral("Datum:"), r.Panel), 0, 0);
  p->addWidget(r.E_RDatPol, 0, 1);
  p->addWidget(new QLabel(QStringLiteral("Typ:"), r.Panel), 0, 2);
  p->addWidget(r.CB_RTypPol, 0, 3);
  p->addWidget(new QLabel(QStringLiteral("Kód:"), r.Panel), 0, 4);
  p->addWidget(r.E_RKodPol, 0, 5);
  p->addWidget(new QLabel(QStringLiteral("Var:"), r.Panel), 0, 6);
  p->addWidget(r.E_RVarPol, 0, 7);
  p->addWidget(new QLabel(QStringLiteral("Lok.:"), r.Panel), 0, 8);
  p->addWidget(r.E_RLokPol, 0, 9);
  p->addWidget(new QLabel(QStringLiteral("Popis:"), r.Panel), 1, 0);
  p->addWidget(r.E_RTextPol, 1, 1, 1, 9);
  p->addWidget(new QLabel(QStringLiteral("Množství:"), r.Panel), 2, 0);
  p->addWidget(r.E_RMnoPol, 2, 1);
  p->addWidget(new QLabel(QStringLiteral("Cena:"), r.Panel), 2, 2);
  p->addWidget(r.E_RCenaPol, 2, 3);
  p->addWidget(new QLabel(QStringLiteral("Dph:"), r.Panel), 2, 4);
  auto *dph = new QHBoxLayout;
  dph->addWidget(r.E_RDphPol);
  dph->addWidget(new QLabel(QStringLiteral("%"), r.Panel));
  p->addLayout(dph, 2, 5);
  r.E_RVarPol->setFixedWidth(40);
  r.E_RLokPol->setFixedWidth(45);
  r.E_RDphPol->setFixedWidth(60);
  r.E_RKodPol->setFixedWidth(110);
  r.E_RDatPol->setFixedWidth(130);
  r.E_RMnoPol->setFixedWidth(130);
  r.E_RCenaPol->setFixedWidth(130);
  p->setColumnStretch(10, 1);
  auto *ulozeni = new QToolBar(r.Panel);
  ulozeni->addActions(ulozeniRadku);
  p->addWidget(ulozeni, 2, 6, 1, 4);

  auto *pata = new QHBoxLayout;
  l->addLayout(pata);
  r.E_CenaCelkem = edit("E_CenaCelkem", 0);
  r.E_Vystavil = edit("E_Vystavil", 0);
  r.E_DatVys = edit("E_DatVys", 0);
  for (TVkEdit *e : {r.E_CenaCelkem, r.E_Vystavil, r.E_DatVys})
    e->setCteni(true);
  pata->addWidget(new QLabel(QStringLiteral("Cena celkem:"), r.Panel));
  pata->addWidget(r.E_CenaCelkem);
  r.E_CenaCelkem->setFixedWidth(130);
  r.L_Mena = new QLabel(plan ? QStringLiteral("Kč") : QString(), r.Panel);
  r.L_Mena->setMinimumWidth(r.L_Mena->fontMetrics().horizontalAdvance(QStringLiteral("MMM")));
  r.L_Mena->setObjectName(plan ? QStringLiteral("L_MenaPlan") : QStringLiteral("L_Mena"));
  pata->addWidget(r.L_Mena);
  pata->addWidget(new QLabel(QStringLiteral("Vystavil:"), r.Panel));
  pata->addWidget(r.E_Vystavil, 1);
  pata->addWidget(new QLabel(QStringLiteral("Dne:"), r.Panel));
  pata->addWidget(r.E_DatVys);
  auto *dolni = new QToolBar(r.Panel);
  dolni->setToolButtonStyle(Qt::ToolButtonTextOnly);
  dolni->addActions(ucet);
  l->addWidget(dolni);
}
