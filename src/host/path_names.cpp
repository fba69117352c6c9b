/*
 * Strips the extension from a path's last name and keeps its directory part, giving the stem
 * beside which related files are named.
 */
#include "host/path_names.h"

#include <string_view>

namespace tarno::host {

PathBuffer Stem_Base(const PathBuffer& path) {
  const std::string_view p = path.view();
  const std::size_t slash = p.rfind('/');
  std::string_view name = p, parent;
  if (slash != std::string_view::npos) {
    name.remove_prefix(slash + 1);
    parent = std::string_view(p.data(), slash + 1);
  }
  while (parent.size() > 1 && parent.back() == '/') parent.remove_suffix(1);
  if (name != "." && name != "..") {
    const std::size_t dot = name.rfind('.');
    if (dot != std::string_view::npos && dot > 0) name = std::string_view(name.data(), dot);
  }
  PathBuffer base(parent);
  if (parent.empty()) return base.Append(name);
  // For "/a//b.inp" the parent shrinks to "/a", and Join adds the separator to give "/a/b"; a
  // parent of "/" already ends in one, so "/x.inp" gives "/x".
  return parent.back() == '/' ? base.Append(name) : base.Join(name);
}

}  // namespace tarno::host
