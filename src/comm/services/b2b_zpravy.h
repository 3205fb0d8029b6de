// The general health insurer's B2B messages: the requests and answers of the insurance, contract and registration
// services as the SOAP layer writes and reads them, apart from the client so that a reader of the answers needs
// neither the session nor a window.
#pragma once

#include "platform/soap/soap.h"

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace hx::b2b {

/// The services' namespaces as the insurer publishes them.
inline constexpr char kNsPrubehPojisteni[] = "http://xmlns.gemsystem.cz/PrubehPojisteniDruhB2B";
inline constexpr char kNsStavSmlouvy[] = "http://xmlns.gemsystem.cz/stavSmlouvyICPICPPB2B";
inline constexpr char kNsRegistrace[] = "http://xmlns.gemsystem.cz/RegistracePojistencePZSB2B";
inline constexpr char kNsRegistraceTypy[] = "http://xmlns.gemsystem.cz/RegistracePojistencePZSB2B/types";
inline constexpr char kNsB2BSpolecne[] = "http://xmlns.gemsystem.cz/B2B/CommonTypes";

/// `StavVyrizeniPozadavkuTyp`: wire "0", "1", "2", "9", "-1", "-2", "-3", "-4", "-9", "-10". Each service knows a
/// part of them; an answer with a value outside this list is not read.
enum class TStavVyrizeni { _0, _1, _2, _9, _12, _22, _3, _4, _92, _10 };
/// The state as the wire writes it.
QString TextStavu(TStavVyrizeni s);

enum class TStavTyp { pojisten, nepojisten };
enum class TKodOdbornosti { _001, _002, _014, _603 };
/// The registering specialty code as the service's list item; nothing for a code outside the four.
std::optional<TKodOdbornosti> KodOdbornosti(const QString &kod);

struct prubehPojisteniDruhB2BPozadavek {
  QString cisloPojistence;
  QString prijmeni; ///< not written when empty
  QDate kDatu;
  HX_SOAP_TYP
};
struct prubehPojisteni {
  std::optional<TStavTyp> stav;
  QString kodPojistovny, nazevPojistovny, druhPojisteni;
  HX_SOAP_TYP
};
struct prubehPojisteniDruhB2BOdpoved {
  std::optional<prubehPojisteni> prubehPojisteni_;
  std::optional<TStavVyrizeni> stavVyrizeniPozadavku;
  HX_SOAP_TYP
};

struct stavSmlouvyICPICPPB2BZadost {
  qint64 ICP_ICPP = 0;
  QDate kDatu;
  HX_SOAP_TYP
};
struct stavSmlouvyPZP {
  std::optional<qint64> ICP;
  QString odbornost;
  std::optional<QDate> datumOd, datumDo;
  QString nazevZZ, nazevP, ulice, misto;
  std::optional<qint32> psc;
  QString prijmeniJmeno;
  HX_SOAP_TYP
};
struct stavSmlouvyICPICPPB2BOdpoved {
  std::optional<stavSmlouvyPZP> stavSmlouvyPZP_;
  std::optional<TStavVyrizeni> stavVyrizeniPozadavku;
  HX_SOAP_TYP
};

struct registracePojistencePZSB2B {
  QString idZpravy, subjektKonzumenta, duvodVolani;
  QString cisloPojistence;
  std::optional<QDate> kDatu;
  std::optional<QList<TKodOdbornosti>> seznamOdbornosti;
  HX_SOAP_TYP
};
struct kodZkratkaTyp {
  QString kod, zkratka;
  HX_SOAP_TYP
};
struct kodNazevTyp {
  QString kod, nazev;
  HX_SOAP_TYP
};
struct polozkaOdbornostiTyp {
  QString ICZ, ICP, nazevICP, nazevSZZ;
  std::optional<kodZkratkaTyp> zdravotniPojistovna;
  std::optional<kodNazevTyp> odbornost;
  std::optional<QDate> datumRegistrace, datumZahajeni, datumUkonceni;
  HX_SOAP_TYP
};
struct registracePojistencePZSB2BOdpoved {
  QString idZpravy, cisloPojistence;
  std::optional<QList<polozkaOdbornostiTyp>> seznamOdbornosti;
  std::optional<TStavVyrizeni> stavVyrizeniPozadavku;
  HX_SOAP_TYP
};

/// The interface of the service `i` (0 insurance, 1 contract, 2 registration): its namespace, no fault type.
const hx::soap::TRozhrani &RozhraniB2B(int i);

} // namespace hx::b2b

HX_SOAP_VYCET(hx::b2b::TStavVyrizeni, "0", "1", "2", "9", "-1", "-2", "-3", "-4", "-9", "-10")
HX_SOAP_VYCET(hx::b2b::TStavTyp, "pojisten", "nepojisten")
HX_SOAP_VYCET(hx::b2b::TKodOdbornosti, "001", "002", "014", "603")
