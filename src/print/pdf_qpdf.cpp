// qpdf finishing a document: the information dictionary that agrees with the metadata, the embedded
// files with their relation, and the version PDF/A asks for.
#include "print/pdf_qpdf.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFEFStreamObjectHelper.hh>
#include <qpdf/QPDFEmbeddedFileDocumentHelper.hh>
#include <qpdf/QPDFFileSpecObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <memory>

// Takes the PDF that Qt wrote, replaces its information dictionary, embeds the attachments and
// writes the result to memory. The input is only read, and `vysledek` is assigned only once
// writing has succeeded. Exceptions derived from std::exception end here as false with their text
// in `chyba`, so the caller on the other side of the library boundary needs no qpdf types.
extern "C" __attribute__((visibility("default"))) bool hx_pdf_dokonci(const hx::tisk::DokonceniPdf *v,
                                                                      std::string *vysledek, std::string *chyba) {
  try {
    QPDF pdf;
    // qpdf reads from this memory without copying it, so v->pdf must stay alive and unchanged
    // until the writer is done.
    pdf.processMemoryFile("report", v->pdf.data(), v->pdf.size());
    // The document information says what the metadata says; PDF/A checks that they agree.
    QPDFObjectHandle info = QPDFObjectHandle::newDictionary();
    info.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(v->title));
    info.replaceKey("/Author", QPDFObjectHandle::newUnicodeString(v->author));
    info.replaceKey("/Subject", QPDFObjectHandle::newUnicodeString(v->subject));
    info.replaceKey("/Creator", QPDFObjectHandle::newUnicodeString(v->creator));
    info.replaceKey("/Producer", QPDFObjectHandle::newUnicodeString(v->producer));
    // A PDF date is plain ASCII, hence newString and not the Unicode variant used for the texts.
    info.replaceKey("/CreationDate", QPDFObjectHandle::newString(v->datum));
    info.replaceKey("/ModDate", QPDFObjectHandle::newString(v->datum));
    pdf.getTrailer().replaceKey("/Info", pdf.makeIndirectObject(info));
    if (!v->prilohy.empty()) {
      QPDFEmbeddedFileDocumentHelper soubory(pdf);
      QPDFObjectHandle af = QPDFObjectHandle::newArray();
      for (const auto &p : v->prilohy) {
        QPDFEFStreamObjectHelper stream = QPDFEFStreamObjectHelper::createEFStream(pdf, p.data);
        stream.setSubtype(p.mime);
        stream.setModDate(v->datum);
        stream.setCreationDate(v->datum);
        QPDFFileSpecObjectHelper spec = QPDFFileSpecObjectHelper::createFileSpec(pdf, p.nazev, stream);
        spec.setDescription(p.popis);
        QPDFObjectHandle o = spec.getObjectHandle();
        // PDF/A-3 wants each embedded file to state its relation to the document and to be listed
        // in an /AF array, here the one in the catalogue.
        o.replaceKey("/AFRelationship", QPDFObjectHandle::newName("/Data"));
        // The file name is the key in the list of embedded files, so attachments need distinct
        // names.
        soubory.replaceEmbeddedFile(p.nazev, spec);
        af.appendItem(o);
      }
      pdf.getRoot().replaceKey("/AF", af);
    }
    QPDFWriter w(pdf);
    w.setOutputMemory();
    // This is a lower bound: a document that already has a higher version keeps it.
    w.setMinimumPDFVersion(v->pdfa ? "1.7" : "1.4");
    w.write();
    const std::shared_ptr<Buffer> b = w.getBufferSharedPointer();
    vysledek->assign(reinterpret_cast<const char *>(b->getBuffer()), b->getSize());
    return true;
  } catch (const std::exception &e) {
    *chyba = e.what();
    return false;
  }
}
