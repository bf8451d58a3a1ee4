// The XML reader: one pass over the bytes, one function per construct.
#include "sync/xml_reader.h"

#include <utility>

namespace mirt::sync {

namespace {

// Turns a byte string into a tree of XmlElement by recursive descent: ReadXml gives the bytes to a
// Parser, whose Document reads what surrounds the root, while Element and Content call each other
// once per nested level. The position at_ only moves forward, and a false result goes straight up
// through the callers with the first reason kept in problem_. Namespace declarations lie on a
// stack that Element grows and cuts back, so a prefix counts only inside the element declaring it.
// The caller's root is replaced only after the whole document was read.
constexpr std::string_view kXmlNamespace = "http://www.w3.org/XML/1998/namespace";

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Names the bytes that end a name and accepts the rest, so bytes from 0x80 up pass and UTF-8 names
// stay whole. A colon passes too; Element splits the prefix off later.
bool IsNameChar(char c) {
  return !IsSpace(c) && c != '<' && c != '>' && c != '/' && c != '=' && c != '"' && c != '\'' &&
         c != '&' && c != '\0';
}

// The caller must have ruled out surrogates and values above 0x10FFFF, as CharacterReference does.
// U+3042 takes the three-byte branch: 0xE0|3, 0x80|1 and 0x80|2 give E3 81 82.
void AppendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

class Parser {
 public:
  explicit Parser(std::string_view bytes) : s_(bytes) {}

  bool Document(XmlElement& root, std::string& problem) {
    if (s_.substr(0, 3) == "\xEF\xBB\xBF") at_ = 3;
    // The last test refuses a second root or stray text after the first. Nothing has called Fail
    // in that case, so problem_ is still empty and the general wording below is used.
    bool ok = Misc() && Element(root, 0) && Misc() && at_ == s_.size();
    if (ok) return true;
    problem = problem_.empty() ? "the XML ends with something else than its root element" : problem_;
    return false;
  }

 private:
  struct Binding {
    std::string prefix, space;
  };

  bool Fail(const char* why) {
    if (problem_.empty()) problem_ = std::string(why) + " at byte " + std::to_string(at_);
    return false;
  }
  bool Starts(std::string_view what) const { return s_.substr(at_, what.size()) == what; }
  void SkipSpace() {
    while (at_ < s_.size() && IsSpace(s_[at_])) ++at_;
  }
  // Past the next `end`; false when it never comes.
  bool SkipPast(std::string_view end) {
    const std::size_t found = s_.find(end, at_);
    if (found == std::string_view::npos) return Fail("an unclosed construct");
    at_ = found + end.size();
    return true;
  }

  // Space, comments and processing instructions between the top-level parts.
  bool Misc() {
    for (;;) {
      SkipSpace();
      if (Starts("<!--")) {
        if (!SkipPast("-->")) return false;
      } else if (Starts("<?")) {
        if (!SkipPast("?>")) return false;
      } else if (Starts("<!")) {
        return Fail("a document type or declaration, which is not read");
      } else {
        return true;
      }
    }
  }

  bool Name(std::string& name) {
    const std::size_t begin = at_;
    while (at_ < s_.size() && IsNameChar(s_[at_])) ++at_;
    if (at_ == begin) return Fail("a missing name");
    name.assign(s_.substr(begin, at_ - begin));
    return true;
  }

  // Text up to `stop` with its references replaced.
  bool Characters(char stop, std::string& out) {
    // The end of the input also ends the loop with true, so both callers test for it: Element then
    // reports an unclosed value, Content an unclosed element.
    while (at_ < s_.size() && s_[at_] != stop) {
      const char c = s_[at_];
      if (c == '<') return Fail("a '<' inside a value");
      if (c != '&') {
        out += c;
        ++at_;
        continue;
      }
      const std::size_t semi = s_.find(';', at_);
      if (semi == std::string_view::npos || semi - at_ > 12) return Fail("a broken reference");
      const std::string_view ref = s_.substr(at_ + 1, semi - at_ - 1);
      at_ = semi + 1;
      if (ref == "lt") out += '<';
      else if (ref == "gt") out += '>';
      else if (ref == "amp") out += '&';
      else if (ref == "quot") out += '"';
      else if (ref == "apos") out += '\'';
      else if (!CharacterReference(ref, out)) return false;
    }
    return true;
  }

  bool CharacterReference(std::string_view ref, std::string& out) {
    if (ref.size() < 2 || ref[0] != '#') return Fail("an entity this reader does not know");
    const bool hex = ref[1] == 'x';
    std::string_view digits = ref.substr(hex ? 2 : 1);
    if (digits.empty()) return Fail("a broken character reference");
    char32_t code = 0;
    for (char d : digits) {
      int v;
      if (d >= '0' && d <= '9') v = d - '0';
      else if (hex && d >= 'a' && d <= 'f') v = d - 'a' + 10;
      else if (hex && d >= 'A' && d <= 'F') v = d - 'A' + 10;
      else return Fail("a broken character reference");
      code = code * (hex ? 16 : 10) + static_cast<char32_t>(v);
      // Testing after each digit keeps code at 0x10FFFF or less before the next multiplication, so
      // 32 bits never overflow however many digits the reference has.
      if (code > 0x10FFFF) return Fail("a character reference out of range");
    }
    if (code == 0 || (code >= 0xD800 && code <= 0xDFFF)) return Fail("a character reference out of range");
    AppendUtf8(code, out);
    return true;
  }

