// What every management report shares.
#include "reports/ramec_sestav.h"

#include "core/data/HX_U_DM.h"
#include "core/session/HX_U_DMOPR.h"
#include "print/HX_U_REP01.h"
#include "ui/infra/HX_U_FCE_Formulare.h"
#include "ui/infra/VkComboEdit.h"
#include "ui/infra/dialogy.h"
#include "ui/infra/zprava.h"
#include "ui/katalog/katalog_oken.h"

#include <QtCore/QDate>
#include <QtCore/QTimer>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

namespace hx::sestavy {

QString Uzivatel() { return HX_F_DM ? HX_F_DM->Rec_Akt_Uzivatel.UserName : QString(); }

// PrehledDatovehoPrava makes the same test. Keep the two alike, or the printed selection text
// would no longer agree with the rows the query lets through.
TPodminka PodminkaDatovehoPrava(const QString &kod, const QString &sloupec) {
  if (!HX_F_DMOPR || HX_F_DMOPR->OpravneniDataVse(Uzivatel(), kod, OpravneniProhlizeni))
    return {};
  return HX_F_DMOPR->OpravneniDataListSQLPodminka(Uzivatel(), kod, OpravneniProhlizeni, sloupec);
}

QString PrehledDatovehoPrava(const QString &kod) {
  if (!HX_F_DMOPR || HX_F_DMOPR->OpravneniDataVse(Uzivatel(), kod, OpravneniProhlizeni))
    return {};
  return HX_F_DMOPR->OpravneniDataListPrehled(Uzivatel(), kod, OpravneniProhlizeni);
}

QString PlatneRadky(const QString &alias) {
  return QStringLiteral("((%1.neplatny is null) or (%1.neplatny != 1))").arg(alias);
}

// A null in the first column also gives an empty text, so a caller cannot tell it from a missing
// row.
QString PrvniHodnota(const QSqlDatabase &db, const QString &sql, const QVariantList &hodnoty) {
  QSqlQuery q = hx::data::spust(db, sql, hodnoty);
  return q.next() ? q.value(0).toString() : QString();
}

void TTextVyberu::hodnota(const char *popis, const QString &hodnota) {
  if (!hodnota.isEmpty())
    m_radky << QString::fromUtf8(popis) + hodnota;
}

// Relies on hodnota() to drop the empty text of a user who holds all values.
void TTextVyberu::pravo(const char *popis, const char *kod) {
  hodnota(popis, PrehledDatovehoPrava(QLatin1String(kod)));
}

// February 2024 gives 29; an invalid month such as 13 gives 0, so check the result before dividing
// by it.
int PocetDnuMesice(int rok, int mesic) { return QDate(rok, mesic, 1).daysInMonth(); }

// Borrows the shared report window: it creates the window if needed, lends it the data source and
// parameters for one preview, then takes them back.
bool TiskSestavy(QWidget *rodic, const QString &titulek, const QString &nazev, const QMap<QString, QVariant> &parametry,
                 hx::tisk::IZdrojDat &zdroj) {
  // Must be read before the window is created below, as it decides whether the window is released
  // at the end. One that was already open stays open.
  const bool otevreny = JeOtevrenyFormular(QStringLiteral("HX_F_REP01"));
  Vytvor_HX_F_REP01();
  bool ok = false;
  if (HX_F_REP01 && HX_F_REP01->VyberSestavu(nazev)) {
    // Only the address is lent, so the caller's source must live until VytvorSestavu returns. The
    // pointer is reset afterwards because the source may be gone by the next report.
    HX_F_REP01->ZdrojDat = &zdroj;
    for (auto i = parametry.begin(); i != parametry.end(); ++i)
      HX_F_REP01->Parametry.insert(i.key(), i.value());
    HX_F_REP01->VytvorSestavu(AkceSestavaProhlizeni, false, QString(), 0, false);
    // Empties the whole map, not just the entries added above, so no parameter reaches the next
    // report.
    HX_F_REP01->Parametry.clear();
    HX_F_REP01->ZdrojDat = nullptr;
    ok = true;
  } else {
    hx::ui::zobrazZpravu(rodic, {QMessageBox::Warning, titulek,
                                 QStringLiteral("Sestava \"") + nazev + QStringLiteral("\" nebyla nalezena; nic se netiskne.")});
  }
  if (!otevreny)
    Uvolni_HX_F_REP01();
  return ok;
}

QTreeWidget *SeznamKodu(QWidget *rodic, const char *nazev, const QString &popis) {
  auto *v = new QTreeWidget(rodic);
  v->setObjectName(QLatin1String(nazev));
  v->setRootIsDecorated(false);
  v->setHeaderLabels({QStringLiteral("Kód"), popis});
  v->header()->resizeSection(0, 50);
  v->setMinimumSize(300, 100);
  v->setMaximumHeight(110);
  return v;
}

// Appends to what the list already holds, so filling it a second time would repeat the codes.
void NaplnSeznam(QTreeWidget *v, const QSqlDatabase &db, const QString &sql) {
  if (!db.isValid() || !db.isOpen())
    return;
  try {
    QSqlQuery q = hx::data::spust(db, sql);
    while (q.next()) {
      // The code is trimmed because ZaskrtniKody compares exact texts: a padded "01 " from the
      // database would not match "01". The tree owns the new item.
      auto *i = new QTreeWidgetItem(v, {q.value(0).toString().trimmed(), q.value(1).toString()});
      // An item shows a check box only once a check state has been set, so this is needed even for
      // unticked rows.
      i->setCheckState(0, Qt::Unchecked);
    }
  } catch (const std::exception &) {
    // An empty list: the check on "Vytvořit sestavu" then names it.
  }
}

QStringList ZaskrtnuteKody(const QTreeWidget *v) {
  QStringList k;
  for (int i = 0; i < v->topLevelItemCount(); ++i)
    if (v->topLevelItem(i)->checkState(0) == Qt::Checked)
      k << v->topLevelItem(i)->text(0);
  return k;
}

// Sets every row, so codes missing from the list are unticked; a code without a row is ignored.
void ZaskrtniKody(QTreeWidget *v, const QStringList &kody) {
  for (int i = 0; i < v->topLevelItemCount(); ++i)
    v->topLevelItem(i)->setCheckState(0, kody.contains(v->topLevelItem(i)->text(0)) ? Qt::Checked : Qt::Unchecked);
}

QStringList VsechnyKody(const QTreeWidget *v) {
  QStringList k;
  for (int i = 0; i < v->topLevelItemCount(); ++i)
    k << v->topLevelItem(i)->text(0);
  return k;
}

// Hands the new edit back through the reference. The box owns the edit, so the pointer is valid
// only as long as the box, which the caller still has to place in a layout.
QGroupBox *BoxKodu(QWidget *rodic, const char *titulek, TVkComboEdit *&edit, const char *nazev, const char *priklad) {
  auto *g = new QGroupBox(QString::fromUtf8(titulek), rodic);
  auto *l = new QVBoxLayout(g);
  l->setSpacing(1);
  edit = new TVkComboEdit(g);
  edit->setObjectName(QLatin1String(nazev));
  l->addWidget(edit);
  l->addWidget(new QLabel(QStringLiteral("Zadejte kódy nebo rozsahy kódů oddělené čárkou.\n") + QString::fromUtf8(priklad), g));
  return g;
}

// Until values are set, the edits stand at the lowest of their ranges, 1900 and month 1.
void PridejRokAMesic(QWidget *rodic, QBoxLayout *layout, QSpinBox *&rok, QSpinBox *&mesic) {
  auto *f = new QFormLayout;
  f->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  rok = new QSpinBox(rodic);
  rok->setObjectName(QStringLiteral("E_Rok"));
  rok->setRange(1900, 9999);
  mesic = new QSpinBox(rodic);
  mesic->setObjectName(QStringLiteral("E_Mesic"));
  mesic->setRange(1, 12);
  f->addRow(QStringLiteral("Rok:"), rok);
  f->addRow(QStringLiteral("Měsíc:"), mesic);
  layout->addLayout(f);
}

// Year and month fall back separately: a period with year 2024 and month 0 gives 2024 with today's
// month.
void NastavAktualniObdobi(QSpinBox *rok, QSpinBox *mesic) {
  const TRec_Obdobi o = HX_F_DM ? HX_F_DM->Rec_Akt_Obdobi : TRec_Obdobi{};
  const QDate dnes = QDate::currentDate();
  rok->setValue(o.rok > 0 ? o.rok : dnes.year());
  mesic->setValue(o.mesic > 0 ? o.mesic : dnes.month());
}

// Sets no dates, so the caller must fill both edits. The trailing underscore is there because "do"
// is a C++ keyword.
QGroupBox *BoxObdobi(QWidget *rodic, const QString &titulek, QDateEdit *&od, QDateEdit *&do_) {
  auto *g = new QGroupBox(titulek, rodic);
  g->setObjectName(QStringLiteral("GB_Obdobi"));
  auto *l = new QHBoxLayout(g);
  od = new QDateEdit(g);
  od->setObjectName(QStringLiteral("E_DatumOd"));
  do_ = new QDateEdit(g);
  do_->setObjectName(QStringLiteral("E_DatumDo"));
  for (QDateEdit *d : {od, do_}) {
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  }
  l->addWidget(new QLabel(QStringLiteral("Datum od:"), g));
  l->addWidget(od);
  l->addWidget(new QLabel(QStringLiteral("do:"), g));
  l->addWidget(do_);
  l->addStretch();
  return g;
}

void DnyAktualnihoObdobi(QDate &od, QDate &do_) {
  const TRec_Obdobi o = HX_F_DM ? HX_F_DM->Rec_Akt_Obdobi : TRec_Obdobi{};
  const QDate dnes = QDate::currentDate();
  od = QDate(o.rok > 0 ? o.rok : dnes.year(), o.mesic > 0 ? o.mesic : dnes.month(), 1);
  // Going through the first of the next month handles month lengths and the turn of the year:
  // 1.12.2024 becomes 1.1.2025 and then 31.12.2024.
  do_ = od.addMonths(1).addDays(-1);
}

// The connection ends when either the edit or kontext is destroyed, so the captured pointer is not
// used after the edit is gone.
void PripojVyber(QObject *kontext, TVkComboEdit *e, bool (*vyber)(QLineEdit *)) {
  QObject::connect(e, &TVkComboEdit::ButtonClick, kontext, [e, vyber] {
    if (vyber(e)) {
      // The cursor goes behind the picked code so that typing continues the list; when vyber
      // returns false, cursor and focus stay as they are.
      e->setCursorPosition(int(e->text().size()));
      e->setFocus();
    }
  });
}

// Returns a reference to one object for the whole program, so a replacement stays in force until
// the caller puts the former function back.
TTiskSestavy &tiskSestavy() {
  static TTiskSestavy t = TiskSestavy;
  return t;
}

} // namespace hx::sestavy

