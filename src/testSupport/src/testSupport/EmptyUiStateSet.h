#ifndef INCLUDED_EmptyUiStateSet_H
#define INCLUDED_EmptyUiStateSet_H

#include <memory>

class DataFileReadInterface;

// The user-interface states of a player's preferences with no state in them: a reader inside
// form "PREF", at its chunk "0000" of pairs, which holds none. Loading it into the process-wide
// state registry empties the registry without calling a listener, as tests, fuzz runs and
// benchmarks do once they are done.
std::shared_ptr<DataFileReadInterface> openEmptyUiStateSet();

#endif
