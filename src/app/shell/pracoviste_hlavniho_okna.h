// The workplace of the main window's session: the choice of the workplace, the status panels of what
// the session units load, the windows told of the change and the processing period.
#pragma once

#include <QtCore/QString>

class IOknoPracoviste;
struct TStavHlavnihoOkna;
namespace hx::session {
struct TCiselnikySezeni;
}

class TPracovisteHlavnihoOkna {
public:
  TPracovisteHlavnihoOkna(TStavHlavnihoOkna &stav, hx::session::TCiselnikySezeni &ciselniky, IOknoPracoviste &okno)
      : s(&stav), c(&ciselniky), o(&okno) {}

  void VolbaPracoviste(const QString &Pracoviste);
  void ZmenaPrirazeniUzivatele();
  void NactiParametryPracoviste();
  void NactiNastaveniPracovisteUzivatele();
  void NactiParametryUzivatele();
  void NastavObdobiZpracovani();

private:
  TStavHlavnihoOkna *const s;
  hx::session::TCiselnikySezeni *const c;
  IOknoPracoviste *const o;
};
