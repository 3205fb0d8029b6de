// The entry form of the electronic lab request, generated from the practice's definition XML: tabs, columns,
// coloured groups and a check box or a number field per method.
#pragma once

#include "comm/lab/ezadanka.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtXml/QDomDocument>

#include <functional>

class QScrollArea;
class QTabWidget;
class QWidget;

/// One generated method control, in document order.
struct TMetodaFormulare {
  QString lclp;
  QString lclpNazev;
  QString nclp;
  QString typHodnoty;
  QPointer<QWidget> component;
};

class TFormularEZadanka : public QObject {
  Q_OBJECT
public:
  explicit TFormularEZadanka(QObject *owner = nullptr);

  QList<TMetodaFormulare> Metody;
  QDomDocument XML_eZadanka;
  /// Told the scroll box of the visible tab whenever it changes (the page's wheel target).
  std::function<void(QScrollArea *)> FrameOnWhichIsShown;

  /// Reads the definition text; false with the parser's reason when it is not well-formed.
  bool NactiDefinici(const QString &obsah, QString &chyba);
  /// Forgets the method list.
  void Clear() { Metody.clear(); }
  /// Builds the controls from `XML_eZadanka` into the panel: a page control filling it.
  void VytvorFormular(QWidget *panel);
  /// Unticks every check box and sets every number field to 0.
  void VycistiFormular();
  /// Shows stored values: every method with the entry's NČLP code and type is set.
  bool NastavHodnotyMetod(const hx::lab::TTabulkaMetodEZadanky &tabulka);
  /// The chosen values; false when they are more than a request holds.
  bool ZjistiHodnotyMetod(hx::lab::TTabulkaMetodEZadanky &tabulka) const;
  /// Enables or disables every method that can be chosen (a saved request is only shown).
  void NastavUpravy(bool povolit);

  QTabWidget *PC_Formular() const { return m_tabs; }

private:
  void vytvorStranu(const QDomElement &strana);
  int vytvorSloupec(QWidget *vnitrni, const QDomElement &sloupec, int vlevo);
  void ohlasViditelnou();

  QPointer<QTabWidget> m_tabs;
};
