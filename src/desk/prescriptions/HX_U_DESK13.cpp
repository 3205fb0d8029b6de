// The desk's prescriptions page.
#include "desk/prescriptions/HX_U_DESK13.h"

#include "desk/prescriptions/HX_U_DESK131.h"
#include "desk/prescriptions/HX_U_DESK132.h"
#include "desk/prescriptions/HX_U_DESK133.h"
#include "desk/prescriptions/HX_U_ERPPAR01.h"
#include "desk/prescriptions/HX_U_LEKZAZ01.h"
#include "desk/prescriptions/HX_U_LOGERP01.h"
#include "desk/prescriptions/HX_U_eRecept_Lekar.h"
#include "desk/prescriptions/tisk_receptu.h"

#include "codebooks/browse/HX_U_FCE_CIS.h"
#include "codebooks/browse/obrazky.h"
#include "codebooks/practice/vybery_ciselniku.h"
#include "core/data/parametry_formularu.h"
#include "core/data/records_practice.h"
#include "print/katalog_sablon.h"
#include "desk/HX_U_DESK23.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/HX_U_SYS01.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkDateEdit.h"
#include "ui/infra/akce_okna.h"
#include "ui/infra/sluzby.h"
#include "ui/infra/zprava.h"

#include <QtCore/QEvent>
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

using namespace hx::recepty;

namespace hx::recepty {

namespace {

struct SloupecReceptu {
  const char *pole;
  const char *titulek;
};
const SloupecReceptu kSloupce[] = {{"neplatny", "Z."}, {"eRp", ""}, {"datRecept", "Datum"}, {"naz1", "Lek 1"}, {"naz2", "Lek 2"}};

} // namespace

void TModelReceptu::nastav(const QList<TRadekReceptu> &radky) {
  beginResetModel();
  m_radky = radky;
  endResetModel();
}
int TModelReceptu::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_radky.size()); }
int TModelReceptu::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(std::size(kSloupce)); }
QVariant TModelReceptu::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= m_radky.size())
    return {};
  const TRadekReceptu &r = m_radky.at(index.row());
  switch (index.column()) {
  case SloupecNeplatny:
    return role == Qt::CheckStateRole ? QVariant(r.rec.neplatny ? Qt::Checked : Qt::Unchecked) : QVariant();
  case SloupecERp:
    return role == Qt::CheckStateRole ? QVariant(!r.rec.erpIdDokladu.isEmpty() ? Qt::Checked : Qt::Unchecked) : QVariant();
  case 2:
    return role == Qt::DisplayRole && !r.rec.datRecept.isNull()
               ? QVariant(r.rec.datRecept.toDate().toString(QStringLiteral("dd.MM.yyyy")))
               : QVariant();
  case 3:
    return role == Qt::DisplayRole ? QVariant(r.naz1) : QVariant();
  case 4:
    return role == Qt::DisplayRole ? QVariant(r.naz2) : QVariant();
  }
  return {};
}
QVariant TModelReceptu::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= int(std::size(kSloupce)))
    return {};
  if (role == hx::ui::RoleNazevPole)
    return QString::fromLatin1(kSloupce[section].pole);
  return role == Qt::DisplayRole ? QVariant(QString::fromUtf8(kSloupce[section].titulek)) : QVariant();
}

} // namespace hx::recepty

namespace {

const QString kTitulekPrehledu = QStringLiteral("Přehled receptů");

QString jenCislice(const QString &s) {
  QString bez = s;
  bez.remove(QLatin1Char(' '));
  return !bez.isEmpty() && std::all_of(bez.begin(), bez.end(), [](QChar c) { return c.isDigit(); }) ? bez : s;
}

void nastavKombo(QComboBox *cb, const QString &kod) {
  const int i = cb->findData(kod);
  cb->setCurrentIndex(i);
}

QString kodKomba(const QComboBox *cb) { return cb->currentIndex() < 0 ? QString() : cb->currentData().toString(); }

/// Fills a box from the main window's codebook, or from the codes given when the program has none loaded.
void naplnKombo(QComboBox *cb, const QString &ciselnik, const QList<QPair<QString, QString>> &vychozi) {
  cb->clear();
  const THX_F_Ciselnik *c = hx::ui::sluzbyShellu().ciselnik ? hx::ui::sluzbyShellu().ciselnik(ciselnik) : nullptr;
  if (c && !c->IsEmpty()) {
    for (qsizetype i = 0; i < c->Kody.size(); ++i)
      cb->addItem(c->Hodnoty.value(i), c->Kody.at(i));
  } else {
    for (const auto &[kod, hodnota] : vychozi)
      cb->addItem(hodnota, kod);
  }
}

QString spojNazev(const QString &naz, const QString &dop) {
  QStringList c;
  if (!naz.isEmpty())
    c << naz;
  if (!dop.isEmpty())
    c << dop;
  return c.join(QStringLiteral(", "));
}

/// Events of the page's own fields: entering the doctor and cost-centre fields, the Delete key of the channel box.
class TUdalostiPoli : public QObject {
public:
  TUdalostiPoli(QObject *rodic, std::function<bool(QObject *, QEvent *)> f) : QObject(rodic), m_f(std::move(f)) {}
  bool eventFilter(QObject *o, QEvent *e) override { return m_f(o, e); }

private:
  std::function<bool(QObject *, QEvent *)> m_f;
};

} // namespace

THX_F_DESK13::THX_F_DESK13(QWidget *parent) : TStranaDesky(parent) { setObjectName(QStringLiteral("HX_FR_DESK13")); }

THX_F_DESK13::~THX_F_DESK13() = default;