TDialogSestavy::TDialogSestavy(const QString &nazev, const QString &titulek, const QString &pravo, QWidget *parent)
    : TVkForm(parent), m_pravo(pravo) {
  setObjectName(nazev);
  // Closing deletes the dialog, so it must be created with new and its pointer must not be used
  // after the close.
  setAttribute(Qt::WA_DeleteOnClose);
  setFormCaption(titulek);
  setFormStyle(fsMDIChild);
  setBorderStyle(bsSingle);
  auto *hlavni = new QVBoxLayout(this);
  m_obsah = new QVBoxLayout;
  hlavni->addLayout(m_obsah);
  auto *b = new QHBoxLayout;
  b->addStretch();
  B_Vytvorit = new QPushButton(QStringLiteral("Vytvořit sestavu"), this);
  B_Vytvorit->setObjectName(QStringLiteral("B_Vytvorit"));
  B_Vytvorit->setDefault(true);
  B_Konec = new QPushButton(QStringLiteral("Zavřít"), this);
  B_Konec->setObjectName(QStringLiteral("B_Konec"));
  B_Konec->setAutoDefault(false);
  b->addWidget(B_Vytvorit);
  b->addWidget(B_Konec);
  hlavni->addLayout(b);
  TlacitkoZrusit = B_Konec;
  // vytvorSestavu is pure virtual here. The lambda calls it only on a click, when the derived
  // object is complete.
  connect(B_Vytvorit, &QPushButton::clicked, this, [this] { vytvorSestavu(); });
  connect(B_Konec, &QPushButton::clicked, this, [this] { Zavri(); });
}

