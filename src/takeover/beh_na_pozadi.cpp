// A take-over run on a worker thread.
#include "takeover/beh_na_pozadi.h"

#include "core/data/HX_U_DM.h"

#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QScrollBar>

namespace hx::prevzeti {

BehNaPozadi::BehNaPozadi(QPlainTextEdit *memo, QObject *parent) : QObject(parent), m_memo(memo), m_obnova(new QTimer(this)) {
  // The memo is redrawn from the protocol a few times a second, not at every line the worker reads.
  m_obnova->setInterval(100);
  connect(m_obnova, &QTimer::timeout, this, &BehNaPozadi::obnov);
}

BehNaPozadi::~BehNaPozadi() {
  if (m_vlakno) {
    // The worker uses a function handed over by the dialog, so the destructor blocks until it has
    // ended. Deleting a QThread that is still running would crash the program.
    m_vlakno->wait();
    delete m_vlakno;
  }
}

bool BehNaPozadi::Spust(Prace prace) {
  if (m_vlakno)
    return false;
  m_protokol = std::make_shared<ProtokolPrevodu>();
  const QString dosud = m_memo->toPlainText();
  if (!dosud.isEmpty())
    for (const QString &r : dosud.split(QLatin1Char('\n')))
      m_protokol->Pridej(r);
  // The lines just copied are already in the memo, so they count as shown and cause no redraw.
  m_zobrazeno = m_protokol->zmena();
  m_vysledek = std::make_shared<VysledekPrevodu>();
  auto protokol = m_protokol;
  auto vysledek = m_vysledek;
  // The worker holds its own shared pointers to the protocol and the result, not this object. The
  // connection is borrowed inside the thread because Qt allows one only in the thread that made
  // it, and exceptions end here because one leaving the thread would end the program.
  m_vlakno = QThread::create([protokol, vysledek, prace = std::move(prace)] {
    try {
      hx::data::VypujceneSpojeni s;
      *vysledek = prace(s.db(), *protokol);
    } catch (const EHX_Databaze &e) {
      vysledek->ok = false;
      vysledek->chyba = e.zprava();
    } catch (const std::exception &e) {
      vysledek->ok = false;
      vysledek->chyba = QString::fromUtf8(e.what());
    }
  });
  connect(m_vlakno, &QThread::finished, this, &BehNaPozadi::konec);
  m_obnova->start();
  m_vlakno->start();
  return true;
}

void BehNaPozadi::obnov() {
  if (!m_protokol || m_protokol->zmena() == m_zobrazeno)
    return;
  // The counter is taken before the lines, so a line added in between is at worst drawn twice,
  // never missed.
  m_zobrazeno = m_protokol->zmena();
  m_memo->setPlainText(m_protokol->radky().join(QLatin1Char('\n')));
  m_memo->verticalScrollBar()->setValue(m_memo->verticalScrollBar()->maximum());
}

void BehNaPozadi::konec() {
  m_obnova->stop();
  // The thread is released before the signal, so a slot of Skoncil may already start another run.
  m_vlakno->deleteLater();
  m_vlakno = nullptr;
  obnov();
  Q_EMIT Skoncil(m_vysledek && m_vysledek->ok);
}

} // namespace hx::prevzeti