QWidget *THX_F_DESK13::vytvorHlavicku() {
  auto *g = new QGroupBox(this);
  g->setObjectName(QStringLiteral("P_Hlavicka"));
  auto *l = new QGridLayout(g);
  const auto popisek = [g](const char *t) { return new QLabel(QString::fromUtf8(t), g); };
  E_KodPoj = new QLineEdit(g);
  E_KodPoj->setObjectName(QStringLiteral("E_KodPoj"));
  E_KodPoj->setMaxLength(3);
  E_KodPoj->setInputMask(QStringLiteral("999;_"));
  E_KodPoj->setFixedWidth(E_KodPoj->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
  E_CisPojist = new QLineEdit(g);
  E_CisPojist->setObjectName(QStringLiteral("E_CisPojist"));
  E_CisPojist->setReadOnly(true);
  E_CisPojist->setMinimumWidth(E_CisPojist->fontMetrics().horizontalAdvance(QStringLiteral("000000-00000")) + 16);
  E_DatRecept = new TVkDateEdit(g);
  E_DatRecept->setObjectName(QStringLiteral("E_DatRecept"));
  E_ICP = new TVkComboEdit(g);
  E_ICP->setObjectName(QStringLiteral("E_ICP"));
  E_ICP->setMaxLength(8);
  E_ICP->setMinimumWidth(E_ICP->fontMetrics().horizontalAdvance(QStringLiteral("000000000")) + 40);
  E_Stred = new TVkComboEdit(g);
  E_Stred->setObjectName(QStringLiteral("E_Stred"));
  E_Stred->setMaxLength(6);
  E_Stred->setMinimumWidth(E_Stred->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 40);
  L_IdReceptu = new QLabel(g);
  L_IdReceptu->setObjectName(QStringLiteral("L_IdReceptu"));
  L_IdReceptu->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  L_eRpId = new QLabel(g);
  L_eRpId->setObjectName(QStringLiteral("L_eRpId"));
  l->addWidget(popisek("Kód poj.:"), 0, 0);
  l->addWidget(E_KodPoj, 0, 1);
  l->addWidget(popisek("Č. pojištěnce:"), 0, 2);
  l->addWidget(E_CisPojist, 0, 3);
  l->addWidget(popisek("Datum:"), 0, 4);
  l->addWidget(E_DatRecept, 0, 5);
  l->addWidget(popisek("IČL/IČP:"), 1, 0);
  l->addWidget(E_ICP, 1, 1, 1, 2);
  l->addWidget(popisek("Stred.:"), 1, 3, Qt::AlignRight);
  l->addWidget(E_Stred, 1, 4, 1, 2);
  l->addWidget(L_eRpId, 2, 0, 1, 4);
  l->addWidget(L_IdReceptu, 2, 4, 1, 2);
  l->setColumnStretch(6, 1);
  connect(E_ICP, &TVkComboEdit::ButtonClick, this, [this] { hx::ciselniky::VyberKodCisLek_ComboEdit(E_ICP); });
  connect(E_Stred, &TVkComboEdit::ButtonClick, this, [this] { hx::ciselniky::VyberKodCisVar_ComboEdit(E_Stred); });
  connect(E_DatRecept, &QDateEdit::dateChanged, this, [this] {
    if (!PlneniPoli)
      ZmenaData();
  });
  return g;
}

QWidget *THX_F_DESK13::vytvorLek(int slot) {
  TOvladaniLeku &c = Leky[size_t(slot - 1)];
  const QString n = QString::number(slot);
  auto *g = new QGroupBox(QStringLiteral("Lék ") + n, this);
  g->setObjectName(QStringLiteral("P_Lek") + n);
  g->setAutoFillBackground(true);
  c.P_Lek = g;
  auto *l = new QGridLayout(g);
  const auto jmeno = [&n](const char *z) { return QString::fromLatin1(z) + n; };
  const auto popisek = [g](const char *t) { return new QLabel(QString::fromUtf8(t), g); };
  c.CB_TypKod = new QComboBox(g);
  c.CB_TypKod->setObjectName(jmeno("CB_TypKod"));
  for (qsizetype i = 0; i < CisTypKod.Kody.size(); ++i)
    c.CB_TypKod->addItem(CisTypKod.Hodnoty.at(i), CisTypKod.Kody.at(i));
  c.E_TypCis = new QLineEdit(g);
  c.E_TypCis->setObjectName(jmeno("E_TypCis"));
  c.E_TypCis->hide();
  c.L_Kod = popisek("Kód:");
  c.E_Kod = new TVkComboEdit(g);
  c.E_Kod->setObjectName(jmeno("E_Kod"));
  c.E_Kod->setMaxLength(7);
  c.E_Kod->setMinimumWidth(c.E_Kod->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 40);
  c.SB_Kod = new QToolButton(g);
  c.SB_Kod->setObjectName(jmeno("SB_Kod"));
  c.SB_Kod->setText(QStringLiteral("…"));
  connect(c.SB_Kod, &QToolButton::clicked, this, [this, slot] {
    const bool sukl = Vychozi_TypCisLec == QLatin1String("SUKL");
    (slot == 1 ? (sukl ? Act_Recepty_VyberKod1SUKL : Act_Recepty_VyberKod1VZP) : (sukl ? Act_Recepty_VyberKod2SUKL : Act_Recepty_VyberKod2VZP))
        ->trigger();
  });
  c.L_Poc = popisek("Počet:");
  c.E_Poc = new QSpinBox(g);
  c.E_Poc->setObjectName(jmeno("E_Poc"));
  c.E_Poc->setRange(0, 99);
  c.CB_Uhrada = new QComboBox(g);
  c.CB_Uhrada->setObjectName(jmeno("CB_Uhrada"));
  naplnKombo(c.CB_Uhrada, QStringLiteral("CisUhrada"),
             {{QStringLiteral("I"), QStringLiteral("Hradí pojišťovna")}, {QStringLiteral("C"), QStringLiteral("Spoluúčast pacienta")},
              {QStringLiteral("P"), QStringLiteral("Hradí pacient")}});
  c.E_Dia = new TVkComboEdit(g);
  c.E_Dia->setObjectName(jmeno("E_Dia"));
  c.E_Dia->setMaxLength(5);
  c.E_Dia->setMinimumWidth(c.E_Dia->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 40);
  c.CB_Nezamenovat = new QCheckBox(QStringLiteral("Nezaměňovat"), g);
  c.CB_Nezamenovat->setObjectName(jmeno("CB_Nezamenovat"));
  c.CB_ZvysenaUhrada = new QCheckBox(QStringLiteral("Zvýšená úhrada"), g);
  c.CB_ZvysenaUhrada->setObjectName(jmeno("CB_ZvysenaUhrada"));
  c.E_Naz = new QLineEdit(g);
  c.E_Naz->setObjectName(jmeno("E_Naz"));
  c.E_Naz->setMaxLength(255);
  const auto zobrazeni = [g](const QString &nazev) {
    auto *e = new QLineEdit(g);
    e->setObjectName(nazev);
    e->setReadOnly(true);
    return e;
  };
  c.E_Lim = zobrazeni(jmeno("E_Lim"));
  c.E_Ome = zobrazeni(jmeno("E_Ome"));
  c.E_Max = zobrazeni(jmeno("E_Max"));
  c.E_Dop = zobrazeni(jmeno("E_Dop"));
  for (QLineEdit *e : {c.E_Max, c.E_Dop}) {
    e->setAlignment(Qt::AlignRight);
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("000 000,00")) + 16);
  }
  c.E_DS = new QLineEdit(g);
  c.E_DS->setObjectName(slot == 1 ? QStringLiteral("E_DS1") : QStringLiteral("E_Ds2"));
  c.E_DS->setMaxLength(50);
  c.B_Mag = new QPushButton(QStringLiteral("Magistralitér"), g);
  c.B_Mag->setObjectName(jmeno("B_Mag"));
  c.BitBtn = new QPushButton(QStringLiteral("Dříve předepsané"), g);
  c.BitBtn->setObjectName(jmeno("BitBtn"));
  c.BitBtn->setToolTip(QStringLiteral("Dříve předepsané léky"));

  l->addWidget(popisek("Typ:"), 0, 0);
  l->addWidget(c.CB_TypKod, 0, 1);
  l->addWidget(c.L_Kod, 0, 2);
  auto *kod = new QHBoxLayout;
  kod->setSpacing(2);
  kod->addWidget(c.E_Kod);
  kod->addWidget(c.SB_Kod);
  l->addLayout(kod, 0, 3);
  l->addWidget(c.L_Poc, 0, 4);
  l->addWidget(c.E_Poc, 0, 5);
  l->addWidget(c.CB_Uhrada, 0, 6, 1, 2);
  l->addWidget(popisek("Diagnóza:"), 1, 0);
  l->addWidget(c.E_Dia, 1, 1);
  l->addWidget(c.CB_Nezamenovat, 1, 2, 1, 2);
  l->addWidget(c.CB_ZvysenaUhrada, 1, 4, 1, 2);
  l->addWidget(c.E_Naz, 2, 0, 1, 8);
  l->addWidget(popisek("Limit:"), 3, 0);
  l->addWidget(c.E_Lim, 3, 1);
  l->addWidget(popisek("Omezení:"), 3, 2);
  l->addWidget(c.E_Ome, 3, 3);
  l->addWidget(popisek("Pojišťovna:"), 3, 4);
  l->addWidget(c.E_Max, 3, 5);
  l->addWidget(popisek("Doplatek:"), 3, 6);
  l->addWidget(c.E_Dop, 3, 7);
  l->addWidget(popisek("D.S.:"), 4, 0);
  l->addWidget(c.E_DS, 4, 1, 1, 5);
  auto *tl = new QHBoxLayout;
  tl->addWidget(c.B_Mag);
  tl->addWidget(c.BitBtn);
  l->addLayout(tl, 4, 6, 1, 2);

  connect(c.E_Kod, &QLineEdit::textChanged, this, [this, slot] { ZmenaKodu(slot); });
  connect(c.E_Kod, &TVkComboEdit::ButtonClick, this, [this, slot] { VyberKodLeku(slot, Vychozi_TypCisLec); });
  connect(c.CB_TypKod, &QComboBox::currentIndexChanged, this, [this, slot] {
    if (PlneniPoli_Lek)
      return;
    NastavTypLeku(slot);
    PrepocitejLek(slot);
  });
  connect(c.E_Poc, &QSpinBox::valueChanged, this, [this, slot] {
    if (!PlneniPoli_Lek)
      PrepocitejLek(slot);
  });
  connect(c.CB_Uhrada, &QComboBox::activated, this, [this, slot] {
    if (PlneniPoli_Lek)
      return;
    (slot == 1 ? ZmenaUhrada1 : ZmenaUhrada2) = true;
    PrepocitejLek(slot);
  });
  connect(c.CB_ZvysenaUhrada, &QCheckBox::toggled, this, [this, slot] {
    if (!PlneniPoli_Lek)
      PrepocitejLek(slot);
  });
  connect(c.E_Dia, &TVkComboEdit::ButtonClick, this, [e = c.E_Dia] { hx::ciselniky::VyberKodCisMKN_ComboEdit(e); });
  connect(c.E_Dia, &QLineEdit::textEdited, this, [e = c.E_Dia](const QString &t) {
    if (t != t.toUpper()) {
      const int p = e->cursorPosition();
      e->setText(t.toUpper());
      e->setCursorPosition(p);
    }
  });
  return g;
}

QWidget *THX_F_DESK13::vytvorDolniPas() {
  auto *g = new QWidget(this);
  g->setObjectName(QStringLiteral("P_Dole"));
  auto *l = new QGridLayout(g);
  auto *lv = new QLabel(QStringLiteral("Poč. výd.:"), g);
  lv->setToolTip(QStringLiteral("Celkový počet výdejů"));
  E_PocetVydani = new QSpinBox(g);
  E_PocetVydani->setObjectName(QStringLiteral("E_PocetVydani"));
  E_PocetVydani->setRange(1, 9);
  E_PocetVydani->setToolTip(QStringLiteral("Celkový počet výdejů"));
  E_PlatiDnu = new QSpinBox(g);
  E_PlatiDnu->setObjectName(QStringLiteral("E_PlatiDnu"));
  E_PlatiDnu->setRange(1, 365);
  CB_Pohotovost = new QCheckBox(QStringLiteral("Pohotovost"), g);
  CB_Pohotovost->setObjectName(QStringLiteral("CB_Pohotovost"));
  CB_NeodkladnaPece = new QCheckBox(QStringLiteral("Neodkladná péče"), g);
  CB_NeodkladnaPece->setObjectName(QStringLiteral("CB_NeodkladnaPece"));
  CB_ErpPruvodka = new QComboBox(g);
  CB_ErpPruvodka->setObjectName(QStringLiteral("CB_ErpPruvodka"));
  naplnKombo(CB_ErpPruvodka, QStringLiteral("CisErpPruvodka"),
             {{QStringLiteral("SMS"), QStringLiteral("Průvodka eReceptu - sms na mobilní telefon")},
              {QStringLiteral("EMAIL"), QStringLiteral("Průvodka eReceptu - emailem")}});
  CB_ErpPruvodka->setCurrentIndex(-1);
  L_ErpPruvodka_MobTelefon = new QLabel(QStringLiteral("Mobilní telefon:"), g);
  E_ErpPruvodka_MobTelefon = new QLineEdit(g);
  E_ErpPruvodka_MobTelefon->setObjectName(QStringLiteral("E_ErpPruvodka_MobTelefon"));
  E_ErpPruvodka_MobTelefon->setMaxLength(50);
  L_ErpPruvodka_Email = new QLabel(QStringLiteral("Email:"), g);
  E_ErpPruvodka_Email = new QLineEdit(g);
  E_ErpPruvodka_Email->setObjectName(QStringLiteral("E_ErpPruvodka_Email"));
  E_ErpPruvodka_Email->setMaxLength(50);
  l->addWidget(lv, 0, 0);
  l->addWidget(E_PocetVydani, 0, 1);
  l->addWidget(new QLabel(QStringLiteral("Platí dnů:"), g), 0, 2);
  l->addWidget(E_PlatiDnu, 0, 3);
  l->addWidget(CB_Pohotovost, 0, 4);
  l->addWidget(CB_NeodkladnaPece, 0, 5);
  l->addWidget(new QLabel(QStringLiteral("Průvodka eReceptu elektronicky:"), g), 1, 0, 1, 3);
  l->addWidget(CB_ErpPruvodka, 1, 3, 1, 3);
  l->addWidget(L_ErpPruvodka_MobTelefon, 2, 0, 1, 2);
  l->addWidget(E_ErpPruvodka_MobTelefon, 2, 2, 1, 4);
  l->addWidget(L_ErpPruvodka_Email, 3, 0, 1, 2);
  l->addWidget(E_ErpPruvodka_Email, 3, 2, 1, 4);
  l->setColumnStretch(6, 1);
  connect(E_PocetVydani, &QSpinBox::valueChanged, this, [this](int n) {
    if (!PlneniPoli)
      E_PlatiDnu->setValue(n == 1 ? 14 : n == 2 ? 182 : n >= 3 ? 365 : 14);
  });
  connect(CB_ErpPruvodka, &QComboBox::currentIndexChanged, this, [this] { NastavPruvodku(); });
  return g;
}

