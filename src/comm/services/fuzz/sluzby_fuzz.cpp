// The fuzz harness of the online services' answers: any bytes are read by the SOAP layer as the answer of one
// of the e-prescription, e-sick-leave, sales-registration and insurer B2B operations (the first byte picks it), and
// as each of the insurer's three B2B answers with what the checks take from it. An answer either reads or is
// refused with ESoap and a text; nothing else may happen.
#include "comm/services/fuzz/sluzby_fuzz.h"

#include "comm/services/HX_U_EET_3_1.h"
#include "comm/services/b2b_zpravy.h"
#include "desk/prescriptions/HX_U_ERP_Lekar_202501A.h"
#include "desk/prescriptions/HX_U_ERP_LekarService_202501A.h"
#include "comm/services/HX_U_IkreDpnNotifikace_v1_API_1_14.h"
#include "comm/services/HX_U_IkreDpnPripravPodani_v1_API_1_14.h"
#include "comm/services/HX_U_IkreDpnSpravaIcpe_v1_API_1_14.h"
#include "comm/services/HX_U_IkreDpnTestService_v1_API_1_14.h"
#include "comm/services/HX_U_IkreDpnVratAdresuPojistence_v1_API_1_14.h"
#include "comm/services/HX_U_IkreDpnVratDetailPripadu_v1_API_1_14.h"
#include "comm/services/HX_U_IkreDpnVratNeukonceneDpn_v1_API_1_14.h"
#include "comm/services/HX_U_IkreDpnVratPodani_v1_API_1_14.h"
#include "comm/services/HX_U_IkreDpnVratPripady_v1_API_1_14.h"
#include "comm/services/HX_U_IkreDpnVratZamestnavatelePojistence_v1_API_1_14.h"

#include <QtCore/QByteArray>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// Unlike assert, this check also works in builds with NDEBUG, because it tests the condition
// itself and ends the process with abort. An abort is not an exception, so a broken promise found
// inside one of the try blocks below cannot be swallowed by its catch for ESoap.
void over(bool podminka, const char *co) {
  if (!podminka) {
    // The text goes out before the abort, since nothing after it runs; it is the one clue to which
    // promise failed.
    std::fprintf(stderr, "broken promise: %s\n", co);
    std::abort();
  }
}

using Cteni = std::function<void(const QByteArray &)>;

// Binds an answer type to the interface it is read with and hides the type behind the common
// signature Cteni, so that unrelated answers fit in one table. The value read is dropped: here
// only the reading itself is exercised, and an ESoap passes through to the caller.
template <class T> Cteni odpoved(const hx::soap::TRozhrani &rozhrani) {
  // The interface is captured by reference, not copied. The readers are kept in a static table, so
  // whatever is passed as rozhrani has to live as long as that table does.
  return [&rozhrani](const QByteArray &xml) { hx::soap::CtiObalku<T>(xml, rozhrani); };
}

