// A take-over run on a worker thread: a connection of its own with the session's login, the protocol shown in
// the dialog's memo as it grows, and the end told on the window's thread. A second start during a run is refused.
#pragma once

#include "takeover/prevod.h"

#include <QtCore/QObject>
#include <QtSql/QSqlDatabase>

#include <functional>
#include <memory>

class QPlainTextEdit;
class QThread;
class QTimer;

namespace hx::prevzeti {

class BehNaPozadi : public QObject {
  Q_OBJECT
public:
  using Prace = std::function<VysledekPrevodu(const QSqlDatabase &db, ProtokolPrevodu &protokol)>;

  BehNaPozadi(QPlainTextEdit *memo, QObject *parent);
  /// Waits for a run still going (the program ending during a run).
  ~BehNaPozadi() override;

  bool Bezi() const { return m_vlakno != nullptr; }
  /// Starts the run with the memo's lines as the protocol's first ones; false (and nothing started) while
  /// another run goes on.
  bool Spust(Prace prace);
  /// The result of the last run that ended.
  VysledekPrevodu Vysledek() const { return m_vysledek ? *m_vysledek : VysledekPrevodu{}; }

Q_SIGNALS:
  void Skoncil(bool ok);

private:
  void obnov();
  void konec();

  QPlainTextEdit *m_memo;
  QThread *m_vlakno = nullptr;
  QTimer *m_obnova;
  std::shared_ptr<ProtokolPrevodu> m_protokol;
  std::shared_ptr<VysledekPrevodu> m_vysledek;
  quint64 m_zobrazeno = 0;
};

} // namespace hx::prevzeti
