// The PDF tools (qpdf) as a library of their own, which the print framework loads with the first
// PDF/A document or document with attachments: qpdf and the libraries under it stay out of the start.
#pragma once

#include <string>
#include <vector>

namespace hx::tisk {

/// A document as Qt wrote it and what qpdf is to add; plain strings, so that the library needs
/// nothing of the program. Texts are UTF-8.
struct DokonceniPdf {
  struct Priloha {
    std::string nazev, data, mime, popis;
  };
  std::string pdf;
  std::string title, author, subject, creator, producer;
  std::string datum; ///< "D:yyyyMMddHHmmss+HH'mm'", the creation and modification of all parts
  bool pdfa = false;
  std::vector<Priloha> prilohy;
};

} // namespace hx::tisk

/// The finished document into `vysledek`; false, with qpdf's reason in `chyba`, when it fails.
extern "C" bool hx_pdf_dokonci(const hx::tisk::DokonceniPdf *vstup, std::string *vysledek, std::string *chyba);
