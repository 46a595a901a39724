/*
 * Parses the "Local State" JSON text in one recursive-descent pass, checking the whole text
 * against the JSON grammar while keeping only the member names of the object reached by "profile"
 * then "info_cache" from the top-level object. LocalStateProfiles builds a Scanner over the bytes
 * and calls Run once. Value looks at the first character and hands over to Object, Array, String,
 * Literal or Number, and each of these advances the shared position pos_. Object carries a Path
 * tag that Inner moves on member by member, so only that exact chain from the top counts. Any
 * grammar error throws ELocalStateError with the byte offset.
 */
#include "browsers/LocalState.h"

#include <algorithm>
#include <cstdint>

#include "text/Utf.h"

namespace zn::browsers {

namespace {

// Deeper nesting than this is refused rather than followed on the stack.
constexpr int kMaxDepth = 256;

// Examples: "Profile 1" passes; "..\x" fails on the backslash; a name holding a tab fails the
// check against 0x20.
bool IsPlainFolderName(std::u16string_view name) {
  if (name.empty() || name == u"." || name == u"..") return false;
  return name.find_first_of(u"\\/:*?\"<>|") == std::u16string_view::npos &&
         std::none_of(name.begin(), name.end(), [](char16_t c) { return c < 0x20; });
}

// One pass over the text. Where the value of an object member lies on the path
// "profile" -> "info_cache", that object's member names are kept.
class Scanner {
 public:
  // Only the byte-order mark is skipped. The offsets in error messages still count its three
  // bytes.
  explicit Scanner(std::string_view text) : text_(text) {
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
  }

  // Path::Top is given only here, so only the outermost value can lead to "profile". After that
  // value only blanks may follow, so "{} x" fails at the x.
  std::vector<std::u16string> Run() {
    Value(0, Path::Top);
    SkipBlanks();
    if (pos_ != text_.size()) Fail("Text nach dem Ende");
    return std::move(names_);
  }

 private:
  enum class Path { Other, Top, Profile, InfoCache };

  [[noreturn]] void Fail(const char* what) const {
    throw ELocalStateError(std::string("Local State: ") + what + " bei Byte " + std::to_string(pos_));
  }

