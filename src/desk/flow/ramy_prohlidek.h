// The form-type frames of a periodic check: `THX_F_DESK0F_001` (four measurements and the record text),
// `THX_F_DESK0F_002` (the preschool check) and `THX_F_DESK0F_003` (the school check), each over the rich-text
// editor frame whose settings it keeps under its own name.
#pragma once

#include "desk/flow/HX_U_FCE_PROHLIDKY.h"

#include <QtCore/QHash>
#include <QtWidgets/QWidget>

class QLineEdit;
class QSplitter;
class THX_F_RichView;

/// What the three frames share; each frame differs by its fields and two rules of type 2.
class TRamTypuProhlidky : public QWidget {
  Q_OBJECT
public:
  ~TRamTypuProhlidky() override;

  void FrameCreate(QWidget *Form);
  void FrameDestroy();
  void NastavAktRezim_TypFormulareProhlidky(TAktRezimProhlidek rezim);
  void NaplnPole_Prohlidky_TypFormulareProhlidky(const TRec_Prohlidky &rec);
  void NaplnVetu_Prohlidky_TypFormulareProhlidky(TRec_Prohlidky &rec) const;
  void AktivaceProhlidky_TypFormulareProhlidky();
  void DeaktivaceProhlidky_TypFormulareProhlidky();
  void UmozniZakazFunkce_TypFormulareProhlidky();
  /// The focus into the record text, as an edit starts.
  void OpravaProhlidky_TypFormulareProhlidky();

  /// The field's control by the field's name ("kuze" → `E_Kuze`); null for a field the frame lacks.
  QLineEdit *Pole(const QString &pole) const { return m_pole.value(pole); }
  QWidget *P_RichView = nullptr;
  THX_F_RichView *HX_FR_RichView = nullptr;
  /// Type 2: the text area's height in percent of the frame.
  double RichView_HeightProc = 40;

protected:
  /// One field of the frame: its record field, caption and whether it is a multi-line box.
  struct PolePopis {
    const char *pole;
    const char *popisek;
  };
  TRamTypuProhlidky(QWidget *parent, const QString &nazev, const QString &titulek, const QList<PolePopis> &mereni,
                    const QList<PolePopis> &nalezy, bool gramy);

private:
  QHash<QString, QLineEdit *> m_pole;
  QSplitter *m_delic = nullptr;
  bool m_gramy = false;
  bool m_vyskaUlozena = false;
};

class THX_F_DESK0F_001 : public TRamTypuProhlidky {
  Q_OBJECT
public:
  explicit THX_F_DESK0F_001(QWidget *parent = nullptr);
};

class THX_F_DESK0F_002 : public TRamTypuProhlidky {
  Q_OBJECT
public:
  explicit THX_F_DESK0F_002(QWidget *parent = nullptr);
  /// The weight as the frame shows it: grams under 10 kg.
  static QString VahaTextem(double vaha);
  /// A typed weight above 99 is grams.
  static double VahaZTextu(const QString &text);
};

class THX_F_DESK0F_003 : public TRamTypuProhlidky {
  Q_OBJECT
public:
  explicit THX_F_DESK0F_003(QWidget *parent = nullptr);
};

namespace hx::objednavky {
/// The frame of the form type (null for any other GUID), with `rodic` as its parent.
TRamTypuProhlidky *VytvorRamProhlidky(const QUuid &typ, QWidget *rodic);
} // namespace hx::objednavky