void THX_F_DESK13::FrameCreate(QWidget *Form) {
  TStranaDesky::FrameCreate(Form);
  if (HX_F_DM) {
    HX_F_DM->NastavSpojeniForm(ADO_Spojeni, true);
    HX_F_DM->NastavSpojeniForm(ADO_SpojeniUpdate, true);
    HX_F_DM->NastavSpojeniForm(ADO_Spojeni_eRecept, true);
  }
  eRp_Lekar = std::make_unique<TeRp_Lekar>();
  CisTypKod.Clear();
  CisTypKod.Add(QStringLiteral("0"), QStringLiteral("magistraliter"));
  CisTypKod.Add(QStringLiteral("1"), QStringLiteral("HVLP"), true);
  CisTypKod.Add(QStringLiteral("2"), QStringLiteral("IVLP"));

  auto *hlavni = new QVBoxLayout(this);
  hlavni->setContentsMargins(0, 0, 0, 0);
  auto *horni = new QToolBar(this);
  horni->setObjectName(QStringLiteral("TB_Recepty"));
  hlavni->addWidget(horni);
  Splitter_Recepty = new QSplitter(this);
  Splitter_Recepty->setObjectName(QStringLiteral("Splitter_Recepty"));
  Splitter_Recepty->setChildrenCollapsible(false);
  P_Prehled = new QWidget(Splitter_Recepty);
  P_Prehled->setObjectName(QStringLiteral("P_Prehled"));
  P_Prehled->setMinimumWidth(100);
  auto *lp = new QVBoxLayout(P_Prehled);
  lp->setContentsMargins(0, 0, 0, 0);
  L_PrehledReceptu = new QLabel(kTitulekPrehledu, P_Prehled);
  L_PrehledReceptu->setObjectName(QStringLiteral("L_PrehledReceptu"));
  G_Recepty = new TVkDBGrid(P_Prehled);
  G_Recepty->setObjectName(QStringLiteral("G_Recepty"));
  G_Recepty->setSelectionBehavior(QAbstractItemView::SelectRows);
  G_Recepty->setSelectionMode(QAbstractItemView::SingleSelection);
  G_Recepty->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_model = new TModelReceptu(this);
  G_Recepty->setModel(m_model);
  G_Recepty->setItemDelegateForColumn(TModelReceptu::SloupecNeplatny, new hx::prohlizece::TKresbaZaskrtnuti(1, G_Recepty));
  G_Recepty->setItemDelegateForColumn(TModelReceptu::SloupecERp, new hx::prohlizece::TKresbaZaskrtnuti(1, G_Recepty));
  lp->addWidget(L_PrehledReceptu);
  lp->addWidget(G_Recepty, 1);

  auto *pravy = new QWidget(Splitter_Recepty);
  pravy->setObjectName(QStringLiteral("P_Recept"));
  auto *lr = new QVBoxLayout(pravy);
  lr->setContentsMargins(0, 0, 0, 0);
  SB_Recept = new QScrollArea(pravy);
  SB_Recept->setObjectName(QStringLiteral("SB_Recept"));
  SB_Recept->setWidgetResizable(true);
  auto *formular = new QWidget(SB_Recept);
  auto *lf = new QVBoxLayout(formular);
  lf->addWidget(vytvorHlavicku());
  lf->addWidget(vytvorLek(1));
  lf->addWidget(vytvorLek(2));
  lf->addWidget(vytvorDolniPas());
  lf->addStretch();
  SB_Recept->setWidget(formular);
  lr->addWidget(SB_Recept, 1);
  auto *dolni = new QToolBar(pravy);
  dolni->setObjectName(QStringLiteral("TB_Recept"));
  lr->addWidget(dolni);
  Splitter_Recepty->addWidget(P_Prehled);
  Splitter_Recepty->addWidget(pravy);
  Splitter_Recepty->setStretchFactor(1, 1);
  hlavni->addWidget(Splitter_Recepty, 1);

  const auto akce = [this](QAction *&a, const char *nazev, const char *text, std::function<void()> f, const QKeySequence &k = {},
                           const char *napoveda = nullptr) {
    a = hx::ui::akceOkna(this, nazev, QString::fromUtf8(text), napoveda ? QString::fromUtf8(napoveda) : QString(), k);
    ACL_Recepty << a;
    connect(a, &QAction::triggered, this, [f] { f(); });
  };
  akce(Act_Recepty_Oprava, "Act_Recepty_Oprava", "Oprava receptu", [this] { OpravaReceptu(); }, QKeySequence(Qt::Key_F3));
  akce(Act_Recepty_Novy, "Act_Recepty_Novy", "Nový recept", [this] { NovyRecept(); }, QKeySequence(Qt::Key_F4));
  akce(Act_Recepty_NovyKopie, "Act_Recepty_NovyKopie", "Nový recept - kopie", [this] { NovyReceptKopie(); },
       QKeySequence(Qt::SHIFT | Qt::Key_F4));
  akce(Act_Recepty_Zrus, "Act_Recepty_Zrus", "Zrušení receptu", [this] { ZruseniReceptu(); }, QKeySequence(Qt::Key_F5));
  akce(Act_Recepty_Ulozeni, "Act_Recepty_Ulozeni", "Uložení receptu", [this] { UlozeniReceptu(); }, QKeySequence(Qt::Key_F2));
  akce(Act_Recepty_Zpet, "Act_Recepty_Zpet", "Zpět", [this] { ZpetRecept(); }, QKeySequence(Qt::Key_Escape),
       "Zpět bez uložení receptu");
  akce(Act_Recepty_Tisk, "Act_Recepty_Tisk", "Tisk receptu", [this] { TiskReceptu(); }, QKeySequence(Qt::Key_F9));
  akce(Act_Recepty_TiskHlavicky, "Act_Recepty_TiskHlavicky", "Tisk hlavičky receptu", [this] { TiskHlavickyReceptu(); });
  akce(Act_Recepty_NastaveniTiskuReceptu, "Act_Recepty_NastaveniTiskuReceptu", "Nastavení tisku receptu",
       [this] { NastaveniTiskuReceptu(); });
  akce(Act_Recepty_eRecept_ZalozPredpis, "Act_Recepty_eRecept_ZalozPredpis", "eRecept", [this] { OdeslaniEReceptu(); }, {},
       "Uložení eReceptu, tisk");
  akce(Act_Recepty_eRecept_StavPredpisu, "Act_Recepty_eRecept_StavPredpisu", "Stav eReceptu", [this] { StavEReceptu(); });
  akce(Act_Recepty_eRecept_AppPing, "Act_Recepty_eRecept_AppPing", "Test spojení s CÚER", [this] { TestSpojeniCUER(false); });
  akce(Act_Recepty_eRecept_AppPingZEP, "Act_Recepty_eRecept_AppPingZEP", "Test spojení s CÚER s podpisem",
       [this] { TestSpojeniCUER(true); });
  // The repository's windows: each created for the one call and released after it.
  akce(Act_Recepty_eRecept_Parametry, "Act_Recepty_eRecept_Parametry", "Parametry pro přístup k CÚER", [] {
    Vytvor_HX_F_ERPPAR01();
    if (HX_F_ERPPAR01)
      HX_F_ERPPAR01->ZmenaParametruCUER();
    Uvolni_HX_F_ERPPAR01();
  });
  akce(Act_Recepty_LogErp, "Act_Recepty_LogErp", "Přehled komunikace s CÚER", [this] {
    Vytvor_HX_F_LOGERP01();
    if (HX_F_LOGERP01)
      HX_F_LOGERP01->ZobrazLogErp(Akt_Rec_Recepty);
    Uvolni_HX_F_LOGERP01();
  });
  akce(Act_Recepty_LekovyZaznam, "Act_Recepty_LekovyZaznam", "Lékový záznam", [this] {
    Vytvor_HX_F_LEKZAZ01();
    if (HX_F_LEKZAZ01)
      HX_F_LEKZAZ01->ZobrazLekovyZaznam(Akt_Rec_Kartoteka());
    Uvolni_HX_F_LEKZAZ01();
  });
  akce(Act_Recepty_MinLeky1, "Act_Recepty_MinLeky1", "Dříve předepsané", [this] { MinLeky(1); }, {}, "Dříve předepsané léky");
  akce(Act_Recepty_MinLeky2, "Act_Recepty_MinLeky2", "Dříve předepsané", [this] { MinLeky(2); }, {}, "Dříve předepsané léky");
  akce(Act_Recepty_Mag1, "Act_Recepty_Mag1", "Magistralitér", [this] { Magistraliter(1); });
  akce(Act_Recepty_Mag2, "Act_Recepty_Mag2", "Magistralitér", [this] { Magistraliter(2); });
  akce(Act_Recepty_VyberKod1SUKL, "Act_Recepty_VyberKod1SUKL", "Výběr léčiva z číselníku SUKL",
       [this] { VyberKodLeku(1, QStringLiteral("SUKL")); });
  akce(Act_Recepty_VyberKod2SUKL, "Act_Recepty_VyberKod2SUKL", "Výběr léčiva z číselníku SUKL",
       [this] { VyberKodLeku(2, QStringLiteral("SUKL")); });
  akce(Act_Recepty_VyberKod1VZP, "Act_Recepty_VyberKod1VZP", "Výběr léčiva z číselníku VZP",
       [this] { VyberKodLeku(1, QStringLiteral("VZP")); });
  akce(Act_Recepty_VyberKod2VZP, "Act_Recepty_VyberKod2VZP", "Výběr léčiva z číselníku VZP",
       [this] { VyberKodLeku(2, QStringLiteral("VZP")); });
  akce(Act_Recepty_VychoziVyberSUKL, "Act_Recepty_VychoziVyberSUKL", "Číselníky SUKL",
       [this] { NastavVychoziTypCisLec(QStringLiteral("SUKL")); }, {}, "Výchozí - výběr léčiva z číselníku SUKL");
  akce(Act_Recepty_VychoziVyberVZP, "Act_Recepty_VychoziVyberVZP", "Číselníky VZP",
       [this] { NastavVychoziTypCisLec(QStringLiteral("VZP")); }, {}, "Výchozí - výběr léčiva z číselníku VZP");
  akce(Act_Recepty_Nastaveni, "Act_Recepty_Nastaveni", "Nastavení přehledu", [this] { NastaveniPrehledu(); }, {},
       "Nastavení přehledu - pořadí a viditelnost sloupců");
  akce(Act_Recepty_Filtr, "Act_Recepty_Filtr", "Nastavení výběru", [this] { NastaveniVyberu(); });
  akce(Act_Recepty_PresunRec_Pac, "Act_Recepty_PresunRec_Pac", "Jinému pacientovi", [] {}, {}, "Přesun receptu jinému pacientovi");
  akce(Act_Recepty_PresunRec_Prac, "Act_Recepty_PresunRec_Prac", "Na jiné pracoviště", [] {}, {},
       "Přesun receptu na jiné pracoviště");
  for (QAction *a : {Act_Recepty_VychoziVyberSUKL, Act_Recepty_VychoziVyberVZP})
    a->setCheckable(true);
  // The shortcuts answer anywhere on the page, the form's fields included.
  for (QAction *a : std::as_const(ACL_Recepty))
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);

  horni->addAction(Act_Recepty_Oprava);
  horni->addAction(Act_Recepty_Novy);
  horni->addAction(Act_Recepty_NovyKopie);
  horni->addAction(Act_Recepty_Zrus);
  horni->addSeparator();
  horni->addAction(Act_Recepty_NastaveniTiskuReceptu);
  horni->addAction(Act_Recepty_LekovyZaznam);
  auto *parametry = new QToolButton(horni);
  parametry->setObjectName(QStringLiteral("TB_eRecept_Parametry"));
  parametry->setDefaultAction(Act_Recepty_eRecept_Parametry);
  parametry->setPopupMode(QToolButton::MenuButtonPopup);
  auto *testy = new QMenu(parametry);
  testy->addAction(Act_Recepty_eRecept_AppPing);
  testy->addAction(Act_Recepty_eRecept_AppPingZEP);
  parametry->setMenu(testy);
  horni->addWidget(parametry);
  for (QAction *a : {Act_Recepty_Ulozeni, Act_Recepty_Zpet, Act_Recepty_Tisk, Act_Recepty_TiskHlavicky, Act_Recepty_eRecept_ZalozPredpis})
    dolni->addAction(a);

  PM_Recepty = new QMenu(this);
  PM_Recepty->setObjectName(QStringLiteral("PM_Recepty"));
  for (QAction *a : {Act_Recepty_eRecept_StavPredpisu, Act_Recepty_LogErp, Act_Recepty_Filtr, Act_Recepty_Nastaveni})
    PM_Recepty->addAction(a);
  G_Recepty->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(G_Recepty, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &p) { PM_Recepty->popup(G_Recepty->viewport()->mapToGlobal(p)); });
  PABar_Recepty = hx::desk::NabidkaStrany(
      this, QStringLiteral("&Recepty"), QStringLiteral("PABar_Recepty"),
      {{Act_Recepty_Oprava, Act_Recepty_Novy, Act_Recepty_NovyKopie, Act_Recepty_Zrus},
       {Act_Recepty_NastaveniTiskuReceptu, Act_Recepty_Tisk, Act_Recepty_TiskHlavicky},
       {Act_Recepty_Ulozeni, Act_Recepty_Zpet},
       {Act_Recepty_eRecept_StavPredpisu, Act_Recepty_LogErp},
       {Act_Recepty_Nastaveni, Act_Recepty_Filtr}});

  for (int slot = 1; slot <= 2; ++slot) {
    TOvladaniLeku &c = Leky[size_t(slot - 1)];
    c.PM_Kod = new QMenu(c.E_Kod);
    c.PM_Kod->addAction(slot == 1 ? Act_Recepty_VyberKod1SUKL : Act_Recepty_VyberKod2SUKL);
    c.PM_Kod->addAction(slot == 1 ? Act_Recepty_VyberKod1VZP : Act_Recepty_VyberKod2VZP);
    QMenu *vychozi = c.PM_Kod->addMenu(QStringLiteral("Nastavení výchozího výběru"));
    vychozi->addAction(Act_Recepty_VychoziVyberSUKL);
    vychozi->addAction(Act_Recepty_VychoziVyberVZP);
    c.E_Kod->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(c.E_Kod, &QWidget::customContextMenuRequested, this,
            [m = c.PM_Kod, e = c.E_Kod](const QPoint &p) { m->popup(e->mapToGlobal(p)); });
    connect(c.B_Mag, &QPushButton::clicked, slot == 1 ? Act_Recepty_Mag1 : Act_Recepty_Mag2, &QAction::trigger);
    connect(c.BitBtn, &QPushButton::clicked, slot == 1 ? Act_Recepty_MinLeky1 : Act_Recepty_MinLeky2, &QAction::trigger);
  }

  auto *udalosti = new TUdalostiPoli(this, [this](QObject *o, QEvent *e) {
    if (e->type() == QEvent::FocusIn && AktRezim == RezimUpravaReceptu) {
      if (o == E_ICP)
        QMetaObject::invokeMethod(this, [this] { VstupDoICP(); }, Qt::QueuedConnection);
      else if (o == E_Stred)
        QMetaObject::invokeMethod(this, [this] { NastavStrediskoLekare(false); }, Qt::QueuedConnection);
    }
    if (o == CB_ErpPruvodka && e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Delete &&
        CB_ErpPruvodka->isEnabled()) {
      CB_ErpPruvodka->setCurrentIndex(-1);
      return true;
    }
    return false;
  });
  for (QObject *o : {static_cast<QObject *>(E_ICP), static_cast<QObject *>(E_Stred), static_cast<QObject *>(CB_ErpPruvodka)})
    o->installEventFilter(udalosti);
  // The list never takes the whole page: the prescription keeps at least 20 pixels of it.
  Splitter_Recepty->installEventFilter(new TUdalostiPoli(this, [this](QObject *, QEvent *e) {
    if (e->type() == QEvent::Resize)
      P_Prehled->setMaximumWidth(std::max(P_Prehled->minimumWidth(), Splitter_Recepty->width() - 20));
    return false;
  }));

  connect(G_Recepty->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
    if (!datoveZmeny && PacientOtevren() && AktRezim == RezimProhlizeniReceptu)
      ZobrazAktRadek();
  });

  m_rozlozeniGridu = NactiNastaveniGridu(this, G_Recepty);
  const int sirka = hx::desk::NactiVelikostPanelu(objectName(), QStringLiteral("Prehled_Width"), 100);
  hx::desk::RozdelSirku(Splitter_Recepty, sirka > 0 ? sirka : 300);
  TRec_Params vychozi{objectName(), QStringLiteral("Vychozi_TypCisLec"), {}};
  const QString typ = NactiParametr(vychozi) ? vychozi.paramValue.trimmed() : QString();
  Vychozi_TypCisLec = typ == QLatin1String("VZP") ? typ : QStringLiteral("SUKL");
  NastavVychoziTypCisLec(Vychozi_TypCisLec);
  HX_F_DESK13_Filtr.NactiParametry(objectName());
  for (QAction *a : std::as_const(ACL_Recepty))
    a->setEnabled(false);
  VycistiRecept();
  NastavPrvky();
}

