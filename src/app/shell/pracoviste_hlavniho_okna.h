// The workplace of the main window's session: the choice of the workplace, the status panels of what
// the session units load, the windows told of the change and the processing period.
#pragma once

#include <QtCore/QString>

class THX_F;

class TPracovisteHlavnihoOkna {
public:
  explicit TPracovisteHlavnihoOkna(THX_F &okno) : o(&okno) {}

  void VolbaPracoviste(const QString &Pracoviste);
  void ZmenaPrirazeniUzivatele();
  void NactiParametryPracoviste();
  void NactiNastaveniPracovisteUzivatele();
  void NactiParametryUzivatele();
  void NastavObdobiZpracovani();

private:
  THX_F *const o;
};
