// The colours of numeric lab results.
#include "comm/lab/HX_U_LABVYS02.h"

#include "core/data/HX_U_DM.h"
#include "ui/infra/VkColorComboBox.h"
#include "ui/infra/barvy.h"
#include "ui/infra/dialogy.h"
#include "ui/infra/zprava.h"

#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <optional>

HX_FORMULAR(THX_F_LABVYS02, HX_F_LABVYS02)

namespace hx::lab {

TRec_Param_HodnoceniLabVys VychoziHodnoceniLabVys() {
  TRec_Param_HodnoceniLabVys h;
  h.BarevneHodnoceniLabVys = true;
  h.BarevneHodnoceniLabVys_NormHod = QStringLiteral("clBlack");
  h.BarevneHodnoceniLabVys_MimoHod1 = QStringLiteral("clRed");
  h.BarevneHodnoceniLabVys_MimoHod2 = QStringLiteral("clRed");
  h.BarevneHodnoceniLabVys_MimoHod3 = QStringLiteral("clFuchsia");
  h.BarevneHodnoceniLabVys_MimoHod4 = QStringLiteral("clFuchsia");
  return h;
}

TRec_Param_HodnoceniLabVys HodnoceniLabVys() {
  return HX_F_DM && HX_F_DM->jePripojeno() ? HX_F_DM->Rec_Param_HodnoceniLabVys : VychoziHodnoceniLabVys();
}

QList<QPair<QString, QString>> RadkyHodnoceniLabVys(const TRec_Param_HodnoceniLabVys &h) {
  return {{QStringLiteral("BarHodLabVys"), h.BarevneHodnoceniLabVys ? QStringLiteral("True") : QStringLiteral("False")},
          {QStringLiteral("BarHodLabVysNormHod"), h.BarevneHodnoceniLabVys_NormHod},
          {QStringLiteral("BarHodLabVysMimoHod1"), h.BarevneHodnoceniLabVys_MimoHod1},
          {QStringLiteral("BarHodLabVysMimoHod2"), h.BarevneHodnoceniLabVys_MimoHod2},
          {QStringLiteral("BarHodLabVysMimoHod3"), h.BarevneHodnoceniLabVys_MimoHod3},
          {QStringLiteral("BarHodLabVysMimoHod4"), h.BarevneHodnoceniLabVys_MimoHod4}};
}

void NahradNastaveniUzivatele(const QSqlDatabase &db, const QString &userName,
                              const QList<QPair<QString, QString>> &radky) {
  QStringList klice;
  for (const auto &r : radky)
    klice << r.first;
  hx::data::Transakce t(db);
  hx::data::spust(db, QStringLiteral("delete from UsersNastaveni where UserName = ? and typPar = any(?::varchar[])"),
                  {userName, QStringLiteral("{") + klice.join(QLatin1Char(',')) + QStringLiteral("}")});
  for (const auto &r : radky)
    hx::data::spust(db, QStringLiteral("insert into UsersNastaveni (UserName, typPar, par) values (?, ?, ?)"),
                    {userName, r.first, r.second});
  t.commit();
}

} // namespace hx::lab

namespace {

constexpr hx::ui::TColor kVlastni = static_cast<hx::ui::TColor>(0x7FFFFFFE);

/// The picker of a level: the standard colours and a custom one ("Vlastní..." opens the colour dialog).
TVkColorComboBox *vyberBarvy(QWidget *rodic, const char *jmeno) {
  auto *c = new TVkColorComboBox(rodic);
  c->setObjectName(QString::fromLatin1(jmeno));
  c->setMinimumWidth(160);
  // No colour heads the list under its own name.
  const int zadna = c->findData(hx::ui::clNone);
  if (zadna >= 0) {
    const QIcon vzorek = c->itemIcon(zadna);
    c->removeItem(zadna);
    c->insertItem(0, vzorek, QStringLiteral("Nedef."), hx::ui::clNone);
  }
  c->addItem(QStringLiteral("Vlastní..."), kVlastni);
  QObject::connect(c, &QComboBox::activated, c, [c](int i) {
    if (c->itemData(i).toInt() != kVlastni)
      return;
    const QColor zvolena = QColorDialog::getColor(Qt::black, c);
    c->setColorValue(zvolena.isValid() ? hx::ui::tBarva(zvolena) : hx::ui::clNone);
    if (zvolena.isValid())
      c->setItemText(c->currentIndex(), QStringLiteral("Vlastní"));
  });
  return c;
}

/// A stored colour text stays as it was unless the user chose another colour.
QString textVolby(const TVkColorComboBox *c, const QString &puvodni) {
  const std::optional<hx::ui::TColor> drive = hx::ui::barvaZTextu(puvodni);
  if (drive && *drive == c->ColorValue())
    return puvodni;
  return hx::ui::textBarvy(c->ColorValue());
}

} // namespace