void THX_F_DESK13::FrameDestroy() {
  if (G_Recepty) {
    UlozNastaveniGridu(this, G_Recepty);
    HX_F_DESK13_Filtr.UlozParametry(objectName());
    if (BylaZobrazena())
      UlozParametr({objectName(), QStringLiteral("Prehled_Width"), QString::number(P_Prehled->width())});
  }
  m_zamek.reset();
  eRp_Lekar.reset();
  TStranaDesky::FrameDestroy();
}

void THX_F_DESK13::NastavVychoziTypCisLec(const QString &typCisLec) {
  Vychozi_TypCisLec = typCisLec == QLatin1String("VZP") ? typCisLec : QStringLiteral("SUKL");
  const bool sukl = Vychozi_TypCisLec == QLatin1String("SUKL");
  UlozParametr({objectName(), QStringLiteral("Vychozi_TypCisLec"), Vychozi_TypCisLec});
  // The speed button beside a code field picks from the default codebook, as the field's own button does.
  Leky[0].SB_Kod->setToolTip((sukl ? Act_Recepty_VyberKod1SUKL : Act_Recepty_VyberKod1VZP)->text());
  Leky[1].SB_Kod->setToolTip((sukl ? Act_Recepty_VyberKod2SUKL : Act_Recepty_VyberKod2VZP)->text());
  Act_Recepty_VychoziVyberSUKL->setChecked(sukl);
  Act_Recepty_VychoziVyberVZP->setChecked(!sukl);
}

// ---- list ----------------------------------------------------------------------------------------------------------

TRadekReceptu THX_F_DESK13::aktualniRadek() const {
  const int i = G_Recepty->currentIndex().row();
  return i >= 0 && i < m_model->radky().size() ? m_model->radky().at(i) : TRadekReceptu{};
}

void THX_F_DESK13::ZobrazRecepty(const TRec_Recepty &rec) {
  datoveZmeny = true;
  QList<TRadekReceptu> radky;
  const QString filtr = HX_F_DESK13_Filtr.SestavFiltrSQL();
  const bool otevren = PacientOtevren();
  if (otevren) {
    try {
      radky = NactiRecepty(ADO_Spojeni.db(), Akt_Rec_Kartoteka().id, HX_F_DM ? HX_F_DM->Rec_Akt_Pracoviste.kod : QString(), filtr);
    } catch (const EHX_Databaze &e) {
      ZobrazChybu(kTitulekPrehledu, e.zprava());
    }
  }
  m_model->nastav(radky);
  // Without a stored layout the columns take the width of what they show, once: the first list with rows sets them,
  // and later lists keep them (the user may widen a column).
  if (!m_rozlozeniGridu && !radky.isEmpty()) {
    G_Recepty->resizeColumnsToContents();
    m_rozlozeniGridu = true;
  }
  int radek = radky.isEmpty() ? -1 : 0;
  if (rec.id.isNull())
    radek = int(radky.size()) - 1;
  else
    for (int i = 0; i < radky.size(); ++i)
      if (radky.at(i).rec.id == rec.id)
        radek = i;
  if (radek >= 0)
    G_Recepty->setCurrentIndex(m_model->index(radek, 2));
  L_PrehledReceptu->setText(otevren && !filtr.isEmpty() ? kTitulekPrehledu + QStringLiteral(" (výběr)") : kTitulekPrehledu);
  datoveZmeny = false;
  if (radek >= 0)
    ZobrazAktRadek();
  else
    VycistiRecept();
  if (otevren && isVisible())
    G_Recepty->setFocus();
  NastavAkce();
  NastavPrvky();
}

void THX_F_DESK13::ZobrazAktRadek() {
  const TRadekReceptu r = aktualniRadek();
  Akt_Rec_Recepty = r.rec;
  Akt_Rec_ReceptyCisla = r.cislo;
  Tab_Rec_ReceptyLeky = {};
  try {
    if (!r.rec.id.isNull())
      Tab_Rec_ReceptyLeky = NactiLekyReceptu(ADO_Spojeni.db(), r.rec.id);
  } catch (const EHX_Databaze &e) {
    ZobrazChybu(kTitulekPrehledu, e.zprava());
  }
  SB_Recept->verticalScrollBar()->setValue(0);
  ZobrazUdajeReceptu(Akt_Rec_Recepty, Akt_Rec_ReceptyCisla, Tab_Rec_ReceptyLeky);
  for (int slot = 1; slot <= 2; ++slot) {
    NastavTypLeku(slot);
    const TRec_ReceptyLeky &l = Tab_Rec_ReceptyLeky[size_t(slot - 1)];
    NastavBarvuLeku(slot, l.typKod == QLatin1String("1") && KontrolaPozitivnihoListu()
                              ? ZjistiPozitivniList(l, Akt_Rec_Recepty.datRecept)
                              : -1);
  }
}

