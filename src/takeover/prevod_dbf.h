// The take-overs of the patient register from Dent, Dentist and J.H.Ambulance, whose data lie in dBase tables:
// one family of sources differing in their files, field names and a few rules; window-free, in one transaction.
#pragma once

#include "takeover/prevod.h"
#include "takeover/soubory_dos.h"

#include <QtCore/QString>
#include <QtSql/QSqlDatabase>

namespace hx::prevzeti {

enum class ZdrojDbf { Dent, Dentist, JHAmbulance };

/// The source's name in messages ("Dent", "Dentist", "J.H.Ambulance") and its mark in `prevod`.
QString NazevZdroje(ZdrojDbf zdroj);
QString ZnackaZdroje(ZdrojDbf zdroj);
/// The default folder after the user's exchange folder, the patient table and the right code.
QString VychoziAdresar(ZdrojDbf zdroj);
QString TabulkaPacientu(ZdrojDbf zdroj);
QString PravoZdroje(ZdrojDbf zdroj);

struct NastaveniPrevoduDbf {
  ZdrojDbf zdroj = ZdrojDbf::Dent;
  QString adresar;
  QString pracoviste;
  QString lekar;       ///< Dent, Dentist: `kodICL` of the registrations
  QString registrator; ///< Dent, Dentist: `kodReg`
  KodovaStrankaDos stranka = KodovaStrankaDos::Win1250;
  bool smazat = false; ///< "Smazat předch. převod": the patients an earlier take-over of the source brought
};

/// The registering-doctor codes a registration may carry.
bool JePlatnyRegistrator(const QString &kod);

/// One run: the deletion when asked, then every source row whose patient is not yet in the register (by birth
/// number; a row without one by its name and address, so that a second run writes nobody twice) becomes a patient
/// with the card, registration and insurance rows of its source. Committed whole or not at all; the protocol is
/// saved as "protokol.txt" in the folder in every case.
VysledekPrevodu ProvedPrevodDbf(const QSqlDatabase &db, const NastaveniPrevoduDbf &n, ProtokolPrevodu &protokol);

} // namespace hx::prevzeti
