// Reading the command-line switches into the start-up state.
#include "app/shell/startup.h"

TStartupState &StartupState() {
  static TStartupState state;
  return state;
}

void ZjistiPrepinaceAktualizace(const QStringList &params, TStartupState &state) {
  state.RezimAktualizace = false;
  state.RezimDokonceniAktualizace = false;
  for (const QString &p : params) {
    if (p.startsWith(QLatin1String("/update"))) {
      state.RezimAktualizace = true;
      return;
    }
    if (p.startsWith(QLatin1String("/finishUpdate"))) {
      state.RezimDokonceniAktualizace = true;
      return;
    }
  }
}

void ZjistiPrepinaceSession(const QStringList &params, TStartupState &state) {
  state.NazevSession.clear();
  state.PrepinacMultiinstance = false;
  bool sessionFound = false;
  for (const QString &p : params) {
    if (!sessionFound && p.startsWith(QLatin1String("/session:"))) {
      state.NazevSession = p.mid(9).trimmed();
      sessionFound = true;
    }
    if (p.startsWith(QLatin1String("/multiinstance")))
      state.PrepinacMultiinstance = true;
  }
}

void ZjistiPrepinace(const QStringList &params, TStartupState &state) {
  ZjistiPrepinaceAktualizace(params, state);
  ZjistiPrepinaceSession(params, state);
  state.Ladeni = params.contains(QStringLiteral("/ladeni"));
  state.KlicRegistruZakladni = QStringLiteral("SOFTWARE\\Tarvin\\HX");
  state.KlicRegistru = state.NazevSession.isEmpty() ? state.KlicRegistruZakladni
                                                    : state.KlicRegistruZakladni + QLatin1Char('\\') + state.NazevSession;
  state.NazevMutexu = state.NazevSession.isEmpty() ? QStringLiteral("HX") : QStringLiteral("HX ") + state.NazevSession;
}

QString TitulekHlavnihoOkna(const TStartupState &state) {
  return state.NazevSession.isEmpty() ? QStringLiteral("HX") : QStringLiteral("HX (") + state.NazevSession + QLatin1Char(')');
}
