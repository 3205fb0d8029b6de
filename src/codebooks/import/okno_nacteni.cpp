// The progress window of a codebook load and the thread the load runs on.
#include "codebooks/import/okno_nacteni.h"

#include "core/data/HX_U_DM.h"
#include "ui/infra/dialogy.h"
#include "ui/infra/zprava.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtSql/QSqlDatabase>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace hx::ciselniky {

/// The load on a connection of its own, cloned from the session's so that it signs in the same way.
class VlaknoNacteni : public QThread {
public:
  enum Vysledek { Bezi, Hotovo, Zastaveno, Chyba };

  VlaknoNacteni(TZadaniNacteni zadani, QString spojeniRelace, TPrubehNacteni &prubeh)
      : m_zadani(std::move(zadani)), m_spojeniRelace(std::move(spojeniRelace)), m_prubeh(prubeh) {}

  // Read by the window once the thread has finished.
  Vysledek vysledek = Bezi;
  QString chyba;

protected:
  void run() override {
    const QString nazev = QStringLiteral("hx_nacteni_%1").arg(quintptr(this));
    {
      QSqlDatabase db = QSqlDatabase::cloneDatabase(m_spojeniRelace, nazev);
      try {
        if (!db.open())
          throw EHX_Databaze::zChyby(db.lastError());
        vysledek = NactiCiselnik(db, m_zadani, m_prubeh) ? Hotovo : Zastaveno;
      } catch (const EHX_NacteniCiselniku &e) {
        chyba = e.zprava();
      } catch (const EHX_Databaze &e) {
        chyba = e.zprava();
      } catch (const std::exception &e) {
        chyba = QString::fromUtf8(e.what());
      }
      if (vysledek == Bezi)
        vysledek = m_prubeh.jeZastaveno() ? Zastaveno : Chyba;
      db.close();
    }
    QSqlDatabase::removeDatabase(nazev);
  }

private:
  TZadaniNacteni m_zadani;
  QString m_spojeniRelace;
  TPrubehNacteni &m_prubeh;
};

OknoNacteni::OknoNacteni(TRodina rodina, const QString &nazev, const char *nazevTlacitka, QWidget *parent)
    : TVkForm(parent), m_rodina(rodina) {
  hx::ui::NastavPevnyDialog(this, nazev, QStringLiteral("Načtení číselníku ") + OznaceniRodiny(rodina));
  auto *hlavni = new QVBoxLayout(this);
  L_Strpeni = new QLabel(QStringLiteral("Strpení..."), this);
  L_Strpeni->setObjectName(QStringLiteral("L_Strpeni"));
  L_Strpeni->setWordWrap(true);
  L_StrpeniKod = hx::ui::VytvorPopisek(this, "L_StrpeniKod");
  ProgBar = new QProgressBar(this);
  ProgBar->setObjectName(QStringLiteral("ProgBar"));
  ProgBar->setRange(1, 10000);
  ProgBar->setValue(1);
  ProgBar->setTextVisible(false);
  hlavni->addWidget(L_Strpeni);
  hlavni->addWidget(L_StrpeniKod);
  hlavni->addWidget(ProgBar);

  Act_Konec = new QAction(QStringLiteral("Konec"), this);
  Act_Konec->setObjectName(QStringLiteral("Act_Konec"));
  Act_Konec->setToolTip(QStringLiteral("Ukončení načítání nové verze číselníku"));
  B_Konec = new QPushButton(Act_Konec->text(), this);
  B_Konec->setObjectName(QString::fromLatin1(nazevTlacitka));
  B_Konec->setToolTip(Act_Konec->toolTip());
  TlacitkoZrusit = B_Konec;
  connect(B_Konec, &QPushButton::clicked, Act_Konec, &QAction::trigger);
  connect(Act_Konec, &QAction::triggered, this, [this] { Zavri(); });
  auto *tlacitka = new QHBoxLayout;
  tlacitka->addStretch();
  tlacitka->addWidget(B_Konec);
  tlacitka->addStretch();
  hlavni->addLayout(tlacitka);
  resize(480, 150);

  m_obnova = new QTimer(this);
  connect(m_obnova, &QTimer::timeout, this, &OknoNacteni::ObnovPrubehNacteni);
}

OknoNacteni::~OknoNacteni() {
  // A window that goes without closing (the program ends) still ends its load first.
  if (m_vlakno && m_vlakno->isRunning()) {
    m_prubeh.zastav();
    m_vlakno->wait();
  }
}

QString OknoNacteni::Oznaceni() const { return OznaceniRodiny(m_rodina) + QStringLiteral(" - ") + ZkratkaDruhu(m_rodina, TypCis); }

