// One user's settings of the laboratory result import, kept as a node of the user's settings document.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

class QDomElement;

/// The lab-import settings. They live in the node "ImpDastaXML_Parameters" under the root element of the
/// user's settings document; the caller hands that root in and stores the document afterwards.
class TParametryImpXML : public QObject {
  Q_OBJECT
public:
  explicit TParametryImpXML(QObject *owner = nullptr);

  bool VzdyVybiratSlozku = true;
  bool PredImportemZobrazitSoubory = false;
  bool VynechatDuplicitniSoubory = true;
  bool ArchivovatZdrojoveSoubory = false;
  bool MazatZdrojoveSoubory = true;
  bool VynechatNeznamePacienty = true;
  QString SlozkaProArchivaci;
  QString PosledniVybranyTypSouboru;
  QString PosledniVybranaSlozka;
  /// One line per searched folder: import folder, backup folder and file type joined by ";".
  QStringList ImpSlozky;

  /// Reads the node under `nastaveni`; false, with nothing changed, when there is no node, and false when a
  /// Boolean element holds another text (the fields read before it keep their values).
  bool NactiParametry(const QDomElement &nastaveni);
  /// Replaces the node under `nastaveni` with the fields (adds it when missing); false when `nastaveni` is null.
  bool UlozParametry(QDomElement &nastaveni) const;
};
