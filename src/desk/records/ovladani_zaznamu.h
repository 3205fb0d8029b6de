// Controls the record pages share: their actions and the two signature panels under a record's text.
#pragma once

#include "core/data/records_clinical.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>
#include <QtGui/QKeySequence>
#include <QtWidgets/QWidget>

class QAction;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class TVkComboEdit;
class TVkEdit;
class THX_F_RichView;

namespace hx::desk::zaznamy {

/// An action of a page, named for tests and the shortcut kept within the page.
QAction *vytvorAkci(QWidget *vlastnik, QAction *&akce, const char *jmeno, const QString &titulek,
                    const QString &napoveda, const QKeySequence &klavesa = {});

/// The panels "Digitální podpis:" and "Podpis:" under a record's text: the verified signer, the failure, or the
/// saving user's signature line.
class TPanelyPodpisu : public QWidget {
  Q_OBJECT
public:
  explicit TPanelyPodpisu(QWidget *parent = nullptr);
  /// Shows the state of a stored record; `neovereno` is the failure text of the record's kind.
  void Zobraz(const QString &text, const QString &podpis, const QString &podpisUzivatele, const QString &neovereno);
  void Skryj();

  QWidget *P_DigitalniPodpis = nullptr;
  QLabel *I_DigitalniPodpis = nullptr;
  TVkEdit *E_DigitalniPodpis = nullptr;
  QWidget *P_Podpis = nullptr;
  TVkEdit *E_Podpis = nullptr;
};

/// Opens the text-template window for one pick of a template or a phrase; a window opened here is released after
/// the pick.
void VyberTextu(bool fraze, std::function<void(const TRec_Vzory &)> vybran);
/// The picked template in place of the whole text, or the picked phrase at the caret; RTF when it has RTF.
void VlozVzor(THX_F_RichView *ram, const TRec_Vzory &v);
void VlozFrazi(THX_F_RichView *ram, const TRec_Vzory &v);

/// The diagnosis codebook's pick, searched on the field's trimmed text; the chosen code goes into the field.
bool VyberKodCisMKN_ComboEdit(QLineEdit *edit);
/// A diagnosis field: five characters in upper case as they are typed, the caret kept, and the codebook's pick on
/// its button.
void NastavPoleDiagnozy(TVkComboEdit *e);

/// The page's items of an editor's pop-up menu, in groups parted by separators, handed to the frame after its own.
void PripojMenuEditoru(THX_F_RichView *ram, const QList<QList<QAction *>> &skupiny);

/// Runs `akce` on the field each time it gets the focus, after the focus's own selection.
void PriVstupu(QLineEdit *e, std::function<void(QLineEdit *)> akce);
/// A date field whose day is selected each time it gets the focus, so that typing replaces it.
void VyberDenPriVstupu(QDateTimeEdit *e);
/// An IČL/IČP of eight characters: its zero placeholder ("000000" from the third, else "000" from the sixth) is
/// selected so that typing replaces it.
void VyberNulyICP(QLineEdit *e);

/// The page's actions the main toolbar's buttons are lent to while the desk is an MDI child; null leaves a button.
struct TPujcenaTlacitka {
  QAction *zmena = nullptr, *nova = nullptr, *zruseni = nullptr, *prehled = nullptr, *filtr = nullptr;
};
void PujcTlacitka(const QWidget *deska, const TPujcenaTlacitka &t);
void VratTlacitka(const QWidget *deska, const TPujcenaTlacitka &t);

/// A whole-number form parameter of a page; `vychozi` when it is absent or not a whole number.
int NactiCeleCislo(const QString &formular, const QString &parametr, int vychozi);
void UlozHodnotu(const QString &formular, const QString &parametr, const QString &hodnota);
/// The editor's zoom kept by the page: applied when from 25 to 1000 %, stored rounded.
void NactiZoom(const QString &formular, THX_F_RichView *ram);
void UlozZoom(const QString &formular, const THX_F_RichView *ram);

} // namespace hx::desk::zaznamy
