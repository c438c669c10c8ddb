/*
 * Narrows a bracket of counts, one end over the limit and one within it, by estimating from text
 * sizes and by halving, until the ends are neighbours.
 */
#include "compiler/import/size_search.h"

#include <algorithm>

size_t FewestLeftOut(const std::vector<uint64_t>& text_out, uint64_t limit, uint64_t size_none,
                     const std::function<uint64_t(size_t)>& size_of) {
  // The fewest lie between too_few (its size over the limit) and enough
  // (its size within it).
  size_t too_few = 0, enough = text_out.size() - 1;
  uint64_t size_too_few = size_none, size_enough = 0;
  bool halve = false;
  while (enough - too_few > 1) {
    const size_t range = enough - too_few;
    size_t next = too_few + range / 2;
    if (!halve) {
      const uint64_t span = size_too_few - size_enough;
      const uint64_t text = text_out[enough] - text_out[too_few];
      // Rounded up: with sizes 6000 and 0, limit 5000 and 3000 of text between, the goal lies 500
      // past too_few's text.
      const uint64_t goal = text_out[too_few] + ((size_too_few - limit) * text + span - 1) / span;
      // Ending the search at enough - 1 keeps next strictly between the ends, so no count is
      // measured twice.
      next = static_cast<size_t>(
          std::lower_bound(text_out.begin() + static_cast<std::ptrdiff_t>(too_few + 1),
                           text_out.begin() + static_cast<std::ptrdiff_t>(enough - 1), goal) -
          text_out.begin());
    }
    const uint64_t size = size_of(next);
    if (size <= limit) {
      enough = next;
      size_enough = size;
    } else {
      too_few = next;
      size_too_few = size;
    }
    halve = !halve && 2 * (enough - too_few) > range;
  }
  return enough;
}
