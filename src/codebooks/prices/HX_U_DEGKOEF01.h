// The degressive coefficients: the list "Číselník degresních koeficientů" of the registering doctors' groups
// of validity with their coefficients, the group dialog and the coefficient dialog.
#pragma once

#include "codebooks/prices/dialog_polozky_kapitace.h"
#include "codebooks/prices/dialog_skupiny_kapitace.h"
#include "codebooks/prices/seznam_kapitace.h"
#include "ui/katalog/katalog_oken.h"

// Declares the list, group dialog and coefficient dialog of the degressive coefficients as thin
// layers over shared base classes. The list opens both dialogs, and the ids of what they edit or
// create travel between them by reference.
class QDoubleSpinBox;
class QSpinBox;

class THX_F_DEGKOEF01 : public hx::ceny::TSeznamKapitace {
  Q_OBJECT
public:
  explicit THX_F_DEGKOEF01(QWidget *parent = nullptr);

  // Only another name for NaplnPolozky of the base.
  void NaplnKoeficienty(const QUuid &skupinaId) { NaplnPolozky(skupinaId); }

  // This pointer and the three actions below refer to objects of the base. They are set at the end
  // of the constructor and must not be deleted through these names.
  TVkDBGrid *G_Koeficienty = nullptr;
  QAction *Act_KoefOprava = nullptr;
  QAction *Act_KoefNovy = nullptr;
  QAction *Act_KoefZrus = nullptr;

protected:
  bool otevriSkupinu(TTypOperace operace, QUuid &skupinaId) override;
  bool otevriPolozku(TTypOperace operace, const QUuid &skupinaId, QUuid &polozkaId) override;
  QString dotazZruseniPolozky(const hx::ceny::TRadekKapitace &r) const override;
  QList<QVariant> hodnotyPolozky(const hx::ceny::TRadekKapitace &r) const override;
};

// Adds just its name and titles; all behaviour comes from the base.
class THX_F_DEGKOEF02 : public hx::ceny::TDialogSkupinyKapitace {
  Q_OBJECT
public:
  explicit THX_F_DEGKOEF02(QWidget *parent = nullptr);
};

class THX_F_DEGKOEF03 : public hx::ceny::TDialogPolozkyKapitace {
  Q_OBJECT
public:
  explicit THX_F_DEGKOEF03(QWidget *parent = nullptr);

  bool OpravaKoeficientu(const QUuid &koefId) { return oprava(koefId); }
  // The registrator and the group place the new coefficient, and koefId is the output.
  bool NovyKoeficient(const QString &registrator, const QUuid &skupinaId, QUuid &koefId) {
    return novy(registrator, skupinaId, koefId);
  }

  QSpinBox *E_Procenta = nullptr;
  QDoubleSpinBox *E_DegKoef = nullptr;

protected:
  void napln(qint32 od, qint32 do_, double hodnota) override;
  // Reports do_ as 0 every time, because the dialog has no field for it.
  void cti(qint32 &od, qint32 &do_, double &hodnota) const override;
  hx::ceny::ChybaZadani KontrolaUdaju(qint32 od, qint32 do_, double hodnota) const override;
  QWidget *prvniPole() const override;
};

HX_FORMULAR_DEKLARACE(THX_F_DEGKOEF01, HX_F_DEGKOEF01)
HX_FORMULAR_DEKLARACE(THX_F_DEGKOEF02, HX_F_DEGKOEF02)
HX_FORMULAR_DEKLARACE(THX_F_DEGKOEF03, HX_F_DEGKOEF03)