THX_F_LABVYS02::THX_F_LABVYS02(QWidget *parent) : TVkForm(parent) {
  setObjectName(QStringLiteral("HX_F_LABVYS02"));
  hx::ui::NastavPevnyDialog(this, QStringLiteral("Nastavení hodnocení výsledků lab. vyšetření"));
  auto *l = new QVBoxLayout(this);
  CB_BarevneHodnoceni = new QCheckBox(QStringLiteral("Barevné hodnocení numerických výsledků"), this);
  CB_BarevneHodnoceni->setObjectName(QStringLiteral("CB_BarevneHodnoceni"));
  l->addWidget(CB_BarevneHodnoceni);
  auto *g = new QGridLayout;
  const std::pair<const char *, QString> urovne[] = {{"CB_NormHod", QStringLiteral("V normálních mezích")},
                                                    {"CB_MimoHod1", QStringLiteral("Snížené/zvýšené hodnoty:")},
                                                    {"CB_MimoHod2", QStringLiteral("Nízké/vysoké hodnoty:")},
                                                    {"CB_MimoHod3", QStringLiteral("Patologické hodnoty:")},
                                                    {"CB_MimoHod4", QStringLiteral("Nižší/vyšší než patologické hodnoty:")}};
  TVkColorComboBox **cile[] = {&CB_NormHod, &CB_MimoHod1, &CB_MimoHod2, &CB_MimoHod3, &CB_MimoHod4};
  for (int i = 0; i < 5; ++i) {
    *cile[i] = vyberBarvy(this, urovne[i].first);
    auto *popis = new QLabel(urovne[i].second, this);
    popis->setBuddy(*cile[i]);
    g->addWidget(popis, i, 0);
    g->addWidget(*cile[i], i, 1);
  }
  l->addLayout(g);

  Act_Ulozit = new QAction(QStringLiteral("Uložit"), this);
  Act_Ulozit->setObjectName(QStringLiteral("Act_Ulozit"));
  Act_Ulozit->setToolTip(QStringLiteral("Uložení"));
  Act_Ulozit->setShortcut(Qt::Key_F2);
  addAction(Act_Ulozit);
  Act_Zavrit = new QAction(QStringLiteral("Zavřít"), this);
  Act_Zavrit->setObjectName(QStringLiteral("Act_Zavrit"));
  Act_Zavrit->setToolTip(QStringLiteral("Zpět bez uložení"));
  addAction(Act_Zavrit);
  auto *tlacitka = new QHBoxLayout;
  tlacitka->addStretch(1);
  auto *bUlozit = new QPushButton(Act_Ulozit->text(), this);
  bUlozit->setObjectName(QStringLiteral("B_Ulozit"));
  bUlozit->setToolTip(Act_Ulozit->toolTip());
  bUlozit->setDefault(true);
  auto *bZavrit = new QPushButton(Act_Zavrit->text(), this);
  bZavrit->setObjectName(QStringLiteral("B_Zavrit"));
  bZavrit->setToolTip(Act_Zavrit->toolTip());
  TlacitkoZrusit = bZavrit;
  tlacitka->addWidget(bUlozit);
  tlacitka->addWidget(bZavrit);
  l->addLayout(tlacitka);
  connect(bUlozit, &QPushButton::clicked, Act_Ulozit, &QAction::trigger);
  connect(bZavrit, &QPushButton::clicked, Act_Zavrit, &QAction::trigger);
  connect(Act_Ulozit, &QAction::triggered, this, [this] {
    if (uloz()) {
      vysledekNastaveniHodnoceni = true;
      setModalResult(mrOk);
    }
  });
  connect(Act_Zavrit, &QAction::triggered, this, [this] { setModalResult(mrCancel); });
  connect(CB_BarevneHodnoceni, &QCheckBox::toggled, this, &THX_F_LABVYS02::nastavStav);
  adjustSize();
}

