// The registration documents (insurer documents of type "80") without their windows: the groups of insurer and
// doctor, one document of at most 99 lines after another with numbers of the document series, and the stamp of
// each registration used.
#pragma once

#include "core/types/HX_U_FCE_Typy.h"
#include "core/types/datetime.h"

#include <QtCore/QString>
#include <QtSql/QSqlDatabase>

#include <functional>

namespace hx::registr {

/// The most lines a document holds.
inline constexpr int kRadkuDokladu80 = 99;

struct THX_F_KAP04_Nastaveni {
  qint16 rok = 0;
  qint8 mesic = 0;
  TDateTime datumOd, datumDo; ///< the registrations' start, both days included
  QString pojistovny;         ///< codes and ranges separated by commas; empty for all
  QString lekari;
  bool stavPrijate = false, stavNevyzadane = false, stavVyzadane = false, stavZamitnute = false;
  TDateTime datGen;
  bool tichyRezim = false;
};

/// How a build ended.
struct TVysledekSestaveni {
  enum Stav { Dokonceno, Zamceno, CiselnaRada, ChybaUlozeni, ChybaServeru };
  Stav stav = Dokonceno;
  qint32 ZpracovanychRegistraci = 0;
  qint32 VytvorenychDokladu = 0;
  QString chyba; ///< the server's text of a failed save or read
};

/// What the build needs of its session.
struct TKontextSestaveni {
  QString pracoviste;       ///< the current workplace's code
  TRec_CisRada rada;        ///< the document number series
  /// The progress of a group: its row and its count (0, 0 when a group starts and ends).
  std::function<void(int, int)> prubeh;
};

/// The build on the connection `db` (reads of the groups and, per group, one transaction holding the group's
/// registrations locked, the documents, their lines and the stamps). A group another workstation holds, an
/// exhausted series or a failed save end the build, the group rolled back and the groups before it kept.
TVysledekSestaveni VytvorDokladyRegistraci(const QSqlDatabase &db, const THX_F_KAP04_Nastaveni &nastaveni,
                                           const TKontextSestaveni &kontext);

} // namespace hx::registr
