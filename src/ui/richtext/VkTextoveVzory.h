// Text templates typed into the rich-text editor: a keyword expanded by Ctrl+Space through a lookup the
// main window installs, and the hot keys of stored templates.
#pragma once

#include "core/data/records_clinical.h"

#include <QtCore/QObject>
#include <QtCore/Qt>

class QKeyEvent;
class QTextEdit;

namespace hx::ui {
class RichViewEditor;
}

/// The keyword lookup: true with both texts filled when a template has that keyword.
using TFceNacti_Rec_VkGlobVzory_KlicoveSlovo = bool (*)(const QString &KlicoveSlovo, TRec_VkGlobVzory &Rec_VkGlobVzory);

/// Keyword expansion without knowledge of the database: the main window gives it the lookup.
class TVkGlobTextoveVzory : public QObject {
  Q_OBJECT
public:
  /// The first instance becomes the process's `VkGlobTextoveVzory`.
  explicit TVkGlobTextoveVzory(QObject *Owner = nullptr);
  ~TVkGlobTextoveVzory() override;

  /// Stores the lookup; null allowed.
  void SetFunction_Nacti_Rec_VkGlobVzory_KlicoveSlovo(TFceNacti_Rec_VkGlobVzory_KlicoveSlovo procProm);
  bool JePripraveno() const { return true; }
  /// Ctrl and Space, whatever Shift or Alt say.
  static bool JeKlavesaKlicovouKlavesou(int Key, Qt::KeyboardModifiers Shift);
  /// False without a lookup; a lookup that throws counts as not found.
  bool NactiVzorKlicoveSlovo(const QString &KlicoveSlovo, TRec_VkGlobVzory &Rec_VkGlobVzory) const;

private:
  TFceNacti_Rec_VkGlobVzory_KlicoveSlovo Nacti_Rec_VkGlobVzory_KlicoveSlovo = nullptr;
};

/// The process's one instance: the main window creates it at its creation (the data module as owner),
/// gives it `NactiRec_VkGlobVzory_KlicoveSlovo` and frees it at the end.
extern TVkGlobTextoveVzory *VkGlobTextoveVzory;

namespace hx::ui {

/// The key-down step of template expansion in an editor: true when a template took the key (the
/// key, its character and its release are then swallowed). A read-only editor takes nothing.
bool ZpracujKlavesuVzoru(QTextEdit *editor, int klavesa, Qt::KeyboardModifiers modifikatory);

/// Lets the editor of a rich-text frame expand templates as the user types; the frame does it for its
/// own editor when it is created.
void PripojTextoveVzory(RichViewEditor *editor);

} // namespace hx::ui
