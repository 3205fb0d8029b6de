// The travel log frame's actions: made with their texts and keys, and enabled by what the frame shows and edits.
#pragma once

#include <QtCore/QList>

class QAction;
class QWidget;

enum TAktRezimVykazuJizd { RezimProhlizeniVykazuJizd = 0, RezimUpravaZahlaviVykazuJizd = 1, RezimUpravaRadkyVykazuJizd = 2 };

struct TAkceVykazuJizd {
  QAction *Act_Vykazy_OpravaZahlavi = nullptr, *Act_Vykazy_UlozeniVykazu = nullptr, *Act_Vykazy_ZpetVykaz = nullptr,
          *Act_Vykazy_TiskVykazu = nullptr, *Act_Vykazy_NastaveniPrehledu = nullptr, *Act_Vykazy_NastaveniTisku = nullptr,
          *Act_Vykazy_UlozeniZahlavi = nullptr, *Act_Vykazy_ZpetZahlavi = nullptr, *Act_Vykazy_OpravaRadku = nullptr,
          *Act_Vykazy_NovyRadek_Za = nullptr, *Act_Vykazy_NovyRadek_Pred = nullptr, *Act_Vykazy_ZruseniRadku = nullptr,
          *Act_Vykazy_RadekNahoru = nullptr, *Act_Vykazy_RadekDolu = nullptr, *Act_Vykazy_KartaPacienta = nullptr,
          *Act_Vykazy_UlozeniRadku = nullptr, *Act_Vykazy_ZpetRadek = nullptr, *Act_KartotekaVyber = nullptr,
          *Act_KartotekaZpet = nullptr;

  /// The actions of `ramec` (their keys within it); the frame connects them.
  void vytvorAkce(QWidget *ramec);

  /// What the enabling depends on.
  struct TStav {
    TAktRezimVykazuJizd rezim = RezimProhlizeniVykazuJizd;
    bool novy = false;     ///< the line edited is a new one
    bool zobrazen = false; ///< a stored or a new log is shown
    bool zmena = false;    ///< the log's change is open
    int pocet = 0;         ///< the journeys
    int jizda = -1;        ///< the current journey
    bool pacient = false;  ///< the current journey has a patient
    bool hledani = false;  ///< the patient search list is open
  };
  /// Disables all the actions of a log, then enables those the state allows.
  void povolAkce(const TStav &s);
};
