// A small XML reader for the server's answers (multistatus and the like): elements with
// their namespaces resolved, text with the five entities and character references, CDATA.
// Anything it cannot read for sure is refused whole: a document type (no entity of the
// server's is ever expanded), a broken tag, an unknown prefix, an element deeper or a
// document larger than the bounds.
#ifndef MIRT_SYNC_XML_READER_H
#define MIRT_SYNC_XML_READER_H

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mirt::sync {

inline constexpr std::size_t kMaxXmlDepth = 64;
inline constexpr std::size_t kMaxXmlElements = 1u << 20;

struct XmlElement {
  std::string space;  // the namespace name ("DAV:"), "" for none
  std::string name;   // the local name
  std::string text;   // the element's own character data, joined
  std::vector<std::pair<std::string, std::string>> attributes;  // name as written, value
  std::vector<XmlElement> children;

  bool Is(std::string_view ns, std::string_view local) const {
    return space == ns && name == local;
  }
  // The first child of that name, or null.
  const XmlElement* Child(std::string_view ns, std::string_view local) const;
  // The attribute's value, "" when it has none of that name.
  std::string Attribute(std::string_view name) const;
};

// The document's root element; false with a reason when it is not well-formed as far as
// this reader checks.
bool ReadXml(std::string_view bytes, XmlElement& root, std::string& problem);

// Text escaped for an element's content or an attribute.
std::string XmlEscape(std::string_view text);

}  // namespace mirt::sync

#endif