// The table of readers, in which the position is the number the first input byte selects. With its
// 73 entries, byte 0 picks the first and byte 72 the last. Inserting, removing or reordering
// entries changes what stored inputs select, and even appending one changes the remainder for
// bytes of 73 and above. Beyond 256 entries a single byte could no longer reach them all.
const std::vector<Cteni> &cteni() {
  // Built on the first call and reused afterwards, so the many runs of one process don't pay for
  // it again, and the interfaces are asked for only when first needed, not during static
  // initialisation. Each row must pair an answer with the interface of its own service: several
  // answer names occur in both lekar and lekarservice, and only the namespace tells them apart.
  static const std::vector<Cteni> c = {
    odpoved<hx::erp::lekar::ZalozeniPredpisuOdpoved>(hx::erp::lekar::Rozhrani()),
    odpoved<hx::erp::lekar::ZruseniPredpisuOdpoved>(hx::erp::lekar::Rozhrani()),
    odpoved<hx::erp::lekar::NacteniPredpisuOdpoved>(hx::erp::lekar::Rozhrani()),
    odpoved<hx::erp::lekar::AppPingOdpoved>(hx::erp::lekar::Rozhrani()),
    odpoved<hx::erp::lekar::AppPingZEPOdpoved>(hx::erp::lekar::Rozhrani()),
    odpoved<hx::erp::lekar::AppInfoOdpoved>(hx::erp::lekar::Rozhrani()),
    odpoved<hx::erp::lekar::SeznamPredpisuOdpoved>(hx::erp::lekar::Rozhrani()),
    odpoved<hx::erp::lekar::NacteniInformaceOZrusenemVydejiOdpoved>(hx::erp::lekar::Rozhrani()),
    odpoved<hx::erp::lekar::NacteniInformaceOZrusenemPredpisuOdpoved>(hx::erp::lekar::Rozhrani()),
    odpoved<hx::erp::lekar::CisChybOdpoved>(hx::erp::lekar::Rozhrani()),
    odpoved<hx::erp::lekar::PrevzetiVydejuPredepisujicihoOdpoved>(hx::erp::lekar::Rozhrani()),
    odpoved<hx::erp::lekar::VerzeOdpoved>(hx::erp::lekar::Rozhrani()),
    odpoved<hx::erp::lekar::PripravaVydejuPredepisujicihoOdpoved>(hx::erp::lekar::Rozhrani()),
    odpoved<hx::erp::lekar::SeznamVydejuPredepisujicihoOdpoved>(hx::erp::lekar::Rozhrani()),
    odpoved<hx::erp::lekar::NacteniVydejeOdpoved>(hx::erp::lekar::Rozhrani()),
    odpoved<hx::erp::lekar::StazeniVydejuPredepisujicihoOdpoved>(hx::erp::lekar::Rozhrani()),
    odpoved<hx::erp::lekar::StazeniPruvodkyOdpoved>(hx::erp::lekar::Rozhrani()),
    odpoved<hx::erp::lekar::ZmenaPredpisuOdpoved>(hx::erp::lekar::Rozhrani()),
    odpoved<hx::erp::lekar::NacteniInformaceOZrusenemVydejiOTCOdpoved>(hx::erp::lekar::Rozhrani()),
    odpoved<hx::erp::lekar::NacteniInformaceOZrusenemVydejiLPOOdpoved>(hx::erp::lekar::Rozhrani()),
    odpoved<hx::erp::lekar::NacteniVydejeOdpovedSSO>(hx::erp::lekar::Rozhrani()),
    odpoved<hx::erp::lekar::NacteniPredpisuOdpovedSSO>(hx::erp::lekar::Rozhrani()),
    odpoved<hx::erp::lekar::SeznamPredpisuOdpovedSSO>(hx::erp::lekar::Rozhrani()),
    odpoved<hx::erp::lekar::UlozeniMobiluOdpovedSSO>(hx::erp::lekar::Rozhrani()),
    odpoved<hx::erp::lekar::PrevzetiVydejuOdpoved>(hx::erp::lekar::Rozhrani()),
    odpoved<hx::erp::lekar::PripravaVydejuOdpoved>(hx::erp::lekar::Rozhrani()),
    odpoved<hx::erp::lekar::ZalozeniVydejeOdpoved>(hx::erp::lekar::Rozhrani()),
    odpoved<hx::erp::lekar::ZalozeniVydejeOTCOdpoved>(hx::erp::lekar::Rozhrani()),
    odpoved<hx::erp::lekar::ZalozeniVydejeLPOOdpoved>(hx::erp::lekar::Rozhrani()),
    odpoved<hx::erp::lekar::ZmenaVydejeOdpoved>(hx::erp::lekar::Rozhrani()),
    odpoved<hx::erp::lekar::ZmenaVydejeOTCOdpoved>(hx::erp::lekar::Rozhrani()),
    odpoved<hx::erp::lekar::ZmenaVydejeLPOOdpoved>(hx::erp::lekar::Rozhrani()),
    odpoved<hx::erp::lekar::ZruseniVydejeOdpoved>(hx::erp::lekar::Rozhrani()),
    odpoved<hx::erp::lekar::ZruseniVydejeOTCOdpoved>(hx::erp::lekar::Rozhrani()),
    odpoved<hx::erp::lekar::ZruseniVydejeLPOOdpoved>(hx::erp::lekar::Rozhrani()),
    odpoved<hx::erp::lekar::ZmenaStavuPredpisuOdpoved>(hx::erp::lekar::Rozhrani()),
    odpoved<hx::erp::lekar::ZmenaPojistovnyPredpisuOdpoved>(hx::erp::lekar::Rozhrani()),
    odpoved<hx::erp::lekar::DigitalizacePredpisuOdpoved>(hx::erp::lekar::Rozhrani()),
    odpoved<hx::erp::lekar::StazeniVydejuOdpoved>(hx::erp::lekar::Rozhrani()),
    odpoved<hx::erp::lekar::StazeniPruvodkyOdpovedSSO>(hx::erp::lekar::Rozhrani()),
    odpoved<hx::erp::lekar::StazeniVypisuOdpoved>(hx::erp::lekar::Rozhrani()),
    odpoved<hx::erp::lekar::StazeniVypisuOdpovedSSO>(hx::erp::lekar::Rozhrani()),
    odpoved<hx::erp::lekarservice::NacistLekovyZaznamOdpoved>(hx::erp::lekarservice::Rozhrani()),
    odpoved<hx::erp::lekarservice::OverDuplicityOdpoved>(hx::erp::lekarservice::Rozhrani()),
    odpoved<hx::erp::lekarservice::ZjistitPoznamkyHvlpOdpoved>(hx::erp::lekarservice::Rozhrani()),
    odpoved<hx::erp::lekarservice::AppInfoOdpoved>(hx::erp::lekarservice::Rozhrani()),
    odpoved<hx::erp::lekarservice::AppPingOdpoved>(hx::erp::lekarservice::Rozhrani()),
    odpoved<hx::erp::lekarservice::VerzeOdpoved>(hx::erp::lekarservice::Rozhrani()),
    odpoved<hx::erp::lekarservice::PrevzetiVydejuOdpoved>(hx::erp::lekarservice::Rozhrani()),
    odpoved<hx::erp::lekarservice::PrevzetiVydejuPredepisujicihoOdpoved>(hx::erp::lekarservice::Rozhrani()),
    odpoved<hx::erp::lekarservice::PripravaVydejuOdpoved>(hx::erp::lekarservice::Rozhrani()),
    odpoved<hx::erp::lekarservice::PripravaVydejuPredepisujicihoOdpoved>(hx::erp::lekarservice::Rozhrani()),
    odpoved<hx::erp::lekarservice::AppPingZEPOdpoved>(hx::erp::lekarservice::Rozhrani()),
    odpoved<hx::erp::lekarservice::UlozeniMobiluOdpovedSSO>(hx::erp::lekarservice::Rozhrani()),
    odpoved<hx::eneschop::IkreDpnVratNotifikaceOdpoved>(hx::eneschop::IkreDpnNotifikacePortType_v1::rozhrani()),
    odpoved<hx::eneschop::IkreDpnPotvrdNotifikaceOdpoved>(hx::eneschop::IkreDpnNotifikacePortType_v1::rozhrani()),
    odpoved<hx::eneschop::IkreDpnPripravPodaniOdpoved>(hx::eneschop::IkreDpnPripravPodaniPortType_v1::rozhrani()),
    odpoved<hx::eneschop::IkreDpnVytvorIcpeOdpoved>(hx::eneschop::IkreDpnSpravaIcpePortType_v1::rozhrani()),
    odpoved<hx::eneschop::IkreDpnVratIcpeOdpoved>(hx::eneschop::IkreDpnSpravaIcpePortType_v1::rozhrani()),
    odpoved<hx::eneschop::IkreDpnZneplatniIcpeOdpoved>(hx::eneschop::IkreDpnSpravaIcpePortType_v1::rozhrani()),
    odpoved<hx::eneschop::IkreDpnTestServiceOdpoved>(hx::eneschop::IkreDpnTestServicePortType_v1::rozhrani()),
    odpoved<hx::eneschop::IkreDpnVratAdresuPojistenceOdpoved>(hx::eneschop::IkreDpnVratAdresuPojistencePortType_v1::rozhrani()),
    odpoved<hx::eneschop::IkreDpnVratDetailPripaduOdpoved>(hx::eneschop::IkreDpnVratDetailPripaduPortType_v1::rozhrani()),
    odpoved<hx::eneschop::IkreDpnVratNeukonceneDpnOdpoved>(hx::eneschop::IkreDpnVratNeukonceneDpnPortType_v1::rozhrani()),
    odpoved<hx::eneschop::IkreDpnVratPodaniOdpoved>(hx::eneschop::IkreDpnVratPodaniPortType_v1::rozhrani()),
    odpoved<hx::eneschop::IkreDpnVratDetailPodaniOdpoved>(hx::eneschop::IkreDpnVratPodaniPortType_v1::rozhrani()),
    odpoved<hx::eneschop::IkreDpnVratDetailPodaniDleIdOdpoved>(hx::eneschop::IkreDpnVratPodaniPortType_v1::rozhrani()),
    odpoved<hx::eneschop::IkreDpnVratPripadyOdpoved>(hx::eneschop::IkreDpnVratPripadyPortType_v1::rozhrani()),
    odpoved<hx::eneschop::IkreDpnVratZamestnavatelePojistenceOdpoved>(hx::eneschop::IkreDpnVratZamestnavatelePojistencePortType_v1::rozhrani()),
    odpoved<hx::eet::Odpoved>(hx::eet::RozhraniEET()),
    odpoved<hx::b2b::prubehPojisteniDruhB2BOdpoved>(hx::b2b::RozhraniB2B(0)),
    odpoved<hx::b2b::stavSmlouvyICPICPPB2BOdpoved>(hx::b2b::RozhraniB2B(1)),
    odpoved<hx::b2b::registracePojistencePZSB2BOdpoved>(hx::b2b::RozhraniB2B(2)),
  };
  return c;
}

