// The issuing-user and receipt-kind pickers.
#include "economics/HX_U_UCTY02.h"

#include "core/data/HX_F_Ciselnik.h"
#include "core/data/HX_U_DM.h"
#include "ui/infra/HX_U_FCE_Pacient.h"
#include "ui/infra/dialogy.h"

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

namespace hx::ucty {

// Fills and runs two modal pickers, each of which leaves its answer in members that the calling
// method reads once ShowModal has returned. For the user picker, the constructor loads the list
// through NactiUzivateleVystaveni, and VyberUzivatele then preselects a row, waits for the dialog
// and reads the chosen login back from hidden column 0. For the receipt picker, the two kind
// actions store the kind and then close the form, and VyberTypuDokladu passes it on. In both, mrOk
// alone counts as a choice.
QList<QPair<QString, QString>> NactiUzivateleVystaveni(const QSqlDatabase &db) {
  hx::data::Transakce t(db);
  // coalesce makes a NULL zablokovany count as 0, so a user whose flag was never filled in is
  // still offered.
  QSqlQuery q = hx::data::spust(db, QStringLiteral("select UserName, titul, prijmeni, jmeno from Users where "
                                                   "coalesce(zablokovany, 0) = 0 order by UserName"));
  QList<QPair<QString, QString>> r;
  while (q.next())
    r << qMakePair(q.value(0).toString(),
                   SestavJmeno(q.value(1).toString(), q.value(2).toString(), q.value(3).toString(), QString()));
  t.commit();
  return r;
}

} // namespace hx::ucty

THX_F_UCTY02::THX_F_UCTY02(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_UCTY02"));
  hx::ui::NastavPevnyDialog(this, QStringLiteral("Volba uživatele"));
  auto *l = new QVBoxLayout(this);
  l->addWidget(new QLabel(QStringLiteral("Ze seznamu vyberte uživatele"), this));
  LV_Uzivatele = new QTreeWidget(this);
  LV_Uzivatele->setObjectName(QStringLiteral("LV_Uzivatele"));
  LV_Uzivatele->setColumnCount(3);
  LV_Uzivatele->setHeaderLabels({QString(), QStringLiteral("Uživatelské jméno"), QStringLiteral("Uživatel")});
  LV_Uzivatele->setColumnHidden(0, true);
  LV_Uzivatele->setRootIsDecorated(false);
  LV_Uzivatele->setSelectionBehavior(QAbstractItemView::SelectRows);
  LV_Uzivatele->header()->resizeSection(1, 140);
  LV_Uzivatele->setMinimumSize(420, 260);
  l->addWidget(LV_Uzivatele);
  hx::ui::PridejTlacitkaOkZavrit(this, l);
  CisUzivatele = new THX_F_Ciselnik(this);
  CisUzivatele->setObjectName(QStringLiteral("CisUzivatele"));
  Act_OK = new QAction(QStringLiteral("OK"), this);
  Act_OK->setObjectName(QStringLiteral("Act_OK"));
  Act_Zavrit = new QAction(QStringLiteral("Zavřít"), this);
  Act_Zavrit->setObjectName(QStringLiteral("Act_Zavrit"));
  connect(Act_OK, &QAction::triggered, this, [this] { setModalResult(mrOk); });
  connect(Act_Zavrit, &QAction::triggered, this, [this] { setModalResult(mrCancel); });
  connect(LV_Uzivatele, &QTreeWidget::itemDoubleClicked, this, [this] { setModalResult(mrOk); });
  // Without the data module the form is complete but its list stays empty; VyberUzivatele copes
  // with that by preselecting nothing.
  if (!HX_F_DM)
    return;
  THX_Spojeni s(QStringLiteral("ucty02"));
  try {
    HX_F_DM->NastavSpojeniForm(s);
    for (const auto &[kod, jmeno] : hx::ucty::NactiUzivateleVystaveni(s.db())) {
      CisUzivatele->Add(kod, jmeno);
      // The login goes in twice: into hidden column 0, which VyberUzivatele compares and returns,
      // and into column 1 for display. Changing what column 1 shows therefore leaves the result
      // alone.
      LV_Uzivatele->addTopLevelItem(new QTreeWidgetItem(QStringList{kod, kod, jmeno}));
    }
  } catch (const EHX_Databaze &) {
  }
  // Placed behind the catch, so the connection is given back after a failed load as well.
  HX_F_DM->UkonciSpojeniForm(s);
}

THX_F_UCTY02::~THX_F_UCTY02() = default;

