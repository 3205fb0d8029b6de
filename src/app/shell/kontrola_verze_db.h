// The database structure version at login: its read into the information labels, the comparison with
// the version the program needs and the administrator's upgrade with the archive offer and the re-login.
#pragma once

class THX_F;

class TKontrolaVerzeDB {
public:
  explicit TKontrolaVerzeDB(THX_F &okno) : o(&okno) {}

  void NactiVerziDB();
  void KontrolaVerzeDB();

private:
  THX_F *const o;
};
