#ifndef INCLUDED_PeakAddressSpace_H
#define INCLUDED_PeakAddressSpace_H

#include <cstdint>
#include <functional>

// How much address space a piece of work takes at its peak. What an allocation claims counts
// whether or not its pages are ever touched, which resident memory would not show, and no
// memory limit is needed (the sanitizers reserve address space, so limits fail under them).
// The work runs in a forked child, whose peak starts at its size when forked, so nothing the
// test did before counts. Bytes; -1 when the work threw or the child failed.
int64_t measurePeakAddressSpaceGrowth(std::function<void()> const & work);

#endif