// ---- enabling --------------------------------------------------------------------------------------------------------

void THX_F_DESK13::NastavAkce() {
  if (!m_aktivni)
    return;
  const bool pacient = PacientOtevren();
  const bool edit = AktRezim == RezimUpravaReceptu;
  const bool radek = G_Recepty->currentIndex().isValid() && !aktualniRadek().rec.id.isNull();
  const auto povol = [](std::initializer_list<QAction *> akce, bool ano) {
    for (QAction *a : akce)
      a->setEnabled(ano);
  };
  const bool prohlizeni = pacient && !edit;
  povol({Act_Recepty_Novy}, prohlizeni);
  povol({Act_Recepty_Oprava, Act_Recepty_NovyKopie, Act_Recepty_Zrus, Act_Recepty_PresunRec_Pac, Act_Recepty_PresunRec_Prac},
        prohlizeni && radek);
  povol({Act_Recepty_Ulozeni, Act_Recepty_Zpet, Act_Recepty_MinLeky1, Act_Recepty_MinLeky2}, pacient && edit);
  povol({Act_Recepty_Tisk, Act_Recepty_eRecept_ZalozPredpis}, pacient && (edit || radek));
  if (!edit)
    povol({Act_Recepty_TiskHlavicky}, pacient);
  povol({Act_Recepty_LekovyZaznam}, pacient);
  povol({Act_Recepty_Nastaveni, Act_Recepty_Filtr}, !pacient || !edit);
  povol({Act_Recepty_eRecept_StavPredpisu, Act_Recepty_LogErp, Act_Recepty_eRecept_AppPing, Act_Recepty_eRecept_AppPingZEP,
         Act_Recepty_eRecept_Parametry, Act_Recepty_NastaveniTiskuReceptu, Act_Recepty_VychoziVyberSUKL,
         Act_Recepty_VychoziVyberVZP},
        true);
}

void THX_F_DESK13::NastavPrvky() {
  const bool pacient = PacientOtevren();
  const bool edit = pacient && AktRezim == RezimUpravaReceptu;
  G_Recepty->setEnabled(pacient && !edit);
  QList<QWidget *> vse = {E_KodPoj, E_CisPojist, E_DatRecept, E_ICP, E_Stred, E_PocetVydani, E_PlatiDnu, CB_Pohotovost,
                          CB_NeodkladnaPece, CB_ErpPruvodka, E_ErpPruvodka_MobTelefon, E_ErpPruvodka_Email};
  for (const TOvladaniLeku &c : Leky)
    vse << c.CB_TypKod << c.E_Kod << c.SB_Kod << c.E_Poc << c.CB_Uhrada << c.E_Dia << c.CB_Nezamenovat << c.CB_ZvysenaUhrada
        << c.E_Naz << c.E_Lim << c.E_Ome << c.E_Max << c.E_Dop << c.E_DS << c.B_Mag << c.BitBtn;
  for (QWidget *w : std::as_const(vse))
    w->setEnabled(pacient);
  for (QAction *a : {Act_Recepty_VyberKod1SUKL, Act_Recepty_VyberKod2SUKL, Act_Recepty_VyberKod1VZP, Act_Recepty_VyberKod2VZP})
    a->setEnabled(edit);
  const auto cteni = [edit](QLineEdit *e) { e->setReadOnly(!edit); };
  for (QLineEdit *e : {E_KodPoj, static_cast<QLineEdit *>(E_ICP), static_cast<QLineEdit *>(E_Stred), E_ErpPruvodka_MobTelefon,
                       E_ErpPruvodka_Email})
    cteni(e);
  E_DatRecept->setReadOnly(!edit);
  E_PocetVydani->setReadOnly(!edit);
  E_PlatiDnu->setReadOnly(!edit);
  E_CisPojist->setReadOnly(true);
  for (QWidget *w : {static_cast<QWidget *>(CB_Pohotovost), static_cast<QWidget *>(CB_NeodkladnaPece),
                     static_cast<QWidget *>(CB_ErpPruvodka)})
    w->setEnabled(edit);
  for (int slot = 1; slot <= 2; ++slot) {
    TOvladaniLeku &c = Leky[size_t(slot - 1)];
    cteni(c.E_Kod);
    cteni(c.E_Dia);
    cteni(c.E_DS);
    c.E_Poc->setReadOnly(!edit);
    for (QWidget *w : {static_cast<QWidget *>(c.CB_TypKod), static_cast<QWidget *>(c.CB_Uhrada),
                       static_cast<QWidget *>(c.CB_Nezamenovat), static_cast<QWidget *>(c.CB_ZvysenaUhrada),
                       static_cast<QWidget *>(c.BitBtn), static_cast<QWidget *>(c.SB_Kod)})
      w->setEnabled(edit);
    for (QLineEdit *e : {c.E_Lim, c.E_Ome, c.E_Max, c.E_Dop})
      e->setReadOnly(true);
    if (pacient)
      NastavTypLeku(slot);
  }
}

void THX_F_DESK13::NastavTypLeku(int slot) {
  TOvladaniLeku &c = Leky[size_t(slot - 1)];
  const bool edit = PacientOtevren() && AktRezim == RezimUpravaReceptu;
  const bool magistr = kodKomba(c.CB_TypKod) == QLatin1String("0");
  for (QWidget *w : {static_cast<QWidget *>(c.L_Kod), static_cast<QWidget *>(c.E_Kod), static_cast<QWidget *>(c.SB_Kod),
                     static_cast<QWidget *>(c.L_Poc), static_cast<QWidget *>(c.E_Poc)})
    w->setVisible(!magistr);
  c.E_Kod->setEnabled(!magistr && edit);
  c.SB_Kod->setEnabled(!magistr && edit);
  c.E_Poc->setEnabled(!magistr && PacientOtevren());
  c.E_Naz->setReadOnly(!(magistr && edit));
  c.B_Mag->setVisible(magistr);
  c.B_Mag->setEnabled(magistr && edit);
  (slot == 1 ? Act_Recepty_Mag1 : Act_Recepty_Mag2)->setEnabled(magistr && edit);
}

void THX_F_DESK13::NastavPruvodku() {
  const QString k = kodKomba(CB_ErpPruvodka);
  L_ErpPruvodka_MobTelefon->setVisible(k == QLatin1String("SMS"));
  E_ErpPruvodka_MobTelefon->setVisible(k == QLatin1String("SMS"));
  L_ErpPruvodka_Email->setVisible(k == QLatin1String("EMAIL"));
  E_ErpPruvodka_Email->setVisible(k == QLatin1String("EMAIL"));
}

// ---- the page on the desk ------------------------------------------------------------------------------------------

void THX_F_DESK13::AktivaceRecepty() {
  m_aktivni = true;
  hx::desk::PujcTlacitka(ParentForm, {Act_Recepty_Oprava, Act_Recepty_Novy, Act_Recepty_Zrus, Act_Recepty_Nastaveni, Act_Recepty_Filtr});
  if (AktRezim == RezimUpravaReceptu) {
    NastavPrvky();
  } else {
    AktRezim = RezimProhlizeniReceptu;
    NastavPrvky();
    ZobrazRecepty(Akt_Rec_Recepty);
  }
  ObnovAktivniPrvek();
  NastavAkce();
}

bool THX_F_DESK13::DeaktivaceRecepty() {
  ZapamatujAktivniPrvek();
  hx::desk::VratTlacitka(ParentForm, {Act_Recepty_Oprava, Act_Recepty_Novy, Act_Recepty_Zrus, Act_Recepty_Nastaveni, Act_Recepty_Filtr});
  m_aktivni = false;
  for (QAction *a : std::as_const(ACL_Recepty))
    a->setEnabled(false);
  return true;
}

bool THX_F_DESK13::UzavreniPacienta() {
  if (AktRezim != RezimUpravaReceptu) {
    Akt_Rec_Recepty = {};
    return true;
  }
  PrenesDopredu();
  if (!ZpetRecept())
    return false;
  VycistiRecept();
  NastavPrvky();
  Akt_Rec_Recepty = {};
  return true;
}

void THX_F_DESK13::AktualizaceKarty() {
  NastavPrvky();
  if (!PacientOtevren())
    Akt_Rec_Recepty = {};
  ZobrazRecepty(Akt_Rec_Recepty);
}

// ---- showing and reading the form ----------------------------------------------------------------------------------

void THX_F_DESK13::VycistiRecept() {
  TRec_Recepty r{};
  r.datRecept = TDateTime::today();
  TLekyReceptu leky{};
  ZobrazUdajeReceptu(r, {}, leky);
  for (int slot = 1; slot <= 2; ++slot)
    NastavBarvuLeku(slot, -1);
}

void THX_F_DESK13::ZobrazUdajeReceptu(const TRec_Recepty &rec, const TRec_ReceptyCisla &cislo, const TLekyReceptu &leky) {
  PlneniPoli = true;
  E_KodPoj->setText(rec.kodPoj);
  E_CisPojist->setText(rec.cisPojist.size() == 10 ? rec.cisPojist.left(6) + QLatin1Char('-') + rec.cisPojist.mid(6) : rec.cisPojist);
  E_DatRecept->setDatum(rec.datRecept.isNull() || rec.datRecept.days() <= 0 ? TDateTime::today() : rec.datRecept.datePart());
  E_ICP->setText(rec.icp);
  E_Stred->setText(rec.stred);
  E_PocetVydani->setValue(rec.pocetVydani > 0 ? rec.pocetVydani : 1);
  E_PlatiDnu->setValue(!rec.platnostDo.isNull() ? rec.datRecept.datePart().daysTo(rec.platnostDo.datePart()) : 14);
  CB_Pohotovost->setChecked(rec.pohotovost);
  CB_NeodkladnaPece->setChecked(rec.neodkladnaPece);
  nastavKombo(CB_ErpPruvodka, rec.eRpPruvodka);
  E_ErpPruvodka_MobTelefon->setText(rec.mobTelefon);
  E_ErpPruvodka_Email->setText(rec.email);
  NastavPruvodku();
  L_eRpId->setVisible(!rec.erpIdDokladu.isEmpty());
  L_eRpId->setText(rec.erpIdDokladu.isEmpty() ? QString() : QStringLiteral("eRecept ID - ") + rec.erpIdDokladu);
  L_IdReceptu->setVisible(rec.erpIdDokladu.isEmpty() && !cislo.idReceptu.isEmpty());
  L_IdReceptu->setText(cislo.idReceptu);
  PlneniPoli = false;
  for (int slot = 1; slot <= 2; ++slot)
    ZobrazLek(leky[size_t(slot - 1)], slot);
}

