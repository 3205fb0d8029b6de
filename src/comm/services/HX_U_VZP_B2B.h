// The general health insurer's B2B services: the client `TVZP_B2B` of the insurance, contract and registration
// services (SOAP 1.1, action "process", the practice's client certificate) over the messages of b2b_zpravy.h, and
// the checks the register, the desk and the codebooks call, with their boxes and messages.
#pragma once

#include "codebooks/practice/sluzby_ciselniku.h"
#include "comm/services/b2b_zpravy.h"
#include "core/data/records_patients.h"
#include "core/types/datetime.h"
#include "patients/register/sluzby_registru.h"
#include "platform/crypto/certifikat.h"
#include "platform/soap/klient.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtWidgets/QMessageBox>

#include <functional>
#include <memory>
#include <optional>

namespace hx::b2b {

/// What the client reads of the organisation parameters and of the workplace.
struct TParametryB2B {
  QString VZPB2BURL;
  QString VZPB2BSerioveCisloCertifikatu;
  qint32 VZPB2BTimeout = 0;
  /// The workplace's "B2B_KON_POJ_POUZE_PC": the computers the checks may run on, ";" between them.
  QString VZPB2BKontrolaPojisteniPouzeNaStanicich;
};
/// Where the clients take their parameters from: the session's unless a test installs its own.
std::function<TParametryB2B()> &ZdrojParametruB2B();

/// The socket time-out when the parameter holds none.
inline constexpr int kVychoziTimeoutMs = 30000;

class TVZP_B2B {
public:
  TVZP_B2B();
  ~TVZP_B2B();
  TVZP_B2B(const TVZP_B2B &) = delete;
  TVZP_B2B &operator=(const TVZP_B2B &) = delete;

  /// Takes the certificate of the serial number in the parameters again (none when not set or not found).
  void SetAktSSLCert();
  /// False with "Chyba SSL certifikátu!" when no certificate is held (after taking the parameters' current values).
  bool KontrolaCertifikatu(QString &chyba);
  static QDate Dopln_Datum(const QDate &den) { return den; }

  /// One call each, without a box: false with the failure in `chyba` (a fault marked as such).
  bool PrubehPojisteniDruhB2B(const prubehPojisteniDruhB2BPozadavek &dotaz, prubehPojisteniDruhB2BOdpoved &odpoved,
                              hx::ciselniky::TChybaB2B &chyba);
  bool StavSmlouvyICPICPPB2B(const stavSmlouvyICPICPPB2BZadost &dotaz, stavSmlouvyICPICPPB2BOdpoved &odpoved,
                             hx::ciselniky::TChybaB2B &chyba);
  bool RegistracePojistencePZSB2B(const registracePojistencePZSB2B &dotaz, registracePojistencePZSB2BOdpoved &odpoved,
                                  hx::ciselniky::TChybaB2B &chyba);

  /// The address of a service: the base with one "/" and the service's name.
  static QString AdresaSluzby(const QString &zaklad, const QString &sluzba);
  hx::soap::TElHTTPSReqResp &prenos(int i) { return klient(i).prenos(); }

private:
  hx::soap::TSoapKlient &klient(int i);
  /// The organisation parameters as they are now: a practice enters its address and certificate after the login
  /// made the session's clients, and its next check must use them.
  void obnovParametry();
  template <class D, class O>
  bool volej(int i, const char *sluzba, const char *element, const D &dotaz, O &odpoved, hx::ciselniky::TChybaB2B &chyba);
  crypto::TCertifikat ElSSLCert;
  TParametryB2B m_parametry;
  std::unique_ptr<hx::soap::TSoapKlient> m_klienti[3];
};

/// The three clients of the session: insurance, contract and both registration checks. Made at login and
/// freed at logout; a check outside a session makes its client when first needed.
enum class TKlientB2B { Pojisteni, Smlouva, Registrace };
TVZP_B2B &KlientB2B(TKlientB2B k);
void VytvorKlientyB2B();
void UvolniKlientyB2B();

/// The error box of a failed call ("Funkce <name>"); none for a fault of the service.
void ZobrazChybuVolani(const QString &funkce, const hx::ciselniky::TChybaB2B &chyba);

/// Whether the list of computers lets the checks run on this one (the name compared without regard to case).
bool JeKontrolaB2BPovolenaNaPC(const QString &stanice, const QString &pocitac);
bool JeKontrolaB2BPovolenaNaPC();

/// The insurance check: true when the insurer's register agrees; else false with a message (empty when a box
/// already told the user).
bool OverPojisteniB2B(const QString &rodCis, const QString &kodPoj, const QString &druhPojisteni, QString &zprava,
                      const QDate &den, const QString &prijmeni);
/// The same with its box; `odpoved` is the button pressed (OK, Yes or No), NoButton when no box was shown.
bool KontrolaStavuPojisteniB2B(const QString &rodCis, const QString &kodPoj, const QString &druhPojisteni,
                               QMessageBox::StandardButton &odpoved, QMessageBox::StandardButtons tlacitka,
                               const QDate &den, const QString &prijmeni);
/// The desk's check of the patient's registration at the registering doctor.
bool OverRegistraciB2B(const TRec_Kartoteka &pacient, const TRec_KartotekaRegistrace &registrace, QString &zprava,
                       const QDate &den);

/// The contract service's answer for the codebooks' check (state "-1" given as "12").
std::optional<hx::ciselniky::TStavSmlouvyB2B> StavSmlouvyB2B(const QString &icp, const QDate &den,
                                                              hx::ciselniky::TChybaB2B &chyba);
/// The registration service's answer for the register's dialog (state as on the wire).
std::optional<hx::registr::TOdpovedRegistraceB2B> RegistracePojistenceB2B(const QString &cisloPojistence,
                                                                          const QString &odbornost, const QDate &den,
                                                                          hx::ciselniky::TChybaB2B &chyba);

/// Installs the checks into the slots of the register, the desk and the codebooks.
void InstalujSlotyB2B();

} // namespace hx::b2b
