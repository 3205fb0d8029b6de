// The upgrade window: the run starts once the window shows, on a connection of the administrator's own.
#include "ui/session/HX_F_DB01.h"

#include "core/data/HX_U_DM.h"
#include "ui/infra/VkDBGrid.h"
#include "ui/infra/VkMemo.h"

#include <QtCore/QAbstractTableModel>
#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QShowEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

// Runs the pending upgrade steps of the database in a modal window and hands the outcome back to
// the caller. SpustUpgradeDB resets the results and blocks in the window; the first show event
// schedules spust, which connects, selects the steps, executes them and sets the results that
// SpustUpgradeDB reads after the window has closed. The list of steps belongs to m_upgrade and the
// grid's model only points at it, so the model is reset after the selection and again after the
// run. While the steps run, the state set by nastavStav keeps the window from closing.
HX_FORMULAR(THX_F_DB01, HX_F_DB01)

namespace {

const QString kCaption = QStringLiteral("Aktualizace databázové struktury");
const QString kVyberTitulek = QStringLiteral("Výběr potřebných úprav databázové struktury");
const QString kVyberText = QStringLiteral("Pozor, během výběru potřebných úprav databázové struktury došlo k chybě!\n\n"
                                          "V tuto chvíli nelze provést žádnou aktualizaci databázové struktury!");

} // namespace

// Holds a pointer to a list it does not own and copies nothing. The view learns of a change in the
// list only through obnov.
class THX_F_DB01::Model : public QAbstractTableModel {
public:
  explicit Model(const QList<TRec_VerzeDB> *kroky, QObject *parent) : QAbstractTableModel(parent), m_kroky(kroky) {}
  int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_kroky->size()); }
  int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 3; }
  QVariant data(const QModelIndex &index, int role) const override {
    // Until obnov is called the view may still ask for rows the list no longer has, so the row is
    // tested against the present size.
    if (!index.isValid() || index.row() >= m_kroky->size())
      return {};
    const TRec_VerzeDB &k = m_kroky->at(index.row());
    if (role == Qt::DisplayRole) {
      if (index.column() == 0)
        return k.verzeTxt;
      if (index.column() == 1)
        return k.datum.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    }
    // A step not run yet shows no box at all.
    if (role == Qt::CheckStateRole && index.column() == 2 && k.provedeno)
      return *k.provedeno ? Qt::Checked : Qt::Unchecked;
    return {};
  }
  // Both arrays must keep the column order used in data(): section 1 gives the field name "datum"
  // under RoleNazevPole and the caption "Datum" for display. A fourth column would also need the 3
  // here and in columnCount raised.
  QVariant headerData(int section, Qt::Orientation o, int role) const override {
    static const char *const pole[] = {"verzeTxt", "datum", "provedeno"};
    static const char *const titulky[] = {"Verze", "Datum", "Provedeno"};
    if (o != Qt::Horizontal || section < 0 || section >= 3)
      return {};
    if (role == hx::ui::RoleNazevPole)
      return QString::fromLatin1(pole[section]);
    if (role == Qt::DisplayRole)
      return QString::fromUtf8(titulky[section]);
    return {};
  }
  // A full reset covers new rows as well as changed values, at the price of the view's current
  // selection.
  void obnov() {
    beginResetModel();
    endResetModel();
  }

private:
  const QList<TRec_VerzeDB> *m_kroky;
};

THX_F_DB01::THX_F_DB01(QWidget *parent) : TOknoPrubehu(QStringLiteral("HX_F_DB01"), kCaption, parent) {
  auto *hlavni = new QVBoxLayout(this);
  auto *obsah = new QHBoxLayout;
  hlavni->addLayout(obsah, 1);

  auto *vlevo = new QVBoxLayout;
  vlevo->addWidget(new QLabel(QStringLiteral("Přehled aktualizací"), this));
  G_VerzeDB = new TVkDBGrid(this);
  G_VerzeDB->setObjectName(QStringLiteral("G_VerzeDB"));
  m_model = new Model(&m_upgrade.kroky, this);
  G_VerzeDB->setModel(m_model);
  G_VerzeDB->setSelectionBehavior(QAbstractItemView::SelectRows);
  G_VerzeDB->setEditTriggers(QAbstractItemView::NoEditTriggers);
  G_VerzeDB->verticalHeader()->hide();
  vlevo->addWidget(G_VerzeDB, 1);
  obsah->addLayout(vlevo, 1);

  auto *vpravo = new QVBoxLayout;
  pridejPrubeh(vpravo, QStringLiteral("Průběh aktualizace databázové struktury"));
  obsah->addLayout(vpravo, 2);
  pridejKonec(hlavni, {}, "B_Konec", false);
  B_Konec->setDefault(true);
  resize(900, 520);

  m_upgrade.log = [this](const QString &r) { zapisLog(r); };
  // Handling events during the waits keeps the window painted. It also lets a request to close
  // arrive in the middle of a run, which FormCloseQuery then refuses.
  m_upgrade.cekani = [] { QCoreApplication::processEvents(); };
  m_upgrade.chyba = [this](const QString &titulek, const QString &text) {
    zprava(QMessageBox::Critical, titulek, text);
  };
}

