// The SOAP client object of one service client: the transport installed in it, the service's namespace
// and fault type, and the hooks before and after each call through which the service client logs,
// signs and sets its account.
#pragma once

#include "platform/soap/HX_U_SBRIO.h"
#include "platform/soap/soap.h"

#include <functional>

namespace hx::soap {

class TSoapKlient {
public:
  explicit TSoapKlient(const TRozhrani &rozhrani) : m_rozhrani(rozhrani) {}

  TElHTTPSReqResp &prenos() { return m_prenos; }
  const TRozhrani &rozhrani() const { return m_rozhrani; }
  /// A client that calls several services of one provider takes the namespace of each call's service.
  void NastavRozhrani(const TRozhrani &rozhrani) { m_rozhrani = rozhrani; }

  /// Before the post: the operation and the envelope, which the hook may rewrite in place.
  std::function<void(const QString &metoda, QByteArray &pozadavek)> PredVolanim;
  /// After the answer arrived, before it is read: the operation and the answer body.
  std::function<void(const QString &metoda, const QByteArray &odpoved)> PoVolani;
  /// How the post runs; empty: the transport's `Execute` on the calling thread. A client whose windows must
  /// keep painting runs it on a worker thread and waits for it here (the hooks stay on the caller's thread).
  std::function<QByteArray(TElHTTPSReqResp &prenos, const QByteArray &pozadavek)> Provedeni;

  /// One operation: the request written, the hooks run, the answer read. The SOAPAction is the
  /// operation's name. Throws what the transport and the reader throw.
  template <class TDotaz, class TOdpoved> TOdpoved Volej(const QString &metoda, const TDotaz &dotaz) {
    TOdpoved odpoved{};
    volej(metoda, TDotaz::typ(), &dotaz, TOdpoved::typ(), &odpoved);
    return odpoved;
  }

  void volej(const QString &metoda, const TTyp &typDotazu, const void *dotaz, const TTyp &typOdpovedi, void *odpoved);

private:
  TRozhrani m_rozhrani;
  TElHTTPSReqResp m_prenos;
};

} // namespace hx::soap
