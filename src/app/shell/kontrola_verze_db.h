// The database structure version at login: its read into the information labels, the comparison with
// the version the program needs and the administrator's upgrade with the archive offer and the re-login.
#pragma once

class IOknoVerzeDB;
struct TStavHlavnihoOkna;

class TKontrolaVerzeDB {
public:
  TKontrolaVerzeDB(TStavHlavnihoOkna &stav, IOknoVerzeDB &okno) : s(&stav), o(&okno) {}

  void NactiVerziDB();
  void KontrolaVerzeDB();

private:
  TStavHlavnihoOkna *const s;
  IOknoVerzeDB *const o;
};
