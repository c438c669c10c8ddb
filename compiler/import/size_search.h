// compiler/import/size_search.h - how many codes an import leaves out for
// its list to fit the size that the cartridge loads: the fewest, searched
// for with as few compiles of the list as it takes.
#ifndef COMPILER_IMPORT_SIZE_SEARCH_H_
#define COMPILER_IMPORT_SIZE_SEARCH_H_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// The fewest of the codes, in the order they leave, that leave the list
// for it to fit in `limit` bytes. text_out[k] is the text that the first k
// codes to leave take (text_out[0] is 0, and there is one entry more than
// codes); size_of(k) is the size of the list without them, measured. The
// size falls as codes leave (never rising), and the list without all of
// them fits; `size_none`, the size with every code, is over the limit.
//
// Each try is where the sizes at the ends of the range still open put the
// limit on the text that the codes take, every other try that did not
// halve the range halves it: a size that follows the text is found in a
// few tries, any other in at most twice as many as halving takes. size_of is called for no count
// twice, never for 0 and never for all the codes.
size_t FewestLeftOut(const std::vector<uint64_t>& text_out, uint64_t limit, uint64_t size_none,
                     const std::function<uint64_t(size_t)>& size_of);

#endif  // COMPILER_IMPORT_SIZE_SEARCH_H_
