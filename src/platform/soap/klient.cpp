// The SOAP client object of one service client.
#include "platform/soap/klient.h"

namespace hx::soap {

void TSoapKlient::volej(const QString &metoda, const TTyp &typDotazu, const void *dotaz, const TTyp &typOdpovedi,
                        void *odpoved) {
  QByteArray pozadavek = ZapisObalku(typDotazu, dotaz, m_rozhrani);
  // Set ahead of PredVolanim, so the hook can still change the action or the account for this
  // call.
  m_prenos.SOAPAction = metoda;
  if (PredVolanim)
    PredVolanim(metoda, pozadavek);
  const QByteArray data = Provedeni ? Provedeni(m_prenos, pozadavek) : m_prenos.Execute(pozadavek);
  if (PoVolani)
    PoVolani(metoda, data);
  // Comes last, so PoVolani also gets a body that then fails to read.
  CtiObalku(data, typOdpovedi, odpoved, m_rozhrani);
}

} // namespace hx::soap
