// The take-over scripts' tree as the compiler builds it and the interpreter runs it, and the compile itself.
#pragma once

#include "takeover/skript_pascal.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>
#include <vector>

namespace hx::prevzeti {

struct SkriptPascal::Uzel {
  enum Druh {
    Literal, Promenna, Volani, Unarni, Binarni, Prirazeni, Blok, Kdyz, Dokud, Opakuj, Pro, Vyber, Konec, Prerus, Pokracuj, Nic
  } druh = Nic;
  QString nazev;
  HodnotaSkriptu hodnota;
  std::vector<std::unique_ptr<Uzel>> deti;
  bool dolu = false;
  int radek = 0;
};

struct SkriptPascal::Funkce {
  QString nazev;
  QStringList parametry;
  QList<char> typyParametru;
  char vysledek = 0; ///< 0 for a procedure
  QStringList lokalni;
  QList<char> typyLokalnich;
  std::unique_ptr<Uzel> telo;
};

struct SkriptPascal::Stav {
  QHash<QString, HodnotaSkriptu> globalni;
  QHash<QString, char> typyGlobalnich;
  QHash<QString, HodnotaSkriptu> konstanty;
  QHash<QString, std::shared_ptr<Funkce>> funkce;
  std::unique_ptr<Uzel> hlavni;
  qint64 kroky = 0;
  int hloubka = 0;
};

namespace skript {

/// A compile error at a place of the text.
struct ChybaPrekladu {
  QString zprava;
};

/// The value a variable of a type ('I', 'R', 'B', else text) starts with.
HodnotaSkriptu vychozi(char typ);

/// Compiles the script's text into `stav`: its variables, constants, functions and main block.
void preloz(const QString &text, SkriptPascal::Stav &stav);

} // namespace skript

} // namespace hx::prevzeti
