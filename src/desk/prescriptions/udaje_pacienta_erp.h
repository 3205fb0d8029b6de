// The e-prescription's view of the patient: the check of his identification data that the repository asks for,
// with its message boxes, the split of an address into the repository's parts, and the prescription states' texts.
#pragma once

#include "core/data/records_patients.h"
#include "desk/prescriptions/stav_erp.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QMessageBox>

class QWidget;

/// An address in the repository's parts; the splitter fills the street, house numbers, town and postcode.
struct TRec_eRp_Adresa {
  QString NazevUlice, CisloPopisne, CisloEvidencni, CisloOrientacni, NazevObce, NazevCastiObce, NazevOkresu, Psc;
};

/// States of an electronic prescription at the repository.
using hx::erp::lekar::stav_elektronickeho_receptu;

/// The findings of the check the workplace asks for (identification data, phone), one line each appended to
/// `zpravy`; true when there is none. `kontrolaUdaju` and `kontrolaTelefonu` are the workplace's two settings.
bool ZkontrolujUdajePacienta_eRp(const TRec_Kartoteka &pacient, QStringList &zpravy, bool kontrolaUdaju,
                                 bool kontrolaTelefonu);
/// The same with the current workplace's settings.
bool ZkontrolujUdajePacienta_eRp(const TRec_Kartoteka &pacient, QStringList &zpravy);
QString SestavTextChybUdajuPacienta_eRp(const QStringList &zpravy);
void ZobrazChybyUdajuPacienta_eRp(QWidget *rodic, const QStringList &zpravy);
/// The findings with a question; Yes or No, and the caller's extra flags (the default button).
QMessageBox::StandardButton ZobrazDotazChybyUdajuPacienta_eRp(QWidget *rodic, const QStringList &zpravy,
                                                              const QString &otazka,
                                                              QMessageBox::StandardButton vychozi = QMessageBox::No);

TRec_eRp_Adresa RozdelAdresu_eRp(const QString &ulice, const QString &obec, const QString &psc);
QString TextStavuPredpisu_eRp(stav_elektronickeho_receptu stav);

namespace hx::recepty {
/// Installs the check into the slot through which the register and the desk call it.
void InstalujKontroluPacienta();
} // namespace hx::recepty
