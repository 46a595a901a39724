/*
 * Writes the per-user program files and the favourites: as text where the format is readable, and
 * as generated binary filler elsewhere. Each binary file begins with a signature and is padded to
 * a fixed size by a seeded xorshift. Every run therefore writes the same bytes, and the three
 * writer functions can run again over an earlier result.
 */
#include <string>

#include "demo/DemoParts.h"

namespace zn::demo {

namespace {

// Bytes that look like a binary file of that kind: its signature, then a repeatable filler.
std::string Binary(std::string_view signature, size_t size) {
  std::string bytes(signature);
  // The seed is the size times 2654435761, wrapping modulo 2^32, so files of equal size get the
  // same filler sequence.
  uint32_t x = static_cast<uint32_t>(size) * 2654435761u;
  // A signature longer than size is returned whole, not cut. A size equal to the signature's
  // length gives the signature alone.
  while (bytes.size() < size) {
    x ^= x << 13, x ^= x >> 17, x ^= x << 5;
    // Only the low six bits are kept, so filler bytes lie between 0 and 63.
    bytes.push_back(static_cast<char>(x & 0x3F));
  }
  return bytes;
}

constexpr std::string_view kCompoundFile{"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8};
constexpr std::string_view kPng{"\x89PNG\r\n\x1A\n", 8};
constexpr std::string_view kZip{"PK\x03\x04", 4};
constexpr std::string_view kCustomDestinations{"\x02\x00\x00\x00", 4};
constexpr std::string_view kPrinterSettings{"\x01\x00\x00\x00", 4};
constexpr std::string_view kSendReceive{"\x0B\x00\x00\x00", 4};

// An internet shortcut: one section with the URL line, in CRLF line ends.
std::u16string Url(std::u16string_view address) {
  return u"[InternetShortcut]\r\nURL=" + std::u16string(address) + u"\r\n";
}

void WriteOutlookFiles(DemoWriter& out, const DemoLayout& layout) {
  const std::u16string outlook = layout.roaming + u"Microsoft\\Outlook\\";
  const std::u16string profile = kOfficeProfile;
  // The navigation pane file is named after the office profile and lists three modules in order.
  out.Text(outlook + profile + u".XML",
           u"<?xml version=\"1.0\"?>\r\n<Navpane version=\"2\">\r\n  <Modules>\r\n"
           u"    <Module id=\"Mail\" visible=\"1\" order=\"1\"/>\r\n"
           u"    <Module id=\"Calendar\" visible=\"1\" order=\"2\"/>\r\n"
           u"    <Module id=\"Contacts\" visible=\"1\" order=\"3\"/>\r\n  </Modules>\r\n</Navpane>\r\n");
  out.File(outlook + u"OutlPrnt", Binary(kPrinterSettings, 12800));
  // Two .SRS files per profile name, the second with 1 appended and a different size.
  out.File(outlook + profile + u".SRS", Binary(kSendReceive, 4096));
  out.File(outlook + profile + u"1.SRS", Binary(kSendReceive, 3072));

  const std::u16string templates = layout.roaming + u"Microsoft\\Templates\\";
  out.File(templates + u"Angebot.oft", Binary(kCompoundFile, 24576));
  out.File(templates + u"Terminbestätigung.oft", Binary(kCompoundFile, 20480));
  // File creates the Kunden subfolder before writing.
  out.File(templates + u"Kunden\\Rechnung mit Anlage.oft", Binary(kCompoundFile, 28672));
  out.File(templates + u"Normal.dotm", Binary(kZip, 18432));
  out.File(layout.roaming + u"Microsoft\\Document Building Blocks\\1031\\16\\Built-In Building Blocks.dotx",
           Binary(kZip, 40960));

  const std::u16string signatures = layout.roaming + u"Microsoft\\Signatures\\";
  out.Text(signatures + u"Büro.htm",
           u"<html><body><p>Mit freundlichen Grüßen</p><p>Anna Müller<br>Muster GmbH</p>"
           u"<img src=\"Büro-Dateien/image001.png\"></body></html>\r\n");
  out.Text(signatures + u"Büro.txt", u"Mit freundlichen Grüßen\r\nAnna Müller\r\nMuster GmbH\r\n");
  out.Text(signatures + u"Privat.txt", u"Liebe Grüße\r\nAnna\r\n");
  // The image is referenced both by the HTML signature's img tag and by filelist.xml, in the
  // Büro-Dateien folder beside them.
  out.File(signatures + u"Büro-Dateien\\image001.png", Binary(kPng, 6144));
  out.Text(signatures + u"Büro-Dateien\\filelist.xml",
           u"<xml xmlns:o=\"urn:schemas-microsoft-com:office:office\">\r\n"
           u" <o:File HRef=\"image001.png\"/>\r\n</xml>\r\n");
}

void WriteOfficeUserFiles(DemoWriter& out, const DemoLayout& layout) {
  const std::u16string office = layout.local + u"Microsoft\\Office\\";
  // Each of the three ribbon files gets the same customUI XML with an empty mso:qat element.
  for (const char16_t* ribbon : {u"olkexplorer.officeUI", u"olkmailread.officeUI", u"Word.officeUI"}) {
    out.Text(office + ribbon,
             u"<mso:customUI xmlns:mso=\"http://schemas.microsoft.com/office/2009/07/customui\">"
             u"<mso:ribbon><mso:qat/></mso:ribbon></mso:customUI>\r\n");
  }
  const std::u16string jumpLists = layout.roaming + u"Microsoft\\Windows\\Recent\\AutomaticDestinations\\";
  for (const char16_t* app : {u"9839aec31243a928", u"a7bd71699cd38d1c", u"12dc1ea8e34b5a6"}) {
    // Each jump list file is 8192 bytes with the kCompoundFile signature, named by its string in
    // the list.
    out.File(jumpLists + app + u".automaticDestinations-ms", Binary(kCompoundFile, 8192));
  }
  out.File(layout.roaming +
               u"Microsoft\\Windows\\Recent\\CustomDestinations\\9839aec31243a928.customDestinations-ms",
           Binary(kCustomDestinations, 2048));
}

void WriteFavorites(DemoWriter& out, const DemoLayout& layout) {
  out.Text(layout.favorites + u"Muster GmbH Intranet.url", Url(u"https://intranet.muster-gmbh.de/"));
  out.Text(layout.favorites + u"Deutsche Bahn.url", Url(u"https://www.bahn.de/"));
  out.Text(layout.favorites + u"Links\\Wetter.url", Url(u"https://www.dwd.de/"));
}

}  // namespace

void WriteOfficeFiles(DemoWriter& out, const DemoLayout& layout) {
  WriteOutlookFiles(out, layout);
  WriteOfficeUserFiles(out, layout);
  WriteFavorites(out, layout);
}

}  // namespace zn::demo