TDialogSestavy::~TDialogSestavy() { UlozPoziciOkna(this, false); }

// Needs all controls in place, since sizeHint() is computed from them. The order matters: the
// stored placement is loaded first, then its size is overridden, so only the position is kept.
void TDialogSestavy::dokonci() {
  NactiPoziciOkna(this, false);
  // The dialog is not sizeable: a size kept from an older layout would cut its controls.
  resize(sizeHint());
}

// The right is checked before anything is shown, and without the rights module no check is made.
// predZobrazenim() comes before ZobrazMDI() so that the dialog appears with its period already
// set.
void TDialogSestavy::PodminkySestavy() {
  if (HX_F_DMOPR && !HX_F_DMOPR->OpravneniFce(hx::sestavy::Uzivatel(), m_pravo).p) {
    HX_F_DMOPR->ZobrazChybuOpravneni(FormCaption());
    Zavri();
    return;
  }
  predZobrazenim();
  ZobrazMDI();
  if (QWidget *w = prvniOvladac())
    w->setFocus();
}

// The fixed false lets a check end with "return chyba(...)". The focus is set after the message so
// that the user lands on the wrong control.
bool TDialogSestavy::chyba(const QString &text, QWidget *ovladac) {
  hx::ui::zobrazZpravu(this, {QMessageBox::Critical, QStringLiteral("Chyba zadaných údajů"), text});
  if (ovladac)
    ovladac->setFocus();
  return false;
}