bool THX_F_UCTY02::VyberUzivatele(QString &userName) {
  // The incoming login must be copied before userName is cleared, since the same variable carries
  // both the preselection and the result.
  oznacenyUzivatel = userName;
  userName.clear();
  // The first row is the fallback. The comparison below ignores case, so "NOVAK" preselects a row
  // stored as "novak", while an unknown or empty login keeps row 0.
  QTreeWidgetItem *vybrany = LV_Uzivatele->topLevelItemCount() ? LV_Uzivatele->topLevelItem(0) : nullptr;
  for (int i = 0; i < LV_Uzivatele->topLevelItemCount(); ++i)
    if (!oznacenyUzivatel.isEmpty() && LV_Uzivatele->topLevelItem(i)->text(0).compare(oznacenyUzivatel, Qt::CaseInsensitive) == 0)
      vybrany = LV_Uzivatele->topLevelItem(i);
  // ShowModal blocks, so the selection is queued with a zero timer and is made by the event loop
  // once that is running.
  QTimer::singleShot(0, this, [this, vybrany] {
    if (!vybrany)
      return;
    LV_Uzivatele->setCurrentItem(vybrany);
    LV_Uzivatele->scrollToItem(vybrany);
  });
  vysledekVyberu = ShowModal() == mrOk;
  if (vysledekVyberu) {
    // The selected row is preferred and the current one is the substitute; with an empty list
    // there is neither, and userName stays empty.
    QTreeWidgetItem *it = LV_Uzivatele->selectedItems().isEmpty() ? LV_Uzivatele->currentItem() : LV_Uzivatele->selectedItems().first();
    userName = it ? it->text(0) : QString();
  }
  return vysledekVyberu;
}

THX_F_UCTY03::THX_F_UCTY03(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_UCTY03"));
  hx::ui::NastavPevnyDialog(this, QStringLiteral("Volba typu dokladu"));
  auto *l = new QVBoxLayout(this);
  auto *popis = new QLabel(QStringLiteral("Zvolte požadovaný typ dokladu..."), this);
  QFont f = popis->font();
  f.setBold(true);
  popis->setFont(f);
  l->addWidget(popis);
  Act_PrijmovyPokladniDoklad = new QAction(QStringLiteral("Příjmový pokladní doklad"), this);
  Act_PrijmovyPokladniDoklad->setObjectName(QStringLiteral("Act_PrijmovyPokladniDoklad"));
  Act_BezhotovostniDanovyDoklad = new QAction(QStringLiteral("Bezhotovostní daňový doklad"), this);
  Act_BezhotovostniDanovyDoklad->setObjectName(QStringLiteral("Act_BezhotovostniDanovyDoklad"));
  Act_Zavrit = new QAction(QStringLiteral("Zavřít"), this);
  Act_Zavrit->setObjectName(QStringLiteral("Act_Zavrit"));
  Act_Zavrit->setShortcut(Qt::Key_Escape);
  // The button merely triggers this action, so the action has to be added to the form itself for
  // its Escape shortcut to work.
  addAction(Act_Zavrit);
  // Takes the caption from the action and forwards the click to it, so the choice is handled in
  // one place, the action's triggered handler.
  const auto tlacitko = [&](const char *nazev, QAction *a) {
    auto *b = new QPushButton(a->text(), this);
    b->setObjectName(QString::fromLatin1(nazev));
    b->setMinimumSize(280, 48);
    connect(b, &QPushButton::clicked, a, &QAction::trigger);
    l->addWidget(b);
    return b;
  };
  B_PrijmovyPokladniDoklad = tlacitko("B_PrijmovyPokladniDoklad", Act_PrijmovyPokladniDoklad);
  B_BezhotovostniDanovyDoklad = tlacitko("B_BezhotovostniDanovyDoklad", Act_BezhotovostniDanovyDoklad);
  auto *zavrit = new QPushButton(QStringLiteral("Zavřít"), this);
  zavrit->setObjectName(QStringLiteral("B_Zavrit"));
  connect(zavrit, &QPushButton::clicked, Act_Zavrit, &QAction::trigger);
  l->addWidget(zavrit, 0, Qt::AlignRight);
  TlacitkoZrusit = zavrit;
  connect(Act_PrijmovyPokladniDoklad, &QAction::triggered, this, [this] {
    // The kind is stored before the form closes, because VyberTypuDokladu reads it as soon as
    // ShowModal returns.
    TypUcetDoklad = hx::ucty::UcetDoklad_Hotovostni;
    setModalResult(mrOk);
  });
  connect(Act_BezhotovostniDanovyDoklad, &QAction::triggered, this, [this] {
    TypUcetDoklad = hx::ucty::UcetDoklad_Bezhotovostni;
    setModalResult(mrOk);
  });
  connect(Act_Zavrit, &QAction::triggered, this, [this] { setModalResult(mrCancel); });
}

THX_F_UCTY03::~THX_F_UCTY03() = default;

bool THX_F_UCTY03::VyberTypuDokladu(hx::ucty::TTypUcetDoklad &typ) {
  vysledekVyberu = ShowModal() == mrOk;
  // typ is written on mrOk alone; TypUcetDoklad holds a cash default that must not reach the
  // caller after a cancel.
  if (vysledekVyberu)
    typ = TypUcetDoklad;
  return vysledekVyberu;
}
