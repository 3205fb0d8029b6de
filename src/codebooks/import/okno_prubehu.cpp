// The progress window of a codebook job and the thread the job runs on.
#include "codebooks/import/okno_prubehu.h"

#include "codebooks/import/import_rozdilu.h"
#include "core/data/HX_U_DM.h"
#include "ui/infra/dialogy.h"
#include "ui/infra/zprava.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtSql/QSqlDatabase>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>

namespace hx::ciselniky {

void OtevriSpojeniOkna(THX_Spojeni &spojeni) {
  if (!HX_F_DM)
    return;
  try {
    HX_F_DM->NastavSpojeniForm(spojeni, true);
  } catch (const EHX_Databaze &) {
    // Reported by the first statement.
  }
}

QSqlDatabase PripojenaDatabaze(const THX_Spojeni &spojeni) {
  if (!spojeni.jePripojeno())
    throw EHX_Databaze(QStringLiteral("Spojení s databází není navázáno."));
  return spojeni.db();
}

/// The job on a connection of its own, cloned from the session's so that it signs in the same way.
class VlaknoPrace : public QThread {
public:
  VlaknoPrace(OknoPrubehu::TPrace prace, QString spojeniRelace, TPrubehNacteni &prubeh)
      : m_prace(std::move(prace)), m_spojeniRelace(std::move(spojeniRelace)), m_prubeh(prubeh) {}

