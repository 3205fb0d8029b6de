// Releases of the insurers' data interface: their date windows, version texts and the layouts they select.
#pragma once

#include "core/types/HX_U_FCE_Typy.h"

#include <QtCore/QString>

#include <optional>
#include <utility>

/// True when the release is the right one to use on that day (both bounds of its validity included).
bool JeDatoveRozhraniPlatne(TDatoveRozhrani dr, TDateTime datum);
/// The first release, in table order, whose switch window holds the day; nothing outside every window.
std::optional<TDatoveRozhrani> NajdiPrechodDatovehoRozhrani(TDateTime datum);
/// The version text a batch header carries for the release ("6.2.46"); empty for the oldest five.
QString TextVerzeDatovehoRozhrani(TDatoveRozhrani dr);

namespace hx::billing::kdav {

// The layout the batch writer uses for each line kind that has more than one, by the configured release.
enum class VerzeVykonu01 : quint8 { Zakladni, DR62_072018 }; ///< procedure lines of 01 and 01s
enum class VerzeLeciva03 : quint8 { DR6, DR6_072006, DR62_072009, DR62_042012 };
enum class VerzeLeciva03s : quint8 { DR6, DR6_072006 };
enum class VerzeDokladu14 : quint8 { Zakladni, DR62_062013, DR62_012017, DR62_092021 };
enum class VerzePomucky14 : quint8 { Zakladni, DR62_012015, DR62_102019 };
enum class VerzeDokladu34 : quint8 { DR6, DR62_072009, DR62_042018 };
enum class VerzeDokladu36 : quint8 { DR6, DR62, DR62_012010 };
enum class VerzeVykonu36 : quint8 { DR6, DR62_072009, DR62_012010, DR62_072024 };

VerzeVykonu01 verzeVykonu01(TDatoveRozhrani dr);
/// DR62_072009 is the DR6_072006 layout joined through its own procedure, with the item's `zvl` filled.
VerzeLeciva03 verzeLeciva03(TDatoveRozhrani dr);
VerzeLeciva03s verzeLeciva03s(TDatoveRozhrani dr);
VerzeDokladu14 verzeDokladu14(TDatoveRozhrani dr);
VerzePomucky14 verzePomucky14(TDatoveRozhrani dr);
VerzeDokladu34 verzeDokladu34(TDatoveRozhrani dr);
VerzeDokladu36 verzeDokladu36(TDatoveRozhrani dr);
VerzeVykonu36 verzeVykonu36(TDatoveRozhrani dr);

/// The two version texts a batch of that type carries under the release ({"01:6.2.46", "03:6.2.46"} for
/// "98"); both empty for a release without a version text or an unknown batch type.
std::pair<QString, QString> verzeDavky(const QString &dtyp, TDatoveRozhrani dr);
/// A batch whose version texts are not both empty is written in the 88-character header layout.
bool hlavickaSVerzemi(const QString &dvdr1, const QString &dvdr2);

// The layout the batch import reads, by the length of the line.
/// A batch header line of 88 characters is read in the layout with version texts, any other in the base one.
bool jeHlavickaSVerzemi(qsizetype delkaVety);
/// Drug lines of document 03: 38, 40 or 45 characters; other lengths are not read.
std::optional<VerzeLeciva03> verzeLeciva03ZDelky(qsizetype delkaVety);
/// Drug lines of document 03s: 42 or 44 characters; other lengths are not read.
std::optional<VerzeLeciva03s> verzeLeciva03sZDelky(qsizetype delkaVety);

} // namespace hx::billing::kdav
