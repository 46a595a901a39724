#include <string>

#include "backup/OwnFileList.h"
#include "demo/DemoParts.h"

namespace zn::demo {

namespace {

// A small baseline JPEG frame: SOI and a JFIF header, then filler and EOI.
std::string Photo(size_t size) {
  std::string bytes("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x48\x00\x48\x00\x00", 20);
  uint32_t x = 0x2545F491u;
  while (bytes.size() + 2 < size) {
    x ^= x << 13, x ^= x >> 17, x ^= x << 5;
    bytes.push_back(static_cast<char>(x & 0xFE));
  }
  return bytes + "\xFF\xD9";
}

}  // namespace

void WriteOwnDocuments(DemoWriter& out, const DemoLayout& layout) {
  const std::u16string docs = layout.documents;
  out.Text(docs + u"Einkaufsliste.txt", u"Milch\r\nBrot\r\nÄpfel\r\nKäse\r\n");
  out.Text(docs + u"Notizen Besprechung.txt",
           u"Besprechung 14.3.: Angebot für Stadtwerke Süd bis Freitag prüfen.\r\n");
  out.File(docs + u"Urlaub Gardasee.jpg", Photo(96 * 1024));
  out.Text(docs + u"Steuer 2025\\Belege.txt", u"Handwerkerrechnung 412,50 EUR\r\nSpende 50,00 EUR\r\n");
  out.Text(docs + u"Steuer 2025\\Fahrtkosten.csv", u"Datum;Ziel;km\r\n03.02.2025;Kunde Nord;84\r\n");
  out.Text(docs + u"Łódź Beleg.txt", u"Hotel Łódź, 2 Nächte\r\n");
  // Of the same name as a chosen file, but not chosen itself.
  out.Text(docs + u"Privat\\Einkaufsliste.txt", u"Geschenke\r\n");

  // The user chose these for every backup and had them remembered.
  backup::OwnFileList chosen(docs);
  chosen.AddFiles({docs + u"Einkaufsliste.txt", docs + u"Urlaub Gardasee.jpg", docs + u"Łódź Beleg.txt"});
  chosen.AddFolder(docs + u"Steuer 2025");
  if (chosen.Save(out.platform()) != 0)
    out.Problem(u"Die Liste der eigenen Dateien konnte nicht geschrieben werden.");
}

}  // namespace zn::demo