  // Read by the window once the thread has finished.
  OknoPrubehu::TVysledekPrace vysledek = OknoPrubehu::Bezi;
  QString chyba;
  bool kontrola = false;

protected:
  void run() override {
    const QString nazev = QStringLiteral("hx_prace_%1").arg(quintptr(this));
    {
      QSqlDatabase db = QSqlDatabase::cloneDatabase(m_spojeniRelace, nazev);
      try {
        if (!db.open())
          throw EHX_Databaze::zChyby(db.lastError());
        vysledek = m_prace(db, m_prubeh) ? OknoPrubehu::Hotovo : OknoPrubehu::Zastaveno;
      } catch (const EHX_NacteniCiselniku &e) {
        chyba = e.zprava();
        kontrola = dynamic_cast<const EHX_KontrolaRozdilu *>(&e) != nullptr;
      } catch (const EHX_Databaze &e) {
        chyba = e.zprava();
      } catch (const std::exception &e) {
        chyba = QString::fromUtf8(e.what());
      }
      if (vysledek == OknoPrubehu::Bezi)
        vysledek = m_prubeh.jeZastaveno() ? OknoPrubehu::Zastaveno : OknoPrubehu::Chyba;
      db.close();
    }
    QSqlDatabase::removeDatabase(nazev);
  }

private:
  OknoPrubehu::TPrace m_prace;
  QString m_spojeniRelace;
  TPrubehNacteni &m_prubeh;
};

OknoPrubehu::OknoPrubehu(TRodina rodina, const QString &nazev, const char *nazevTlacitka, QWidget *parent)
    : TOknoPrubehu(nazev, QStringLiteral("Načtení číselníku ") + OznaceniRodiny(rodina), parent), m_rodina(rodina),
      m_prubeh(std::make_unique<TPrubehNacteni>()) {
  L_Strpeni = pridejPopisek("L_Strpeni");
  L_Strpeni->setText(QStringLiteral("Strpení..."));
  L_Strpeni->setWordWrap(true);
  L_StrpeniKod = hx::ui::VytvorPopisek(this, "L_StrpeniKod");
  rozvrzeni()->addWidget(L_StrpeniKod);
  ProgBar = pridejPruh("ProgBar");
  ProgBar->setRange(1, 10000);
  ProgBar->setValue(1);
  ProgBar->setTextVisible(false);
  pridejKonec(rozvrzeni(), QStringLiteral("Ukončení načítání nové verze číselníku"), nazevTlacitka);
  resize(480, 150);

  m_obnova = new QTimer(this);
  connect(m_obnova, &QTimer::timeout, this, &OknoPrubehu::ObnovPrubehNacteni);
}

OknoPrubehu::~OknoPrubehu() {
  // A window that goes without closing (the program ends) still ends its job first.
  if (m_vlakno && m_vlakno->isRunning()) {
    m_prubeh->zastav();
    m_vlakno->wait();
  }
}

QString OknoPrubehu::Oznaceni() const {
  return OznaceniRodiny(m_rodina) + QStringLiteral(" - ") + ZkratkaDruhu(m_rodina, m_typ);
}

QString OknoPrubehu::TextDotazu() const {
  return QStringLiteral("Opravdu si přejete ukončit průběh načítání číselníku %1?").arg(Oznaceni());
}

OknoPrubehu::TVysledekPrace OknoPrubehu::SpustPraci(TPrace prace) {
  // One window may run several jobs one after another (the passes of an export).
  if (m_vlakno) {
    m_vlakno->wait();
    m_vlakno.reset();
    m_prubeh = std::make_unique<TPrubehNacteni>();
  }
  m_prace = std::move(prace);
  m_spusteno = false;
  m_dotaz = false;
  m_zaviram = false;
  ChybaPrace.clear();
  ChybaKontroly = false;
  L_StrpeniKod->clear();
  ProgBar->setRange(1, 100);
  ProgBar->setValue(1);
  ShowModal();
  if (!m_vlakno)
    return ChybaPrace.isEmpty() ? Zastaveno : Chyba;
  m_vlakno->wait();
  ChybaPrace = m_vlakno->chyba;
  ChybaKontroly = m_vlakno->kontrola;
  return m_vlakno->vysledek;
}

void OknoPrubehu::showEvent(QShowEvent *event) {
  TOknoPrubehu::showEvent(event);
  if (m_spusteno || !m_prace)
    return;
  m_spusteno = true;
  if (!HX_F_DM || !HX_F_DM->jePripojeno()) {
    ChybaPrace = QStringLiteral("Spojení s databází není navázáno.");
    QTimer::singleShot(0, this, [this] { setModalResult(mrAbort); });
    return;
  }
  m_prubeh->zmenaFaze = [this] {
    const TFazeNacteni faze = m_prubeh->stav().faze;
    if (priZmeneFaze)
      priZmeneFaze(faze);
    QMetaObject::invokeMethod(this, [this] { ZobrazFazi(); }, Qt::QueuedConnection);
  };
  m_vlakno = std::make_unique<VlaknoPrace>(m_prace, HX_F_DM->ADO_Spojeni().connectionName(), *m_prubeh);
  connect(m_vlakno.get(), &QThread::finished, this, &OknoPrubehu::PoSkonceniPrace);
  m_obnova->start(IntervalObnovy);
  m_vlakno->start();
}

void OknoPrubehu::ZobrazFazi() {
  const TPrubehNacteni::Stav s = m_prubeh->stav();
  L_Strpeni->setText(s.text);
  L_StrpeniKod->clear();
  ProgBar->setRange(1, s.maximum);
  ProgBar->setValue(1);
}

void OknoPrubehu::ObnovPrubehNacteni() {
  const TPrubehNacteni::Stav s = m_prubeh->stav();
  // Between phases the bar rests at its start; while the question is open the display stays as it is.
  if (m_prubeh->jePozastaveno() || s.faze == TFazeNacteni::Zadna)
    return;
  L_StrpeniKod->setText(s.kod);
  ProgBar->setValue(std::clamp(s.pozice, ProgBar->minimum(), ProgBar->maximum()));
}

void OknoPrubehu::PoSkonceniPrace() {
  // The question decides once it is answered; a closing window waits for the thread itself.
  if (m_dotaz || m_zaviram || !JeModalni())
    return;
  setModalResult(m_vlakno->vysledek == Hotovo ? mrOk : mrAbort);
}

bool OknoPrubehu::FormCloseQuery() {
  if (!m_vlakno || m_vlakno->isFinished())
    return true;
  return PotvrdUkonceni();
}

bool OknoPrubehu::PotvrdUkonceni() {
  m_prubeh->pozastav(true);
  m_dotaz = true;
  const bool ukoncit = hx::ui::zobrazZpravu(this, {QMessageBox::Question, TitulekDotazu(), TextDotazu(),
                                                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) ==
                       QMessageBox::Yes;
  m_dotaz = false;
  // A job that ended meanwhile closes the window whatever the answer; its result is reported.
  if (m_vlakno->isFinished()) {
    m_prubeh->pozastav(false);
    return true;
  }
  if (!ukoncit) {
    m_prubeh->pozastav(false);
    return false;
  }
  m_prubeh->zastav();
  return true;
}

void OknoPrubehu::FormClose() {
  m_zaviram = true;
  m_obnova->stop();
  if (!m_vlakno)
    return;
  // The rollback of a stopped job is quick; the window keeps painting meanwhile.
  while (!m_vlakno->wait(20))
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace hx::ciselniky