THX_F_DB01::~THX_F_DB01() = default;

// With no connection or no successful selection both results stay false; a failed step gives false
// with nabidnoutObnovuDB true. Clearing m_spusteno lets a later call start a new run in the same
// window.
bool THX_F_DB01::SpustUpgradeDB(const QString &userName, const QString &password, bool &nabidnoutObnovuDB) {
  UserName = userName;
  Password = password;
  VysledekUpgradeDB = false;
  NabidnoutObnovuDB = false;
  nastavStav(ZadaniUpgradeDB);
  m_spusteno = false;
  ShowModal();
  // Cleared only now, because spust reads the password from inside the modal loop.
  Password.fill(QLatin1Char(' '));
  Password.clear();
  nabidnoutObnovuDB = NabidnoutObnovuDB;
  return VysledekUpgradeDB;
}

void THX_F_DB01::showEvent(QShowEvent *e) {
  TOknoPrubehu::showEvent(e);
  // The run starts once the window is visible, so that its log can be followed.
  if (!m_spusteno) {
    // A window can get several show events in one modal run, for instance when it is restored. The
    // flag is set before the timer is started, so a second event cannot queue a second run.
    m_spusteno = true;
    QTimer::singleShot(1, this, &THX_F_DB01::spust);
  }
}

bool THX_F_DB01::FormCloseQuery() { return TypOperaceUpgradeDB == ZadaniUpgradeDB; }

void THX_F_DB01::nastavStav(TTypOperaceUpgradeDB stav) {
  TypOperaceUpgradeDB = stav;
  Act_Konec->setEnabled(stav == ZadaniUpgradeDB);
}

void THX_F_DB01::spust() {
  // The upgrade runs on a connection of its own with the administrator's login.
  THX_F_DM dm;
  if (HX_F_DM) {
    dm.DataSource = HX_F_DM->DataSource;
    dm.DatabaseName = HX_F_DM->DatabaseName;
    dm.LoginType = HX_F_DM->LoginType;
  }
  QString chybaSpojeni;
  // The exception is turned into text here, since spust is called by a timer and Qt does not
  // support exceptions passing through its event loop.
  try {
    dm.NastavSpojeni(UserName, Password);
  } catch (const EHX_Databaze &e) {
    chybaSpojeni = e.zprava();
  }
  if (!chybaSpojeni.isEmpty()) {
    zapisLog(chybaSpojeni);
    zprava(QMessageBox::Critical, kVyberTitulek, kVyberText);
    B_Konec->setFocus();
    return;
  }
  const bool vybrano = m_upgrade.VyberPotrebneUpravy(dm.ADO_Spojeni());
  m_model->obnov();
  if (vybrano) {
    // Set before the first step, so that closing is already blocked when the run begins to process
    // events.
    nastavStav(PrubehUpgradeDB);
    E_Prubeh->clear();
    bool ok = false;
    behem([&] { ok = m_upgrade.ProvedUpravy(dm.ADO_Spojeni()); });
    m_model->obnov();
    nastavStav(ZadaniUpgradeDB);
    if (ok) {
      zapisLog(QString());
      zapisLog(QStringLiteral("Aktualizace databázové struktury byla úspěšně dokončena."));
      zprava(QMessageBox::Information, kCaption, QStringLiteral("Aktualizace databázové struktury byla úspěšně dokončena."));
      VysledekUpgradeDB = true;
    } else {
      // Set on this path alone: the steps were started and did not all succeed, unlike a failure
      // to connect or to select.
      NabidnoutObnovuDB = true;
      zapisLog(QString());
      zapisLog(QStringLiteral("Během aktualizace databázové struktury došlo k chybě!"));
      zapisLog(QStringLiteral("Aktualizace databázové struktury nebyla provedena!"));
      zprava(QMessageBox::Critical, kCaption,
             QStringLiteral("Během pokusu o aktualizaci databázové struktury došlo k chybě!\n\n"
                            "Aktualizace databázové struktury nebyla provedena!"));
    }
  }
  dm.UkonciSpojeni();
  B_Konec->setFocus();
}