  void SkipBlanks() {
    while (pos_ < text_.size() &&
           (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r')) {
      ++pos_;
    }
  }

  // At the end of the text this gives '\0', which matches no expected character. In Value it falls
  // to Number, which then fails.
  char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

  void Expect(char c) {
    if (Peek() != c) Fail("unerwartetes Zeichen");
    ++pos_;
  }

  // Each object or array level calls Value with depth + 1. Input nested more than kMaxDepth levels
  // therefore throws before the stack grows further.
  void Value(int depth, Path path) {
    if (depth > kMaxDepth) Fail("zu tief verschachtelt");
    SkipBlanks();
    switch (Peek()) {
      case '{':
        return Object(depth, path);
      case '[':
        return Array(depth);
      case '"':
        String();
        return;
      case 't':
        return Literal("true");
      case 'f':
        return Literal("false");
      case 'n':
        return Literal("null");
      default:
        return Number();
    }
  }

  void Object(int depth, Path path) {
    Expect('{');
    if (path == Path::InfoCache) names_.clear();  // a later duplicate member wins
    SkipBlanks();
    if (Peek() == '}') {
      ++pos_;
      return;
    }
    for (;;) {
      SkipBlanks();
      std::u16string name = String();
      SkipBlanks();
      Expect(':');
      // A name that is refused or repeated is still parsed, and its value is still walked, with
      // whatever path Inner gives.
      if (path == Path::InfoCache && IsPlainFolderName(name) &&
          std::find(names_.begin(), names_.end(), name) == names_.end()) {
        names_.push_back(name);
      }
      Value(depth + 1, Inner(path, name));
      SkipBlanks();
      if (Peek() == '}') {
        ++pos_;
        return;
      }
      Expect(',');
    }
  }

  // Examples: a top-level member "profile" gets Profile, and inside it "info_cache" gets
  // InfoCache. A "profile" member at any other level gives Other, so nothing under it is kept.
  static Path Inner(Path path, std::u16string_view name) {
    if (path == Path::Top && name == u"profile") return Path::Profile;
    if (path == Path::Profile && name == u"info_cache") return Path::InfoCache;
    return Path::Other;
  }

  void Array(int depth) {
    Expect('[');
    SkipBlanks();
    if (Peek() == ']') {
      ++pos_;
      return;
    }
    for (;;) {
      // Array elements always get Path::Other, so an "info_cache" object inside an array never
      // yields names.
      Value(depth + 1, Path::Other);
      SkipBlanks();
      if (Peek() == ']') {
        ++pos_;
        return;
      }
      Expect(',');
    }
  }

  // Raw bytes between escapes are converted in one FromUtf8 call per run. For "a\nb", the run "a"
  // is converted, the escape adds a newline, the run restarts after it, and "b" is converted at
  // the closing quote.
  std::u16string String() {
    Expect('"');
    std::u16string out;
    size_t run = pos_;
    for (;;) {
      if (pos_ >= text_.size()) Fail("Zeichenkette ohne Ende");
      unsigned char c = static_cast<unsigned char>(text_[pos_]);
      if (c < 0x20) Fail("Steuerzeichen in Zeichenkette");
      if (c == '"' || c == '\\') {
        out += text::FromUtf8(text_.substr(run, pos_ - run));
        ++pos_;
        if (c == '"') return out;
        out += Escape();
        run = pos_;
        continue;
      }
      ++pos_;
    }
  }

  // The backslash is already consumed here. In the default case pos_ steps back so that the error
  // offset points at the unknown letter.
  char16_t Escape() {
    char c = Peek();
    ++pos_;
    switch (c) {
      case '"':
        return u'"';
      case '\\':
        return u'\\';
      case '/':
        return u'/';
      case 'b':
        return u'\b';
      case 'f':
        return u'\f';
      case 'n':
        return u'\n';
      case 'r':
        return u'\r';
      case 't':
        return u'\t';
      case 'u':
        return Hex4();
      default:
        --pos_;
        Fail("unbekannte Escape-Folge");
    }
  }

  char16_t Hex4() {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      char c = Peek();
      int digit = c >= '0' && c <= '9'   ? c - '0'
                  : c >= 'a' && c <= 'f' ? c - 'a' + 10
                  : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                         : -1;
      if (digit < 0) Fail("ungültige \\u-Folge");
      value = value * 16 + static_cast<uint32_t>(digit);
      ++pos_;
    }
    return static_cast<char16_t>(value);
  }

  // Value chose this by the first letter only, so the whole word is compared here. What follows
  // the word is checked by the caller.
  void Literal(std::string_view word) {
    if (text_.substr(pos_, word.size()) != word) Fail("unbekanntes Wort");
    pos_ += word.size();
  }

  bool Digits() {
    size_t start = pos_;
    while (Peek() >= '0' && Peek() <= '9') ++pos_;
    return pos_ > start;
  }

  // The number is only checked, never stored. A leading "0" is taken alone, so in "01" the caller
  // then fails at the "1"; "-12.5e+3" is consumed whole.
  void Number() {
    if (Peek() == '-') ++pos_;
    if (Peek() == '0') {
      ++pos_;
    } else if (!Digits()) {
      Fail("ungültiger Wert");
    }
    if (Peek() == '.') {
      ++pos_;
      if (!Digits()) Fail("ungültige Zahl");
    }
    if (Peek() == 'e' || Peek() == 'E') {
      ++pos_;
      if (Peek() == '+' || Peek() == '-') ++pos_;
      if (!Digits()) Fail("ungültige Zahl");
    }
  }

  // A view only: the caller's text must outlive the Scanner, which LocalStateProfiles ensures by
  // running it at once.
  std::string_view text_;
  size_t pos_ = 0;
  std::vector<std::u16string> names_;
};

}  // namespace

std::vector<std::u16string> LocalStateProfiles(std::string_view json) {
  return Scanner(json).Run();
}

}  // namespace zn::browsers
