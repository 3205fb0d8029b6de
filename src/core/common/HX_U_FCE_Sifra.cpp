// Scrambling of the credentials the program keeps to use again: keyed, deterministic and reversible.
#include "core/common/HX_U_FCE_Sifra.h"

#include "platform/registry.h"

#include <QtCore/QMessageAuthenticationCode>
#include <QtCore/QRandomGenerator>

namespace {

// Scrambles byte texts with a four-round Feistel network and finds its keys in the registry. Both
// directions run through `kola`, which XORs one half at a time with a stream that `proud` derives
// from the key and the other half; just the order of the rounds differs. The overloads without a
// key argument look up `KlicZakodovani` on every call. The installation's own key comes from
// `KlicInstalace` or `ZajistiKlicInstalace`, and those overloads do not use it.
const QString ZakladniKlic = QStringLiteral("SOFTWARE\\Tarvin\\HX");
// Four rounds change each half twice. Another count would leave texts that are already scrambled
// unreadable.
constexpr int Kol = 4;

// Key stream of one round, drawn from the other half: HMAC-SHA-256 in counter mode.
QByteArray proud(const QByteArray &klic, int kolo, qsizetype delkaTextu, const QByteArray &data, qsizetype delka) {
  QByteArray vysledek;
  vysledek.reserve(delka + 32);
  // Each pass adds 32 bytes: a half of 40 bytes takes two blocks, cut from 64 to 40 below.
  for (quint32 citac = 0; vysledek.size() < delka; ++citac) {
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, klic);
    QByteArray hlavicka("HX-ZK");
    // Round, text length and block counter all enter the MAC, so no two blocks of one text repeat
    // the same input. The numbers go in lowest byte first, whatever the machine's byte order.
    hlavicka.append(char(kolo));
    for (int i = 0; i < 4; ++i)
      hlavicka.append(char((quint32(delkaTextu) >> (8 * i)) & 0xFF));
    for (int i = 0; i < 4; ++i)
      hlavicka.append(char((citac >> (8 * i)) & 0xFF));
    mac.addData(hlavicka);
    mac.addData(data);
    vysledek += mac.result();
  }
  vysledek.truncate(delka);
  return vysledek;
}

void xoruj(QByteArray &cil, const QByteArray &proud) {
  for (qsizetype i = 0; i < cil.size(); ++i)
    cil[i] = char(cil[i] ^ proud[i]);
}

// A balanced Feistel network over the two halves of the text: length-preserving, and each round is
// undone by running it again.
QByteArray kola(const QByteArray &text, const QByteArray &klic, bool zpet) {
  const qsizetype n = text.size();
  // An odd length gives the right half the extra byte: 5 bytes split into 2 and 3.
  QByteArray levy = text.left(n / 2);
  QByteArray pravy = text.mid(n / 2);
  for (int i = 0; i < Kol; ++i) {
    // Decoding runs rounds 3, 2, 1, 0. A round changes one half and draws its stream from the
    // untouched one, so the same XOR undoes it.
    const int kolo = zpet ? Kol - 1 - i : i;
    if (kolo % 2 == 0)
      xoruj(levy, proud(klic, kolo, n, pravy, levy.size()));
    else
      xoruj(pravy, proud(klic, kolo, n, levy, pravy.size()));
  }
  return levy + pravy;
}

} // namespace

QByteArray ZakodujText(const QByteArray &text, const QByteArray &klic) { return kola(text, klic, false); }

QByteArray DekodujText(const QByteArray &zakodovano, const QByteArray &klic) { return kola(zakodovano, klic, true); }

QByteArray ZakodujText(const QByteArray &text) { return ZakodujText(text, KlicZakodovani()); }

QByteArray DekodujText(const QByteArray &zakodovano) { return DekodujText(zakodovano, KlicZakodovani()); }

QByteArray VychoziKlicZakodovani() { return QByteArrayLiteral("HX/Ambulance:ulozena-hesla/1"); }

QByteArray KlicZakodovani(const hx::platform::Registry &registr) {
  const QString nazev = QString::fromLatin1(NazevHodnotyKlice);
  QByteArray klic;
  switch (registr.valueKind(ZakladniKlic, nazev)) {
  case hx::platform::Registry::Kind::Binary:
    klic = registr.readBinary(ZakladniKlic, nazev);
    break;
  case hx::platform::Registry::Kind::String:
    klic = registr.readString(ZakladniKlic, nazev).toUtf8();
    break;
  default:
    break;
  }
  // An empty value counts as not set, as does a value of another kind.
  return klic.isEmpty() ? VychoziKlicZakodovani() : klic;
}

QByteArray KlicZakodovani() {
  const hx::platform::Registry registr;
  return KlicZakodovani(registr);
}

QByteArray KlicInstalace(const hx::platform::Registry &registr) {
  return registr.readBinary(ZakladniKlic, QString::fromLatin1(NazevHodnotyKliceInstalace));
}

QByteArray ZajistiKlicInstalace(hx::platform::Registry &registr) {
  QByteArray klic = KlicInstalace(registr);
  if (klic.isEmpty()) {
    // The size must stay a multiple of 4, because the generator fills the buffer as eight 32-bit
    // numbers.
    klic.resize(32);
    QRandomGenerator::system()->generate(reinterpret_cast<quint32 *>(klic.data()),
                                         reinterpret_cast<quint32 *>(klic.data() + klic.size()));
    // A key that could not be stored is dropped, since texts scrambled with it could not be read
    // after it is lost. An empty result therefore means failure.
    if (!registr.writeBinary(ZakladniKlic, QString::fromLatin1(NazevHodnotyKliceInstalace), klic))
      klic.clear();
  }
  return klic;
}
