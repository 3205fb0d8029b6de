// The age indexes: the list "Číselník věkových indexů" of the registering doctors' groups of validity with
// their age bands, the group dialog and the band dialog.
#pragma once

#include "codebooks/prices/dialog_polozky_kapitace.h"
#include "codebooks/prices/dialog_skupiny_kapitace.h"
#include "codebooks/prices/seznam_kapitace.h"
#include "ui/katalog/katalog_oken.h"

// Thin, age-specific faces over the shared capitation windows: the bases hold the common work, and
// these classes add names, fields and overrides. The list opens the group dialog and the band
// dialog from its two openers, and the band dialog's public calls forward to the base's oprava and
// novy.
class QDoubleSpinBox;
class QSpinBox;

class THX_F_VEKIND01 : public hx::ceny::TSeznamKapitace {
  Q_OBJECT
public:
  explicit THX_F_VEKIND01(QWidget *parent = nullptr);

  void NaplnIndexy(const QUuid &skupinaId) { NaplnPolozky(skupinaId); }

  // Null until the constructor points them at the base's grid and actions; they are further names
  // for the same objects.
  TVkDBGrid *G_Indexy = nullptr;
  QAction *Act_IndOprava = nullptr;
  QAction *Act_IndNovy = nullptr;
  QAction *Act_IndZrus = nullptr;

protected:
  bool otevriSkupinu(TTypOperace operace, QUuid &skupinaId) override;
  bool otevriPolozku(TTypOperace operace, const QUuid &skupinaId, QUuid &polozkaId) override;
  QString dotazZruseniPolozky(const hx::ceny::TRadekKapitace &r) const override;
  QList<QVariant> hodnotyPolozky(const hx::ceny::TRadekKapitace &r) const override;
};

class THX_F_VEKIND02 : public hx::ceny::TDialogSkupinyKapitace {
  Q_OBJECT
public:
  explicit THX_F_VEKIND02(QWidget *parent = nullptr);
};

class THX_F_VEKIND03 : public hx::ceny::TDialogPolozkyKapitace {
  Q_OBJECT
public:
  explicit THX_F_VEKIND03(QWidget *parent = nullptr);

  bool OpravaIndexu(const QUuid &vekId) { return oprava(vekId); }
  // vekId is an in-out reference passed on to novy, unlike the const id of OpravaIndexu.
  bool NovyIndex(const QString &registrator, const QUuid &skupinaId, QUuid &vekId) {
    return novy(registrator, skupinaId, vekId);
  }

  QSpinBox *E_VekOd = nullptr;
  QSpinBox *E_VekDo = nullptr;
  QDoubleSpinBox *E_VekIndex = nullptr;

protected:
  // napln and cti mirror each other: both must treat from, to and coefficient alike, or an
  // untouched band would change on saving.
  void napln(qint32 od, qint32 do_, double hodnota) override;
  void cti(qint32 &od, qint32 &do_, double &hodnota) const override;
  hx::ceny::ChybaZadani KontrolaUdaju(qint32 od, qint32 do_, double hodnota) const override;
  QWidget *prvniPole() const override;
};

HX_FORMULAR_DEKLARACE(THX_F_VEKIND01, HX_F_VEKIND01)
HX_FORMULAR_DEKLARACE(THX_F_VEKIND02, HX_F_VEKIND02)
HX_FORMULAR_DEKLARACE(THX_F_VEKIND03, HX_F_VEKIND03)