  // The namespace a prefix stands for; false for a prefix never declared.
  bool Resolve(std::string_view prefix, std::string& space) const {
    space.clear();
    if (prefix == "xml") {
      space = kXmlNamespace;
      return true;
    }
    // Searches from the newest binding back, so an inner declaration hides an outer one of the
    // same prefix.
    for (std::size_t i = bindings_.size(); i-- > 0;) {
      if (bindings_[i].prefix != prefix) continue;
      space = bindings_[i].space;
      return true;
    }
    return prefix.empty();
  }

  bool Element(XmlElement& element, std::size_t depth) {
    // The root has depth 0, so 64 levels pass and the 65th is refused. This bounds the recursion,
    // and with it the stack.
    if (depth >= kMaxXmlDepth) return Fail("elements nested too deep");
    if (++elements_ > kMaxXmlElements) return Fail("too many elements");
    if (!Starts("<")) return Fail("no element");
    ++at_;
    std::string qname;
    if (!Name(qname)) return false;
    const std::size_t scope = bindings_.size();
    bool empty = false;
    for (;;) {
      const std::size_t before = at_;
      SkipSpace();
      if (Starts("/>")) {
        at_ += 2;
        empty = true;
        break;
      }
      if (Starts(">")) {
        ++at_;
        break;
      }
      // Attributes must be set apart by white space: in a="1"b="2" nothing was skipped before the
      // b, so the tag is refused.
      if (at_ == before) return Fail("a broken tag");
      std::string attribute, value;
      if (!Name(attribute)) return false;
      SkipSpace();
      if (!Starts("=")) return Fail("an attribute without a value");
      ++at_;
      SkipSpace();
      if (at_ >= s_.size() || (s_[at_] != '"' && s_[at_] != '\'')) return Fail("an unquoted value");
      const char quote = s_[at_++];
      if (!Characters(quote, value)) return false;
      if (at_ >= s_.size()) return Fail("an unclosed value");
      ++at_;
      // Declarations go onto the binding stack and not into attributes. The element's own prefix
      // is resolved only after this loop, so a declaration in the same tag already counts for it;
      // xmlns="" binds the empty prefix to no namespace.
      if (attribute == "xmlns") bindings_.push_back({"", value});
      else if (attribute.substr(0, 6) == "xmlns:") bindings_.push_back({attribute.substr(6), value});
      else element.attributes.emplace_back(std::move(attribute), std::move(value));
    }
    const std::size_t colon = qname.find(':');
    const std::string prefix = colon == std::string::npos ? "" : qname.substr(0, colon);
    element.name = colon == std::string::npos ? qname : qname.substr(colon + 1);
    if (!Resolve(prefix, element.space)) return Fail("an undeclared namespace prefix");
    if (!empty && !Content(element, qname, depth)) return false;
    bindings_.resize(scope);
    return true;
  }

  bool Content(XmlElement& element, const std::string& qname, std::size_t depth) {
    for (;;) {
      if (at_ >= s_.size()) return Fail("an unclosed element");
      if (Starts("</")) {
        at_ += 2;
        std::string closing;
        if (!Name(closing)) return false;
        SkipSpace();
        if (closing != qname || !Starts(">")) return Fail("a closing tag that does not match");
        ++at_;
        return true;
      }
      if (Starts("<![CDATA[")) {
        const std::size_t begin = at_ + 9;
        if (!SkipPast("]]>")) return false;
        // SkipPast left at_ behind the three bytes of the end mark, hence the 3 taken off. The
        // text is added as it stands, with no references replaced.
        element.text.append(s_.substr(begin, at_ - 3 - begin));
      } else if (Starts("<!--")) {
        if (!SkipPast("-->")) return false;
      } else if (Starts("<?")) {
        if (!SkipPast("?>")) return false;
      } else if (Starts("<!")) {
        return Fail("a declaration inside an element");
      } else if (Starts("<")) {
        // The reference to the new child stays valid through the recursion, which adds only to
        // that child's own vectors.
        element.children.emplace_back();
        if (!Element(element.children.back(), depth + 1)) return false;
      } else if (!Characters('<', element.text)) {
        return false;
      }
    }
  }

  std::string_view s_;
  std::size_t at_ = 0;
  std::size_t elements_ = 0;
  std::vector<Binding> bindings_;
  std::string problem_;
};

}  // namespace

const XmlElement* XmlElement::Child(std::string_view ns, std::string_view local) const {
  for (const XmlElement& c : children)
    if (c.Is(ns, local)) return &c;
  return nullptr;
}

std::string XmlElement::Attribute(std::string_view wanted) const {
  for (const auto& [name, value] : attributes)
    if (name == wanted) return value;
  return "";
}

bool ReadXml(std::string_view bytes, XmlElement& root, std::string& problem) {
  XmlElement parsed;
  Parser parser(bytes);
  if (!parser.Document(parsed, problem)) return false;
  root = std::move(parsed);
  return true;
}

// Going byte by byte is enough for UTF-8, since the bytes of a multi-byte character are all 0x80
// or above and match no case here.
std::string XmlEscape(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '&': out += "&amp;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace mirt::sync
