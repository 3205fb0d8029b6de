// The logged-in user's look and behaviour options, held in memory and stored in the settings document.
#pragma once

#include "core/types/HX_U_FCE_Typy.h"

#include <QtCore/QObject>
#include <QtCore/QString>

/// The user's options; a new object holds the values a user has before the settings document is read.
class TUzivatelParametry : public QObject {
  Q_OBJECT
public:
  explicit TUzivatelParametry(QObject *owner = nullptr);

  bool EnterAsTab = true;             ///< Enter moves the focus on, as Tab does
  bool TransakcniZpracovani = true;   ///< kept and shown; saves always run in one transaction
  bool StorageForms = true;           ///< window placement is remembered
  bool StorageGrids = true;           ///< grid columns are remembered
  bool StoragePageControls = true;    ///< page tabs are remembered
  bool SpecialGridsFont = false;      ///< grids use the two fonts below
  TFontRecord SpecialGridsFontHeader_Data;
  TFontRecord SpecialGridsFontData_Data;
  QString SpecialGridsRowsColor = QStringLiteral("clNone");          ///< colour name; "clNone" for none
  QString SpecialGridsRowsAlternateColor = QStringLiteral("clNone"); ///< every other row
  bool SpecialTextsFont = false;
  TFontRecord SpecialTextsFont_Data;
  bool EmphasisingObjects = true;     ///< the control with the focus is highlighted
  QString EmphasisingObjectsColor;
  QString IODisk = QStringLiteral("A"); ///< the exchange drive for batch and invoice files
  /// 1: title, surname, first name, title after; otherwise title, first name, surname, title after.
  qint32 PoradiJmenoPrijmeni = 0;
  /// 1: street, postcode, town; otherwise street, town, postcode.
  qint32 PoradiAdresa = 0;
};

/// The folder the file dialogs first offer for the files of the user's exchange drive (`IODisk`: batch,
/// invoice, codebook and birth-number check files), with a trailing separator. A drive letter names no
/// folder on this system; the user's home folder stands for it.
QString SlozkaVymeny();
