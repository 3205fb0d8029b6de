// An environment variable set for one scope of a test.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QtGlobal>

namespace hx::shelltest {

/// Sets the variable; the destructor puts back what was there, or unsets it.
class Prostredi {
public:
  Prostredi(const char *nazev, const QByteArray &hodnota) : m_nazev(nazev), m_byla(qEnvironmentVariableIsSet(nazev)) {
    m_puvodni = qgetenv(nazev);
    qputenv(nazev, hodnota);
  }
  ~Prostredi() {
    if (m_byla)
      qputenv(m_nazev, m_puvodni);
    else
      qunsetenv(m_nazev);
  }
  Prostredi(const Prostredi &) = delete;
  Prostredi &operator=(const Prostredi &) = delete;

private:
  const char *m_nazev;
  bool m_byla;
  QByteArray m_puvodni;
};

} // namespace hx::shelltest
