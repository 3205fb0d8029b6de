// The daily-notes page's view of the earlier notes: laid out note by note as far as the view needs them, more as it
// is scrolled or grows.
#pragma once

#include "desk/records/dekursy.h"

#include <QtCore/QList>

class QTextCursor;

namespace hx::ui {
class RichViewEditor;
}

namespace hx::desk::dekursy {

/// The view of the page's listed notes, each under its heading, the newest at the bottom.
class TPredchoziDekursy {
public:
  explicit TPredchoziDekursy(const QList<TRadekDekursu> &radky) : m_radky(radky) {}

  /// The view the notes are laid out in.
  void nastavPohled(hx::ui::RichViewEditor *pohled) { m_pohled = pohled; }
  void sestavPredchozi();
  /// The earlier notes from `poznamka` on read into the view's text, hidden unless `odkryte`.
  void vlozPredchozi(int poznamka, bool odkryte = false);
  /// The earlier notes from `poznamka` on shown in the view.
  void odkryjPredchozi(int poznamka);
  /// More earlier notes shown while less than half a screen of them stands above the part in sight; at the open only
  /// while the view is not full (`bezOkraje`).
  void doplnPredchozi();
  /// The view's text is gone: no note stands in it.
  void vycistiStav();
  /// The block of the view where the listed note's heading stands; -1 for a note not yet read into the view.
  int zacatek(int radek) const { return m_zacatky.value(radek); }
  /// True while the view is moved by the program, not by the user: no earlier notes are brought in meanwhile.
  bool &odkryvani() { return m_odkryvani; }
  /// True while the list is being shown: the view is filled, and the half screen above it follows once the open is done.
  bool &bezOkraje() { return m_bezOkraje; }

private:
  /// One note appended at `c`, its heading in the paragraph `c` stands in; the position after its own formatted
  /// text, or -1 for a note of plain text.
  int vlozPoznamku(QTextCursor &c, const TRadekDekursu &r);

  const QList<TRadekDekursu> &m_radky;
  hx::ui::RichViewEditor *m_pohled = nullptr;
  /// The block of the view where each listed note's heading stands; -1 for a note not yet read into the view.
  QList<int> m_zacatky;
  /// The first note shown in the view. Those before it are hidden, and so not laid out, until the user scrolls up
  /// to them: ten years of notes cost the open of a patient only the newest ones.
  int m_prvniOdkryta = 0;
  /// The first note read into the view's text; the earlier ones are read, and their RTF parsed, when the view nears
  /// them or its whole text is asked for.
  int m_prvniVlozena = 0;
  bool m_odkryvani = false;
  bool m_bezOkraje = false;
};

} // namespace hx::desk::dekursy