void THX_F_DESK13::ZobrazLek(const TRec_ReceptyLeky &lek, int slot) {
  TOvladaniLeku &c = Leky[size_t(slot - 1)];
  PlneniPoli_Lek = true;
  nastavKombo(c.CB_TypKod, lek.typKod);
  c.E_TypCis->setText(lek.typCisLec);
  c.E_Kod->setText(lek.kod);
  c.E_Poc->setValue(lek.poc);
  nastavKombo(c.CB_Uhrada, lek.uhrada);
  c.E_Dia->setText(lek.dia);
  c.CB_Nezamenovat->setChecked(lek.nezamenovat);
  c.CB_ZvysenaUhrada->setChecked(lek.zvysenaUhrada);
  c.E_Naz->setText(spojNazev(lek.naz, lek.dop));
  c.E_Lim->setText(lek.lim);
  c.E_Ome->setText(lek.ome);
  // The amounts are kept exact; the fields show them to the haléř.
  Tab_Rec_ReceptyLeky[size_t(slot - 1)] = lek;
  const TCastkyLeku castky = CastkyLeku(lek);
  c.E_Max->setText(castky.pojistovna.toString(2));
  c.E_Dop->setText(castky.doplatek.toString(2));
  c.E_DS->setText(lek.ds);
  PlneniPoli_Lek = false;
}

TRec_ReceptyLeky THX_F_DESK13::NactiLek(int slot) const {
  const TOvladaniLeku &c = Leky[size_t(slot - 1)];
  TRec_ReceptyLeky l{};
  l.poradi = slot;
  l.typKod = kodKomba(c.CB_TypKod);
  if (l.typKod == QLatin1String("1") || l.typKod == QLatin1String("2")) {
    const TCastkyLeku castky = CastkyLeku(Tab_Rec_ReceptyLeky[size_t(slot - 1)]);
    l.typCisLec = c.E_TypCis->text();
    l.kod = c.E_Kod->text().trimmed();
    l.poc = c.E_Poc->value();
    l.lim = c.E_Lim->text();
    l.ome = c.E_Ome->text();
    l.maxi = castky.pojistovna;
    l.mfc = castky.pojistovna + castky.doplatek;
  }
  l.uhrada = kodKomba(c.CB_Uhrada);
  l.dia = c.E_Dia->text().trimmed().toUpper();
  l.nezamenovat = c.CB_Nezamenovat->isChecked();
  l.zvysenaUhrada = c.CB_ZvysenaUhrada->isChecked();
  l.naz = c.E_Naz->text();
  l.ds = c.E_DS->text();
  return l;
}

void THX_F_DESK13::NactiRecept(TRec_Recepty &rec, TLekyReceptu &leky) {
  rec.kodPoj = E_KodPoj->text().trimmed();
  rec.cisPojist = QString(E_CisPojist->text()).remove(QLatin1Char('-')).trimmed();
  rec.datRecept = E_DatRecept->Datum();
  rec.icp = E_ICP->text().trimmed();
  rec.stred = E_Stred->text().trimmed();
  const TRec_Kartoteka p = Akt_Rec_Kartoteka_Refresh();
  rec.prijmeni = p.prijmeni;
  rec.jmeno = p.jmeno;
  rec.titul = p.titul;
  rec.ulice = p.tUlice;
  rec.obec = p.tObec;
  rec.psc = p.tPSC;
  rec.pocetVydani = E_PocetVydani->value();
  rec.platnostDo = rec.datRecept.isNull() ? TDateTime() : rec.datRecept.datePart().addDays(E_PlatiDnu->value());
  rec.pohotovost = CB_Pohotovost->isChecked();
  rec.neodkladnaPece = CB_NeodkladnaPece->isChecked();
  rec.eRpPruvodka = kodKomba(CB_ErpPruvodka);
  rec.mobTelefon = E_ErpPruvodka_MobTelefon->text();
  rec.email = E_ErpPruvodka_Email->text();
  leky = {NactiLek(1), NactiLek(2)};
}

// ---- lines ---------------------------------------------------------------------------------------------------------

void THX_F_DESK13::PrepocitejLek(int slot) {
  if (PlneniPoli_Lek)
    return;
  TRec_ReceptyLeky l = NactiLek(slot);
  if (l.typKod.isEmpty())
    return;
  hx::recepty::PrepocitejLek(l, E_DatRecept->Datum(), slot == 1 ? ZmenaUhrada1 : ZmenaUhrada2);
  ZobrazLek(l, slot);
}

void THX_F_DESK13::ZmenaKodu(int slot) {
  if (PlneniPoli_Lek)
    return;
  TOvladaniLeku &c = Leky[size_t(slot - 1)];
  try {
    const TDateTime datum = E_DatRecept->Datum();
    if (datum.isNull() || !JeUplnyKodLeku(c.E_Kod->text().trimmed(), datum)) {
      NastavBarvuLeku(slot, -1);
      return;
    }
    c.E_TypCis->setText(Vychozi_TypCisLec);
    (slot == 1 ? ZmenaUhrada1 : ZmenaUhrada2) = false;
    PrepocitejLek(slot);
    if (KontrolaPozitivnihoListu()) {
      NastavBarvuLeku(slot, ZjistiPozitivniList(NactiLek(slot), datum));
      KontrolaPozitivnihoListuLeku(slot);
    }
  } catch (...) {
    // A code being typed never stops the prescriber.
  }
}

void THX_F_DESK13::NastavBarvuLeku(int slot, qint32 stav) {
  QWidget *p = Leky[size_t(slot - 1)].P_Lek;
  QPalette pal = p->palette();
  // The light green and light red of the positive list; everything else the button face.
  const QColor barva = stav == 0 ? QColor(0xC0, 0xDC, 0xC0) : stav == 1 ? QColor(0xDC, 0xC0, 0xC0) : palette().color(QPalette::Button);
  pal.setColor(QPalette::Window, barva);
  p->setPalette(pal);
  p->setProperty("stavPozitivnihoListu", stav);
}

void THX_F_DESK13::KontrolaPozitivnihoListuLeku(int slot) {
  TOvladaniLeku &c = Leky[size_t(slot - 1)];
  QString atc;
  const TRec_ReceptyLeky l = NactiLek(slot);
  if (ZjistiPozitivniList(l, E_DatRecept->Datum(), &atc) != 1)
    return;
  const QString titulek = QStringLiteral("Kontrola pozitivního listu");
  const QString nazev = NactiCiselnikLeku(l.typCisLec, l.typKod, l.kod, E_DatRecept->Datum()).naz;
  for (;;) {
    if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, titulek,
                                    l.kod + QStringLiteral(" - ") + nazev +
                                        QStringLiteral("\n\nPožadovaný přípravek se nenalézá na pozitivním listu!\n\nOpravdu si "
                                                       "přejete použít tento přípravek?"),
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) == QMessageBox::Yes) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Warning, titulek,
                                  QStringLiteral("Byl vybrán přípravek, který není umístěn na pozitivním listu!")});
      return;
    }
    TRec_PozitivniListy vybrany{};
    if (hx::ciselniky::VyberPozitivniList(Vychozi_TypCisLec, atc, vybrany)) {
      c.E_Kod->setText(vybrany.kod);
      return;
    }
  }
}

void THX_F_DESK13::KontrolaPozitivnihoListuKopie() {
  if (!KontrolaPozitivnihoListu())
    return;
  QList<TRec_ReceptyLeky> mimo;
  for (int slot = 1; slot <= 2; ++slot) {
    TRec_ReceptyLeky l = NactiLek(slot);
    const qint32 stav = ZjistiPozitivniList(l, E_DatRecept->Datum());
    NastavBarvuLeku(slot, stav);
    if (stav == 1) {
      l.naz = NactiCiselnikLeku(l.typCisLec, l.typKod, l.kod, E_DatRecept->Datum()).naz;
      mimo << l;
    }
  }
  const QString text = TextKontrolyPozitivnihoListuKopie(mimo);
  if (!text.isEmpty())
    hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Kontrola pozitivního listu"), text});
}

bool THX_F_DESK13::VyberKodLeku(int slot, const QString &typCisLec) {
  TOvladaniLeku &c = Leky[size_t(slot - 1)];
  const QString druh = kodKomba(c.CB_TypKod);
  const bool sukl = typCisLec == QLatin1String("SUKL");
  bool vybrano = false;
  if (druh == QLatin1String("1"))
    vybrano = sukl ? hx::ciselniky::VyberKodCisSLP_ComboEdit(c.E_Kod) : hx::ciselniky::VyberKodCisHVL_ComboEdit(c.E_Kod);
  else if (druh == QLatin1String("2"))
    vybrano = sukl ? hx::ciselniky::VyberKodCisSIPLP_ComboEdit(c.E_Kod) : hx::ciselniky::VyberKodCisIVL_ComboEdit(c.E_Kod);
  if (vybrano)
    c.E_TypCis->setText(typCisLec);
  return vybrano;
}

void THX_F_DESK13::MinLeky(int slot) {
  TRec_ReceptyLeky vybrany{};
  bool ok = false;
  {
    THX_F_DESK132 okno(this);
    okno.pacId = Akt_Rec_Kartoteka().id;
    okno.pracoviste = HX_F_DM ? HX_F_DM->Rec_Akt_Pracoviste.kod : QString();
    ok = okno.ZobrazLeky(vybrany);
  }
  if (!ok)
    return;
  TOvladaniLeku &c = Leky[size_t(slot - 1)];
  PlneniPoli_Lek = true;
  nastavKombo(c.CB_TypKod, vybrany.typKod);
  c.E_Naz->setText(vybrany.naz);
  nastavKombo(c.CB_Uhrada, vybrany.uhrada.isEmpty() ? QStringLiteral("C") : vybrany.uhrada);
  c.E_Poc->setValue(vybrany.poc);
  c.E_DS->setText(vybrany.ds);
  PlneniPoli_Lek = false;
  QString kod = vybrany.kod;
  if (E_DatRecept->Datum().datePart() >= TDateTime::fromDate(2006, 7, 1) && kod.size() == 5)
    kod = QStringLiteral("00") + kod;
  c.E_Kod->setText(kod);
  NastavTypLeku(slot);
  (vybrany.typKod == QLatin1String("0") ? static_cast<QWidget *>(c.E_Naz) : static_cast<QWidget *>(c.E_Poc))->setFocus();
}

