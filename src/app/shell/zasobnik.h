// Stack traces, thread tracking, module list and system facts for the error report.
#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <vector>

namespace hx::shell {

/// One captured stack: return addresses, innermost first, and when it was taken.
struct TZasobnik {
  std::vector<void *> adresy;
  QDateTime cas;
  bool prazdny() const { return adresy.empty(); }
};

/// While on, every exception raised by the program captures the stack of its thread.
void SledujVyjimky(bool zapnout);
/// The stack captured when the calling thread last raised an exception (empty when none or not tracked).
TZasobnik ZasobnikPosledniVyjimky();
/// The calling thread's stack now.
TZasobnik AktualniZasobnik();

/// The operating system's identifier of the calling thread.
qint64 IdVlakna();
/// The identifier of the main thread, noted when tracking starts (0 before).
qint64 IdHlavnihoVlakna();

/// A worker thread the report lists; it enters itself while it runs.
struct TSledovaneVlakno {
  qint64 id = 0;
  QString nazev;
  QString popis;
};
/// Enters the calling thread, and removes it when the object goes.
class TZaznamVlakna {
public:
  TZaznamVlakna(const QString &nazev, const QString &popis);
  ~TZaznamVlakna();
  TZaznamVlakna(const TZaznamVlakna &) = delete;
  TZaznamVlakna &operator=(const TZaznamVlakna &) = delete;

private:
  qint64 m_id;
};
QList<TSledovaneVlakno> SledovanaVlakna();
/// The current stack of a tracked thread, taken by a signal the thread answers; empty when it does not
/// answer in time.
TZasobnik ZasobnikVlakna(qint64 id);

/// The readable lines of a stack: module, address, procedure with the offset into it, source file and
/// line where debug information has them, and the address within the module.
QStringList RadkyZasobniku(const TZasobnik &zasobnik);

/// The report's lines about the system, the processor, the memory and the display.
QString RadekSystemu();
QString RadekProcesoru();
QString RadekPameti();
QString RadekZobrazeni();
/// The list of loaded modules in ascending order of their load address; empty when it cannot be read.
QStringList SeznamModulu();

/// The name of a type as written in the source.
QString CitelnyNazevTypu(const char *mangled);

} // namespace hx::shell
