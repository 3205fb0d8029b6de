// Text templates typed into the rich-text editor: a keyword expanded by Ctrl+Space through a lookup the
// main window installs, and the hot keys of stored templates.
#include "ui/richtext/VkTextoveVzory.h"

#include "core/data/HX_U_DM.h"
#include "ui/infra/HX_U_FCE_Ovladace.h"
#include "ui/richtext/HX_U_RichView.h"
#include "core/common/HX_U_FCE_System.h"
#include "ui/infra/zprava.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QTextCursor>
#include <QtWidgets/QTextEdit>

TVkGlobTextoveVzory *VkGlobTextoveVzory = nullptr;

TVkGlobTextoveVzory::TVkGlobTextoveVzory(QObject *Owner) : QObject(Owner) {
  if (!VkGlobTextoveVzory)
    VkGlobTextoveVzory = this;
}

TVkGlobTextoveVzory::~TVkGlobTextoveVzory() {
  if (VkGlobTextoveVzory == this)
    VkGlobTextoveVzory = nullptr;
}

void TVkGlobTextoveVzory::SetFunction_Nacti_Rec_VkGlobVzory_KlicoveSlovo(TFceNacti_Rec_VkGlobVzory_KlicoveSlovo procProm) {
  Nacti_Rec_VkGlobVzory_KlicoveSlovo = procProm;
}

bool TVkGlobTextoveVzory::JeKlavesaKlicovouKlavesou(int Key, Qt::KeyboardModifiers Shift) {
  return (Shift & Qt::ControlModifier) && Key == Qt::Key_Space;
}

bool TVkGlobTextoveVzory::NactiVzorKlicoveSlovo(const QString &KlicoveSlovo, TRec_VkGlobVzory &Rec_VkGlobVzory) const {
  if (!Nacti_Rec_VkGlobVzory_KlicoveSlovo)
    return false;
  // A lost connection while typing is no reason to interrupt the user: the keyword simply stays.
  try {
    return Nacti_Rec_VkGlobVzory_KlicoveSlovo(KlicoveSlovo, Rec_VkGlobVzory);
  } catch (...) {
    return false;
  }
}

namespace hx::ui {

namespace {

void vlozVzor(QTextEdit *editor, const QString &text, const QString &textRTF) {
  if (!textRTF.isEmpty())
    VlozRTFDoEditoru(textRTF, editor, false);
  else
    VlozTextDoEditoru(text, editor, false);
}

} // namespace

bool ZpracujKlavesuVzoru(QTextEdit *editor, int klavesa, Qt::KeyboardModifiers modifikatory) {
  if (!editor || editor->isReadOnly())
    return false;
  if (VkGlobTextoveVzory && VkGlobTextoveVzory->JePripraveno() &&
      TVkGlobTextoveVzory::JeKlavesaKlicovouKlavesou(klavesa, modifikatory)) {
    const QTextCursor puvodni = editor->textCursor();
    QTextCursor slovo = puvodni;
    slovo.clearSelection();
    slovo.select(QTextCursor::WordUnderCursor);
    if (!slovo.hasSelection())
      return true;
    TRec_VkGlobVzory vzor;
    if (!VkGlobTextoveVzory->NactiVzorKlicoveSlovo(slovo.selectedText(), vzor)) {
      QTextCursor zpet = puvodni;
      zpet.clearSelection();
      editor->setTextCursor(zpet);
      editor->ensureCursorVisible();
      return true;
    }
    editor->setTextCursor(slovo);
    vlozVzor(editor, vzor.textVzor, vzor.textVzorRTF);
    return true;
  }
  const QString textKlavesy = SestavTextKlavesy(klavesa, modifikatory);
  // Select all, copy and paste stay the editor's whatever a template says.
  if (textKlavesy.isEmpty() || JeVyhrazenaKlavesa(textKlavesy))
    return false;
  // Without a session there are no stored templates to look for.
  if (!HX_F_DM || !HX_F_DM->jePripojeno())
    return false;
  TRec_Vzory vzor;
  try {
    if (!NactiRec_Vzory_Klavesa(textKlavesy, vzor))
      return false;
  } catch (const EHX_Databaze &e) {
    zobrazZpravu(editor, {QMessageBox::Critical, QStringLiteral("Vložení textového vzoru"), e.zprava()});
    return true;
  }
  vlozVzor(editor, vzor.textVzor, vzor.textVzorRTF);
  return true;
}

void PripojTextoveVzory(RichViewEditor *editor) {
  if (!editor)
    return;
  editor->predKlavesou = [editor](QKeyEvent *e) { return ZpracujKlavesuVzoru(editor, e->key(), e->modifiers()); };
}

} // namespace hx::ui