void THX_F_DESK13::Magistraliter(int slot) {
  TRec_Magistr m{};
  Vytvor_HX_F_DESK23();
  const bool ok = HX_F_DESK23 && HX_F_DESK23->VyberLek(m);
  Uvolni_HX_F_DESK23();
  if (!ok)
    return;
  TOvladaniLeku &c = Leky[size_t(slot - 1)];
  c.E_Naz->setText(m.textLek);
  c.E_DS->setText(m.ds);
  c.E_Naz->setFocus();
}

// ---- header --------------------------------------------------------------------------------------------------------

void THX_F_DESK13::ZmenaData() {
  if (AktRezim != RezimUpravaReceptu)
    return;
  TRec_KartotekaPojisteni p{};
  p.pacId = Akt_Rec_Kartoteka().id;
  p.datz = E_DatRecept->Datum();
  try {
    if (p.pacId && !p.datz.isNull() && NactiRec_KartotekaPojisteni(p)) {
      if (E_KodPoj->text() != p.kodPoj)
        E_KodPoj->setText(p.kodPoj);
      const QString cis = p.cisPojist.size() == 10 ? p.cisPojist.left(6) + QLatin1Char('-') + p.cisPojist.mid(6) : p.cisPojist;
      if (E_CisPojist->text() != cis)
        E_CisPojist->setText(cis);
    }
  } catch (const EHX_Databaze &e) {
    ZobrazChybu(QStringLiteral("Datum receptu"), e.zprava());
  }
}

void THX_F_DESK13::VstupDoICP() {
  const QString t = E_ICP->text();
  if (t.size() != 8)
    return;
  if (t.mid(2) == QLatin1String("000000"))
    E_ICP->setSelection(2, 6);
  else if (t.mid(5) == QLatin1String("000"))
    E_ICP->setSelection(5, 3);
}

void THX_F_DESK13::NastavStrediskoLekare(bool vzdy) {
  const bool volba = vzdy || (HX_F_DM && HX_F_DM->Rec_Param_DokPoj.StrediskoLekareNastavovatVzdy);
  if (!E_Stred->text().trimmed().isEmpty() && !volba)
    return;
  TRec_CisLek l{};
  l.kod_icl = E_ICP->text().trimmed();
  l.datz = E_DatRecept->Datum();
  try {
    if (!l.kod_icl.isEmpty() && !l.datz.isNull() && NactiRec_CisLek(l) && (E_Stred->text().trimmed().isEmpty() || volba))
      E_Stred->setText(l.kod_var);
  } catch (const EHX_Databaze &) {
  }
  E_Stred->selectAll();
}

// ---- editing -------------------------------------------------------------------------------------------------------

void THX_F_DESK13::ZobrazChybu(const QString &titulek, const QString &text) {
  hx::ui::zobrazZpravu(this, {QMessageBox::Critical, titulek, text});
}

void THX_F_DESK13::VychoziHlavicka(TRec_Recepty &rec, TDateTime den, bool mobilBezMezer) {
  rec.datRecept = den;
  rec.platnostDo = den.addDays(14);
  TRec_KartotekaPojisteni p{};
  p.pacId = Akt_Rec_Kartoteka().id;
  p.datz = den;
  rec.kodPoj.clear();
  rec.cisPojist.clear();
  if (p.pacId && NactiRec_KartotekaPojisteni(p)) {
    rec.kodPoj = p.kodPoj;
    rec.cisPojist = p.cisPojist;
  }
  rec.icp = HX_F_DM ? HX_F_DM->Rec_Param_DokPoj.ICP : QString();
  rec.stred = HX_F_DM ? HX_F_DM->Rec_Param_DokPoj.Stredisko : QString();
  TRec_CisLek l{};
  l.kod_icl = rec.icp;
  l.datz = den;
  if (!rec.icp.isEmpty() && NactiRec_CisLek(l) && rec.stred.isEmpty())
    rec.stred = l.kod_var;
  const TRec_Kartoteka k = Akt_Rec_Kartoteka();
  rec.eRpPruvodka = k.eRpPruvodka;
  rec.mobTelefon = mobilBezMezer ? jenCislice(k.tMobTelefon) : k.tMobTelefon;
  rec.email = k.tEmail;
}

void THX_F_DESK13::ZacniEditaci(TTypOperace operace) {
  TypOperace = operace;
  AktRezim = RezimUpravaReceptu;
  ZmenaUhrada1 = ZmenaUhrada2 = false;
  NastavPrvky();
  NastavAkce();
  SB_Recept->verticalScrollBar()->setValue(0);
}

void THX_F_DESK13::UkonciEditaci() {
  m_zamek.reset();
  AktRezim = RezimProhlizeniReceptu;
  NastavPrvky();
}

void THX_F_DESK13::NastavFokusNovy() {
  const bool predvyplneno = !E_ICP->text().trimmed().isEmpty() && !E_Stred->text().trimmed().isEmpty();
  const bool zastavit = HX_F_DM && HX_F_DM->Rec_Param_DokPoj.VzdyZastavitNaICP;
  if (predvyplneno && !zastavit) {
    const TOvladaniLeku &c = Leky[0];
    (kodKomba(c.CB_TypKod) == QLatin1String("0") ? static_cast<QWidget *>(c.E_Naz) : static_cast<QWidget *>(c.E_Kod))->setFocus();
  } else {
    E_ICP->setFocus();
  }
}

void THX_F_DESK13::NovyRecept() {
  if (!PacientOtevren() || AktRezim == RezimUpravaReceptu)
    return;
  try {
    m_zamek = std::make_unique<hx::data::ZamekRadku>(ADO_SpojeniUpdate.db());
    m_zamek->zahaj();
    ZacniEditaci(OperaceNovy);
    TRec_Recepty r{};
    VychoziHlavicka(r, TDateTime::today(), true);
    Akt_Rec_Recepty = r;
    Akt_Rec_ReceptyCisla = {};
    TLekyReceptu leky{VychoziLek(1, Vychozi_TypCisLec), VychoziLek(2, Vychozi_TypCisLec)};
    ZobrazUdajeReceptu(r, {}, leky);
    for (int slot = 1; slot <= 2; ++slot) {
      NastavTypLeku(slot);
      NastavBarvuLeku(slot, -1);
    }
    NastavFokusNovy();
  } catch (const EHX_Databaze &e) {
    UkonciEditaci();
    ZobrazChybu(QStringLiteral("Nový recept"), e.zprava());
  }
}

void THX_F_DESK13::NovyReceptKopie() {
  const TRadekReceptu zdroj = aktualniRadek();
  if (zdroj.rec.id.isNull() || AktRezim == RezimUpravaReceptu)
    return;
  try {
    TLekyReceptu leky = NactiLekyReceptu(ADO_Spojeni.db(), zdroj.rec.id);
    m_zamek = std::make_unique<hx::data::ZamekRadku>(ADO_SpojeniUpdate.db());
    m_zamek->zahaj();
    ZacniEditaci(OperaceNovy);
    TRec_Recepty r{};
    r.pocetVydani = zdroj.rec.pocetVydani;
    r.pohotovost = zdroj.rec.pohotovost;
    r.neodkladnaPece = zdroj.rec.neodkladnaPece;
    r.delegovanaPreskripce = zdroj.rec.delegovanaPreskripce;
    r.delegovanaPreskripceICP = zdroj.rec.delegovanaPreskripceICP;
    VychoziHlavicka(r, TDateTime::today(), false);
    Akt_Rec_Recepty = r;
    Akt_Rec_ReceptyCisla = {};
    const bool stary = zdroj.rec.datRecept.datePart() < TDateTime::fromDate(2006, 7, 1);
    for (size_t i = 0; i < leky.size(); ++i) {
      TRec_ReceptyLeky &l = leky[i];
      if (l.typKod.isEmpty() && l.kod.isEmpty() && l.naz.isEmpty()) {
        l = VychoziLek(qint32(i + 1), Vychozi_TypCisLec);
        continue;
      }
      l.id = {};
      l.erpIdLp = {};
      l.typCisLec = Vychozi_TypCisLec;
      if (stary && l.kod.size() == 5)
        l.kod = QStringLiteral("00") + l.kod;
      if (l.uhrada.isEmpty())
        l.uhrada = QStringLiteral("C");
      ObnovLek(l, TDateTime::today());
    }
    ZobrazUdajeReceptu(r, {}, leky);
    for (int slot = 1; slot <= 2; ++slot)
      NastavTypLeku(slot);
    KontrolaPozitivnihoListuKopie();
    NastavFokusNovy();
  } catch (const EHX_Databaze &e) {
    UkonciEditaci();
    ZobrazChybu(QStringLiteral("Nový recept - kopie"), e.zprava());
  }
}

void THX_F_DESK13::OpravaReceptu() {
  const TRadekReceptu r = aktualniRadek();
  if (r.rec.id.isNull() || AktRezim == RezimUpravaReceptu)
    return;
  Akt_Rec_Recepty = r.rec;
  Akt_Rec_ReceptyCisla = r.cislo;
  const QString titulek = QStringLiteral("Oprava receptu");
  if (!r.rec.erpIdDokladu.isEmpty()) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Warning, titulek, QStringLiteral("Vybraný recept byl odeslán do úložiště SUKL, nelze opravit!")});
    return;
  }
  if (JePredToleranciVzad(r.rec.datRecept, HX_F_DM ? HX_F_DM->Rec_CasoveTolerance.CasovaToleranceZaznamuVzad : 0)) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Information, titulek, QStringLiteral("Recept z jiných dnů nelze opravovat!")});
    return;
  }
  try {
    auto zamek = std::make_unique<hx::data::ZamekRadku>(ADO_SpojeniUpdate.db());
    QSqlRecord radek;
    const QSqlDatabase db = ADO_SpojeniUpdate.db();
    if (!zamek->zamkni([&] { return hx::data::zamkniRadek(db, QStringLiteral("Recepty"), QStringLiteral("id"), r.rec.id, radek); })) {
      if (HX_F_DM)
        HX_F_DM->ZobrazInfZamceno();
      return;
    }
    m_zamek = std::move(zamek);
    ZacniEditaci(OperaceOprava);
    hx::data::NaplnRec(radek, Akt_Rec_Recepty);
    TLekyReceptu leky = NactiLekyReceptu(db, r.rec.id);
    for (size_t i = 0; i < leky.size(); ++i)
      if (leky[i].typKod.isEmpty())
        leky[i] = VychoziLek(qint32(i + 1), Vychozi_TypCisLec);
    ZobrazUdajeReceptu(Akt_Rec_Recepty, Akt_Rec_ReceptyCisla, leky);
    for (int slot = 1; slot <= 2; ++slot)
      NastavTypLeku(slot);
    const TOvladaniLeku &c = Leky[0];
    if (c.E_Kod->isVisible() && c.E_Kod->isEnabled())
      c.E_Kod->setFocus();
    else if (c.E_Naz->isEnabled())
      c.E_Naz->setFocus();
  } catch (const EHX_Databaze &e) {
    UkonciEditaci();
    ZobrazChybu(titulek, e.zprava());
  }
}