void OknoNacteni::NactiCiselnik(const QString &typ, qint32 verzeCiselniku, TDateTime od, TDateTime doDne,
                                const QString &souborCiselniku, const QString &kodovaniSouboru) {
  TypCis = typ;
  verze = verzeCiselniku;
  platnostOd = od;
  platnostDo = doDne;
  soubor = souborCiselniku;
  kodovani = kodovaniSouboru;
  platnostNekonecno = TDateTime::openEnd();
  NacteniDokonceno = false;
  m_chyba.clear();
  ShowModal();
  if (m_vlakno) {
    m_vlakno->wait();
    if (m_vlakno->vysledek == VlaknoNacteni::Hotovo)
      NacteniDokonceno = true;
    else if (m_vlakno->vysledek == VlaknoNacteni::Chyba)
      m_chyba = m_vlakno->chyba;
  }
  const QString titulek = QStringLiteral("Načtení číselníku");
  if (NacteniDokonceno)
    hx::ui::informace(nullptr, titulek, QStringLiteral("Načtení číselníku %1 bylo úspěšně dokončeno.").arg(Oznaceni()));
  else if (!m_chyba.isEmpty())
    hx::ui::zobrazZpravu(nullptr, {QMessageBox::Critical, titulek,
                                   QStringLiteral("Načtení číselníku %1 nebylo dokončeno.\n\n%2\n\nČíselník zůstal beze "
                                                  "změny.")
                                       .arg(Oznaceni(), m_chyba)});
}

void OknoNacteni::showEvent(QShowEvent *event) {
  TVkForm::showEvent(event);
  if (m_spusteno)
    return;
  m_spusteno = true;
  setFormCaption(QStringLiteral("Načtení číselníku ") + Oznaceni());
  Cis_TableName = TabulkaDruhu(m_rodina, TypCis);
  if (!HX_F_DM || !HX_F_DM->jePripojeno()) {
    m_chyba = QStringLiteral("Spojení s databází není navázáno.");
    QTimer::singleShot(0, this, [this] { setModalResult(mrAbort); });
    return;
  }
  m_prubeh.zmenaFaze = [this] {
    const TFazeNacteni faze = m_prubeh.stav().faze;
    if (priZmeneFaze)
      priZmeneFaze(faze);
    QMetaObject::invokeMethod(this, [this] { ZobrazFazi(); }, Qt::QueuedConnection);
  };
  m_vlakno = std::make_unique<VlaknoNacteni>(
      TZadaniNacteni{m_rodina, TypCis, verze, platnostOd, platnostDo, soubor, kodovani},
      HX_F_DM->ADO_Spojeni().connectionName(), m_prubeh);
  connect(m_vlakno.get(), &QThread::finished, this, &OknoNacteni::PoSkonceniNacteni);
  m_obnova->start(IntervalObnovy);
  m_vlakno->start();
}

void OknoNacteni::ZobrazFazi() {
  const TPrubehNacteni::Stav s = m_prubeh.stav();
  L_Strpeni->setText(s.text);
  L_StrpeniKod->clear();
  ProgBar->setRange(1, s.maximum);
  ProgBar->setValue(1);
}

void OknoNacteni::ObnovPrubehNacteni() {
  const TPrubehNacteni::Stav s = m_prubeh.stav();
  // Between phases the bar rests at its start; while the question is open the display stays as it is.
  if (m_prubeh.jePozastaveno() || s.faze == TFazeNacteni::Zadna)
    return;
  L_StrpeniKod->setText(s.kod);
  ProgBar->setValue(std::clamp(s.pozice, ProgBar->minimum(), ProgBar->maximum()));
}

void OknoNacteni::PoSkonceniNacteni() {
  // The question decides once it is answered; a closing window waits for the thread itself.
  if (m_dotaz || m_zaviram || !JeModalni())
    return;
  setModalResult(m_vlakno->vysledek == VlaknoNacteni::Hotovo ? mrOk : mrAbort);
}

bool OknoNacteni::FormCloseQuery() {
  if (!m_vlakno || m_vlakno->isFinished())
    return true;
  return PotvrdUkonceniNacteni();
}

bool OknoNacteni::PotvrdUkonceniNacteni() {
  m_prubeh.pozastav(true);
  m_dotaz = true;
  const bool ukoncit =
      hx::ui::zobrazZpravu(this, {QMessageBox::Question, QStringLiteral("Ukončení načítání číselníku"),
                                  QStringLiteral("Opravdu si přejete ukončit průběh načítání číselníku %1?").arg(Oznaceni()),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) == QMessageBox::Yes;
  m_dotaz = false;
  // A load that ended meanwhile closes the window whatever the answer; its result is reported.
  if (m_vlakno->isFinished()) {
    m_prubeh.pozastav(false);
    return true;
  }
  if (!ukoncit) {
    m_prubeh.pozastav(false);
    return false;
  }
  m_prubeh.zastav();
  return true;
}

void OknoNacteni::FormClose() {
  m_zaviram = true;
  m_obnova->stop();
  if (!m_vlakno)
    return;
  // The rollback of a stopped load is quick; the window keeps painting meanwhile.
  while (!m_vlakno->wait(20))
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace hx::ciselniky
