// Fixtures of the list filter tests: a session with a settings document, a workplace, an accounting
// period and a fixed today, and the stored parameters of a window as text.
#pragma once

#include "core/common/HX_U_FCE_SQL.h"
#include "core/data/parametry_formularu.h"
#include "ui/filtry/filtry.h"

#include "ui/infra/tests/form_state_fixture.h"

#include <QtCore/QStringList>

namespace hx::ui::testing {

/// The day the tests take as today: Friday 15 March 2024.
inline TDateTime dnesTestu() { return TDateTime::fromDate(2024, 3, 15); }

/// What a filter takes from the session: an empty settings document, workplace AMB1, the accounting
/// period 3/2024, registrations R01 and R02, and today fixed at `dnesTestu`.
struct SezeniFiltru {
  THX_F_DM dm;
  QStringList registrace{QStringLiteral("R01"), QStringLiteral("R02")};

  SezeniFiltru() {
    prazdnyDokument(dm);
    dm.Rec_Akt_Pracoviste.kod = QStringLiteral("AMB1");
    dm.Rec_Akt_Obdobi.rok = 2024;
    dm.Rec_Akt_Obdobi.mesic = 3;
    auto &k = hx::ui::filtr::kontextFiltru();
    k.dnes = [] { return dnesTestu(); };
    k.kodyRegistraci = [this] { return registrace; };
  }
  ~SezeniFiltru() {
    auto &k = hx::ui::filtr::kontextFiltru();
    k.dnes = nullptr;
    k.kodyRegistraci = nullptr;
  }

  /// The stored parameters of a window, "name=value" in document order.
  QStringList parametry(const QString &formName) const {
    QStringList s;
    const QDomElement p = dm.FormsNode.firstChildElement(formName).firstChildElement(QStringLiteral("Parameters"));
    for (QDomElement e = p.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
      s << e.tagName() + QLatin1Char('=') + (e.firstChild().isElement() ? QStringLiteral("<uzel>") : e.text());
    return s;
  }
  /// Stores one parameter as a window would have stored it.
  void uloz(const QString &formName, const QString &nazev, const QString &hodnota) {
    UlozParametr({formName, nazev, hodnota});
  }
};

/// The names of "name=value" pairs.
inline QStringList nazvy(const QStringList &parametry) {
  QStringList n;
  for (const QString &p : parametry)
    n << p.section(QLatin1Char('='), 0, 0);
  return n;
}

/// A bound condition read as the literal one of old: each placeholder in turn replaced by its value, a text
/// between apostrophes. Expected conditions stay readable; that no typed text goes into the statement is
/// checked on the conditions themselves.
inline QString jakoText(const TPodminka &p) {
  QString t;
  qsizetype i = 0;
  for (const QChar c : p.sql) {
    if (c != QLatin1Char('?') || i >= p.hodnoty.size()) {
      t += c;
      continue;
    }
    const QVariant &h = p.hodnoty.at(i++);
    t += h.typeId() == QMetaType::QString ? FormatujSQLRetezec(h.toString()) : h.toString();
  }
  return t;
}
inline QString jakoText(const QString &sql) { return sql; }

} // namespace hx::ui::testing
