// The insurers' data-interface release: the automatic switch after login and the validity warning.
#pragma once

#include <QtCore/QDate>

class TParametry;

/// `THX_F.AktualizujDatoveRozhrani`: inside a switch window the practice moves to a release valid that
/// day, the window's own when it is valid, else the first later one that is; a release that is valid that
/// day stays as it was chosen. The new release is stored at once; when storing fails the parameters keep
/// the release the database holds and a warning says so. True when the release changed.
bool AktualizujDatoveRozhrani(TParametry &parametry, const QDate &den = QDate::currentDate());

/// `THX_F.KontrolaDatovehoRozhrani`: the warning box when the release is not valid on the day.
void KontrolaDatovehoRozhrani(const TParametry &parametry, const QDate &den = QDate::currentDate());
