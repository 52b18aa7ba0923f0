#ifndef INCLUDED_ConstantKeywords_H
#define INCLUDED_ConstantKeywords_H

#include <string>

// The keywords that shader files use for render-state and sampler values: each enumeration
// is a list of texts whose position is the value.
namespace ConstantKeywords
{
	// The position of the first keyword equal to the text without regard to case, or -1.
	template <int Count>
	int find(std::string const & text, char const * const (&keywords)[Count]);

	int findIn(std::string const & text, char const * const * keywords, int count);
}

template <int Count>
int ConstantKeywords::find(std::string const & text, char const * const (&keywords)[Count])
{
	return findIn(text, keywords, Count);
}

#endif
