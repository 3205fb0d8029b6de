// The section keys with which a user's daily notes or findings are cut into sections for the health-record service.
#pragma once

#include "core/types/HX_U_FCE_Typy.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>

/// One key: the label that opens a section in the user's texts and the marker written for it.
struct TRec_IZipKlice {
  QString text;
  QString hodnota;
  bool vychozi = false; ///< a text without any label goes whole into the first section marked so
};

/// The keys of one user and one kind, stored in table `UsersIZipKlice`. Reading and writing run on a
/// connection of the object's own.
class TIZipKlice : public QObject {
  Q_OBJECT
public:
  explicit TIZipKlice(QObject *owner = nullptr);

  QString TypKlicuIZipTxt; ///< the kind as stored: "DEKURS" or "NALEZ"
  QString UserName;
  TTypKlicuIZip TypKlicuIZip = TypKlicuIZipDekurs;
  QList<TRec_IZipKlice> Tab_IZipKlice;

  /// Sets the kind and the user and puts the five built-in keys in the table.
  void NastavIZipKlice(TTypKlicuIZip typ, const QString &userName);
  void NastavVychoziKliceDekurs();
  void NastavVychoziKliceNalez();
  /// Replaces the table with the user's stored keys of the kind; false, with the table as it was, when the
  /// user has none stored or they cannot be read.
  bool NactiKlice();
  /// Replaces the user's stored keys of the kind with the table, in one transaction; false, with the stored
  /// keys as they were, on any error.
  bool UlozKlice();
};