TOknoGenerovani::TOknoGenerovani(const QString &nazev, const QString &titulek, QWidget *parent)
    : TVkForm(parent), m_titulek(titulek) {
  setObjectName(nazev);
  hx::ui::NastavPevnyDialog(this, titulek);
  // The user cannot close the window in the middle of the transaction; it ends through the modal
  // result set in spust().
  setWindowFlag(Qt::WindowCloseButtonHint, false);
  auto *l = new QVBoxLayout(this);
  L_Strpeni = hx::ui::VytvorPopisek(this, "L_Strpeni");
  L_Strpeni->setMinimumWidth(420);
  l->addWidget(L_Strpeni);
  PB_Strpeni = new QProgressBar(this);
  PB_Strpeni->setObjectName(QStringLiteral("PB_Strpeni"));
  l->addWidget(PB_Strpeni);
  Timer = new QTimer(this);
  Timer->setObjectName(QStringLiteral("Timer"));
  // The steps run in the user interface thread, so the delay lets the window be drawn before they
  // occupy it. One shot keeps the steps from starting again by themselves.
  Timer->setSingleShot(true);
  Timer->setInterval(200);
  connect(Timer, &QTimer::timeout, this, [this] { spust(); });
  resize(460, sizeHint().height());
}

// Ends only a connection that spojeni() made itself; one passed in Spojeni stays with its owner.
TOknoGenerovani::~TOknoGenerovani() {
  if (m_spojeni)
    THX_F_DM::UkonciSpojeniForm(*m_spojeni);
}

void TOknoGenerovani::showEvent(QShowEvent *event) {
  TVkForm::showEvent(event);
  Timer->start();
}

// The own connection is made on first use and then kept. The steps must query through this method,
// otherwise they would read outside the transaction that spust() opens.
QSqlDatabase TOknoGenerovani::spojeni() {
  if (Spojeni.isValid())
    return Spojeni;
  if (!m_spojeni) {
    m_spojeni = std::make_unique<THX_Spojeni>(objectName());
    if (HX_F_DM)
      HX_F_DM->NastavSpojeniForm(*m_spojeni);
  }
  return m_spojeni->db();
}

void TOknoGenerovani::krok(const QString &text, int pocet) {
  L_Strpeni->setText(text);
  // A range of 0 to 0 would turn the bar into an endless busy indicator, so a step without rows
  // gets a range of 0 to 1.
  PB_Strpeni->setRange(0, qMax(pocet, 1));
  PB_Strpeni->setValue(0);
  // The steps block the event loop, so without this call the new text and bar would not be drawn
  // until they end.
  hx::session::zpracujUdalosti();
}

// Expects 0 up to the count given to krok(); QProgressBar ignores a value outside its range.
void TOknoGenerovani::posun(int pozice) {
  PB_Strpeni->setValue(pozice);
  hx::session::zpracujUdalosti();
}

// Runs connecting, gathering and printing in one try block, so a failure to connect is reported
// the same way as a failed query. The transaction stays open until kroky() returns, print step
// included.
void TOknoGenerovani::spust() {
  Dokonceno = false;
  try {
    hx::data::Transakce t(spojeni());
    kroky();
    t.commit();
    // Set only after the commit, so a commit that throws still counts as a failed run.
    Dokonceno = true;
  } catch (const std::exception &e) {
    // The transaction rolled back as it went out of scope; the window has no close button of its own.
    hx::ui::zobrazZpravu(this, {QMessageBox::Critical, m_titulek,
                                QStringLiteral("Při vytváření sestavy došlo k chybě databáze; sestava nebyla vytvořena.\n") +
                                    QString::fromUtf8(e.what())});
  }
  // Reached after success and after a reported error alike, as the window must close in both
  // cases; the caller sees mrOk only for committed work.
  setModalResult(Dokonceno ? mrOk : mrAbort);
}
