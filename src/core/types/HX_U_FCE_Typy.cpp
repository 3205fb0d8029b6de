// Display names of the value enumerations of the common data layer.
#include "core/types/HX_U_FCE_Typy.h"

#include <array>

QString NazevImplementaceEKG(TTypImplementaceEKG) { return QStringLiteral("BTL-08 Win"); }

QString NazevImplementaceRVG(TTypImplementaceRVG typ) {
  static const std::array<const char *, TTypImplementaceRVG_Count> names = {
      "Planmeca Dimaxis",
      "Dr. Suni",
      "Kodak - Trophy",
      "SIDEXIS",
      "xVision Viewer",
      "Digora",
      "VixWin",
      "Carestream Dental Imaging Software",
      "Planmeca Romexis",
      "Worklist Manager",
      "SOPRO Imaging (Typ TW)",
      "ACTEON Imaging Suite",
      "EzDent-i",
  };
  const int i = int(typ);
  return i >= 0 && i < TTypImplementaceRVG_Count ? QString::fromUtf8(names[size_t(i)]) : QString();
}

QString NazevImplementaceRust(TTypImplementaceRust) { return QStringLiteral("KPA 2005"); }

QString NazevDatovehoRozhrani(TDatoveRozhrani dr) {
  static const std::array<const char *, TDatoveRozhrani_Count> names = {
      "DR6",        "DR6_072006", "DR62",       "DR62_072009", "DR62_012010", "DR62_012012",
      "DR62_042012", "DR62_072012", "DR62_062013", "DR62_072013", "DR62_012014", "DR62_102014",
      "DR62_012015", "DR62_012016", "DR62_072016", "DR62_012017", "DR62_072017", "DR62_032018",
      "DR62_042018", "DR62_072018", "DR62_012019", "DR62_102019", "DR62_012020", "DR62_062020",
      "DR62_012021", "DR62_092021", "DR62_032022", "DR62_012024", "DR62_072024", "DR62_012025",
  };
  const int i = int(dr);
  if (i < 0 || i >= TDatoveRozhrani_Count)
    return QString();
  return QStringLiteral("DatoveRozhrani_") + QLatin1String(names[size_t(i)]);
}