// Runs one reader and accepts two outcomes: a normal return, or an ESoap with a non-empty message.
// An exception of another type is deliberately not caught, so it leaves the harness as a failure
// instead of passing for a refusal.
void precti(const Cteni &c, const QByteArray &xml) {
  try {
    c(xml);
  } catch (const hx::soap::ESoap &e) {
    // A refusal counts as correct only if it carries a message; an empty one aborts just like any
    // other broken promise.
    over(!e.zprava().isEmpty(), "a refused answer says why");
  }
}

} // namespace

// Spends the first byte on the choice of reader and hands the rest over as the XML, so a sample
// answer needs one selecting byte in front of it. Read and refused answers both end in 0.
int hxFuzzOdpovediSoap(const uint8_t *data, size_t size) {
  // Without this the selecting byte would be read from an empty input. A single byte is enough:
  // the reader then gets an empty document.
  if (size < 1)
    return 0;
  const std::vector<Cteni> &c = cteni();
  // The remainder keeps the index inside the table for any byte: 75 % 73 gives 2, the third entry.
  // As 256 is not a multiple of 73, positions 0 to 36 are reached by four byte values and the
  // others by three. The length is passed explicitly, so zero bytes within the input don't cut the
  // XML short.
  precti(c[data[0] % c.size()], QByteArray(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1)));
  return 0;
}