bool THX_F_DESK13::ZpetRecept() {
  if (AktRezim != RezimUpravaReceptu)
    return true;
  if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, QStringLiteral("Uzavření rozepsaného receptu pacienta"),
                                  QStringLiteral("Opravdu si přejete uzavřít rozepsaný recept bez uložení?"),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) != QMessageBox::Yes)
    return false;
  // Nothing was written; ending the transaction releases the corrected row.
  UkonciEditaci();
  ZobrazRecepty(Akt_Rec_Recepty);
  return true;
}

bool THX_F_DESK13::UlozeniReceptu() {
  if (AktRezim != RezimUpravaReceptu || !m_zamek)
    return false;
  TRec_Recepty rec = Akt_Rec_Recepty;
  TLekyReceptu leky{};
  NactiRecept(rec, leky);
  const TChybaReceptu chyba =
      KontrolaReceptu(rec, leky, HX_F_DM ? HX_F_DM->Rec_CasoveTolerance.CasovaToleranceZaznamuVpred : 0);
  if (!chyba.ok()) {
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Chyba zadaných údajů"), chyba.zprava});
    if (QWidget *w = findChild<QWidget *>(chyba.pole); w && w->isEnabled())
      w->setFocus();
    return false;
  }
  for (TRec_ReceptyLeky &l : leky)
    ObnovLek(l, rec.datRecept);
  const bool novy = TypOperace != OperaceOprava;
  TUlozeniReceptu u;
  if (HX_F_DM) {
    u.pracoviste = HX_F_DM->Rec_Akt_Pracoviste.kod;
    u.userName = HX_F_DM->Rec_Akt_Uzivatel.UserName;
    if (HX_F_DM->Akt_Parametry)
      u.cislovani = HX_F_DM->Akt_Parametry->Rec_Parametry.recepty;
  }
  TRec_ReceptyCisla cislo = Akt_Rec_ReceptyCisla;
  QString chybaZapisu;
  try {
    ZapisRecept(ADO_SpojeniUpdate.db(), rec, leky, novy, Akt_Rec_Kartoteka().id, u, cislo);
    m_zamek->potvrd();
  } catch (const EHX_RadaVycerpana &e) {
    chybaZapisu = e.zprava();
  } catch (const EHX_Databaze &e) {
    chybaZapisu = e.zprava();
  } catch (const std::exception &e) {
    chybaZapisu = QString::fromUtf8(e.what());
  }
  if (!chybaZapisu.isEmpty()) {
    // Nothing of the save stays; the edit goes on in a new transaction, the corrected row locked again.
    m_zamek->uvolni();
    try {
      if (novy)
        m_zamek->zahaj();
      else if (const QSqlDatabase db = ADO_SpojeniUpdate.db(); !m_zamek->zamkni([&] {
                 QSqlRecord r;
                 return hx::data::zamkniRadek(db, QStringLiteral("Recepty"), QStringLiteral("id"), Akt_Rec_Recepty.id, r);
               }))
        chybaZapisu += QStringLiteral("\nOpravovaný recept mezitím upravuje jiný uživatel.");
    } catch (const EHX_Databaze &e) {
      chybaZapisu += QLatin1Char('\n') + e.zprava();
    }
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Uložení receptu"),
                                QStringLiteral("Při pokusu o uložení receptu došlo k chybě!\n") + chybaZapisu +
                                    QStringLiteral("\n\nRecept nebyl uložen!")});
    return false;
  }
  Akt_Rec_Recepty = rec;
  Akt_Rec_ReceptyCisla = cislo;
  UkonciEditaci();
  ZobrazRecepty(Akt_Rec_Recepty);
  G_Recepty->setFocus();
  return true;
}

void THX_F_DESK13::ZruseniReceptu() {
  const TRadekReceptu r = aktualniRadek();
  if (r.rec.id.isNull() || AktRezim == RezimUpravaReceptu)
    return;
  Akt_Rec_Recepty = r.rec;
  const QString titulek = QStringLiteral("Zrušení receptu");
  const QSqlDatabase db = ADO_SpojeniUpdate.db();
  hx::data::ZamekRadku zamek(db);
  QSqlRecord radek;
  try {
    if (!zamek.zamkni([&] { return hx::data::zamkniRadek(db, QStringLiteral("Recepty"), QStringLiteral("id"), r.rec.id, radek); })) {
      if (HX_F_DM)
        HX_F_DM->ZobrazInfZamceno();
      ZobrazRecepty(Akt_Rec_Recepty);
      return;
    }
    hx::data::NaplnRec(radek, Akt_Rec_Recepty);
    const TRec_Recepty zamceny = Akt_Rec_Recepty;
    const bool elektronicky = !zamceny.erpIdDokladu.isEmpty();
    const qint32 tolerance = HX_F_DM ? HX_F_DM->Rec_CasoveTolerance.CasovaToleranceZaznamuVzad : 0;
    if (elektronicky && !LzeZrusitEReceptem(zamceny)) {
      // Dispensed or otherwise past the prescribed state: nothing changes.
    } else if (!JePredToleranciVzad(zamceny.datRecept, tolerance)) {
      if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, titulek, QStringLiteral("Opravdu si přejete zrušit vybraný recept?"),
                                      QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) == QMessageBox::Yes) {
        const TDateTime cas = TDateTime::now();
        const bool zrusenoVUlozisti = elektronicky && ZrusEReceptVUlozisti(zamceny, cas);
        const QList<TRadekReceptu> &radky = m_model->radky();
        const int i = G_Recepty->currentIndex().row();
        const TRec_Recepty soused = i + 1 < radky.size() ? radky.at(i + 1).rec : i > 0 ? radky.at(i - 1).rec : TRec_Recepty{};
        if (!elektronicky) {
          Akt_Rec_Recepty = soused;
          SmazRecept(db, zamceny.id);
        } else if (zrusenoVUlozisti) {
          // The prescription stays in the list, marked cancelled.
          OznacZrusenyEReceptem(db, zamceny.id, cas);
        }
      }
    } else if (zamceny.neplatny) {
      hx::ui::zobrazZpravu(this, {QMessageBox::Warning, titulek, QStringLiteral("Recept z předcházejícího období nelze zrušit!")});
    } else if (hx::ui::zobrazZpravu(this, {QMessageBox::Warning, titulek,
                                           QStringLiteral("Recept z předcházejícího období nelze zrušit!\r\rPřejete si vybraný "
                                                          "recept označit za neplatný?"),
                                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) == QMessageBox::Yes) {
      OznacNeplatny(db, zamceny.id);
    }
    zamek.potvrd();
  } catch (const EHX_Databaze &e) {
    zamek.uvolni();
    ZobrazChybu(titulek, QStringLiteral("Při pokusu o zrušení receptu došlo k chybě!\n") + e.zprava() +
                             QStringLiteral("\n\nRecept nebyl zrušen!"));
  }
  ZobrazRecepty(Akt_Rec_Recepty);
  G_Recepty->setFocus();
}

void THX_F_DESK13::NastaveniVyberu() {
  bool ok = false;
  {
    THX_F_DESK131 okno(this);
    ok = okno.FiltrRecepty(HX_F_DESK13_Filtr);
  }
  if (ok)
    ZobrazRecepty(aktualniRadek().rec);
}

void THX_F_DESK13::NastaveniPrehledu() {
  THX_F_SYS01 okno(this);
  okno.ZmenaNastaveniPrehledu(G_Recepty, ZmenaPoradiSloupcu | ZmenaSirkySloupcu);
  m_rozlozeniGridu = true;
}

// ---- printing ------------------------------------------------------------------------------------------------------

void THX_F_DESK13::TiskReceptu() {
  const QString titulek = QStringLiteral("Tisk receptu");
  if (AktRezim == RezimUpravaReceptu && !UlozeniReceptu())
    return;
  if (Akt_Rec_Recepty.id.isNull())
    return;
  TRec_Recepty rec{};
  TRec_ReceptyCisla cislo{};
  TLekyReceptu leky{};
  try {
    if (!hx::recepty::NactiRecept(ADO_Spojeni.db(), Akt_Rec_Recepty.id, rec, cislo))
      return;
    leky = NactiLekyReceptu(ADO_Spojeni.db(), rec.id);
  } catch (const EHX_Databaze &e) {
    ZobrazChybu(titulek, QStringLiteral("Při tisku receptu došlo k chybě!\n") + e.zprava());
    return;
  }
  const QMap<QString, QVariant> promenne = PromenneTiskuReceptu(rec, cislo, leky, Akt_Rec_Kartoteka(), HostPortaluReceptu());
  QString chyba;
  const bool delegovany = !rec.delegovanaPreskripce.isEmpty() || !rec.delegovanaPreskripceICP.isEmpty();
  if (!VytiskniRecept(promenne, objectName(), delegovany, this, chyba))
    ZobrazChybu(titulek, QStringLiteral("Při tisku receptu došlo k chybě!\n") + chyba);
}

void THX_F_DESK13::TiskHlavickyReceptu() {
  const TRec_Kartoteka k = Akt_Rec_Kartoteka();
  TRec_KartotekaPojisteni p{};
  p.pacId = k.id;
  p.datz = TDateTime::today();
  QString kodPoj, cisPojist;
  try {
    if (p.pacId && NactiRec_KartotekaPojisteni(p)) {
      kodPoj = p.kodPoj;
      cisPojist = p.cisPojist;
    }
  } catch (const EHX_Databaze &) {
  }
  QString chyba;
  if (!VytiskniRecept(PromenneHlavickyReceptu(k, kodPoj, cisPojist), objectName(), false, this, chyba))
    ZobrazChybu(QStringLiteral("Tisk hlavičky receptu"), QStringLiteral("Při tisku hlavičky receptu došlo k chybě!\n") + chyba);
}

void THX_F_DESK13::NastaveniTiskuReceptu() {
  {
    THX_F_DESK133 okno(this);
    okno.NastavTiskReceptu(objectName());
  }
  NactiTiskoveSablony();
}