THX_F_LABVYS02::~THX_F_LABVYS02() = default;

void THX_F_LABVYS02::nastavStav() {
  for (TVkColorComboBox *c : {CB_NormHod, CB_MimoHod1, CB_MimoHod2, CB_MimoHod3, CB_MimoHod4})
    c->setEnabled(CB_BarevneHodnoceni->isChecked());
}

bool THX_F_LABVYS02::NastaveniHodnoceni() {
  m_puvodni = hx::lab::HodnoceniLabVys();
  CB_BarevneHodnoceni->setChecked(m_puvodni.BarevneHodnoceniLabVys);
  const QString *texty[] = {&m_puvodni.BarevneHodnoceniLabVys_NormHod, &m_puvodni.BarevneHodnoceniLabVys_MimoHod1,
                            &m_puvodni.BarevneHodnoceniLabVys_MimoHod2, &m_puvodni.BarevneHodnoceniLabVys_MimoHod3,
                            &m_puvodni.BarevneHodnoceniLabVys_MimoHod4};
  TVkColorComboBox *vybery[] = {CB_NormHod, CB_MimoHod1, CB_MimoHod2, CB_MimoHod3, CB_MimoHod4};
  for (int i = 0; i < 5; ++i)
    vybery[i]->setColorValue(hx::ui::barvaZTextu(*texty[i]).value_or(hx::ui::clNone));
  nastavStav();
  vysledekNastaveniHodnoceni = false;
  ShowModal();
  return vysledekNastaveniHodnoceni;
}

bool THX_F_LABVYS02::uloz() {
  TRec_Param_HodnoceniLabVys h;
  h.BarevneHodnoceniLabVys = CB_BarevneHodnoceni->isChecked();
  h.BarevneHodnoceniLabVys_NormHod = textVolby(CB_NormHod, m_puvodni.BarevneHodnoceniLabVys_NormHod);
  h.BarevneHodnoceniLabVys_MimoHod1 = textVolby(CB_MimoHod1, m_puvodni.BarevneHodnoceniLabVys_MimoHod1);
  h.BarevneHodnoceniLabVys_MimoHod2 = textVolby(CB_MimoHod2, m_puvodni.BarevneHodnoceniLabVys_MimoHod2);
  h.BarevneHodnoceniLabVys_MimoHod3 = textVolby(CB_MimoHod3, m_puvodni.BarevneHodnoceniLabVys_MimoHod3);
  h.BarevneHodnoceniLabVys_MimoHod4 = textVolby(CB_MimoHod4, m_puvodni.BarevneHodnoceniLabVys_MimoHod4);
  const QString userName = HX_F_DM ? HX_F_DM->Rec_Akt_Uzivatel.UserName : QString();
  try {
    // The session's values change only once the rows are stored.
    if (Spojeni.isValid()) {
      hx::lab::NahradNastaveniUzivatele(Spojeni, userName, hx::lab::RadkyHodnoceniLabVys(h));
    } else {
      hx::data::VypujceneSpojeni spojeni;
      hx::lab::NahradNastaveniUzivatele(spojeni.db(), userName, hx::lab::RadkyHodnoceniLabVys(h));
    }
  } catch (const EHX_Databaze &e) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Uložení nastavení hodnocení výsledků"),
                                QStringLiteral("Nastavení se nepodařilo uložit, zůstává původní.\n") + e.zprava()});
    return false;
  }
  if (HX_F_DM)
    HX_F_DM->Rec_Param_HodnoceniLabVys = h;
  return true;
}