// Takes the whole input as XML, with no selecting byte, and tries it as all three answers. The
// table's readers drop what they read; here the result is kept, so the conversions applied to it
// are exercised as well.
int hxFuzzOdpovediB2B(const uint8_t *data, size_t size) {
  using namespace hx::b2b;
  const QByteArray xml(reinterpret_cast<const char *>(data), qsizetype(size));
  // An answer without a state is accepted. A state that was read must convert to a non-empty text,
  // so a value of the enumeration left out of TextStavu ends the run here.
  auto stav = [](const std::optional<TStavVyrizeni> &s) {
    if (s)
      over(!TextStavu(*s).isEmpty(), "every state has its wire text");
  };
  // Each answer has a try block of its own, because an input that fits one type is usually refused
  // as the others; with a shared block the first refusal would skip the remaining reads.
  try {
    // The number given to RozhraniB2B belongs to the answer type; the same three pairs, 0 to 2,
    // close the table in cteni and have to stay in step with these.
    const auto o = hx::soap::CtiObalku<prubehPojisteniDruhB2BOdpoved>(xml, RozhraniB2B(0));
    stav(o.stavVyrizeniPozadavku);
  } catch (const hx::soap::ESoap &e) {
    over(!e.zprava().isEmpty(), "a refused answer says why");
  }
  try {
    const auto o = hx::soap::CtiObalku<stavSmlouvyICPICPPB2BOdpoved>(xml, RozhraniB2B(1));
    stav(o.stavVyrizeniPozadavku);
  } catch (const hx::soap::ESoap &e) {
    over(!e.zprava().isEmpty(), "a refused answer says why");
  }
  // The only one of the three whose content is followed beyond the state, into its list of
  // specialities.
  try {
    const auto o = hx::soap::CtiObalku<registracePojistencePZSB2BOdpoved>(xml, RozhraniB2B(2));
    stav(o.stavVyrizeniPozadavku);
    // Both the list and the speciality within an item are optional, so each is tested before it is
    // dereferenced. The code from KodOdbornosti is not compared with anything: the call is made to
    // see that it copes with whatever value the reader let through.
    if (o.seznamOdbornosti)
      for (const polozkaOdbornostiTyp &p : *o.seznamOdbornosti)
        if (p.odbornost)
          KodOdbornosti(p.odbornost->kod);
  } catch (const hx::soap::ESoap &e) {
    over(!e.zprava().isEmpty(), "a refused answer says why");
  }
  // Reached whether the three reads succeeded or were refused; a broken promise never gets this
  // far.
  return 0;
}
